#pragma once
// The one road to the speakers: prompt and shutter sounds from WAV files.
// Silent where the machine has no audio output or the file is missing.

#include <QString>
#include <QStringList>

namespace PromptSound {

// Plays the file (relative paths from the current folder) and returns at once.
void Play(const QString& file);
// Plays the file and returns when it has ended (at most maxMs); user input
// waits meanwhile, paint and timers go on.
void PlayToEnd(const QString& file, int maxMs = 10000);
// Stops the sound still playing, if any.
void Stop();

// Test support: nothing is played; every requested file is recorded, and the
// last one counts as playing until Stop.
void UseScript(bool on);
QStringList PlayedFiles();
void ClearPlayed();
// The file playing now, or an empty text.
QString PlayingFile();

}  // namespace PromptSound

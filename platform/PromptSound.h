#pragma once
// The one road to the speakers: prompt and shutter sounds from WAV files.
// Silent where the machine has no audio output or the file is missing.

#include <QString>
#include <QStringList>

namespace PromptSound {

// Plays the file (relative paths from the current folder) and returns at once.
void Play(const QString& file);

// Test support: nothing is played; every requested file is recorded.
void UseScript(bool on);
QStringList PlayedFiles();
void ClearPlayed();

}  // namespace PromptSound

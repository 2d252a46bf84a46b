#include "PromptSound.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <memory>

namespace {

struct State {
    bool script = false;
    QStringList played;
    std::unique_ptr<QSoundEffect> effect;
};

State& state()
{
    static State s;
    return s;
}

}  // namespace

namespace PromptSound {

void Play(const QString& file)
{
    State& s = state();
    if (s.script) {
        s.played.append(file);
        return;
    }
    const QFileInfo info(file);
    if (!info.isFile() || QMediaDevices::audioOutputs().isEmpty())
        return;
    // One effect at a time: a new prompt replaces the one still playing.
    s.effect = std::make_unique<QSoundEffect>();
    s.effect->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    s.effect->play();
}

void UseScript(bool on)
{
    state().script = on;
    if (on)
        state().effect.reset();
}

QStringList PlayedFiles()
{
    return state().played;
}

void ClearPlayed()
{
    state().played.clear();
}

}  // namespace PromptSound

#include "PromptSound.h"

#include <QAudioDevice>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

struct State {
    bool script = false;
    QStringList played;
    QString scriptPlaying;
    std::unique_ptr<QSoundEffect> effect;
};

State& state()
{
    static State s;
    return s;
}

}  // namespace

namespace PromptSound {

// The effect that plays the file, or nothing (scripted, missing file, no device).
static QSoundEffect* start(const QString& file)
{
    State& s = state();
    if (s.script) {
        s.played.append(file);
        s.scriptPlaying = file;
        return nullptr;
    }
    const QFileInfo info(file);
    if (!info.isFile() || QMediaDevices::audioOutputs().isEmpty())
        return nullptr;
    // One effect at a time: a new prompt replaces the one still playing.
    s.effect = std::make_unique<QSoundEffect>();
    s.effect->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    s.effect->play();
    return s.effect.get();
}

void Play(const QString& file)
{
    start(file);
}

void PlayToEnd(const QString& file, int maxMs)
{
    QSoundEffect* effect = start(file);
    if (!effect)
        return;
    QEventLoop loop;
    QObject::connect(effect, &QSoundEffect::playingChanged, &loop, [&loop, effect] {
        if (!effect->isPlaying())
            loop.quit();
    });
    QObject::connect(effect, &QSoundEffect::statusChanged, &loop, [&loop, effect] {
        if (effect->status() == QSoundEffect::Error)
            loop.quit();
    });
    QTimer::singleShot(maxMs, &loop, &QEventLoop::quit);
    // The effect may have ended or failed before the loop could see it.
    if (effect->status() == QSoundEffect::Error)
        return;
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void Stop()
{
    State& s = state();
    s.scriptPlaying.clear();
    // Stopped, not freed: a PlayToEnd still waiting on it sees it end.
    if (s.effect)
        s.effect->stop();
}

void UseScript(bool on)
{
    state().script = on;
    state().scriptPlaying.clear();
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

QString PlayingFile()
{
    const State& s = state();
    if (s.script)
        return s.scriptPlaying;
    return s.effect && s.effect->isPlaying() ? s.effect->source().toLocalFile() : QString();
}

}  // namespace PromptSound

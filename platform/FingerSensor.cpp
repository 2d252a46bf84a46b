/*
 * Chooses the sensor from the settings and simulates one by replaying fingerprint pictures.
 * Loading a list turns its lines into presses; polling then moves one press at a time onto the
 * sensor, keeps it there for some polls and lifts it. A press appears only while the sensor is
 * open, something waits for it and the arrival time has passed. Pushed presses are used up before
 * the list, which repeats without end.
 */
#include "FingerSensor.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace {

// Handed out by reference so that UseForTests can replace the pointer that Make looks at first.
std::shared_ptr<FingerSensor>& testSensor()
{
    static std::shared_ptr<FingerSensor> sensor;
    return sensor;
}

QString setting(const char* variable, const QString& value)
{
    const QByteArray env = qgetenv(variable);
    // A variable set to an empty text counts as unset, so it cannot blank out a setting.
    return env.isEmpty() ? value : QString::fromLocal8Bit(env);
}

long long nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// The milliseconds of a replay list's "delay=<ms>" line; nothing for any other line.
std::optional<int> replayDelayLine(const QString& line)
{
    // At most six digits are accepted, so the number fits an int: "Delay = 1500" gives 1500, while
    // "delay=-5" does not match and is tried as a press line.
    static const QRegularExpression form(QStringLiteral("^\\s*delay\\s*=\\s*(\\d{1,6})\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt();
}

}  // namespace

std::shared_ptr<FingerSensor> FingerSensor::Make(const QString& kindSetting, const QString& listSetting,
                                                 const QString& baseFolder)
{
    if (testSensor())
        return testSensor();
    const QString kind = setting("QV_FINGER_SENSOR", kindSetting).trimmed();
    if (kind.compare(QLatin1String("simulated"), Qt::CaseInsensitive) != 0)
        return nullptr;
    auto sensor = std::make_shared<SimulatedFingerSensor>();
    QString list = setting("QV_FINGER_REPLAY", listSetting).trimmed();
    if (list.isEmpty())
        return nullptr;
    if (QFileInfo(list).isRelative())
        list = QDir(baseFolder).filePath(list);
    if (!sensor->LoadReplayList(list))
        return nullptr;
    return sensor;
}

void FingerSensor::UseForTests(std::shared_ptr<FingerSensor> sensor)
{
    testSensor() = std::move(sensor);
}

std::optional<FingerPress> SimulatedFingerSensor::ParseLine(const QString& line, const QString& folder)
{
    const QStringList parts = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.first().startsWith(QLatin1Char('#')))
        return std::nullopt;
    FingerPress press;
    // Only files below the list's folder are read.
    const QString file = QDir::cleanPath(QDir(folder).filePath(parts.first()));
    if (!file.startsWith(QDir::cleanPath(folder) + QLatin1Char('/')))
        return std::nullopt;
    press.image = QImage(file).convertToFormat(QImage::Format_Grayscale8);
    if (press.image.isNull())
        return std::nullopt;
    // Marks may come in any order: "f1.bmp 40 reject" gives quality 40 and a refused press.
    // Negative numbers and unknown words are ignored, and of several numbers the last one holds.
    for (int i = 1; i < parts.size(); ++i) {
        const QString mark = parts[i].toLower();
        bool number = false;
        const int value = mark.toInt(&number);
        if (number && value >= 0)
            press.quality = value;
        else if (mark == QLatin1String("reject"))
            press.reject = true;
        else if (mark == QLatin1String("notemplate"))
            press.noTemplate = true;
        else if (mark == QLatin1String("capturefail"))
            press.captureFail = true;
    }
    return press;
}

bool SimulatedFingerSensor::LoadReplayList(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QString folder = QFileInfo(path).absolutePath();
    QTextStream in(&file);
    Replay.clear();
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // The delay holds for the whole list, not from its line on; with several such lines the
        // last one wins.
        if (const std::optional<int> delay = replayDelayLine(line))
            ArrivalMs = *delay;
        else if (auto press = ParseLine(line, folder))
            Replay.push_back(std::move(*press));
    }
    // Has to go back to the start with the new list, as Poll indexes the list without a check and
    // the old position could lie past its end.
    ReplayNext = 0;
    return !Replay.empty();
}

void SimulatedFingerSensor::Push(FingerPress press)
{
    Queue.push_back(std::move(press));
}

void SimulatedFingerSensor::SetDelays(int arrivalMs, int liftPolls)
{
    ArrivalMs = std::max(0, arrivalMs);
    // At least one poll, because the poll that brings a press already shows it.
    LiftPolls = std::max(1, liftPolls);
}

bool SimulatedFingerSensor::Open()
{
    OpenFlag = true;
    ++Opens;
    return true;
}

void SimulatedFingerSensor::Close()
{
    OpenFlag = false;
    Waiting = false;
    // Ends the life of the press a former Poll returned. Queued presses stay for the next opening.
    Lying.reset();
}

void SimulatedFingerSensor::SetWaiting(bool waiting)
{
    // Only the change to waiting starts the clock; repeating the call while already waiting does
    // not put the press off.
    if (waiting && !Waiting)
        WaitStartMs = nowMs();
    Waiting = waiting;
}

const FingerPress* SimulatedFingerSensor::Poll()
{
    if (!OpenFlag)
        return nullptr;
    if (Lying) {
        // With LiftPolls at 3 the arrival sets PollsLeft to 2: that poll and the next two show the
        // press, and the fourth finds 0 and lifts it. This goes on even when nothing waits any
        // more.
        if (PollsLeft-- > 0)
            return &*Lying;
        Lying.reset();
        WaitStartMs = nowMs();  // the next press comes a while after the lift
        return nullptr;
    }
    if (!Waiting || nowMs() - WaitStartMs < ArrivalMs)
        return nullptr;
    if (!Queue.empty()) {
        Lying = std::move(Queue.front());
        Queue.pop_front();
    } else if (!Replay.empty()) {
        // Copied, not moved as from the queue, since the list comes round again.
        Lying = Replay[ReplayNext];
        ReplayNext = (ReplayNext + 1) % Replay.size();
    } else {
        return nullptr;
    }
    // Counted once per arrival, not per poll, which is how a caller knows a new press from one
    // still lying.
    ++Presses;
    PollsLeft = LiftPolls - 1;
    // Points into the sensor's own state: valid until the poll that lifts the finger, or until
    // Close.
    return &*Lying;
}

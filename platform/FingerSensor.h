#pragma once
// The fingerprint sensor as the capture controls see it. No sensor driver
// exists on this platform; the simulated sensor replays fingerprint pictures
// so that the controls, the demo and the tests run the whole road.
//
// The choice is the deployment setting [Finger] Sensor ("" none, "simulated"),
// with [Finger] ReplayList for the replaying sensor. The environment variables
// QV_FINGER_SENSOR and QV_FINGER_REPLAY override both: a library reads its
// own copy of the settings file, which a host's test cannot reach otherwise.

#include <QImage>
#include <QString>

#include <deque>
#include <memory>
#include <optional>

// One press of a finger on the sensor.
struct FingerPress {
    QImage image;          // grey picture of the finger
    int quality = 100;     // the sensor's quality figure (smaller is better)
    bool reject = false;   // the sensor's own image test refuses it
    bool noTemplate = false;   // no usable features can be taken from it
    bool captureFail = false;  // the capture itself fails
};

class FingerSensor {
public:
    virtual ~FingerSensor() = default;
    virtual bool Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // A capture or an enrolment waits for a finger (presses come only then).
    virtual void SetWaiting(bool waiting) = 0;
    // One poll: the press lying on the sensor now, if any. Presses is counted
    // so a control can tell a new press from the same one still lying.
    virtual const FingerPress* Poll() = 0;
    virtual long long PressNumber() const = 0;

    // The sensor of the settings' kind ("" none, "simulated"), the replay
    // list relative to baseFolder; none when no sensor is configured or the
    // list cannot be read. The environment variables win over both.
    static std::shared_ptr<FingerSensor> Make(const QString& kind, const QString& replayList,
                                              const QString& baseFolder);
    // Tests put their own sensor in place of the configured one (null clears).
    static void UseForTests(std::shared_ptr<FingerSensor> sensor);
};

// Replays presses: from a replay list (one press per line: picture file
// relative to the list, an optional quality figure, optional marks reject,
// notemplate, capturefail; the list starts over at its end) or pushed by
// tests. A press comes ArrivalMs after a capture starts waiting or the last
// finger lifted, lies for LiftPolls polls, then lifts. A list line
// "delay=<ms>" sets ArrivalMs, so that a list shown to people can press at
// a person's pace; without one it is 150 ms.
class SimulatedFingerSensor : public FingerSensor {
public:
    SimulatedFingerSensor() = default;
    // false when the list cannot be read or names no readable picture.
    bool LoadReplayList(const QString& path);
    void Push(FingerPress press);
    void SetDelays(int arrivalMs, int liftPolls);
    std::size_t Pending() const { return Queue.size(); }
    bool Opened() const { return OpenFlag; }
    int OpenCount() const { return Opens; }

    bool Open() override;
    void Close() override;
    bool IsOpen() const override { return OpenFlag; }
    void SetWaiting(bool waiting) override;
    const FingerPress* Poll() override;
    long long PressNumber() const override { return Presses; }

    // A replay list line as a press; nothing for a blank line or an unreadable picture.
    static std::optional<FingerPress> ParseLine(const QString& line, const QString& folder);

private:
    std::deque<FingerPress> Queue;
    std::deque<FingerPress> Replay;  // the list, replayed in turn
    std::size_t ReplayNext = 0;
    std::optional<FingerPress> Lying;
    int PollsLeft = 0;
    int ArrivalMs = 150;
    int LiftPolls = 3;
    bool OpenFlag = false;
    bool Waiting = false;
    long long WaitStartMs = -1;
    long long Presses = 0;
    int Opens = 0;
};

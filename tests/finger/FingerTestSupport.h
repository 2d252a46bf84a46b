#pragma once
// The window and frames in-process: the stand-in on loopback, a simulated
// sensor the test feeds, scripted dialogs and the host's callbacks recorded.

#include "DevServerFixture.h"
#include "WaitUntil.h"

#include "DemoMethods.h"
#include "DialogService.h"
#include "FingerBioKeyFrame.h"
#include "FingerFrame.h"
#include "FingerImageGenerator.h"
#include "FingerLibrary.h"
#include "FingerSensor.h"
#include "FingerTemplate.h"
#include "Finger_Form_VCL.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

#include <memory>

inline FingerPress GeneratedPress(std::uint32_t seed, int shift = 0, int noise = 10)
{
    FingerPress press;
    // The last value mixes seed and shift, so the same arguments give the same input: seed 7 with
    // shift 3 passes 3, -3 and 7 * 31 + 3 = 220. A negative shift wraps as unsigned, so seed 1
    // with shift -1 still gives 30.
    press.image = FingerImageGenerator::Make({seed, shift, -shift, noise, seed * 31u + static_cast<std::uint32_t>(shift)});
    return press;
}

class FingerTest : public DevServerTest {
protected:
    void SetUp() override
    {
        DevServerTest::SetUp();
        devserver::registerMediaMethods(server());
        DialogService::ClearShownTexts();
        sensor = std::make_shared<SimulatedFingerSensor>();
        sensor->SetDelays(1, 2);
        FingerSensor::UseForTests(sensor);
        TZKFPEngX::SetPollInterval(2);
        library = std::make_unique<FingerLibrary>(false, QStringLiteral("2.0.2021.0326"));
        library->SetOrgServer(QStringLiteral("O1"), host(), portText(devserver::Role::Org).toInt());
        library->SetUser(QStringLiteral("u1"), QStringLiteral("s1"), QStringLiteral("p1"));
        library->SetWorkEnd([this](int number) { events << QStringLiteral("workend %1").arg(number); });
        library->SetMatchOK([this](int device, const QString& athlete, const QString& finger) {
            // The two strings are filled in one pass, so a percent sign in an athlete id is not
            // taken as a placeholder. Device 1, athlete A7 and finger 3 record "ok 1 A7 3".
            events << QStringLiteral("ok %1 %2 %3").arg(device).arg(athlete, finger);
        });
        library->SetMatchFail([this](int device, const QString& athlete, const QString& finger) {
            events << QStringLiteral("fail %1 %2 %3").arg(device).arg(athlete, finger);
        });
    }

    void TearDown() override
    {
        library->QuitForm();
        flushDeletes();
        FingerSensor::UseForTests(nullptr);
        DevServerTest::TearDown();
    }

    static void flushDeletes()
    {
        // Deferred deletes normally wait for an event loop; this delivers them at once, for every
        // receiver in this thread.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TFingerForm* window() { return library->Window(); }
    // Needs an open window, as the pointer is not checked.
    TFingerBioKey_Frame* zk() { return window()->myFingerBioKeyFrame; }

    // Waits until the window has closed itself.
    bool windowClosed()
    {
        return waitUntil([this] { return library->Window() == nullptr; }, 5000);
    }

    std::vector<devserver::RecordedRequest> fingerRequests()
    {
        return server().requests("Interface_Athlete_Info_Function");
    }

    // A stored template row for the stand-in's "fingermark" answer.
    static JsonValue templateRow(const QString& athlete, const QString& finger, const QByteArray& templ,
                                 const char* engine = "10")
    {
        JsonValue row = JsonValue::object();
        row.add("athleteid", athlete);
        row.add("fingername", finger);
        row.add("fingertype", "1");
        row.add("enginetype", engine);
        row.add("fingermark", QString::fromLatin1(templ.toBase64()));
        return row;
    }

    void answerRows(JsonValue rows)
    {
        server().answerOnce(devserver::Role::Org, "Interface_Athlete_Info_Function",
                            devserver::Reply::rows(std::move(rows), 8), "fingermark");
    }

    std::shared_ptr<SimulatedFingerSensor> sensor;
    std::unique_ptr<FingerLibrary> library;
    QStringList events;
};

// The parts with tables: quality percent, finger numbers, the template
// matcher on generated pairs, the staff id rule and the reply rows.
#include "FingerTestSupport.h"

#include "DeploySettings.h"
#include "Interface_Function.h"
#include "TestPaths.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

using devserver::Reply;
using devserver::Role;

TEST(FingerQuality, PercentAtEveryBoundary)
{
    const std::pair<int, int> cases[] = {{3, 100},  {20, 90},  {21, 89},  {40, 80},  {41, 79},   {100, 60}, {101, 59},
                                         {200, 40}, {201, 39}, {650, 30}, {651, 29}, {2000, 0},  {2001, 0}};
    for (const auto& [quality, percent] : cases)
        EXPECT_EQ(TFinger_Frame::FingerQualityPercent(quality), percent) << quality;
}

TEST(FingerNumbers, TheTwentyFingersAndOtherNames)
{
    const QStringList& names = FingerNames();
    ASSERT_EQ(names.size(), 20);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(FingerNumber(names[i]), i + 1) << names[i].toStdString();
    EXPECT_EQ(FingerNumber(QStringLiteral("左手大拇指")), 1);
    EXPECT_EQ(FingerNumber(QStringLiteral("右手食指")), 7);
    EXPECT_EQ(FingerNumber(QStringLiteral("右脚小拇指")), 20);
    EXPECT_EQ(FingerNumber(QString()), 0);
    EXPECT_EQ(FingerNumber(QStringLiteral("大拇指")), 0);
}

TEST(FingerTemplates, SameFingerPassesAndOthersDoNot)
{
    int lowestSame = 1000, highestOther = 0;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        const QByteArray stored = FingerTemplate::Make(FingerImageGenerator::Make({seed}), 10);
        ASSERT_TRUE(FingerTemplate::IsTemplate(stored));
        ASSERT_TRUE(stored.startsWith("QVF1"));
        EXPECT_EQ(FingerTemplate::EngineVersion(stored), 10);
        // Shifted, noised and re-encoded as JPEG.
        QImage pressed;
        ASSERT_TRUE(pressed.loadFromData(
            FingerImageGenerator::Jpeg(FingerImageGenerator::Make({seed, 6, -5, 30, seed + 99}), 60)));
        lowestSame = std::min(lowestSame, FingerTemplate::Compare(stored, FingerTemplate::Make(pressed, 9)));
        for (std::uint32_t other = seed + 1; other <= 12; ++other)
            highestOther = std::max(highestOther, FingerTemplate::Compare(
                                                      stored, FingerTemplate::Make(FingerImageGenerator::Make({other}), 10)));
    }
    EXPECT_GE(lowestSame, FingerTemplate::PassScore);
    EXPECT_LT(highestOther, FingerTemplate::PassScore);
    EXPECT_EQ(FingerTemplate::Compare("QVF1", "QVF1"), 0);
    QImage blank(256, 360, QImage::Format_Grayscale8);
    blank.fill(255);
    EXPECT_TRUE(FingerTemplate::Make(blank, 10).isEmpty());
}

TEST(FingerWindowRules, StaffIdRule)
{
    struct Case {
        const char* staff;
        const char* pass;
        const char* sent;
    } cases[] = {{"s1", "p1", "s1|p1"}, {"s1|x", "p1", "s1|x"}, {"s1", "", "s1"}, {"", "p1", "|p1"}};
    for (const Case& c : cases) {
        TFingerForm form;
        form.SetUser(QStringLiteral("u"), QString::fromUtf8(c.staff), QString::fromUtf8(c.pass));
        form.SetUser(QStringLiteral("u"), form.StaffID, QString::fromUtf8(c.pass));
        EXPECT_EQ(form.StaffID, QString::fromUtf8(c.sent)) << c.staff << " " << c.pass;
    }
}

class FingerReplyRows : public DevServerTest {
protected:
    // The rows the window reads from a reply whose Data is made from text.
    FingerTemplateList rowsOf(int retArray, const std::string& text, bool olderBuild, int& engine)
    {
        Reply reply;
        reply.retArray = retArray;
        reply.dataText = text;
        server().answerOnce(Role::Org, "Interface_Athlete_Info_Function", reply);
        TInterfaceFunc client;
        client.SetSignKey(DeploySettings::Value("Interface", "SignKey"));
        client.SetAesKey(DeploySettings::Value("Interface", "AesKey"));
        client.SetRowsRepair(olderBuild ? TInterfaceFunc::TRowsRepair::OlderFinger : TInterfaceFunc::TRowsRepair::Finger);
        JsonValue request = JsonValue::object();
        request.add("functitle", "fingermark");
        const JsonValue* answer = client.CallInterface(9, host(), portText(Role::Org), "Interface_Athlete_Info_Function",
                                                       QString(), &request, QString(), 2, false);
        FingerTemplateList list;
        QString names;
        TFingerForm::ReadTemplateRows(client.DecodeReplyRows(answer, false), list, engine, names, olderBuild);
        return list;
    }
};

TEST_F(FingerReplyRows, DecodingWithTheRepairs)
{
    const std::string plain = R"([{"athleteid":"A1","fingername":"左手食指","fingertype":"1","enginetype":"10","fingermark":"QUJD"}])";
    std::string escaped;
    for (char ch : plain) {
        if (ch == '"')
            escaped += '\\';
        escaped += ch;
    }
    std::string slashes = R"([{"athleteid":"A1","fingername":"左手食指","fingertype":"x","enginetype":null,"fingermark":"QU\/JD"}])";
    std::string quoted = R"([{"athleteid":"A1","fingername":"说\"明\"","fingertype":"1","enginetype":"9","fingermark":"QUJD"}])";
    std::string many = plain;
    many.insert(many.find("QUJD"), std::string(151, '\\'));
    struct Case {
        const char* name;
        int retArray;
        std::string text;
        bool older;
        int rows;
        const char* finger;
        int fingerType;
        int engineType;
    } cases[] = {
        {"plain 8", 8, plain, false, 1, "左手食指", 1, 10},
        {"over-escaped 8", 8, escaped, false, 1, "左手食指", 1, 10},
        {"escaped quote kept", 8, quoted, false, 1, "说\"明\"", 1, 9},
        {"9 with escaped slash", 9, slashes, false, 1, "左手食指", 0, 0},
        {"older 8 over-escaped", 8, escaped, true, 1, "左手食指", 1, 10},
        {"older 9 with 151 backslashes", 9, many, true, 1, "左手食指", 1, 10},
    };
    for (const Case& c : cases) {
        int engine = 0;
        const FingerTemplateList list = rowsOf(c.retArray, c.text, c.older, engine);
        ASSERT_EQ(static_cast<int>(list.size()), c.rows) << c.name;
        EXPECT_EQ(list[0].FingerName, QString::fromUtf8(c.finger)) << c.name;
        EXPECT_EQ(list[0].FingerType, c.fingerType) << c.name;
        EXPECT_EQ(list[0].EngineType, c.engineType) << c.name;
        EXPECT_EQ(engine, c.engineType == 10 ? 10 : 9) << c.name;
        EXPECT_TRUE(list[0].Loaded) << c.name;
    }
    int engine = 0;
    const FingerTemplateList slash = rowsOf(9, slashes, false, engine);
    EXPECT_EQ(slash[0].TemplateData, QByteArray::fromBase64("QU/JD"));
}

// A list shown to people presses at their pace: its delay line holds each
// press back from the start of the wait and from the last lift.
TEST(FingerSensorReplay, TheListsDelayLineSetsThePace)
{
    QTemporaryDir folder;
    FingerImageGenerator::Make({9}).save(folder.filePath("p.png"));
    QFile list(folder.filePath("replay.txt"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("# at a person's pace\n delay = 300 \np.png\n");
    list.close();
    SimulatedFingerSensor sensor;
    ASSERT_TRUE(sensor.LoadReplayList(list.fileName()));
    sensor.Open();
    for (int press = 0; press < 2; ++press) {
        QElapsedTimer waited;
        waited.start();
        if (press == 0)
            sensor.SetWaiting(true);
        else  // the lying press lifts first
            ASSERT_TRUE(waitUntil([&] { return sensor.Poll() == nullptr; }, 5000));
        ASSERT_TRUE(waitUntil([&] { return sensor.Poll() != nullptr; }, 5000)) << press;
        EXPECT_GE(waited.elapsed(), 299) << press;
        EXPECT_EQ(sensor.PressNumber(), press + 1);
    }
}

TEST(FingerSensorReplay, MarksAndTheDemoList)
{
    QTemporaryDir folder;
    FingerImageGenerator::Make({9}).save(folder.filePath("p.png"));
    const auto marked = SimulatedFingerSensor::ParseLine("p.png 650 reject notemplate capturefail", folder.path());
    ASSERT_TRUE(marked);
    EXPECT_EQ(marked->quality, 650);
    EXPECT_TRUE(marked->reject && marked->noTemplate && marked->captureFail);
    EXPECT_FALSE(SimulatedFingerSensor::ParseLine("", folder.path()));
    EXPECT_FALSE(SimulatedFingerSensor::ParseLine("missing.png", folder.path()));
    // Only pictures below the list's folder are read.
    EXPECT_FALSE(SimulatedFingerSensor::ParseLine("../p.png", folder.filePath("sub")));

    // The demo's presses are of one finger, so its enrolment and verification pass.
    SimulatedFingerSensor demo;
    ASSERT_TRUE(demo.LoadReplayList(SourcePath("devserver/demo/fingers/replay.txt")));
    demo.SetDelays(0, 1);
    demo.Open();
    demo.SetWaiting(true);
    std::vector<QByteArray> templates;
    for (int i = 0; i < 5 && templates.size() < 5; ++i) {
        if (const FingerPress* press = demo.Poll())
            templates.push_back(FingerTemplate::Make(press->image, 10));
        demo.Poll();
    }
    ASSERT_EQ(templates.size(), 5u);
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_GE(FingerTemplate::Compare(templates[0], templates[i]), FingerTemplate::PassScore) << i;
    // The list starts over at its end.
    EXPECT_EQ(templates[4], templates[0]);
}

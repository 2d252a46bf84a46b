// The identity check's opening and athlete lookup: the two openers, the game
// and sport pickers, the card reader's reads (simulated reader, ticks fired
// here), the search box, the lookup's request and the display of its reply,
// the finger picture, and the demo's athletes through the stand-in.
#include "ResultTestSupport.h"

#include "ComboEdit.h"
#include "DemoReplies.h"
#include "Frame_ImageProcess.h"
#include "IDCardFmx.h"
#include "IdCardReader.h"
#include "LibraryLoader.h"
#include "PromptSound.h"
#include "RecorderLibrary.h"
#include "ServerMethods.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <optional>

using devserver::RecordedRequest;
using devserver::Reply;
using devserver::Role;

namespace {

// Encodes a one-colour picture as JPEG in memory. The buffer writes straight into bytes, so no
// file is touched. JPEG is lossy, and the tests therefore compare picture sizes or whole encoded
// texts, not pixels.
QByteArray verifyJpeg(int width, int height, Qt::GlobalColor colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    picture.save(&out, "JPG");
    return bytes;
}

// Sizes tell the pictures apart once shown.
const QSize kVerifyRegisteredPhoto(120, 160);
// Both the simulated card and the card data of the server's reply use this size, so size alone
// cannot tell those two apart. Their colour does: dark grey on the laid card, dark green in the
// reply.
const QSize kVerifyCardPhoto(102, 126);
// Different from both photos, so a pixmap of 80 x 100 can only be the finger picture and one of
// 120 x 160 only the registered photo.
const QSize kVerifyFingerPicture(80, 100);

// Gives the base64 text that a reply carries in its photo fields. The same size and colour give
// the same text again, so a test can build the expected value with a second call instead of
// keeping the one it sent.
std::string verifyPictureText(const QSize& size, Qt::GlobalColor colour)
{
    return verifyJpeg(size.width(), size.height(), colour).toBase64().toStdString();
}

// Every card made here has the same holder, dates and photo and differs only in its number. A test
// that lays two cards must tell their lookups apart by idcardno. The values follow the member
// order of SimulatedCard, as this is a plain aggregate.
SimulatedCard verifyCard(const char* idNumber)
{
    return {u8("陈晓雨"), u8("女"), u8("汉"), QStringLiteral("20080312"), u8("示范市迎宾路88号"),
            QString::fromLatin1(idNumber), u8("示范市公安局"), QStringLiteral("20200315"), QStringLiteral("20300315"),
            verifyJpeg(kVerifyCardPhoto.width(), kVerifyCardPhoto.height(), Qt::darkGray)};
}

// How the lookup's answer is shaped.
struct VerifyReplyShape {
    // When false, idcardinfo is left out of the row altogether, not sent as an empty object.
    bool card = true;
    // When false, fingerlist is still sent, but as an empty array.
    bool fingers = true;
    // Holds a JsonValue and not a flag, because the tests also send the mark as the number 0 and
    // as a text that is no number.
    std::optional<JsonValue> needFinger = JsonValue::string("1");  // nullopt: left out
};

// Builds the single row of a found athlete. Tests rely on its fixed values, above all the id A1
// and the name, which fingerMatchStarted looks for in the recorded library calls.
JsonValue verifyAthleteRows(const VerifyReplyShape& shape)
{
    JsonValue row = JsonValue::object();
    // The first entry spells out std::pair to give the list an element type; the bare braces after
    // it are converted to that type. With bare braces alone the loop would have nothing to deduce
    // from.
    for (auto [key, value] : {std::pair{"athleteid", "A1"}, {"name", "陈晓雨"}, {"gender", "女"}, {"birthyear", "2008"},
                              {"nativeplace", "示范省示范市"}, {"sport", "田径"}, {"unit", "示范市体育运动学校"},
                              {"enrollid", "ZC2024001"}, {"coach", "李卫东"}, {"remark", "复核"},
                              {"idcard", "990101200803120020"}, {"isnonlocal", "1"}, {"isprofessional", "0"}})
        row.add(key, JsonValue::string(value));
    row.add("photo", JsonValue::string(verifyPictureText(kVerifyRegisteredPhoto, Qt::darkBlue)));
    if (shape.card) {
        JsonValue card = JsonValue::object();
        card.add("photo", JsonValue::string(verifyPictureText(kVerifyCardPhoto, Qt::darkGreen)));
        for (auto [key, value] : {std::pair{"nation", "汉"}, {"birthday", "20080312"}, {"address", "示范市迎宾路88号"},
                                  {"idcard", "990101200803120020"}, {"org", "示范市公安局"},
                                  {"term", "20200315-20300315"}, {"gender", "女"}, {"name", "陈晓雨"}})
            card.add(key, JsonValue::string(value));
        row.add("idcardinfo", std::move(card));
    }
    // This text does not follow shape.fingers. It says two fingers even when fingerlist is empty,
    // so the tests can show that lbFinger repeats this text while lbFinger2 is built from the list
    // and the mark.
    row.add("finger", JsonValue::string("已采集2枚"));
    if (shape.needFinger)
        row.add("needfinger", *shape.needFinger);
    JsonValue list = JsonValue::array();
    if (shape.fingers) {
        for (const char* name : {"左手食指", "右手食指"}) {
            JsonValue item = JsonValue::object();
            item.add("fingername", JsonValue::string(name));
            list.append(std::move(item));
        }
    }
    row.add("fingerlist", std::move(list));
    JsonValue rows = JsonValue::array();
    rows.append(std::move(row));
    return rows;
}

// Called without a shape, it answers with card data, two fingers and the mark "1", which is the
// case where nothing is missing and no alarm sounds.
Reply verifyAthleteReply(const VerifyReplyShape& shape = {})
{
    return Reply::rows(verifyAthleteRows(shape), 8);
}

// A double click reaching the control itself: a closed choice box would open
// its popup on the first press of a real one.
void verifyDoubleClick(QWidget* control)
{
    // The middle of the control in its own coordinates. The event needs the same point in screen
    // coordinates too, hence the mapping below.
    const QPointF at(control->width() / 2.0, control->height() / 2.0);
    QMouseEvent event(QEvent::MouseButtonDblClick, at, control->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers at once and returns after the control has handled the event. That is why
    // the event may live on the stack and why callers can check the result on the next line.
    QApplication::sendEvent(control, &event);
}

Reply verifyRows(const char* json)
{
    return Reply::rows(parsedJson(json), 8);
}

// Cuts the folder off each played file, so that expectations do not depend on where the program
// folder lies. Repeats are kept, since several tests count how often no1.wav was played.
QStringList verifySoundNames()
{
    QStringList names;
    for (const QString& file : PromptSound::PlayedFiles())
        names << QFileInfo(file).fileName();
    return names;
}

}  // namespace

// Runs the page against the test server with a simulated card reader, recorded fingerprint library
// calls and scripted sounds. SetUp leaves standing answers for one staff group, one game, two
// sports and one athlete, so a test replaces only the answer it is about.
class VerifyLookupTest : public ResultPageTest {
protected:
    void SetUp() override
    {
        // Comes before the base SetUp, and is undone only after the base TearDown, so that the
        // base fixture starts and ends with the bindings folder in force. Moving it down would let
        // earlier library loads look elsewhere.
        LibraryLoader::UseFolder(RecorderLibrary::folder("bindings"));
        ResultPageTest::SetUp();
        signInAsReviewer();
        DM->Login.orgname = u8("示范市体育局");
        DM->ProgramFolder = QCoreApplication::applicationDirPath();
        PromptSound::UseScript(true);
        PromptSound::ClearPlayed();
        auto owned = std::make_unique<SimulatedIdCardReader>();
        // The raw pointer must be taken before the move, as owned is empty afterwards. The card
        // frame owns the reader from then on; the test only borrows it to lay cards, and the
        // pointer is good only while the frame keeps this reader.
        reader = owned.get();
        page->myIDCardFrame->SetReader(std::move(owned));

        // These answers must be in place before a test opens a check, because the openers ask for
        // the group or the game list at once. The FP given here is the functionpass that the
        // lookups are later expected to send.
        server().answerSql(Role::Org, "Info_Staff", verifyRows(R"([{"functionpass":"FP"}])"));
        server().answer(Role::Org, "Interface_Staff_Function", verifyRows(R"([{"groupno":"3"}])"), "groupno");
        // A single game, so the venue check chooses it by itself. Tests of a free choice put a
        // list of two in front of it with answerOnce.
        server().answer(Role::Org, "Interface_Get_GameList",
                        verifyRows(R"([{"gamename":"示范市第一届运动会","gameid":"12","orgid":"ORG7"}])"));
        server().answer(Role::Org, kAthleteInfo.toStdString(),
                        verifyRows(R"([{"sportname":"田径"},{"sportname":"游泳"}])"), "sportlist");
        answerAthlete(verifyAthleteReply());
        // Throws away what the library recorded during the set-up, so that a later take sees only
        // the calls of the test.
        dactyra.take();
    }

    void TearDown() override
    {
        PromptSound::UseScript(false);
        ResultPageTest::TearDown();
        LibraryLoader::UseFolder(QString());
    }

    // Replaces the answer to the lookup alone. The athlete method also serves the sport list and
    // the finger pictures, and the title verifyinfo keeps those answers untouched. Tests call it
    // again within a loop to give each case its own reply.
    void answerAthlete(Reply reply)
    {
        server().answer(Role::Org, kAthleteInfo.toStdString(), std::move(reply), "verifyinfo");
    }

    // Picks the requests of one method by their functitle, in the order the server lists them.
    // Counting by method alone would mix lookups with the sport list and finger pictures, which go
    // through the same method.
    std::vector<RecordedRequest> sent(const std::string& method, const std::string& title)
    {
        std::vector<RecordedRequest> out;
        for (const RecordedRequest& r : server().requests(method))
            if (r.value("functitle") == title)
                out.push_back(r);
        return out;
    }
    // Built anew from the server's record on each call, so it starts from nothing after
    // clearRequests. Tests that look at several fields keep one copy.
    std::vector<RecordedRequest> lookups() { return sent(kAthleteInfo.toStdString(), "verifyinfo"); }

    // Goes the way of a user: the text is typed and the enter key starts the lookup. Whether
    // anything is sent depends on the text and on the state of the check.
    void search(const QString& text)
    {
        type("edtSearchNo", text);
        pressEnter("edtSearchNo");
    }

    // Lays the card and lets the reader tick until the page has looked it up.
    void readCard(const char* idNumber)
    {
        // The count before the card is the mark to beat, since earlier lookups stay in the record.
        // The loop ends with the first new lookup or after 8 ticks. It reports no failure when
        // none came, so the caller has to check the number of lookups.
        const std::size_t before = lookups().size();
        reader->LayCard(verifyCard(idNumber));
        for (int i = 0; i < 8 && lookups().size() == before; ++i)
            page->myIDCardFrame->ReadIDCardTimerTimer();
    }

    // Also empties the record, so a second call in a row would answer false. The text holds the id
    // and name of the standard row; for another athlete it would be false even with a match
    // started.
    bool fingerMatchStarted() { return dactyra.take().contains(u8("StartMatch(A1|陈晓雨)")); }

    // Borrowed from the card frame, which owns it.
    SimulatedIdCardReader* reader = nullptr;
    RecorderLibrary dactyra{QStringLiteral("bindings"), QStringLiteral("Dactyra")};
};

// ---- the search box ------------------------------------------------------------------------------

TEST_F(VerifyLookupTest, TheSearchBoxSendsNumbersNamesAndCardNumbers)
{
    page->OpenBoneAgeCheck();
    // The mark "0" keeps the fingerprint match from starting by itself after each found athlete,
    // so no case runs into a match begun by the one before.
    answerAthlete(verifyAthleteReply({true, true, JsonValue::string("0")}));
    // The # and the exclamation mark, in both widths, are cut off, while H-, M- and P- stay part
    // of the number. Eighteen characters go as idcardno even when they are letters. A shorter
    // decimal becomes eight hex digits: 12345678 is BC614E, padded to 00BC614E. The range ends at
    // 4294967295, FFFFFFFF; one more needs a ninth digit and is refused.
    struct Case {
        const char* typed;
        const char* key;  // nullptr: no lookup
        const char* value;
    } cases[] = {
        {"#A123", "enrollid", "A123"},
        {"!张三", "name", "张三"},
        {"！张三", "name", "张三"},
        {"H-1234567", "idcardno", "H-1234567"},
        {"M-7654321", "idcardno", "M-7654321"},
        {"P-0001", "idcardno", "P-0001"},
        {"990101200803120020", "idcardno", "990101200803120020"},
        {"abcdefghijklmnopqr", "idcardno", "abcdefghijklmnopqr"},
        {"12345678", "cardno", "00BC614E"},
        {"  12345678 ", "cardno", "00BC614E"},
        {"0", "cardno", "00000000"},
        {"2147483648", "cardno", "80000000"},
        {"4294967295", "cardno", "FFFFFFFF"},
        {"4294967296", nullptr, nullptr},
        {"-1", nullptr, nullptr},
        {"12ab", nullptr, nullptr},
        {"陈晓雨", nullptr, nullptr},
        {"#", nullptr, nullptr},
        {"", nullptr, nullptr},
        {"   ", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Requests and shown texts are cleared for each case, since the checks below count them
        // from zero.
        server().clearRequests();
        DialogService::ClearShownTexts();
        search(u8(c.typed));
        const auto sentLookups = lookups();
        if (!c.key) {
            EXPECT_TRUE(sentLookups.empty());
            // An empty box does nothing; a text that is no key is refused.
            const bool blank = u8(c.typed).trimmed().isEmpty();
            // Blank means empty after trimming, so "   " stays silent. A lone # is not blank: it
            // has a prefix but no value, and is refused with a text.
            EXPECT_EQ(DialogService::ShownTexts().size(), blank ? 0 : 1);
            if (!blank) {
                EXPECT_TRUE(DialogService::ShownTexts().value(0).startsWith(u8("无法识别的查找内容：")));
            }
            continue;
        }
        ASSERT_EQ(sentLookups.size(), 1u);
        // In the bone-age check the search key follows orgid and mode directly, hence index 2. In
        // the venue check gameid would stand there.
        const std::vector<std::string> keys = sentLookups[0].keys();
        EXPECT_EQ(keys.at(2), c.key);
        EXPECT_EQ(sentLookups[0].value(c.key), c.value);
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
        // Every lookup empties the box.
        EXPECT_TRUE(page->edtSearchNo->text().isEmpty());
    }
}

TEST_F(VerifyLookupTest, TheLookupSendsItsKeysInOrder)
{
    // The rows stand in the order the two lookups are made below, because the loop matches them to
    // the requests by index. The venue adds gameid before the search key and sport after it.
    struct Case {
        const char* check;
        std::vector<std::string> keys;
        const char* mode;
    } cases[] = {
        {"bone-age, a card read",
         {"orgid", "mode", "idcardno", "functitle", "userid", "mstaffid", "functionpass"}, "38"},
        {"venue, a registration number",
         {"orgid", "mode", "gameid", "enrollid", "sport", "functitle", "userid", "mstaffid", "functionpass"}, "30"},
    };
    page->OpenBoneAgeCheck();
    readCard("990101200803120020");
    page->OpenVenueCheck();
    // The venue check refuses a lookup without a sport, so one has to be chosen before the search.
    // Item 1 is the second sport of the standing answer, the one expected in the request at the
    // end.
    chooseItem("cmbSport_Athlete", 1);
    search(QStringLiteral("#ZC2024001"));

    const auto sentLookups = lookups();
    ASSERT_EQ(sentLookups.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(cases[i].check);
        EXPECT_EQ(sentLookups[i].keys(), cases[i].keys);
        EXPECT_EQ(sentLookups[i].value("orgid"), "ORG1");
        EXPECT_EQ(sentLookups[i].value("mode"), cases[i].mode);
        EXPECT_EQ(sentLookups[i].value("functitle"), "verifyinfo");
        EXPECT_EQ(sentLookups[i].value("mstaffid"), "5001");
        EXPECT_EQ(sentLookups[i].value("functionpass"), "FP");
    }
    EXPECT_EQ(sentLookups[0].value("idcardno"), "990101200803120020");
    EXPECT_EQ(sentLookups[1].value("gameid"), "12");
    EXPECT_EQ(sentLookups[1].value("enrollid"), "ZC2024001");
    EXPECT_EQ(sentLookups[1].value("sport"), "游泳");
}

// ---- the reply ---------------------------------------------------------------------------------------

TEST_F(VerifyLookupTest, ARepliedAthleteIsShownWithItsCardAndFingers)
{
    page->OpenBoneAgeCheck();
    search(QStringLiteral("#ZC2024001"));

    EXPECT_EQ(page->CheckAthleteId, "A1");
    EXPECT_EQ(page->CheckAthleteName, u8("陈晓雨"));
    // Most labels show a field of the row as it came. Two are put together: lbFinger from the card
    // state and the finger text, here "身份证√," and "指纹：已采集2枚", and lbFinger2 from the names in
    // fingerlist, joined by a slash.
    const std::pair<const char*, const char*> labels[] = {
        {"lbAthlete_Name", "陈晓雨"},        {"lbAthlete_Gender", "女"},
        {"lbAthlete_BirthYear", "2008"},     {"lbAthlete_Local", "示范省示范市"},
        {"lbAthlete_Sport", "田径"},         {"lbAthlete_Unit", "示范市体育运动学校"},
        {"lbAthlete_EnrollID", "ZC2024001"}, {"lbAthlete_Coach", "李卫东"},
        {"lbAthlete_Remark", "复核"},        {"lbAthlete_IDCardNo", "990101200803120020"},
        {"lbFinger", "身份证√,指纹：已采集2枚"}, {"lbFinger2", "左手食指/右手食指"},
    };
    for (const auto& [name, text] : labels)
        EXPECT_EQ(control<QLabel>(name)->text(), u8(text)) << name;
    // The row sends isnonlocal as "1" and isprofessional as "0", so one box must be ticked and the
    // other not.
    EXPECT_TRUE(page->chkAthlete_NonLocal->isChecked());
    EXPECT_FALSE(page->chkAthlete_Professional->isChecked());
    EXPECT_EQ(page->imgPhoto->pixmap().size(), kVerifyRegisteredPhoto);

    // The server's card shows in the card frame; its photo is the card check's reference.
    EXPECT_EQ(page->myIDCardFrame->lbName->text(), u8("陈晓雨"));
    EXPECT_EQ(page->myIDCardFrame->lbOrg->text(), u8("示范市公安局"));
    EXPECT_EQ(page->myIDCardFrame->lbTerm->text(), QStringLiteral("20200315-20300315"));
    EXPECT_EQ(page->myIDCardFrame->ImageID->pixmap().size(), kVerifyCardPhoto);
    // Comparing the whole text, and not just the size, shows that the reference is the dark green
    // photo from the reply.
    EXPECT_EQ(page->CheckCardPhoto.toStdString(), verifyPictureText(kVerifyCardPhoto, Qt::darkGreen));

    ASSERT_EQ(page->cmbFingers->count(), 2);
    EXPECT_EQ(page->cmbFingers->itemText(1), u8("右手食指"));
    // The fingers are listed but none is chosen. Choosing one fetches its picture and replaces the
    // photo, so a preselected item would hide the athlete's face.
    EXPECT_EQ(page->cmbFingers->currentIndex(), -1);
    EXPECT_TRUE(page->lbErrorMsg->isHidden());
    EXPECT_TRUE(verifySoundNames().isEmpty());
    // The fingerprint choice is ticked when a check opens: its match starts by itself.
    EXPECT_TRUE(fingerMatchStarted());
}

TEST_F(VerifyLookupTest, CardDataFingersAndTheNoFingerMarkDecideTheChecksOffered)
{
    const QString incomplete = u8("服务器未返回指纹登记标记，按需指纹验证处理");
    // Missing card data costs one alarm and missing fingers another, but the mark 0 takes away the
    // finger alarm: no card and no fingers gives 2, the same with the mark 0 gives 1. A mark that
    // is absent or no number is treated like "1", with a note on the panel.
    struct Case {
        const char* what;
        VerifyReplyShape shape;
        const char* finger;
        const char* finger2;
        bool fingerButton, manualPass, cardFaceButton;
        int alarms;  // no1.wav played
        bool incompleteNote, matchStarted;
    } cases[] = {
        {"card, fingers", {true, true, JsonValue::string("1")}, "身份证√,", "左手食指/右手食指", true, false, true, 0,
         false, true},
        {"no card, no fingers", {false, false, JsonValue::string("1")}, "无身份证,", "未登记指纹", true, false, false, 2,
         false, true},
        {"marked without fingers", {true, true, JsonValue::string("0")}, "身份证√,", "标记无指纹⊙", false, true, true, 0,
         false, false},
        {"marked as number 0, no card", {false, false, JsonValue::number(0LL)}, "无身份证,", "标记无指纹⊙", false, true,
         false, 1, false, false},
        {"mark left out", {true, true, std::nullopt}, "身份证√,", "左手食指/右手食指", true, false, true, 0, true, true},
        {"mark not a number", {true, true, JsonValue::string("abc")}, "身份证√,", "左手食指/右手食指", true, false, true,
         0, true, true},
    };
    // The check is opened once and all cases run on the same page. Each reply must therefore also
    // undo what the one before left, such as a disabled fingerprint button or a visible manual
    // pass.
    page->OpenBoneAgeCheck();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answerAthlete(verifyAthleteReply(c.shape));
        // Sounds and library calls are emptied right before the search, so that both counts below
        // belong to this case alone.
        PromptSound::ClearPlayed();
        dactyra.take();
        search(QStringLiteral("#ZC2024001"));
        EXPECT_EQ(page->lbFinger->text(), u8(c.finger) + u8("指纹：已采集2枚"));
        EXPECT_EQ(page->lbFinger2->text(), u8(c.finger2));
        EXPECT_EQ(page->btnMatchFinger->isEnabled(), c.fingerButton);
        // The manual pass is the counterpart of the fingerprint button: in each case exactly one
        // of the two is offered, and only the mark 0 swaps them.
        EXPECT_EQ(!page->btnVerifyOK->isHidden(), c.manualPass);
        EXPECT_TRUE(page->btnMatchFace->isEnabled());
        // Follows the card data alone, as this button compares with the card's photo. The other
        // face button uses the registered photo and stays enabled in all the cases.
        EXPECT_EQ(page->btnMatchFace1->isEnabled(), c.cardFaceButton);
        // Builds a list of c.alarms equal names. With 0 it is an empty list, so the same line also
        // checks that nothing was played.
        EXPECT_EQ(verifySoundNames(), QStringList(c.alarms, QStringLiteral("no1.wav")));
        // Both visibility and text count: a hidden label may still hold an old text, and a visible
        // one may show another message.
        EXPECT_EQ(!page->lbErrorMsg->isHidden() && page->lbErrorMsg->text() == incomplete, c.incompleteNote);
        if (c.incompleteNote) {
            EXPECT_TRUE(page->lbErrorMsg->styleSheet().contains(QStringLiteral("#DC143C")));
        }
        // The std::string makes this a comparison of contents, not of pointers. The case marked
        // without fingers does send two names in its list, yet the picker must stay empty because
        // the mark wins.
        EXPECT_EQ(page->cmbFingers->count(), c.finger2 == std::string("左手食指/右手食指") ? 2 : 0);
        EXPECT_EQ(fingerMatchStarted(), c.matchStarted);
    }
}

TEST_F(VerifyLookupTest, TheTickedFaceChoiceStartsItsCheck)
{
    struct Case {
        const char* what;
        // A pointer to member lets the table name a radio button before any page object is
        // involved; the loop applies it to the page of this test.
        QRadioButton* TFrmResult::*choice;
        VerifyReplyShape shape;
        int compareKind;
    } cases[] = {
        {"card photo", &TFrmResult::rbFirstPhotoIDCard, {true, true, JsonValue::string("1")}, 1},
        // Without card data the card check still starts; it finds no reference.
        {"card photo, no card data", &TFrmResult::rbFirstPhotoIDCard, {false, true, JsonValue::string("1")}, 1},
        {"registered photo, marked without fingers", &TFrmResult::rbFirstPhoto, {true, true, JsonValue::string("0")}, 0},
    };
    page->OpenBoneAgeCheck();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PageDrive::clickTick(page.get()->*c.choice);
        ASSERT_TRUE((page.get()->*c.choice)->isChecked());
        answerAthlete(verifyAthleteReply(c.shape));
        dactyra.take();
        search(QStringLiteral("#ZC2024001"));
        EXPECT_TRUE(page->frmFaceMatch->IsCompareRunning());
        EXPECT_FALSE(page->plFaceMatch->isHidden());
        // 1 stands for the comparison with the card photo and 0 for the registered photo, as the
        // choices in the table show.
        EXPECT_EQ(page->CheckCompareKind, c.compareKind);
        EXPECT_FALSE(fingerMatchStarted());
        // A lookup during the run is refused and changes nothing.
        DialogService::ClearShownTexts();
        // Cleared after the run has started, so the count below can only hold a request sent by
        // the refused search.
        server().clearRequests();
        search(QStringLiteral("#ZC2024002"));
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("请先关闭人脸检测窗口！")});
        EXPECT_TRUE(lookups().empty());
        EXPECT_EQ(page->CheckAthleteId, "A1");
        // The run has to be ended before the next case, whose search would otherwise be refused in
        // the same way.
        PageDrive::click(page->frmFaceMatch->btnCancel1);
        ASSERT_FALSE(page->frmFaceMatch->IsCompareRunning());
    }
}

TEST_F(VerifyLookupTest, AFailedLookupClearsThePanelAndSoundsBeforeAndAfterItsText)
{
    page->OpenBoneAgeCheck();
    // Fills the panel first. Without a found athlete the checks for empty labels, picture and id
    // would hold even if a failed lookup cleared nothing.
    search(QStringLiteral("#ZC2024001"));
    ASSERT_EQ(page->CheckAthleteId, "A1");

    // A refusal by the server and a successful reply without rows must look the same to the user,
    // so both expect the same text, though in the second case it does not come from the server.
    struct Case {
        const char* what;
        Reply reply;
        const char* text;
    } cases[] = {
        {"refused", Reply::error(-1, "未找到该运动员！"), "未找到该运动员！"},
        {"no athlete in the rows", verifyRows("[]"), "未找到该运动员！"},
    };
    // Not const, because the reply is moved out of the case into the server.
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        answerAthlete(std::move(c.reply));
        PromptSound::ClearPlayed();
        search(QStringLiteral("#ZC9"));
        EXPECT_TRUE(page->CheckAthleteId.isEmpty());
        EXPECT_TRUE(page->lbAthlete_Name->text().isEmpty());
        EXPECT_TRUE(page->imgPhoto->pixmap().isNull());
        EXPECT_FALSE(page->btnMatchFinger->isEnabled());
        EXPECT_FALSE(page->btnMatchFace->isEnabled());
        EXPECT_TRUE(page->btnVerifyOK->isHidden());
        EXPECT_FALSE(page->lbErrorMsg->isHidden());
        EXPECT_EQ(page->lbErrorMsg->text(), u8(c.text));
        EXPECT_TRUE(page->lbErrorMsg->styleSheet().contains(QStringLiteral("#DC143C")));
        // Two equal names: one sound before the text and one after it.
        EXPECT_EQ(verifySoundNames(), (QStringList{QStringLiteral("no1.wav"), QStringLiteral("no1.wav")}));
    }
}

TEST_F(VerifyLookupTest, AVenueLookupWithoutASportSendsNothing)
{
    page->OpenVenueCheck();
    // Makes sure the lone game was chosen, so that the refusal below can only be about the missing
    // sport.
    ASSERT_EQ(page->CheckGameId, 12);
    search(QStringLiteral("#ZC2024001"));
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("请先选择验证项目！")});
    EXPECT_TRUE(lookups().empty());
    // The box is emptied even though nothing was sent, so the number has to be typed again once a
    // sport is chosen.
    EXPECT_TRUE(page->edtSearchNo->text().isEmpty());
}

// ---- opening the checks ------------------------------------------------------------------------------

TEST_F(VerifyLookupTest, TheBoneAgeCheckOpensWithItsGroupAndReadsCardAfterCard)
{
    page->OpenBoneAgeCheck();
    EXPECT_EQ(page->TabControl1->currentWidget(), page->tabVerify);
    EXPECT_EQ(page->PageFunction, 4);
    EXPECT_EQ(page->CheckVerifyType, 38);
    // The bone-age check belongs to no game. Its lookups send no gameid or sport, which is why the
    // sport picker is disabled and empty below.
    EXPECT_EQ(page->CheckGameId, 0);
    EXPECT_EQ(page->lbFormTitle->text(), u8("示范市体育局-骨龄采集身份验证"));
    EXPECT_TRUE(page->plQueryGame->isHidden());
    EXPECT_FALSE(page->lbStaffGroupNo->isHidden());
    // Made from the groupno "3" of the standing answer; the number itself is kept in CheckGroupNo.
    EXPECT_EQ(page->lbStaffGroupNo->text(), u8("第3组"));
    EXPECT_EQ(page->CheckGroupNo, 3);
    EXPECT_FALSE(page->lbTitleBoneageNo->isHidden());
    EXPECT_FALSE(page->chkDisableBoneageNo->isHidden());
    EXPECT_FALSE(page->chkDisableBoneageNo->isChecked());
    EXPECT_FALSE(page->cmbSport_Athlete->isEnabled());
    EXPECT_EQ(page->cmbSport_Athlete->count(), 0);
    EXPECT_TRUE(page->rbFirstFinger->isChecked());
    EXPECT_EQ(page->btnMatchFace->text(), u8("人脸识别测试\n(比对登记的照片)"));
    EXPECT_EQ(page->btnMatchFace1->text(), u8("人脸识别测试\n(比对身份证照片)"));
    EXPECT_TRUE(page->CheckFaceReady && page->CheckCardReady);
    EXPECT_EQ(sent("Interface_Staff_Function", "groupno").size(), 1u);

    // The reader runs at once, for any sport, and goes on after each card.
    EXPECT_TRUE(page->myIDCardFrame->IsReading());
    EXPECT_FALSE(page->btnIDCardQuery->isEnabled());
    EXPECT_EQ(page->myIDCardFrame->AthleteType(), -3);
    EXPECT_EQ(page->myIDCardFrame->WorkMode(), 0);
    // With the mark 0 no fingerprint match starts between the two cards, so the second one meets
    // an idle check.
    answerAthlete(verifyAthleteReply({true, true, JsonValue::string("0")}));
    // Not a key that is to be searched. It only gives the card's lookup something to clear from
    // the box.
    page->edtSearchNo->setText(QStringLiteral("typed"));
    readCard("990101200803120020");
    readCard("990102200711050017");
    const auto sentLookups = lookups();
    // One lookup for each card. The reader keeps ticking after the first, and the second card must
    // be taken without any click in between.
    ASSERT_EQ(sentLookups.size(), 2u);
    EXPECT_EQ(sentLookups[1].value("idcardno"), "990102200711050017");
    // A card's lookup empties the search box too.
    EXPECT_TRUE(page->edtSearchNo->text().isEmpty());
    EXPECT_TRUE(page->myIDCardFrame->IsReading());
}

TEST_F(VerifyLookupTest, TheVenueCheckChoosesALoneGameAndLoadsItsSports)
{
    page->OpenVenueCheck();
    const auto games = server().requests("Interface_Get_GameList");
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functype", "functitle",
                                                         "listmode", "functionpass"}));
    EXPECT_EQ(games[0].value("functitle"), "verifygamelist");
    EXPECT_EQ(games[0].value("listmode"), "7");
    EXPECT_EQ(games[0].value("functype"), "0");

    EXPECT_FALSE(page->plQueryGame->isHidden());
    EXPECT_EQ(page->cmbEntryGame->currentIndex(), 0);
    EXPECT_EQ(page->CheckGameId, 12);
    EXPECT_EQ(page->CheckGameName, u8("示范市第一届运动会"));
    EXPECT_EQ(DM->GameOrgId, "ORG7");
    EXPECT_EQ(page->lbFormTitle->text(), u8("示范市第一届运动会-运动员参赛身份验证"));
    const auto sports = sent(kAthleteInfo.toStdString(), "sportlist");
    ASSERT_EQ(sports.size(), 1u);
    EXPECT_EQ(sports[0].value("gameid"), "12");
    // The key is left out of the request altogether, so find gives nothing; an empty value would
    // not pass.
    EXPECT_FALSE(sports[0].json->find("athletetype"));
    EXPECT_TRUE(page->cmbSport_Athlete->isEnabled());
    ASSERT_EQ(page->cmbSport_Athlete->count(), 2);
    // Unlike the lone game, a sport is not preselected; with the two sports offered here, the user
    // has to choose.
    EXPECT_EQ(page->cmbSport_Athlete->currentIndex(), -1);

    EXPECT_EQ(page->PageFunction, 3);
    EXPECT_EQ(page->CheckVerifyType, 30);
    // The casts give the labels and the check box one common pointer type, which the braced list
    // needs.
    for (QWidget* hidden : {static_cast<QWidget*>(page->lbStaffGroupNo), static_cast<QWidget*>(page->lbTitleBoneageNo),
                            static_cast<QWidget*>(page->chkDisableBoneageNo)})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    // The reader waits for the sport.
    EXPECT_FALSE(page->myIDCardFrame->IsReading());
    // The query button is the counterpart of a running reader: enabled while it rests, disabled
    // while it reads.
    EXPECT_TRUE(page->btnIDCardQuery->isEnabled());
}

TEST_F(VerifyLookupTest, SeveralGamesWaitForTheUsersChoice)
{
    // Serves the next game list request only and must be set before the check opens, since opening
    // sends it.
    server().answerOnce(Role::Org, "Interface_Get_GameList",
                        verifyRows(R"([{"gamename":"甲赛事","gameid":"21","orgid":"O1"},
                                       {"gamename":"乙赛事","gameid":"22","orgid":"O2"}])"));
    page->OpenVenueCheck();
    EXPECT_EQ(page->cmbEntryGame->count(), 2);
    EXPECT_EQ(page->cmbEntryGame->currentIndex(), -1);
    EXPECT_EQ(page->CheckGameId, 0);
    // Sports are asked for by game, so with no game chosen there must be no request yet. It
    // follows once the user picks one.
    EXPECT_TRUE(sent(kAthleteInfo.toStdString(), "sportlist").empty());
    EXPECT_EQ(page->lbFormTitle->text(), u8("运动员参赛身份验证"));

    chooseItem("cmbEntryGame", 1);
    EXPECT_EQ(page->CheckGameId, 22);
    EXPECT_EQ(DM->GameOrgId, "O2");
    EXPECT_EQ(page->lbFormTitle->text(), u8("乙赛事-运动员参赛身份验证"));
    ASSERT_EQ(sent(kAthleteInfo.toStdString(), "sportlist").size(), 1u);
    EXPECT_EQ(page->cmbSport_Athlete->count(), 2);

    // A double click only deselects: the chosen game stays.
    verifyDoubleClick(page->cmbEntryGame);
    EXPECT_EQ(page->cmbEntryGame->currentIndex(), -1);
    EXPECT_EQ(page->CheckGameId, 22);
}

// Follows the reader through the picker: choosing a sport starts it, deselecting stops it, and the
// query button starts it again by hand.
TEST_F(VerifyLookupTest, TheSportPickerStartsAndStopsTheReader)
{
    page->OpenVenueCheck();
    answerAthlete(verifyAthleteReply({true, true, JsonValue::string("0")}));
    search(QStringLiteral("#ZC2024001"));  // refused: no sport yet
    chooseItem("cmbSport_Athlete", 0);
    EXPECT_EQ(page->CheckSport, u8("田径"));
    EXPECT_TRUE(page->myIDCardFrame->IsReading());
    EXPECT_FALSE(page->btnIDCardQuery->isEnabled());
    EXPECT_EQ(page->myIDCardFrame->Sport(), u8("田径"));
    EXPECT_EQ(page->myIDCardFrame->AthleteType(), -3);
    readCard("990101200803120020");
    // Exactly one, because the search before the sport was chosen sent nothing. The card's lookup
    // is therefore the first in the list.
    ASSERT_EQ(lookups().size(), 1u);
    EXPECT_EQ(lookups()[0].value("sport"), "田径");

    // Another sport clears the athlete shown.
    chooseItem("cmbSport_Athlete", 1);
    EXPECT_EQ(page->CheckSport, u8("游泳"));
    EXPECT_TRUE(page->CheckAthleteId.isEmpty());

    // The click goes to the line edit inside the picker, as that is the part of an editable choice
    // box that receives the mouse. The game picker is driven by verifyDoubleClick instead.
    QTest::mouseDClick(page->cmbSport_Athlete->lineEdit(), Qt::LeftButton);
    EXPECT_FALSE(page->myIDCardFrame->IsReading());
    EXPECT_TRUE(page->btnIDCardQuery->isEnabled());
    EXPECT_TRUE(page->CheckSport.isEmpty());
    EXPECT_EQ(page->cmbSport_Athlete->currentIndex(), -1);
    EXPECT_TRUE(page->cmbSport_Athlete->currentText().isEmpty());

    // Reading starts here without a sport being chosen again, so the button does not depend on the
    // picker.
    click("btnIDCardQuery");
    EXPECT_TRUE(page->myIDCardFrame->IsReading());
    EXPECT_FALSE(page->btnIDCardQuery->isEnabled());
}

TEST_F(VerifyLookupTest, ReopeningKeepsTheCheckAndSwitchingRunsTheOtherOpener)
{
    page->OpenBoneAgeCheck();
    answerAthlete(verifyAthleteReply({true, true, JsonValue::string("0")}));
    search(QStringLiteral("#ZC2024001"));
    ASSERT_EQ(page->CheckAthleteId, "A1");
    // Counts requests of every kind, so that reopening may not even ask again for the group or the
    // sports.
    const auto before = server().requests().size();
    page->OpenBoneAgeCheck();
    EXPECT_EQ(server().requests().size(), before);
    EXPECT_EQ(page->CheckAthleteId, "A1");
    EXPECT_EQ(page->lbAthlete_Name->text(), u8("陈晓雨"));
    EXPECT_TRUE(page->myIDCardFrame->IsReading());
    // Reopening the same check is counted too. The five at the end of the test are bone age twice,
    // venue twice and bone age once more.
    EXPECT_EQ(page->OpenCount, 2);

    // To the venue: its game list, the bone-age parts hidden; the reader is left running.
    page->OpenVenueCheck();
    EXPECT_EQ(page->PageFunction, 3);
    EXPECT_FALSE(page->plQueryGame->isHidden());
    EXPECT_TRUE(page->lbStaffGroupNo->isHidden());
    EXPECT_TRUE(page->chkDisableBoneageNo->isHidden());
    EXPECT_EQ(server().requests("Interface_Get_GameList").size(), 1u);
    const auto venue = server().requests().size();
    page->OpenVenueCheck();
    EXPECT_EQ(server().requests().size(), venue);
    // The second venue opening sent nothing, so the game must have been kept from the first.
    EXPECT_EQ(page->CheckGameId, 12);

    // And back: no game, no sport, the group shown again.
    page->OpenBoneAgeCheck();
    EXPECT_EQ(page->PageFunction, 4);
    // The switch must drop the venue's game and sport. Kept values would belong to a check that is
    // no longer open.
    EXPECT_EQ(page->CheckGameId, 0);
    EXPECT_TRUE(page->plQueryGame->isHidden());
    EXPECT_FALSE(page->lbStaffGroupNo->isHidden());
    EXPECT_FALSE(page->cmbSport_Athlete->isEnabled());
    EXPECT_EQ(page->cmbSport_Athlete->count(), 0);
    EXPECT_TRUE(page->CheckSport.isEmpty());
    EXPECT_EQ(page->lbFormTitle->text(), u8("示范市体育局-骨龄采集身份验证"));
    EXPECT_EQ(page->OpenCount, 5);
}

// ---- cards while a check is busy -------------------------------------------------------------------------

TEST_F(VerifyLookupTest, CardsWaitWhileACheckIsBusyAndAClearedCardClearsThePanel)
{
    page->OpenBoneAgeCheck();
    answerAthlete(verifyAthleteReply({true, true, JsonValue::string("0")}));
    search(QStringLiteral("#ZC2024001"));
    ASSERT_EQ(page->CheckAthleteId, "A1");
    server().clearRequests();

    // A face check or a manual confirmation under way.
    page->CheckBusy = true;
    // The card is laid by hand with the same 8 ticks that readCard allows, enough for a lookup if
    // the page were free.
    reader->LayCard(verifyCard("990102200711050017"));
    for (int i = 0; i < 8; ++i)
        page->myIDCardFrame->ReadIDCardTimerTimer();
    EXPECT_TRUE(lookups().empty());
    EXPECT_EQ(page->CheckAthleteId, "A1");

    // More failed reads than the limit of 40 clear the card, not the busy athlete ...
    for (int i = 0; i < 45; ++i)
        page->myIDCardFrame->ReadIDCardTimerTimer();
    EXPECT_EQ(page->lbAthlete_Name->text(), u8("陈晓雨"));
    // ... but the athlete of a finished check.
    page->CheckBusy = false;
    // The same 45 ticks again, past the limit of 40 once more. This time nothing is busy, so the
    // cleared card takes the athlete with it.
    for (int i = 0; i < 45; ++i)
        page->myIDCardFrame->ReadIDCardTimerTimer();
    EXPECT_TRUE(page->lbAthlete_Name->text().isEmpty());
    EXPECT_TRUE(page->CheckAthleteId.isEmpty());
    // Nothing was sent since the record was cleared, so the card laid during the busy time was not
    // looked up afterwards either.
    EXPECT_TRUE(lookups().empty());
}

// ---- the finger picture -------------------------------------------------------------------------------------

TEST_F(VerifyLookupTest, AFingerPictureReplacesThePhotoUntilADoubleClick)
{
    page->OpenBoneAgeCheck();
    search(QStringLiteral("#ZC2024001"));
    // Size and colour differ from both photos. The text is base64, which holds no quotes or
    // backslashes, so it can be put straight into the JSON below.
    const std::string picture = verifyPictureText(kVerifyFingerPicture, Qt::black);
    server().answer(Role::Org, kAthleteInfo.toStdString(),
                    Reply::rows(parsedJson("[{\"photo\":\"" + picture + "\"}]"), 8), "fingerpic");

    chooseItem("cmbFingers", 1);
    const auto pictures = sent(kAthleteInfo.toStdString(), "fingerpic");
    ASSERT_EQ(pictures.size(), 1u);
    // The order is not that of the lookup: here functitle closes the list, after athleteid and
    // fingername.
    EXPECT_EQ(pictures[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "athleteid",
                                                            "fingername", "functitle"}));
    EXPECT_EQ(pictures[0].value("athleteid"), "A1");
    EXPECT_EQ(pictures[0].value("fingername"), "右手食指");
    EXPECT_EQ(page->imgPhoto->pixmap().size(), kVerifyFingerPicture);

    // Back to the photo by a double click on it, or on its panel.
    QTest::mouseDClick(page->imgPhoto, Qt::LeftButton);
    EXPECT_EQ(page->imgPhoto->pixmap().size(), kVerifyRegisteredPhoto);
    // The choice is dropped together with the picture. That way the same finger can be chosen
    // again and its picture fetched anew.
    EXPECT_EQ(page->cmbFingers->currentIndex(), -1);
    chooseItem("cmbFingers", 0);
    EXPECT_EQ(page->imgPhoto->pixmap().size(), kVerifyFingerPicture);
    QTest::mouseDClick(page->plVerify_Photo, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(page->imgPhoto->pixmap().size(), kVerifyRegisteredPhoto);

    // No picture stored: the photo stays; a failed read says why.
    server().answer(Role::Org, kAthleteInfo.toStdString(), verifyRows(R"([{"photo":""}])"), "fingerpic");
    chooseItem("cmbFingers", 0);
    EXPECT_EQ(page->imgPhoto->pixmap().size(), kVerifyRegisteredPhoto);
    server().answer(Role::Org, kAthleteInfo.toStdString(), Reply::error(-5, "指纹图片读取失败"), "fingerpic");
    chooseItem("cmbFingers", 1);
    // A single text for both attempts: the empty picture stayed silent, and only the failed read
    // was reported.
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("指纹图片读取失败")});
    EXPECT_EQ(page->imgPhoto->pixmap().size(), kVerifyRegisteredPhoto);
}

// ---- the layout --------------------------------------------------------------------------------------------------

TEST_F(VerifyLookupTest, NothingOverlapsOnTheTab)
{
    page->OpenBoneAgeCheck();
    search(QStringLiteral("#ZC2024001"));
    // The message, the number and the manual pass are not all shown for this athlete. They are
    // filled and shown here, since the layout has to hold with every listed control visible at
    // once.
    page->lbErrorMsg->setText(u8("指纹比对成功！"));
    page->lbErrorMsg->show();
    page->lbBoneageNo->setText(QStringLiteral("0012"));
    page->btnVerifyOK->show();
    const char* const names[] = {
        "imgPhoto",          "cmbFingers",         "lbFinger",           "lbFinger2",          "lbAthlete_Name",
        "lbAthlete_Gender",  "lbAthlete_BirthYear", "lbAthlete_Local",    "lbAthlete_Sport",    "lbAthlete_Unit",
        "lbAthlete_EnrollID", "lbAthlete_Coach",   "lbAthlete_IDCardNo", "lbAthlete_Remark",   "chkAthlete_NonLocal",
        "chkAthlete_Professional", "lbErrorMsg",   "lbTitleBoneageNo",   "lbBoneageNo",        "cmbSport_Athlete",
        "edtSearchNo",       "chkDisableBoneageNo", "lbStaffGroupNo",    "gbMatchMode",        "btnMatchFinger",
        "btnVerifyOK",       "btnMatchFace1",      "btnMatchFace",       "myIDCardFrame",      "btnIDCardQuery",
    };
    for (const QSize size : {QSize(1400, 900), QSize(1000, 620)}) {
        SCOPED_TRACE(size.width());
        page->resize(size);
        // Lets the layout work through the new size before anything is measured; otherwise the old
        // positions could be compared.
        QCoreApplication::processEvents();
        const QRect tab = page->tabVerify->rect();
        std::vector<std::pair<const char*, QRect>> placed;
        for (const char* name : names) {
            auto* widget = control<QWidget>(name);
            ASSERT_TRUE(widget->isVisible()) << name;
            // Controls may sit in different parents, so their positions are only comparable after
            // being mapped to the tab.
            const QRect r(widget->mapTo(page->tabVerify, QPoint(0, 0)), widget->size());
            EXPECT_TRUE(tab.contains(r)) << name;
            // A control narrower than its minimum hint would pass the overlap check while its text
            // is cut off.
            EXPECT_GE(widget->width(), widget->minimumSizeHint().width()) << name;
            // Each control is held against those placed before it, so every pair is tested once:
            // 30 names give 435 pairs for each window size.
            for (const auto& [other, rect] : placed)
                EXPECT_FALSE(r.intersects(rect)) << name << " / " << other;
            placed.emplace_back(name, r);
        }
        // An aid for looking at the layout by eye. It runs only when the variable is set, and the
        // result of saving is not checked.
        if (qEnvironmentVariableIsSet("QV_VERIFY_SCREENSHOT"))
            page->grab().save(QStringLiteral("/tmp/verify-%1.png").arg(size.width()));
    }
}

// ---- the demo ---------------------------------------------------------------------------------------------------

class VerifyDemoTest : public ResultDemoTest {
protected:
    // Here the replies come from the demo instead of standing answers, so no answers are
    // registered. Only the sign-in data, the scripted sounds and the card reader are prepared.
    void SetUp() override
    {
        ResultDemoTest::SetUp();
        DM->Login.orgname = u8("示范市体育局");
        DM->Login.functionpass = "F0001-5d41402abc4b2a76";
        signInAsDemoManager();
        DM->ProgramFolder = QCoreApplication::applicationDirPath();
        PromptSound::UseScript(true);
        PromptSound::ClearPlayed();
        // The cast holds only as long as Open gives a SimulatedIdCardReader for a name starting
        // with "simulated:". The tests need that type to lay the next card.
        reader = static_cast<SimulatedIdCardReader*>(
            setReader(IdCardReader::Open(QStringLiteral("simulated:demo/idcards.txt"))));
    }

    void TearDown() override
    {
        PromptSound::UseScript(false);
        ResultDemoTest::TearDown();
    }

    // Hands the reader over to the card frame and returns the plain pointer, taken before the
    // move. The caller must not delete it.
    IdCardReader* setReader(std::unique_ptr<IdCardReader> owned)
    {
        IdCardReader* kept = owned.get();
        page->myIDCardFrame->SetReader(std::move(owned));
        return kept;
    }

    // The next card of the demo's list, read and looked up.
    void readNextCard()
    {
        // Counts all requests of the athlete method, not only lookups. That is enough here, as
        // reading a card sends nothing else between the two counts.
        const std::size_t before = server().requests(kAthleteInfo.toStdString()).size();
        reader->LayNextCard();
        for (int i = 0; i < 8 && server().requests(kAthleteInfo.toStdString()).size() == before; ++i)
            page->myIDCardFrame->ReadIDCardTimerTimer();
    }

    // Does nothing when no run is open, so it can be called after any lookup. A run left open
    // would make the next lookup be refused.
    void endFaceRun()
    {
        if (page->frmFaceMatch->IsCompareRunning())
            PageDrive::click(page->frmFaceMatch->btnCancel1);
    }

    SimulatedIdCardReader* reader = nullptr;
};

TEST_F(VerifyDemoTest, TheVenueCheckFindsTheAthletesOfTheCardsInTheChosenSport)
{
    page->OpenVenueCheck();
    ASSERT_EQ(page->cmbEntryGame->count(), 1);
    EXPECT_EQ(page->CheckGameName, u8("示范市第一届运动会"));
    EXPECT_EQ(DM->GameOrgId, "DEMO01");
    // Looked up by its text, since the order of the demo's sports is not fixed here. findText
    // gives -1 for a missing sport, which the next line catches before it is used as an index.
    const int athletics = page->cmbSport_Athlete->findText(u8("田径"));
    ASSERT_GE(athletics, 0);
    EXPECT_GE(page->cmbSport_Athlete->findText(u8("游泳")), 0);
    chooseItem("cmbSport_Athlete", athletics);
    // The face choice: its run is ended after each athlete, and cards are read again.
    PageDrive::clickTick(page->rbFirstPhoto);

    // The rows follow the order of the cards in the demo's list, as each round reads just the next
    // one. A card added or moved there needs the same change here.
    struct Case {
        const char* name;  // "": not found in this sport
        const char* finger;
        const char* finger2;
        bool manualPass;
    } cards[] = {
        {"陈晓雨", "身份证√,指纹：未采集", "未登记指纹", false},
        {"王子豪", "身份证√,指纹：未采集", "标记无指纹⊙", true},
        {"", "", "", false},  // 林可欣 swims
        {"", "", "", false},  // 赵一鸣 is registered nowhere
    };
    for (const Case& c : cards) {
        SCOPED_TRACE(c.name);
        readNextCard();
        // The lookup failed, so the panel must also have lost the athlete of the card before. No
        // face run started, and there is none to end.
        if (!*c.name) {
            EXPECT_TRUE(page->CheckAthleteId.isEmpty());
            EXPECT_EQ(page->lbErrorMsg->text(), u8("未找到该运动员！"));
            continue;
        }
        EXPECT_EQ(page->lbAthlete_Name->text(), u8(c.name));
        EXPECT_EQ(page->lbAthlete_Sport->text(), u8("田径"));
        EXPECT_EQ(page->lbFinger->text(), u8(c.finger));
        EXPECT_EQ(page->lbFinger2->text(), u8(c.finger2));
        EXPECT_EQ(!page->btnVerifyOK->isHidden(), c.manualPass);
        EXPECT_FALSE(page->imgPhoto->pixmap().isNull());
        EXPECT_FALSE(page->CheckCardPhoto.isEmpty());
        endFaceRun();
    }

    // The card number typed as its decimal value, and the registration number.
    type("edtSearchNo", QStringLiteral("12345678"));
    pressEnter("edtSearchNo");
    // 12345678 is sent as the card number 00BC614E, which the demo holds for this athlete. The
    // second search reaches its athlete by the registration number after the #.
    EXPECT_EQ(page->CheckAthleteId, "V0001");
    endFaceRun();
    type("edtSearchNo", QStringLiteral("#ZC2024002"));
    pressEnter("edtSearchNo");
    EXPECT_EQ(page->CheckAthleteId, "V0002");
    EXPECT_EQ(page->lbAthlete_Remark->text(), u8("双手指纹均无法采集"));
    EXPECT_TRUE(page->chkAthlete_NonLocal->isChecked());
    endFaceRun();
}

TEST_F(VerifyDemoTest, TheBoneAgeCheckShowsTheGroupAndTheFingersTakenInTheRun)
{
    page->OpenBoneAgeCheck();
    EXPECT_EQ(page->lbStaffGroupNo->text(), u8("第3组"));
    // With the face choice ticked no fingerprint match starts by itself, and each run that does
    // start is closed by endFaceRun.
    PageDrive::clickTick(page->rbFirstPhoto);

    // 林可欣's card number, typed as its decimal value: no card data on the server.
    type("edtSearchNo", QStringLiteral("2147483648"));
    pressEnter("edtSearchNo");
    // 2147483648 is 80000000 in hex, the first value beyond a signed 32-bit number, so this also
    // shows that the number is handled as unsigned all the way.
    EXPECT_EQ(page->CheckAthleteId, "V0003");
    EXPECT_EQ(page->lbFinger->text(), u8("无身份证,指纹：未采集"));
    EXPECT_TRUE(page->CheckCardPhoto.isEmpty());
    // No card data means no reference photo for the card comparison, so its button stays disabled.
    // The comparison with the registered photo does not depend on it.
    EXPECT_FALSE(page->btnMatchFace1->isEnabled());
    endFaceRun();

    // An athlete of the register whose fingers the athlete page took in this run.
    for (const char* finger : {"左手拇指", "右手食指"}) {
        // A new request for each finger, sent straight to the server as the athlete page would.
        // Both uploads must succeed, as the count and the names below come from them.
        JsonValue request = JsonValue::object();
        request.add("orgid", "DEMO01");
        request.add("athleteid", "A00004");
        request.add("functitle", "photoupload");
        request.add("phototype", "98");
        request.add("finger", u8(finger));
        ASSERT_TRUE(DM->CallOrgWithData(kAthleteInfo, QString(), &request, QStringLiteral("VEVNUExBVEU="), false));
    }
    type("edtSearchNo", QStringLiteral("110101200905300010"));
    pressEnter("edtSearchNo");
    EXPECT_EQ(page->CheckAthleteId, "A00004");
    // The demo counts the two uploads made above. The names next to it appear in the order the
    // fingers were sent.
    EXPECT_EQ(page->lbFinger->text(), u8("无身份证,指纹：已采集2枚"));
    EXPECT_EQ(page->lbFinger2->text(), u8("左手拇指/右手食指"));
    EXPECT_EQ(page->cmbFingers->count(), 2);
    endFaceRun();
}

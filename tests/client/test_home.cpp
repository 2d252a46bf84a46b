// The home page: statistics, period flags and quick buttons by role, and the
// message console's answers, against the stand-in.
#include "DataModuleTestSupport.h"
#include "MainWindowTestSupport.h"
#include "TestPaths.h"

#include "ItemListView.h"
#include "ULogin.h"
#include "UForm_Staff.h"
#include "WaitUntil.h"

#include "DialogService.h"
#include "FrmMainNew.h"
#include "ShellOpen.h"
#include "UForm_Home.h"

#include <QAction>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <QRegularExpression>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

using devserver::Reply;
using devserver::Role;

namespace {

// ASSERT_ macros need a function returning void, so a fixture that can't be opened is only
// recorded as a failure here, and the parser then gets empty text.
JsonValue fixtureRow()
{
    QFile file(SourcePath(QStringLiteral("tests/fixtures/approvetotal-all-pending.json")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return parsedJson(file.readAll().toStdString());
}

// The row with some keys replaced; a null value leaves the key out.
JsonValue answerRow(const std::vector<std::pair<const char*, const char*>>& changes)
{
    // The walk goes over the fixture's own keys, so the key order stays that of the fixture and a
    // change naming a key the fixture lacks has no effect. Replaced values become JSON strings, as
    // in "0" or "05". If a key is listed twice, the later change wins.
    const JsonValue base = fixtureRow();
    JsonValue row = JsonValue::object();
    for (std::size_t i = 0; i < base.size(); ++i) {
        const std::string& key = base.keyAt(i);
        std::optional<JsonValue> value = base.at(i);
        for (const auto& [changed, text] : changes) {
            if (key == changed)
                value = text ? std::optional(JsonValue::string(text)) : std::nullopt;
        }
        if (value)
            row.add(key, *value);
    }
    return row;
}

// Texts as the page shows them: Qt breaks lines at line feeds only.
QString shown(const char* text)
{
    // Expected texts in the tests are written with \r, as the captions are. "\r\r" becomes "\n\n"
    // here, which is what a label returns for an empty line between two entries.
    return QString::fromUtf8(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

}  // namespace

class HomePageTest : public DataModuleTest {
protected:
    // The base set-up comes first because it provides dm and the server used below. The session
    // fields and the change log must be filled before the page is built, since the page has the
    // log's lines in place right after construction. The year 2024 differs from the fixture's
    // 2025, so a refresh that writes the year can be told from one that doesn't.
    void SetUp() override
    {
        DataModuleTest::SetUp();
        DialogService::UseScript(true);
        ShellOpen::UseScript(true);
        dm->InterfaceClient->SetOrgAndServer("ORG1", "127.0.0.1", portText(Role::Org));
        dm->InterfaceClient->SetSessionUser("ORG1", "u1", "s1", "p1");
        dm->Login.orgid = "ORG1";
        dm->Login.userid = "u1";
        dm->Login.staffid = "s1";
        dm->Login.functionpass = "FP1";
        dm->Login.enrollyear = "2024";
        dm->DocumentsFolder = filePath("Documents");
        dm->ChangeLog = QStringList{"v9.0 first line", "v9.0 second line"};
        page = std::make_unique<TFrmHome>();
        FrmHome = page.get();
    }

    // Undoes SetUp in reverse. The global FrmHome is cleared before the page is destroyed so that
    // it never points at a dead form, and the page goes while dm still exists.
    void TearDown() override
    {
        FrmHome = nullptr;
        page.reset();
        ShellOpen::UseScript(false);
        DialogService::UseScript(false);
        DataModuleTest::TearDown();
    }

    // Scripts exactly one answer holding one row and refreshes the page as the given role and
    // power. Earlier answers are dropped first so they can't be served instead. The period flags
    // in dm->Login are not reset here: a flag whose key is missing from the row keeps its value
    // from the call before, so callers that care must set it themselves.
    void refreshAs(int role, int power, const JsonValue& row)
    {
        dm->Login.userflag = role;
        dm->Login.userpower = power;
        JsonValue rows = JsonValue::array();
        rows.append(row);
        server().clearScript();
        server().answer(Role::Org, "Interface_Athlete_Enroll_Function", Reply::rows(rows, 8), "approvetotal");
        page->RefreshHome(nullptr);
    }

    // Uses isHidden() rather than isVisible(): many tests never show the page, and a child of an
    // unshown window is never visible, while isHidden() reports just the button's own state. The
    // result keeps the order of the button array.
    std::vector<QPushButton*> shownButtons() const
    {
        std::vector<QPushButton*> out;
        for (QPushButton* b : page->btnFast_Button)
            if (!b->isHidden())
                out.push_back(b);
        return out;
    }

    std::vector<int> shownTags() const
    {
        std::vector<int> tags;
        for (QPushButton* b : shownButtons())
            tags.push_back(TFrmHome::ButtonTag(b));
        return tags;
    }

    // All three extra keys are sent even when their text is empty, so these tests cover empty
    // values and not absent ones. The answer stays scripted after the call and can serve several
    // sends.
    void answerMessage(const char* title, const char* msg, const char* url, const std::string& content)
    {
        Reply reply;
        reply.msg = msg;
        reply.extraKeys = {{"Title", JsonValue::string(title)}, {"Url", JsonValue::string(url)},
                           {"content", JsonValue::string(content)}};
        server().clearScript();
        server().answer(Role::Org, "Interface_Wechat_Function", reply, "parsemsg");
    }

    // Sends through the button's click handler, the way a user would, so the trimming and the
    // blank check of the page are part of what is tested.
    void sendTyped(const QString& text)
    {
        page->edtMsg->setText(text);
        QTest::mouseClick(page->btnSendMsg, Qt::LeftButton);
    }

    // Built in SetUp and released in TearDown, before the base class takes dm down.
    std::unique_ptr<TFrmHome> page;
};

TEST_F(HomePageTest, CreatedWithTheHostedPageMembersAndTheChangeLog)
{
    EXPECT_EQ(page->LayoutForm->parent(), page.get());
    EXPECT_EQ(page->RectBtClose->text(), "关闭");
    EXPECT_TRUE(page->TopToolBar->isHidden());
    EXPECT_EQ(page->findChild<QLabel*>("lbFormTitle"), page->lbFormTitle);
    EXPECT_EQ(page->listHistory->toPlainText(), "v9.0 first line\nv9.0 second line");
    EXPECT_TRUE(page->plHistory->isHidden());
    EXPECT_TRUE(page->plSaveButtons->isHidden());
    // Object names count from 1 while the array counts from 0: btnFast_Button1 is element 0 and
    // btnFast_Button15 is element 14.
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(page->findChild<QPushButton*>(QStringLiteral("btnFast_Button%1").arg(i + 1)), page->btnFast_Button[i]);
    EXPECT_TRUE(page->LastMsgTitle.isEmpty());
}

// Covers one good refresh from both sides: the request built from the session, and the session
// fields and statistics text written from the answer.
TEST_F(HomePageTest, RefreshSendsTheRequestAndWritesYearAndPeriodFlags)
{
    // The first two flags start as true so the checks below can tell a flag that was written as
    // false from one whose key was missing and had to be left alone.
    dm->Login.isboneagetime = true;    // "0" turns it off
    dm->Login.isimpower = true;        // missing: kept
    dm->Login.ispublictime = false;    // empty: kept
    refreshAs(20, 9, answerRow({{"isimpower", nullptr}, {"ispublictime", ""}}));

    const auto req = server().lastRequest();
    ASSERT_TRUE(req);
    EXPECT_EQ(req->method, "Interface_Athlete_Enroll_Function");
    // The comparison is between ordered lists, so it fixes the order of the request's keys as well
    // as their names.
    EXPECT_EQ(req->keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functype", "functitle", "functionpass"}));
    EXPECT_EQ(req->value("mstaffid"), "s1");
    EXPECT_EQ(req->value("functype"), "20");
    EXPECT_EQ(req->value("functionpass"), "FP1");

    EXPECT_EQ(dm->Login.enrollyear, "2025");
    EXPECT_TRUE(dm->Login.isdeclaretime);
    EXPECT_TRUE(dm->Login.isapprovetime);
    EXPECT_FALSE(dm->Login.isboneagetime);
    EXPECT_FALSE(dm->Login.ispublictime);
    EXPECT_TRUE(dm->Login.Isconfirmtime);  // sent as "isconfirmtime"
    EXPECT_TRUE(dm->Login.isimpower);

    // The fixture's counts run from 11 to 23 without a repeat, so two counters swapped in the text
    // would be noticed.
    EXPECT_EQ(page->lbStatistics->text(),
              shown("2025年度注册统计数据：\r\r首次注册已申报：11\r\r相片图片待采集：12\r\r指 纹 待 采 集：13"
                    "\r\r身 份 证待采集：14\r\r首次注册待审核：15\r\r首次注册审核退回：16\r\r首次注册审核通过：17"
                    "\r\r年度确认可申报：18\r\r年度确认已申报：19\r\r年度确认待审核：20\r\r年度确认审核退回：21"
                    "\r\r年度确认审核通过：22\r\r年度注册可参赛：23"));

    // The central role's wording of lines 2 to 4; an empty year keeps the session's.
    refreshAs(22, 9, answerRow({{"enrollyear", ""}, {"totakefingerall", nullptr}}));
    // The year is still 2025 because the first refresh stored it in the session. A missing count
    // leaves its line empty after the colon and is not shown as 0. The check stops after the
    // fourth statistic, as the wording that differs by role ends there.
    EXPECT_TRUE(page->lbStatistics->text().startsWith(
        shown("2025年度注册统计数据：\r\r首次注册已申报：11\r\r相片图片未采集：12\r\r指 纹 未 采 集：\r\r身 份 证未采集：14")));
}

// ---- the quick buttons ------------------------------------------------------------

namespace {

// Who may see a row, by the session's userpower.
enum class Power { Any, AtLeast6, AtLeast9, Reviewer /* 6 or more, not 7 */, Recorder /* 2, or 6 or more */ };

// One row of a block. A caption or hint writes ⟨key⟩ for the text of that
// answer key, ⟨Dd⟩ ⟨Dc⟩ ⟨Dr⟩ for the deadline suffixes and ⟨schoolid⟩ for the
// session's school id with its quotes doubled; a caption named K1 … K11 is
// that shared caption. hint nullptr: the row leaves the hint as it was.
struct QuickRow {
    // Serves only to name the expected rows in a failure message.
    const char* id;
    // The conditions are joined by "and", together with the power rule. Period flags such as
    // isdeclaretime are read like counters, so "1" turns them on.
    std::vector<const char*> when;    // answer keys that must count above 0
    // A key that is missing, empty or not a number counts as 0 and so satisfies this condition.
    std::vector<const char*> unless;  // answer keys that must not
    Power power;
    const char* caption;
    int tag;
    // An empty string is not the same as nullptr: it demands that the page overwrites the hint
    // with an empty one.
    const char* hint;
};

// The lookup compares the whole caption with these names, so a row either uses a shared caption
// entirely or writes its own; the two can't be mixed in one string.
const std::map<std::string, const char*> kSharedCaptions = {
    {"K1", "尚有⟨toentrygames⟩项赛事正在报名期\r点击此处可进入报名\r"},
    {"K2", "尚有⟨toentrytest⟩项赛事正在报名测试期\r点击此处可测试报名\r"},
    {"K3", "尚有⟨tonoticeread⟩/⟨tonoticetotal⟩项注册或竞赛通知待查看\r点击此处可进入通知查看"},
    {"K4", "尚有⟨toinfogames⟩项赛事信息已发布可查询\r点击此处可进入赛事信息查询"},
    {"K5", "尚有⟨toapprovecoach⟩项教练注册待审核\r点击此处可进入审核"},
    {"K6", "尚有⟨toapprovejudge⟩项裁判注册待审核\r点击此处可进入审核"},
    {"K7", "首次注册审核退回⟨approvebacknew⟩人\r点击此处修改和补充资料\r⟨Dr⟩"},
    {"K8", "本年度共提交⟨allrequest⟩项业务功能申请\r点击此处进入查看审批情况\r"},
    {"K9", "尚有⟨toapproveuser⟩项本单位用户申请待审核\r点击此处可进入审核"},
    {"K10", "尚有⟨todeclarenewall⟩人首次注册可申报\r点击此处可进入申报\r⟨Dd⟩"},
    {"K11", "尚有⟨todeclareconfirmall⟩人年度确认可申报\r点击此处可进入申报\r⟨Dd⟩"},
};

using P = Power;
// Marks rows whose button keeps the hint it had before the refresh. The test proves this by
// planting kKeptHint first.
const char* const kNotSet = nullptr;

// In this and the following tables the order of rows is the order in which the page must fill its
// buttons, because the test compares complete lists.
const std::vector<QuickRow> kBlockA = {
    {"A1", {}, {}, P::Any, "本年度新登记资料⟨enternewall⟩人\r点击此处继续录入新资料或申报注册\r", 11, " a.fType in (0,2,8) "},
    {"A2", {"totakeall"}, {}, P::Any, "首次注册尚有⟨totakeall⟩人资料不全\r点击此处进入可补录缺失资料\r⟨Dd⟩", 25, " a.fType in (0,2,8) "},
    {"A3", {"isdeclaretime", "todeclarenewall"}, {}, P::Any, "K10", 19, ""},
    {"A4", {"isdeclaretime", "todeclareconfirmall"}, {}, P::Any, "K11", 20, ""},
    {"A5", {"isapprovetime", "approvebacknew"}, {}, P::Any, "K7", 16, ""},
    {"A6", {"toentrygames"}, {}, P::Any, "K1", 72, ""},
    {"A7", {"allrequest"}, {}, P::Any, "K8", 26, "⟨addonrequest⟩"},
    {"A8", {"toapproveuser"}, {}, P::AtLeast9, "K9", 121, "⟨addonuser⟩"},
    {"A9", {"tonoticeread"}, {}, P::Any, "K3", 127, kNotSet},
};

// The rows depend on the period. B1 to B4 need isdeclaretime; B5 replaces them when only
// isconfirmtime is on; B6 appears when neither is. With both on and every counter above 0, the 17
// rows lose B5 and B6, and the remaining 15 fill all the buttons exactly.
const std::vector<QuickRow> kBlockB = {
    {"B1", {"isdeclaretime"}, {}, P::Any, "本年度新登记资料⟨enternewall⟩人\r点击此处继续录入新资料或申报注册\r⟨Dd⟩", 11, " a.fType in (0,8) "},
    {"B2", {"isdeclaretime", "totakeall"}, {}, P::Any, "首次注册尚有⟨totakeall⟩人资料不全\r点击此处进入可补录缺失资料\r⟨Dd⟩", 25, " a.fType in (0,8) "},
    {"B3", {"isdeclaretime", "todeclarenewall"}, {}, P::Any, "K10", 19, ""},
    {"B4", {"isdeclaretime", "todeclareconfirmall"}, {}, P::Any, "K11", 20, ""},
    {"B5", {"isconfirmtime"}, {"isdeclaretime"}, P::Any, "尚有⟨todeclareconfirmall⟩人年度确认可补申报\r点击此处可进入申报\r⟨Dc⟩", 20, " a.fType=1 "},
    {"B6", {}, {"isdeclaretime", "isconfirmtime"}, P::Any, "已有备案运动员⟨recordall⟩人\r点击此处查询名单，或添加备案\r", 24, ""},
    {"B7", {"isapprovetime", "approvebacknew"}, {}, P::Any, "K7", 16, ""},
    {"B8", {"toentrygames"}, {}, P::Any, "K1", 72, ""},
    {"B9", {"toentrytest"}, {}, P::Any, "K2", 76, ""},
    {"B10", {"toverifygames"}, {}, P::Any, "尚有⟨toverifygames⟩项二级平台赛事正在比赛期\r点击此处可进行现场身份验证", 115, ""},
    {"B11", {"toresultgames"}, {}, P::Any, "尚有⟨toresultgames⟩项二级平台赛事正在比赛期\r点击此处可进行成绩信息发布处理", 116, ""},
    {"B12", {"allrequest"}, {}, P::Any, "K8", 26, "⟨addonrequest⟩"},
    {"B13", {"toapproveuser"}, {}, P::AtLeast9, "K9", 121, "⟨addonuser⟩"},
    {"B14", {"toapprovecoach"}, {}, P::Reviewer, "K5", 82, "⟨addoncoach⟩"},
    {"B15", {"toapprovejudge"}, {}, P::AtLeast6, "K6", 92, "⟨addonjudge⟩"},
    {"B16", {"tonoticeread"}, {}, P::Any, "K3", 127, kNotSet},
    {"B17", {"toinfogames"}, {}, P::Any, "K4", 117, kNotSet},
};

// The same role with power 7. The block is chosen by that power, so its rows need no power rule of
// their own.
const std::vector<QuickRow> kBlockC = {
    {"C1", {"toapprovejudge"}, {}, P::Any, "K6", 92, "⟨addonjudge⟩"},
    {"C2", {"tonoticeread"}, {}, P::Any, "K3", 127, kNotSet},
    {"C3", {"toinfogames"}, {}, P::Any, "K4", 117, kNotSet},
};

// D1 has no condition and therefore shows in each case tried with this block. The four review rows
// D2 to D5 vanish together when isapprovetime is off, while D6 needs its counter and the power
// alone.
const std::vector<QuickRow> kBlockD = {
    {"D1", {}, {}, P::Any, "本年度新登记资料⟨enternewall⟩人\r点击此处可查看已录入的资料", 51, " a.fType in (0,8) "},
    {"D2", {"isapprovetime", "toapprovenew"}, {}, P::Reviewer, "首次注册尚有⟨toapprovenew⟩人待审核\r点击此处可进入审核", 59, ""},
    {"D3", {"isapprovetime", "toapprovelack"}, {}, P::Reviewer,
     "首次注册资料不全⟨toapprovelack⟩人待审核\r点击此处可进入审核，批量退回\r【资料与图片均不合格，退回采集修改】", 61, ""},
    {"D4", {"isapprovetime", "toapproveconfirm"}, {}, P::Reviewer, "年度确认尚有⟨toapproveconfirm⟩人待审核\r点击此处可进入审核", 60, ""},
    {"D5", {"isapprovetime", "toapproveexpired"}, {}, P::Reviewer,
     "年度确认身份证过期⟨toapproveexpired⟩人待审核\r点击此处可进入审核，批量退回\r【二代身份证过期，退回采集更新】", 62,
     "⟨addonexpired⟩"},
    {"D6", {"toapproverequest"}, {}, P::Reviewer,
     "尚有⟨toapproverequest⟩项注册业务申请待审核\r点击此处可进入审核\r（转项、交流、双计分等）", 53, ""},
    {"D7", {"toentrygames"}, {}, P::Any, "尚有⟨toentrygames⟩项赛事正在报名期\r点击此处可查询报名情况\r", 114, ""},
    {"D8", {"toentrytest"}, {}, P::Any, "K2", 76, ""},
    {"D9", {"toverifygames"}, {}, P::Any, "尚有⟨toverifygames⟩项赛事正在比赛期\r点击此处可进行现场身份验证", 115, ""},
    {"D10", {"toresultgames"}, {}, P::Any, "尚有⟨toresultgames⟩项赛事正在比赛期\r点击此处可进行成绩信息发布处理", 116, ""},
    {"D11", {"toapproveuser"}, {}, P::AtLeast9, "尚有⟨toapproveuser⟩项用户或管理员申请待审核\r点击此处可进入审核", 121, "⟨addonuser⟩"},
    {"D12", {"toapprovecoach"}, {}, P::Reviewer, "K5", 82, "⟨addoncoach⟩"},
    {"D13", {"toapprovejudge"}, {}, P::AtLeast6, "K6", 92, "⟨addonjudge⟩"},
    {"D14", {"toinfogames"}, {}, P::Any, "K4", 117, kNotSet},
};

const std::vector<QuickRow> kBlockE = {
    {"E1", {"toapprovejudge"}, {}, P::Any, "K6", 92, "⟨addonjudge⟩"},
    {"E2", {"toinfogames"}, {}, P::Any, "K4", 117, kNotSet},
};

// F1 has no counter but does have a power rule, so powers 1, 3 and 5 lose it. The hint of F2 is a
// filter with the school id inside quotes, which is why the id's own quotes must be doubled.
const std::vector<QuickRow> kBlockF = {
    {"F1", {}, {}, P::Recorder, "本年度新登记资料⟨enternewall⟩人\r点击此处继续录入新资料\r（支持刷身份证自动录入）", 31, " a.fType in (0,4) "},
    {"F2", {"totakeall"}, {}, P::Recorder, "首次注册尚有⟨totakeall⟩人资料不全\r点击此处补充采集或录入缺失资料\r（包括图片、指纹、身份证）", 25,
     " a.fType in (0,4) and a.SchoolID='⟨schoolid⟩' "},
    {"F3", {"toapproverequest"}, {}, P::Any, "尚有⟨toapproverequest⟩项体校业务申请待审核\r点击此处可进入审核\r（入校、转项、集训、输送等）", 33, ""},
    {"F4", {"toapproveuser"}, {}, P::AtLeast9, "尚有⟨toapproveuser⟩项本校用户申请待审核\r点击此处可进入审核", 37, "⟨addonuser⟩"},
    {"F5", {"toentrygames"}, {}, P::Any, "K1", 72, ""},
    {"F6", {"toentrytest"}, {}, P::Any, "K2", 76, ""},
    {"F7", {"tonoticeread"}, {}, P::Any, "K3", 127, kNotSet},
    {"F8", {"toinfogames"}, {}, P::Any, "K4", 117, kNotSet},
};

// G1 and G2 hang on the same counter, so one positive toentrygames yields two buttons. With power
// 9 and all counters set, G5 is the fifth button; the main window test relies on that position.
const std::vector<QuickRow> kBlockG = {
    {"G1", {"toentrygames"}, {}, P::Any, "K1", 72, ""},
    {"G2", {"toentrygames"}, {}, P::Any, "尚有⟨toentrygames⟩项赛事正在报名期\r点击此处可登记运动员资料\r", 71, ""},
    {"G3", {"toentrytest"}, {}, P::Any, "K2", 76, ""},
    {"G4", {"toapproveuser"}, {}, P::AtLeast9, "K9", 121, "⟨addonuser⟩"},
    {"G5", {"tonoticeread"}, {}, P::Any, "K3", 127, kNotSet},
};

// The block chosen by userflag and userpower, and the powers each is tried
// with (the first one lets every row of the block through).
struct BlockChoice {
    int role;
    // Values on both sides of the limits used by the block's rows. The first must satisfy every
    // power rule in the block, since the tests that switch keys off use it alone and blame any
    // missing row on the key.
    std::vector<int> powers;
    const std::vector<QuickRow>* rows;  // nullptr: no quick button
};

// Power 7 is a case of its own for roles 34, 20 and 22, with no buttons for the first and a short
// block for the others. Roles 30 and 24 keep their usual block at 7. Role 30 is also tried at 3, 2
// and 1 because Recorder admits 2 but neither of its neighbours.
const std::vector<BlockChoice> kBlockChoices = {
    {34, {9, 8, 6, 0}, &kBlockA}, {34, {7}, nullptr},       {20, {9, 8, 6, 5, 0}, &kBlockB},
    {20, {7}, &kBlockC},          {22, {9, 8, 6, 5, 0}, &kBlockD}, {22, {7}, &kBlockE},
    {30, {9, 7, 6, 5, 3, 2, 1}, &kBlockF}, {24, {9, 8, 7, 0}, &kBlockG},
};

// Power is not a simple ladder: 7 passes AtLeast6 and Recorder but fails Reviewer, and 2 passes
// Recorder although 3 to 5 don't.
bool powerAllows(Power rule, int power)
{
    switch (rule) {
    case Power::Any: return true;
    case Power::AtLeast6: return power >= 6;
    case Power::AtLeast9: return power >= 9;
    case Power::Reviewer: return power >= 6 && power != 7;
    case Power::Recorder: return power == 2 || power >= 6;
    }
    // Not reached for the listed values; it gives the function a result on every path.
    return false;
}

// The answer as texts, for the expected captions.
std::map<std::string, QString> answerTexts(const JsonValue& row)
{
    std::map<std::string, QString> texts;
    for (std::size_t i = 0; i < row.size(); ++i)
        texts[row.keyAt(i)] = row.at(i).valueQText();
    return texts;
}

// Models how an answer's text turns a row on. "05" reads as 5 and counts, "-3" is a number but not
// above 0, and "abc", an empty text or a missing key leaves ok false. toInt() sets ok, so the
// order of the last two lines matters.
bool countsAboveZero(const std::map<std::string, QString>& answer, const char* key)
{
    const auto it = answer.find(key);
    bool ok = false;
    const int n = it == answer.end() ? 0 : it->second.toInt(&ok);
    return ok && n > 0;
}

// Turns a table pattern into the exact text the page should show. The special marks are replaced
// first because ⟨Dd⟩ or ⟨schoolid⟩ would also match the general key pattern below and, not being
// keys meant for lookup, would turn into empty text.
QString expanded(const char* pattern, const std::map<std::string, QString>& answer, const QString& schoolId)
{
    const auto shared = kSharedCaptions.find(pattern);
    QString text = QString::fromUtf8(shared != kSharedCaptions.end() ? shared->second : pattern);
    const auto value = [&answer](const char* key) {
        const auto it = answer.find(key);
        return it == answer.end() ? QString() : it->second;
    };
    // Without a date the whole suffix disappears, brackets included, so a caption may end in its
    // line break. With declareend "2025-03-31", ⟨Dd⟩ becomes 【申报截止日期:2025-03-31】. ⟨Dc⟩ has the
    // same label but takes its date from confirmend.
    const auto deadline = [&value](const char* key, const char* label) {
        return value(key).isEmpty() ? QString() : QString::fromUtf8(label) + value(key) + QStringLiteral("】");
    };
    text.replace(QStringLiteral("⟨Dd⟩"), deadline("declareend", "【申报截止日期:"));
    text.replace(QStringLiteral("⟨Dc⟩"), deadline("confirmend", "【申报截止日期:"));
    text.replace(QStringLiteral("⟨Dr⟩"), deadline("approveend", "【审核截止日期:"));
    // Works on a copy, since replace() changes the string it is called on. S'1 becomes S''1, which
    // keeps the quote inside an SQL text literal.
    text.replace(QStringLiteral("⟨schoolid⟩"), QString(schoolId).replace(QLatin1Char('\''), QStringLiteral("''")));
    static const QRegularExpression key(QStringLiteral("⟨(\\w+)⟩"));
    QString out;
    qsizetype last = 0;
    // Builds the result in a new string, so inserted values are not searched for marks again. For
    // 尚有⟨toentrygames⟩项 with the value 3, the match covers positions 2 to 16: the first two
    // characters and "3" are appended, last becomes 16, and the return adds 项.
    for (auto it = key.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The Latin-1 copy is a temporary that lives to the end of this statement, long enough for
        // the lookup that reads its pointer.
        out += text.mid(last, m.capturedStart() - last) + value(m.captured(1).toLatin1().constData());
        last = m.capturedEnd();
    }
    return out + text.mid(last);
}

// Planted as the hint of all buttons before a refresh. Finding it afterwards shows that the page
// did not touch the hint.
const QString kKeptHint = QStringLiteral("⟨kept⟩");

// One quick button as a line: Tag, caption and hint.
QString buttonLine(int tag, const QString& caption, const QString& hint)
{
    // Line breaks are made visible so a mismatch prints on one line. Caption and hint go in
    // through a single arg() call, which fills both places in one pass; a percent sign with a
    // digit in the caption can't be taken for the hint's place.
    return QStringLiteral("%1 | %2 | %3").arg(tag).arg(QString(caption).replace('\r', QStringLiteral("⏎")), hint);
}

}  // namespace

// Compares the page with the tables above, which act as a second, independent statement of the
// rules. Each check builds an answer, works out the expected lines from that same answer,
// refreshes the page and compares the two lists including their order.
TEST_F(HomePageTest, QuickButtonsOfEveryBlockRowByRow)
{
    // The quote in the id makes the hint of F2 show whether it is doubled.
    dm->Login.schoolid = "S'1";
    using Changes = std::vector<std::pair<const char*, const char*>>;
    const auto check = [&](const BlockChoice& choice, int power, const Changes& changes, const std::string& label) {
        const JsonValue row = answerRow(changes);
        const auto answer = answerTexts(row);
        // A missing key keeps the session's flag, whereas the tables count it as off. Clearing the
        // flags first makes both agree and stops the previous check's periods from leaking into
        // this one.
        dm->Login.isdeclaretime = dm->Login.isapprovetime = dm->Login.Isconfirmtime = false;
        for (QPushButton* b : page->btnFast_Button)
            b->setProperty("Hint", kKeptHint);
        refreshAs(choice.role, power, row);

        QStringList expected, ids;
        if (choice.rows) {
            for (const QuickRow& r : *choice.rows) {
                // Starts from the power rule and can only be turned off from there, so the order
                // of the two loops has no effect.
                bool shown = powerAllows(r.power, power);
                for (const char* key : r.when)
                    shown = shown && countsAboveZero(answer, key);
                for (const char* key : r.unless)
                    shown = shown && !countsAboveZero(answer, key);
                if (!shown)
                    continue;
                ids << r.id;
                expected << buttonLine(r.tag, expanded(r.caption, answer, dm->Login.schoolid),
                                       r.hint ? expanded(r.hint, answer, dm->Login.schoolid) : kKeptHint);
            }
        }
        QStringList got;
        for (int i = 0; i < 15; ++i) {
            QPushButton* b = page->btnFast_Button[i];
            // FastButtons must hold the same pointers in the same order as the page's button
            // array; the entry after the last button has to stay null.
            EXPECT_EQ(page->FastButtons[static_cast<std::size_t>(i)], b) << label;
            if (!b->isHidden())
                got << buttonLine(TFrmHome::ButtonTag(b), b->text(), TFrmHome::ButtonHint(b));
            // Buttons are used from the front.
            EXPECT_EQ(b->isHidden(), i >= got.size()) << label << " button " << i + 1;
        }
        EXPECT_EQ(page->FastButtons[15], nullptr);
        EXPECT_EQ(got, expected) << label << " rows " << ids.join(' ').toStdString();
    };

    for (const BlockChoice& choice : kBlockChoices) {
        const std::string block = "userflag " + std::to_string(choice.role);
        for (int power : choice.powers)
            check(choice, power, {}, block + " power " + std::to_string(power));
        if (!choice.rows)
            continue;
        // Every key a condition reads, turned off alone.
        std::set<std::string> keys;
        // A set, because several rows share keys such as isdeclaretime and each needs one pass
        // only. It holds strings of its own, so the c_str() pointers passed on below stay valid
        // during the checks.
        for (const QuickRow& r : *choice.rows) {
            keys.insert(r.when.begin(), r.when.end());
            keys.insert(r.unless.begin(), r.unless.end());
        }
        const int top = choice.powers.front();
        for (const std::string& key : keys) {
            // A zero and a missing key must hide the same rows, but they are separate paths: the
            // zero is written into a flag or a caption, the missing key is not there to be read.
            check(choice, top, {{key.c_str(), "0"}}, block + " with " + key + " 0");
            check(choice, top, {{key.c_str(), nullptr}}, block + " without " + key);
        }
        // Switching keys off one by one can't reach this state. In block B, isdeclaretime alone
        // off brings up B5, and only both off brings up B6.
        check(choice, top, {{"isdeclaretime", "0"}, {"isconfirmtime", "0"}}, block + " outside both periods");
        // Counts as sent: 05 counts as 5, a text that is no number as 0; missing
        // deadlines and the notices' total are left out of the captions.
        check(choice, top,
              {{"toentrytest", "05"}, {"toentrygames", "abc"}, {"toinfogames", "-3"}, {"tonoticetotal", nullptr},
               {"declareend", ""}, {"approveend", nullptr}, {"confirmend", ""}, {"recordall", ""}},
              block + " odd values");
    }
}

TEST_F(HomePageTest, AFailedOrSkippedRefreshShowsNoButtons)
{
    refreshAs(20, 9, answerRow({}));
    // Fills the page completely first, so that the empty page after the failure proves the buttons
    // were cleared. Block B gives 15 here, its 17 rows less B5 and B6.
    ASSERT_EQ(shownButtons().size(), 15u);

    // Set against the fixture's value, so the later check shows that a failed answer does not
    // write the period flags.
    dm->Login.isdeclaretime = false;
    server().clearScript();
    server().answer(Role::Org, "Interface_Athlete_Enroll_Function", Reply::error(-7, "统计失败"), "approvetotal");
    page->RefreshHome(nullptr);
    EXPECT_EQ(page->lbStatistics->text(), "统计失败");
    EXPECT_TRUE(shownButtons().empty());
    EXPECT_FALSE(dm->Login.isdeclaretime);
    // Still the year of the successful refresh: a failure neither clears it nor puts back the 2024
    // from SetUp.
    EXPECT_EQ(dm->Login.enrollyear, "2025");

    // A role without a home block sends nothing.
    server().clearRequests();
    // The empty label checked below also proves that the error text of the failed refresh was
    // removed.
    dm->Login.userflag = 23;
    page->RefreshHome(nullptr);
    EXPECT_TRUE(server().requests().empty());
    EXPECT_TRUE(page->lbStatistics->text().isEmpty());
}

TEST_F(HomePageTest, ChangeLogTogglesByDoubleClickAndRefreshHidesIt)
{
    page->show();
    QTest::mouseDClick(page->plHomeRight, Qt::LeftButton);
    EXPECT_FALSE(page->plHistory->isHidden());
    QTest::mouseDClick(page->plHomeRight, Qt::LeftButton);
    EXPECT_TRUE(page->plHistory->isHidden());
    // Opens the log a third time, as it would otherwise be closed already and the refresh would
    // have nothing to hide. No answer is scripted for this refresh.
    QTest::mouseDClick(page->plHomeRight, Qt::LeftButton);
    dm->Login.userflag = 0;
    page->RefreshHome(nullptr);
    EXPECT_TRUE(page->plHistory->isHidden());
}

TEST_F(HomePageTest, QuickButtonOpensItsFunctionThroughTheMainWindow)
{
    TNewMainForm mainForm;
    // The button reaches its function through this global, so it must point at a living form
    // before the click. It is cleared at the end because mainForm is local to the test.
    NewMainForm = &mainForm;
    refreshAs(24, 9, answerRow({}));
ASSERT_GT(shownButtons().size(), 4);
    // Index 4 is the fifth row of block G: toentrygames gives two buttons, then come toentrytest,
    // toapproveuser (power 9) and tonoticeread with tag 127. The size check above keeps the index
    // in range.
    QPushButton* button = shownButtons()[4];
    ASSERT_EQ(TFrmHome::ButtonTag(button), 127);
    page->show();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(mainForm.CurrentButton, button);
    EXPECT_FALSE(button->isEnabled());
    NewMainForm = nullptr;
}

// ---- message console ----------------------------------------------------------

TEST_F(HomePageTest, AnswersOfTheMessageParser)
{
    page->show();
    // The cases run in order on one page. The third one must therefore hide the save buttons that
    // the second has shown. Without a title, the first line of a longer message takes its place; a
    // single line has no title and starts with the two line breaks that normally follow it.
    struct Case {
        const char* name;
        const char* title;
        const char* msg;
        const char* url;
        const char* shownText;
        bool saveButtons;
        const char* opened;  // "" when nothing is opened
    } cases[] = {
        {"title and message", "成绩", "第一名", "", "成绩\n\n第一名", true, ""},
        {"title from the first line", "", "名单\n张三\n李四", "", "名单\n\n张三\n李四", true, ""},
        {"one line, no title", "", "已收到", "", "\n\n已收到", false, ""},
        {"https address", "网址", "打开", "https://example.org/a?b=1", "网址\n\n打开", true, "https://example.org/a?b=1"},
        {"file address refused", "网址", "打开", "file:///etc/passwd", "网址\n\n打开", true, ""},
        {"program address refused", "网址", "打开", "javascript:alert(1)", "网址\n\n打开", true, ""},
        {"ftp address refused", "网址", "打开", "ftp://example.org/x", "网址\n\n打开", true, ""},
    };
    for (const Case& c : cases) {
        // The list of opened addresses grows over the whole test, so it is emptied for each case.
        ShellOpen::ClearOpened();
        answerMessage(c.title, c.msg, c.url, "");
        sendTyped(QStringLiteral("  查询 成绩 "));
        // Outer blanks are cut from what is sent and the inner one stays. The edit field itself
        // keeps the text as typed, which is checked after the loop.
        EXPECT_EQ(server().lastRequest()->value("content"), "查询 成绩") << c.name;
        EXPECT_EQ(page->lbStatistics->text(), QString::fromUtf8(c.shownText)) << c.name;
        EXPECT_EQ(!page->plSaveButtons->isHidden(), c.saveButtons) << c.name;
        const QList<QUrl> opened = ShellOpen::OpenedUrls();
        if (*c.opened) {
            EXPECT_EQ(opened, QList<QUrl>{QUrl(QString::fromUtf8(c.opened))}) << c.name;
        } else {
            EXPECT_TRUE(opened.isEmpty()) << c.name;
        }
    }
    // The last answer with both texts stays kept.
    EXPECT_EQ(page->LastMsgTitle, "网址");
    EXPECT_EQ(page->LastMsgContent, "打开");
    EXPECT_EQ(page->edtMsg->text(), "  查询 成绩 ");
    // A refused address is passed over silently: the answer is still shown, without a message to
    // the user.
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(HomePageTest, DocumentsAreSavedUnderABareNameAndOpened)
{
    const QByteArray bytes("%PDF-1.4 demo");
    const std::string content = bytes.toBase64().toStdString();
    // The client's own folder; the user's own file of a name in Documents stays.
    const QString documents = filePath("Documents/myDocument");
    ASSERT_TRUE(QDir().mkpath(filePath("Documents")));
    // Has the same name as the first document below but lies one folder higher, so a save into the
    // wrong folder would overwrite it.
    const QByteArray own("%PDF-1.7 the user's own report");
    {
        // The inner block closes the file, which writes it out before the page saves anything.
        QFile user(filePath("Documents/报告.pdf"));
        ASSERT_TRUE(user.open(QIODevice::WriteOnly) && user.write(own) == own.size());
    }
    // Accepted titles are cut down to their last part, whether the separator is a slash, a
    // backslash or a drive colon; the extension's case is kept. In the control character case the
    // escape ends at the n, since that is no hex digit; a name beginning with a to f would be
    // swallowed into it.
    struct Case {
        const char* title;
        const char* savedAs;  // "" when refused
    } cases[] = {
        {"报告.pdf", "报告.pdf"},
        {"docs/sub\\成绩.PDF", "成绩.PDF"},
        {"../../escape.docx", "escape.docx"},
        {"C:report.xlsx", "report.xlsx"},
        {"run.sh", ""},
        {"..", ""},
        {"a..pdf", ""},
        {"bad\x01name.pdf", ""},
        {"noextension", ""},
    };
    for (const Case& c : cases) {
        ShellOpen::ClearOpened();
        DialogService::ClearShownTexts();
        answerMessage(c.title, "文档", "", content);
        sendTyped(QStringLiteral("下载文档"));
        if (*c.savedAs) {
            const QString path = QDir(documents).filePath(QString::fromUtf8(c.savedAs));
            QFile saved(path);
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << c.title;
            EXPECT_EQ(saved.readAll(), bytes) << c.title;
            EXPECT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(path)}) << c.title;
            EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << c.title;
        } else {
            EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty()) << c.title;
            // A refused name must be reported exactly once, unlike a refused address.
            EXPECT_EQ(DialogService::ShownTexts().size(), 1) << c.title;
        }
    }
    // One file for each of the four accepted titles. Hidden files are listed too, so a refused
    // name beginning with a dot could not slip past the count.
    const QStringList written = QDir(documents).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(written.size(), 4) << written.join(",").toStdString();
    EXPECT_FALSE(QFile::exists(filePath("escape.docx")));
    // Only files are listed, so the myDocument folder beside the user's report does not appear.
    EXPECT_EQ(QDir(filePath("Documents")).entryList(QDir::Files), QStringList{"报告.pdf"});
    QFile user(filePath("Documents/报告.pdf"));
    ASSERT_TRUE(user.open(QIODevice::ReadOnly));
    EXPECT_EQ(user.readAll(), own);

    // Where nothing opens the document the user is told where it lies.
    ShellOpen::ClearOpened();
    DialogService::ClearShownTexts();
    // This switch is shared by all users of ShellOpen. It is turned back on right after the send,
    // before the checks, so the rest of the test opens files normally.
    ShellOpen::ScriptOpensFiles(false);
    answerMessage("报告.pdf", "文档", "", content);
    sendTyped(QStringLiteral("下载文档"));
    ShellOpen::ScriptOpensFiles(true);
    // The first case already saved a document under this title, so this also shows that a second
    // save uses the same name and doesn't invent a new one.
    EXPECT_EQ(DialogService::ShownTexts(),
              QStringList{"文件已保存：\r" + QDir::toNativeSeparators(QDir(documents).filePath("报告.pdf"))});

    // An empty title is refused with a message; an address wins over a document.
    ShellOpen::ClearOpened();
    DialogService::ClearShownTexts();
    // The message has a single line, so no title can be taken from it. The name is empty, and the
    // refusal ends right after its colon.
    answerMessage("", "一行", "", content);
    sendTyped(QStringLiteral("下载"));
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"文档名称无效，文档未保存："});
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
    answerMessage("其他.pdf", "文档", "http://example.org/", content);
    sendTyped(QStringLiteral("下载"));
    EXPECT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>{QUrl("http://example.org/")});
    EXPECT_FALSE(QFile::exists(QDir(documents).filePath("其他.pdf")));
}

// Base64 broken into lines is the whole document; other text in it is none.
TEST_F(HomePageTest, ADocumentInBase64LinesIsSavedWhole)
{
    // 200 bytes encode to 268 Base64 characters, enough for more than three lines of 76.
    const QByteArray bytes(200, '\x7f');
    QByteArray lines = bytes.toBase64();
    // The second position counts the break already inserted: 76 + 2 + 76 = 154. One break is CR LF
    // and the other a plain LF, so both kinds are covered.
    lines.insert(76, "\r\n").insert(154, "\n");
    const QString path = QDir(filePath("Documents/myDocument")).filePath("lines.pdf");
    DialogService::ClearShownTexts();
    answerMessage("lines.pdf", "文档", "", lines.toStdString());
    sendTyped(QStringLiteral("下载文档"));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), bytes);
    // Closed before the file is removed below, since an open file can't be deleted on some
    // platforms.
    saved.close();
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());

    // Without the removal the file from the first save would still exist and the check below could
    // not show that nothing was written.
    QFile::remove(path);
    // An asterisk is outside the Base64 alphabet, and one such character at the very end must
    // reject the whole document.
    answerMessage("lines.pdf", "文档", "", (lines + "*").toStdString());
    sendTyped(QStringLiteral("下载文档"));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"文档内容无效，文档未保存：lines.pdf"});
}

TEST_F(HomePageTest, QueryCategoriesSendTheirPrefixes)
{
    answerMessage("结果", "内容", "", "");
    // The blanks around the number must not appear after the prefix in any of the requests.
    page->edtQuery_Msg->setText(" 110101199001011234 ");
    struct Case {
        QAction* action;
        const char* sent;
    } cases[] = {
        {page->mQuery_Athlete, "运动员?#110101199001011234"},
        {page->mQuery_Judge, "裁判?#110101199001011234"},
        {page->mQuery_Coach, "教练?#110101199001011234"},
        {page->mQuery_Mobile, "人员?#110101199001011234"},
        {page->MenuItem1, "人员?#110101199001011234"},
    };
    for (const Case& c : cases) {
        // Runs the action directly, without opening the menu it belongs to.
        c.action->trigger();
        EXPECT_EQ(server().lastRequest()->value("content"), c.sent) << c.sent;
    }
    EXPECT_EQ(page->findChild<QAction*>("mQuery_Mobile")->text(), "手机号注册用户查询");

    server().clearRequests();
    // With blanks alone not even the prefix is sent. The request list was emptied just before, so
    // any request found here would come from this trigger.
    page->edtQuery_Msg->setText("   ");
    page->mQuery_Athlete->trigger();
    EXPECT_TRUE(server().requests().empty());

    page->show();
    page->edtQuery_Msg->setText("13800000000");
    QTest::mouseDClick(page->edtQuery_Msg, Qt::LeftButton);
    EXPECT_TRUE(page->edtQuery_Msg->text().isEmpty());
}

TEST_F(HomePageTest, EnterSendsBlanksDoNotAndFocusClearsTheAnswer)
{
    answerMessage("标题", "正文", "", "");
    page->show();
    page->edtMsg->setText("   ");
    QTest::keyClick(page->edtMsg, Qt::Key_Return);
    EXPECT_TRUE(server().requests().empty());

    page->edtMsg->setText("成绩表");
    QTest::keyClick(page->edtMsg, Qt::Key_Return);
    // Exactly one request: the blank text before sent none, and Enter must not send twice.
    ASSERT_EQ(server().requests("Interface_Wechat_Function").size(), 1u);
    EXPECT_EQ(page->lbStatistics->text(), "标题\n\n正文");
    EXPECT_FALSE(page->plSaveButtons->isHidden());

    // The event is delivered by hand, so the test does not depend on the window system really
    // giving the field the focus.
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(page->edtMsg, &focus);
    EXPECT_TRUE(page->lbStatistics->text().isEmpty());
    EXPECT_TRUE(page->plSaveButtons->isHidden());
    // Only the display is cleared; the last answer's title remains stored in the page.
    EXPECT_EQ(page->LastMsgTitle, "标题");
}

TEST_F(HomePageTest, AFailedParserCallShowsTheErrorAndChangesNothing)
{
    // A text planted to show that the label survives. Here the error goes to a dialog, whereas a
    // failed statistics refresh writes it into this label.
    page->lbStatistics->setText("统计");
    server().answer(Role::Org, "Interface_Wechat_Function", Reply::error(-3, "解析失败"), "parsemsg");
    sendTyped("查询");
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"解析失败"});
    EXPECT_EQ(page->lbStatistics->text(), "统计");
    EXPECT_TRUE(page->plSaveButtons->isHidden());
}

TEST_F(HomePageTest, WebLinkOpensOnlyWebAddresses)
{
    page->show();
    // The address used when the session has no web page of its own, as in the second case below.
    // The third case shows that a refused address does not fall back to it: nothing is opened.
    DeploySettings::Override("Client", "WebAddress", "https://platform.example/");
    struct Case {
        const char* webpage;
        const char* opened;
    } cases[] = {
        {"http://org.example/home", "http://org.example/home"},
        {"", "https://platform.example/"},
        {"file:///usr/bin/xterm", ""},
    };
    for (const Case& c : cases) {
        ShellOpen::ClearOpened();
        dm->Login.webpage = c.webpage;
        QTest::mouseClick(page->lbWebLink, Qt::LeftButton);
        if (*c.opened) {
            EXPECT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>{QUrl(c.opened)}) << c.webpage;
        } else {
            EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty()) << c.webpage;
        }
    }
}

// ---- the demo: each review counter against the list it opens ----------------

class HomeDemoCountersTest : public DemoAccountTest {
protected:
    // Returns null when no shown button has the tag. That is also the result for a counter of 0,
    // as its row is then left out.
    QPushButton* quickButton(int tag) const
    {
        for (QPushButton* b : home->btnFast_Button)
            if (!b->isHidden() && TFrmHome::ButtonTag(b) == tag)
                return b;
        return nullptr;
    }
};

// The expected numbers are read from the captions, not written down here, so the demo data may
// change as long as the three counters stay above 0.
TEST_F(HomeDemoCountersTest, TheDeclaringUnitsReviewCountersMatchTheListsTheyOpen)
{
    logIn("13800000003");
    // The login's refresh may finish later, so the test waits up to five seconds for the
    // statistics before reading any button.
    ASSERT_TRUE(waitUntil([&] { return !home->lbStatistics->text().isEmpty(); }, 5000));
    ASSERT_EQ(DM->Login.userflag, 20);
    // These are rows B14, B15 and B13 of block B. Tag 121 needs a userpower of at least 9, so the
    // account must have that for its button to appear.
    const struct {
        int tag;
        const char* caption;  // the count follows "尚有" and ends at this text
        const char* title;
    } counters[] = {{82, "项教练注册待审核", "教练员注册审核"},
                    {92, "项裁判注册待审核", "裁判员注册审核"},
                    {121, "项本单位用户申请待审核", "用户资料管理"}};
    for (const auto& c : counters) {
        SCOPED_TRACE(c.tag);
        // After the first round the staff list is in front, so the way back leads over the home
        // button; in the first round the page is already there.
        if (window->CurrentLayout != home->LayoutForm)
            QTest::mouseClick(window->btnHome, Qt::LeftButton);
        QPushButton* button = quickButton(c.tag);
        ASSERT_NE(button, nullptr) << home->lbStatistics->text().toStdString();
        // Only the start of the caption is matched, because a second line with the instruction
        // follows. The caption goes into the pattern unescaped and must stay free of regular
        // expression signs.
        const auto match = QRegularExpression(QStringLiteral("^尚有(\\d+)") + QString::fromUtf8(c.caption))
                               .match(button->text());
        ASSERT_TRUE(match.hasMatch()) << button->text().toStdString();
        const int promised = match.captured(1).toInt();
        // Two empty numbers would agree without proving anything, so a promise of 0 fails.
        EXPECT_GT(promised, 0);
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(window->CurrentLayout, staff->LayoutForm);
        EXPECT_EQ(staff->lbFormTitle->text(), QString::fromUtf8(c.title));
        // The label and the list are checked separately: the total it states and the entries
        // really loaded must both equal the promised number.
        EXPECT_EQ(staff->lbAthleteCounts->text(), QStringLiteral("共有：%1 人").arg(promised));
        EXPECT_EQ(staff->ListAthletes->count(), promised);
    }
}

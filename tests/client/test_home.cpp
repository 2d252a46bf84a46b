// The home page: statistics, period flags and quick buttons by role, and the
// message console's answers, against the stand-in.
#include "DataModuleTestSupport.h"
#include "TestPaths.h"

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

#include <memory>
#include <optional>
#include <vector>

using devserver::Reply;
using devserver::Role;

namespace {

JsonValue fixtureRow()
{
    QFile file(SourcePath(QStringLiteral("tests/fixtures/approvetotal-all-pending.json")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return parsedJson(file.readAll().toStdString());
}

// The row with some keys replaced; a null value leaves the key out.
JsonValue answerRow(const std::vector<std::pair<const char*, const char*>>& changes)
{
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
    return QString::fromUtf8(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

}  // namespace

class HomePageTest : public DataModuleTest {
protected:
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

    void TearDown() override
    {
        FrmHome = nullptr;
        page.reset();
        ShellOpen::UseScript(false);
        DialogService::UseScript(false);
        DataModuleTest::TearDown();
    }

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

    void answerMessage(const char* title, const char* msg, const char* url, const std::string& content)
    {
        Reply reply;
        reply.msg = msg;
        reply.extraKeys = {{"Title", JsonValue::string(title)}, {"Url", JsonValue::string(url)},
                           {"content", JsonValue::string(content)}};
        server().clearScript();
        server().answer(Role::Org, "Interface_Wechat_Function", reply, "parsemsg");
    }

    void sendTyped(const QString& text)
    {
        page->edtMsg->setText(text);
        QTest::mouseClick(page->btnSendMsg, Qt::LeftButton);
    }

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
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(page->findChild<QPushButton*>(QStringLiteral("btnFast_Button%1").arg(i + 1)), page->btnFast_Button[i]);
    EXPECT_TRUE(page->LastMsgTitle.isEmpty());
}

TEST_F(HomePageTest, RefreshSendsTheRequestAndWritesYearAndPeriodFlags)
{
    dm->Login.isboneagetime = true;    // "0" turns it off
    dm->Login.isimpower = true;        // missing: kept
    dm->Login.ispublictime = false;    // empty: kept
    refreshAs(20, 9, answerRow({{"isimpower", nullptr}, {"ispublictime", ""}}));

    const auto req = server().lastRequest();
    ASSERT_TRUE(req);
    EXPECT_EQ(req->method, "Interface_Athlete_Enroll_Function");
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

    EXPECT_EQ(page->lbStatistics->text(),
              shown("2025年度注册统计数据：\r\r首次注册已申报：11\r\r相片图片待采集：12\r\r指 纹 待 采 集：13"
                    "\r\r身 份 证待采集：14\r\r首次注册待审核：15\r\r首次注册审核退回：16\r\r首次注册审核通过：17"
                    "\r\r年度确认可申报：18\r\r年度确认已申报：19\r\r年度确认待审核：20\r\r年度确认审核退回：21"
                    "\r\r年度确认审核通过：22\r\r年度注册可参赛：23"));

    // The central role's wording of lines 2 to 4; an empty year keeps the session's.
    refreshAs(22, 9, answerRow({{"enrollyear", ""}, {"totakefingerall", nullptr}}));
    EXPECT_TRUE(page->lbStatistics->text().startsWith(
        shown("2025年度注册统计数据：\r\r首次注册已申报：11\r\r相片图片未采集：12\r\r指 纹 未 采 集：\r\r身 份 证未采集：14")));
}

TEST_F(HomePageTest, QuickButtonsByRoleAndBlock)
{
    struct Case {
        const char* name;
        int role, power;
        std::vector<std::pair<const char*, const char*>> changes;
        std::vector<int> tags;
    } cases[] = {
        {"A unit", 34, 9, {}, {11, 25, 19, 20, 16, 72, 26, 121, 127}},
        {"A unit low power", 34, 5, {}, {11, 25, 19, 20, 16, 72, 26, 127}},
        {"A outside the periods", 34, 9, {{"isdeclaretime", "0"}, {"isapprovetime", "0"}}, {11, 25, 72, 26, 121, 127}},
        {"A power 7", 34, 7, {}, {}},
        {"B all fifteen", 20, 9, {}, {11, 25, 19, 20, 16, 72, 76, 115, 116, 26, 121, 82, 92, 127, 117}},
        {"B confirmation period only", 20, 5, {{"isdeclaretime", "0"}, {"todeclareconfirmall", ""}},
         {20, 16, 72, 76, 115, 116, 26, 127, 117}},
        {"B outside both", 20, 6, {{"isdeclaretime", "0"}, {"isconfirmtime", "0"}, {"recordall", nullptr}},
         {24, 16, 72, 76, 115, 116, 26, 82, 92, 127, 117}},
        {"C", 20, 7, {}, {92, 127, 117}},
        {"D reviewer", 22, 9, {}, {51, 59, 61, 60, 62, 53, 114, 76, 115, 116, 121, 82, 92, 117}},
        {"D low power", 22, 5, {}, {51, 114, 76, 115, 116, 117}},
        {"D outside review", 22, 6, {{"isapprovetime", "0"}}, {51, 53, 114, 76, 115, 116, 82, 92, 117}},
        {"E", 22, 7, {}, {92, 117}},
        {"F school", 30, 9, {}, {31, 25, 33, 37, 72, 76, 127, 117}},
        {"F power 4", 30, 4, {}, {33, 72, 76, 127, 117}},
        {"F power 2", 30, 2, {{"totakeall", "0"}}, {31, 33, 72, 76, 127, 117}},
        {"G", 24, 9, {}, {72, 71, 76, 121, 127}},
        {"G test entry only", 24, 3, {{"toentrygames", "0"}, {"toentrytest", "2"}}, {76, 127}},
        {"counts not numbers", 24, 3, {{"toentrygames", "abc"}, {"toentrytest", "05"}, {"tonoticeread", ""}}, {76}},
    };
    for (const Case& c : cases) {
        refreshAs(c.role, c.power, answerRow(c.changes));
        EXPECT_EQ(shownTags(), c.tags) << c.name;
        for (std::size_t i = 0; i < c.tags.size(); ++i)
            EXPECT_EQ(page->FastButtons[i], page->btnFast_Button[i]) << c.name;  // from the front
    }
    // The count is shown as sent.
    EXPECT_EQ(page->btnFast_Button[0]->text(), "尚有05项赛事正在报名测试期\r点击此处可测试报名\r");
    EXPECT_EQ(page->FastButtons[15], nullptr);
}

TEST_F(HomePageTest, CaptionsAndHintsOfTheButtons)
{
    page->btnFast_Button[14]->setProperty("Hint", "kept");
    refreshAs(20, 9, answerRow({{"tonoticetotal", nullptr}}));
    const auto b = shownButtons();
    ASSERT_EQ(b.size(), 15u);
    struct Expect {
        int index;
        const char* caption;
        const char* hint;
    } expects[] = {
        {0, "本年度新登记资料31人\r点击此处继续录入新资料或申报注册\r【申报截止日期:2025-06-30】", " a.fType in (0,8) "},
        {1, "首次注册尚有32人资料不全\r点击此处进入可补录缺失资料\r【申报截止日期:2025-06-30】", " a.fType in (0,8) "},
        {3, "尚有18人年度确认可申报\r点击此处可进入申报\r【申报截止日期:2025-06-30】", ""},
        {4, "首次注册审核退回16人\r点击此处修改和补充资料\r【审核截止日期:2025-08-15】", ""},
        {9, "本年度共提交39项业务功能申请\r点击此处进入查看审批情况\r", " r.fID in (1,2) "},
        {11, "尚有41项教练注册待审核\r点击此处可进入审核", " c.fType=3 "},
        {13, "尚有46/项注册或竞赛通知待查看\r点击此处可进入通知查看", nullptr},
        {14, "尚有48项赛事信息已发布可查询\r点击此处可进入赛事信息查询", "kept"},
    };
    for (const Expect& e : expects) {
        EXPECT_EQ(b[e.index]->text(), QString::fromUtf8(e.caption)) << e.index;
        if (e.hint) {
            EXPECT_EQ(TFrmHome::ButtonHint(b[e.index]), QString::fromUtf8(e.hint)) << e.index;
        }
    }

    // Without approveend the returned-records button has no deadline.
    refreshAs(34, 9, answerRow({{"approveend", ""}}));
    EXPECT_EQ(shownButtons()[4]->text(), "首次注册审核退回16人\r点击此处修改和补充资料\r");

    // B5 takes its deadline from confirmend.
    refreshAs(20, 9, answerRow({{"isdeclaretime", "0"}}));
    EXPECT_EQ(shownButtons()[0]->text(), "尚有18人年度确认可补申报\r点击此处可进入申报\r【申报截止日期:2025-07-31】");
    EXPECT_EQ(TFrmHome::ButtonHint(shownButtons()[0]), " a.fType=1 ");

    // The school filter quotes the school id.
    dm->Login.schoolid = "S'1";
    refreshAs(30, 9, answerRow({}));
    EXPECT_EQ(TFrmHome::ButtonHint(shownButtons()[1]), " a.fType in (0,4) and a.SchoolID='S''1' ");
    EXPECT_EQ(shownButtons()[1]->text(), "首次注册尚有32人资料不全\r点击此处补充采集或录入缺失资料\r（包括图片、指纹、身份证）");
}

TEST_F(HomePageTest, AFailedOrSkippedRefreshShowsNoButtons)
{
    refreshAs(20, 9, answerRow({}));
    ASSERT_EQ(shownButtons().size(), 15u);

    dm->Login.isdeclaretime = false;
    server().clearScript();
    server().answer(Role::Org, "Interface_Athlete_Enroll_Function", Reply::error(-7, "统计失败"), "approvetotal");
    page->RefreshHome(nullptr);
    EXPECT_EQ(page->lbStatistics->text(), "统计失败");
    EXPECT_TRUE(shownButtons().empty());
    EXPECT_FALSE(dm->Login.isdeclaretime);
    EXPECT_EQ(dm->Login.enrollyear, "2025");

    // A role without a home block sends nothing.
    server().clearRequests();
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
    QTest::mouseDClick(page->plHomeRight, Qt::LeftButton);
    dm->Login.userflag = 0;
    page->RefreshHome(nullptr);
    EXPECT_TRUE(page->plHistory->isHidden());
}

TEST_F(HomePageTest, QuickButtonOpensItsFunctionThroughTheMainWindow)
{
    TNewMainForm mainForm;
    NewMainForm = &mainForm;
    refreshAs(24, 9, answerRow({}));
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
        ShellOpen::ClearOpened();
        answerMessage(c.title, c.msg, c.url, "");
        sendTyped(QStringLiteral("  查询 成绩 "));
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
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(HomePageTest, DocumentsAreSavedUnderABareNameAndOpened)
{
    const QByteArray bytes("%PDF-1.4 demo");
    const std::string content = bytes.toBase64().toStdString();
    const QString documents = filePath("Documents");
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
            EXPECT_EQ(DialogService::ShownTexts().size(), 1) << c.title;
        }
    }
    const QStringList written = QDir(documents).entryList(QDir::Files);
    EXPECT_EQ(written.size(), 4) << written.join(",").toStdString();
    EXPECT_FALSE(QFile::exists(filePath("escape.docx")));

    // An empty title is refused with a message; an address wins over a document.
    ShellOpen::ClearOpened();
    DialogService::ClearShownTexts();
    answerMessage("", "一行", "", content);
    sendTyped(QStringLiteral("下载"));
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"文档名称无效，文档未保存："});
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
    answerMessage("其他.pdf", "文档", "http://example.org/", content);
    sendTyped(QStringLiteral("下载"));
    EXPECT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>{QUrl("http://example.org/")});
    EXPECT_FALSE(QFile::exists(QDir(documents).filePath("其他.pdf")));
}

TEST_F(HomePageTest, QueryCategoriesSendTheirPrefixes)
{
    answerMessage("结果", "内容", "", "");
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
        c.action->trigger();
        EXPECT_EQ(server().lastRequest()->value("content"), c.sent) << c.sent;
    }
    EXPECT_EQ(page->findChild<QAction*>("mQuery_Mobile")->text(), "手机号注册用户查询");

    server().clearRequests();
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
    ASSERT_EQ(server().requests("Interface_Wechat_Function").size(), 1u);
    EXPECT_EQ(page->lbStatistics->text(), "标题\n\n正文");
    EXPECT_FALSE(page->plSaveButtons->isHidden());

    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(page->edtMsg, &focus);
    EXPECT_TRUE(page->lbStatistics->text().isEmpty());
    EXPECT_TRUE(page->plSaveButtons->isHidden());
    EXPECT_EQ(page->LastMsgTitle, "标题");
}

TEST_F(HomePageTest, AFailedParserCallShowsTheErrorAndChangesNothing)
{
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

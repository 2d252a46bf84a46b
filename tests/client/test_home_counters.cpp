// Every home counter of every demo account against the list it opens: the
// user clicks the counter, the page opens, and the count it shows is the
// counter's number.

#include "MainWindowTestSupport.h"

#include "ItemListView.h"
#include "WaitUntil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>

#include <functional>
#include <map>

namespace {

// An athlete list item's record as the counted rows are told apart.
struct ListedAthlete {
    int enrollType;
    int status;
    bool incomplete;
};

ListedAthlete listedAthlete(QListWidgetItem* item)
{
    auto data = [item](const char* key) { return TDM::ListItemData(item, key); };
    return {data("enrolltype").toInt(), data("statusint").toInt(),
            data("gender").isEmpty() || data("birthyear").isEmpty() || data("idcard").isEmpty()};
}

enum class Opens {
    Count,        // the page lists exactly the counted rows: "共有：N 人" and N items
    NoList,       // the page waits for a unit or sport before it lists anything
    Among,        // the page lists more; the counted rows are the items the predicate picks
    AtLeast,      // the page lists more, and what it counts is not in the items
    Notices,      // the unread notices, all of them when the user asks
    Games,        // the page's game choice holds exactly the counted games
    GamesAmong,   // the game choice holds more; the games open for entry are among them
};

struct Counter {
    Opens opens;
    const char* title;  // the opened page's title (its end, for a game page: the chosen game heads it)
    std::function<bool(const ListedAthlete&)> counted;
};

// The home counters by Tag, as the home page's blocks give them, and what
// the page each opens lists.
const std::map<int, Counter>& counters()
{
    static const std::map<int, Counter> table = {
        {11, {Opens::Count, "运动员资料管理", {}}},
        {25, {Opens::Count, "运动员资料管理", {}}},
        {16, {Opens::Count, "运动员资料管理", {}}},
        {26, {Opens::Count, "运动员资料管理", {}}},
        {59, {Opens::Count, "运动员首次注册审核", {}}},
        {60, {Opens::Count, "运动员年度确认审核", {}}},
        {121, {Opens::Count, "用户资料管理", {}}},
        {82, {Opens::Count, "教练员注册审核", {}}},
        {92, {Opens::Count, "裁判员注册审核", {}}},
        // The register of the year opens without a list for a manager and a school.
        {51, {Opens::NoList, "运动员资料管理", {}}},
        {31, {Opens::NoList, "运动员资料管理", {}}},
        // One declaring list serves both kinds; the review list of incomplete
        // records holds every waiting record.
        {19, {Opens::Among, "运动员首次注册申报", [](const ListedAthlete& a) { return a.enrollType != 1 && a.status == 0; }}},
        {20, {Opens::Among, "运动员年度确认申报", [](const ListedAthlete& a) { return a.enrollType == 1 && a.status == 0; }}},
        {61, {Opens::Among, "首次注册资料不全名单",
              [](const ListedAthlete& a) { return a.enrollType != 1 && a.status == 2 && a.incomplete; }}},
        // Every request, not only the waiting ones.
        {53, {Opens::AtLeast, "业务申请审核", {}}},
        {33, {Opens::AtLeast, "体校业务申请审核", {}}},
        // The entry, test entry, identity check, publishing and query pages.
        {72, {Opens::Games, "--参赛报名", {}}},
        {76, {Opens::Games, "--【参赛报名测试】", {}}},
        // The manager's entry query lists the closed games too, for their reports.
        {114, {Opens::GamesAmong, "--参赛报名", {}}},
        {127, {Opens::Notices, "注册及竞赛通知下载查询", {}}},
        {117, {Opens::Games, "综合成绩及赛事信息发布查询", {}}},
        {115, {Opens::Games, "运动员参赛身份验证", {}}},
        {116, {Opens::Games, "综合成绩处理及赛事信息发布控制", {}}},
    };
    return table;
}

// Rows shown whatever their count (the new records of the year).
bool shownAtZero(int tag)
{
    return tag == 11 || tag == 51 || tag == 31;
}

}  // namespace

// Outside the unnamed namespace: the parameterised fixture below derives from it.
struct DemoLogin {
    const char* mobile;
    const char* role;  // the login window's role box, when one is ticked
};

void PrintTo(const DemoLogin& a, std::ostream* os) { *os << a.mobile << (a.role ? a.role : ""); }

class HomeCountersTest : public DemoAccountTest, public ::testing::WithParamInterface<DemoLogin> {
protected:
    QList<QPushButton*> shownButtons() const
    {
        QList<QPushButton*> shown;
        for (QPushButton* b : home->btnFast_Button)
            if (!b->isHidden())
                shown << b;
        return shown;
    }

    // Logs in with the parameter's account and role; true when the role is
    // one the home page counts for, once its figures are shown.
    bool logInWithFigures()
    {
        const DemoLogin account = GetParam();
        if (account.role)
            login->findChild<QCheckBox*>(QString::fromLatin1(account.role))->setChecked(true);
        logIn(account.mobile);
        const int flag = DM->Login.userflag;
        if (flag != 20 && flag != 22 && flag != 24 && flag != 30 && flag != 34)
            return false;
        EXPECT_TRUE(waitUntil([&] { return !home->lbStatistics->text().isEmpty(); }, 5000));
        return true;
    }

    QString pageTitle() const
    {
        auto* title = window->CurrentLayout ? window->CurrentLayout->findChild<QLabel*>("lbFormTitle") : nullptr;
        return title ? title->text() : QString();
    }

    // The opened page's person list and its count line.
    TItemListView* list() const
    {
        return window->CurrentLayout ? window->CurrentLayout->findChild<TItemListView*>("ListAthletes") : nullptr;
    }
    QString countLine() const
    {
        auto* label = window->CurrentLayout ? window->CurrentLayout->findChild<QLabel*>("lbAthleteCounts") : nullptr;
        return label ? label->text() : QString();
    }

    // The opened page's game choice.
    QStringList listedGames() const
    {
        auto* games = window->CurrentLayout ? window->CurrentLayout->findChild<QComboBox*>("cmbEntryGame") : nullptr;
        QStringList names;
        for (int i = 0; games && i < games->count(); ++i)
            names << games->itemText(i);
        return names;
    }

    // The games the entry page offers for entry, asked as that page asks.
    QStringList gamesOpenForEntry() const
    {
        const LoginRecord& login = DM->Login;
        JsonValue request = JsonValue::object();
        request.add("orgid", login.orgid);
        request.add("userid", login.userid);
        request.add("mstaffid", login.staffid);
        request.add("functype", "0");
        request.add("functitle", "entrygamelist");
        request.add("listmode", "1");
        request.add("functionpass", login.functionpass);
        request.add("querymode", "0");
        const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_Get_GameList"), QString(), &request);
        QStringList names;
        for (int i = 0; reply && i < DM->RowCount(reply); ++i)
            names << DM->ValueText(reply, i, QStringLiteral("gamename"));
        return names;
    }
};

TEST_P(HomeCountersTest, EveryCounterOpensTheRowsItCounts)
{
    // The coach and the judge get no counters: the page asks only for the
    // roles that have some.
    if (!logInWithFigures()) {
        EXPECT_TRUE(home->lbStatistics->text().isEmpty());
        EXPECT_TRUE(shownButtons().isEmpty());
        return;
    }
    const int shown = static_cast<int>(shownButtons().size());
    ASSERT_GT(shown, 0);
    int persons = 0;
    int games = 0;
    for (int i = 0; i < shown; ++i) {
        if (window->CurrentLayout != home->LayoutForm)
            QTest::mouseClick(window->btnHome, Qt::LeftButton);
        ASSERT_EQ(shownButtons().size(), shown);
        QPushButton* button = shownButtons().at(i);
        const int tag = TFrmHome::ButtonTag(button);
        const std::string caption = button->text().replace('\r', ' ').toStdString();
        SCOPED_TRACE(caption);
        const auto row = counters().find(tag);
        ASSERT_NE(row, counters().end()) << "a counter of Tag " << tag << " is not in the table";
        const Counter& c = row->second;
        if (c.opens == Opens::Games || c.opens == Opens::GamesAmong) {
            const auto number = QRegularExpression(QStringLiteral("^尚有(\\d+)项")).match(button->text());
            ASSERT_TRUE(number.hasMatch());
            const int promised = number.captured(1).toInt();
            EXPECT_GT(promised, 0) << "a counter of 0 is shown";
            DialogService::ClearShownTexts();
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_TRUE(pageTitle().endsWith(QString::fromUtf8(c.title))) << pageTitle().toStdString();
            EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join("|").toStdString();
            const QStringList listed = listedGames();
            if (c.opens == Opens::Games) {
                EXPECT_EQ(listed.size(), promised) << listed.join("|").toStdString();
            } else {
                const QStringList open = gamesOpenForEntry();
                EXPECT_EQ(open.size(), promised) << open.join("|").toStdString();
                EXPECT_GT(listed.size(), promised);
                for (const QString& game : open)
                    EXPECT_TRUE(listed.contains(game)) << game.toStdString();
            }
            ++games;
            continue;
        }
        if (c.opens == Opens::Notices) {
            const auto notices = QRegularExpression(QStringLiteral("^尚有(\\d+)/(\\d+)项")).match(button->text());
            ASSERT_TRUE(notices.hasMatch());
            EXPECT_GT(notices.captured(1).toInt(), 0) << "a counter of 0 is shown";
            QTest::mouseClick(button, Qt::LeftButton);
            ASSERT_EQ(window->CurrentLayout, result->LayoutForm);
            EXPECT_EQ(pageTitle(), QString::fromUtf8(c.title));
            EXPECT_EQ(result->lbNoticeCounts->text(), QStringLiteral("共有：%1 份通知或公告文档").arg(notices.captured(1)));
            EXPECT_EQ(result->ListNotices->count(), notices.captured(1).toInt());
            QTest::mouseClick(result->chkAllNotices, Qt::LeftButton);
            EXPECT_EQ(result->lbNoticeCounts->text(), QStringLiteral("共有：%1 份通知或公告文档").arg(notices.captured(2)));
            QTest::mouseClick(result->chkAllNotices, Qt::LeftButton);
            continue;
        }
        const auto number = QRegularExpression(QStringLiteral("(\\d+)[人项]")).match(button->text());
        ASSERT_TRUE(number.hasMatch());
        const int promised = number.captured(1).toInt();
        if (!shownAtZero(tag)) {
            EXPECT_GT(promised, 0) << "a counter of 0 is shown";
        }

        DialogService::ClearShownTexts();
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_NE(list(), nullptr) << pageTitle().toStdString();
        EXPECT_EQ(pageTitle(), QString::fromUtf8(c.title));
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join("|").toStdString();
        ++persons;
        switch (c.opens) {
        case Opens::Count:
            EXPECT_EQ(countLine(), QStringLiteral("共有：%1 人").arg(promised));
            EXPECT_EQ(list()->count(), promised);
            break;
        case Opens::NoList:
            EXPECT_EQ(list()->count(), 0);
            EXPECT_TRUE(countLine().isEmpty()) << countLine().toStdString();
            break;
        case Opens::Among: {
            EXPECT_EQ(countLine(), QStringLiteral("共有：%1 人").arg(list()->count()));
            int counted = 0;
            for (int k = 0; k < list()->count(); ++k)
                counted += c.counted(listedAthlete(list()->item(k))) ? 1 : 0;
            EXPECT_EQ(counted, promised);
            break;
        }
        case Opens::AtLeast:
            // The training base's page opens on its coach tree: the user asks for the list.
            if (list()->count() == 0)
                QTest::mouseClick(athlete->btnQuery, Qt::LeftButton);
            EXPECT_GE(list()->count(), promised);
            break;
        case Opens::Notices:
        case Opens::Games:
        case Opens::GamesAmong:
            break;
        }
    }
    EXPECT_GT(persons, 0);
    EXPECT_GT(games, 0);
}

// A declared record waits for review, was returned or passed: the three
// review figures of each kind add up to its declared figure.
TEST_P(HomeCountersTest, DeclaredFiguresAreTheirReviewFigures)
{
    if (!logInWithFigures())
        return;
    const QString text = home->lbStatistics->text();
    auto figure = [&](const char* label) {
        const auto m = QRegularExpression(QStringLiteral("[\\r\\n]%1：(\\d+)").arg(QString::fromUtf8(label))).match(text);
        EXPECT_TRUE(m.hasMatch()) << label << " not in " << text.toStdString();
        return m.captured(1).toInt();
    };
    for (const char* kind : {"首次注册", "年度确认"}) {
        SCOPED_TRACE(kind);
        const std::string k(kind);
        const int declared = figure((k + "已申报").c_str());
        EXPECT_EQ(declared, figure((k + "待审核").c_str()) + figure((k + "审核退回").c_str())
                                + figure((k + "审核通过").c_str()));
    }
}

INSTANTIATE_TEST_SUITE_P(Demo, HomeCountersTest,
                         ::testing::Values(DemoLogin{"13800000001", nullptr}, DemoLogin{"13800000002", nullptr},
                                           DemoLogin{"13800000002", "chkAsCoach"}, DemoLogin{"13800000003", nullptr},
                                           DemoLogin{"13800000003", "chkAsJudge"}, DemoLogin{"13800000004", nullptr},
                                           DemoLogin{"13800000005", nullptr}, DemoLogin{"13800000006", nullptr},
                                           DemoLogin{"13800000007", nullptr}));

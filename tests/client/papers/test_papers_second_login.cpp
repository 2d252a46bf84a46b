// Two sessions in one run: a user prints, logs out through the user centre,
// and the next user prints the same entry papers through the same report
// library. The second user's papers hold only their own unit's people, as
// after a fresh start.
#include "MenuWalkSupport.h"

#include "ComboEdit.h"
#include "ItemListView.h"
#include "PageTestSupport.h"
#include "UForm_Staff.h"

#include <QCheckBox>
#include <QListWidget>

#include <vector>

namespace {

QString secondLoginText(const char* text) { return QString::fromUtf8(text); }

// One paper of the sport menu: the item and the title it carries, and texts
// of the session's own people that it must hold.
struct SecondLoginPaper {
    const char* item;
    const char* title;
    std::initializer_list<const char*> texts;
};

class SecondLoginPapersTest : public MenuWalkTest {
protected:
    // The login window as the next user finds it, the role box ticked first.
    void logInAs(const char* mobile, QCheckBox* role = nullptr)
    {
        ASSERT_TRUE(login->isVisible());
        login->edtuser->lineEdit()->clear();
        login->edtpwd->clear();
        if (role)
            role->setChecked(true);
        logIn(mobile);
    }

    void openEntryPapers(const char* button)
    {
        press(button);
        ASSERT_EQ(window->CurrentLayout, entry->LayoutForm);
        const int game = entry->cmbEntryGame->findText(secondLoginText("示范市第一届运动会"));
        ASSERT_GE(game, 0);
        PageDrive::chooseItem(entry->cmbEntryGame, game);
    }

    QModelIndex sportIndex(const char* name) const
    {
        for (int i = 0; i < entry->ListSports->count(); ++i)
            if (entry->ListSports->item(i)->text() == secondLoginText(name))
                return entry->ListSports->indexFromItem(entry->ListSports->item(i));
        return {};
    }

    // Each paper from the athletics' menu; none may hold an unseen text.
    void printPapers(const std::vector<SecondLoginPaper>& papers, const std::vector<const char*>& unseen = {})
    {
        for (const SecondLoginPaper& p : papers) {
            SCOPED_TRACE(p.item);
            const TShownPaper before = ShownPaper();
            chooseOn(entry->ListSports, sportIndex("田径"), p.item);
            const TShownPaper paper = nextPaper(before);
            ExpectPaper(paper, p.title, p.texts);
            for (const char* other : unseen)
                EXPECT_FALSE(paper.Text.contains(secondLoginText(other)))
                    << other;
            EXPECT_EQ(takeMessages(), QStringList());
        }
    }

    // The manager's papers of the whole game, printed first.
    void managerPrints()
    {
        logIn("13800000001");
        openEntryPapers("btnGame_Entry_Report");
        printPapers({
            {"mEntrySheet", "示范市第一届运动会_田径__甲组报名表", {"刘子豪", "陈一鸣", "赵天宇*⊙"}},
            {"mGameStaff", "示范市第一届运动会工作人员报名表_项目：田径_", {"马志远", "周立新", "周文斌"}},
            {"mEntryList", "示范市第一届运动会_田径_报名秩序单", {"陈一鸣", "刘子豪☆ (2008)"}},
        });
    }

    // The people of 示范市第二中学 and of the school, their identity numbers
    // and telephones: none may stand on a paper of 示范市第一中学.
    static std::vector<const char*> notTheDeclaringUnits()
    {
        return {"示范市第二中学", "示范市体育运动学校", "刘子豪", "周雨桐", "吴思琪", "马志远", "宋佳", "孔祥瑞",
                "周文斌", "13900001205", "110101197805050013", "13800000101", "110101198001011013",
                "11010119711111019X"};
    }

    // What the declaring unit prints after another session: its own
    // athletes and staff only.
    void declaringUnitPrints()
    {
        openEntryPapers("btnEntryQuery");
        printPapers(
            {
                {"mEntrySheet", "示范市第一届运动会_田径_示范市第一中学报名表", {"陈一鸣", "孙浩然"}},
                {"mGameStaff", "示范市第一届运动会工作人员报名表_项目：田径_单位：示范市第一中学_", {"周立新", "许文静"}},
                {"mGameDelegationStaff", "示范市第一届运动会团部人员报名表_单位：示范市第一中学_", {"谢文涛"}},
                {"mEntryList", "示范市第一届运动会_田径_示范市第一中学_报名秩序单", {"陈一鸣"}},
            },
            notTheDeclaringUnits());
    }
};

// The day's login log lists the logins of the day as the platform wrote
// them: the declaring unit's, then the manager's own.
TEST_F(SecondLoginPapersTest, TheDaysLoginLogListsBothLoginsOfTheDay)
{
    logIn("13800000003");
    logOut();
    logInAs("13800000001");
    press("btnUser_Query");
    ASSERT_EQ(window->CurrentLayout, staff->LayoutForm);
    const QDateTime mark = QDateTime::currentDateTime();
    ShellOpen::ClearOpened();
    ASSERT_NO_FATAL_FAILURE(chooseFrom(staff->btnReportTotal, "mLoginToday"));
    const QStringList written = writtenSince(mark);
    ASSERT_EQ(written.size(), 1) << written.join(QLatin1Char(',')).toStdString();
    const QString text = ExportedText(written.front());
    for (const char* user : {"13800000003", "13800000001"})
        EXPECT_TRUE(text.contains(secondLoginText(user))) << user << " not in " << text.left(600).toStdString();
    // Another organisation's login of the same day is not the bureau's.
    EXPECT_FALSE(text.contains(secondLoginText("13900000009")));
    takeMessages();
}

// The manager, then the declaring unit.
TEST_F(SecondLoginPapersTest, TheDeclaringUnitAfterTheManagerPrintsOnlyItsOwnPeople)
{
    managerPrints();
    logOut();
    EXPECT_FALSE(ShownPaper().Shown) << "the manager's paper stays on the screen after the logout";
    logInAs("13800000003");
    ASSERT_EQ(DM->Login.userflag, 20);
    declaringUnitPrints();
}

// The unit's manager first signs in as its judge, whose game papers may see
// every unit, and prints the judge's own record from the resume register;
// then as the declaring unit, with the same staff record: only the role told
// to the library tells the two sessions apart.
TEST_F(SecondLoginPapersTest, TheDeclaringUnitAfterItsJudgePrintsOnlyItsOwnPeople)
{
    logInAs("13800000003", login->chkAsJudge);
    ASSERT_EQ(DM->Login.userflag, 27);
    press("btnJudge_Resume_Declare");
    ASSERT_EQ(window->CurrentLayout, staff->LayoutForm);
    ASSERT_TRUE(staff->btnQuery->isVisible());
    QTest::mouseClick(staff->btnQuery, Qt::LeftButton);
    ASSERT_GT(staff->ListAthletes->count(), 0);
    const TShownPaper before = ShownPaper();
    chooseOn(staff->ListAthletes, staff->ListAthletes->model()->index(0, 0), "MenuItem28");
    ExpectPaper(nextPaper(before), "示范市体育局裁判员注册登记表-张丽华", {"张丽华", "游泳"});
    takeMessages();
    logOut();
    logInAs("13800000003");
    ASSERT_EQ(DM->Login.userflag, 20);
    declaringUnitPrints();

    // The window closed by its title and made anew keeps the unit's role.
    QWidget* shown = VisibleReportWindow();
    ASSERT_NE(shown, nullptr);
    QTest::mouseDClick(shown->findChild<QLabel*>(QStringLiteral("lbTitle")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(VisibleReportWindow(), nullptr);
    EXPECT_EQ(takeMessages(), QStringList{secondLoginText("是否确认关闭退出？")});
    printPapers({{"mEntrySheet", "示范市第一届运动会_田径_示范市第一中学报名表", {"陈一鸣"}}}, notTheDeclaringUnits());
}

// The manager, then the sports school: its pupils and coaches only (a pupil
// running in another unit's relay team stands under that team's name).
TEST_F(SecondLoginPapersTest, TheSchoolAfterTheManagerPrintsOnlyItsOwnPeople)
{
    managerPrints();
    logOut();
    logInAs("13800000002");
    ASSERT_EQ(DM->Login.userflag, 30);
    openEntryPapers("btnEntryQuery");
    printPapers(
        {
            {"mEntrySheet", "示范市第一届运动会_田径_报名表", {"赵天宇", "吴思琪"}},
            {"mGameStaff", "示范市第一届运动会工作人员报名表_项目：田径_单位：_", {"周文斌", "吴建峰"}},
            {"mEntryList", "示范市第一届运动会_田径_示范市体育运动学校_报名秩序单", {"赵天宇", "吴思琪"}},
        },
        {"示范市第二中学", "刘子豪", "陈一鸣", "孙浩然", "马志远", "周立新", "许文静", "谢文涛",
         "13900001205", "110101197805050013", "13900001102", "110101198604120024"});
}

// The declaring unit, then its judge role: every paper the judge is offered
// holds the judge's own record or counts, and none of the unit's athletes
// and staff the unit printed before; the registers of the judge's own
// record none of the unit's other judges either.
TEST_F(SecondLoginPapersTest, TheJudgeAfterTheDeclaringUnitPrintsOnlyWhatTheJudgeMaySee)
{
    logInAs("13800000003");
    ASSERT_EQ(DM->Login.userflag, 20);
    declaringUnitPrints();
    logOut();
    logInAs("13800000003", login->chkAsJudge);
    ASSERT_EQ(DM->Login.userflag, 27);

    const auto query = [this] {
        QTest::mouseClick(staff->btnQuery, Qt::LeftButton);
        ASSERT_GT(staff->ListAthletes->count(), 0);
    };
    const auto officiatingGame = [this] {
        const QModelIndex meet = rowOf(entry->ListSports, "示范市第一届运动会田径比赛");
        ASSERT_TRUE(meet.isValid());
        leftClickItem(entry->ListSports, meet);
    };
    const std::vector<const char*> unitsPeople = {"陈一鸣", "孙浩然", "周立新", "许文静", "谢文涛", "何安宁"};
    std::vector<const char*> ownRecordOnly = unitsPeople;
    ownRecordOnly.insert(ownRecordOnly.end(), {"罗志刚", "邓雨欣", "13800000301"});
    walkSections({
        {"btnJudge_Declare",
         query,
         {
             {"btnReport", nullptr, "MenuItem28", "示范市体育局裁判员注册登记表-张丽华", {"CJ2010-0031", "110101197911020045"}},
             {"btnReport", nullptr, "MenuItem29", "示范市体育局注册裁判员清单", {"张丽华", "13800000003"}},
             {"btnReport", nullptr, "mJudgeResume_Indiv", "示范市体育局裁判员执裁简历清单_注册单位_示范市第一中学_注册项目_游泳_裁判员_张丽华_", {}, true},
             {"btnReport", nullptr, "mLog_Judge", "示范市体育局裁判员个人注册档案_注册单位_示范市第一中学_注册项目_游泳_裁判员_张丽华_", {"国家级"}},
             {"btnReportTotal", nullptr, "MenuItem37", "{Y}年度截止示范市体育局裁判员注册申报人数统计表", {"游泳", "田径"}},
             {"btnReportTotal", nullptr, "MenuItem40", "{Y}年度截止示范市体育局裁判员注册人数（审核通过）统计表", {"游泳"}},
             {"btnReportTotal", nullptr, "MenuItem41", "{Y}年度截止示范市体育局裁判员注册人数（审核通过）统计表", {"一级裁判"}},
             {"btnReportTotal", nullptr, "MenuItem42", "{Y}年度新增示范市体育局裁判员注册申报人数统计表", {"游泳"}},
             {"btnReportTotal", nullptr, "MenuItem44", "{Y}年度新增示范市体育局裁判员注册人数（审核通过）统计表", {"游泳"}},
         },
         ownRecordOnly},
        {"btnJudge_Resume_Declare",
         query,
         {
             {"ListAthletes", "张丽华", "MenuItem28", "示范市体育局裁判员注册登记表-张丽华", {"CJ2010-0031"}},
             {"ListAthletes", "张丽华", "MenuItem29", "示范市体育局人员资料清单", {"张丽华", "罗志刚"}},
             {"ListAthletes", "张丽华", "mJudgeResume_Indiv", "示范市体育局裁判员执裁简历清单_注册单位_示范市第一中学_注册项目_游泳_裁判员_张丽华_", {}, true},
             {"ListAthletes", "张丽华", "mLog_Judge", "示范市体育局裁判员个人注册档案_注册单位_示范市第一中学_注册项目_游泳_裁判员_张丽华_", {"国家级"}},
         },
         unitsPeople},
        {"btnCoach_Declare",
         nullptr,
         {
             {"btnReportTotal", nullptr, "mCoachTotalList1", "{Y}年度截止示范市体育局教练员申报注册人数统计表", {"篮球"}},
             {"btnReportTotal", nullptr, "mCoachTotalList2", "{Y}年度截止示范市体育局教练员成功注册人数统计表", {"乒乓球"}},
             {"btnReportTotal", nullptr, "MenuItem31", "{Y}年度新增示范市体育局教练员注册申报人数统计表", {"田径"}},
             {"btnReportTotal", nullptr, "MenuItem32", "{Y}年度新增示范市体育局教练员注册人数（审核通过）统计表", {"田径"}},
         },
         unitsPeople},
        {"btnJudge_Request",
         officiatingGame,
         {
             {"ListSports", "示范市第一届运动会田径比赛", "mListJudges", "示范市第一届运动会田径比赛推荐裁判名单_赛事：示范市第一届运动会田径比赛_", {"张丽华", "罗志刚"}},
             {"ListSports", "示范市第一届运动会田径比赛", "mListJudges_None", "示范市第一届运动会田径比赛未推荐裁判员名单_赛事：示范市第一届运动会田径比赛_", {}, true},
             {"ListSports", "示范市第一届运动会田径比赛", "mListJudges_Approved", "示范市第一届运动会田径比赛裁判指派名单_赛事：示范市第一届运动会田径比赛_", {"罗志刚"}},
             {"ListSports", "示范市第一届运动会田径比赛", "mListJudges_Reg", "示范市第一届运动会田径比赛注册裁判员名单_赛事：示范市第一届运动会田径比赛_", {"张丽华"}},
             {"ListSports", "示范市第一届运动会田径比赛", "mListJudgesPublic", "示范市第一届运动会田径比赛推荐裁判公示名单_赛事：示范市第一届运动会田径比赛_", {"张丽华"}},
             {"ListSports", "示范市第一届运动会田径比赛", "mListJudgesPublic_Game", "示范市第一届运动会推荐裁判公示名单", {"张丽华", "游泳"}},
             {"ListSports", "示范市第一届运动会田径比赛", "mCardJudgeInfo", "mCardJudgeInfo", {"示范市第一届运动会田径比赛推荐裁判员制证信息表", "罗志刚"}},
             {"ListSports", "示范市第一届运动会田径比赛", "mCardJudgePhoto", "照片导出完成：已保存1张照片。", {}},
         },
         unitsPeople},
        {"btnNoticeManage",
         nullptr,
         {
             {"ListNotices", "关于举办示范市青少年田径锦标赛的通知", "mNotice_Download", "关于举办示范市青少年田径锦标赛的通知", {"参赛单位"}},
         }},
    });
}

}  // namespace

// The record tabs (coach resume, training, research, judge resume) and the
// photo column of a shown record.
#include "StaffTestSupport.h"
#include "DuringHeldCall.h"

#include "Frame_ImageProcess.h"
#include "LocalClock.h"
#include "PhotoColumn.h"

#include <QAction>
#include <QComboBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QTimer>
#include <QFileDialog>

#include <tuple>

namespace {

// A field of an entry: its control, the text typed or the item chosen, and
// the key the new request sends it under ("" when not sent).
struct Field {
    const char* name;
    const char* value;
    const char* key;
};

// One record tab as the user meets it on a demo record.
struct TabCase {
    int index;
    int staffType, mode;
    const char* staffId;
    const char* name;
    const char* opener;  // the menu item that opens the tab
    const char *page, *list, *add, *save, *remove, *back;
    const char *loadTitle, *newTitle, *deleteTitle;
    const char* countTitle;  // after the name, before the count
    const char* emptyTitle;  // after the name
    int rows;
    const char *mainLine, *detailLine;  // the first row's
    Field chosen;                       // a field as the first row fills it
    const char* question;               // before a delete
    std::vector<Field> presets;         // what the add writes
    bool addStaysEnabled;
    const char* addFocus;  // "" when the focus stays
    const char* keyField;  // leaving it filled offers the save
    // The checks in their order (the field, a valid value, its key) with the
    // message of each when it is missing; then the optional fields.
    std::vector<std::pair<Field, const char*>> checks;
    std::vector<Field> optional;
    const char* newKeys;
    bool backReturns;
};

const char* const kDeleteKeys = "orgid userid mstaffid staffid functionpass infoid functitle";

}  // namespace

class StaffTabsTest : public StaffTest {
protected:
    void SetUp() override
    {
        StaffTest::SetUp();
        LocalClock::SetFixed(QDateTime(QDate(2025, 3, 1), QTime(9, 0)));
    }
    void TearDown() override
    {
        LocalClock::UseRealClock();
        StaffTest::TearDown();
    }

    template <typename T = QWidget>
    T* child(const char* name) const
    {
        return page->LayoutForm->findChild<T*>(QString::fromLatin1(name));
    }

    // Types into an edit (a date field takes it when the focus leaves), or
    // chooses the item of that text; "" empties the field.
    void setField(const char* name, const char* value)
    {
        QWidget* w = child(name);
        ASSERT_NE(w, nullptr) << name;
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            c->setCurrentIndex(c->findText(u8(value)));
            if (c->isEditable())
                c->setEditText(u8(value));
        } else if (auto* d = qobject_cast<TOptionalDateEdit*>(w); d && !*value) {
            d->clearDate();
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // The judge's sport comes from the record and is never typed.
            if (e->isReadOnly()) {
                EXPECT_EQ(e->text(), u8(value)) << name;
                return;
            }
            PageDrive::enterField(e);
            PageDrive::type(e, u8(value));
            PageDrive::leaveField(e);
        }
    }

    QString fieldText(const char* name) const
    {
        QWidget* w = child(name);
        if (auto* c = qobject_cast<QComboBox*>(w))
            return c->currentText();
        if (auto* e = qobject_cast<QLineEdit*>(w))
            return e->text();
        return QStringLiteral("<none>");
    }

    // Shows the case's record the way its mode does: in the judge-resume
    // mode through the list, which loads the tab.
    void showRecord(const TabCase& c)
    {
        if (c.mode == 23) {
            page->cmbSport->setCurrentIndex(page->cmbSport->findText(u8("田径")));
            page->RunStaffQuery();
            show(c.staffId);
        } else {
            page->ShowStaff(QString::fromLatin1(c.staffId));
        }
    }

    std::size_t sentCount(const char* functitle) { return titled("Interface_Coach_Function", functitle).size(); }

    void failNext(const char* functitle)
    {
        server().answerOnce(devserver::Role::Org, "Interface_Coach_Function", devserver::Reply::error(-1, "服务器拒绝"),
                            functitle);
    }
};

TEST_F(StaffTabsTest, FourTabsOneMechanism)
{
    const TabCase cases[] = {
        {0, 23, 1, "S0002", "李卫东", "mResume", "tbResume", "ListResume", "btnAdd_Resume", "btnSave_Resume",
         "btnDelete_Resume", "btnBackEntry", "coachresume", "coachresumenew", "coachresumedelete",
         " 执教简历 资料 共有：", " 执教简历 资料 暂无记录", 2,
         "2005-09-01\t\t2012-01-01\t\t示范市体育运动学校【7年】", "田径\t\t短跑\t\t教练\t\t省运会冠军",
         {"edtUnit_Resume", "示范市体育运动学校", ""},
         "继续操作将删除该执教简历条目！\r\r资料删除以后不可恢复，请谨慎操作！\r\r是否继续删除？",
         {{"edtStardate_Resume", "2025-03-01", ""}, {"edtEnddate_Resume", "2025-03-01", ""}, {"edtYears_Resume", "", ""}},
         false, "edtStardate_Resume", "edtUnit_Resume",
         {{{"edtStardate_Resume", "2019-09-01", "startdate"}, "请输入开始日期"},
          {{"edtEnddate_Resume", "2024-07-01", "enddate"}, "请输入结束日期"},
          {{"edtYears_Resume", " 5 ", "years"}, "请输入执教年限"},
          {{"edtUnit_Resume", " 示范市第一中学 ", "unit"}, "请输入执教单位"},
          {{"edtSport_Resume", "田径", "sport"}, "请输入执教专项"},
          {{"edtEvent_Resume", " 跳远", "event"}, "请输入执教小项"},
          {{"edtPost_Resume", "教练 ", "post"}, "请输入岗位或职务"}},
         {{"edtResult_Resume", " 市运会第二名 ", "bestresult"}},
         "orgid userid mstaffid staffid functionpass startdate enddate sport event post years bestresult unit functitle",
         true},
        {1, 23, 1, "S0002", "李卫东", "mTraining", "tbTraining", "ListTraining", "btnAdd_Training", "btnSave_Training",
         "btnDelete_Training", "btnCloseTraining", "training", "trainingnew", "trainingdelete",
         " 培训经历 资料 共有：", " 培训经历  资料 暂无记录", 1,
         "2023-07-01\t2023-07-10\t田径教练员岗位培训班【省级 脱产】", "示范省体育局\t示范省体育学院\t王教授\t合格",
         {"cmbType_Training", "脱产", ""},
         "继续操作将删除该培训经历条目！\r\r资料删除以后不可恢复，请谨慎操作！\r\r是否继续删除？",
         {{"edtStart_Training", "2025-03-01", ""}, {"edtEnd_Training", "2025-03-01", ""}, {"cmbClass_Training", "", ""}},
         false, "edtStart_Training", "edtName_Training",
         {{{"edtStart_Training", "2024-10-08", "startdate"}, "请输入开始日期"},
          {{"edtEnd_Training", "2024-10-12", "enddate"}, "请输入结束日期"},
          {{"edtUnit_Training", " 示范省体育局 ", "unit"}, "请输入培训举办单位"},
          {{"edtName_Training", "青少年训练培训班", "trainingclass"}, "请输入培训班名称"},
          {{"edtPlace_Training", " 省城", "place"}, "请输入培训地点"},
          {{"edtTeacher_Training", "张老师 ", "teacher"}, "请输入培训教师"},
          {{"cmbType_Training", "在职", "trainingmode"}, "请选择培训形式"},
          {{"cmbClass_Training", "市级", "trainingtype"}, "请选择培训级别"}},
         {{"edtResult_Training", " 优秀 ", "result"}},
         "orgid userid mstaffid staffid functionpass startdate enddate unit trainingclass trainingmode trainingtype "
         "teacher place result functitle",
         true},
        {2, 23, 1, "S0002", "李卫东", "mPublish", "tbPublish", "ListPublish", "btnAdd_Publish", "btnSave_Publish",
         "btnDelete_Publish", "btnClosePublish", "research", "researchnew", "researchdelete",
         " 科研成果 资料 共有：", " 科研成果  资料 暂无记录", 1, "2022-05-20\t体育科学【期刊论文 省级】",
         "青少年短跑起跑技术研究\t第一作者", {"cmbRank_Publish", "第一作者", ""},
         "继续操作将删除该科研成果条目！\r\r资料删除以后不可恢复，请谨慎操作！\r\r是否继续删除？",
         {{"edtDate_Publish", "2025-03-01", ""}, {"edtName_Publish", "", ""}, {"cmbRank_Publish", "", ""}}, true, "", "edtName_Publish",
         {{{"edtDate_Publish", "2024-11-30", "publishdate"}, "请输入成果日期"},
          {{"edtName_Publish", " 起跑反应研究 ", "content"}, "请输入论文名称或专著名称"},
          {{"edtUnit_Publish", "体育学刊 ", "publication"}, "请输入期刊名称或出版社"},
          {{"cmbType_Publish", "会议论文", "researchtype"}, "请选择成果类别"},
          {{"cmbClass_Publish", "国家级", "researchlevel"}, "请选择成果级别"},
          {{"cmbRank_Publish", "第二作者", "authorrank"}, "请选择作者排位"}},
         {},
         "orgid userid mstaffid staffid functionpass publishdate publication content researchtype researchlevel "
         "authorrank functitle",
         true},
        {3, 27, 23, "S0301", "罗志刚", "mResume_Judge", "tbResume_Judge", "ListResume_Judge", "btnAdd_Judge",
         "btnSave_Judge", "btnDelete_Judge", "btnBackJudgeResume", "judgeresume", "judgeresumenew",
         "judgeresumedelete", " 执裁简历资料 共有：", " 执裁简历 资料 暂无记录", 2,
         "裁判长\t示范市第一届运动会田径比赛【市级比赛】\t田径", "2024-06-01至2024-06-03\t共3天\t每天4分\t共计12分",
         {"cmbJudgeDuty", "裁判长", ""},
         "继续操作将删除该执裁简历条目！\r\r资料删除以后不可恢复，请谨慎操作！\r\r是否继续删除？",
         {{"edtStardate_Judge", "", ""}, {"edtEnddate_Judge", "", ""}, {"edtSport_Judge", "田径", ""},
          {"cmbJudgeDuty", "", ""}},
         false, "edtStardate_Judge", "edtGameAddress_Judge",
         {{{"edtStardate_Judge", "2025-01-01", "startdate"}, "请输入开始日期"},
          {{"edtEnddate_Judge", "2025-01-03", "enddate"}, "请输入结束日期"},
          {{"edtGameName_Judge", " 手写的赛事 ", "gamename"}, "请输入赛事名称"},
          {{"edtGameAddress_Judge", " 体育场", "address"}, "请输入赛事地点"},
          {{"cmbJudgeGameClass", "市级比赛", "gameclass"}, "请选择赛事级别"},
          {{"cmbJudgeDuty", "裁判长", "dutyname"}, "请选择裁判岗位"}},
         {{"edtSport_Judge", "田径", "sport"}},
         "orgid userid mstaffid staffid functionpass startdate enddate sport gamename address gameclass dutyname id "
         "functitle",
         false},
    };
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.page);
        // A fresh page, hosted as the main window hosts it (its controls
        // under another window), no record shown yet.
        page = std::make_unique<TFrmStaff>();
        QWidget host;
        host.resize(1500, 950);
        page->LayoutForm->setParent(&host);
        struct GiveBack {
            TFrmStaff* page;
            ~GiveBack() { page->LayoutForm->setParent(page); }
        } giveBack{page.get()};
        host.show();
        open(c.staffType, c.mode, true);
        server().clearRequests();
        auto* opener = page->pmFunc_Coach->findChild<QAction*>(QString::fromLatin1(c.opener));
        ASSERT_NE(opener, nullptr);
        auto* list = child<TItemListView>(c.list);
        auto* add = child<QPushButton>(c.add);
        auto* save = child<QPushButton>(c.save);
        auto* remove = child<QPushButton>(c.remove);
        QLabel* title = page->RecordTabs[c.index].title;
        QWidget* entry = page->RecordTabs[c.index].entry;
        const QString* id = page->RecordTabs[c.index].currentId;

        // No record shown: the opening does nothing.
        QWidget* before = page->TabStaffInfo->currentWidget();
        opener->trigger();
        EXPECT_EQ(page->TabStaffInfo->currentWidget(), before);
        EXPECT_EQ(sentCount(c.loadTitle), 0u);
        showRecord(c);

        // Opening without a reply: the empty title, no message.
        failNext(c.loadTitle);
        DialogService::ClearShownTexts();
        opener->trigger();
        EXPECT_EQ(page->TabStaffInfo->currentWidget()->objectName(), c.page);
        EXPECT_EQ(title->text(), u8(c.name) + u8(c.emptyTitle));
        EXPECT_EQ(list->count(), 0);
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty());

        // Opening with rows: the count title, one row per entry.
        if (c.index == 3)
            server().answerOnce(devserver::Role::Org, "Interface_Coach_Function",
                                devserver::Reply::rows(parsedJson(
                                    R"([{"judgescore1":"30","judgescore2":"12","judgescore":"85"}])")),
                                "judgescore");
        opener->trigger();
        const QString counted = u8(c.name) + u8(c.countTitle) + QString::number(c.rows) + u8(" 条");
        EXPECT_EQ(title->text(), c.index == 3 ? counted + u8("，上年度积分：12分，本年度积分：30分，个人总积分：85分") : counted);
        ASSERT_EQ(list->count(), c.rows);
        EXPECT_EQ(list->item(0)->text(), u8(c.mainLine));
        EXPECT_EQ(TDM::ListItemDetail(list->item(0)), u8(c.detailLine));
        EXPECT_EQ(TDM::ListItemData(list->item(0), "staffid"), c.staffId);
        EXPECT_FALSE(entry->isEnabled());
        EXPECT_FALSE(save->isEnabled());
        EXPECT_FALSE(remove->isEnabled());

        // A chosen row is shown, not edited.
        clickItem(list, list->item(0));
        EXPECT_TRUE(remove->isEnabled());
        EXPECT_FALSE(entry->isEnabled());
        EXPECT_FALSE(save->isEnabled());
        EXPECT_FALSE(id->isEmpty());
        EXPECT_EQ(fieldText(c.chosen.name), u8(c.chosen.value));

        // The add presets its fields.
        PageDrive::click(add);
        EXPECT_TRUE(id->isEmpty());
        EXPECT_TRUE(entry->isEnabled());
        EXPECT_FALSE(remove->isEnabled());
        EXPECT_EQ(add->isEnabled(), c.addStaysEnabled);
        for (const Field& f : c.presets)
            EXPECT_EQ(fieldText(f.name), u8(f.value)) << f.name;
        if (*c.addFocus)
            EXPECT_TRUE(child(c.addFocus)->hasFocus());
        else
            EXPECT_FALSE(child(c.checks.front().first.name)->hasFocus());

        // Leaving the key field filled offers the save.
        EXPECT_FALSE(save->isEnabled());
        for (const auto& [f, message] : c.checks)
            setField(f.name, "");
        // The judge's sport, which the add writes, is one of its key fields.
        EXPECT_EQ(save->isEnabled(), c.index == 3);
        for (const auto& [f, message] : c.checks)
            if (QLatin1String(f.name) == QLatin1String(c.keyField))
                setField(f.name, f.value);
        EXPECT_TRUE(save->isEnabled());
        // The checks in their order, each with the focus on its field.
        for (const auto& [f, message] : c.checks) {
            // Its field empty, the earlier ones filled (the end date may have written the years).
            setField(f.name, "");
            DialogService::ClearShownTexts();
            PageDrive::click(save);
            EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8(message)});
            EXPECT_TRUE(child(f.name)->hasFocus()) << f.name;
            setField(f.name, f.value);
        }
        EXPECT_EQ(sentCount(c.newTitle), 0u);
        for (const Field& f : c.optional)
            setField(f.name, f.value);

        // A refused save keeps what was typed.
        failNext(c.newTitle);
        DialogService::ClearShownTexts();
        PageDrive::click(save);
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("服务器拒绝")});
        EXPECT_EQ(list->count(), c.rows);
        EXPECT_EQ(fieldText(c.checks.back().first.name), u8(c.checks.back().first.value));
        EXPECT_TRUE(entry->isEnabled());

        // The new entry: every field trimmed, keys in order, then the rows again.
        const std::size_t loads = sentCount(c.loadTitle);
        PageDrive::click(save);
        const auto sent = titled("Interface_Coach_Function", c.newTitle);
        ASSERT_EQ(sent.size(), 2u) << DialogService::ShownTexts().join('|').toStdString();
        EXPECT_EQ(keysOf(sent[1]), c.newKeys);
        EXPECT_EQ(sent[1].value("staffid"), c.staffId);
        for (const auto& [f, message] : c.checks)
            EXPECT_EQ(sent[1].value(f.key), u8(f.value).trimmed().toStdString()) << f.key;
        for (const Field& f : c.optional)
            EXPECT_EQ(sent[1].value(f.key), u8(f.value).trimmed().toStdString()) << f.key;
        if (c.index == 3) {
            EXPECT_EQ(sent[1].value("id"), "");
        }
        EXPECT_EQ(sentCount(c.loadTitle), loads + 1);
        EXPECT_EQ(list->count(), c.rows + 1);
        EXPECT_FALSE(save->isEnabled());
        if (c.index == 3) {
            // The judge tab's reload leaves it viewing, with add offered again.
            EXPECT_FALSE(entry->isEnabled());
            EXPECT_TRUE(add->isEnabled());
        } else {
            EXPECT_TRUE(entry->isEnabled());
            EXPECT_EQ(fieldText(c.checks.back().first.name), u8(c.checks.back().first.value));
        }

        // Delete: No sends nothing, a refusal keeps the row, Yes removes it.
        clickItem(list, list->item(0));
        const QString entryId = *id;
        DialogService::ClearShownTexts();
        DialogService::PushAnswer(DialogService::No);
        PageDrive::click(remove);
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8(c.question)});
        EXPECT_EQ(sentCount(c.deleteTitle), 0u);
        failNext(c.deleteTitle);
        DialogService::PushAnswer(DialogService::Yes);
        PageDrive::click(remove);
        EXPECT_EQ(list->count(), c.rows + 1);
        EXPECT_EQ(*id, entryId);
        DialogService::PushAnswer(DialogService::Yes);
        PageDrive::click(remove);
        const auto removed = titled("Interface_Coach_Function", c.deleteTitle);
        ASSERT_EQ(removed.size(), 2u);
        EXPECT_EQ(keysOf(removed[1]), kDeleteKeys);
        EXPECT_EQ(removed[1].value("infoid"), entryId.toStdString());
        EXPECT_EQ(list->count(), c.rows);
        EXPECT_TRUE(title->text().startsWith(u8(c.name) + u8(c.countTitle) + QString::number(c.rows) + u8(" 条")))
            << title->text().toStdString();
        // The deleted entry is not shown as if it still existed.
        EXPECT_TRUE(id->isEmpty());
        EXPECT_FALSE(entry->isEnabled());
        EXPECT_FALSE(remove->isEnabled());
        EXPECT_EQ(fieldText(c.chosen.name), QString());

        // Back: to the entry tab, except in the judge-resume mode.
        child<QPushButton>(c.back)->setEnabled(true);
        PageDrive::click(child<QPushButton>(c.back));
        EXPECT_EQ(page->TabStaffInfo->currentWidget() == page->tbEntry, c.backReturns);
    }
}

TEST_F(StaffTabsTest, JudgeResumeDepartures)
{
    // Judge registration: the tab by its button, no duty list to choose from.
    open(27, 2, true);
    page->ShowStaff("S0301");
    server().clearRequests();
    server().answerOnce(devserver::Role::Org, "Interface_Coach_Function", devserver::Reply::error(-1, "无积分"),
                        "judgescore");
    PageDrive::click(page->btnJudgeResume);
    // The scores are read before the rows; without them they show as 0.
    const auto coach = server().requests("Interface_Coach_Function");
    ASSERT_GE(coach.size(), 2u);
    EXPECT_EQ(coach[0].value("functitle"), "judgescore");
    EXPECT_EQ(coach[1].value("functitle"), "judgeresume");
    EXPECT_EQ(page->lbTitle_Judge->text(),
              u8("罗志刚 执裁简历资料 共有：2 条，上年度积分：0分，本年度积分：0分，个人总积分：0分"));
    // Without the record's sport the add does nothing.
    const QString sport = page->ShownSport;
    page->ShownSport.clear();
    PageDrive::click(page->btnAdd_Judge);
    EXPECT_FALSE(page->plResumeEntry_Judge->isEnabled());
    page->ShownSport = sport;
    PageDrive::click(page->btnAdd_Judge);
    EXPECT_TRUE(page->plResumeEntry_Judge->isEnabled());
    for (auto [field, value] : {std::pair{"edtStardate_Judge", "2025-01-01"}, {"edtEnddate_Judge", "2025-01-03"},
                                {"edtGameAddress_Judge", "体育场"}})
        setField(field, value);
    page->edtGameName_Judge->setEditText(u8("示范市第一届运动会田径比赛"));
    page->cmbJudgeGameClass->setCurrentIndex(page->cmbJudgeGameClass->findText(u8("市级比赛")));
    // Leaving the venue offers the save.
    PageDrive::enterField(page->edtGameAddress_Judge);
    PageDrive::leaveField(page->edtGameAddress_Judge);
    EXPECT_TRUE(page->btnSave_Judge->isEnabled());
    DialogService::ClearShownTexts();
    PageDrive::click(page->btnSave_Judge);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("请选择裁判岗位")});
    EXPECT_TRUE(page->cmbJudgeDuty->hasFocus());
    EXPECT_TRUE(titled("Interface_Coach_Function", "judgeresumenew").empty());
    // Back to the entry tab outside the judge-resume mode.
    PageDrive::click(page->btnBackJudgeResume);
    EXPECT_EQ(page->TabStaffInfo->currentWidget(), page->tbEntry);

    // Judge resumes, query only: no delete offered for a chosen row.
    open(27, 23, false);
    page->cmbSport->setCurrentIndex(page->cmbSport->findText(u8("田径")));
    page->RunStaffQuery();
    show("S0301");
    EXPECT_TRUE(page->btnDelete_Judge->isHidden());
    clickItem(page->ListResume_Judge, page->ListResume_Judge->item(0));
    EXPECT_FALSE(page->btnDelete_Judge->isEnabled());

    // Editing: a chosen entry is saved with its id, the rows are read again
    // and the stand-in credits the new duty by its days and level.
    open(27, 23, true);
    page->cmbSport->setCurrentIndex(page->cmbSport->findText(u8("田径")));
    page->RunStaffQuery();
    show("S0301");
    clickItem(page->ListResume_Judge, page->ListResume_Judge->item(0));
    const QString chosen = page->ResumeEntryId;
    ASSERT_FALSE(chosen.isEmpty());
    server().clearRequests();
    page->btnSave_Judge->setEnabled(true);
    PageDrive::click(page->btnSave_Judge);
    const auto saved = titled("Interface_Coach_Function", "judgeresumenew");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].value("id"), chosen.toStdString());
    EXPECT_EQ(titled("Interface_Coach_Function", "judgeresume").size(), 1u);
    PageDrive::click(page->btnAdd_Judge);
    setField("edtStardate_Judge", "2025-01-01");
    setField("edtEnddate_Judge", "2025-01-03");
    setField("edtGameAddress_Judge", "体育场");
    page->edtGameName_Judge->setEditText(u8("示范市第一届运动会田径比赛"));
    page->cmbJudgeGameClass->setCurrentIndex(page->cmbJudgeGameClass->findText(u8("市级比赛")));
    page->cmbJudgeDuty->setCurrentIndex(page->cmbJudgeDuty->findText(u8("裁判长")));
    page->btnSave_Judge->setEnabled(true);
    PageDrive::click(page->btnSave_Judge);
    ASSERT_EQ(page->ListResume_Judge->count(), 3);
    EXPECT_EQ(TDM::ListItemDetail(page->ListResume_Judge->item(2)), u8("2025-01-01至2025-01-03\t共3天\t每天5分\t共计15分"));
}

TEST_F(StaffTabsTest, RecordMenuOnlyInTheCoachAndJudgeModes)
{
    const struct {
        int mode, staffType;
        bool pops;
    } cases[] = {{1, 23, true},  {2, 27, true},   {3, 23, true},   {7, 23, true},
                 {8, 27, true},  {0, 22, false},  {9, 20, false},  {10, 26, false}, {23, 27, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        open(c.staffType, c.mode, true);
        page->ShowStaff(QStringLiteral("S0002"));
        page->btnFunc->click();
        EXPECT_EQ(page->pmFunc_Coach->isVisible(), c.pops);
        page->pmFunc_Coach->hide();
    }
}

TEST_F(StaffTabsTest, CoachResumeYearsRowsAndNothingWithoutARecord)
{
    open(23, 1, false);
    page->OpenRecordTab(0);
    EXPECT_TRUE(titled("Interface_Coach_Function", "coachresume").empty());
    page->ShowStaff("S0002");
    page->OpenRecordTab(0);
    auto* list = page->findChild<TItemListView*>("ListResume");
    ASSERT_EQ(list->count(), 2);
    // The named loader reads the same rows again.
    server().clearRequests();
    page->LoadCoachResume("S0002");
    EXPECT_EQ(titled("Interface_Coach_Function", "coachresume").size(), 1u);
    ASSERT_EQ(list->count(), 2);
    EXPECT_TRUE(list->item(1)->text().endsWith(u8("【--年】")));
    EXPECT_EQ(TDM::ListItemDetail(list->item(1)), u8("田径\t\t----\t\t主教练\t\t全国青年赛第三名"));
    EXPECT_TRUE(TDM::ListItemData(list->item(1), "sport").isEmpty());
    PageDrive::click(page->findChild<QPushButton*>("btnAdd_Resume"));
    auto* end = page->findChild<QLineEdit*>("edtEnddate_Resume");
    auto* years = page->findChild<QLineEdit*>("edtYears_Resume");
    // Leaving the end date writes the years from the dates, when none are typed.
    const struct {
        const char* start;
        const char* end;
        const char* yearsBefore;
        const char* years;
    } cases[] = {{"2015-03-01", "2019-01-10", "", "4"},
                 {"2019-03-01", "2019-01-10", "", "0"},
                 // An end before the start gives no years.
                 {"2020-03-01", "2019-01-10", "", ""},
                 {"2015-03-01", "2019-01-10", "9", "9"},
                 // An unreadable date is no date: nothing to count from.
                 {"2015-02-30", "2019-01-10", "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        setField("edtStardate_Resume", "");
        setField("edtStardate_Resume", c.start);
        years->setText(u8(c.yearsBefore));
        PageDrive::enterField(end);
        PageDrive::type(end, u8(c.end));
        PageDrive::leaveField(end);
        EXPECT_EQ(end->text(), u8(c.end));
        EXPECT_EQ(years->text(), u8(c.years));
    }
}

TEST_F(StaffTabsTest, PhotoKindsTakeDeleteAndTheBigPicture)
{
    open(23, 1, false);
    page->PhotoTitleStaffType = -1;
    page->ShowStaff("S0002");
    ASSERT_FALSE(page->btnPhotoTake->isHidden());
    // Taking asks for a kind first.
    PageDrive::click(page->btnPhotoTake);
    EXPECT_EQ(DialogService::ShownTexts().back(), u8("请选择图片类别！"));
    PageDrive::chooseItem(page->cmbPhotoTitles, 0);
    const auto loaded = titled("Interface_Coach_Function", "photo");
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].value("phototype"), "20");
    EXPECT_EQ(loaded[0].value("photoid"), "");
    // Nothing stored: the read is refused and the take stays offered.
    EXPECT_TRUE(page->btnPhotoTake->isEnabled());
    // A picture shown: the take refuses, the menu enlarges and deletes.
    QPixmap picture(40, 30);
    picture.fill(Qt::red);
    page->imgPhoto->setPixmap(picture);
    page->btnPhotoTake->setEnabled(true);
    DialogService::ClearShownTexts();
    PageDrive::click(page->btnPhotoTake);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("需要先删除原有图片才能录入！")});
    page->mImageViewClick();
    EXPECT_FALSE(page->plBigImage->isHidden());
    EXPECT_EQ(page->plBigImage->pos(), QPoint(80, 20));
    PageDrive::click(page->btnTurnRight);
    PageDrive::click(page->btnTurnRight);
    EXPECT_EQ(page->ImageBig->Angle(), 90);
    PageDrive::click(page->btnTurnLeft);
    EXPECT_EQ(page->ImageBig->Angle(), 270);
    PageDrive::click(page->btnCloseBigImage);
    EXPECT_EQ(page->ImageBig->Angle(), 0);
    // A refused delete keeps the picture; an agreed one clears it and reads the state.
    server().answerOnce(devserver::Role::Org, "Interface_Coach_Function", devserver::Reply::error(-1, "删除失败"),
                        "photodelete");
    DialogService::PushAnswer(DialogService::Yes);
    page->mImageDeleteClick();
    EXPECT_FALSE(page->imgPhoto->pixmap().isNull());
    DialogService::PushAnswer(DialogService::Yes);
    page->mImageDeleteClick();
    EXPECT_TRUE(page->imgPhoto->pixmap().isNull());
    const auto removed = titled("Interface_Coach_Function", "photodelete");
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(keysOf(removed[1]), "orgid userid mstaffid staffid functionpass phototype photoid functitle");
    EXPECT_EQ(removed[1].value("photoid"), "0");
    EXPECT_EQ(titled("Interface_Coach_Function", "photostatus").size(), 1u);
    EXPECT_EQ(page->lbPhotoStatus->text(), u8("尚未录入图片资料"));
    EXPECT_TRUE(page->btnPhotoTake->isEnabled());
    // The take opens the photo frame over the page.
    PageDrive::click(page->btnPhotoTake);
    EXPECT_FALSE(page->plPhoto->isHidden());
}

TEST_F(StaffTabsTest, EntryPicturesByPhotoType)
{
    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath("certificate.png");
    QImage certificate(900, 700, QImage::Format_RGB32);
    certificate.fill(Qt::darkCyan);
    ASSERT_TRUE(certificate.save(file, "PNG"));
    TfrrmImage* frame = page->frrmImage1;
    open(23, 1, false);
    page->ShowStaff("S0002");
    for (const auto& [index, type, list, add, clear, image] :
         {std::tuple{1, "23", "ListTraining", "btnAddPic_Training", "btnDelPic_Training", "Image_Training"},
          std::tuple{2, "24", "ListPublish", "btnAddPic_Publish", "btnDelPic_Publish", "Image_Publish"}}) {
        SCOPED_TRACE(type);
        page->OpenRecordTab(index);
        auto* rows = child<TItemListView>(list);
        auto* addPicture = child<QPushButton>(add);
        auto* clearPicture = child<QPushButton>(clear);
        auto* picture = child<QLabel>(image);
        EXPECT_FALSE(addPicture->isEnabled());
        EXPECT_FALSE(clearPicture->isEnabled());
        server().clearRequests();
        clickItem(rows, rows->item(0));
        // The entry's picture is read by its id; none stored: add allowed.
        const QString entryId = TDM::ListItemData(rows->item(0), index == 1 ? "trainingid" : "publishid");
        const auto read = titled("Interface_Coach_Function", "photo");
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].value("phototype"), type);
        EXPECT_EQ(read[0].value("photoid"), entryId.toStdString());
        EXPECT_TRUE(addPicture->isEnabled());
        EXPECT_FALSE(clearPicture->isEnabled());

        // A picture imported from a file and stored under the entry; the
        // frame's callback turns the buttons.
        PageDrive::click(addPicture);
        ASSERT_FALSE(page->plPhoto->isHidden());
        QTimer::singleShot(0, frame, [frame, file] {
            frame->OpenDialog1->selectFile(file);
            QMetaObject::invokeMethod(frame->OpenDialog1, "accept");
        });
        PageDrive::click(frame->btnImport);
        PageDrive::click(frame->btnSave);
        const auto stored = server().requests("Interface_Photo_Function");
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0].value("phototype"), type);
        EXPECT_EQ(stored[0].value("photoid"), entryId.toStdString());
        EXPECT_EQ(stored[0].value("athleteid"), "S0002");
        EXPECT_TRUE(page->plPhoto->isHidden());
        EXPECT_FALSE(picture->pixmap().isNull());
        EXPECT_FALSE(addPicture->isEnabled());
        EXPECT_TRUE(clearPicture->isEnabled());
        addPicture->setEnabled(true);
        DialogService::ClearShownTexts();
        PageDrive::click(addPicture);
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("需要先删除原有图片才能录入！")});

        // Chosen again, the stored picture is read back.
        clickItem(rows, rows->item(0));
        EXPECT_FALSE(picture->pixmap().isNull());
        EXPECT_FALSE(addPicture->isEnabled());
        EXPECT_TRUE(clearPicture->isEnabled());

        // The enlarge shows it in the big panel at 80, 20.
        page->plBigImage->hide();
        QTest::mouseDClick(picture, Qt::LeftButton);
        EXPECT_FALSE(page->plBigImage->isHidden());
        EXPECT_EQ(page->plBigImage->pos(), QPoint(80, 20));
        page->plBigImage->hide();

        // Clearing: No sends nothing, a refusal keeps the picture, Yes removes it.
        DialogService::PushAnswer(DialogService::No);
        PageDrive::click(clearPicture);
        EXPECT_TRUE(titled("Interface_Coach_Function", "photodelete").empty());
        failNext("photodelete");
        DialogService::PushAnswer(DialogService::Yes);
        PageDrive::click(clearPicture);
        EXPECT_FALSE(picture->pixmap().isNull());
        EXPECT_TRUE(clearPicture->isEnabled());
        DialogService::PushAnswer(DialogService::Yes);
        PageDrive::click(clearPicture);
        const auto removed = titled("Interface_Coach_Function", "photodelete");
        ASSERT_EQ(removed.size(), 2u);
        EXPECT_EQ(keysOf(removed[1]), "orgid userid mstaffid staffid functionpass phototype photoid functitle");
        EXPECT_EQ(removed[1].value("phototype"), type);
        EXPECT_EQ(removed[1].value("photoid"), entryId.toStdString());
        EXPECT_TRUE(picture->pixmap().isNull());
        EXPECT_TRUE(addPicture->isEnabled());
        EXPECT_FALSE(clearPicture->isEnabled());
        // An empty picture does not enlarge.
        QTest::mouseDClick(picture, Qt::LeftButton);
        EXPECT_TRUE(page->plBigImage->isHidden());

        // An entry id that is no whole number cannot address a picture.
        server().answerOnce(devserver::Role::Org, "Interface_Coach_Function",
                            devserver::Reply::rows(parsedJson(index == 1 ? R"([{"trainingid":"T-7"}])"
                                                                         : R"([{"publishid":"P-7"}])")),
                            index == 1 ? "training" : "research");
        page->OpenRecordTab(index);
        server().clearRequests();
        clickItem(rows, rows->item(0));
        EXPECT_TRUE(titled("Interface_Coach_Function", "photo").empty());
        EXPECT_FALSE(addPicture->isEnabled());
        EXPECT_FALSE(clearPicture->isEnabled());
    }
    // Photo types 20 to 22 refresh the state text; others do not.
    server().clearRequests();
    page->OnStaffPhotoSaved("S0002", 21);
    EXPECT_EQ(titled("Interface_Coach_Function", "photostatus").size(), 1u);
    page->OnStaffPhotoSaved("S0002", 30);
    EXPECT_EQ(titled("Interface_Coach_Function", "photostatus").size(), 1u);
}

// The tab's writes: a second click while the save or the delete runs sends
// nothing, even with a Yes waiting for the delete's question.
TEST_F(StaffTabsTest, TabWritesTakeNoClickWhileTheirCallRuns)
{
    open(23, 1, true);
    page->ShowStaff("S0002");
    auto* opener = page->pmFunc_Coach->findChild<QAction*>(QStringLiteral("mResume"));
    ASSERT_NE(opener, nullptr);
    opener->trigger();
    auto* list = child<TItemListView>("ListResume");
    ASSERT_GT(list->count(), 0);
    auto slowClickTwice = [&](QPushButton* button, const char* functitle) {
        devserver::Reply slow;
        slow.held = true;
        server().answerOnce(devserver::Role::Org, "Interface_Coach_Function", slow, functitle);
        server().clearRequests();
        DialogService::ClearShownTexts();
        const TDuringHeldCall second(server(), [button] { QTest::mouseClick(button, Qt::LeftButton); });
        PageDrive::click(button);
        QCoreApplication::processEvents();
        EXPECT_TRUE(second.ran());
        // The held-back click asked nothing and met no running call.
        EXPECT_LE(DialogService::ShownTexts().filter(u8("是否")).size(), 1);
        EXPECT_TRUE(DialogService::ShownTexts().filter(u8("尚未完成")).isEmpty());
        return sentCount(functitle);
    };
    clickItem(list, list->item(0));
    DialogService::PushAnswer(DialogService::Yes);
    DialogService::PushAnswer(DialogService::Yes);
    EXPECT_EQ(slowClickTwice(child<QPushButton>("btnDelete_Resume"), "coachresumedelete"), 1u);
    DialogService::UseScript(true);

    PageDrive::click(child<QPushButton>("btnAdd_Resume"));
    for (const auto& [name, value] : {std::pair{"edtStardate_Resume", "2019-09-01"}, {"edtEnddate_Resume", "2024-07-01"},
                                      {"edtYears_Resume", "5"}, {"edtUnit_Resume", "示范市第一中学"},
                                      {"edtSport_Resume", "田径"}, {"edtEvent_Resume", "跳远"},
                                      {"edtPost_Resume", "教练"}})
        setField(name, value);
    QPushButton* save = child<QPushButton>("btnSave_Resume");
    ASSERT_TRUE(save->isEnabled());
    EXPECT_EQ(slowClickTwice(save, "coachresumenew"), 1u);
}

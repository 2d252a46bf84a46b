// The record tabs (coach resume, training, research, judge resume) and the
// photo column of a shown record.
#include "StaffTestSupport.h"

#include "Frame_ImageProcess.h"
#include "LocalClock.h"
#include "PhotoColumn.h"

#include <QAction>
#include <QComboBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>

#include <tuple>

namespace {

struct TabCase {
    int index;
    const char* page;
    const char* title;      // after the load
    const char* list;
    const char* add;
    const char* save;
    const char* remove;
    const char* loadTitle;
    const char* newTitle;
    const char* newKeys;
    std::vector<std::pair<const char*, const char*>> fill;  // field, text (combos by item text)
    const char* firstCheck;  // the message with every field empty
    const char* focus;       // its field
    const char* preset;      // a field the add sets to today, "" none
};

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

    void setField(const char* name, const char* value)
    {
        QWidget* w = page->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(u8(value));
        else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (c->findText(u8(value)) < 0)
                c->addItem(u8(value));
            c->setCurrentIndex(c->findText(u8(value)));
        }
    }
};

TEST_F(StaffTabsTest, FourTabsOneMechanism)
{
    const TabCase cases[] = {
        {0, "tbResume", "李教练 执教简历 资料 共有：2 条", "ListResume", "btnAdd_Resume", "btnSave_Resume",
         "btnDelete_Resume", "coachresume", "coachresumenew",
         "orgid userid mstaffid staffid functionpass startdate enddate sport event post years bestresult unit functitle",
         {{"edtYears_Resume", "3"}, {"edtUnit_Resume", "一中"}, {"edtSport_Resume", "田径"}, {"edtEvent_Resume", "跳远"},
          {"edtPost_Resume", "教练"}},
         "请输入开始日期", "edtStardate_Resume", "edtStardate_Resume"},
        {1, "tbTraining", "李教练 培训经历 资料 共有：1 条", "ListTraining", "btnAdd_Training", "btnSave_Training",
         "btnDelete_Training", "training", "trainingnew",
         "orgid userid mstaffid staffid functionpass startdate enddate unit trainingclass trainingmode trainingtype "
         "teacher place result functitle",
         {{"edtUnit_Training", "省体育局"}, {"edtName_Training", "培训班"}, {"edtPlace_Training", "省城"},
          {"edtTeacher_Training", "张老师"}, {"cmbType_Training", "在职"}, {"cmbClass_Training", "市级"}},
         "请输入开始日期", "edtStart_Training", "edtEnd_Training"},
        {2, "tbPublish", "李教练 科研成果 资料 共有：1 条", "ListPublish", "btnAdd_Publish", "btnSave_Publish",
         "btnDelete_Publish", "research", "researchnew",
         "orgid userid mstaffid staffid functionpass publishdate publication content researchtype researchlevel "
         "authorrank functitle",
         {{"edtName_Publish", "论文"}, {"edtUnit_Publish", "期刊"}, {"cmbType_Publish", "著作"},
          {"cmbClass_Publish", "省级"}, {"cmbRank_Publish", "第一作者"}},
         "请输入成果日期", "edtDate_Publish", "edtDate_Publish"},
    };
    open(23, 1, false);
    page->ShowStaff("S0002");
    for (const TabCase& c : cases) {
        SCOPED_TRACE(c.page);
        // Opening and loading.
        page->OpenRecordTab(c.index);
        EXPECT_EQ(page->TabStaffInfo->currentWidget()->objectName().toStdString(), c.page);
        auto* list = page->findChild<TItemListView*>(QString::fromLatin1(c.list));
        auto* add = page->findChild<QPushButton*>(QString::fromLatin1(c.add));
        auto* save = page->findChild<QPushButton*>(QString::fromLatin1(c.save));
        auto* remove = page->findChild<QPushButton*>(QString::fromLatin1(c.remove));
        const int loaded = list->count();
        EXPECT_EQ(page->RecordTabs[c.index].title->text(), u8(c.title));
        EXPECT_EQ(titled("Interface_Coach_Function", c.loadTitle).size(), 1u);
        EXPECT_FALSE(add->isHidden());
        EXPECT_FALSE(save->isEnabled());
        // A chosen row is shown, not edited.
        clickItem(list, list->item(0));
        EXPECT_TRUE(remove->isEnabled());
        EXPECT_FALSE(page->RecordTabs[c.index].entry->isEnabled());
        PageDrive::click(add);
        EXPECT_TRUE(page->RecordTabs[c.index].entry->isEnabled());
        if (*c.preset)
            EXPECT_EQ(page->findChild<QLineEdit*>(QString::fromLatin1(c.preset))->text(), "2025-03-01");
        // The checks in order, with the focus on the field.
        page->findChild<QLineEdit*>(QString::fromLatin1(c.focus))->clear();
        DialogService::ClearShownTexts();
        save->setEnabled(true);
        PageDrive::click(save);
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8(c.firstCheck)});
        EXPECT_TRUE(page->findChild<QWidget*>(QString::fromLatin1(c.focus))->hasFocus());
        setField(c.focus, "2025-01-01");
        for (const auto& [name, value] : c.fill)
            setField(name, value);
        for (const char* date : {"edtEnddate_Resume", "edtEnd_Training", "edtStart_Training"})
            if (auto* e = page->findChild<QLineEdit*>(QString::fromLatin1(date)); e && e->text().isEmpty())
                e->setText("2025-02-01");
        PageDrive::click(save);
        const auto sent = titled("Interface_Coach_Function", c.newTitle);
        ASSERT_EQ(sent.size(), 1u) << DialogService::ShownTexts().join('|').toStdString();
        EXPECT_EQ(keysOf(sent[0]), c.newKeys);
        EXPECT_EQ(list->count(), loaded + 1);
        // Delete: the count drops, the entry panel is cleared.
        clickItem(list, list->item(0));
        DialogService::PushAnswer(DialogService::Yes);
        PageDrive::click(remove);
        EXPECT_EQ(list->count(), loaded);
        EXPECT_TRUE(page->RecordTabs[c.index].title->text().contains(QString::number(loaded) + u8(" 条")));
        EXPECT_TRUE(page->RecordTabs[c.index].currentId->isEmpty());
        // Back to the entry tab.
        PageDrive::click(page->findChild<QPushButton*>(
            c.index == 0 ? "btnBackEntry" : c.index == 1 ? "btnCloseTraining" : "btnClosePublish"));
        EXPECT_EQ(page->TabStaffInfo->currentWidget(), page->tbEntry);
    }
}

TEST_F(StaffTabsTest, JudgeResumeTitleScoresAndDepartures)
{
    open(27, 23, true);
    page->cmbSport->setCurrentIndex(page->cmbSport->findText(u8("田径")));
    page->RunStaffQuery();
    show("S0301");
    const QString year = QString::number(QDate::currentDate().year());
    EXPECT_TRUE(page->lbTitle_Judge->text().startsWith(u8("罗裁判 执裁简历资料 共有：2 条，上年度积分：")));
    EXPECT_TRUE(page->lbTitle_Judge->text().endsWith(u8("，个人总积分：18分")));
    ASSERT_EQ(page->ListResume_Judge->count(), 2);
    EXPECT_EQ(page->ListResume_Judge->item(0)->text(), u8("裁判长\t示范市田径锦标赛【市级比赛】\t田径"));
    EXPECT_EQ(TDM::ListItemDetail(page->ListResume_Judge->item(0)), u8("2024-06-01至2024-06-03\t共3天\t每天4分\t共计12分"));
    PageDrive::click(page->btnAdd_Judge);
    EXPECT_EQ(page->edtSport_Judge->text(), u8("田径"));
    EXPECT_TRUE(page->edtStardate_Judge->text().isEmpty());
    page->edtStardate_Judge->setText("2025-01-01");
    page->edtEnddate_Judge->setText("2025-01-02");
    page->edtGameName_Judge->setEditText(u8("手写的赛事"));
    page->edtGameAddress_Judge->setText(u8("体育场"));
    page->cmbJudgeGameClass->setCurrentIndex(0);
    DialogService::ClearShownTexts();
    page->btnSave_Judge->setEnabled(true);
    PageDrive::click(page->btnSave_Judge);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("请选择裁判岗位")});
    page->cmbJudgeDuty->setCurrentIndex(0);
    PageDrive::click(page->btnSave_Judge);
    const auto sent = titled("Interface_Coach_Function", "judgeresumenew");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(keysOf(sent[0]), "orgid userid mstaffid staffid functionpass startdate enddate sport gamename address "
                               "gameclass dutyname id functitle");
    EXPECT_EQ(sent[0].value("gamename"), "手写的赛事");
    EXPECT_EQ(page->ListResume_Judge->count(), 3);
    // The back button does nothing in mode 23.
    page->btnBackJudgeResume->setEnabled(true);
    PageDrive::click(page->btnBackJudgeResume);
    EXPECT_EQ(page->TabStaffInfo->currentWidget(), page->tbResume_Judge);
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
    EXPECT_TRUE(list->item(1)->text().endsWith(u8("【--年】")));
    EXPECT_EQ(TDM::ListItemDetail(list->item(1)), u8("田径\t\t----\t\t主教练\t\t全国青年赛第三名"));
    EXPECT_TRUE(TDM::ListItemData(list->item(1), "sport").isEmpty());
    PageDrive::click(page->findChild<QPushButton*>("btnAdd_Resume"));
    auto* start = page->findChild<QLineEdit*>("edtStardate_Resume");
    auto* end = page->findChild<QLineEdit*>("edtEnddate_Resume");
    auto* years = page->findChild<QLineEdit*>("edtYears_Resume");
    const struct {
        const char* start;
        const char* end;
        const char* years;
    } cases[] = {{"2015-03-01", "2019-01-10", "4"}, {"2019-03-01", "2019-01-10", "0"}, {"2020-03-01", "2019-01-10", ""}};
    for (const auto& c : cases) {
        start->setText(c.start);
        end->setText(c.end);
        years->clear();
        PageDrive::enterField(end);
        PageDrive::leaveField(end);
        EXPECT_EQ(years->text(), c.years) << c.start;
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

TEST_F(StaffTabsTest, EntryPicturesByPhotoTypeAndTheAfterSaveCallback)
{
    open(23, 1, false);
    page->ShowStaff("S0002");
    for (const auto& [index, type, list, add, clear] :
         {std::tuple{1, "23", "ListTraining", "btnAddPic_Training", "btnDelPic_Training"},
          std::tuple{2, "24", "ListPublish", "btnAddPic_Publish", "btnDelPic_Publish"}}) {
        SCOPED_TRACE(type);
        page->OpenRecordTab(index);
        auto* rows = page->findChild<TItemListView*>(QString::fromLatin1(list));
        auto* addPicture = page->findChild<QPushButton*>(QString::fromLatin1(add));
        auto* clearPicture = page->findChild<QPushButton*>(QString::fromLatin1(clear));
        EXPECT_FALSE(addPicture->isEnabled());
        server().clearRequests();
        clickItem(rows, rows->item(0));
        // The entry's picture is read by its id; none stored: add allowed.
        const auto read = titled("Interface_Coach_Function", "photo");
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].value("phototype"), type);
        EXPECT_EQ(read[0].value("photoid"), TDM::ListItemData(rows->item(0), index == 1 ? "trainingid" : "publishid")
                                                .toStdString());
        EXPECT_TRUE(addPicture->isEnabled());
        // The take sets the frame up with the 640 x 480 box.
        PageDrive::click(addPicture);
        EXPECT_FALSE(page->plPhoto->isHidden());
        page->plPhoto->hide();
        // The frame's callback after a stored picture: no second one until it is cleared.
        page->OnStaffPhotoSaved(page->ShownStaffId, QString::fromLatin1(type).toInt());
        EXPECT_FALSE(addPicture->isEnabled());
        EXPECT_TRUE(clearPicture->isEnabled());
    }
    // Photo types 20 to 22 refresh the state text.
    server().clearRequests();
    page->OnStaffPhotoSaved("S0002", 21);
    EXPECT_EQ(titled("Interface_Coach_Function", "photostatus").size(), 1u);
    page->OnStaffPhotoSaved("S0002", 30);
    EXPECT_EQ(titled("Interface_Coach_Function", "photostatus").size(), 1u);
}

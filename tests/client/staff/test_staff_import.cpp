// The pasted-row import of sports-school coaches: the tab's preparation, the
// title line the column boxes write, the checks before the first row, the
// request of each row, the splitting of pasted cells, the skipped rows and
// the question after a refused row.
#include "StaffReportTestSupport.h"
#include "DuringHeldCall.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTimer>

namespace {

// The keys of one coachreg request in sending order, separated by single spaces, compared whole
// with keysOf, so a missing, extra or moved key fails. The compiler joins the literals, so each
// one but the last must end in a space; without it "mobile" and "postalcode" would fuse into one
// word.
const char* const kKeys =
    "orgid staffid mstaffid sourcemode stafftype functionpass unit sport name idcard adress department duty mobile "
    "postalcode gender birthday unittime dutytime dutytype dutylevel coachtype class politics politicstime nation "
    "native school major education degree graduatetime teacherage post professional professionaltime remark email "
    "functitle";

}  // namespace

class StaffImportTest : public StaffReportTest {
protected:
    void SetUp() override
    {
        StaffReportTest::SetUp();
        open(23, 3);
        openTab();
        // The staff query after the import asks for a unit or a sport.
        ASSERT_GT(page->cmbSport->count(), 0);
        // With no sport chosen the import ends at a message, as the test of the checks shows. If
        // the list is empty, the assertion above fails in SetUp and GoogleTest does not run the
        // test body.
        page->cmbSport->setCurrentIndex(0);
    }

    // The click is aimed at a point near the panel's corner; with no point given, QTest would
    // click the centre.
    void openTab() { QTest::mouseDClick(page->plFunc_Athlete, Qt::LeftButton, {}, QPoint(3, 3)); }

    // Clicks toggle, so naming a box that is already ticked takes its column out again. New
    // columns join at the end, so the order of the names here is the order of the cells in a
    // pasted row.
    void tick(std::initializer_list<const char*> boxes)
    {
        for (const char* b : boxes)
            clickTick(b);
    }

    QString text() const { return page->edtAthleteInfo->toPlainText(); }

    std::vector<devserver::RecordedRequest> registrations() { return titled("Interface_Coach_Function", "coachreg"); }
    // Counts everything recorded so far, so a test compares it with a count taken earlier or
    // clears the record first.
    std::size_t refreshes() { return titled("Interface_Staff_Function", "stafflist").size(); }

    // Pastes the rows under the title line and runs the import, the question answered Yes.
    void import(const QString& rows)
    {
        // Keeps the title line and replaces everything below it, so the columns must be ticked
        // before this call. From "【姓名】\n " section keeps "【姓名】"; the space after the line break
        // goes too and does not end up in front of the first row.
        page->edtAthleteInfo->setPlainText(text().section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n') + rows);
        // The question comes up inside the click, so its answer has to be queued before it.
        DialogService::PushAnswer(DialogService::Yes);
        click("btnStaffImport");
    }
};

// The column list serves as the marker for a preparation: the ticked columns must survive a second
// double click and be gone after the page is set up anew.
TEST_F(StaffImportTest, TheDoubleClickOpensAndPreparesTheTabOncePerSetUp)
{
    EXPECT_EQ(page->TabStaffInfo->currentWidget(), page->tbStaffImport);
    EXPECT_TRUE(text().isEmpty());
    EXPECT_EQ(page->cmbStaffType->currentText(), u8("教练"));
    tick({"chkInfoName", "chkBirthDay", "chkInfoIDCard"});
    // Ticking the identity number locks the birthday box, which was ticked a moment before.
    EXPECT_FALSE(page->chkBirthDay->isEnabled());
    // A second double click in the same set-up keeps the columns and the text.
    page->TabStaffInfo->setCurrentWidget(page->tbEntry);
    // Another tab was brought to the front first, so the next check proves that this double click
    // switches back.
    openTab();
    EXPECT_EQ(page->TabStaffInfo->currentWidget(), page->tbStaffImport);
    // Still three: the birthday column keeps its place under a placeholder name when the identity
    // number is ticked.
    EXPECT_EQ(page->ImportColumnList.size(), 3);
    // A new set-up prepares it again, the two boxes usable again.
    open(23, 3);
    openTab();
    EXPECT_TRUE(page->ImportColumnList.isEmpty());
    EXPECT_TRUE(text().isEmpty());
    for (QCheckBox* box : page->ImportColumnBoxes)
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_TRUE(page->chkBirthDay->isEnabled());
    EXPECT_TRUE(page->chkGender->isEnabled());
    // The loop above would pass on an empty list; the fixed count rules that out.
    EXPECT_EQ(page->ImportColumnBoxes.size(), 34);
    // Other modes have no import tab.
    open(23, 1);
    openTab();
    EXPECT_NE(page->TabStaffInfo->currentWidget(), page->tbStaffImport);
}

// The steps run on one page and build on each other, so a step moved or inserted changes what the
// later ones must expect.
TEST_F(StaffImportTest, TheColumnBoxesWriteTheTitleLine)
{
    struct Step {
        const char* box;
        const char* list;  // the column list joined by ","
        const char* text;  // the whole text box
    };
    // Ticking the identity number leaves gender and birthday their places but renames them to
    // 不导入列X and 不导入列9, so cells to the right do not shift. The title is then written with spaces
    // instead of tabs. Unticking it does not bring the two names back, and tabs return with the
    // next ordinary column.
    const Step steps[] = {
        {"chkInfoName", "姓名", "【姓名】\n "},
        {"chkBirthDay", "姓名,出生日期", "【姓名\t出生日期】\n "},
        {"chkGender", "姓名,出生日期,性别", "【姓名\t出生日期\t性别】\n "},
        {"chkInfoIDCard", "姓名,不导入列9,不导入列X,身份证号码", "【姓名 不导入列9 不导入列X 身份证号码】\n "},
        // Disabled while the identity number is ticked: the click changes nothing.
        {"chkGender", "姓名,不导入列9,不导入列X,身份证号码", "【姓名 不导入列9 不导入列X 身份证号码】\n "},
        {"chkInfoIDCard", "姓名,不导入列9,不导入列X", "【姓名 不导入列9 不导入列X】\n "},
        {"chkNation", "姓名,不导入列9,不导入列X,民族", "【姓名\t不导入列9\t不导入列X\t民族】\n "},
        {"chkTemp3", "姓名,不导入列9,不导入列X,民族,不导入列3", "【姓名\t不导入列9\t不导入列X\t民族\t不导入列3】\n "},
        {"chkNation", "姓名,不导入列9,不导入列X,不导入列3", "【姓名\t不导入列9\t不导入列X\t不导入列3】\n "},
    };
    for (const Step& s : steps) {
        clickTick(s.box);
        EXPECT_EQ(page->ImportColumnList.join(QLatin1Char(',')), u8(s.list)) << s.box;
        EXPECT_EQ(text(), u8(s.text)) << s.box;
    }
    // The box is still ticked although its column is now a placeholder: after the identity number
    // is unticked, the ticks and the column list no longer say the same.
    EXPECT_TRUE(page->chkBirthDay->isChecked());
    EXPECT_TRUE(page->chkBirthDay->isEnabled());
    // Rows pasted below the title stay when the title changes.
    page->edtAthleteInfo->setPlainText(text() + u8("张三\t1\t2\t3"));
    clickTick("chkMobile");
    // The space before 张三 is the one that followed the title's line break when the row was
    // appended; rewriting the title leaves it alone.
    EXPECT_EQ(text(), u8("【姓名\t不导入列9\t不导入列X\t不导入列3\t电话或手机】\n 张三\t1\t2\t3"));
}

TEST_F(StaffImportTest, TheChecksComeInOrderAndSendNothing)
{
    // With an empty box the click ends silently, before any message.
    page->edtAthleteInfo->clear();
    click("btnStaffImport");
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());

    // Four columns, enough in number but without the name, so the first message is the one about
    // the name.
    tick({"chkMobile", "chkDuty", "chkEmail", "chkRemark"});
    click("btnStaffImport");
    // The second click on email and remark removes them, leaving mobile, duty and name.
    tick({"chkEmail", "chkRemark", "chkInfoName"});  // three columns, the name among them
    click("btnStaffImport");
    // Email returns as the fourth column, which is enough to reach the question; No ends the
    // import there.
    tick({"chkEmail"});
    DialogService::PushAnswer(DialogService::No);
    click("btnStaffImport");
    page->cmbStaffType->setCurrentIndex(-1);
    DialogService::PushAnswer(DialogService::Yes);
    click("btnStaffImport");
    // The type is valid again, so the missing sport is what stops the next click.
    page->cmbStaffType->setCurrentIndex(0);
    page->cmbSport->setCurrentIndex(-1);
    DialogService::PushAnswer(DialogService::Yes);
    click("btnStaffImport");
    const QString question = u8("是否确实要导入所有的人员信息？\r\r该操作具有风险，请谨慎操作！");
    // The texts pile up over the whole test. Comparing the full list shows that the two column
    // checks come before the question, while the missing type and the missing sport are reported
    // after it is answered Yes.
    EXPECT_EQ(DialogService::ShownTexts(),
              QStringList({u8("导入的资料项必须包含有人员姓名！"), u8("选择的资料项太少！"), question, question,
                           u8("请选择导入人员类别！"), question, u8("请先选择注册项目！")}));
    EXPECT_TRUE(registrations().empty());
    EXPECT_TRUE(page->ProgressBar2->isHidden());
}

TEST_F(StaffImportTest, EachRowGoesAsOneRegistrationWithItsCellsInPlace)
{
    // Ten columns in this order, so the sixth cell of a row is the sport and the eighth, under
    // chkTemp1, is to be dropped.
    tick({"chkInfoName", "chkGender", "chkBirthDay", "chkAddress", "chkEmail", "chkSport", "chkRemark", "chkTemp1",
          "chkUnitTime", "chkMobile"});
    // A known value, looked for in every request below.
    DM->Login.functionpass = "FP";
    const std::size_t before = refreshes();
    import(u8("张 三\t男\t1990/01/02\tXX路 12号\ta/b@x.cn\t田径\t!\t忽略\t2010\\09\\01\t139\n"
              "\t\n"
              "李四\t\t！\t  东湖路3号 \t\t游泳\t注/意\t\t~\t\n"
              "王五 女 1992/3/4 南街 c@d.cn 篮球 备注 x 2012/1/1 137"));
    // Four lines were pasted and three go out: the line holding nothing but a tab is passed over.
    const auto sent = registrations();
    ASSERT_EQ(sent.size(), 3u);
    // The key list is the same whichever columns were ticked; those without a column go with an
    // empty or a fixed value.
    for (const auto& r : sent)
        EXPECT_EQ(keysOf(r), kKeys);
    struct Expected {
        const char *name, *gender, *birthday, *adress, *email, *sport, *remark, *unittime, *mobile;
    };
    // A row with tabs is cut at the tabs alone, so "张 三" keeps its space; the last row has none
    // and is cut at spaces. Cells are trimmed, and a lone "!", "！" or "~" counts as empty. Slashes
    // and backslashes turn into dashes in the date columns but stay in email and remark, and dates
    // are not padded: 1992/3/4 becomes 1992-3-4.
    const Expected rows[] = {
        {"张 三", "男", "1990-01-02", "XX路 12号", "a/b@x.cn", "田径", "", "2010-09-01", "139"},
        {"李四", "", "", "东湖路3号", "", "游泳", "注/意", "", ""},
        {"王五", "女", "1992-3-4", "南街", "c@d.cn", "篮球", "备注", "2012-1-1", "137"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& r = sent[i];
        const Expected& e = rows[i];
        EXPECT_EQ(r.value("name"), e.name);
        EXPECT_EQ(r.value("gender"), e.gender);
        EXPECT_EQ(r.value("birthday"), e.birthday);
        EXPECT_EQ(r.value("adress"), e.adress);
        EXPECT_EQ(r.value("email"), e.email);
        EXPECT_EQ(r.value("sport"), e.sport);
        EXPECT_EQ(r.value("remark"), e.remark);
        EXPECT_EQ(r.value("unittime"), e.unittime);
        EXPECT_EQ(r.value("mobile"), e.mobile);
        EXPECT_EQ(r.value("orgid"), "DEMO01");
        EXPECT_EQ(r.value("staffid"), "S0001");
        EXPECT_EQ(r.value("mstaffid"), "S0001");
        EXPECT_EQ(r.value("sourcemode"), "EXCEL");
        EXPECT_EQ(r.value("stafftype"), "23");
        EXPECT_EQ(r.value("functionpass"), "FP");
        // No column was ticked for this one, so it shows the value sent by default.
        EXPECT_EQ(r.value("coachtype"), "0");
        EXPECT_EQ(r.value("class"), "");
        EXPECT_EQ(r.value("unit"), "");
        EXPECT_EQ(r.value("idcard"), "");
    }
    // The one text is the import's question, so the blank line was not reported as a short row.
    EXPECT_EQ(DialogService::ShownTexts().size(), 1) << DialogService::ShownTexts().join("#").toStdString();
    EXPECT_TRUE(page->ProgressBar2->isHidden());
    // One refresh for the whole import, not one for each row.
    EXPECT_EQ(refreshes(), before + 1);
}

TEST_F(StaffImportTest, WithoutASportColumnTheChosenSportGoes)
{
    // Four columns without the sport; the middle row below has three cells and is therefore short.
    tick({"chkInfoName", "chkDuty", "chkMobile", "chkRemark"});
    ASSERT_GT(page->cmbSport->count(), 0);
    page->cmbSport->setCurrentIndex(0);
    import(u8("赵六\t教练\t135\t无\n"
              "短行\t教练\t135\n"
              "钱七\t助教\t136\t无"));
    const auto sent = registrations();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].value("sport"), page->cmbSport->itemText(0).toStdString());
    // The second request holds the third pasted row: a short row is skipped without ending the
    // import.
    EXPECT_EQ(sent[1].value("name"), u8("钱七").toStdString());
    // The short row is named once at the end.
    EXPECT_EQ(DialogService::ShownTexts().value(1), u8("以下行的资料项不足，未导入：第2行"));
}

// The rows are pasted without a title line, so the cells must be matched by the ticked boxes. The
// numbers count pasted rows, from 1, whether or not a title stands above them.
TEST_F(StaffImportTest, ShortAndNamelessRowsAreNamedByTheirPastedRow)
{
    tick({"chkInfoName", "chkDuty", "chkMobile", "chkRemark"});
    // The third row has its cells but no name: it is short too.
    page->edtAthleteInfo->setPlainText(u8("短行\t教练\n赵六\t教练\t135\t无\n\t教练\t137\t无"));
    DialogService::PushAnswer(DialogService::Yes);
    click("btnStaffImport");
    EXPECT_EQ(registrations().size(), 1u);
    // contains compares whole strings, so the list of row numbers must match exactly.
    EXPECT_TRUE(DialogService::ShownTexts().contains(u8("以下行的资料项不足，未导入：第1、3行")))
        << DialogService::ShownTexts().join(" | ").toStdString();
}

TEST_F(StaffImportTest, ARefusedRowAsksWhetherToStop)
{
    tick({"chkInfoName", "chkInfoIDCard", "chkMobile", "chkSport"});
    // The second row's number is registered already: the stand-in refuses it.
    const QString rows = u8("新甲\t110101200001010011\t131\t田径\n"
                            "新乙\t110101198504180011\t132\t田径\n"
                            "新丙\t110101200001010033\t133\t田径");
    const std::size_t before = refreshes();
    // Answers are used up in the order they are queued, so the import's question comes first and
    // the refused row's second.
    DialogService::PushAnswer(DialogService::Yes);  // the import's question
    DialogService::PushAnswer(DialogService::Yes);  // stop after the refused row
    page->edtAthleteInfo->setPlainText(text().section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n') + rows);
    click("btnStaffImport");
    // The third row was never sent.
    EXPECT_EQ(registrations().size(), 2u);
    const QStringList shown = DialogService::ShownTexts();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1], u8("新乙\t110101198504180011\t132\t田径\r添加失败！\r该身份证号已注册！\r\r 是否终止添加后续记录？"));
    // Stopping also leaves out the refresh, although the first row did get registered.
    EXPECT_EQ(refreshes(), before);
    EXPECT_TRUE(page->ProgressBar2->isHidden());
    // The row sent before the refusal stays in the table; stopping undoes nothing.
    EXPECT_EQ(rowsOn(u8("select Name from Info_Staff where IDCard='110101200001010011'")), 1);

    // Going on sends the rest and refreshes the list.
    server().clearRequests();
    DialogService::ClearShownTexts();
    // Drops the first row, whose identity number is in the table by now, so that 新乙 is again the
    // one refused.
    page->edtAthleteInfo->setPlainText(text().section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n')
                                       + rows.section(QLatin1Char('\n'), 1));
    DialogService::PushAnswer(DialogService::Yes);
    // No means going on with the remaining rows.
    DialogService::PushAnswer(DialogService::No);
    click("btnStaffImport");
    EXPECT_EQ(registrations().size(), 2u);
    EXPECT_EQ(refreshes(), 1u);
    EXPECT_EQ(rowsOn(u8("select Name from Info_Staff where IDCard='110101200001010033'")), 1);
}

// A second click on the import while its rows go sends no row twice.
TEST_F(StaffImportTest, TheImportTakesNoClickWhileItRuns)
{
    tick({"chkInfoName", "chkGender", "chkBirthDay", "chkMobile"});
    page->edtAthleteInfo->setPlainText(text().section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n')
                                       + u8("张三\t男\t1990-01-02\t139\n李四\t女\t1991-02-03\t138"));
    // The first row's reply is held back, which keeps the import in the middle of its run while
    // the second click is made. The reply serves one request, so the second row is answered as
    // usual.
    devserver::Reply slow;
    slow.held = true;
    server().answerOnce(devserver::Role::Org, "Interface_Coach_Function", slow, "coachreg");
    server().clearRequests();
    DialogService::ClearShownTexts();
    DialogService::PushAnswer(DialogService::Yes);
    // A spare answer: if the second click did start another import, its question would get a Yes
    // and the extra registrations would show in the count.
    DialogService::PushAnswer(DialogService::Yes);
    auto* button = page->LayoutForm->findChild<QPushButton*>(QStringLiteral("btnStaffImport"));
    ASSERT_NE(button, nullptr);
    // Must exist before the first click, since it acts while that click's request is waiting.
    const TDuringHeldCall second(server(), [button] { QTest::mouseClick(button, Qt::LeftButton); });
    PageDrive::click(button);
    // Lets events still queued from the second click be handled before anything is counted.
    QCoreApplication::processEvents();
    // Without this the counts below would also hold if the second click had never been made.
    EXPECT_TRUE(second.ran());
    EXPECT_EQ(registrations().size(), 2u);
    // The held-back click asked nothing and met no running call.
    EXPECT_EQ(DialogService::ShownTexts().filter(u8("是否")).size(), 1);
    EXPECT_TRUE(DialogService::ShownTexts().filter(u8("尚未完成")).isEmpty());
}

// Coach plan documents: the upload under the naming rule (by drop and by the
// open dialog), the view of the current document and its delete, against
// the stand-in's demo answers.
#include "ResultTestSupport.h"
#include "../RightClickTestSupport.h"

#include "ComboEdit.h"
#include "DemoReplies.h"
#include "DuringHeldCall.h"
#include "FileDrag.h"
#include "FileDialogService.h"
#include "FileDropArea.h"
#include "ItemListView.h"
#include "ShellOpen.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

using devserver::Reply;
using devserver::Role;

// The check, the upload, the view and the delete share this method and differ in functitle
// ("newplan", "uploadplan", "planpdf", "deleteplan"). An empty request list for it therefore shows
// that none of the four was sent. The tree and the document list come from
// Interface_School_Function instead.
const QString kPlanMethod = QStringLiteral("Interface_CoachPlan_Function");

}  // namespace

// Drives the plan page through its own widgets while the file dialog and the shell opener run from
// a script, then judges the outcome by the requests the demo server recorded, the rows in its
// database, the files written and the page's title. A test signs in and opens the plans first,
// since the helpers below act on a page that is already loaded. Scripted answers have to be queued
// before the click that uses them.
class PlanFilesTest : public ResultDemoTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below already use what it prepares, such
        // as DM and the server.
        ResultDemoTest::SetUp();
        FileDialogService::UseScript(true);
        ShellOpen::UseScript(true);
        // Viewed documents are written below this folder, so the view tests look here and not in
        // the user's own Documents.
        DM->DocumentsFolder = filePath("Documents");
        // The platform's day, so that a built name is known in advance.
        server().answer(Role::Central, "Interface_Common_Function_Portal",
                        devserver::rowsOf({{"datetimestr", "20240315"}}), "datetime");
    }

    void TearDown() override
    {
        // These switches are static and outlive the fixture object. They are put back before the
        // base tears down, so a later test in the same process does not inherit the script.
        ShellOpen::UseScript(false);
        FileDialogService::UseScript(false);
        ResultDemoTest::TearDown();
    }

    // Fills the login record directly, without the login dialog. The user flag is what sets the
    // roles apart in these tests: 23 signs in a school coach, 30 a manager, while the power, sport
    // and school stay the same for both.
    void signIn(int userflag, const char* userid, const char* staffid, const char* name)
    {
        LoginRecord& login = DM->Login;
        login.userid = userid;
        login.staffid = staffid;
        login.name = u8(name);
        login.userflag = userflag;
        login.userpower = 9;
        login.sport = u8("田径");
        login.schoolid = "SCH01";
        login.schoolname = u8("示范市体育运动学校");
        login.isschoolcoach = true;
        // The client is handed its session user from the record, so this must follow the
        // assignments above. Otherwise requests would carry the ids of whoever was signed in
        // before.
        DM->InterfaceClient->SetSessionUser(login.orgid, login.userid, login.staffid, login.functionpass);
    }

    // The school coach as the main window opens his plans.
    void openAsCoach()
    {
        // Coach and school match the demo data: staff id S0002 owns the documents that the upload
        // and delete tests look up afterwards.
        signIn(23, "13800000002", "S0002", "李卫东");
        page->SetPlanSchool("SCH01", u8("示范市体育运动学校"));
        page->OpenCoachPlans();
        // Opening the page already sends requests and may show texts. Both logs are emptied here
        // so that a test's counts cover its own actions alone.
        server().clearRequests();
        DialogService::ClearShownTexts();
    }

    // Writes a real file into the test's temporary directory and returns its full path. The file
    // is closed when the local object goes out of scope, so the bytes are on disk before the page
    // reads them. A second call with the same name replaces the content, which the overwrite test
    // relies on.
    QString planFile(const QString& name, const QByteArray& bytes = "%PDF-1.4 plan")
    {
        const QString path = QDir(files.path()).filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }

    // The answer is queued before the click, because the button's handler asks for the file while
    // the click is still being processed.
    void chooseFile(const QString& path)
    {
        FileDialogService::PushAnswer(path, 1);
        click("btnOpen_CoachPlan");
    }

    // The naming aid: ticked, with the plan type of that row ("" none).
    void setNamingAid(bool ticked, int typeRow)
    {
        // A click toggles the box, so it is made only when the present state differs from the
        // wanted one. Asking twice for a ticked box leaves it ticked.
        auto* box = control<QCheckBox>("chkFormatFileName");
        if (box->isChecked() != ticked)
            clickTick("chkFormatFileName");
        // A negative row leaves the type box as it is. It does not clear an earlier choice, so a
        // caller that needs "no type" has to reset the box itself.
        if (typeRow >= 0)
            chooseItem("cmbPlanType", typeRow);
    }

    // Picks the recorded calls with one functitle, in the order they arrived. The result reaches
    // back to the last clearRequests(), so a test that counts calls clears the log just before the
    // action it measures.
    std::vector<devserver::RecordedRequest> planRequests(const std::string& title)
    {
        std::vector<devserver::RecordedRequest> out;
        for (const auto& request : server().requests(kPlanMethod.toStdString()))
            if (request.value("functitle") == title)
                out.push_back(request);
        return out;
    }

    // Reads the table directly, so a test sees what was really stored and not what a reply
    // claimed. The document name has no extension: a file checked as "X-20240315.PDF" is looked up
    // as "X-20240315".
    std::vector<devserver::DemoRow> storedPlans(const std::string& docName)
    {
        return devserver::demoQuery(database,
                                    "select DocID, StaffID, DocTypeInt, DocClass, PlanYear, PlanMonth, FileName, "
                                    "Content from Info_Coach_Plans where DocName = ?1",
                                    {docName});
    }

    // The page reports progress and failures as a suffix of this label, in the form
    // "教练训练计划管理--上传失败--...". The bare heading means that nothing is being reported.
    QString title() const { return page->lbFormTitle->text(); }

    // One coach's leaf of weekly plans and its two documents.
    static std::string planTree(const char* counts)
    {
        // The count is the one part that varies. The tree shows it in the leaf's text, so "2"
        // gives a leaf ending in 【2篇】.
        return std::string(R"([{"groupname":"田径训练中心","doctype":"周计划","doctypeint":"104","name":"李卫东",)"
                           R"("staffid":"S0002","planyear":"2024","planmonth":"03","counts":")") +
               counts + R"(","docclass":"1","schoolid":"SCH01"}])";
    }
    static std::string planRow(const char* docId, const char* docName)
    {
        // Type, staff id and month agree with the row from planTree, so the list fits the leaf it
        // is shown for.
        return std::string(R"({"docid":")") + docId + R"(","docname":")" + docName +
               R"(","filename":"w.pdf","docstatus":"1","doctype":"周计划","doctypeint":"104",)"
               R"("plandate":"2024-03-04","doctime":"2024-03-04 10:00:00","docsize":"12.0KB",)"
               R"("staffid":"S0002","schoolid":"SCH01"})";
    }
    // Sets standing answers for the tree and for the list. They stay the same however often they
    // are asked for, so a later upload or delete does not show in them unless the test replaces
    // them.
    void answerPlans(const std::string& tree, const std::string& list)
    {
        server().answer(Role::Org, "Interface_School_Function", Reply::rows(parsedJson(tree), 8), "plancoachlist");
        server().answer(Role::Org, "Interface_School_Function", Reply::rows(parsedJson(list), 8), "planlist");
    }
    // The order matters to the callers: list row 0 is document 41 and row 1 is document 42.
    void answerTwoPlans()
    {
        answerPlans(planTree("2"), "[" + planRow("41", "田径-周计划-李卫东-20240304") + "," +
                                       planRow("42", "田径-周计划-李卫东-20240311") + "]");
    }

    // Follows the first child down to an item without children and returns null for an empty tree.
    // Call it again after each reload, since the items of the earlier tree are gone by then.
    QTreeWidgetItem* planLeaf() const
    {
        QTreeWidgetItem* item = page->treeCoachs->topLevelItem(0);
        while (item && item->childCount() > 0)
            item = item->child(0);
        return item;
    }

    // The leaf, then the document of that row, clicked as a user clicks them.
    void clickPlan(int row)
    {
        // The assertions in this helper end the helper but not the test that called it, so a
        // failure here can be followed by further ones in the caller.
        QTreeWidgetItem* leaf = planLeaf();
        ASSERT_NE(leaf, nullptr);
        // Scrolling to the leaf also expands its parents. Without that, a leaf in a closed branch
        // has no usable rectangle to click.
        page->treeCoachs->scrollToItem(leaf);
        QTest::mouseClick(page->treeCoachs->viewport(), Qt::LeftButton, {},
                          page->treeCoachs->visualItemRect(leaf).center());
        // The click on the leaf fills the list. The count is checked before item(row) is used,
        // which would be null for a row that is not there.
        ASSERT_GT(page->ListCoachPlans->count(), row);
        const QRect rect = page->ListCoachPlans->visualItemRect(page->ListCoachPlans->item(row));
        // The point lies 20 pixels inside the row's left edge. The click is meant to select the
        // row; its button is pressed by pressRowButton.
        QTest::mouseClick(page->ListCoachPlans->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 20, rect.center().y()));
        // Confirms that the page took over the clicked row, since the view, delete and upload that
        // follow depend on the current document.
        ASSERT_EQ(page->SelectedDocId, TDM::ListItemData(page->ListCoachPlans->item(row), "docid"));
    }

    // The row's "操作" button; the menu opens.
    void pressRowButton(int row)
    {
        // The list works out where its button is drawn, so the click follows the real layout. An
        // empty rectangle would mean that the row shows no button.
        const QRect button = page->ListCoachPlans->buttonRect(page->ListCoachPlans->item(row));
        ASSERT_FALSE(button.isEmpty());
        QTest::mouseClick(page->ListCoachPlans->viewport(), Qt::LeftButton, {}, button.center());
        ASSERT_TRUE(waitUntil([&] { return page->pmFunc_CoachPlan->isVisible(); }, 2000));
    }

    // Clicks the entry inside the open menu and does not trigger the action directly, so an entry
    // that is hidden for the present user or mode fails here. Waiting for the menu to close keeps
    // the next press from meeting a menu that is still open.
    void chooseMenuItem(QAction* action)
    {
        QMenu* menu = page->pmFunc_CoachPlan;
        ASSERT_TRUE(action->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        EXPECT_TRUE(waitUntil([&] { return !menu->isVisible(); }, 2000));
    }

    // Goes through the row's button, so the row becomes the current document first, whichever row
    // was clicked before.
    void viewPlanOfRow(int row)
    {
        pressRowButton(row);
        chooseMenuItem(page->mCoachPlan_View);
    }

    // Holds the files to be uploaded. The directory and its content are removed together with the
    // fixture object.
    QTemporaryDir files;
};

// Tries the naming aid on one file after another and compares the name sent with "newplan". With
// aid and type set, the name is sport, type, coach and day joined by hyphens, then the extension
// in capitals. In the other cases the file's own name goes out unchanged.
TEST_F(PlanFilesTest, TheRuleCheckGetsTheNameTheNamingAidBuilds)
{
    openAsCoach();
    ASSERT_FALSE(page->plPlanFileAttach->isHidden());
    EXPECT_EQ(page->lbCoachSport->text(), u8("田径-"));
    EXPECT_EQ(page->lbCoachName->text(), u8("-李卫东-"));
    // The case table addresses the types by row: 0 is 年度计划, 3 is 周计划 and 9 is 周总结.
    ASSERT_EQ(page->cmbPlanType->count(), 10);
    EXPECT_EQ(page->cmbPlanType->itemText(3), u8("周计划"));

    // Taking "计划|20240301.pdf" as an example: the base name splits at "|" into 计划 and 20240301,
    // the second piece stands in for the day, and the result is 田径-周计划-李卫东-20240301.PDF.
    struct Case {
        const char* file;
        bool ticked;
        int typeRow;  // -1: no type chosen
        const char* checkedName;
    } cases[] = {
        {"计划.pdf", true, 3, "田径-周计划-李卫东-20240315.PDF"},            // one piece: the platform's day
        {"计划|20240301.pdf", true, 3, "田径-周计划-李卫东-20240301.PDF"},   // two pieces: the second one
        {"计划.第二稿.doc", true, 0, "田径-年度计划-李卫东-20240315.DOC"},   // the base name ends at the first dot
        {"plan.Docx", true, 9, "田径-周总结-李卫东-20240315.DOCX"},          // the extension in upper case
        {"|.pdf", true, 3, "|.pdf"},                                         // no piece: the file's own name
        {"a|b|c.pdf", true, 3, "a|b|c.pdf"},                                 // three pieces
        {"计划.pdf", false, 3, "计划.pdf"},                                   // unticked
        {"周计划.pdf", true, -1, "周计划.pdf"},                                // no type
    };
    for (const Case& c : cases) {
        // The type box can be edited, so both the index and the typed text are cleared. Otherwise
        // the case with row -1 would still carry the type of the case before it.
        page->cmbPlanType->setCurrentIndex(-1);
        page->cmbPlanType->setEditText(QString());
        setNamingAid(c.ticked, c.typeRow);
        server().clearRequests();
        chooseFile(planFile(u8(c.file)));
        const auto checks = planRequests("newplan");
        // Exactly one check per file; the assertion also protects the access to checks[0] below.
        ASSERT_EQ(checks.size(), 1u) << c.file;
        EXPECT_EQ(checks[0].value("filename"), c.checkedName) << c.file;
    }
}

// Follows one upload from end to end. The built name is used for the check, the file's own name
// goes with the content, and the document is stored under the checked name.
TEST_F(PlanFilesTest, ACoachsUploadSendsTheCheckedNameThenTheFileUnderItsOwnName)
{
    openAsCoach();
    setNamingAid(true, 3);
    // The explicit length is needed because the data holds a zero byte, at which a plain C string
    // would end. The zero and the 0xff show that the content travels as bytes and not as text.
    const QByteArray bytes("%PDF-1.4\r\n\x00\xff week plan", 21);
    chooseFile(planFile(u8("第11周.pdf"), bytes));

    const auto requests = server().requests(kPlanMethod.toStdString());
    ASSERT_EQ(requests.size(), 2u);
    const auto& check = requests[0];
    // keys() is compared as a list, so this fixes the order of the fields as well as their
    // presence.
    EXPECT_EQ(check.keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "staffid",
                                                      "filename", "functitle"}));
    EXPECT_EQ(check.value("functitle"), "newplan");
    EXPECT_EQ(check.value("staffid"), "");  // no list item clicked: the naming rule finds the coach
    EXPECT_EQ(check.value("functionpass"), "F0002-7d793037a0760186");  // refreshed from the staff record
    EXPECT_EQ(check.value("filename"), u8("田径-周计划-李卫东-20240315.PDF").toStdString());

    const auto& upload = requests[1];
    EXPECT_EQ(upload.keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "staffid",
                                                       "filename", "plandate", "docid", "doctype", "pageno",
                                                       "functitle"}));
    EXPECT_EQ(upload.value("functitle"), "uploadplan");
    EXPECT_EQ(upload.value("staffid"), "");
    EXPECT_EQ(upload.value("filename"), u8("第11周.pdf").toStdString());
    // The same day as in the built name: the platform's answer 20240315 from SetUp, written with
    // hyphens.
    EXPECT_EQ(upload.value("plandate"), "2024-03-15");
    // Type row 3, 周计划, is sent as its number 104, which is also what the stored row holds below.
    EXPECT_EQ(upload.value("doctype"), "104");
    EXPECT_EQ(upload.value("pageno"), "1");
    // The content travels outside the named fields, as base64. A missing body becomes an empty
    // string here and fails the comparison instead of throwing.
    EXPECT_EQ(upload.bodyExtra.value_or(""), bytes.toBase64().toStdString());

    const auto stored = storedPlans(u8("田径-周计划-李卫东-20240315").toStdString());
    ASSERT_EQ(stored.size(), 1u);
    // The id in the upload request is the one the document is stored under, so it was settled
    // before the content was sent.
    EXPECT_EQ(stored[0].at("DocID"), upload.value("docid"));
    EXPECT_EQ(stored[0].at("StaffID"), "S0002");
    EXPECT_EQ(stored[0].at("DocTypeInt"), "104");
    EXPECT_EQ(stored[0].at("PlanYear") + stored[0].at("PlanMonth"), "202403");
    EXPECT_EQ(stored[0].at("Content"), bytes.toBase64().toStdString());
    // The tree is loaded again and holds the new document under its group.
    QStringList groups;
    // The new document counts under the group 田径, the first part of the checked name.
    for (int i = 0; i < page->treeCoachs->topLevelItem(0)->childCount(); ++i)
        groups << page->treeCoachs->topLevelItem(0)->child(i)->text(0);
    EXPECT_TRUE(groups.contains(u8("田径【共1篇】"))) << groups.join(" ").toStdString();
    EXPECT_EQ(title(), u8("教练训练计划管理"));
    ASSERT_NE(page->ListCoachPlans, nullptr);
    // The list must be back to the normal pointer once the upload is over; the failed upload
    // further down expects the same.
    EXPECT_EQ(page->ListCoachPlans->cursor().shape(), Qt::ArrowCursor);
}

// Uploads one name three times. The second upload is held open to read the title while it waits,
// and the third goes through normally to show that the stored document is replaced and not
// doubled.
TEST_F(PlanFilesTest, ASecondUploadOfTheSameNameShowsTheOverwriteNotice)
{
    openAsCoach();
    setNamingAid(true, 0);
    chooseFile(planFile(u8("年度.pdf"), "%PDF first"));
    ASSERT_EQ(planRequests("uploadplan").size(), 1u);
    // The id of the first upload is what a repeated upload of the same name must carry again.
    const std::string docId = planRequests("uploadplan")[0].value("docid");

    // The titles shown while the upload waits for its answer.
    Reply slow = devserver::rowsOf({{"docid", docId}});
    // A held reply keeps the page waiting, and only in that time is the overwrite notice visible.
    // Once the answer is in, the title is plain again.
    slow.held = true;
    // This one answer replaces the server's own handling of the second upload, so "%PDF second" is
    // not stored. The stored content is therefore checked after a third upload.
    server().answerOnce(Role::Org, kPlanMethod.toStdString(), slow, "uploadplan");
    QStringList seen;
    // Runs its function while the reply is held and collects the title shown at that moment. It
    // has to exist before the upload starts.
    const TDuringHeldCall during(server(), [&] { seen << title(); });
    server().clearRequests();
    chooseFile(planFile(u8("年度.pdf"), "%PDF second"));
    // Without this check, a callback that did not run would look like a missing notice.
    ASSERT_TRUE(during.ran());
    const auto checks = planRequests("newplan");
    const auto uploads = planRequests("uploadplan");
    ASSERT_EQ(checks.size(), 1u);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].value("docid"), docId);
    EXPECT_TRUE(seen.contains(u8("教练训练计划管理--计划或总结已存在，正在覆盖上传，请稍候......")))
        << seen.join(" | ").toStdString();
    EXPECT_EQ(title(), u8("教练训练计划管理"));

    // The stand-in replaces the stored document.
    chooseFile(planFile(u8("年度.pdf"), "%PDF third"));
    const auto stored = storedPlans(u8("田径-年度计划-李卫东-20240315").toStdString());
    // Still one row after three uploads, with the first id and the third content.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].at("DocID"), docId);
    EXPECT_EQ(stored[0].at("Content"), QByteArray("%PDF third").toBase64().toStdString());
}

// Hovering is enough to learn which files the drop area accepts. One real drop of two files then
// shows what gets uploaded.
TEST_F(PlanFilesTest, DropsTakeWordAndPdfFilesInAnyCase)
{
    openAsCoach();
    struct Case {
        const char* file;
        bool accepted;
    } cases[] = {
        {"a.pdf", true}, {"b.PDF", true}, {"c.doc", true}, {"d.Doc", true}, {"e.docx", true}, {"f.DOCX", true},
        {"g.xls", false}, {"h.xlsx", false}, {"i.txt", false}, {"noextension", false},
    };
    for (const Case& c : cases) {
        // The second file is a PDF every time, yet "g.xls" is still refused: the first file
        // decides. Hovering judges by name, so the paths need not exist.
        const filedrag::Outcome over =
            filedrag::HoverFiles(page->dtPlans, {u8("/tmp/") + u8(c.file), "/tmp/second.pdf"});
        EXPECT_EQ(over.taken, c.accepted) << c.file;
        if (c.accepted)
            EXPECT_EQ(over.action, Qt::CopyAction) << c.file;
    }
    // Data without files is no upload.
    QMimeData text;
    // The text looks like a file name on purpose. The drop area has to go by the file list in the
    // data and not by its text.
    text.setText("a.pdf");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the event before it returns, so the acceptance can be read on the next
    // line.
    QCoreApplication::sendEvent(page->dtPlans, &enter);
    EXPECT_FALSE(enter.isAccepted());

    // A drop uploads its first file only.
    EXPECT_TRUE(filedrag::DragFiles(page->dtPlans,
                                    {planFile(u8("田径训练中心-年度计划-李卫东-2024.docx"), "word"), planFile("b.pdf")})
                    .dropped);
    // No plan type has been chosen in this test, so the dropped file's own name is checked, with
    // its extension in lower case.
    const auto checks = planRequests("newplan");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].value("filename"), u8("田径训练中心-年度计划-李卫东-2024.docx").toStdString());
    EXPECT_EQ(planRequests("uploadplan").size(), 1u);
}

// Three attempts that must send nothing: a type that is not supported, a path without a file and a
// cancelled dialog.
TEST_F(PlanFilesTest, TheDialogRefusesOtherTypesAndAMissingFileSendsNothing)
{
    openAsCoach();
    chooseFile(planFile("sheet.xls", "xls"));
    ASSERT_EQ(FileDialogService::Requests().size(), 1);
    // The dialog offers Word and PDF only, but the scripted answer can still return an .xls. That
    // exercises the page's own test of the chosen name.
    EXPECT_EQ(FileDialogService::Requests()[0].Filter,
              "Word 97-2003 Files (*.DOc)|*.Doc|Word Files (*.Docx)|*.Docx|PDF Files (*.PDF)|*.pdf");
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("暂不支持该类文档上传！")});

    // This path is built but no file is ever written there.
    chooseFile(QDir(files.path()).filePath("gone.pdf"));
    EXPECT_EQ(title(), u8("教练训练计划管理--上传文件不存在！"));
    // A cancelled dialog does nothing.
    FileDialogService::PushCancel();
    click("btnOpen_CoachPlan");
    // The message of the attempt before is still there, so a cancelled dialog does not even reset
    // the title.
    EXPECT_EQ(title(), u8("教练训练计划管理--上传文件不存在！"));
    // The log was last cleared in openAsCoach, so this covers all three attempts together.
    EXPECT_TRUE(server().requests(kPlanMethod.toStdString()).empty());
}

// The two steps fail separately: first the check, which must stop the upload, then the upload
// after a check that passed. The title names the failed step and adds the server's reason.
TEST_F(PlanFilesTest, ARefusedCheckOrUploadSaysSoInTheTitle)
{
    openAsCoach();
    // The stand-in's naming rule cannot read this name.
    chooseFile(planFile(u8("随便写的.pdf")));
    EXPECT_TRUE(title().startsWith(u8("教练训练计划管理--上传规则检查未通过--文件名不符合命名规则")))
        << title().toStdString();
    EXPECT_TRUE(planRequests("uploadplan").empty());

    // Only "uploadplan" is answered here. The check before it still runs under the server's own
    // rule, so the name used next has to satisfy that rule.
    server().answerOnce(Role::Org, kPlanMethod.toStdString(), Reply::error(-7, u8("存储空间不足").toStdString()),
                        "uploadplan");
    chooseFile(planFile(u8("田径训练中心-周计划-李卫东-202403.pdf")));
    EXPECT_EQ(title(), u8("教练训练计划管理--上传失败--存储空间不足"));
    ASSERT_NE(page->ListCoachPlans, nullptr);
    EXPECT_EQ(page->ListCoachPlans->cursor().shape(), Qt::ArrowCursor);
    // The scripted refusal took the place of the server's handling, so no row may exist under this
    // name.
    EXPECT_TRUE(storedPlans(u8("田径训练中心-周计划-李卫东-202403").toStdString()).empty());

    // The next action clears the suffix.
    filedrag::HoverFiles(page->dtPlans, {"/tmp/x.pdf"});
    EXPECT_EQ(title(), u8("教练训练计划管理"));
}

// For a manager the owner is found from the file name alone. Each case checks the two requests,
// the stored owner and class, and then walks the reloaded tree down to the new document.
TEST_F(PlanFilesTest, AManagerUploadsACoachsAndACentresPlanWithoutClickingADocument)
{
    // The demo school's manager, as the main window opens the tab; no
    // document is clicked, so no plan owner is known to the page.
    signIn(30, "13800000002", "S0002", "李卫东");
    page->SetPlanSchool("SCH01", u8("示范市体育运动学校"));
    page->OpenCoachPlans();
    EXPECT_TRUE(page->plPlanFileAttach->isHidden());
    // The precondition of the whole test: with an owner already known, the requests would carry
    // that staff id and not an empty one.
    ASSERT_TRUE(page->SelectedPlanStaffId.isEmpty());
    DialogService::ClearShownTexts();

    // The first name has four parts (centre, type, coach, date) and is stored for coach S0101 in
    // class 1. The second has three (centre, type, year), names no coach, and is stored without an
    // owner in class 2.
    struct Case {
        const char* file;
        const char* owner;  // as the stand-in's naming rule reads the name
        const char* docClass;
        const char* leafPath;  // the tree's path to the new document's leaf
    } cases[] = {
        {"田径训练中心-周计划-周文斌-20240318.pdf", "S0101", "1", "周计划|周文斌|202403【2篇】"},
        {"田径训练中心-年度计划-2025.docx", "", "2", "年度计划|田径训练中心|2025【1篇】"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        server().clearRequests();
        // The log was cleared one line earlier, so the two requests counted below belong to this
        // file alone.
        chooseFile(planFile(u8(c.file)));
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
        const auto requests = server().requests(kPlanMethod.toStdString());
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass",
                                                                "staffid", "filename", "functitle"}));
        EXPECT_EQ(requests[0].value("functitle"), "newplan");
        EXPECT_EQ(requests[0].value("staffid"), "");
        EXPECT_EQ(requests[0].value("filename"), u8(c.file).toStdString());
        EXPECT_EQ(requests[1].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass",
                                                                "staffid", "filename", "plandate", "docid", "doctype",
                                                                "pageno", "functitle"}));
        EXPECT_EQ(requests[1].value("functitle"), "uploadplan");
        EXPECT_EQ(requests[1].value("staffid"), "");
        // mstaffid is the signed-in user and staffid the plan's owner. The first is filled in even
        // when the second is left to the naming rule.
        EXPECT_EQ(requests[1].value("mstaffid"), "S0002");
        EXPECT_EQ(title(), u8("教练训练计划管理"));

        // Takes the part before the first dot, the form in which the document name is stored.
        const std::string docName = u8(c.file).section('.', 0, 0).toStdString();
        const auto stored = storedPlans(docName);
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0].at("StaffID"), c.owner);
        EXPECT_EQ(stored[0].at("DocClass"), c.docClass);

        // The tree, loaded again, leads to the new document as the user clicks it.
        QTreeWidgetItem* item = nullptr;
        // The centre sits on the second level, below a top item. The condition on item ends both
        // loops at the first match.
        for (int i = 0; i < page->treeCoachs->topLevelItemCount() && !item; ++i)
            for (int j = 0; j < page->treeCoachs->topLevelItem(i)->childCount() && !item; ++j)
                if (page->treeCoachs->topLevelItem(i)->child(j)->text(0).startsWith(u8("田径训练中心")))
                    item = page->treeCoachs->topLevelItem(i)->child(j);
        ASSERT_NE(item, nullptr);
        // For the first case the steps are 周计划, 周文斌 and 202403【2篇】. Each is compared as the
        // beginning of the item's text, so upper levels may carry a count after the name, while
        // the last step includes the count and so proves that the new document was added.
        for (const QString& step : u8(c.leafPath).split('|')) {
            QTreeWidgetItem* next = nullptr;
            QStringList seen;
            for (int i = 0; i < item->childCount(); ++i) {
                seen << item->child(i)->text(0);
                if (item->child(i)->text(0).startsWith(step))
                    next = item->child(i);
            }
            // On failure the message lists the siblings that were there, which shows whether the
            // count or the branch is different.
            ASSERT_NE(next, nullptr) << step.toStdString() << " among " << seen.join(' ').toStdString();
            item = next;
        }
        page->treeCoachs->scrollToItem(item);
        QTest::mouseClick(page->treeCoachs->viewport(), Qt::LeftButton, {},
                          page->treeCoachs->visualItemRect(item).center());
        QStringList listed;
        for (int i = 0; i < page->ListCoachPlans->count(); ++i)
            listed << TDM::ListItemData(page->ListCoachPlans->item(i), "docid");
        // The list may hold older documents of the same month too, so the new id is looked for and
        // no row is assumed.
        EXPECT_TRUE(listed.contains(QString::fromStdString(stored[0].at("DocID")))) << listed.join(' ').toStdString();
        // Opens the tab afresh, so that the next case starts from the page's opening state and
        // again expects an empty staffid.
        page->OpenCoachPlans();
    }
}

// The counterpart of the test before: once a document has been clicked, its staff id goes out with
// both the check and the upload.
TEST_F(PlanFilesTest, AManagersUploadBelongsToTheCoachOfTheDocumentClicked)
{
    // The answers must be in place before the tab opens, because opening it loads the tree.
    answerTwoPlans();
    signIn(30, "13800000002", "S0002", "李卫东");
    page->SetPlanSchool("SCH01", u8("示范市体育运动学校"));
    page->OpenCoachPlans();
    clickPlan(1);
    // The naming aid is a coach's only: hidden, even ticked with a type it adds nothing.
    page->chkFormatFileName->setChecked(true);
    // Box and type are set in code, since the hidden controls cannot be clicked. The file name
    // must still go out unchanged.
    page->cmbPlanType->setCurrentIndex(3);
    server().clearRequests();
    chooseFile(planFile(u8("田径训练中心-周总结-李卫东-20240316.pdf")));
    const auto requests = server().requests(kPlanMethod.toStdString());
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].value("staffid"), "S0002");
    EXPECT_EQ(requests[0].value("filename"), u8("田径训练中心-周总结-李卫东-20240316.pdf").toStdString());
    EXPECT_EQ(requests[1].value("staffid"), "S0002");
    // A stored upload loads the tree again.
    EXPECT_EQ(server().requests("Interface_School_Function").front().value("functitle"), "plancoachlist");
}

// Opens the row menu in two ways and compares its position, its entries and the row it acts on.
TEST_F(PlanFilesTest, TheRowMenuOpensAtThePointerAndOffersDeleteInManageModeOnly)
{
    answerTwoPlans();
    openAsCoach();
    // Row 1 is made current first and then the button of row 0 is pressed, so the later check for
    // document 41 shows that the button moved the selection.
    clickPlan(1);
    pressRowButton(0);
    QMenu* menu = page->pmFunc_CoachPlan;
    const QPoint expected =
        page->ListCoachPlans->viewport()->mapToGlobal(QPoint(page->ListMouseX, page->ListMouseY + 10));
    // The screen's edge may push it left.
    EXPECT_EQ(menu->pos().y(), expected.y());
    // The menu may not cross the right edge. On a screen whose last pixel column is 1919, a menu
    // 200 wide can start at 1920 - 200 = 1720 at most. The 1 is added because right() gives the
    // last column inside the rectangle.
    EXPECT_EQ(menu->pos().x(), std::min(expected.x(), menu->screen()->availableGeometry().right() + 1 - menu->width()));
    const QRect button = page->ListCoachPlans->buttonRect(page->ListCoachPlans->item(0));
    // The mouse position kept by the page is in the list's viewport coordinates, like the button's
    // rectangle.
    EXPECT_TRUE(button.contains(page->ListMouseX, page->ListMouseY));
    EXPECT_EQ(page->mCoachPlan_View->text(), u8("下载查看该计划文档"));
    EXPECT_EQ(page->mCoachPlan_Delete->text(), u8("删除该计划或总结文档"));
    EXPECT_EQ(page->mDeleteRemark->text(), u8("清除本人已批注的工作意见"));
    EXPECT_TRUE(page->mCoachPlan_Delete->isVisible());
    menu->close();
    // Another row's button makes that row the document the menu acts on, as it stands highlighted.
    EXPECT_EQ(page->SelectedDocId, "41");
    EXPECT_EQ(page->ListCoachPlans->currentRow(), 0);

    // In query mode the same menu, opened by a right click at the pointer, has no delete.
    page->SetPageMode(4);
    const QPoint at(40, 12);
    // The event is sent straight to the viewport with a chosen point, so the menu must open
    // exactly there, without the 10 pixels added below a button press.
    QContextMenuEvent right(QContextMenuEvent::Mouse, at, page->ListCoachPlans->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(page->ListCoachPlans->viewport(), &right);
    ASSERT_TRUE(waitUntil([&] { return menu->isVisible(); }, 2000));
    EXPECT_EQ(menu->pos(), page->ListCoachPlans->viewport()->mapToGlobal(at));
    EXPECT_FALSE(page->mCoachPlan_Delete->isVisible());
    EXPECT_TRUE(page->mCoachPlan_View->isVisible());
    menu->close();
}

// The menu of a right-click views the plan under the pointer, not the one
// clicked before.
TEST_F(PlanFilesTest, TheRightClickMenuViewsThePlanUnderThePointer)
{
    answerTwoPlans();
    openAsCoach();
    // Document 41 becomes current first. If the menu used the earlier selection, the request below
    // would ask for 41 and not 42.
    clickPlan(0);
    ASSERT_EQ(page->SelectedDocId, "41");
    server().clearRequests();
    rightClickItem(page->ListCoachPlans, page->ListCoachPlans->model()->index(1, 0));
    ASSERT_EQ(openedMenu(), page->pmFunc_CoachPlan);
    // The leading :: is required: the fixture has a member of the same name with other parameters,
    // and it hides the free function.
    ASSERT_TRUE(::chooseMenuItem(page->pmFunc_CoachPlan, page->mCoachPlan_View));
    const auto views = planRequests("planpdf");
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].value("docid"), "42");
}

// Each case returns a type number and a title and expects one file in the program's folder, opened
// from there. Any folders in the title are dropped, whichever kind of slash separates them.
TEST_F(PlanFilesTest, AViewedDocumentIsWrittenUnderItsBareTitleAndOpened)
{
    answerTwoPlans();
    openAsCoach();
    // Nothing is asked before a document is current.
    page->mCoachPlan_View->trigger();
    EXPECT_TRUE(server().requests(kPlanMethod.toStdString()).empty());
    clickPlan(1);

    // Contains a zero byte, so the length is given. The written file must match byte for byte,
    // which also rules out any conversion of the line ending.
    const QByteArray bytes("%PDF-1.4\r\n\x00\x01 plan body", 22);
    // The type number picks the extension: 0 pdf, 1 doc, 2 xls, 7 xml. In the last two cases only
    // the part after the last separator remains, so "../../outside/第二周" is written as 第二周.pdf.
    struct Case {
        const char* doctype;
        const char* title;
        const char* written;
    } cases[] = {
        {"0", "周计划", "周计划.pdf"},
        {"1", "周计划", "周计划.doc"},
        {"2", "周计划", "周计划.xls"},
        {"7", "周计划", "周计划.xml"},
        {"0", "../../outside/第二周", "第二周.pdf"},
        {"1", "C:\\Users\\coach\\第三周", "第三周.doc"},
    };
    // The program's own folder under Documents.
    const QDir documents(QDir(DM->DocumentsFolder).filePath("myDocument"));
    for (const Case& c : cases) {
        server().clearRequests();
        ShellOpen::ClearOpened();
        // Queued anew in each round, as the answer is used up by one view. returndoc "1" goes with
        // a document in the content field; the address test below uses "0" with a docurl.
        server().answerOnce(Role::Org, kPlanMethod.toStdString(),
                            devserver::rowsOf({{"returndoc", "1"},
                                               {"doctype", c.doctype},
                                               {"content", bytes.toBase64().toStdString()},
                                               {"title", c.title},
                                               {"docurl", ""}}),
                            "planpdf");
        viewPlanOfRow(0);
        const QString path = documents.filePath(u8(c.written));
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << c.written;
        EXPECT_EQ(written.readAll(), bytes) << c.written;
        EXPECT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(path)}) << c.written;
    }
    // Only the program's folder was written.
    EXPECT_FALSE(QFileInfo::exists(QDir(files.path()).filePath("outside")));
    // Six cases with six different names give six files, so none has overwritten another.
    EXPECT_EQ(documents.entryList(QDir::Files).size(), 6);
    EXPECT_TRUE(QDir(DM->DocumentsFolder).entryList(QDir::Files).isEmpty());

    // The log is cleared at the start of each round, so this is the request of the last one.
    const auto request = planRequests("planpdf");
    ASSERT_EQ(request.size(), 1u);
    EXPECT_EQ(request[0].keys(), (std::vector<std::string>{"orgid", "functitle", "schoolid", "docid", "staffid",
                                                           "functionpass", "userid", "mstaffid"}));
    EXPECT_EQ(request[0].value("docid"), "41");  // the row of the button, not the one clicked before
    EXPECT_EQ(request[0].value("staffid"), "S0002");
    EXPECT_EQ(request[0].value("schoolid"), "SCH01");
    EXPECT_EQ(request[0].value("functionpass"), "F0002-7d793037a0760186");
}

// Here the reply carries an address and no content. Web addresses with http or https are handed to
// the shell; other schemes and an empty address bring up the message and open nothing.
TEST_F(PlanFilesTest, AViewedAddressOpensOnlyOnTheWeb)
{
    answerTwoPlans();
    openAsCoach();
    clickPlan(0);
    struct Case {
        const char* address;
        bool opened;
    } cases[] = {
        {"https://plans.example.org/doc/41", true},
        {"http://plans.example.org/doc/41", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const Case& c : cases) {
        // Both logs are emptied in each round, or an address opened earlier would hide a wrong
        // result in a later case.
        ShellOpen::ClearOpened();
        DialogService::ClearShownTexts();
        server().answerOnce(Role::Org, kPlanMethod.toStdString(),
                            devserver::rowsOf({{"returndoc", "0"}, {"doctype", "0"}, {"content", ""}, {"title", "x"},
                                               {"docurl", c.address}}),
                            "planpdf");
        viewPlanOfRow(0);
        if (c.opened) {
            EXPECT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>{QUrl(QString::fromUtf8(c.address))}) << c.address;
            EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << c.address;
        } else {
            EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty()) << c.address;
            EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("文档地址无效，不能打开！")}) << c.address;
        }
    }
    // A refused view shows the server's text.
    DialogService::ClearShownTexts();
    // An error reply has no document and no address, so the server's own text is shown and not the
    // message about the address.
    server().answerOnce(Role::Org, kPlanMethod.toStdString(), Reply::error(-3, u8("文档已被删除").toStdString()),
                        "planpdf");
    viewPlanOfRow(0);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("文档已被删除")});
    EXPECT_TRUE(QDir(DM->DocumentsFolder).entryList(QDir::Files).isEmpty());
}

// Nothing is scripted for "planpdf" here: the content comes from what the upload stored, which
// makes this the full round trip through base64 and back.
TEST_F(PlanFilesTest, AnUploadedPlanViewsBackWithItsBytes)
{
    openAsCoach();
    const QByteArray bytes("%PDF-1.4 stored and read back\x00\xfe", 31);
    chooseFile(planFile(u8("田径训练中心-课时计划-李卫东-20240318.pdf"), bytes));
    const auto uploads = planRequests("uploadplan");
    ASSERT_EQ(uploads.size(), 1u);
    const std::string docId = uploads[0].value("docid");
    // The list is answered with the id the upload really used, so clicking the row leads to the
    // stored document. The tab is opened again afterwards to load these answers.
    answerPlans(planTree("1"), "[" + planRow(docId.c_str(), "田径训练中心-课时计划-李卫东-20240318") + "]");
    page->OpenCoachPlans();
    clickPlan(0);
    viewPlanOfRow(0);
    const QString path = QDir(DM->DocumentsFolder).filePath(u8("myDocument/田径训练中心-课时计划-李卫东-20240318.pdf"));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), bytes);
    EXPECT_EQ(ShellOpen::OpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(path)});
}

// Goes through the delete in four stages: no current document, the answer No, a refusal by the
// server, and success. Only the last may load the tree again.
TEST_F(PlanFilesTest, DeleteAsksThenReloadsTheTreeAtTheSameLeaf)
{
    const QString question = u8("继续操作将删除该计划或总结文档。\r请谨慎操作！\r是否要继续修改？");
    // The tree counts both documents until the delete, one after it.
    answerTwoPlans();
    // The first load of the tree takes this single answer with the count 2, and later loads get
    // the standing one with 1. A reload that came too early would show as a wrong count.
    server().answerOnce(Role::Org, "Interface_School_Function", Reply::rows(parsedJson(planTree("2")), 8),
                        "plancoachlist");
    server().answer(Role::Org, "Interface_School_Function", Reply::rows(parsedJson(planTree("1")), 8),
                    "plancoachlist");
    openAsCoach();
    ASSERT_TRUE(planLeaf()->text(0).endsWith(u8("【2篇】")));

    // Without a current document the question is asked, nothing is sent.
    DialogService::PushAnswer(DialogService::Yes);
    page->mCoachPlan_Delete->trigger();
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{question});
    EXPECT_TRUE(server().requests(kPlanMethod.toStdString()).empty());

    clickPlan(1);
    // No: nothing is sent.
    DialogService::ClearShownTexts();
    DialogService::PushAnswer(DialogService::No);
    pressRowButton(1);
    chooseMenuItem(page->mCoachPlan_Delete);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{question});
    EXPECT_TRUE(server().requests(kPlanMethod.toStdString()).empty());

    // A refused delete shows the server's text and reloads nothing.
    DialogService::ClearShownTexts();
    DialogService::PushAnswer(DialogService::Yes);
    server().answerOnce(Role::Org, kPlanMethod.toStdString(), Reply::error(-5, u8("无权删除该文档").toStdString()),
                        "deleteplan");
    // Cleared after the document was selected, so the check that nothing was reloaded does not see
    // the list request of that selection.
    server().clearRequests();
    pressRowButton(1);
    chooseMenuItem(page->mCoachPlan_Delete);
    EXPECT_EQ(DialogService::ShownTexts(), (QStringList{question, u8("无权删除该文档")}));
    EXPECT_TRUE(server().requests("Interface_School_Function").empty());

    // Yes: the document goes, the tree is loaded again and the same leaf listed.
    DialogService::ClearShownTexts();
    DialogService::PushAnswer(DialogService::Yes);
    // The reply is scripted, so no row leaves the database here; the next test deletes a real one.
    server().answerOnce(Role::Org, kPlanMethod.toStdString(), devserver::rowsOf({{"docid", "42"}}), "deleteplan");
    server().clearRequests();
    pressRowButton(1);
    chooseMenuItem(page->mCoachPlan_Delete);
    const auto deletes = planRequests("deleteplan");
    ASSERT_EQ(deletes.size(), 1u);
    EXPECT_EQ(deletes[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "staffid",
                                                           "docid", "functitle"}));
    EXPECT_EQ(deletes[0].value("docid"), "42");
    EXPECT_EQ(deletes[0].value("staffid"), "S0002");
    const auto reloads = server().requests("Interface_School_Function");
    // The order matters: the tree is loaded first, and then the list for the leaf that was
    // current, with its staff id, year and month.
    ASSERT_EQ(reloads.size(), 2u);
    EXPECT_EQ(reloads[0].value("functitle"), "plancoachlist");
    EXPECT_EQ(reloads[1].value("functitle"), "planlist");
    EXPECT_EQ(reloads[1].value("staffid"), "S0002");
    EXPECT_EQ(reloads[1].value("planyear") + reloads[1].value("planmonth"), "202403");
    // The leaf is looked up again because the reload built new items. The current item must be the
    // new one in the same place.
    EXPECT_EQ(page->treeCoachs->currentItem(), planLeaf());
    EXPECT_TRUE(planLeaf()->text(0).endsWith(u8("【1篇】")));
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{question});
}

// Uses the server's own demo rows with no scripted answers, so the lower count after the delete
// comes from the database.
TEST_F(PlanFilesTest, ADemoDocumentDeletedLeavesItsLeafWithOneLess)
{
    openAsCoach();
    // 李卫东's week plans of March 2024: two documents.
    QTreeWidgetItem* leaf = nullptr;
    // Walks the whole tree and identifies the leaf by its own text, its parent (the coach) and its
    // grandparent (the type). The month's text is compared first, so the parents are read only for
    // an item at that depth.
    for (QTreeWidgetItemIterator it(page->treeCoachs); *it; ++it)
        if ((*it)->text(0) == u8("202403【2篇】") && (*it)->parent()->text(0).startsWith(u8("李卫东")) &&
            (*it)->parent()->parent()->text(0).startsWith(u8("周计划")))
            leaf = *it;
    ASSERT_NE(leaf, nullptr);
    QTest::mouseClick(page->treeCoachs->viewport(), Qt::LeftButton, {}, page->treeCoachs->visualItemRect(leaf).center());
    ASSERT_EQ(page->ListCoachPlans->count(), 2);
    // Clicked by hand, since clickPlan goes to the tree's first leaf, which need not be this one.
    const QRect rect = page->ListCoachPlans->visualItemRect(page->ListCoachPlans->item(1));
    QTest::mouseClick(page->ListCoachPlans->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 20, rect.center().y()));
    // The id is taken from the page and not written into the test, so the test does not depend on
    // the ids of the demo data.
    const QString docId = page->SelectedDocId;
    ASSERT_FALSE(docId.isEmpty());

    DialogService::PushAnswer(DialogService::Yes);
    pressRowButton(1);
    chooseMenuItem(page->mCoachPlan_Delete);
    EXPECT_TRUE(devserver::demoQuery(database, "select DocID from Info_Coach_Plans where DocID = ?1",
                                     {docId.toStdString()})
                    .empty());
    // The item found earlier belonged to the tree before the reload and must not be used any more,
    // so the page's current item is read instead.
    ASSERT_NE(page->treeCoachs->currentItem(), nullptr);
    EXPECT_EQ(page->treeCoachs->currentItem()->text(0), u8("202403【1篇】"));
    ASSERT_EQ(page->ListCoachPlans->count(), 1);
    // With one row left, this shows that the other document stayed and the deleted one is no
    // longer listed.
    EXPECT_NE(TDM::ListItemData(page->ListCoachPlans->item(0), "docid"), docId);
}

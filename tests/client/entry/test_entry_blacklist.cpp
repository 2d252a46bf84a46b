// The black and white list tab against the demo lists, its drops, and the
// three entry change uploads through the on-site client.
#include "EntryTestSupport.h"

#include "../../common/WorkbookTestSupport.h"
#include "DeploySettings.h"
#include "Frame_StringGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QMimeData>
#include <QTabWidget>
#include <QTreeWidget>
#include <QUrl>

// Drives the black and white list tab and the entry change uploads, and reads the requests that
// reach the server to see which list, sport and session they concern. SetUp writes game and sport
// straight into the page, so tests start without opening the entry page, and points the central
// connection at the local server. List tests choose a type, clear the requests, call
// cmbListTypeChange and inspect the SQL; drop tests queue the answer to the question before
// dropping. changeList makes the workbooks for uploads that really read a file.
class EntryBlackListTest : public EntryTest {
protected:
    void SetUp() override
    {
        // Has to come first: it creates the page that is filled below and logs in the demo user.
        EntryTest::SetUp();
        // Sends the central connection to this machine, on the port the server gave that role, and
        // not to whatever the settings name.
        DeploySettings::Override("Interface", "CentralHost", "127.0.0.1");
        DeploySettings::Override("Interface", "CentralPort", portText(devserver::Role::Central));
        page->CurGameId = 1;
        page->CurGameName = QStringLiteral("示范市第一届运动会");
        page->CurSportId = "TJ";
        page->CurSportName = QStringLiteral("田径");
        page->CurSportEnroll = QStringLiteral("田径");
        ASSERT_TRUE(folder.isValid());
    }

    void TearDown() override
    {
        // The overrides are set through static calls and don't belong to the fixture, so left in
        // place they would reach into the next test.
        DeploySettings::ClearOverrides();
        EntryTest::TearDown();
    }

    std::string lastSql()
    {
        // The requests are in order of arrival, so the last one is the newest query. With none
        // recorded the result is empty, and a search in it fails with a plain message instead of
        // reading past an empty vector.
        const auto queries = server().requests("APP_Open_Sql");
        return queries.empty() ? std::string() : queries.back().sqlText;
    }

    std::vector<devserver::RecordedRequest> onSite(const char* title)
    {
        std::vector<devserver::RecordedRequest> out;
        for (const auto& r : server().requests("Interface_VRS_Info_Func"))
            if (r.value("functitle") == title)
                out.push_back(r);
        return out;
    }

    // A change list of two rows.
    QString changeList(const char* name)
    {
        const QString path = folder.filePath(QString::fromUtf8(name));
        XlsxMaker book(path);
        book.Row(1, {"姓名", "性别", "单位", "身份证", "项目", "改后", "备注"})
            .Row(2, {"李明", "男", "示范市第二中学", "110101200805209017", "田径", "初三", ""})
            .Row(3, {"何静", "女", "示范市第二中学", "110101200801010022", "田径", "初二", ""});
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns a QString.
        EXPECT_TRUE(book.Close());
        return path;
    }

    QTemporaryDir folder;
};

TEST_F(EntryBlackListTest, EachListTypeShowsItsTableAndType)
{
    struct Case {
        const char* label;
        int code;
        bool white;
        int type;
        int rows;  // demo rows of the track sport (white) or the game (black)
    };
    // In the order of the combo box, since the loop pairs both by index. A black list's code is
    // its type; a white list's code is 100 more, so 110 is white type 10 and 101 is white type 1.
    const Case cases[] = {
        {"不符合参赛资格黑名单", 9, false, 9, 0},           {"体能测试不合格黑名单", 2, false, 2, 0},
        {"文化考试不合格黑名单", 3, false, 3, 0},           {"体能测试抽查不合格黑名单", 1, false, 1, 3},
        {"不可报名参赛单位黑名单", 10, false, 10, 1},       {"可报名参赛单位白名单", 110, true, 10, 0},
        {"可报名公开组运动员白名单", 104, true, 4, 0},      {"不占单位报名名额白名单", 103, true, 3, 0},
        {"省内户籍参赛次数限制白名单", 102, true, 2, 0},    {"外省户籍参赛次数限制白名单", 101, true, 1, 1},
        {"不需全国注册可报名的白名单", 105, true, 5, 0},    {"不需指定赛事已报名的白名单", 106, true, 6, 0},
        {"不需文化考试成绩的白名单", 107, true, 7, 0},      {"不需体能测试成绩的白名单", 108, true, 8, 0},
    };
    // Must hold before the loop, which runs to the combo box's count and would otherwise read past
    // the end of the cases.
    ASSERT_EQ(page->cmbListType->count(), static_cast<int>(std::size(cases)));
    for (int i = 0; i < page->cmbListType->count(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.label);
        EXPECT_EQ(page->cmbListType->itemText(i), QString::fromUtf8(c.label));
        EXPECT_EQ(page->ListTypeCodes.at(i), QString::number(c.code));
        page->cmbListType->setCurrentIndex(i);
        // Cleared between setting the index and the explicit call, so that anything the index
        // change itself sent is not counted in the two queries expected below.
        server().clearRequests();
        page->cmbListTypeChange();
        const std::string sql = lastSql();
        EXPECT_NE(sql.find(c.white ? "Entry_Game_WhiteList_IDCard" : "Entry_Game_BlackList_IDCard"), std::string::npos)
            << sql;
        // The blank after the number matters: without it the search for type 1 would also be
        // satisfied by "a.Type=10".
        EXPECT_NE(sql.find("a.Type=" + std::to_string(c.type) + " "), std::string::npos) << sql;
        // A white list is narrowed to the chosen sport, a black list is not.
        EXPECT_EQ(sql.find("a.SportID='TJ'") != std::string::npos, c.white) << sql;
        // One change sends exactly two queries; the SQL checks above look at the later one.
        EXPECT_EQ(server().requests("APP_Open_Sql").size(), 2u);
        EXPECT_EQ(page->frmBlackList->DataRowCount(), c.rows);
        ASSERT_EQ(page->treeBlackList->topLevelItemCount(), 1);
        EXPECT_TRUE(page->treeBlackList->topLevelItem(0)->text(0).startsWith(
            c.white ? QStringLiteral("该类别报名白名单") : QStringLiteral("该类别不可报名的名单")));
    }
    // No choice: nothing is asked.
    page->cmbListType->setCurrentIndex(-1);
    server().clearRequests();
    page->cmbListTypeChange();
    EXPECT_TRUE(server().requests("APP_Open_Sql").empty());
}

TEST_F(EntryBlackListTest, TreeAndGridShowTheBlackListOfTheGame)
{
    page->cmbListType->setCurrentIndex(3);  // black list type 1
    page->cmbListTypeChange();
    QTreeWidgetItem* root = page->treeBlackList->topLevelItem(0);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->text(0), QStringLiteral("该类别不可报名的名单【共3人】"));
    // Three people under two sport nodes: the number in the root text counts people, not the nodes
    // below it.
    ASSERT_EQ(root->childCount(), 2);  // both sports
    EXPECT_EQ(page->frmBlackList->DataRowCount(), 3);
    // Each column holds its own field: the swimmer sorts first.
    const JsonValue* rows = page->frmBlackList->DataArray();
    ASSERT_TRUE(rows);
    EXPECT_EQ(TDM::ArrayText(rows, 0, "SportEnroll"), QStringLiteral("游泳"));
    EXPECT_EQ(TDM::ArrayText(rows, 0, "Name"), QStringLiteral("马骏"));
    EXPECT_EQ(TDM::ArrayText(rows, 0, "IDCardNo"), "110101201006189034");
    EXPECT_EQ(TDM::ArrayText(rows, 2, "Remark"), QStringLiteral("年龄不符"));
    // A sport name with a quote stays one literal.
    page->CurSportId = "T'J";
    // Index 9 is the white list with code 101. A white list is needed because a black list leaves
    // the sport out of its SQL, and the quote would never get there.
    page->cmbListType->setCurrentIndex(9);
    server().clearRequests();
    page->cmbListTypeChange();
    EXPECT_NE(lastSql().find("a.SportID='T''J'"), std::string::npos) << lastSql();
    // For TJ this list has one row. With the quote doubled, T'J is a valid literal that matches no
    // sport, so the grid is empty.
    EXPECT_EQ(page->frmBlackList->DataRowCount(), 0);
}

TEST_F(EntryBlackListTest, TheTabOpensForManagersOnTheirDataSets)
{
    struct Case {
        int role, power, dataSet;
        bool opens;
    };
    // Role 22 with power 9 opens the tab on data sets 0 and 1. Power 8 is too low, data sets 8 and
    // 9 are refused even to that manager, and power 99 doesn't make up for role 20.
    for (const Case c : {Case{22, 9, 0, true}, Case{22, 9, 1, true}, Case{22, 8, 0, false}, Case{22, 9, 8, false},
                         Case{22, 9, 9, false}, Case{20, 99, 0, false}}) {
        for (const bool byBar : {false, true}) {
            DM->Login.userflag = c.role;
            DM->Login.userpower = c.power;
            page->EntryDataSet = c.dataSet;
            // Back to another tab in each round; otherwise a tab opened by the round before would
            // pass for one opened now.
            page->Tab_Entry->setCurrentWidget(page->tabAthleteEntry);
            // A marker: opening the tab resets the choice to -1, while a refused opening must
            // leave the 2 untouched.
            page->cmbListType->setCurrentIndex(2);
            byBar ? page->TopToolBarDblClick() : page->btnBlackListClick();
            EXPECT_EQ(page->Tab_Entry->currentWidget() == page->tabBlackList_Athlete, c.opens)
                << c.role << "/" << c.power << "/" << c.dataSet;
            EXPECT_EQ(page->cmbListType->currentIndex(), c.opens ? -1 : 2);
        }
    }
}

TEST_F(EntryBlackListTest, DropsRouteByTheFileNameAndAskFirst)
{
    struct Drag {
        QStringList files;
        bool taken;
    };
    // The extension is compared without regard to case, so .XLSX is taken as .xls is, while .csv
    // and an empty drag are refused.
    for (const Drag& d : {Drag{{"/x/a.xls"}, true}, Drag{{"/x/b.XLSX"}, true}, Drag{{"/x/c.csv"}, false},
                          Drag{{}, false}}) {
        EXPECT_EQ(page->dtResultDoc2DragOver(d.files), d.taken);
        if (!d.files.isEmpty()) {
            EXPECT_EQ(page->ListDragFlag, d.taken ? 1 : 0);
        }
    }

    // A drag of one good file comes first, as on the desktop, so the refusal of the drop is due to
    // its two files.
    page->dtResultDoc2DragOver({"/x/a.xlsx"});
    page->dtResultDoc2DragDrop({"/x/a.xlsx", "/x/b.xlsx"});
    EXPECT_EQ(shown(), "只能拖入单一文件！");

    // Without a game nothing happens at all.
    page->CurGameId = 0;
    DialogService::ClearShownTexts();
    page->dtResultDoc2DragDrop({folder.filePath(QStringLiteral("报名修改名单-取消.xlsx"))});
    EXPECT_EQ(shown(), "");
    page->CurGameId = 1;

    // The words of a folder never make a list an entry change.
    page->CurSportId.clear();
    // The folder carries the words of a cancel list and the file those of a black list. With no
    // sport chosen, the request to choose one proves that the file name decided; the folder's
    // words would have led to the upload question.
    page->dtResultDoc2DragDrop({QStringLiteral("/x/报名修改名单-取消/黑名单田径.xlsx")});
    EXPECT_EQ(shown(), "请先选择项目！");

    // Each change list names its upload and runs only on Yes.
    struct Change {
        const char* file;
        const char* what;
    };
    // Two spellings lead to the exam site list and two to the grade list. The sport is still
    // cleared from above, so these uploads ask their question without one.
    for (const Change c : {Change{"报名修改名单-考点.xlsx", "考点修改名单"},
                           Change{"报名修改名单-考试地点.xlsx", "考点修改名单"},
                           Change{"报名修改名单-学籍年级.xlsx", "学籍年级修改名单"},
                           Change{"报名修改名单-年级.xlsx", "学籍年级修改名单"},
                           Change{"报名修改名单-取消.xlsx", "取消报名名单，名单中的报名将被取消且不能恢复，"}}) {
        DialogService::ClearShownTexts();
        server().clearRequests();
        // The question is asked while the drop is being handled, so the answer must be waiting
        // before the call.
        DialogService::PushAnswer(DialogService::No);
        page->dtResultDoc2DragDrop({folder.filePath(QString::fromUtf8(c.file))});
        EXPECT_EQ(shown(), std::string("文件“") + c.file + "”将作为" + c.what + "上传。\r确定上传吗？");
        EXPECT_TRUE(server().requests("Interface_VRS_Info_Func").empty());
        EXPECT_TRUE(server().requests("APP_Open_Sql").empty());
    }
    // The files above were never created, as a No ends the matter before reading. A Yes opens the
    // file, so this one must exist.
    const QString exam = changeList("报名修改名单-考点.xlsx");
    DialogService::PushAnswer(DialogService::Yes);
    page->dtResultDoc2DragDrop({exam});
    EXPECT_EQ(onSite("athleteinfo_position_data").size(), 1u);

    // Lists: the list type and the sport's name are needed.
    page->CurSportId = "TJ";
    page->cmbListType->setCurrentIndex(-1);
    DialogService::ClearShownTexts();
    // Contains 报名修改 and 名单 in the other order, so it is handled as a list and not as an entry
    // change. It names no sport either, yet the message is about the type: that is checked first.
    page->dtResultDoc2DragDrop({QStringLiteral("/x/名单报名修改.xlsx")});
    EXPECT_EQ(shown(), "请先选择名单类别！");
    page->cmbListType->setCurrentIndex(0);
    DialogService::ClearShownTexts();
    // The chosen sport is 田径 and the file speaks of 游泳, so a list for another sport is stopped
    // before any question.
    page->dtResultDoc2DragDrop({QStringLiteral("/x/游泳黑名单.xlsx")});
    EXPECT_EQ(shown(), "文件名中必须包含项目名称！");

    // A list dropped on its area as the desktop gives it: imported with the
    // tab's status label, then the tree and grid follow, narrowed to the sport.
    const QString list = folder.filePath(QStringLiteral("田径参赛资格黑名单.xlsx"));
    {
        XlsxMaker book(list);
        book.Row(1, {"姓名", "单位", "身份证号"}).Row(2, {"周密", "示范市第二中学", "110101200801010099"});
        ASSERT_TRUE(book.Close());
    }
    DialogService::ClearShownTexts();
    server().clearRequests();
    DialogService::PushAnswer(DialogService::Yes);
    // Must outlive both events below, since a drag event only points to its mime data and does not
    // own it.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(list)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    // Sent as events to the drop area, so its own event handling is tested too, which the direct
    // calls above go round. Qt widgets get a drag enter before a drop.
    QApplication::sendEvent(page->dtResultDoc2, &enter);
    QDropEvent dropped(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(page->dtResultDoc2, &dropped);
    const auto listed = lastRequest("Interface_Game_Para_Function", "newspeciallist");
    EXPECT_EQ(listed.value("idcardno"), "110101200801010099");
    // Choice 0 in the combo box has code 9: type 9, and listtype 0 as it is a black list.
    EXPECT_EQ(listed.value("type"), "9");
    EXPECT_EQ(listed.value("listtype"), "0");
    EXPECT_EQ(listed.value("sportid"), "TJ");
    EXPECT_EQ(page->lbTarget1_Title->text(), QStringLiteral("已完成上传"));
    // Chosen by hand, a black list is shown for the whole game; after an import it is narrowed to
    // the sport. Type 9 was empty in the demo, so the one row is the one just imported.
    EXPECT_NE(lastSql().find("a.SportID='TJ'"), std::string::npos) << lastSql();
    EXPECT_EQ(page->frmBlackList->DataRowCount(), 1);
}

TEST_F(EntryBlackListTest, UploadsSendUnderTheUsersSession)
{
    struct Case {
        const char* title;
        std::function<int(const QString&, const QString&)> run;
    };
    const Case cases[] = {
        {"athleteinfo_position_data", [](const QString& p, const QString& g) { return DM->UploadExamSiteList(p, g); }},
        {"athleteinfo_schoolgrade_data", [](const QString& p, const QString& g) { return DM->UploadGradeList(p, g); }},
        {"entry_delete_data", [](const QString& p, const QString& g) { return DM->UploadCancelList(p, g); }},
    };
    // One workbook serves all three uploads: they are called directly, so the file name plays no
    // part in choosing between them.
    const QString path = changeList("报名修改名单.xlsx");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        int started = 0, ended = 0, progress = 0;
        DM->SetOnWorkStart([&] { ++started; });
        DM->SetOnWorkEnd([&] { ++ended; });
        DM->SetOnWorkProgress([&](int item) { progress = item; });
        server().clearRequests();
        DialogService::ClearShownTexts();
        EXPECT_EQ(c.run(path, "1"), 0) << shown();
        const auto sent = onSite(c.title);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].value("userid"), "13800000001");
        EXPECT_EQ(sent[0].value("mstaffid"), "S0001");
        EXPECT_EQ(sent[0].value("functionpass"), "F0001-5d41402abc4b2a76");
        EXPECT_EQ(sent[0].value("gameid"), "1");
        EXPECT_EQ(sent[0].value("testmode"), "0");
        EXPECT_EQ(started, 1);
        EXPECT_EQ(ended, 1);
        // The last progress reported equals the two data rows of the workbook, though both travel
        // in a single request.
        EXPECT_EQ(progress, 2);
        EXPECT_EQ(shown(), "");

        // A game that cannot be bound sends nothing.
        server().clearRequests();
        // A game that cannot be bound has its own result, -999, and its own message, so a caller
        // can tell it from a failed upload.
        EXPECT_EQ(c.run(path, "99"), -999);
        // rfind from position 0 tests only the beginning; the text after the line break is left
        // open.
        EXPECT_EQ(shown().rfind("接口初始化失败！\r", 0), 0u) << shown();
        EXPECT_TRUE(server().requests("Interface_VRS_Info_Func").empty());

        // A sheet that cannot be read is a failure with its message.
        DialogService::ClearShownTexts();
        EXPECT_NE(c.run(folder.filePath("无此文件.xlsx"), "1"), 0);
        EXPECT_EQ(shown().rfind("上传失败！\r", 0), 0u) << shown();
        // The callbacks hold references to this round's counters and DM lives on, so they are
        // removed before the counters go out of scope.
        DM->SetOnWorkStart(nullptr);
        DM->SetOnWorkEnd(nullptr);
        DM->SetOnWorkProgress(nullptr);
    }
}

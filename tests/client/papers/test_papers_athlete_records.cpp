// The athlete page's record papers: medical, history, tests, training, teams and school items, from the window through the real report library.
#include "PaperWalkSupport.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "DeploySettings.h"
#include "ItemListView.h"
#include "ULogin.h"
#include "LocalClock.h"

#include <QCheckBox>
#include <QPdfDocument>
#include <QCheckBox>
#include <QPdfDocument>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>

namespace {

QString recordsText(const char* text) { return QString::fromUtf8(text); }

class AthleteRecordPapersTest : public PaperWalkTest {
protected:
    void TearDown() override
    {
        DeploySettings::ClearOverrides();
        PaperWalkTest::TearDown();
    }

    QPushButton* recordsButton(const char* name) { return athlete->LayoutForm->findChild<QPushButton*>(name); }

    static void recordsClickItem(TItemListView* list, QListWidgetItem* item)
    {
        ASSERT_NE(item, nullptr);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        QCoreApplication::processEvents();
    }

    QListWidgetItem* recordsAthlete(const char* id) const
    {
        for (int i = 0; i < athlete->ListAthletes->count(); ++i)
            if (TDM::ListItemData(athlete->ListAthletes->item(i), "athleteid") == QLatin1String(id))
                return athlete->ListAthletes->item(i);
        return nullptr;
    }

    // The school's group of the coach tree double-clicked: its athletes listed.
    void recordsListGroup(const char* group)
    {
        QTreeWidget* tree = athlete->treeCoachs;
        ASSERT_GT(tree->topLevelItemCount(), 0);
        QTreeWidgetItem* school = tree->topLevelItem(0);
        QTreeWidgetItem* found = nullptr;
        for (int i = 0; i < school->childCount(); ++i)
            if (school->child(i)->text(0).startsWith(recordsText(group)))
                found = school->child(i);
        ASSERT_NE(found, nullptr) << group;
        tree->scrollToItem(found);
        const QPoint at = tree->visualItemRect(found).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }

    // A choice box's item chosen from its opened list.
    static void recordsPick(QComboBox* box, const char* text)
    {
        ASSERT_NE(box, nullptr);
        const int index = box->findText(recordsText(text));
        ASSERT_GE(index, 0) << text;
        box->showPopup();
        QAbstractItemView* view = box->view();
        ASSERT_TRUE(waitUntil([&] { return view->isVisible(); }, 2000));
        const QModelIndex item = view->model()->index(index, box->modelColumn(), box->rootModelIndex());
        view->scrollTo(item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
        QCoreApplication::processEvents();
        ASSERT_EQ(box->currentIndex(), index) << text;
    }

    // The window's PDF of the paper on show, with its page count (and its path).
    QString recordsPdf(int& pages, QString* path = nullptr)
    {
        QWidget* window = VisibleReportWindow();
        if (!window)
            return {};
        // The earlier papers' files go first: the one found is this paper's.
        for (const QString& old : QDir(reportFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files))
            QFile::remove(QDir(reportFolder()).filePath(old));
        const QDateTime mark = QDateTime::currentDateTime().addSecs(-1);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btnToPDF")), Qt::LeftButton);
        QString pdf;
        waitUntil(
            [&] {
                for (const QString& path : writtenSince(mark))
                    if (path.endsWith(QLatin1String(".pdf")))
                        pdf = path;
                return !pdf.isEmpty();
            },
            5000);
        // The window opens the file it wrote.
        EXPECT_EQ(takeHandedFile(), pdf);
        if (path)
            *path = pdf;
        return pdf.isEmpty() ? QString() : PdfText(pdf, &pages);
    }

    // The file the item just exported and opened (the opener cleared before
    // the item): this export's, titled, holding the texts, no refusal.
    QString recordsExpectOpened(const QDateTime& mark, const QString& title, std::initializer_list<const char*> texts)
    {
        QString path;
        if (!waitUntil([&] { return !(path = takeHandedFile()).isEmpty(); }, 10000)) {
            ADD_FAILURE() << "nothing handed to the user: " << takeMessages().join("|").toStdString();
            return {};
        }
        EXPECT_TRUE(writtenSince(mark).contains(path)) << path.toStdString();
        const QString text = ExportedText(path);
        EXPECT_TRUE(text.contains(title)) << title.toStdString() << " not in " << text.left(300).toStdString();
        EXPECT_FALSE(IsRefusal(text)) << text.left(300).toStdString();
        for (const char* seen : texts)
            EXPECT_TRUE(text.contains(recordsText(seen))) << seen << " not in " << text.left(400).toStdString();
        EXPECT_EQ(takeMessages(), QStringList());
        return path;
    }

    static QDateTime recordsMark()
    {
        ShellOpen::ClearOpened();
        return QDateTime::currentDateTime().addSecs(-1);
    }

    static QString thisYear() { return QString::number(LocalClock::Today().year()); }
    static QString lastYear() { return QString::number(LocalClock::Today().year() - 1); }
    // The page's print titles end in the day's date.
    static QString printedToday(const QString& title) { return title + u'-' + LocalClock::Today().toString(QStringLiteral("yyyyMMdd")); }
};

// The thickness, in pixels at 100 dpi, of the horizontal lines a page's
// table has near its right edge, top to bottom.
std::vector<int> recordsRuleThickness(const QString& pdfPath)
{
    QPdfDocument document;
    if (document.load(pdfPath) != QPdfDocument::Error::None)
        return {};
    const QSizeF points = document.pagePointSize(0);
    const QImage drawn = document.render(0, (points * 100.0 / 72.0).toSize());
    // The page is drawn on a transparent ground: laid on white paper first.
    QImage page(drawn.size(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter(&page).drawImage(0, 0, drawn);
    auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
    // The table's right edge: the rightmost column dark over a long stretch.
    int edge = -1;
    for (int x = page.width() - 1; x > page.width() / 2 && edge < 0; --x) {
        int run = 0;
        for (int y = 0; y < page.height() && run < page.height() / 4; ++y)
            run = dark(x, y) ? run + 1 : 0;
        if (run >= page.height() / 4)
            edge = x;
    }
    std::vector<int> lines;
    if (edge < 0)
        return lines;
    // Left of the edge (and of a border two pixels wide), inside the cells' padding.
    const int x = edge - 4;
    for (int y = 0; y < page.height(); ++y) {
        int run = 0;
        while (y < page.height() && dark(x, y)) {
            ++run;
            ++y;
        }
        if (run > 0)
            lines.push_back(run);
    }
    return lines;
}

// What one item of a row must give: a paper with its title and texts, or a
// message and no new paper.
struct RecordsExpect {
    QString title;
    QStringList texts;
    QStringList absent;
    QString message;
};

void recordsExpect(const TShownPaper& before, const TShownPaper& after, const RecordsExpect& e,
                   const QStringList& messages)
{
    if (!e.message.isEmpty()) {
        EXPECT_EQ(messages, QStringList{e.message});
        EXPECT_EQ(after, before) << "a new paper came: " << after.Title.toStdString();
        return;
    }
    EXPECT_EQ(messages, QStringList());
    EXPECT_TRUE(after.Shown) << "no report window";
    EXPECT_NE(after, before) << "no new paper";
    EXPECT_EQ(after.Title, e.title);
    EXPECT_FALSE(IsRefusal(after.Text)) << after.Text.left(400).toStdString();
    for (const QString& seen : e.texts)
        EXPECT_TRUE(after.Text.contains(seen)) << seen.toStdString() << " not in " << after.Text.left(600).toStdString();
    for (const QString& unseen : e.absent)
        EXPECT_FALSE(after.Text.contains(unseen)) << unseen.toStdString();
}

TEST_F(AthleteRecordPapersTest, TheSchoolsMedicalTabPrintsTheRecordsOfEachPeriod)
{
    logIn("13800000004");
    press("btnSchoolMedical");
    recordsListGroup("水上训练中心");
    recordsClickItem(athlete->ListAthletes, recordsAthlete("A00009"));
    ASSERT_EQ(athlete->TabControl1->currentWidget(), athlete->tabMedical);
    ASSERT_EQ(athlete->ListMedical->count(), 3);

    const QString thisDate = thisYear() + "-02-10", lastDate = lastYear() + "-09-15";
    const QString card = recordsText("运动员医疗记录卡-武雅婷-") + thisDate;
    struct Case {
        const char* item;
        bool chooseRecord;  // the first record of the list clicked first
        RecordsExpect expect;
    } rows[] = {
        {"mMedical_Cur", false, {{}, {}, {}, recordsText("请先在医疗记录列表中选择要打印的记录！")}},
        {"mMedical_Year", false,
         {recordsText("运动员医疗档案"), {"医疗日期：" + thisDate, recordsText("腰肌劳损。")}, {"医疗日期：" + lastDate}, {}}},
        {"mMedical_Year2", false,
         {recordsText("运动员医疗档案"), {"医疗日期：" + thisDate, "医疗日期：" + lastDate}, {recordsText("2021-06-18")}, {}}},
        {"mMedical_All", false,
         {recordsText("运动员医疗档案"), {"医疗日期：" + lastDate, recordsText("医疗日期：2021-06-18"), recordsText("体检合格。")},
          {}, {}}},
        {"mMedical_Cur", true,
         {card, {recordsText("运 动 员 医 疗 记 录 卡"), recordsText("对训练计划的建议"), recordsText("训练后腰部酸痛三天。")}, {}, {}}},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.item);
        if (row.chooseRecord)
            recordsClickItem(athlete->ListMedical, athlete->ListMedical->item(0));
        const TShownPaper before = ShownPaper();
        chooseFrom(recordsButton("btnReportMedical"), row.item);
        const TShownPaper after = row.expect.message.isEmpty() ? nextPaper(before) : ShownPaper();
        recordsExpect(before, after, row.expect, takeMessages());
    }

    // The card on one page, in thin lines: down the table's right edge every
    // line between its rows is as thin as the rule under its last row.
    int pages = 0;
    QString pdfPath;
    const QString pdf = recordsPdf(pages, &pdfPath);
    EXPECT_EQ(pages, 1);
    const std::vector<int> lines = recordsRuleThickness(pdfPath);
    ASSERT_GE(lines.size(), 9u) << "the card's grid lines";
    EXPECT_LE(*std::max_element(lines.begin(), lines.end()), 2) << "a heavy inner line";
    EXPECT_TRUE(pdf.contains(recordsText("腰部肌肉紧张，无放射痛。"))) << pdf.toStdString();

    // The window used as a user uses it: previewed, then hidden by its ⊖.
    QWidget* reportWindow = VisibleReportWindow();
    ASSERT_NE(reportWindow, nullptr);
    QTest::mouseClick(reportWindow->findChild<QPushButton*>(QStringLiteral("btnPreview")), Qt::LeftButton);
    QTest::mouseClick(reportWindow->findChild<QPushButton*>(QStringLiteral("btnHide")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([] { return VisibleReportWindow() == nullptr; }, 2000));
    EXPECT_EQ(takeMessages(), QStringList());

    // An athlete whose records are all of earlier years: the period says so
    // instead of leaving the card before on show.
    recordsListGroup("田径训练中心");
    recordsClickItem(athlete->ListAthletes, recordsAthlete("A00012"));
    for (const char* item : {"mMedical_Year", "mMedical_Year2"}) {
        SCOPED_TRACE(item);
        const TShownPaper before = ShownPaper();
        chooseFrom(recordsButton("btnReportMedical"), item);
        const TShownPaper after = nextPaper(before);
        recordsExpect(before, after, {recordsText("运动员医疗档案"), {recordsText("没有医疗记录。")}, {}, {}}, takeMessages());
    }
    EXPECT_EQ(takeMessages(), QStringList());
}

// An item that exports a PDF and opens it: the file read back.
struct RecordsExport {
    const char* item;
    const char* title;  // after the school's name
    std::initializer_list<const char*> texts;
};

TEST_F(AthleteRecordPapersTest, TheTrainingBasesAthleteAndTeamPapers)
{
    logIn("13800000004");
    press("btnSchool_Athlete");
    recordsListGroup("水上训练中心");
    recordsClickItem(athlete->ListAthletes, recordsAthlete("A00009"));
    const QString school = recordsText("示范市体育运动学校");

    // The join and leave application: one page, its dates on one line.
    TShownPaper before = ShownPaper();
    chooseFrom(recordsButton("btnReport"), "MenuItem40");
    recordsExpect(before, nextPaper(before),
                  {school + recordsText("运动员进队_离队申请表-武雅婷"),
                   {school + recordsText("运动员进队/离队申请表"), recordsText("初三(1)班"), recordsText("教练签名：")}, {}, {}},
                  takeMessages());
    int pages = 0;
    const QString pdf = recordsPdf(pages);
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(pdf.contains(recordsText("校领导"))) << pdf.toStdString();

    // The school's sheet of the athlete.
    chooseFrom(recordsButton("btnReport"), "MenuItem39");
    const TShownPaper profile = nextPaper(before);
    recordsExpect(before, profile, {school + recordsText("青少年运动员资料表-武雅婷"), {recordsText("武建国")}, {}, {}}, takeMessages());
    before = profile;
    int sheetPages = 0;
    recordsPdf(sheetPages);
    EXPECT_EQ(sheetPages, 1);

    // The athlete's history tables, exported and opened.
    const RecordsExport exports[] = {
        {"MenuItem47", "运动员取得的比赛成绩记录", {"姓名：武雅婷", "比赛名称"}},
        {"MenuItem52", "运动员运动等级申报记录", {"姓名：武雅婷", "申报等级"}},
    };
    for (const RecordsExport& row : exports) {
        SCOPED_TRACE(row.item);
        const QDateTime mark = recordsMark();
        chooseFrom(recordsButton("btnReport"), row.item);
        recordsExpectOpened(mark, school + recordsText(row.title), row.texts);
    }

    // The result certificate of the athlete shown.
    before = ShownPaper();
    chooseFrom(recordsButton("btnReport"), "mAthleteResult_Cert");
    recordsExpect(before, nextPaper(before),
                  {recordsText("武雅婷参赛成绩证明"), {recordsText("成  绩  证  明"), recordsText("特此证明。")}, {}, {}},
                  takeMessages());

    // The team menu's four yearly sheets, from the team page.
    press("btnSchoolTeam");
    recordsListGroup("水上训练中心");
    const QString year = thisYear();
    struct Sheet {
        const char* item;
        const char* title;
        const char* text;
    } sheets[] = {
        {"mAthleteTotal_Training", "年度在国家队集训人员名单", "国家青年游泳队"},
        {"mTotalTraining_Out", "年度队伍外训计划及情况记录表", "广东清远游泳训练基地"},
        {"mTotalGame_Out", "年度队伍外赛计划表", "比赛地点"},
        {"mTotal_TrainingFrom", "年度外单位来训情况", "单位名称"},
    };
    for (const Sheet& row : sheets) {
        SCOPED_TRACE(row.item);
        before = ShownPaper();
        chooseFrom(recordsButton("btnTeamManage"), row.item);
        recordsExpect(before, nextPaper(before),
                      {printedToday(school + year + recordsText(row.title)), {recordsText(row.text)}, {}, {}},
                      takeMessages());
    }
    // The last sheet saved as a workbook from the window.
    const QDateTime mark = QDateTime::currentDateTime().addSecs(-1);
    QTest::mouseClick(VisibleReportWindow()->findChild<QPushButton*>(QStringLiteral("btnToExcel")), Qt::LeftButton);
    QString workbook;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const QString& path : writtenSince(mark))
                if (path.endsWith(QLatin1String(".xlsx")))
                    workbook = path;
            return !workbook.isEmpty();
        },
        10000));
    const QString sheet = ExportedText(workbook);
    EXPECT_TRUE(sheet.contains(recordsText("单位名称"))) << sheet.left(300).toStdString();
    EXPECT_TRUE(sheet.contains(school + year + recordsText("年度外单位来训情况"))) << sheet.left(300).toStdString();
}

TEST_F(AthleteRecordPapersTest, TheTestAndOutlineTabsPrintTheirSheetsAndRecords)
{
    logIn("13800000004");
    const QString school = recordsText("示范市体育运动学校");

    // The physical tests of the table-tennis team.
    press("btnResult_Test");
    recordsPick(athlete->cmbSport, "乒乓球");
    recordsPick(athlete->cmbTestTypes, "身体素质测试");
    TShownPaper before = ShownPaper();
    chooseFrom(recordsButton("btnReport_Test"), "mReport_Test");
    recordsExpect(before, ShownPaper(), {{}, {}, {}, recordsText("请先查询要打印的运动员！")}, takeMessages());
    // The query clears the type and its items: chosen again.
    QTest::mouseClick(recordsButton("btnQuery"), Qt::LeftButton);
    ASSERT_NE(recordsAthlete("A00003"), nullptr);
    recordsPick(athlete->cmbTestTypes, "身体素质测试");
    chooseFrom(recordsButton("btnReport_Test"), "mReport_Test");
    recordsExpect(before, nextPaper(before),
                  {school + recordsText("运动员身体机能素质测试成绩记录表-乒乓球-身体素质测试"),
                   {recordsText("测试类别：乒乓球-身体素质测试"), recordsText("蒋诗涵"), recordsText("2025-03-10")}, {}, {}},
                  takeMessages());

    // Athletes to be ticked, none ticked: the record asks for them.
    chooseFrom(recordsButton("btnReport_Test"), "mSelectAthlete_Test");
    EXPECT_TRUE(athlete->ListAthletes->checkMode());
    const TShownPaper record = ShownPaper();
    chooseFrom(recordsButton("btnReport_Test"), "mReport_Test");
    recordsExpect(record, ShownPaper(), {{}, {}, {}, recordsText("请选择要打印的运动员！")}, takeMessages());

    // The blank sheet of the ticked item, exported and opened: with no athlete ticked, of every one listed.
    ASSERT_FALSE(athlete->TestChecks.isEmpty());
    QCheckBox* firstItem = athlete->TestChecks.constFirst();
    ASSERT_TRUE(firstItem->isVisible());
    QTest::mouseClick(firstItem, Qt::LeftButton);
    const QDateTime mark = recordsMark();
    chooseFrom(recordsButton("btnReport_Test"), "mReport_Test_Template");
    const QString sheet = recordsExpectOpened(mark, school + recordsText("运动员身体机能素质测试成绩记录表"),
                                              {"测试类别：身体素质测试", "蒋诗涵"});
    EXPECT_TRUE(ExportedText(sheet).contains(firstItem->text()));
    EXPECT_FALSE(athlete->ListAthletes->checkMode());

    // The outline assessments of the same team.
    press("btnResult_Outline");
    recordsPick(athlete->cmbSport, "乒乓球");
    before = ShownPaper();
    chooseFrom(recordsButton("btnReport_Outline"), "mResport_Outline");
    recordsExpect(before, ShownPaper(), {{}, {}, {}, recordsText("请先查询要打印的运动员！")}, takeMessages());
    QTest::mouseClick(recordsButton("btnQuery"), Qt::LeftButton);
    recordsClickItem(athlete->ListAthletes, recordsAthlete("A00003"));
    chooseFrom(recordsButton("btnReport_Outline"), "mResport_Outline");
    // The window's title line names the document by its print title, as its file is named.
    const TShownPaper outline = nextPaper(before);
    recordsExpect(before, outline,
                  {school + recordsText("运动员大纲考核成绩记录表-乒乓球"),
                   {recordsText("蒋诗涵"), recordsText("2025-05-20"), recordsText("发球")}, {}, {}},
                  takeMessages());
    chooseFrom(recordsButton("btnReport_Outline"), "mSelectAthlete_Outline");
    EXPECT_TRUE(athlete->ListAthletes->checkMode());
    chooseFrom(recordsButton("btnReport_Outline"), "mResport_Outline");
    recordsExpect(outline, ShownPaper(), {{}, {}, {}, recordsText("请选择要打印的运动员！")}, takeMessages());
    // No item ticked: the sheet says so.
    chooseFrom(recordsButton("btnReport_Outline"), "mResport_Outline_Template");
    recordsExpect(outline, ShownPaper(), {{}, {}, {}, recordsText("请先选择测试项目！")}, takeMessages());
    // The athlete's sport set the outline types up: one chosen, one of its items ticked, its blank sheet.
    ASSERT_GT(athlete->cmbOutlineTypes->count(), 0) << "no outline types for the athlete's sport";
    const QByteArray outlineType = athlete->cmbOutlineTypes->itemText(0).toUtf8();
    recordsPick(athlete->cmbOutlineTypes, outlineType.constData());
    QCheckBox* outlineItem = nullptr;
    for (QCheckBox* c : athlete->OutlineChecks)
        if (c->isVisible() && !outlineItem)
            outlineItem = c;
    ASSERT_NE(outlineItem, nullptr) << "no outline item to tick";
    // On its box, as a user ticks it.
    QTest::mouseClick(outlineItem, Qt::LeftButton, {}, QPoint(8, outlineItem->height() / 2));
    ASSERT_TRUE(outlineItem->isChecked());
    const TShownPaper beforeSheet = ShownPaper();
    chooseFrom(recordsButton("btnReport_Outline"), "mResport_Outline_Template");
    const TShownPaper outlineSheet = nextPaper(beforeSheet);
    EXPECT_TRUE(outlineSheet.Title.startsWith(school + recordsText("大纲考核成绩记录表"))) << outlineSheet.Title.toStdString();
    EXPECT_FALSE(IsRefusal(outlineSheet.Text)) << outlineSheet.Text.left(300).toStdString();
    for (const QString& seen : {recordsText("蒋诗涵"), outlineItem->text(), recordsText("综合评分")})
        EXPECT_TRUE(outlineSheet.Text.contains(seen)) << seen.toStdString();
    EXPECT_EQ(takeMessages(), QStringList());
}

// The coach tree's item of the school, of a group or of a coach by its text.
QModelIndex recordsTreeNode(QTreeWidget* tree, const char* start)
{
    QTreeWidgetItem* school = tree->topLevelItem(0);
    if (!start)
        return tree->indexFromItem(school);
    for (int g = 0; g < school->childCount(); ++g) {
        QTreeWidgetItem* group = school->child(g);
        if (group->text(0).startsWith(recordsText(start)))
            return tree->indexFromItem(group);
        for (int c = 0; c < group->childCount(); ++c)
            if (group->child(c)->text(0).startsWith(recordsText(start)))
                return tree->indexFromItem(group->child(c));
    }
    return {};
}

TEST_F(AthleteRecordPapersTest, TheCoachTreesListsOfCoachesAndSquads)
{
    logIn("13800000004");
    press("btnSchool_Athlete");
    QTreeWidget* tree = athlete->treeCoachs;
    ASSERT_GT(tree->topLevelItemCount(), 0);

    // Nothing chosen in the tree yet: the lists of a group or a coach say what to choose.
    const QModelIndex last = recordsTreeNode(tree, "李卫东");
    for (const auto& [item, message] : {std::pair{"mAthleteTotal_Coach", "请先在左侧选择教练员！"},
                                        std::pair{"mCoachTotal_Group", "请先在左侧选择项目(中心)！"},
                                        std::pair{"mAthleteTotal_Group2", "请先在左侧选择项目(中心)！"}}) {
        SCOPED_TRACE(item);
        ShellOpen::ClearOpened();
        rightClickAt(tree, belowTheRows(tree, last));
        choose(item);
        EXPECT_EQ(takeMessages(), QStringList{recordsText(message)});
        EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
    }

    const QString school = recordsText("示范市体育运动学校");
    struct Case {
        const char* node;  // none: the school
        const char* item;
        const char* title;  // after the school's name
        std::initializer_list<const char*> texts;
    } rows[] = {
        {nullptr, "mCoachTotal", "教练员名单", {"李卫东", "周文斌", "冯德胜"}},
        {nullptr, "mAthleteTotal1", "正式运动员名单", {"毛秋月"}},
        {nullptr, "mAthleteTotal2", "集训运动员名单", {"莫露"}},
        {nullptr, "mAthleteTotal3", "临时集训运动员名单", {"临时集训"}},
        {nullptr, "mAthleteTotal4", "在训运动员名单", {"毛秋月", "莫露"}},
        {nullptr, "mAthleteTotal5", "已退役/输送运动员名单", {"退役时间"}},
        {"田径训练中心", "mCoachTotal_Group", "教练员名单", {"田径训练中心", "李卫东"}},
        {"水上训练中心", "mAthleteTotal_Group1", "正式运动员名单", {"水上训练中心", "薛丹"}},
        {"水上训练中心", "mAthleteTotal_Group2", "集训运动员名单", {"水上训练中心"}},
        {"水上训练中心", "mAthleteTotal_Group3", "临时集训运动员名单", {"水上训练中心"}},
        {"水上训练中心", "mAthleteTotal_Group4", "在训运动员名单", {"水上训练中心", "薛丹"}},
        {"水上训练中心", "mAthleteTotal_Group5", "已退役/输送运动员名单", {"水上训练中心"}},
        {"李卫东", "mAthleteTotal_Coach", "教练员带训运动员名单", {"李卫东"}},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.item);
        const QDateTime mark = recordsMark();
        chooseOn(tree, recordsTreeNode(tree, row.node), row.item);
        recordsExpectOpened(mark, school + recordsText(row.title), row.texts);
    }
}

TEST_F(AthleteRecordPapersTest, TheSchoolsHistoryTablesOfTheAthleteShown)
{
    logIn("13800000002");
    press("btnSchool_Athlete");
    const QString school = recordsText("示范市体育运动学校");
    // Without an athlete shown the school's menu is not offered; the list first.
    recordsPick(athlete->cmbSport, "乒乓球");
    QTest::mouseClick(recordsButton("btnQuery"), Qt::LeftButton);
    recordsClickItem(athlete->ListAthletes, recordsAthlete("A00003"));

    // The physical tests in the window, their print title naming the athlete.
    const TShownPaper empty = ShownPaper();
    chooseFrom(recordsButton("btnReport"), "mAthlete_Test");
    TShownPaper before = nextPaper(empty);
    recordsExpect(empty, before,
                  {school + recordsText("身体机能指标测试【身体素质测试】-蒋诗涵"),
                   {recordsText("姓名：蒋诗涵  项目：乒乓球"), recordsText("记录表【身形指数】")}, {}, {}},
                  takeMessages());

    // The other tables, exported and opened.
    const RecordsExport exports[] = {
        {"mAthlete_Culture", "运动员历年文化课成绩表", {"姓名：蒋诗涵", "语文"}},
        {"mAthlete_GameList", "运动员取得的比赛成绩记录", {"姓名：蒋诗涵", "比赛名称"}},
        {"mAthlete_Outline", "运动员大纲考核成绩表", {"姓名：蒋诗涵", "综合分"}},
        {"mAthlete_Level", "运动员运动等级评定记录", {"姓名：蒋诗涵", "获评等级", "示范省体育局"}},
    };
    for (const RecordsExport& row : exports) {
        SCOPED_TRACE(row.item);
        const QDateTime mark = recordsMark();
        chooseFrom(recordsButton("btnReport"), row.item);
        recordsExpectOpened(mark, school + recordsText(row.title), row.texts);
    }

    // The result certificate, then the school's join and leave application of the same athlete.
    chooseFrom(recordsButton("btnReport"), "mGameResult_Certify");
    const TShownPaper certificate = nextPaper(before);
    recordsExpect(before, certificate, {recordsText("蒋诗涵参赛成绩证明"), {recordsText("成  绩  证  明")}, {}, {}}, takeMessages());
    before = certificate;
    chooseFrom(recordsButton("btnReport"), "mAthleteInfo_School_Approve");
    recordsExpect(before, nextPaper(before),
                  {school + recordsText("运动员进队_离队申请表-蒋诗涵"), {recordsText("资料类别：体校运动员"), recordsText("A00003")}, {}, {}},
                  takeMessages());
}

TEST_F(AthleteRecordPapersTest, TheRegistrationAgreementTemplateIsFetchedOrTheUserIsTold)
{
    logIn("13800000001");
    press("btnAthleteManage");
    recordsPick(athlete->cmbSport, "游泳");
    QTest::mouseClick(recordsButton("btnQuery"), Qt::LeftButton);
    ASSERT_GT(athlete->ListAthletes->count(), 0);
    recordsClickItem(athlete->ListAthletes, athlete->ListAthletes->item(0));

    const QString fileName = recordsText("运动员注册协议模版.doc");
    const QString served = QStringLiteral("http://127.0.0.1:%1/downloadfiles/").arg(portText(devserver::Role::Org));
    struct Case {
        const char* name;
        QString orgId, address;
        const char* message;  // none: the template is opened
    } rows[] = {
        {"no template for the organisation", QString(), QString(), "暂未提供"},
        {"the demo's template", QStringLiteral("DEMO01"), served + "enroll_protocol.doc", nullptr},
        {"a template the server does not hold", QStringLiteral("DEMO01"), served + "missing.doc", "注册协议模版下载失败！"},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.name);
        DeploySettings::Override("ProtocolTemplate", "OrgId", row.orgId);
        DeploySettings::Override("ProtocolTemplate", "Address", row.address);
        DeploySettings::Override("ProtocolTemplate", "FileName", fileName);
        QFile::remove(QDir(documentsFolder()).filePath(QStringLiteral("myDocument/") + fileName));
        ShellOpen::ClearOpened();
        chooseFrom(recordsButton("btnReport"), "mProtocol");
        if (row.message) {
            EXPECT_EQ(takeMessages(), QStringList{recordsText(row.message)});
            EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());
            continue;
        }
        EXPECT_EQ(takeMessages(), QStringList());
        ASSERT_EQ(ShellOpen::OpenedUrls().size(), 1);
        const QString path = ShellOpen::OpenedUrls().constFirst().toLocalFile();
        EXPECT_EQ(QFileInfo(path).fileName(), fileName);
        EXPECT_TRUE(fileBytes(path).startsWith("{\\rtf1")) << path.toStdString();
    }
}

// The first leaf of a tree: the deepest first child.
QTreeWidgetItem* recordsFirstLeaf(QTreeWidget* tree)
{
    QTreeWidgetItem* item = tree->topLevelItemCount() > 0 ? tree->topLevelItem(0) : nullptr;
    while (item && item->childCount() > 0)
        item = item->child(0);
    return item;
}

TEST_F(AthleteRecordPapersTest, TheCoachPlanDocumentIsViewedOnceOneIsChosen)
{
    logIn("13800000004");
    press("btnCoachPlan");
    QTreeWidget* tree = result->treeCoachs;
    TItemListView* plans = result->ListCoachPlans;
    ASSERT_NE(plans, nullptr);

    // No document chosen yet: the item says what to choose.
    ShellOpen::ClearOpened();
    rightClickAt(plans, QPoint(10, 10));
    choose("mCoachPlan_View");
    EXPECT_EQ(takeMessages(), QStringList{recordsText("请先选择要查看的计划文档！")});
    EXPECT_TRUE(ShellOpen::OpenedUrls().isEmpty());

    // A leaf of the tree lists its documents; the first one is viewed.
    QTreeWidgetItem* leaf = recordsFirstLeaf(tree);
    ASSERT_NE(leaf, nullptr);
    tree->scrollToItem(leaf);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(leaf).center());
    QCoreApplication::processEvents();
    ASSERT_GT(plans->count(), 0) << leaf->text(0).toStdString();
    const QDateTime mark = QDateTime::currentDateTime().addSecs(-1);
    chooseOn(plans, plans->model()->index(0, 0), "mCoachPlan_View");
    ASSERT_TRUE(waitUntil([&] { return !ShellOpen::OpenedUrls().isEmpty(); }, 10000)) << takeMessages().join("|").toStdString();
    const QString path = ShellOpen::OpenedUrls().constFirst().toLocalFile();
    EXPECT_TRUE(writtenSince(mark).contains(path)) << path.toStdString();
    EXPECT_GT(QFileInfo(path).size(), 0);
    EXPECT_EQ(takeMessages(), QStringList());
}

TEST_F(AthleteRecordPapersTest, ACoachWithoutPlanRightsIsToldSoByTheTeamSheets)
{
    login->chkAsCoach->click();
    logIn("13800000002");
    ASSERT_EQ(DM->Login.userflag, 23);
    press("btnSchoolTeam");
    const QString school = recordsText("示范市体育运动学校"), year = thisYear();
    struct Case {
        const char* item;
        RecordsExpect expect;
    } rows[] = {
        {"mAthleteTotal_Training",
         {printedToday(school + year + recordsText("年度在国家队集训人员名单")), {recordsText("国家青年")}, {}, {}}},
        {"mTotalTraining_Out", {{}, {}, {}, recordsText("没有打印该汇总表的权限！")}},
        {"mTotalGame_Out", {{}, {}, {}, recordsText("没有打印该汇总表的权限！")}},
        {"mTotal_TrainingFrom", {{}, {}, {}, recordsText("没有打印该汇总表的权限！")}},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.item);
        const TShownPaper before = ShownPaper();
        chooseFrom(recordsButton("btnTeamManage"), row.item);
        const TShownPaper after = row.expect.message.isEmpty() ? nextPaper(before) : ShownPaper();
        recordsExpect(before, after, row.expect, takeMessages());
    }
}

}  // namespace

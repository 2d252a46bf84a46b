// The athlete page's report menus, from the window through the real report library.
#include "PaperWalkSupport.h"

#include "ComboEdit.h"
#include "DemoMethods.h"
#include "ItemListView.h"
#include "UForm_Athlete.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextTable>

namespace {

class AthleteReportPapersTest : public PaperWalkTest {
protected:
    // The query bar as a user fills it: a unit and a sport chosen, then 查询.
    void listAthletes(const char* unit, const char* sport)
    {
        if (*unit) {
            const int at = athlete->cmbUnit->findText(QString::fromUtf8(unit));
            ASSERT_GE(at, 0) << unit;
            athlete->cmbUnit->setCurrentIndex(at);
        }
        const int at = athlete->cmbSport->findText(QString::fromUtf8(sport));
        ASSERT_GE(at, 0) << sport;
        athlete->cmbSport->setCurrentIndex(at);
        QTest::mouseClick(athlete->btnQuery, Qt::LeftButton);
        ASSERT_GT(athlete->ListAthletes->count(), 0) << takeMessages().join('|').toStdString();
    }

    // A click on the athlete's row shows the athlete's record.
    void pickAthlete(const char* name)
    {
        TItemListView* list = athlete->ListAthletes;
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* item = list->item(i);
            if (!item->text().startsWith(QString::fromUtf8(name)))
                continue;
            list->scrollToItem(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
            ASSERT_EQ(athlete->CurrentAthlete.name, QString::fromUtf8(name));
            ASSERT_TRUE(athlete->btnReport->isVisible()) << name;
            return;
        }
        FAIL() << name << " is not listed";
    }

    // 注册报表, then the item.
    void chooseReport(const char* item) { chooseFrom(athlete->btnReport, item); }

    void expectListedCompetitionAges(const char* item, std::initializer_list<const char*> names);

    // What the record shows of the athlete, by the form's caption, which the
    // registration form must print the same: every field the paper has.
    std::vector<std::pair<const char*, QString>> recordTexts() const
    {
        return {{"身份证号", athlete->edtIDCard_Athlete->text()},
                {"从训体校/学校", athlete->edtSchool_Athlete->text()},
                {"学籍年级", athlete->cmbGrade_Athlete->currentText()},
                {"出生地点", athlete->edtAddress_Athlete->text()},
                {"籍贯", athlete->edtNativePlace_Athlete->text()},
                {"从训时间", athlete->edtTrainingTime->text()},
                {"入校时间", athlete->edtSchool_Time->text()},
                {"学籍档案号", athlete->edtSchoolNum_Athlete->text()},
                {"户口派出所", athlete->edtPolice_Athlete->text()},
                {"户口本号", athlete->edtHousehold_Athlete->text()},
                {"家长姓名", athlete->edtParantName_Athlete->text()},
                {"家长单位", athlete->edtParantUnit_Athlete->text()},
                {"家长电话", athlete->edtParantTele_Athlete->text()},
                {"家庭住址", athlete->edtParantAddress_Athlete->text()}};
    }

    // A paper item's row: the paper comes out, titled, holding the texts.
    struct PaperRow {
        const char* item;
        const char* title;  // nullptr: the title begins with titleHead
        const char* titleHead;
        std::vector<const char*> texts;
    };

    void expectPapers(std::initializer_list<PaperRow> rows)
    {
        for (const PaperRow& row : rows) {
            SCOPED_TRACE(row.item);
            const TShownPaper before = ShownPaper();
            chooseReport(row.item);
            const TShownPaper paper = nextPaper(before);
            ASSERT_TRUE(paper.Shown);
            if (row.title)
                EXPECT_EQ(paper.Title, QString::fromUtf8(row.title));
            else
                EXPECT_TRUE(paper.Title.startsWith(QString::fromUtf8(row.titleHead))) << paper.Title.toStdString();
            EXPECT_FALSE(IsRefusal(paper.Text)) << paper.Text.left(300).toStdString();
            for (const char* text : row.texts)
                EXPECT_TRUE(paper.Text.contains(QString::fromUtf8(text)))
                    << text << " not in " << paper.Text.left(600).toStdString();
            EXPECT_EQ(takeMessages(), QStringList());
        }
    }

    // An item that cannot act on what is chosen says so, and no new paper shows.
    void expectMessage(const char* item, const char* message)
    {
        SCOPED_TRACE(item);
        const TShownPaper before = ShownPaper();
        chooseReport(item);
        EXPECT_EQ(takeMessages(), QStringList{QString::fromUtf8(message)});
        EXPECT_EQ(ShownPaper(), before);
    }

    // The sports school's sheet: the school's side of the record besides.
    std::vector<std::pair<const char*, QString>> schoolRecordTexts() const
    {
        return {{"出生年月", athlete->edtBirthYear->text()},
                {"籍贯", athlete->edtNativePlace_Athlete->text()},
                {"入校时间", athlete->edtSchool_Time->text()},
                {"学籍年级", athlete->cmbGrade_Athlete->currentText()},
                {"学籍档案号", athlete->edtSchoolNum_Athlete->text()},
                {"选送单位", athlete->cmbCounty->currentText()},
                {"家长姓名", athlete->edtParantName_Athlete->text()},
                {"家长单位", athlete->edtParantUnit_Athlete->text()},
                {"家长电话", athlete->edtParantTele_Athlete->text()},
                {"家庭住址", athlete->edtParantAddress_Athlete->text()}};
    }

    // The registration form prints what the record shows, field by field.
    void expectFormAsRecord(const char* item, const char* name)
    {
        expectPaperAsRecord(item, QStringLiteral("示范市体育局青少年运动员注册登记表-") + QString::fromUtf8(name),
                            recordTexts());
    }

    void expectPaperAsRecord(const char* item, const QString& title,
                             const std::vector<std::pair<const char*, QString>>& record)
    {
        SCOPED_TRACE(item);
        for (const auto& [caption, text] : record)
            ASSERT_FALSE(text.trimmed().isEmpty()) << caption << " is empty on the form";
        const TShownPaper before = ShownPaper();
        chooseReport(item);
        const TShownPaper paper = nextPaper(before);
        EXPECT_EQ(paper.Title, title);
        for (const auto& [caption, text] : record)
            EXPECT_TRUE(paper.Text.contains(text.trimmed()))
                << caption << " " << text.toStdString() << " not in " << paper.Text.left(800).toStdString();
        EXPECT_EQ(takeMessages(), QStringList());
    }

    // The result certificate, written line by line on the library's paper.
    void expectCertificate(const char* item, std::initializer_list<const char*> texts)
    {
        SCOPED_TRACE(item);
        const TShownPaper before = ShownPaper();
        chooseReport(item);
        const TShownPaper paper = nextPaper(before);
        EXPECT_FALSE(IsRefusal(paper.Text)) << paper.Text.left(300).toStdString();
        EXPECT_TRUE(paper.Text.contains(QStringLiteral("特此证明")));
        for (const char* text : texts)
            EXPECT_TRUE(paper.Text.contains(QString::fromUtf8(text))) << text << " not in " << paper.Text.toStdString();
        EXPECT_EQ(takeMessages(), QStringList());
    }

    // An item that exports a PDF and hands it to the desktop: the file read back.
    void expectExport(const char* item, std::initializer_list<const char*> texts)
    {
        SCOPED_TRACE(item);
        const QDateTime mark = QDateTime::currentDateTime().addSecs(-1);
        ShellOpen::ClearOpened();
        chooseReport(item);
        const QString pdf = pdfWrittenSince(mark);
        ASSERT_FALSE(pdf.isEmpty());
        const QString text = ExportedText(pdf);
        EXPECT_FALSE(IsRefusal(text)) << text.left(300).toStdString();
        for (const char* seen : texts)
            EXPECT_TRUE(text.contains(QString::fromUtf8(seen))) << seen << " not in " << text.left(600).toStdString();
        EXPECT_FALSE(ShellOpen::OpenedUrls().isEmpty());
        takeMessages();
    }
};

// The city's manager on 注册资料管理: every item of the general menu.
TEST_F(AthleteReportPapersTest, TheManagersReportMenuPrintsTheShownAthletesPapers)
{
    logIn("13800000001");
    press("btnAthleteManage");
    listAthletes("示范市第一中学", "篮球");
    pickAthlete("郝浩宇");
    ASSERT_EQ(athlete->ReportMenuOfPage(), athlete->pmReport);

    expectFormAsRecord("MenuItem8", "郝浩宇");
    expectPapers({
        {"MenuItem10", nullptr, "示范市体育局青少年运动员个人注册档案", {"郝浩宇", "赛事报名"}},
        {"MenuItem11", nullptr, "示范市体育局青少年运动员年度赛事参赛报名记录", {"示范市青少年田径锦标赛", "跳远", "2024-03-15"}},
        {"MenuItem12", nullptr, "示范市体育局青少年运动员年度赛事参赛成绩汇总", {"示范市青少年田径锦标赛", "5.92"}},
    });
    // The window used as a user uses it between papers: hidden by its ⊖ button.
    if (QWidget* window = VisibleReportWindow())
        if (auto* hide = window->findChild<QAbstractButton*>(QStringLiteral("btnHide")))
            QTest::mouseClick(hide, Qt::LeftButton);
    const QString year = QString::number(QDate::currentDate().year());
    expectPapers({
        {"MenuItem20", nullptr, (year + QStringLiteral("年度示范市体育局青少年运动员首次注册申报汇总表")).toUtf8().constData(),
         {"示范市第一中学", "篮球"}},
        {"MenuItem21", nullptr, (year + QStringLiteral("年度示范市体育局青少年运动员年度确认申报汇总表")).toUtf8().constData(),
         {"示范市第一中学", "篮球"}},
    });
    expectMessage("mProtocol", "暂未提供");

    // Without a sport the summaries say what to choose first.
    athlete->cmbSport->setCurrentIndex(-1);
    expectMessage("MenuItem20", "请先选择注册项目！");
    expectMessage("MenuItem21", "请先选择注册项目！");
}

// The row of the shown paper's tables that has a cell holding just the name, its cells joined by "|".
QString paperRowOf(const char* name)
{
    QWidget* window = VisibleReportWindow();
    if (!window)
        return {};
    for (const QTextBrowser* view : window->findChildren<QTextBrowser*>()) {
        for (QTextFrame* frame : view->document()->rootFrame()->childFrames()) {
            auto* table = qobject_cast<QTextTable*>(frame);
            for (int r = 0; table && r < table->rows(); ++r) {
                QStringList cells;
                for (int c = 0; c < table->columns(); ++c) {
                    QTextCursor cursor = table->cellAt(r, c).firstCursorPosition();
                    cursor.setPosition(table->cellAt(r, c).lastCursorPosition().position(), QTextCursor::KeepAnchor);
                    cells << cursor.selectedText();
                }
                if (cells.contains(QString::fromUtf8(name)))
                    return cells.join('|');
            }
        }
    }
    return {};
}

// The summaries' 状态 is the review the record holds: athletes whose review
// failed read its text, not 审核通过, and those the page shows waiting for
// the review read 待审核 on the paper too.
TEST_F(AthleteReportPapersTest, TheSummariesStateAgreesWithTheRecordsReview)
{
    logIn("13800000001");
    press("btnAthleteManage");
    listAthletes("示范市第一中学", "田径");
    const std::vector<const char*> waiting{"严宏伟", "杨弘文", "贺鹏飞"};
    for (const char* name : waiting) {
        const QList<QListWidgetItem*> listed =
            athlete->ListAthletes->findItems(QString::fromUtf8(name), Qt::MatchStartsWith);
        ASSERT_EQ(listed.size(), 1) << name;
        EXPECT_TRUE(listed[0]->text().contains(QStringLiteral("待审核"))) << listed[0]->text().toStdString();
    }
    pickAthlete("陆懿轩");
    const struct {
        const char* item;
        const char* title;
        std::vector<const char*> failed;
        std::vector<const char*> waiting;
    } papers[] = {
        {"MenuItem20", "青少年运动员首次注册申报汇总表", {"陆懿轩"}, waiting},
        {"MenuItem21", "青少年运动员年度确认申报汇总表", {"郭浩宇", "孙博涛"}, {}},
    };
    for (const auto& paper : papers) {
        SCOPED_TRACE(paper.item);
        const TShownPaper before = ShownPaper();
        chooseReport(paper.item);
        const TShownPaper shown = nextPaper(before);
        ASSERT_TRUE(shown.Title.contains(QString::fromUtf8(paper.title))) << shown.Title.toStdString();
        for (const char* name : paper.failed) {
            const QString row = paperRowOf(name);
            EXPECT_TRUE(row.contains("资料不全，退回补充")) << name << ": " << row.toStdString();
            EXPECT_FALSE(row.contains("审核通过")) << name << ": " << row.toStdString();
        }
        for (const char* name : paper.waiting) {
            const QString row = paperRowOf(name);
            EXPECT_TRUE(row.contains("待审核")) << name << ": " << row.toStdString();
            EXPECT_FALSE(row.contains("审核通过")) << name << ": " << row.toStdString();
        }
        EXPECT_EQ(takeMessages(), QStringList());
    }
}

// The declaring unit: its own athlete's form, entries and results.
TEST_F(AthleteReportPapersTest, TheDeclaringUnitsPapersAgreeWithTheRecord)
{
    logIn("13800000003");
    press("btnAthleteInfo");
    ASSERT_GT(athlete->ListAthletes->count(), 0);
    pickAthlete("彭紫萱");
    ASSERT_EQ(athlete->ReportMenuOfPage(), athlete->pmReport);

    // No card was read for her: the form prints the number the record holds.
    expectFormAsRecord("MenuItem8", "彭紫萱");
    expectPapers({
        {"MenuItem11", nullptr, "示范市体育局青少年运动员年度赛事参赛报名记录",
         {"示范市2024年青少年越野跑比赛", "3000米越野跑", "示范市第一中学", "2024-09-10"}},
        {"MenuItem12", nullptr, "示范市体育局青少年运动员年度赛事参赛成绩汇总", {"示范市2024年青少年越野跑比赛", "3000米越野跑"}},
    });
    const QString year = QString::number(QDate::currentDate().year());
    expectPapers({
        {"MenuItem20", nullptr, (year + QStringLiteral("年度示范市体育局青少年运动员首次注册申报汇总表")).toUtf8().constData(),
         {"示范市第一中学", "游泳"}},
        {"MenuItem21", nullptr, (year + QStringLiteral("年度示范市体育局青少年运动员年度确认申报汇总表")).toUtf8().constData(),
         {"示范市第一中学", "游泳"}},
    });
    expectMessage("mProtocol", "暂未提供");
}

// The gun unit's register: its menu prints the form; its athletes are of a
// kind the library's athlete list does not hold, so that list is not offered.
TEST_F(AthleteReportPapersTest, TheGunRegistersMenuPrintsTheFormAndOffersNoAthleteList)
{
    logIn("13800000005");
    press("btnAthlete_Gun");
    QTest::mouseClick(athlete->btnQuery, Qt::LeftButton);
    ASSERT_GT(athlete->ListAthletes->count(), 0);
    pickAthlete("周靖宇");
    ASSERT_EQ(athlete->ReportMenuOfPage(), athlete->pmReport_Gun);

    expectFormAsRecord("MenuItem36", "周靖宇");
    QTest::mouseClick(athlete->btnReport, Qt::LeftButton);
    QMenu* menu = openMenu();
    ASSERT_EQ(menu, athlete->pmReport_Gun);
    QStringList offered;
    for (QAction* a : menu->actions())
        if (a->isVisible())
            offered << a->objectName();
    closePopups();
    EXPECT_EQ(offered, (QStringList{"MenuItem36", "MenuItem37", "MenuItem38"}));
}

// The training base's school: the training popup's papers of the athlete and its team list.
TEST_F(AthleteReportPapersTest, TheTrainingBasesMenuPrintsTheAthleteAndItsTeam)
{
    logIn("13800000004");
    press("btnSchool_Athlete");
    listAthletes("", "乒乓球");
    pickAthlete("蒋诗涵");
    ASSERT_EQ(athlete->ReportMenuOfPage(), athlete->pmReport_Training);

    expectPapers({
        {"MenuItem39", "示范市体育运动学校青少年运动员资料表-蒋诗涵", nullptr, {"蒋诗涵", "乒乓球", "少年甲组"}},
        {"MenuItem40", "示范市体育运动学校运动员进队_离队申请表-蒋诗涵", nullptr, {"蒋诗涵", "初二(1)班"}},
        {"MenuItem45", nullptr, "示范市体育局青少年运动员个人注册档案", {"蒋诗涵", "体校学籍"}},
    });
    expectCertificate("mAthleteResult_Cert", {"蒋诗涵", "全国青少年乒乓球锦标赛"});
    expectExport("MenuItem54", {"示范市体育运动学校运动员名单", "蒋诗涵", "乒乓球"});
}

// The sports school's manager: the school popup's papers of a school athlete.
TEST_F(AthleteReportPapersTest, TheSchoolsMenuPrintsTheSchoolAthletesPapers)
{
    logIn("13800000002");
    press("btnSchool_Athlete");
    listAthletes("", "田径");
    pickAthlete("汪昊");
    ASSERT_EQ(athlete->ReportMenuOfPage(), athlete->pmReport_School);

    // The school's sheet prints what the record shows; its sending school
    // and area each in their own cell.
    expectPaperAsRecord("mAthleteInfo_School", QStringLiteral("示范市体育运动学校青少年运动员资料表-汪昊"),
                        schoolRecordTexts());
    // The card's number is the one the record holds.
    const QString card = paperRowOf("身份证号");
    ASSERT_FALSE(athlete->edtIDCard_Athlete->text().trimmed().isEmpty());
    EXPECT_TRUE(card.contains(QStringLiteral("身份证号|") + athlete->edtIDCard_Athlete->text().trimmed() + '|'))
        << card.toStdString();
    const QString sent = paperRowOf("选送学校");
    EXPECT_TRUE(sent.contains(QStringLiteral("选送学校|示范市第一中学|"))) << sent.toStdString();
    const QString area = paperRowOf("选送镇区");
    EXPECT_TRUE(area.contains(QStringLiteral("选送镇区|") + athlete->cmbCounty->currentText() + '|'))
        << area.toStdString();
    expectPapers({
        {"mAthleteInfo_School_Approve", "示范市体育运动学校运动员进队_离队申请表-汪昊", nullptr, {"汪昊", "示范市人民医院"}},
        {"mAthleteInfo", "示范市体育局青少年运动员注册登记表-汪昊", nullptr, {"汪昊", "示范市体育运动学校"}},
        {"mAthleteEntry", nullptr, "示范市体育局青少年运动员年度赛事参赛报名记录", {"示范市青少年田径锦标赛", "跳远"}},
        {"mAthleteResult", nullptr, "示范市体育局青少年运动员年度赛事参赛成绩汇总", {"示范市中学生田径运动会", "11.28"}},
    });
    expectExport("mAthleteList", {"示范市体育局青少年运动员名单", "汪昊"});
    expectCertificate("mGameResult_Certify", {"汪昊", "田径"});
}

// The athlete list's 参赛年龄 of two listed athletes: the register's
// competition age, a year near the birth the school's form shows (a bone age
// may put it a year or two off, never a decade).
void AthleteReportPapersTest::expectListedCompetitionAges(const char* item, std::initializer_list<const char*> names)
{
    std::vector<std::pair<QString, QString>> shown;
    for (const char* name : names) {
        ASSERT_NO_FATAL_FAILURE(pickAthlete(name));
        ASSERT_EQ(athlete->lbBirthYear->text(), QStringLiteral("出生年月"));
        const int born = athlete->edtBirthYear->text().left(4).toInt();
        const auto rows = devserver::demoQuery(database, "select fGL from tbAthlete_Info where OrgID = 'DEMO01' and fGlid = ?1",
                                               {athlete->CurrentAthlete.athleteid.toStdString()});
        ASSERT_EQ(rows.size(), 1u) << name;
        const QString age = QString::fromStdString(rows.front().at("fGL"));
        ASSERT_EQ(age.size(), 4) << name << ": " << age.toStdString();
        EXPECT_LE(std::abs(age.toInt() - born), 2) << name << " born " << born << ", 参赛年龄 " << age.toStdString();
        shown.emplace_back(QString::fromUtf8(name), age);
    }
    const QDateTime mark = QDateTime::currentDateTime().addSecs(-1);
    chooseReport(item);
    const QString pdf = pdfWrittenSince(mark);
    ASSERT_FALSE(pdf.isEmpty());
    const QStringList lines = ExportedText(pdf).split(QLatin1Char('\n'));
    for (const auto& [name, age] : shown) {
        const QStringList rows = lines.filter(name);
        ASSERT_EQ(rows.size(), 1) << name.toStdString();
        // The row's only four-digit year other than the registration year is its 参赛年龄.
        const QStringList cells = rows.first().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const qsizetype at = cells.indexOf(age);
        EXPECT_GE(at, 0) << name.toStdString() << ": " << age.toStdString() << " not in " << rows.first().toStdString();
        // Read under the heading 参赛年龄: the cell after the registration time.
        const QRegularExpression year(QStringLiteral("^\\d{4}$"));
        QStringList years;
        for (const QString& cell : cells)
            if (year.match(cell).hasMatch())
                years << cell;
        ASSERT_GE(years.size(), 1) << rows.first().toStdString();
        EXPECT_EQ(years.constLast(), age) << rows.first().toStdString();
    }
    takeMessages();
}

// The record shows under 参赛年龄 the register's competition age, which the papers print.
TEST_F(AthleteReportPapersTest, TheRecordShowsTheRegistersCompetitionAge)
{
    logIn("13800000001");
    press("btnAthleteManage");
    listAthletes("示范市体育运动学校", "田径");
    for (const char* name : {"汪昊", "郑立辉"}) {
        ASSERT_NO_FATAL_FAILURE(pickAthlete(name));
        const auto rows = devserver::demoQuery(database, "select fGL from tbAthlete_Info where OrgID = 'DEMO01' and fGlid = ?1",
                                               {athlete->CurrentAthlete.athleteid.toStdString()});
        ASSERT_EQ(rows.size(), 1u) << name;
        EXPECT_EQ(athlete->lbBirthYear->text(), QStringLiteral("参赛年龄")) << name;
        EXPECT_EQ(athlete->edtBirthYear->text().toStdString(), rows.front().at("fGL")) << name;
    }
}

TEST_F(AthleteReportPapersTest, TheSchoolsAthleteListPrintsEachAthletesCompetitionAge)
{
    logIn("13800000002");
    press("btnSchool_Athlete");
    listAthletes("", "田径");
    expectListedCompetitionAges("mAthleteList", {"汪昊", "郑立辉"});
}

}  // namespace

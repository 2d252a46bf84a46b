// The column-chosen import of competition results: the column boxes, their
// title row and the batch member that reads the ticked columns.
#include "UForm_Athlete.h"

#include "DataModule.h"
#include "DialogService.h"
#include "PastedRowImport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Ticking the column boxes builds a list of titles in click order, which is shown as a bracketed
// first line of the memo and later decides which cell of a pasted row fills which request field.
// GameResultColumnTitles is the state that joins the click handler to the import. The import
// copies it, fills a TBatchMember with callbacks and hands that to RunBatchEntry, which calls back
// to check the form, build a request from a row and refresh the page. createResultImportControls
// has to run before the rest, since the reset uses the boxes it makes.
struct TResultColumnBox {
    QCheckBox* TFrmAthlete::*box;
    const char* control;
    const char* title;  // UTF-8
};

// The title is a key as well as a caption: the import looks up cells by these exact texts, so a
// title changed here must change there too. The order here sets the place in the grid, not the
// order of the imported columns. The 不导入列 entries take up a position so that a pasted column can
// be passed over; no request field reads them.
const TResultColumnBox kResultColumnBoxes[] = {
    {&TFrmAthlete::chkGameSport, "chkGameSport", "队伍或项目"},
    {&TFrmAthlete::chkGameName, "chkGameName", "比赛名称"},
    {&TFrmAthlete::chkGameAddress, "chkGameAddress", "比赛地点"},
    {&TFrmAthlete::chkGameType, "chkGameType", "比赛类别"},
    {&TFrmAthlete::chkGameYear, "chkGameYear", "比赛年份"},
    {&TFrmAthlete::chkGameDate, "chkGameDate", "比赛时间"},
    {&TFrmAthlete::chkGameAthlete, "chkGameAthlete", "运动员姓名"},
    {&TFrmAthlete::chkGameGender, "chkGameGender", "运动员性别"},
    {&TFrmAthlete::chkGameGroup, "chkGameGroup", "年龄组别"},
    {&TFrmAthlete::chkGameEvent, "chkGameEvent", "参赛小项"},
    {&TFrmAthlete::chkGameResult, "chkGameResult", "获得成绩"},
    {&TFrmAthlete::chkGamePlace, "chkGamePlace", "获得名次"},
    {&TFrmAthlete::chkGameCoach, "chkGameCoach", "带训教练员"},
    {&TFrmAthlete::chkGameRecord, "chkGameRecord", "破纪录类别"},
    {&TFrmAthlete::chkGameRemark, "chkGameRemark", "备注及说明"},
    {&TFrmAthlete::CheckBox1, "CheckBox1", "不导入列1"},
    {&TFrmAthlete::CheckBox2, "CheckBox2", "不导入列2"},
    {&TFrmAthlete::CheckBox3, "CheckBox3", "不导入列3"},
    {&TFrmAthlete::CheckBox4, "CheckBox4", "不导入列4"},
    {&TFrmAthlete::CheckBox5, "CheckBox5", "不导入列5"},
    {&TFrmAthlete::CheckBox6, "CheckBox6", "不导入列6"},
};

QString resultTitle(const char* title)
{
    return QString::fromUtf8(title);
}

bool skippedColumnTitle(const QString& title)
{
    return title.startsWith(QStringLiteral("不导入列"));
}

// With no row chosen the answer is empty, even if an editable box shows typed text.
QString chosenBoxText(const QComboBox* box)
{
    return box->currentIndex() >= 0 ? box->currentText() : QString();
}

// A spreadsheet's own header line: every imported column holds its title.
bool columnTitleLine(const QStringList& cells, const QStringList& titles)
{
    // Titles and cells are compared by position and must be equal. Cells beyond the last title are
    // ignored, and a line that is too short still matches if just filler columns are absent. An
    // empty or all-filler title list would match every line; CheckContext rules that out by
    // demanding 运动员姓名.
    for (int k = 0; k < titles.size(); ++k) {
        if (skippedColumnTitle(titles.at(k)))
            continue;
        if (k >= cells.size() || cells.at(k) != titles.at(k))
            return false;
    }
    return true;
}

}  // namespace

void TFrmAthlete::createResultImportControls()
{
    // plResultMemo must already exist under tabGameResult and have a layout, since the new panel
    // becomes its child here and joins that layout at the end.
    auto* memoRow = tabGameResult->findChild<QWidget*>(QStringLiteral("plResultMemo"));
    auto* boxes = new QWidget(memoRow);
    boxes->setObjectName(QStringLiteral("plGameResultColumns"));
    auto* column = new QVBoxLayout(boxes);
    column->setContentsMargins(0, 0, 0, 0);
    auto* hint = new QLabel(QStringLiteral("勾选下面需要的资料项，生成标题"), boxes);
    hint->setObjectName(QStringLiteral("lbGameResultColumns"));
    column->addWidget(hint);
    auto* grid = new QGridLayout;
    column->addLayout(grid);
    for (const TResultColumnBox& c : kResultColumnBoxes) {
        auto* box = new QCheckBox(resultTitle(c.title), boxes);
        box->setObjectName(QString::fromLatin1(c.control));
        this->*c.box = box;
        // The size before the append is the box's running number: number 7 goes to row 1, column
        // 2.
        const int i = static_cast<int>(GameResultColumnBoxes.size());
        // Under the memo, five a row: six leave the tab too wide for a laptop's window.
        grid->addWidget(box, i / 5, i % 5);
        GameResultColumnBoxes << box;
        // A click marks the change as the user's; a tick the program sets touches no titles.
        connect(box, &QCheckBox::clicked, this, [this, box] {
            chkInfoNameClick(box);
            // This call does nothing unless ColumnBoxClicked is set, and it clears the flag when
            // done, so the flag has to be set before it runs.
            chkGameSportChange(box);
        });
    }
    memoRow->layout()->addWidget(boxes);
}

// Boxes, memo, mode flag and title list are reset together because the click handler relies on the
// list mirroring the ticks. setChecked does not emit clicked, so unticking here does not rewrite
// the memo box by box.
void TFrmAthlete::ResetGameResultImport()
{
    // Every box, the remark and skip boxes too: a box left ticked would hold no title.
    for (QCheckBox* box : GameResultColumnBoxes)
        box->setChecked(false);
    // The empty bracket pair lets the first tick replace this line instead of adding a title row
    // above it.
    edtResults->setPlainText(QStringLiteral("【】\n "));
    GameResultColumnMode = false;
    GameResultColumnTitles.clear();
    // User class 23 cannot tick the sport column, so its sport comes from cmbSport_GameResult.
    chkGameSport->setEnabled(PageUserClass != 23);
}

// Titles follow the order of ticking: 运动员姓名 and then 比赛名称 gives 【运动员姓名 比赛名称】, and the pasted
// columns must stand in that order. Unticking a box and ticking it again moves its title to the
// end.
void TFrmAthlete::chkGameSportChange(QObject* Sender)
{
    auto* box = qobject_cast<QCheckBox*>(Sender);
    if (!ColumnBoxClicked || !box)
        return;
    if (box->isChecked())
        GameResultColumnTitles << box->text();
    else
        GameResultColumnTitles.removeOne(box->text());
    const QString titleRow = QStringLiteral("【") + GameResultColumnTitles.join(u' ') + QStringLiteral("】");
    QTextDocument* memo = edtResults->document();
    if (memo->isEmpty()) {
        edtResults->setPlainText(titleRow + QStringLiteral("\n "));
    } else {
        QTextCursor first(memo->firstBlock());
        // A first line without "【" is a pasted row: the title row goes above it, never over it.
        if (memo->firstBlock().text().contains(QStringLiteral("【"))) {
            // The selection stops at the end of the block, so the old title row is replaced while
            // its line break and the rows below stay.
            first.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            first.insertText(titleRow);
        } else {
            first.insertText(titleRow + u'\n');
        }
    }
    GameResultColumnMode = true;
    ColumnBoxClicked = false;
}

// The callbacks hold references to locals of this method, so the member must not be kept beyond
// the RunBatchEntry call.
void TFrmAthlete::ImportGameResultsByTitle()
{
    // A copy, so a box clicked during the import cannot shift the columns of the rows still to
    // come.
    const QStringList titles = GameResultColumnTitles;
    const auto ticked = [&](const char* title) { return titles.contains(resultTitle(title)); };
    TBatchMember member;
    member.Memo = edtResults;
    member.MinimumLines = 2;
    member.NameWordIsTitle = false;
    member.ExpectedCells = static_cast<int>(titles.size());
    // The first unmet condition gives the message and refuses the import. Class, name and sport
    // may come from a ticked column or from the form. Filler titles count towards the minimum of
    // four.
    member.CheckContext = [&] {
        const char* refusal = nullptr;
        if (cmbGameClass->currentIndex() < 0 && !ticked("比赛类别"))
            refusal = "请先选择赛事类别！";
        else if (edtGameName->text().trimmed().isEmpty() && !ticked("比赛名称"))
            refusal = "请先输入赛事名称及相关信息！";
        else if (!ticked("运动员姓名"))
            refusal = "导入的资料项必须包含有运动员姓名！";
        else if (titles.size() < 4)
            refusal = "选择的资料项太少！";
        else if (!ticked("队伍或项目") && cmbSport_GameResult->currentIndex() < 0)
            refusal = "请先选择导入项目！";
        if (refusal)
            DialogService::ShowMessage(QString::fromUtf8(refusal));
        return !refusal;
    };
    member.Started = [this](int lineCount) {
        ProgressBar1->show();
        ProgressBar1->setRange(0, lineCount);
        ProgressBar1->setValue(0);
    };
    member.FailureText = QStringLiteral("\r添加成绩数据失败！\r");
    member.BuildRequest = [&](const QStringList& cells, int, JsonValue& request) {
        if (columnTitleLine(cells, titles))
            return BatchVerdict::Skip;
        // The limit is four cells whatever the number of titles. A longer row that lacks its last
        // cells still goes through, with empty text for them.
        if (cells.size() < 4)
            return BatchVerdict::Refuse;
        // A cell is its title's by position; a mark empties only a cell it fills alone.
        const auto cell = [&](const char* title) {
            const qsizetype k = titles.indexOf(resultTitle(title));
            if (k < 0 || k >= cells.size() || IsEmptyCellMark(cells.at(k)))
                return QString();
            return cells.at(k);
        };
        const auto value = [&](const char* title, const QString& fallback) {
            // A ticked column wins even when its cell is empty; the form's common field is used
            // just when the column is not ticked.
            return ticked(title) ? cell(title) : fallback;
        };
        const auto dateText = [](QString text) {
            return text.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
        };
        const QString athlete = cell("运动员姓名");
        if (athlete.isEmpty())
            return BatchVerdict::Refuse;

        QString gender = cell("运动员性别"), group = cell("年龄组别"), event = cell("参赛小项");
        // Gender, group and event may arrive fused in one cell. Which of the first two is empty
        // decides where the gender word is taken from.
        if (gender.isEmpty() && group.isEmpty()) {
            gender = TakeGenderWord(event);
            // The group keeps its "组": 男子甲组100米 is group 甲组, event 100米.
            const qsizetype end = event.indexOf(QStringLiteral("组"));
            // In 甲组100米 the 组 is at index 1, so the group is the first two characters and the
            // event starts at index 2, cut to 100 characters. Without 组 the event stays whole and
            // the group empty.
            if (end >= 0) {
                group = event.left(end + 1);
                event = event.mid(end + 1, 100);
            }
        } else if (gender.isEmpty()) {
            gender = TakeGenderWord(group);
        } else if (group.isEmpty()) {
            // The split works on a copy, because a gender cell without a gender word must stay as
            // typed. 男子甲组 becomes gender 男子 and group 甲组.
            QString rest = gender;
            const QString word = TakeGenderWord(rest);
            if (!word.isEmpty()) {
                gender = word;
                group = rest;
            }
        }
        if (gender == QStringLiteral("男"))
            gender = QStringLiteral("男子");
        else if (gender == QStringLiteral("女"))
            gender = QStringLiteral("女子");
        else if (gender == QStringLiteral("男女") || gender == QStringLiteral("混"))
            gender = QStringLiteral("混合");

        QString result = cell("获得成绩"), place = cell("获得名次");
        // A result that reads as a place is moved, not copied, so it is sent once. A filled place
        // cell leaves the result alone.
        if (place.isEmpty() && ResultReadsAsPlace(result)) {
            place = result;
            result.clear();
        }

        const QString year = dateText(cell("比赛年份"));
        QString date = ticked("比赛时间") ? dateText(cell("比赛时间")) : edtGameDate->text().trimmed();
        // Year 2023 with date 5/1 gives 2023年5-1, with 2023/5/1 it gives 2023-5-1, and with no
        // date the year stands alone.
        if (date.isEmpty())
            date = year;
        else if (!year.isEmpty() && !date.contains(year))
            date = year + QStringLiteral("年") + date;

        request.add("datatype", DM->Login.MainOrgFunction ? "1" : "0");
        AddBatchSessionKeys(request, {"orgid"});
        // The athleteid field carries the name from the row here, not a record id.
        request.add("athleteid", athlete);
        request.add("sportname", value("队伍或项目", chosenBoxText(cmbSport_GameResult)));
        request.add("gamename", value("比赛名称", edtGameName->text().trimmed()));
        request.add("gameclass", value("比赛类别", chosenBoxText(cmbGameClass)));
        request.add("gameaddress", value("比赛地点", edtGameAddr->text().trimmed()));
        request.add("gamedate", date);
        request.add("groupname", group);
        request.add("eventname", event);
        request.add("result", result);
        request.add("place", place);
        request.add("recordtype", cell("破纪录类别"));
        request.add("remark", cell("备注及说明"));
        request.add("coach", cell("带训教练员"));
        request.add("gender", gender);
        AddBatchSessionKeys(request, {"functionpass", "schoolid", "userid", "mstaffid"});
        request.add("functitle", "gamenew");
        return BatchVerdict::Send;
    };
    member.AfterSend = [this](int lineIndex) { ProgressBar1->setValue(lineIndex + 1); };
    member.Reload = [this] {
        ProgressBar1->hide();
        // LoadGameResults returns at once when no athlete is chosen, so the list is then left as
        // it is. Under page function 31 the tree is refilled instead, keeping the chosen athlete.
        if (PageFunctionCode != 31) {
            LoadGameResults(CurrentAthlete.athleteid);
            return;
        }
        RefillGameResultTree(false);
        cmbSport_GameResult->setCurrentIndex(-1);
    };
    member.Finish = [](const TBatchOutcome& outcome) {
        QString done = QStringLiteral("导入完成！");
        if (!outcome.refusedRows.isEmpty())
            done += QStringLiteral("\r\r") + TPastedRowImport::ShortRowsNote(outcome.refusedRows);
        DialogService::ShowMessage(done);
    };
    // A run stopped after Started has shown the bar, so it is hidden here as well as in Reload.
    if (RunBatchEntry(member).stopped)
        ProgressBar1->hide();
}

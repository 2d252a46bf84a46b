// Batch text entry: the run every batch memo of the related-record tabs
// shares (one write request per usable line), the athlete-list shortcut
// that types the chosen athlete into the active tab's memo, and the
// competition results read by fixed columns.
#include "UForm_Athlete.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "DialogService.h"
#include "ItemListView.h"
#include "PastedRowImport.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A memo's lines as the run counts them: none for an empty memo, and a last
// line break opens no line.
QStringList batchMemoLines(const QPlainTextEdit* memo)
{
    QString text = memo->toPlainText();
    // Splitting an empty text would give one empty string, which RunBatchEntry would count as a
    // line, so this case returns a list with no entries. Only one closing break is cut: "a\nb\n"
    // gives two lines, while "a\n\n" also gives two, the second blank.
    if (text.isEmpty())
        return {};
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

// These texts fill the game class box in this order, and the chosen text itself goes out as
// "gameclass", so rewording an entry changes what is sent.
const char* const kBatchGameClasses[] = {"奥运会", "世界锦标赛", "世界杯总决赛", "亚运会", "全运会", "全国锦标赛",
                                         "省运会", "省级锦标赛", "市运会", "市级锦标赛", "区运会", "区级锦标赛"};

// The memo line the shortcut appends to, by the active tab; none on other tabs.
QPlainTextEdit* shortcutMemo(const QWidget* tab)
{
    // A tab is recognised by its object name alone, so both names of a pair must match the names
    // set on the widgets letter for letter. A pair that does not match gives null, and the double
    // click then does nothing.
    static const std::pair<const char*, const char*> memos[] = {{"tabCultrueResult", "edtCulture"},
                                                                {"tabCultureResult_Enroll", "edtCulture_Enroll"},
                                                                {"tabTestResult", "edtTestResult"},
                                                                {"tabOutlineResult", "edtOutlineResult"}};
    for (const auto& [tabName, memoName] : memos)
        if (tab->objectName() == QLatin1String(tabName))
            return tab->findChild<QPlainTextEdit*>(QString::fromLatin1(memoName));
    return nullptr;
}

void appendShortcutLine(QPlainTextEdit* memo, const QString& text)
{
    // The text starts a paragraph of its own, and the cursor is put behind it with the focus, so
    // the user can type the next cell right after the tab character the caller appends.
    memo->appendPlainText(text);
    memo->moveCursor(QTextCursor::End);
    memo->setFocus(Qt::OtherFocusReason);
}

}  // namespace

// Takes one memo through the hooks of the member: CheckContext comes before the question, Started
// and ReadTitle run once, BuildRequest, BeforeSend and AfterSend go by line, and Reload and Finish
// close the run. Each hook but BuildRequest is tested before its call and may be left unset. A
// return before the loop hands back an outcome in which nothing was sent.
TFrmAthlete::TBatchOutcome TFrmAthlete::RunBatchEntry(const TBatchMember& member)
{
    TBatchOutcome outcome;
    const QStringList lines = batchMemoLines(member.Memo);
    if (lines.isEmpty() || lines.size() < member.MinimumLines)
        return outcome;
    // The entry fields are checked before the question, so nobody is asked to confirm an import
    // that cannot start. The hook shows its own message; the run just ends.
    if (member.CheckContext && !member.CheckContext())
        return outcome;
    if (DM->ConfirmDialog(QStringLiteral("是否确实要导入所有的成绩信息？\r\r该操作具有风险，请谨慎操作！")) != DialogService::Yes)
        return outcome;
    if (member.Started)
        member.Started(static_cast<int>(lines.size()));
    DM->RefreshFunctionPass();
    // "【" marks a title for every member, while "姓名" does so only with NameWordIsTitle. Without
    // that setting a line holding "姓名" but no "【" is read as data.
    const auto titleLine = [&](const QString& line) {
        return line.contains(QStringLiteral("【")) || (member.NameWordIsTitle && line.contains(QStringLiteral("姓名")));
    };
    const bool titled = titleLine(lines.first());
    if (member.TitleRequired && !titled) {
        DialogService::ShowMessage(QStringLiteral("没有标题行，无法导入！"));
        return outcome;
    }
    if (titled && member.ReadTitle)
        member.ReadTitle(lines.first());
    const auto noteRefused = [&] {
        if (!outcome.refusedRows.isEmpty())
            DialogService::ShowMessage(TPastedRowImport::ShortRowsNote(outcome.refusedRows));
    };
    for (int i = titled ? 1 : 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (titleLine(line) || line.trimmed().isEmpty())
            continue;
        if (member.RefreshEveryLine)
            DM->RefreshFunctionPass();
        // Each line gets a new object, so no key of an earlier line can travel along with a later
        // one.
        JsonValue request = JsonValue::object();
        const BatchVerdict verdict =
            member.BuildRequest(SplitBatchLine(line, member.ExpectedCells), i, request);
        if (verdict == BatchVerdict::Skip)
            continue;
        if (verdict == BatchVerdict::Refuse) {
            // The two lists count differently. refusedLines holds the memo index from 0,
            // refusedRows the number shown to the user, which counts from 1 and leaves out the
            // opening title. For lines[3] the row is 3 under a title and 4 without one.
            outcome.refusedLines << i;
            outcome.refusedRows << (titled ? i : i + 1);
            continue;
        }
        if (member.BeforeSend)
            member.BeforeSend(i);
        if (DM->CallOrg(QStringLiteral("Interface_School_Athlete_Function"), QString(), &request)) {
            ++outcome.sent;
        } else {
            // A failed line does not end the run by itself: unless the user answers yes, the loop
            // goes on, AfterSend is called for the failed line too, and only outcome.sent shows
            // that it was not stored.
            QString question = line;
            if (member.LineNumberInFailure)
                question += QStringLiteral("\r第%1行").arg(i);
            question += member.FailureText + DM->CallErrorText() + QStringLiteral("\r\r 是否终止添加后续记录？");
            if (DM->ConfirmDialog(question) == DialogService::Yes) {
                // A stop leaves before Reload and Finish, so the caller can tell it from a
                // completed run only by this flag.
                outcome.stopped = true;
                // The lines refused before the stop were not stored either.
                noteRefused();
                return outcome;
            }
        }
        if (member.AfterSend)
            member.AfterSend(i);
        // Lets the window repaint during a long run while clicks and keys are held back, so the
        // user cannot start a second import from inside this loop.
        if (member.ProcessEventsAfterLine)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    if (member.Reload)
        member.Reload();
    // Finish runs after Reload and takes over the closing message as a whole: a member that sets
    // it must report the refused rows itself, from the outcome.
    if (member.Finish)
        member.Finish(outcome);
    else
        noteRefused();
    return outcome;
}

void TFrmAthlete::AddBatchSessionKeys(JsonValue& request, std::initializer_list<const char*> keys) const
{
    const LoginRecord& login = DM->Login;
    // Keys are added in the order given, with values from the login record, except "schoolid",
    // which comes from the page. Note that "mstaffid" takes the login's staffid. A key that is not
    // in this chain is dropped without a message, so a new one needs its own branch.
    for (const char* key : keys) {
        const QLatin1String k(key);
        if (k == QLatin1String("orgid"))
            request.add(key, login.orgid);
        else if (k == QLatin1String("userid"))
            request.add(key, login.userid);
        else if (k == QLatin1String("mstaffid"))
            request.add(key, login.staffid);
        else if (k == QLatin1String("functionpass"))
            request.add(key, login.functionpass);
        else if (k == QLatin1String("schoolid"))
            request.add(key, PageSchoolId);
    }
}

void TFrmAthlete::ListAthletesDblClick(QObject* /*Sender*/)
{
    QListWidgetItem* item = ListAthletes->currentItem();
    if (!item || !item->isSelected())
        return;
    // The memo line becomes name, "|", athlete id and a tab, which leaves the cursor at the start
    // of the second cell.
    const QString athlete = TDM::ListItemData(item, "name") + u'|' + TDM::ListItemData(item, "athleteid");
    QWidget* tab = TabControl1->currentWidget();
    if (tab == tabGameResult) {
        if (!plGameResultEntry->isHidden()) {
            // The single-result entry takes the athlete only into its empty, open athlete field.
            if (resultEntryAwaitsAthlete())
                edtResult_AthleteName->setText(athlete);
            return;
        }
        appendShortcutLine(edtResults, athlete + u'\t');
        return;
    }
    if (QPlainTextEdit* memo = shortcutMemo(tab))
        appendShortcutLine(memo, athlete + u'\t');
}

QString TFrmAthlete::TakeGenderWord(QString& text)
{
    // The order counts, because the first word found wins and is cut out of the caller's text.
    // "男女混合甲组" gives "混合" and leaves "甲组"; were "混合" tried first, "男女甲组" would be left. With no
    // match the text stays as it was and the result is empty.
    static const std::pair<const char*, const char*> words[] = {
        {"男子", "男子"}, {"女子", "女子"}, {"男女混合", "混合"}, {"混合", "混合"}, {"男女", "混合"}};
    for (const auto& [word, gender] : words) {
        const QString w = QString::fromUtf8(word);
        if (text.contains(w)) {
            // A pasted cell may hold a blank beside the word; it is no part of the group.
            text = text.remove(w).trimmed();
            return QString::fromUtf8(gender);
        }
    }
    return QString();
}

bool TFrmAthlete::ResultReadsAsPlace(const QString& cell)
{
    // One of these characters anywhere is enough, as in "第3名". Otherwise the cell must have one or
    // two characters and begin with a digit: "3" and "12" read as places, "9.8" has three
    // characters and does not, and an empty cell never does.
    for (const QChar c : QStringLiteral("第名一二三四五六七八九十"))
        if (cell.contains(c))
            return true;
    return !cell.isEmpty() && cell.size() <= 2 && cell.at(0) >= QLatin1Char('0') && cell.at(0) <= QLatin1Char('9');
}

void TFrmAthlete::btnAddResultClick(QObject* /*Sender*/)
{
    if (GameResultColumnMode) {
        ImportGameResultsByTitle();
        return;
    }
    TBatchMember member;
    member.Memo = edtResults;
    member.CheckContext = [this] {
        if (cmbGameClass->currentIndex() < 0) {
            DialogService::ShowMessage(QStringLiteral("请先选择赛事类别！"));
            return false;
        }
        // A field of blanks would go out empty: it counts as not entered.
        for (const QLineEdit* field : {edtGameName, edtGameDate, edtGameAddr})
            if (field->text().trimmed().isEmpty()) {
                DialogService::ShowMessage(QStringLiteral("请先输入赛事信息！"));
                return false;
            }
        return true;
    };
    member.RefreshEveryLine = true;
    member.ExpectedCells = 4;
    member.FailureText = QStringLiteral("\r添加成绩数据失败！\r");
    member.BuildRequest = [this](const QStringList& cells, int, JsonValue& request) {
        // A line needs the athlete, the two cells for group and event, and at least one more.
        // Refusing it here puts it in the note of refused rows instead of sending a partial
        // record.
        if (cells.size() < 4 || cells.first().isEmpty())
            return BatchVerdict::Refuse;
        // The group is the cell that names a gender or an age group ("组"); the other is the event.
        QString second = cells.at(1), third = cells.at(2), group, event;
        // "男子甲组" and "100米" give gender "男子", group "甲组" and event "100米", in either order of the
        // two cells. The third cell is searched for a gender only when the second is not the
        // group. If neither qualifies, the second is taken as the group.
        QString gender = TakeGenderWord(second);
        if (second.contains(QStringLiteral("组")) || !gender.isEmpty()) {
            group = second;
            event = third;
        } else {
            gender = TakeGenderWord(third);
            const bool thirdIsGroup = third.contains(QStringLiteral("组")) || !gender.isEmpty();
            group = thirdIsGroup ? third : second;
            event = thirdIsGroup ? second : third;
        }
        QString result, place, coach, record;
        const qsizetype n = cells.size();
        // Four cells end with the place. With five, "3" and a name are read as place and coach,
        // while "9.85" and "3" are read as result and place. From six on the order is fixed:
        // result, place, coach and, as the seventh, the record type.
        if (n == 4) {
            place = cells.at(3);
        } else if (n == 5) {
            // The short number that reads as a place is kept: the two columns are told apart by it alone.
            if (ResultReadsAsPlace(cells.at(3))) {
                place = cells.at(3);
                coach = cells.at(4);
            } else {
                result = cells.at(3);
                place = cells.at(4);
            }
        } else {
            result = cells.at(3);
            place = cells.at(4);
            coach = cells.at(5);
            if (n >= 7)
                record = cells.at(6);
        }
        // Only these four values are emptied when they hold a mark for an empty cell; the event
        // and the place go out as they were read.
        for (QString* value : {&group, &result, &coach, &record})
            if (IsEmptyCellMark(*value))
                value->clear();
        request.add("datatype", DM->Login.MainOrgFunction ? "1" : "0");
        AddBatchSessionKeys(request, {"orgid"});
        request.add("athleteid", cells.first());
        if (cmbSport->currentIndex() >= 0)
            request.add("sportname", cmbSport->currentText());
        request.add("gamename", edtGameName->text().trimmed());
        request.add("gameclass", cmbGameClass->currentText());
        request.add("gameaddress", edtGameAddr->text().trimmed());
        request.add("gamedate", edtGameDate->text().trimmed());
        request.add("groupname", group);
        request.add("eventname", event);
        request.add("result", result);
        request.add("place", place);
        request.add("recordtype", record);
        request.add("remark", "");
        request.add("coach", coach);
        request.add("gender", gender);
        AddBatchSessionKeys(request, {"functionpass", "schoolid", "userid", "mstaffid"});
        request.add("functitle", "gamenew");
        return BatchVerdict::Send;
    };
    member.Reload = [this] {
        if (PageFunctionCode != 31) {
            LoadGameResults(CurrentAthlete.athleteid);
            return;
        }
        RefillGameResultTree(true);
    };
    RunBatchEntry(member);
}

// The result tab with its layout, plGameResultEntry, cmbSport_GameResult, btnAddResult and the
// athlete list must exist before this call, since they are placed or connected here without a
// test.
void TFrmAthlete::createBatchControls()
{
    // The batch panel of the result tab; the single-result entry's panel stands beside it.
    auto* panel = tabGameResult->findChild<QWidget*>(QStringLiteral("plResultEntry"));
    if (!panel) {
        panel = new QWidget(tabGameResult);
        panel->setObjectName(QStringLiteral("plResultEntry"));
        auto* tabColumn = static_cast<QVBoxLayout*>(tabGameResult->layout());
        tabColumn->insertWidget(tabColumn->indexOf(plGameResultEntry) + 1, panel);
    }
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    // The panel may come with a layout of its own. A box layout takes the column directly, a panel
    // without a layout gets the column as its layout, and any other kind receives a helper widget
    // that carries it, because a widget can have only one layout.
    if (auto* box = qobject_cast<QBoxLayout*>(panel->layout())) {
        box->addLayout(column);
    } else if (!panel->layout()) {
        panel->setLayout(column);
    } else {
        auto* body = new QWidget(panel);
        panel->layout()->addWidget(body);
        body->setLayout(column);
    }

    // The game in two rows, so the tab stays as narrow as the smallest main window allows.
    auto* game = new QGridLayout;
    column->addLayout(game);
    auto caption = [&](const char* text, int row, int col) {
        game->addWidget(new QLabel(QString::fromUtf8(text), panel), row, col);
    };
    auto lineEdit = [&](const char* name, int row, int col) {
        auto* edit = new QLineEdit(panel);
        edit->setObjectName(QString::fromLatin1(name));
        game->addWidget(edit, row, col);
        return edit;
    };
    caption("赛事类别", 0, 0);
    cmbGameClass = new QComboBox(panel);
    cmbGameClass->setObjectName(QStringLiteral("cmbGameClass"));
    for (const char* gameClass : kBatchGameClasses)
        cmbGameClass->addItem(QString::fromUtf8(gameClass));
    // Filling an empty box selects its first entry, so the choice is taken back here. The check
    // for a missing game class in btnAddResultClick relies on this.
    cmbGameClass->setCurrentIndex(-1);
    game->addWidget(cmbGameClass, 0, 1);
    caption("赛事名称", 0, 2);
    edtGameName = lineEdit("edtGameName", 0, 3);
    caption("导入项目", 0, 4);
    // A long sport name shows cut rather than widen the tab.
    cmbSport_GameResult->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbSport_GameResult->setMinimumContentsLength(6);
    game->addWidget(cmbSport_GameResult, 0, 5);
    caption("赛事地点", 1, 0);
    edtGameAddr = lineEdit("edtGameAddr", 1, 1);
    caption("比赛日期", 1, 2);
    edtGameDate = lineEdit("edtGameDate", 1, 3);
    edtGameDate->setPlaceholderText(QStringLiteral("yyyy-mm-dd"));
    // The batch button leaves the tab's button row: it belongs to the memo.
    btnAddResult->setText(QStringLiteral("批量添加成绩记录"));
    if (QLayout* buttons = btnAddResult->parentWidget()->layout())
        buttons->removeWidget(btnAddResult);
    game->addWidget(btnAddResult, 1, 4, 1, 2);
    game->setColumnStretch(1, 1);
    game->setColumnStretch(3, 2);

    // The memo; the column boxes of the column-chosen import stand under it, so
    // the pasted rows get the panel's whole width.
    auto* memoRow = new QWidget(panel);
    memoRow->setObjectName(QStringLiteral("plResultMemo"));
    auto* row = new QVBoxLayout(memoRow);
    row->setContentsMargins(0, 0, 0, 0);
    column->addWidget(memoRow, 1);
    edtResults = new QPlainTextEdit(memoRow);
    edtResults->setObjectName(QStringLiteral("edtResults"));
    edtResults->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The starting text is a title line and a line with one blank. The run skips both, so they can
    // stay in place while rows are added below them.
    edtResults->setPlainText(QStringLiteral("【】\n "));
    row->addWidget(edtResults, 1);

    connect(btnAddResult, &QPushButton::clicked, this, [this] { btnAddResultClick(btnAddResult); });
    connect(ListAthletes, &QListWidget::itemDoubleClicked, this, [this] { ListAthletesDblClick(ListAthletes); });
}

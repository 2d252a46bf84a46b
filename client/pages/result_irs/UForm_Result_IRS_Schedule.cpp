// The result publishing page: the schedule editor, its menu, the match score
// and the school-score synchronisation.
#include "UForm_Result_IRS.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "DialogService.h"
#include "Interface_Function.h"
#include "VRS_Function.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Surrounding blanks and letter case do not matter, so " f " gives 女子. Anything but M or F,
// including an empty value from a missing group row, gives 混合.
QString scheduleGenderWord(const QString& gender)
{
    const QString upper = gender.trimmed().toUpper();
    if (upper == QLatin1String("M"))
        return QStringLiteral("男子");
    if (upper == QLatin1String("F"))
        return QStringLiteral("女子");
    return QStringLiteral("混合");
}

}  // namespace

void TFrmResult_IRS::clearScheduleEditor()
{
    for (QComboBox* box : std::initializer_list<QComboBox*>{edtScheduleGender, edtScheduleGroup, edtScheduleEvent,
                                                            edtScheduleRound}) {
        // An editable box can hold typed text that belongs to no list entry, so both the selection
        // and the text are reset.
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
    for (QLineEdit* edit : {edtScheduleMatch, edtScheduleVenue, edtScheduleTime})
        edit->clear();
    edtScheduleDate->setDate(QDate::currentDate());
    chkScheduleIsFinal->setChecked(false);
}

// Shows the result only when the flag is set and the page is not in mode 4, the mode in which
// adding, saving and scoring also return early. The function panel narrows from 230 to 160 while
// the result is visible. A hidden strip also loses its text.
void TFrmResult_IRS::setMatchStrip(int resultFlag, const QString& matchResult)
{
    const bool shown = resultFlag != 0 && PageMode != 4;
    plMatchResult->setVisible(shown);
    plResultArrange_Func->setFixedWidth(shown ? 160 : 230);
    lbMatchResult->setText(shown ? matchResult : QString());
}

// Loads the chosen item into the editor, but only when the sport or the schedule differs from what
// is already loaded. DetailScheduleID remembers the loaded item, so code that changes the item on
// the server must reset it to get a fresh read.
void TFrmResult_IRS::loadScheduleItem()
{
    if (ListsSportID == ItemSportID && DetailScheduleID == ItemScheduleID)
        return;
    // The choice lists depend on the sport alone, so moving between items of one sport does not
    // load them again.
    if (ListsSportID != ItemSportID)
        loadScheduleChoices(ItemOrgID, ItemGameID, ItemSportID);
    DetailScheduleID = ItemScheduleID;
    QString game, schedule;
    // Both ids go into the statement unquoted and must therefore be integers. If either is not, no
    // query runs and the null result leads to the clearing branch below.
    const bool numbers = TDM::SqlIntegerText(ItemGameID, game) && TDM::SqlIntegerText(ItemScheduleID, schedule);
    const JsonValue* rows = nullptr;
    if (numbers) {
        const QString org = TInterfaceFunc::QuotedSql(ItemOrgID);
        const QString sport = TInterfaceFunc::QuotedSql(ItemSportID);
        // The left joins keep the schedule row even when its group, event or venue is missing;
        // those fields are then empty. MatchNo and Grouping come back joined in one column.
        rows = DM->QuerySql(
            QStringLiteral("GroupGender;GroupName;EventName;Round;Gamedate;StartTime;MatchNo;VenueName;IsFinal;"
                           "IsScheduleFinal;ResultFlag;MatchResult"),
            QStringLiteral("select b.Gender as GroupGender,b.GroupName,c.EventName,a.Round,a.Gamedate,a.StartTime,"
                           "a.MatchNo+a.Grouping as MatchNo,f.VenueName,a.IsFinal,a.IsScheduleFinal,a.ResultFlag,"
                           "a.MatchResult,a.EventID from IRS_Arrange_Event a"
                           " left join Info_Game_Sport_Groups b on b.OrgID=a.OrgID and b.GameID=a.GameID and "
                           "b.SportID=a.SportID and b.GroupID=a.GroupID"
                           " left join Info_Game_Sport_Events c on c.OrgID=a.OrgID and c.GameID=a.GameID and "
                           "c.SportID=a.SportID and c.EventID=a.EventID"
                           " left join Info_Game_Sport_Venue f on f.OrgID=a.OrgID and f.GameID=a.GameID and "
                           "f.SportID=a.SportID and f.VenueID=a.VenueID"
                           " where a.OrgID=%1 and a.GameID=%2 and a.SportID=%3 and a.Arrange_No=%4")
                .arg(org, game, sport, schedule));
    }
    if (!rows || !rows->isArray() || rows->size() == 0) {
        // An item without details must not show (and later re-add) the previous one.
        clearScheduleEditor();
        setMatchStrip(0, QString());
        return;
    }
    // The values are set as text, not by picking an entry, so a stored value shows even if the
    // choice list does not contain it.
    edtScheduleGender->setEditText(scheduleGenderWord(TDM::ArrayText(rows, 0, QStringLiteral("GroupGender"))));
    edtScheduleGroup->setEditText(TDM::ArrayText(rows, 0, QStringLiteral("GroupName")));
    edtScheduleEvent->setEditText(TDM::ArrayText(rows, 0, QStringLiteral("EventName")));
    edtScheduleRound->setEditText(TDM::ArrayText(rows, 0, QStringLiteral("Round")));
    // Only the date part is parsed: "2024-05-06 00:00:00" is cut to "2024-05-06", since the format
    // would reject the trailing time.
    edtScheduleDate->setDate(QDate::fromString(TDM::ArrayText(rows, 0, QStringLiteral("Gamedate")).left(10),
                                               QStringLiteral("yyyy-MM-dd")));
    edtScheduleTime->setText(TDM::ArrayText(rows, 0, QStringLiteral("StartTime")));
    edtScheduleMatch->setText(TDM::ArrayText(rows, 0, QStringLiteral("MatchNo")));
    edtScheduleVenue->setText(TDM::ArrayText(rows, 0, QStringLiteral("VenueName")));
    chkScheduleIsFinal->setChecked(TDM::ArrayInt(rows, 0, QStringLiteral("IsScheduleFinal")) != 0);
    setMatchStrip(TDM::ArrayInt(rows, 0, QStringLiteral("ResultFlag")),
                  TDM::ArrayText(rows, 0, QStringLiteral("MatchResult")));
}

void TFrmResult_IRS::btnAddScheduleClick()
{
    // A new item needs one concrete sport, so both an empty id and "XX" are refused.
    if (PageMode == 4 || ListsSportID.isEmpty() || ListsSportID == QLatin1String("XX"))
        return;
    // After a game pick the binding still names the previous game until a sport is picked.
    const QString boundGame = PublishClient->GetGameId();
    if (!boundGame.isEmpty() && boundGame != QString::number(CurGameID))
        return;
    // With no current number, mScheduleDeleteClick and btnSetScoreClick do nothing, so they cannot
    // hit the item that was selected before.
    CurScheduleNo = -1;
    clearScheduleEditor();
    plResultDoc_ArrangeInfo->setEnabled(true);
    btnAddSchedule->setEnabled(false);
    btnSaveSchedule->setEnabled(true);
}

// Opens the same editing state as btnAddScheduleClick but keeps the loaded values and
// CurScheduleNo.
void TFrmResult_IRS::mSchduleModifyClick()
{
    plResultDoc_ArrangeInfo->setEnabled(true);
    btnAddSchedule->setEnabled(false);
    btnSaveSchedule->setEnabled(true);
}

void TFrmResult_IRS::btnSaveScheduleClick()
{
    if (PageMode == 4 || !DM)
        return;
    DM->RefreshFunctionPass();
    const QString gender = edtScheduleGender->currentText().trimmed();
    const QString group = edtScheduleGroup->currentText().trimmed();
    const QString event = edtScheduleEvent->currentText().trimmed();
    const QString round = edtScheduleRound->currentText().trimmed();
    const QString match = edtScheduleMatch->text().trimmed();
    const QString date = edtScheduleDate->text().trimmed();
    const QString time = edtScheduleTime->text().trimmed();
    const QString venue = edtScheduleVenue->text().trimmed();
    // Gender, group and event are required. Round, match, time and venue may be blank and are
    // passed on that way.
    if (gender.isEmpty() || group.isEmpty() || event.isEmpty())
        return;
    // Group comes before gender here, unlike the reading order above. All arguments are strings,
    // so the compiler would not notice a swap. On failure the editor stays open with its input,
    // ready for another try.
    if (PublishClient->AddSchedule(group, gender, event, round, match, date, time, venue) != 0) {
        DialogService::ShowMessage(PublishClient->ErrorText());
        return;
    }
    DM->FillScheduleTree(treeDocCatalog, DM->GameOrgId, CurGameID, ListsSportID, ScheduleLevel);
    plResultDoc_ArrangeInfo->setEnabled(false);
    btnAddSchedule->setEnabled(true);
    btnSaveSchedule->setEnabled(false);
}

// Returns true only after a real deletion; a refused confirmation and a server error both give
// false. The sport id decides which sport the tree is refilled for, and the two callers take it
// from different places.
bool TFrmResult_IRS::deleteSchedule(int scheduleNo, const QString& sportId)
{
    if (TDM::ConfirmDialog(QStringLiteral("继续操作将删除该项日程信息。\r请谨慎操作！\r是否要继续操作？"))
        != DialogService::Yes)
        return false;
    if (PublishClient->DeleteSchedule(scheduleNo) != 0) {
        DialogService::ShowMessage(PublishClient->ErrorText());
        return false;
    }
    DM->FillScheduleTree(treeDocCatalog, DM->GameOrgId, CurGameID, sportId, ScheduleLevel);
    return true;
}

void TFrmResult_IRS::mScheduleDeleteClick()
{
    if (PageMode == 4 || CurScheduleNo < 0 || !DM)
        return;
    // The editor is closed only after a deletion, so a cancelled one leaves an edit in progress
    // alone.
    if (!deleteSchedule(CurScheduleNo, ListsSportID))
        return;
    plResultDoc_ArrangeInfo->setEnabled(false);
    btnAddSchedule->setEnabled(true);
    btnSaveSchedule->setEnabled(false);
}

void TFrmResult_IRS::btnDeleteSchduleClick()
{
    if (ItemScheduleID.isEmpty() || ItemScheduleID == QLatin1String("-1") || !DM)
        return;
    // This route deletes the item chosen in the tree and takes the sport from the selection box,
    // where mScheduleDeleteClick uses CurScheduleNo and ListsSportID. It does not touch the editor
    // state.
    deleteSchedule(ItemScheduleID.toInt(), SportIDs.value(cmbGameSport->currentIndex()));
}

void TFrmResult_IRS::Panel1DblClick()
{
    pmFunc_Schedule->popup(menuPoint(Panel1, 20));
}

void TFrmResult_IRS::Panel1MouseMove(const QPoint& at)
{
    MouseX = at.x();
    MouseY = at.y();
}

// ---- school score and match score -------------------------------------------------

void TFrmResult_IRS::chkAutoSchoolScoreChange()
{
    // The timer's own state is checked as well, because starting a running QTimer would begin its
    // interval again.
    if (chkAutoSchoolScore->isChecked() && !TimerSchoolScore->isActive())
        TimerSchoolScore->start();
    else if (!chkAutoSchoolScore->isChecked() && TimerSchoolScore->isActive())
        TimerSchoolScore->stop();
}

void TFrmResult_IRS::TimerSchoolScoreTimer()
{
    // Without a chosen game there is nothing to recompute.
    if (CurGameID <= 0 || !DM)
        return;
    DM->RecalcSchoolScore(DM->GameOrgId, QString::number(CurGameID), true);
}

void TFrmResult_IRS::btnSetScoreClick()
{
    if (PageMode == 4 || !DM)
        return;
    DM->RefreshFunctionPass();
    // Zero is refused here too, while mScheduleDeleteClick refuses only negative numbers.
    if (CurScheduleNo <= 0)
        return;
    const QString left = edtScore1->text().trimmed();
    const QString right = edtScore2->text().trimmed();
    if (left.isEmpty() || right.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请先输入比分数值！"));
        return;
    }
    // The two scores are sent as one text, so "3" and "1" become "3:1". They are not checked for
    // being numeric here.
    if (PublishClient->SetMatchResult(CurScheduleNo, left + QLatin1Char(':') + right) != 0) {
        DialogService::ShowMessage(PublishClient->ErrorText());
        return;
    }
    // Forgetting the loaded item must come before the tree click. Otherwise loadScheduleItem would
    // take the item as already loaded and the old result would stay on screen.
    DetailScheduleID = QStringLiteral("-1");
    treeDocCatalogClick();
    edtScore1->clear();
    edtScore2->clear();
}

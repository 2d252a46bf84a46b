// The grid's save protocol and the commands built on it: the draw, lane and
// plan saves, start-list publishing, check-in, laps, round confirmation and
// the all-round sheet.
#include "UForm_Result_VRS.h"

#include "DataModule.h"
#include "DataModule_TreeBuild.h"
#include "DialogService.h"
#include "Frame_StringGrid.h"
#include "Interface_Function.h"
#include "VRS_Function.h"

#include <QTreeWidget>

// ---- the save protocol -----------------------------------------------------------

QWidget* TFrmResult_VRS::savePanelOf(int docType) const
{
    // Maps the shown list's document type to the panel that holds its save button. A type without
    // an entry gives a null pointer, which means that editing it brings up no panel.
    switch (docType) {
    case 3: return plSavePlanList;
    case 5: return plbtnStartList;
    case 6: return plBtnHeatResult;
    case 7: return plBtnLapResult;
    case 11: return plBtnCheckList;
    case 12: return plSaveResultHeight;
    case 13: return plSaveResultDistance;
    default: return nullptr;
    }
}

// The common path of the save buttons: collect the changed rows, pass them to the caller's send
// function and settle the grid's modified state. True means that the server call returned 0; only
// then do the callers hide their panel and read the list again. On false the message has already
// been shown, so they just return.
bool TFrmResult_VRS::saveChangedRows(const std::function<int(const JsonValue& rows)>& send)
{
    JsonValue rows = JsonValue::array();
    ResultGrid_VRS->GetChangedRows(&rows);
    // Nothing is sent for an empty set. The result is false, so the caller does not reload either.
    if (rows.empty()) {
        DialogService::ShowMessage(QStringLiteral("没有要提交的数据！"));
        return false;
    }
    if (send(rows) != 0) {
        // Collecting the rows ended the grid's modified state; a failed save
        // keeps the edits pending, so the view stays and the retry sends them.
        ResultGrid_VRS->MarkModified();
        DialogService::ShowMessage(OnsiteClient->ErrorText());
        return false;
    }
    // Cleared only after success, and before the caller loads the list again, since pending edits
    // elsewhere block a change of view.
    ResultGrid_VRS->ClearModified();
    return true;
}

void TFrmResult_VRS::ResultGrid_VRSmyStringGridEditingDone(QObject* sender, int column, int row)
{
    // The grid handles the edit first; the panel follows. isHidden() asks about the panel's own
    // state, whereas isVisible() would also be false while a parent is hidden.
    ResultGrid_VRS->myStringGridEditingDone(sender, column, row);
    if (QWidget* panel = savePanelOf(CurDocType); panel && panel->isHidden())
        panel->show();
}

void TFrmResult_VRS::plResultFuntionDblClick()
{
    if (!ResultGrid_VRS->IsModified())
        return;
    // Any answer other than 6 keeps the edits and leaves everything as it is.
    if (TDM::ConfirmDialog(QStringLiteral("继续操作将放弃当前已做的修改操作。\r请谨慎操作！\r是否确认放弃？")) != 6)
        return;
    ResultGrid_VRS->ClearModified();
    // Rows kept from a save that got no answer are given up with the edits.
    OnsiteClient->DiscardKeptRows();
    // The cells go back to the list as last read: nothing unsaved stays shown.
    if (LastShown.valid)
        ResultGrid_VRS->ShowJsonRowsEx(&LastShown.rows, LastShown.view.fields, LastShown.view.titles,
                                       LastShown.view.specs, LastShown.view.title, 24, ViewReadOnly);
}

// ---- draw, lanes, plan, start-list publishing -------------------------------------------

void TFrmResult_VRS::mArrangeAutoClick()
{
    // Has the server draw the lanes for the whole schedule, then reads the new list, shows it and
    // loads the tree again. If the draw fails, the present view stays.
    if (CurScheduleId == -1)
        return;
    // The new list could not be shown over pending edits.
    if (refuseWhileModified())
        return;
    const QString none;
    if (OnsiteClient->CreateStartListLanes(QString::number(CurScheduleId), none, none, none) != 0) {
        DialogService::ShowMessage(OnsiteClient->ErrorText());
        return;
    }
    const int ret = OnsiteClient->GetArrangeStartList(CurScheduleId, 0, none, none, none);
    TListView view;
    // Artistic swimming has no athlete number column, and its laneno is titled as the order of
    // appearance and not as a lane. In both views arrangeid appears twice, as the first and as the
    // last column.
    if (CurSportName == QStringLiteral("花样游泳"))
        view = {"arrangeid;eventtitle;heatno;laneno;delegation;athletenames;arrangeid",
                "序号;比赛小项;组次;出场序号;单位;姓名;编排码", "40;120;60;80;80;120;60", {}};
    else
        view = {"arrangeid;eventtitle;heatno;laneno;delegation;athletenames;athletenumbers;arrangeid",
                "序号;比赛小项;组次;道次;单位;姓名;比赛号;编排码", "40;120;60;60;80;120;80;60", {}};
    view.title = eventPart(false) + countEnding(ret, QStringLiteral("-小项秩序单，共"));
    showList(view);
    LoadScheduleTree(CurMatchName);
}

void TFrmResult_VRS::btnSaveStartListClick()
{
    if (CurScheduleId == -1)
        return;
    // Copied before the save so that the lambda sends the rows under the schedule that was current
    // at the click.
    const int scheduleId = CurScheduleId;
    if (!saveChangedRows([&](const JsonValue& rows) { return OnsiteClient->SendLaneChanges(scheduleId, &rows); }))
        return;
    plbtnStartList->hide();
    const QString none;
    // Heat number 0 is passed because this is the list of the whole event, as its title says, and
    // not of one heat.
    const int ret = OnsiteClient->GetEventStartList(CurScheduleId, 0, none, none, none);
    TListView view{"rowno;eventtitle;heatno;laneno;delegation;athletenames;athletenumbers;arrangeid",
                   "序号;比赛小项;组次;道次;单位;姓名;比赛号;编排码", "40;120N;40;40E;80N;100N;60N;60", {}};
    view.title = eventPart(false) + QStringLiteral("-") + CurRound + countEnding(ret, QStringLiteral("-小项秩序单，共"));
    showList(view);
}

void TFrmResult_VRS::btnSavePlanListClick()
{
    if (CurScheduleId == -1)
        return;
    if (!saveChangedRows([&](const JsonValue& rows) {
            // AddQualifyPlan is given a pointer to rows that are not const, while the save
            // protocol hands them over as const, so a local copy is passed.
            JsonValue sent = rows;
            return OnsiteClient->AddQualifyPlan(&sent);
        }))
        return;
    plSavePlanList->hide();
    const QString none;
    const int ret = OnsiteClient->GetTrackPlanList(CurScheduleId, none, none, none);
    TListView view{"rowno;eventid;eventtitle;eventclass;round;heatcounts;placecounts;resultcounts",
                   "序号;小项代码;比赛小项;全能名称;赛程;分组数量;每组按名次录取;按成绩录取数",
                   "40;60;160N;60;60;80E;110E;110E", {}};
    view.title =
        eventPart(false) + QStringLiteral("-") + CurRound + countEnding(ret, QStringLiteral("-编排及录取计划，共"));
    showList(view);
}

// Both menu items share this path and differ only in the server command. On success the tree node
// is opened again as if double-clicked, to show its new state; on failure the message is shown and
// the view stays.
void TFrmResult_VRS::publishStartList(bool undo)
{
    if (CurScheduleId == -1)
        return;
    const QString none;
    const int ret = undo ? OnsiteClient->UndoPublishStartList(CurScheduleId, 0, none, none, none)
                         : OnsiteClient->PublishStartList(CurScheduleId, 0, none, none, none);
    if (ret != 0) {
        DialogService::ShowMessage(OnsiteClient->ErrorText());
        return;
    }
    treeSchedluesDblClick();
}

void TFrmResult_VRS::mPublishStartListClick()
{
    publishStartList(false);
}

void TFrmResult_VRS::mUnPublishStartListClick()
{
    publishStartList(true);
}

// ---- check-in ---------------------------------------------------------------------------

void TFrmResult_VRS::btnCheckAllClick()
{
    // The column is found by its title, so this text must stay the same as the title in
    // showCheckList; renaming one alone would break the button.
    ResultGrid_VRS->FillColumnValue(QStringLiteral("检录结果"), QStringLiteral("已检"), true);
    // The panel is shown by the grid's modified state, so it stays as it was if the fill changed
    // nothing.
    if (ResultGrid_VRS->IsModified())
        plBtnCheckList->show();
}

void TFrmResult_VRS::showCheckList()
{
    const QString none;
    const int ret = OnsiteClient->GetEventCheckList(CurScheduleId, CurHeatNo, none, none, none);
    TListView view{"rowno;heatno;laneno;delegation;athletenames;athletenumbers;checkstatus;checktime;remark",
                   "序号;组次;道次;单位;姓名;比赛号;检录结果;检录时间;备注", "40;40C;40C;80;100N;60N;60E;100;60", {}};
    view.title = eventPart(false) + QStringLiteral("-小项检录结果-第") + QString::number(CurHeatNo) + QStringLiteral("组")
                 + countEnding(ret, QStringLiteral("，共"));
    showList(view);
}

void TFrmResult_VRS::btnSaveCheckListClick()
{
    if (CurScheduleId == -1 || CurHeatNo <= 0)
        return;
    const int scheduleId = CurScheduleId, heatNo = CurHeatNo;
    if (!saveChangedRows([&](const JsonValue& rows) { return OnsiteClient->SendHeatChecks(scheduleId, heatNo, &rows); }))
        return;
    plBtnCheckList->hide();
    // The saved heat is read again, which also brings in the check times as the server holds them.
    showCheckList();
}

// ---- laps -----------------------------------------------------------------------------------

namespace {
// The two sets differ only in the seventh column, lapno: it carries the E mark in the list shown
// after a save but not in the one shown after a step to the next lap.
const char* const LapSpecsNext = "40;40;40;80N;100N;60N;60;60E;60E;60N";
const char* const LapSpecsSaved = "40;40;40;80N;100N;60N;60E;60E;60E;60N";
}  // namespace

// Reads the lap in CurLapNo without changing it, so after a save the same lap comes back. A failed
// read still shows the view, with the return code passed on to the title's ending.
void TFrmResult_VRS::loadLapList(const QString& specs)
{
    const QString none;
    const int ret = OnsiteClient->GetLapResultList(CurScheduleId, CurHeatNo, CurLapNo, none, none, none);
    TListView view{"rowno;heatno;laneno;delegation;athletenames;athletenumbers;lapno;result;place;remark",
                   "序号;组次;道次;单位;姓名;比赛号;分段号;成绩;名次;备注", specs, {}};
    view.title = eventPart(false) + QStringLiteral("-小项小组分段成绩-第") + QString::number(CurHeatNo)
                 + QStringLiteral("组") + countEnding(ret, QStringLiteral("，共"));
    showList(view);
}

void TFrmResult_VRS::btnNextLapNoClick()
{
    if (CurScheduleId == -1 || CurHeatNo <= 0 || ResultGrid_VRS->IsModified())
        return;
    const QString none;
    // Laps are numbered by distance in steps of 50, and the number moves before the read; the
    // branches below correct it if the read fails.
    CurLapNo += 50;
    int ret = OnsiteClient->GetLapResultList(CurScheduleId, CurHeatNo, CurLapNo, none, none, none);
    const QString head =
        eventPart(false) + QStringLiteral("-小项小组分段成绩-第") + QString::number(CurHeatNo) + QStringLiteral("组");
    QString title = head + countEnding(ret, QStringLiteral("，共"));
    if (ret != 0) {
        // For this code the lap number starts over at 0 and the list is read once more. The title
        // is rebuilt only if that second read succeeds; otherwise it keeps the ending of the first
        // failure.
        if (ret == -199) {
            CurLapNo = 0;
            if (OnsiteClient->GetLapResultList(CurScheduleId, CurHeatNo, 0, none, none, none) == 0)
                title = head + countEnding(0, QStringLiteral("，共"));
        } else if (CurLapNo > 50) {
            // Any other failure takes the step back, so a failed move from 100 to 150 leaves 100
            // and the next click tries 150 again.
            CurLapNo -= 50;
        }
    }
    TListView view{"rowno;heatno;laneno;delegation;athletenames;athletenumbers;lapno;result;place;remark",
                   "序号;组次;道次;单位;姓名;比赛号;分段号;成绩;名次;备注", LapSpecsNext, title};
    showList(view);
}

void TFrmResult_VRS::btnSaveLapResultClick()
{
    if (CurScheduleId == -1 || CurHeatNo <= 0)
        return;
    // The lap number is sent with the rows, so it is fixed together with the schedule and heat
    // before the save begins.
    const int scheduleId = CurScheduleId, heatNo = CurHeatNo, lapNo = CurLapNo;
    if (!saveChangedRows(
            [&](const JsonValue& rows) { return OnsiteClient->SendLapResults(scheduleId, heatNo, lapNo, &rows); }))
        return;
    plBtnLapResult->hide();
    loadLapList(QString::fromLatin1(LapSpecsSaved));
}

// ---- round confirmation and the all-round sheet -------------------------------------------

void TFrmResult_VRS::mConfirmResultRoundClick()
{
    if (CurScheduleId == -1)
        return;
    // The server works out the round first; the tree is touched only after that succeeded.
    if (OnsiteClient->SumRoundResults(CurScheduleId) != 0) {
        DialogService::ShowMessage(OnsiteClient->ErrorText());
        return;
    }
    // The mark is set on the selected node without loading the whole tree again. The selection
    // need not be the confirmed round, so the node must be on level 4, carry the same schedule
    // number and be of document type 8; otherwise the tree is left as it is.
    QTreeWidgetItem* item = treeSchedlues->currentItem();
    if (TreeBuild::ItemLevel(item) != 4)
        return;
    const JsonValue node = TreeBuild::NodeData(item);
    if (TDM::ObjectText(&node, QStringLiteral("scheduleid")).toInt() != CurScheduleId
        || TDM::ObjectInt(&node, QStringLiteral("doctype")) != 8)
        return;
    // A round can be confirmed repeatedly; the test keeps the mark from being added a second time.
    if (!item->text(0).contains(QStringLiteral("已确认")))
        item->setText(0, item->text(0) + QStringLiteral("（已确认）"));
}

// Shows the all-round table, whose number of columns depends on the reply: seven fixed ones,
// followed by one score column for each named part.
void TFrmResult_VRS::mResultListAllroundClick()
{
    if (CurScheduleId == -1)
        return;
    if (OnsiteClient->GetAllroundResultList(CurScheduleId, QString()) != 0) {
        DialogService::ShowMessage(OnsiteClient->ErrorText());
        return;
    }
    TListView view{"rowno;eventtitle;delegation;athletenames;athletenumbers;place;score",
                   "序号;全能项目;单位;姓名;比赛号;名次;全能分", "40;140;80;80;60;40;60", {}};
    QStringList pieces;
    // The reply's notice carries the titles of the extra columns, separated by a bar. It is read
    // before any further call on the same client.
    TDM::SplitText(OnsiteClient->ServerNotice(), QStringLiteral("|"), pieces);
    // Titles, fields and specs grow together, so the three lists stay parallel. Blank pieces are
    // skipped but still count for the field's number: "A||C" adds the fields score1 and score3,
    // not score2.
    for (int i = 0; i < pieces.size(); ++i) {
        const QString piece = pieces.at(i).trimmed();
        if (piece.isEmpty())
            continue;
        view.titles += QStringLiteral(";") + TInterfaceFunc::ColumnTitleText(piece);
        view.fields += QStringLiteral(";score") + QString::number(i + 1);
        view.specs += QStringLiteral(";60");
    }
    view.title = CurEventClass + QStringLiteral("-") + CurRound + QStringLiteral("-全能成绩单，共")
                 + QString::number(OnsiteClient->ResultCount()) + QStringLiteral("行");
    showList(view);
}

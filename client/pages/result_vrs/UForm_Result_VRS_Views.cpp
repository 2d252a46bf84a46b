// The current selection, the tree's click and double-click, and the lists
// that the event and heat nodes show.
#include "UForm_Result_VRS.h"

#include "DataModule.h"
#include "DataModule_TreeBuild.h"
#include "DialogService.h"
#include "Frame_StringGrid.h"
#include "Interface_Function.h"
#include "LED_Image_Frame.h"
#include "VRS_Function.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The key as given or in lower case, as the data module reads an object.
QString nodeObjectText(const QTreeWidgetItem* item, const char* key)
{
    // The node is kept in a local so that the pointer passed on stays valid for the whole call.
    const JsonValue node = TreeBuild::NodeData(item);
    return TDM::ObjectText(&node, QLatin1String(key));
}

int nodeInt(const QTreeWidgetItem* item, const char* key)
{
    const JsonValue node = TreeBuild::NodeData(item);
    return TDM::ObjectInt(&node, QLatin1String(key));
}

// Reads from the client's latest result, so it has to be called before another query replaces
// that. With no rows the field isn't asked for and the answer is 0, which the callers treat as not
// published.
int fieldInt(TSQLServerFunc& client, const char* key)
{
    TSQLFieldFunc* field = client.ResultCount() > 0 ? client.ResultField(QLatin1String(key)) : nullptr;
    return field ? field->AsInteger() : 0;
}

QString fieldText(TSQLServerFunc& client, const char* key)
{
    TSQLFieldFunc* field = client.ResultCount() > 0 ? client.ResultField(QLatin1String(key)) : nullptr;
    return field ? field->AsString() : QString();
}

// The caption marks of a document type: both, information only, report only.
struct TMarks {
    const char* both;
    const char* info;
    const char* report;
};

// The combined and information marks contain both words that captionPublishedInfo looks for, while
// the report marks lack 信息. New wording has to keep this, or the choice between publish and
// unpublish items goes wrong. Types 6, 7 and 8 share the default set.
TMarks marksOf(int docType)
{
    switch (docType) {
    case 5: return {"【已发布：编排信息+报表】", "【已发布：编排信息】", "【已发布：秩序单报表】"};
    case 9: return {"【已发布：名次信息+公告】", "【已发布：名次信息】", "【已发布：名次公告】"};
    default: return {"【已发布：成绩信息+公告】", "【已发布：成绩信息】", "【已发布：成绩公告】"};
    }
}

}  // namespace

// ---- shared steps ----------------------------------------------------------------

QString TFrmResult_VRS::eventPart(bool withRound) const
{
    // Title A, class B and round C give "A（B）-C" with the round and "A（B）" without it.
    QString text = CurEventTitle;
    if (!CurEventClass.isEmpty())
        text += QStringLiteral("（") + CurEventClass + QStringLiteral("）");
    if (withRound)
        text += QStringLiteral("-") + CurRound;
    return text;
}

// Call it right after the load whose return code it gets, since row count and error text come from
// the client's current state. With 12 rows "-报名名单，共" becomes "-报名名单，共12行"; on a failure kindText
// is dropped and the error text takes its place.
QString TFrmResult_VRS::countEnding(int ret, const QString& kindText) const
{
    if (ret != 0)
        return QStringLiteral("-读取数据失败-") + OnsiteClient->ErrorText();
    return kindText + QString::number(OnsiteClient->ResultCount()) + QStringLiteral("行");
}

void TFrmResult_VRS::showList(const TListView& view)
{
    // Taken before the rows are offered, so it tells whether the grid held unsaved edits at that
    // moment. If it did, LastShown keeps describing the earlier list.
    const bool accepted = !ResultGrid_VRS->IsModified();
    ResultGrid_VRS->ShowJsonRowsEx(OnsiteClient->ResultArray(), view.fields, view.titles, view.specs, view.title, 24,
                                   ViewReadOnly);
    if (!accepted)
        return;
    // A missing result array is remembered as an empty list, so LastShown.rows can be used
    // whenever valid is set.
    const JsonValue* rows = OnsiteClient->ResultArray();
    LastShown.rows = rows ? *rows : JsonValue::array();
    LastShown.view = view;
    LastShown.valid = true;
}

// True means the caller must stop. Both tree handlers ask this before they change any state, so
// unsaved edits keep the selection they belong to.
bool TFrmResult_VRS::refuseWhileModified()
{
    if (!ResultGrid_VRS->IsModified())
        return false;
    DialogService::ShowMessage(QString::fromUtf8(UnsavedEditsText));
    return true;
}

// Only makes items visible and never hides any. It builds on ResetScheduleView having hidden the
// whole menu first; null entries are skipped.
void TFrmResult_VRS::showItems(std::initializer_list<QAction*> items)
{
    for (QAction* item : items)
        if (item)
            item->setVisible(true);
}

// Judges by the visible caption of the current item, not by its stored flags. The caption must
// therefore be up to date before a view picks between its publish and unpublish items.
bool TFrmResult_VRS::captionPublishedInfo() const
{
    const QTreeWidgetItem* item = treeSchedlues->currentItem();
    const QString caption = item ? item->text(0) : QString();
    return caption.contains(QStringLiteral("已发布")) && caption.contains(QStringLiteral("信息"));
}

void TFrmResult_VRS::emptyScheduleFields()
{
    // Only the edit text of the combo boxes is emptied; their drop-down entries stay.
    for (QComboBox* box : {edtScheduleGender_VRS, edtScheduleGroup_VRS, edtScheduleEvent_VRS, edtScheduleRound_VRS})
        box->setEditText(QString());
    for (QLineEdit* edit : {edtScheduleMatch_VRS, edtScheduleDate_VRS, edtScheduleTime_VRS, edtScheduleVenue_VRS})
        edit->clear();
}

// With touchDelete false the delete button keeps its present state and deleteEnabled has no
// effect.
void TFrmResult_VRS::setScheduleButtons(bool deleteEnabled, bool touchDelete)
{
    plResultVRS_ArrangeInfo->setEnabled(false);
    btnAddSchedule_VRS->setEnabled(true);
    btnSaveSchedule_VRS->setEnabled(false);
    if (touchDelete)
        btnDeleteSchdule_VRS->setEnabled(deleteEnabled);
}

// ---- reset and click ----------------------------------------------------------------

void TFrmResult_VRS::ResetScheduleView()
{
    // Hiding the panel also arms prepareLed, which sets the LED up afresh only when it finds the
    // panel hidden.
    plLED->hide();
    // From here on -1 stands for no schedule, no match and no heat, until a click handler fills in
    // the values of the chosen node.
    CurScheduleId = -1;
    CurMatchId = -1;
    CurDocType = 0;
    CurHeatNo = -1;
    CurHeight = 0.0;
    CurTrialNo = 0;
    CurEventClass.clear();
    CurGameDate.clear();
    CurEventTitle.clear();
    CurRound.clear();
    CurMatchName.clear();
    // All menu items and button panels are hidden first; each view then shows just its own, so
    // nothing of the previous node remains usable.
    for (QAction* item : MenuItems())
        item->setVisible(false);
    for (QWidget* panel : ButtonPanels())
        panel->hide();
}

void TFrmResult_VRS::treeSchedluesClick()
{
    QTreeWidgetItem* item = treeSchedlues->currentItem();
    if (!item)
        return;
    // Stops before the reset. The tree's current item may already have moved, but the Cur fields
    // still describe the list being edited in the grid.
    if (refuseWhileModified())
        return;
    // Read-only is the starting state. Only document and heat nodes can lift it, through their
    // enablemodify value.
    ViewReadOnly = true;
    ResetScheduleView();
    // Level 2 is a unit, 3 a schedule item, 4 a document and 5 a heat; the root ends up in the
    // default branch.
    switch (TreeBuild::ItemLevel(item)) {
    case 2:
        CurMatchId = nodeObjectText(item, "matchid").toInt();
        CurGameDate = nodeObjectText(item, "gamedate");
        CurMatchName = nodeObjectText(item, "matchname");
        setScheduleButtons(false, true);
        emptyScheduleFields();
        ResultGrid_VRS->ClearGrid();
        // The grid is empty now, so the remembered list must no longer count as the one on screen.
        // The other branches that clear the grid do the same.
        LastShown.valid = false;
        break;
    case 3: {
        CurMatchId = nodeObjectText(item, "matchid").toInt();
        CurScheduleId = nodeObjectText(item, "scheduleid").toInt();
        CurMatchName = nodeObjectText(item, "matchname");
        CurEventClass = nodeObjectText(item, "eventclass");
        CurGameDate = nodeObjectText(item, "gamedate");
        CurEventTitle = nodeObjectText(item, "eventtitle");
        CurRound = nodeObjectText(item, "round");
        // Upper-cased first, so "m" and "M" are alike. Anything other than M or F, an empty text
        // included, is shown as mixed.
        const QString gender = nodeObjectText(item, "gender").toUpper();
        edtScheduleGender_VRS->setEditText(gender == QLatin1String("M")   ? QStringLiteral("男子")
                                           : gender == QLatin1String("F") ? QStringLiteral("女子")
                                                                          : QStringLiteral("混合"));
        edtScheduleGroup_VRS->setEditText(nodeObjectText(item, "groupname"));
        edtScheduleEvent_VRS->setEditText(nodeObjectText(item, "eventname"));
        edtScheduleRound_VRS->setEditText(nodeObjectText(item, "round"));
        edtScheduleDate_VRS->setText(nodeObjectText(item, "gamedate"));
        edtScheduleTime_VRS->setText(nodeObjectText(item, "starttime"));
        edtScheduleMatch_VRS->setText(nodeObjectText(item, "eventclass"));
        edtScheduleVenue_VRS->setText(nodeObjectText(item, "venue"));
        setScheduleButtons(true, true);
        ResultGrid_VRS->ClearGrid();
        LastShown.valid = false;
        break;
    }
    case 4:
        emptyScheduleFields();
        showDocumentView(item);
        break;
    case 5:
        showHeatNode(item);
        break;
    default:
        emptyScheduleFields();
        setScheduleButtons(false, true);
        ResultGrid_VRS->ClearGrid();
        LastShown.valid = false;
        break;
    }
}

// ---- event-level views --------------------------------------------------------------

void TFrmResult_VRS::showDocumentView(QTreeWidgetItem* item)
{
    CurMatchId = nodeObjectText(item, "matchid").toInt();
    CurScheduleId = nodeObjectText(item, "scheduleid").toInt();
    CurMatchName = nodeObjectText(item, "matchname");
    CurEventClass = nodeObjectText(item, "eventclass");
    CurEventTitle = nodeObjectText(item, "eventtitle");
    CurRound = nodeObjectText(item, "round");
    CurDocType = nodeInt(item, "doctype");
    // Anything but 1 means read-only, so a node without the key can't be edited.
    ViewReadOnly = nodeInt(item, "enablemodify") != 1;
    const bool editable = !ViewReadOnly;
    const bool allround = nodeInt(item, "isallround") > 0;
    // The tree stores isheight and isdistance only in type 8 nodes at this level, so both are
    // false for the other document types.
    const bool height = nodeInt(item, "isheight") > 0;
    const bool distance = nodeInt(item, "isdistance") > 0;
    const QString none;
    TListView view;
    int ret = 0;
    // The branches keep a fixed order: load, describe the columns, build the title, show.
    // countEnding and showList both read the client's current result, so no other query may come
    // between the load and showList.
    switch (CurDocType) {
    case 1:
        ret = OnsiteClient->GetEventEntryList(CurScheduleId, none, none, none);
        // This sport's entry list has no result column. In every layout the field, title and width
        // lists match by position, so leaving out a column means removing one entry from each:
        // here six entries instead of seven.
        if (CurSportName == QStringLiteral("花样游泳"))
            view = {"rowno;eventtitle;delegation;athletenames;athletenumbers;remark", "序号;比赛小项;单位;姓名;比赛号;备注",
                    "40;120;80;100;60;60", {}};
        else
            view = {"rowno;eventtitle;delegation;result;athletenames;athletenumbers;remark",
                    "序号;比赛小项;单位;成绩;姓名;比赛号;备注", "40;120;80;60;100;60;60", {}};
        view.title = eventPart(true) + countEnding(ret, QStringLiteral("-报名名单，共"));
        showList(view);
        break;
    case 2:
        ret = OnsiteClient->GetEventEntryList(CurScheduleId, none, none, none);
        view = {"rowno;eventtitle;delegation;result;place;athletenames;athletenumbers;remark",
                "序号;比赛小项;单位;成绩;名次;姓名;比赛号;备注", "40;120;80;60;40;100;60;60", {}};
        view.title = eventPart(true) + countEnding(ret, QStringLiteral("-录取名单，共"));
        showList(view);
        break;
    case 3:
        ret = OnsiteClient->GetTrackPlanList(CurScheduleId, none, none, none);
        view = {"rowno;eventid;eventtitle;eventclass;round;heatcounts;placecounts;resultcounts",
                "序号;小项代码;比赛小项;全能名称;赛程;分组数量;每组按名次录取;按成绩录取数",
                "40;60;160N;60;60;80E;110E;110E", {}};
        view.title = eventPart(true) + countEnding(ret, QStringLiteral("-编排及录取计划，共"));
        showList(view);
        break;
    case 5: {
        // With fewer than two heats the heat column gets the spec 40, otherwise 40E; the other
        // columns are the same in both.
        const int heats = nodeInt(item, "heatcounts");
        // The round-wide lists pass 0 where the heat views pass CurHeatNo.
        ret = OnsiteClient->GetEventStartList(CurScheduleId, 0, none, none, none);
        view = {"rowno;eventtitle;heatno;laneno;delegation;athletenames;athletenumbers;arrangeid",
                "序号;比赛小项;组次;道次;单位;姓名;比赛号;编排码",
                heats < 2 ? "40;120N;40;40E;80N;100N;60N;60" : "40;120N;40E;40E;80N;100N;60N;60", {}};
        view.title = eventPart(true) + countEnding(ret, QStringLiteral("-小项秩序单，共"));
        showList(view);
        // The caption decides which of the two start list items appears, so publishing and
        // unpublishing are never offered together here.
        showItems({mArrangeAuto, captionPublishedInfo() ? mUnPublishStartList : mPublishStartList, mPrintStartList,
                   mPublishReportStartlist, mUnPublishReportStartlist, mViewPublishedReport});
        break;
    }
    case 8: {
        ret = OnsiteClient->GetEventResultList(CurScheduleId, 0, none, none, none);
        const bool swim = CurSportName == QStringLiteral("游泳") || CurSportName == QStringLiteral("蹼泳");
        const bool athletics = CurSportName == QStringLiteral("田径");
        const bool field = height || distance;
        // The order of the tests matters. All-round swimming and all-round athletics without
        // height or distance leave here, so the later all-round athletics branch is reached only
        // for height or distance events, and the last athletics branch only for such events
        // outside the all-round. An athletics event with allround and height set thus gets the
        // layout with start order and points.
        if ((swim && allround) || (athletics && allround && !field))
            view = {"rowno;eventtitle;heatno;laneno;reactiontime;result;point;place;delegation;athletenames;athletenumbers;remark",
                    "序号;比赛小项;组次;道次;出发反应;成绩;全能分;综合名次;单位;姓名;比赛号;备注",
                    "40;120;40;40;60;60;60;60;60;60;60;60", {}};
        else if (swim || (athletics && !allround && !field))
            view = {"rowno;eventtitle;heatno;laneno;reactiontime;result;resultdiff;heatplace;place;delegation;athletenames;"
                    "athletenumbers;remark",
                    "序号;比赛小项;组次;道次;出发反应;成绩;落后;小组名次;综合名次;单位;姓名;比赛号;备注",
                    "40;120;40;40;60;60;60;60;60;60;60;60;60", {}};
        else if (athletics && allround)
            // The remark column gets a width of its own, so it can be seen.
            view = {"rowno;eventtitle;laneno;place;result;point;delegation;athletenames;athletenumbers;remark",
                    "序号;比赛小项;出场序;名次;成绩;全能分;单位;姓名;比赛号;备注", "40;120;60;40;60;60;80;60;60;60", {}};
        else if (athletics)
            view = {"rowno;eventtitle;laneno;place;result;resultdiff;delegation;athletenames;athletenumbers;remark",
                    "序号;比赛小项;出场序;名次;成绩;落后;单位;姓名;比赛号;备注", "40;120;40;40;60;60;60;80;60;60", {}};
        else
            view = {"rowno;eventtitle;heatno;laneno;result;place;delegation;athletenames;athletenumbers;remark",
                    "序号;比赛小项;组次;道次;成绩;综合名次;单位;姓名;比赛号;备注", "40;120;40;40;60;60;60;80;60;60", {}};
        view.title = eventPart(true) + countEnding(ret, QStringLiteral("-小项成绩清单，共"));
        showList(view);
        // Confirming and publishing need edit rights, whereas the print and report items below
        // appear for read-only users too.
        if (editable)
            showItems({mConfirmResultRound, captionPublishedInfo() ? mUnPublishResult : mPublishResult});
        showItems({mPrintResultList});
        // The all-round items need both the flag and a class name; the list itself also asks for
        // edit rights, printing does not.
        if (editable && allround && !CurEventClass.isEmpty())
            showItems({mResultListAllround});
        if (allround && !CurEventClass.isEmpty())
            showItems({mPrintResultAllround});
        showItems({mPublishReportResultlist, mUnPublishReportResultlist, mViewPublishedReport});
        break;
    }
    case 9:
        ret = OnsiteClient->GetEventRankList(CurScheduleId, none);
        view = {"rowno;eventtitle;place;delegation;athletenames;athletenumbers;result;recordstate;remark",
                "序号;比赛小项;名次;单位;姓名;比赛号;成绩;破纪录;备注", "40;120C;40;60;80;60;60;60;60", {}};
        view.title = eventPart(true) + countEnding(ret, QStringLiteral("-小项名次公告，共"));
        showList(view);
        // Unlike types 5 and 8, both the publish and the unpublish item are shown, without a look
        // at the caption.
        showItems({mPrintRankList, mPublishReportRanklist, mUnPublishReportRanklist, mViewPublishedReport,
                   mPublishEventRank, mUnPublishEventRank});
        break;
    case 10:
        ret = OnsiteClient->GetEventCheckList(CurScheduleId, 0, none, none, none);
        view = {"rowno;heatno;laneno;delegation;athletenames;athletenumbers;checkstatus;checktime;remark",
                "序号;组次;道次;单位;姓名;比赛号;检录结果;检录时间;备注", "40;40C;40C;80;100;60;60;60;60", {}};
        view.title = eventPart(true) + countEnding(ret, QStringLiteral("-小项检录结果，共"));
        showList(view);
        showItems({mPrintStartList});
        break;
    case 11:
        // A check node at this level stands for a single heat, so its heat number comes from the
        // node and the heat view does the rest.
        CurHeatNo = nodeObjectText(item, "heatno").toInt();
        showHeatView(true);
        break;
    default:
        ResultGrid_VRS->ClearGrid();
        LastShown.valid = false;
        break;
    }
}

// ---- heat views -----------------------------------------------------------------------

void TFrmResult_VRS::showHeatNode(QTreeWidgetItem* item)
{
    // Fills the selection from the heat node first, as showHeatView takes no node and works from
    // the Cur fields and ViewReadOnly alone.
    emptyScheduleFields();
    CurMatchId = nodeObjectText(item, "matchid").toInt();
    CurScheduleId = nodeObjectText(item, "scheduleid").toInt();
    CurMatchName = nodeObjectText(item, "matchname");
    CurEventClass = nodeObjectText(item, "eventclass");
    CurEventTitle = nodeObjectText(item, "eventtitle");
    CurRound = nodeObjectText(item, "round");
    CurDocType = nodeObjectText(item, "doctype").toInt();
    CurHeatNo = nodeObjectText(item, "heatno").toInt();
    ViewReadOnly = nodeObjectText(item, "enablemodify").toInt() != 1;
    // The status comes before the list for two reasons: the refreshed caption decides which
    // publish item showHeatView offers, and the list load brings a new result in place of the
    // status fields. If the status call fails, the caption stays as it was and the list is still
    // loaded.
    if (CurDocType == 6 || CurDocType == 7) {
        if (OnsiteClient->GetScheduleStatus(CurScheduleId, CurHeatNo) == 0) {
            const int info = fieldInt(*OnsiteClient, "resultpublished");
            const int report = fieldInt(*OnsiteClient, "resultlistpublished");
            captionFromFlags(item, CurDocType, info, report);
            // The wind panel appears only for athletics events with a distance above 0; the value
            // comes from the same status result as the flags.
            if (OnsiteClient->SportEnrollName() == QStringLiteral("田径")
                && fieldInt(*OnsiteClient, "eventdistance") > 0) {
                plResultWind->show();
                edtResultWind->setText(fieldText(*OnsiteClient, "wind"));
                // Disabled after the text is set, so that the button ends up off whatever the text
                // change sets in motion.
                btnSaveResultWind->setEnabled(false);
            }
        }
    }
    // Types 11, 12 and 13 come here without a status request, so their captions are left alone.
    switch (CurDocType) {
    case 6:
    case 7:
    case 11:
    case 12:
    case 13: showHeatView(false); break;
    default:
        ResultGrid_VRS->ClearGrid();
        LastShown.valid = false;
        break;
    }
}

void TFrmResult_VRS::prepareLed()
{
    // isHidden looks at the panel's own state, not at whether its parents are on screen. If the
    // panel is already shown, the LED content and its paging are left running; after a click the
    // reset has hidden it, so the LED starts empty.
    if (!plLED->isHidden())
        return;
    plLED->show();
    StopLedPaging();
    frmLED->ClearScreen(LedBackColor);
}

// Expects CurDocType, CurScheduleId, CurHeatNo, the event texts and ViewReadOnly to be set by the
// caller. The parameter matters for type 11 only, where a single-heat node also gets the heat
// result print item.
void TFrmResult_VRS::showHeatView(bool singleHeatNode)
{
    const bool editable = !ViewReadOnly;
    const QString none;
    // For heat 2 with 8 rows the title of type 6 ends in "-小项小组成绩-第2组，共8行"; if the load fails, the
    // error text follows "第2组" directly.
    const QString heatPart = QString::number(CurHeatNo) + QStringLiteral("组");
    TListView view;
    int ret = 0;
    switch (CurDocType) {
    case 11:
        ret = OnsiteClient->GetEventCheckList(CurScheduleId, CurHeatNo, none, none, none);
        view = {"rowno;heatno;laneno;delegation;athletenames;athletenumbers;checkstatus;checktime;remark",
                "序号;组次;道次;单位;姓名;比赛号;检录结果;检录时间;备注", "40;40;40;80N;100N;60N;60E;60N;60N", {}};
        view.title = eventPart(true) + QStringLiteral("-小项检录结果-第") + heatPart
                     + countEnding(ret, QStringLiteral("，共"));
        showList(view);
        // The check panel is shown only to users who may edit, while printing stays open to the
        // others.
        if (editable)
            plCheckAll->show();
        showItems({mPrintStartListHeat, mPrintCheckList});
        if (singleHeatNode)
            showItems({mPrintResultListHeat});
        break;
    case 6:
        prepareLed();
        ret = OnsiteClient->GetEventResultList(CurScheduleId, CurHeatNo, none, none, none);
        view = {"rowno;heatno;laneno;delegation;athletenames;athletenumbers;heatplace;result;reactiontime;remark",
                "序号;组次;道次;单位;姓名;比赛号;名次;成绩;反应时;备注", "40;40;40;80N;100N;60N;40;60E;60E;60N", {}};
        view.title = eventPart(true) + QStringLiteral("-小项小组成绩-第") + heatPart
                     + countEnding(ret, QStringLiteral("，共"));
        showList(view);
        // For types 6 and 7 the caption was refreshed in showHeatNode just before, provided the
        // status call succeeded, so this choice follows the server's current flag.
        if (editable)
            showItems({captionPublishedInfo() ? mUnPublishResultHeat : mPublishResultHeat});
        showItems({mPrintStartListHeat, mPrintResultListHeat, mPublishReportResultlist, mUnPublishReportResultlist,
                   mViewPublishedReport});
        break;
    case 7:
        prepareLed();
        // The lap number goes back to 0, matching the 0 passed to the load, so a lap chosen for an
        // earlier heat doesn't carry over.
        CurLapNo = 0;
        ret = OnsiteClient->GetLapResultList(CurScheduleId, CurHeatNo, 0, none, none, none);
        view = {"rowno;heatno;laneno;delegation;athletenames;athletenumbers;lapno;result;place;remark",
                "序号;组次;道次;单位;姓名;比赛号;分段号;成绩;名次;备注", "40;40;40;80N;100N;60N;60;60E;60E;60N", {}};
        view.title = eventPart(true) + QStringLiteral("-小项小组分段成绩-第") + heatPart
                     + countEnding(ret, QStringLiteral("，共"));
        showList(view);
        if (editable) {
            plBtnLapResultNew->show();
            showItems({captionPublishedInfo() ? mUnPublishResultHeat : mPublishResultHeat});
        }
        showItems({mPrintStartListHeat, mPrintResultListHeat, mPublishReportResultlist, mUnPublishReportResultlist,
                   mViewPublishedReport});
        break;
    case 12:
        prepareLed();
        // The same -1 goes into the field and into the load, so both agree on the starting view of
        // a height event.
        CurTrialNo = -1;
        loadHeightList(-1);
        plResultHeight->show();
        break;
    case 13:
        prepareLed();
        // Set before the load, as loadDistanceList gets no trial number as an argument. A distance
        // event starts with trial 1, not with the -1 used for height.
        CurTrialNo = 1;
        loadDistanceList();
        plResultDistance->show();
        break;
    default: break;
    }
}

// ---- caption refresh --------------------------------------------------------------------

void TFrmResult_VRS::captionFromFlags(QTreeWidgetItem* item, int docType, int info, int report)
{
    // Starts from the stored title rather than the text on screen, so repeated refreshes don't
    // pile up marks. For type 5 with info 1 and report 0 the caption becomes the title plus
    // "【已发布：编排信息】"; with both at 0 the old mark simply disappears.
    const TMarks marks = marksOf(docType);
    QString caption = nodeObjectText(item, "title");
    if (info > 0 && report > 0)
        caption += QString::fromUtf8(marks.both);
    else if (info > 0)
        caption += QString::fromUtf8(marks.info);
    else if (report > 0)
        caption += QString::fromUtf8(marks.report);
    item->setText(0, caption);
}

// Brings the caption of one node up to date from the server without reloading the tree or the
// list. The menu items chosen by the last click stay as they are.
void TFrmResult_VRS::treeSchedluesDblClick()
{
    QTreeWidgetItem* item = treeSchedlues->currentItem();
    if (!item)
        return;
    if (refuseWhileModified())
        return;
    const int level = TreeBuild::ItemLevel(item);
    if (level != 4 && level != 5)
        return;
    const int scheduleId = nodeObjectText(item, "scheduleid").toInt();
    // Document nodes stand for the whole round and use -1; only heat nodes carry a number of their
    // own.
    const int heatNo = level == 5 ? nodeObjectText(item, "heatno").toInt() : -1;
    const int docType = nodeInt(item, "doctype");
    const char* infoKey = nullptr;
    const char* reportKey = nullptr;
    int ret = -1;
    // Types 5, 8 and 9 ask for the status of the round, 6 and 7 for that of their heat. The
    // remaining types leave without a request.
    if (docType == 9 || docType == 5 || docType == 8) {
        ret = OnsiteClient->GetScheduleStatus(scheduleId, -1);
    } else if (docType == 6 || docType == 7) {
        ret = OnsiteClient->GetScheduleStatus(scheduleId, heatNo);
    } else {
        return;
    }
    // A failed request leaves the old caption standing instead of showing the node as unpublished.
    if (ret != 0)
        return;
    // The flag names depend on the document: ranking, start list or result. Types 6, 7 and 8 share
    // the result pair, in line with the default marks in marksOf.
    if (docType == 9) {
        infoKey = "rankpublished";
        reportKey = "ranklistpublished";
    } else if (docType == 5) {
        infoKey = "arrangepublished";
        reportKey = "startlistpublished";
    } else {
        infoKey = "resultpublished";
        reportKey = "resultlistpublished";
    }
    captionFromFlags(item, docType, fieldInt(*OnsiteClient, infoKey), fieldInt(*OnsiteClient, reportKey));
}

// Publishing and withdrawing results, ranks and report documents of the
// selected node, opening a published report, and printing the on-site
// documents through the report library.
#include "UForm_Result_VRS.h"

#include "DataModule.h"
#include "DialogService.h"
#include "Interface_Function.h"
#include "ShellOpen.h"
#include "VRS_Function.h"

namespace {

// The report kind the server publishes for a document type; 0 for none.
int reportKindOf(int docType)
{
    switch (docType) {
    case 5:
        return 1;
    case 6:
    case 7:
    case 8:
        return 2;
    case 9:
        return 9;
    default:
        return 0;
    }
}

const char* const UnsupportedKindText = "不支持的发布类别！";

}  // namespace

// One publishing command: a failure shows the client's text, a success the
// node's new publication mark.
void TFrmResult_VRS::afterPublishing(int ret)
{
    if (ret != 0) {
        DialogService::ShowMessage(OnsiteClient->ErrorText());
        return;
    }
    treeSchedluesDblClick();
}

void TFrmResult_VRS::mPublishResultClick()
{
    if (CurScheduleId != -1)
        afterPublishing(OnsiteClient->PublishResultList(CurScheduleId, 0, {}, {}, {}));
}

void TFrmResult_VRS::mUnPublishResultClick()
{
    if (CurScheduleId != -1)
        afterPublishing(OnsiteClient->UndoPublishResultList(CurScheduleId, 0, {}, {}, {}));
}

void TFrmResult_VRS::mPublishResultHeatClick()
{
    if (CurScheduleId != -1 && CurHeatNo > 0)
        afterPublishing(OnsiteClient->PublishResultList(CurScheduleId, CurHeatNo, {}, {}, {}));
}

void TFrmResult_VRS::mUnPublishResultHeatClick()
{
    if (CurScheduleId != -1 && CurHeatNo > 0)
        afterPublishing(OnsiteClient->UndoPublishResultList(CurScheduleId, CurHeatNo, {}, {}, {}));
}

void TFrmResult_VRS::mPublishEventRankClick()
{
    if (CurScheduleId != -1)
        afterPublishing(OnsiteClient->PublishRankList(CurScheduleId, {}, {}));
}

void TFrmResult_VRS::mUnPublishEventRankClick()
{
    if (CurScheduleId != -1)
        afterPublishing(OnsiteClient->UndoPublishRankList(CurScheduleId, {}, {}));
}

void TFrmResult_VRS::PublishReportByDocType(int docType, int scheduleId, int heat)
{
    const int kind = reportKindOf(docType);
    if (kind == 0) {
        DialogService::ShowMessage(QString::fromUtf8(UnsupportedKindText));
        return;
    }
    if (OnsiteClient->PublishGameReport(kind, scheduleId, heat, {}, {}, {}) != 0) {
        DialogService::ShowMessage(OnsiteClient->ErrorText());
        return;
    }
    // The shell opens only http and https addresses, whatever the reply holds.
    TSQLFieldFunc* field = OnsiteClient->ResultField(QStringLiteral("docurl"));
    const QString address = field ? field->AsString().trimmed() : QString();
    if (!address.isEmpty())
        ShellOpen::OpenUrl(address);
    treeSchedluesDblClick();
}

void TFrmResult_VRS::UnpublishReportByDocType(int docType, int scheduleId, int heat)
{
    const int kind = reportKindOf(docType);
    if (kind == 0) {
        DialogService::ShowMessage(QString::fromUtf8(UnsupportedKindText));
        return;
    }
    afterPublishing(OnsiteClient->UndoPublishGameReport(kind, scheduleId, heat, {}, {}, {}));
}

// The three publish items and the three withdraw items differ only in their
// menu text: the kind comes from the shown list.
void TFrmResult_VRS::publishShownReport(bool undo)
{
    if (CurScheduleId == -1)
        return;
    if (undo)
        UnpublishReportByDocType(CurDocType, CurScheduleId, CurHeatNo);
    else
        PublishReportByDocType(CurDocType, CurScheduleId, CurHeatNo);
}

void TFrmResult_VRS::mPublishReportStartlistClick() { publishShownReport(false); }
void TFrmResult_VRS::mPublishReportResultlistClick() { publishShownReport(false); }
void TFrmResult_VRS::mPublishReportRanklistClick() { publishShownReport(false); }
void TFrmResult_VRS::mUnPublishReportStartlistClick() { publishShownReport(true); }
void TFrmResult_VRS::mUnPublishReportResultlistClick() { publishShownReport(true); }
void TFrmResult_VRS::mUnPublishReportRanklistClick() { publishShownReport(true); }

void TFrmResult_VRS::mViewPublishedReportClick()
{
    if (CurScheduleId == -1)
        return;
    const int kind = reportKindOf(CurDocType);
    if (kind == 0) {
        DialogService::ShowMessage(QString::fromUtf8(UnsupportedKindText));
        return;
    }
    if (OnsiteClient->OpenPublishedReport(kind, CurScheduleId, CurHeatNo, true).isEmpty())
        DialogService::ShowMessage(OnsiteClient->ErrorText());
}

// ---- printing ----------------------------------------------------------------------------

void TFrmResult_VRS::printReport(int kind, bool needsHeat, bool wholeEvent)
{
    if (CurScheduleId == -1 || (needsHeat && CurHeatNo <= 0) || !DM)
        return;
    // The chosen game's organisation: a game of another organisation prints its own document.
    DM->ExportVrsReportPdf(kind, DM->GameOrgId, CurGameId, ChosenSportId, CurScheduleId,
                           wholeEvent ? -1 : CurHeatNo);
}

void TFrmResult_VRS::mPrintStartListClick() { printReport(1, false, true); }
void TFrmResult_VRS::mPrintStartListHeatClick() { printReport(1, true, false); }
void TFrmResult_VRS::mPrintCheckListClick() { printReport(3, false, false); }
void TFrmResult_VRS::mPrintResultListHeatClick() { printReport(2, true, false); }
void TFrmResult_VRS::mPrintResultListClick() { printReport(2, false, true); }
void TFrmResult_VRS::mPrintResultAllroundClick() { printReport(4, false, true); }
void TFrmResult_VRS::mPrintRankListClick() { printReport(9, false, true); }

// The statistical reports of the page's report menu.
#include "UForm_Total.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "Frame_StringGrid.h"
#include "Interface_Function.h"

#include "DialogService.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>

QString TFrmTotal::unitDeclareCondition() const
{
    const QString unitDeclare = cmbUnitDeclare_Title->currentText().trimmed();
    if (unitDeclare.isEmpty())
        return QString();
    return QStringLiteral(" and fDBDW2=%1").arg(TInterfaceFunc::QuotedSql(unitDeclare));
}

void TFrmTotal::showTotalReport(QObject* Sender, const QString& unit, const QString& condition)
{
    const auto* item = qobject_cast<QAction*>(Sender);
    if (!item)
        return;
    int reportType = item->data().toInt();
    if (frmTotalSheet->isVisible())
        frmTotalSheet->hide();
    // With the tick the report is written to a workbook (the code plus 2000)
    // instead of being shown.
    const bool toWorkbook = chkReportXls->isChecked();
    if (toWorkbook) {
        chkReportXls->setChecked(false);
        chkReportServer->setChecked(false);
        reportType += 2000;
    }
    const QString year = cmbEnrollYear->currentIndex() >= 0 ? cmbEnrollYear->currentText() : QString();
    const QString sport = cmbSport->currentText().trimmed();
    const QString extra = condition + unitDeclareCondition();
    if (toWorkbook)
        DM->ExportAthleteTotalReport(reportType, DM->Login.orgid, year, unit, sport, extra);
    else
        DM->ShowAthleteTotalReport(reportType, DM->Login.orgid, year, unit, sport, extra);
}

void TFrmTotal::mListApproveOKClick(QObject* Sender)
{
    showTotalReport(Sender, cmbUnit->currentText().trimmed(), QStringLiteral(" and fDBDW<>'自由人'"));
}

void TFrmTotal::MenuItem6Click(QObject* Sender)
{
    // The school groups reach the report by the administrative unit alone.
    const QString unit = cmbUnit->currentText().trimmed();
    const QString condition =
        unit.isEmpty() ? QString() : QStringLiteral(" and h.AdminUnit=%1 ").arg(TInterfaceFunc::QuotedSql(unit));
    showTotalReport(Sender, QString(), condition);
}

void TFrmTotal::ReportNotOfferedClick(QObject* /*Sender*/)
{
    DialogService::ShowMessage(QStringLiteral("该统计表暂未提供，请选用本菜单中的其他统计表！"));
}

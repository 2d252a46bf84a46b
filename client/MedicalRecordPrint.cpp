#include "MedicalRecordPrint.h"

#include "DataModule.h"

#include <QStringList>

namespace {

struct MedicalPrintSetUp {
    QString host;
    int port = 0;
    QRect position;
};

MedicalPrintSetUp& medicalPrintSetUp()
{
    static MedicalPrintSetUp setUp;
    return setUp;
}

// The sections in page order, under the captions of the medical tab.
const char* const kMedicalPaperLabels[] = {"主  诉：",       "检  查：", "特殊检查：", "生化检查：",
                                           "    诊断及处理意见：", "    对训练的建议："};

// Text styles of the report library: 6 黑体 14, 14 宋体 11 bold, 0 normal text.
constexpr int kMedicalDateStyle = 6;
constexpr int kMedicalLabelStyle = 14;
constexpr int kMedicalTextStyle = 0;
constexpr int kMedicalParagraph = 0;

}  // namespace

MedicalPrintEntries TMedicalRecordPrint::Entries()
{
    MedicalPrintEntries entries;
    entries.SetOrgServer = &TMedicalRecordPrint::SetOrgServer;
    entries.SetPosition = &TMedicalRecordPrint::SetPosition;
    entries.ShowForm = &TMedicalRecordPrint::ShowForm;
    entries.MedicalPaper = &TMedicalRecordPrint::MedicalPaper;
    return entries;
}

QString TMedicalRecordPrint::OrgServerHost()
{
    return medicalPrintSetUp().host;
}

int TMedicalRecordPrint::OrgServerPort()
{
    return medicalPrintSetUp().port;
}

QRect TMedicalRecordPrint::WindowPosition()
{
    return medicalPrintSetUp().position;
}

void TMedicalRecordPrint::SetOrgServer(const QString& host, int port)
{
    medicalPrintSetUp().host = host;
    medicalPrintSetUp().port = port;
}

void TMedicalRecordPrint::SetPosition(int left, int top, int width, int height)
{
    medicalPrintSetUp().position = QRect(left, top, width, height);
}

void TMedicalRecordPrint::ShowForm()
{
    if (DM)
        DM->ShowReportForm();
}

void TMedicalRecordPrint::MedicalPaper(const QString& /*orgId*/, const QString& athleteId, const QString& recordDate,
                                       int newDocument)
{
    // The sections are read for the session's organisation, the one the page passes.
    if (!DM)
        return;
    if (newDocument != 0)
        DM->InitReportPaper(QStringLiteral("运动员医疗档案"));
    DM->AddReportTextLine(QStringLiteral("医疗日期：") + recordDate, kMedicalDateStyle, kMedicalParagraph);
    for (int page = 1; page <= 6; ++page) {
        QStringList lines;
        DM->LoadMedicalImage(athleteId, recordDate, page, &lines);
        DM->AddReportTextLine(QString::fromUtf8(kMedicalPaperLabels[page - 1]), kMedicalLabelStyle, kMedicalParagraph);
        for (const QString& line : lines)
            DM->AddReportTextLine(line, kMedicalTextStyle, kMedicalParagraph);
    }
    // A later date's call opens the paper again to append its record.
    DM->FinishReportPaper();
}

#include "WorkbookStatus.h"

#include "WorkbookZip.h"

#include <QFileInfo>

TFileStamp TFileStamp::Of(const QString&)
{
    return {};
}

TWorkbookStatus::TWorkbookStatus(const TWorkbook& book, const QString& path, const TFileStamp& stamp)
    : Book(book), Path(path), Stamp(stamp)
{
}

void TWorkbookStatus::Put(int row, int column, const QString& text)
{
    Texts[{row, column}] = text;
}

TWorkbookStatus::TOutcome TWorkbookStatus::Save(const QString&, const QDateTime&)
{
    TOutcome outcome;
    if (!Texts.empty()) {
        outcome.Where = TWhere::Failed;
        outcome.Reason = QStringLiteral("尚未实现");
    }
    return outcome;
}

QString TWorkbookStatus::InPlaceRefusal() const
{
    return QStringLiteral("尚未实现");
}

TWorkbookStatus::TRewrite TWorkbookStatus::RewriteSheet(const QByteArray&, const TTexts&, QByteArray&, int& skipped)
{
    skipped = 0;
    return TRewrite::Damaged;
}

bool TWorkbookStatus::HasOfficeLock(const QString&)
{
    return false;
}

QString TWorkbookStatus::ResultFilePath(const QString&, const QString&, const QDateTime&)
{
    return {};
}

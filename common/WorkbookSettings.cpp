#include "WorkbookSettings.h"

#include "DeploySettings.h"

WorkbookLimits WorkbookLimitsFromSettings()
{
    WorkbookLimits limits;
    const auto megabytes = [](const char* key, qint64 def) {
        const int mb = DeploySettings::IntValue(QStringLiteral("Workbook"), QLatin1String(key), int(def >> 20));
        return mb > 0 ? qint64(mb) << 20 : def;
    };
    limits.PartBytes = megabytes("PartMegabytes", limits.PartBytes);
    limits.TotalBytes = megabytes("TotalMegabytes", limits.TotalBytes);
    limits.XlsMemoryBytes = megabytes("XlsMemoryMegabytes", limits.XlsMemoryBytes);
    const int cells = DeploySettings::IntValue(QStringLiteral("Workbook"), QStringLiteral("MostCells"), 0);
    if (cells > 0)
        limits.MostCells = cells;
    const int seconds = DeploySettings::IntValue(QStringLiteral("Workbook"), QStringLiteral("XlsSeconds"), 0);
    if (seconds > 0)
        limits.XlsSeconds = seconds;
    return limits;
}

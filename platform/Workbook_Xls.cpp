// .xls: read by FreeXL in a child process of ours under a memory limit.
#include "Workbook.h"

bool TWorkbook::OpenXls(const QString& path)
{
    return Fail(QStringLiteral("暂不能读取.xls工作簿"));
}

#pragma once
// The recording report library's record read back call by call: the name
// and the arguments of each call since the last take, the binding's own
// calls (window, callbacks, server and user) left out.

#include "RecorderLibrary.h"

#include <vector>

struct RecordedCall {
    QString name;
    QStringList args;
};

inline std::vector<RecordedCall> TakeReportCalls(RecorderLibrary& recorder)
{
    static const QStringList binding{"ReportCreateForm", "ReportVersion", "ReportSetAfterWorkStart",
                                     "ReportSetAfterWorkEnd", "ReportSetAfterExportEnd", "ReportSetOrgServer",
                                     "ReportSetUserID", "ReportSetUserRole", "ReportSetPosition",
                                     "ReportCloseForm"};
    std::vector<RecordedCall> out;
    for (const QString& line : recorder.take()) {
        const int open = line.indexOf(QLatin1Char('('));
        RecordedCall call{line.left(open), {}};
        if (binding.contains(call.name))
            continue;
        const QString inner = line.mid(open + 1, line.size() - open - 2);
        if (!inner.isEmpty())
            call.args = inner.split(QLatin1Char('|'));
        out.push_back(call);
    }
    return out;
}

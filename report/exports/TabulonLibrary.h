#pragma once
// What the library's export module offers its own export files and tests
// beside the C exports: the one report window, its showing, the guard that
// keeps exports from running inside each other, the export job, and the
// screen size its placement reads.

#include <QSize>
#include <QString>

#include <functional>

class TReportForm;

namespace TabulonLibrary {

TReportForm* Window();
// The screen size the automatic placement reads; an empty size restores the
// primary screen's.
void SetScreenSize(QSize size);
QSize ScreenSize();
// Back to the automatic placement of a freshly loaded library, which no
// export restores (for a test that starts from that state).
void UseAutomaticPlacement();

// The export job the exporting exports and the report builders run: the
// work callbacks, the hidden window, the stored server and identity when
// asked, one builder call, the route, the wait and the delivery.
void RunExportJob(bool applyIdentity, const std::function<void(TReportForm&)>& build,
                  const std::function<void(TReportForm&)>& route);

// The guard: false while another export of the library runs.
bool EnterExport();
void LeaveExport();

// Runs an export's body once no other export runs; nothing it throws
// leaves the library.
template <typename Body>
void Exported(Body&& body)
{
    if (!EnterExport())
        return;
    try {
        body();
    } catch (...) {
    }
    LeaveExport();
}

// The window shown: created when the process has none, else placed again.
TReportForm* ShowForm();
// A builder run in the shown window, as one export: a document it writes
// carries only the title the builder gives it; a build that writes nothing
// leaves the document and its title as they were. The title is shown after.
void BuildInShownWindow(const std::function<void(TReportForm&)>& build);
// The stored organisation server and user identity given to the window.
void ApplyStoredIdentity(TReportForm& window);
// A text of the C boundary (GBK) as the library's own string.
QString ExportText(const char* value);

}  // namespace TabulonLibrary

#pragma once
// What the library's export module offers its own tests beside the C
// exports: the one report window and the screen size its placement reads.

#include <QSize>

#include <functional>

class TReportForm;

namespace TabulonLibrary {

TReportForm* Window();
// The screen size the automatic placement reads; an empty size restores the
// primary screen's.
void SetScreenSize(QSize size);
QSize ScreenSize();

// The export job the exporting exports and the report builders run: the
// work callbacks, the hidden window, the stored server and identity when
// asked, one builder call, the route, the wait and the delivery.
void RunExportJob(bool applyIdentity, const std::function<void(TReportForm&)>& build,
                  const std::function<void(TReportForm&)>& route);

}  // namespace TabulonLibrary

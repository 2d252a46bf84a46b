#pragma once
// What the older library's export module offers its tests beside the C
// exports: the one report window and the settings back at their defaults.

class TReportForm;

namespace FoliosetLibrary {

// The library's window, or null.
TReportForm* Window();
// Deletes the window at once (no close event, no host callback) and puts
// every stored setting back at its default, the host and the key texts read
// again from the deployment's settings.
void ResetState();

}  // namespace FoliosetLibrary

#pragma once
// What the older library's export module offers its tests beside the C
// exports: the one report window and the settings back at their defaults.

class TReportForm;

namespace FoliosetLibrary {

// The library's window, or null.
TReportForm* Window();
// Closes the window and puts every stored setting back at its default.
void ResetState();

}  // namespace FoliosetLibrary

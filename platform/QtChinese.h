#pragma once
// Qt's own texts (dialog buttons, file dialogs, previews, menus) in Chinese:
// Qt's catalogue for zh_CN, and beside it the few texts that Qt 6.4's
// catalogue lacks (a folder's type in the file dialogs).

class QTranslator;

namespace QtChinese {

// Installs both once per process and returns the catalogue's translator, or
// null when Qt's catalogue is not installed. Deleting the returned
// translator removes both again.
QTranslator* Install();

}  // namespace QtChinese

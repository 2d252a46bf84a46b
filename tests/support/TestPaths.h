#pragma once
// Folders of the build and the checkout, found from the test program's own
// folder: no absolute path is compiled into a test, so the compiler cache
// serves a fresh clone wherever it lies.

#include <QString>

// A path under the build's program folder, where every executable lands.
QString BuildPath(const QString& relative);
// A path under the checkout.
QString SourcePath(const QString& relative);

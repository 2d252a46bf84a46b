#pragma once
// The report library's window as a user sees it: the visible window and the
// text of its documents.

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <QTextBrowser>
#include <QWidget>

// Whether the real report library is built beside the test program.
inline bool RealReportLibraryBuilt()
{
    return QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/libTabulon.so"));
}

// The visible report window, or none.
inline QWidget* VisibleReportWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("TReportForm"))
            return w;
    return nullptr;
}

// The plain text of every document the window shows.
inline QString ReportWindowText(const QWidget* window)
{
    QString text;
    for (const QTextBrowser* document : window->findChildren<QTextBrowser*>())
        text += document->toPlainText();
    return text;
}

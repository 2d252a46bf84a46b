#include "Application.h"

#include "DialogService.h"
#include "QtChinese.h"

#include <QLocale>

TClientApplication::TClientApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // Qt's calendars and the file types of its file dialogs follow the
    // default locale; numbers and dates the program writes stay in C.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    InstallQtTranslations();
}

bool TClientApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Qt cannot carry an exception through its event loop: show it here,
        // while the windows still exist, and end the program in order.
        ReportException(std::current_exception());
    }
    return false;
}

QTranslator* TClientApplication::InstallQtTranslations()
{
    return QtChinese::Install();
}

void TClientApplication::ReportException(std::exception_ptr error)
{
    // Later throws come from the same fault while the program winds down.
    static bool reported = false;
    if (reported)
        return;
    reported = true;
    QString text;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
    }
    DialogService::ShowMessage(text);
    QCoreApplication::exit(1);
}

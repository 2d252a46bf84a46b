#pragma once
// The client's application object: Qt's own texts in Chinese, and the
// exception box for what a handler throws into the event loop.

#include <QApplication>

#include <exception>

class QTranslator;

class TClientApplication : public QApplication {
    Q_OBJECT

public:
    TClientApplication(int& argc, char** argv);

    // Handlers run inside here; what they throw ends at the exception box.
    bool notify(QObject* receiver, QEvent* event) override;

    // Qt's dialog buttons and standard dialogs in Chinese; the translator
    // belongs to the application. None when the translations are missing.
    static QTranslator* InstallQtTranslations();
    // Shows the exception's text in the exception box (an empty text for
    // anything that is not a standard exception) and ends the event loops
    // with code 1.
    static void ReportException(std::exception_ptr error);
};

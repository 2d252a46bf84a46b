// Program entry: the data module first, then the login and main windows,
// which make the pages in the system's order, then the message loop.
#include "Application.h"
#include "ClientAllocator.h"
#include "DataModule.h"
#include "FrmMainNew.h"
#include "ULogin.h"

#include <exception>
#include <memory>

namespace {

int run()
{
    const QStringList arguments = QCoreApplication::arguments();

    auto dataModule = std::make_unique<TDM>(arguments.value(1));
    DM = dataModule.get();
    DM->DataModuleCreate();

    auto login = std::make_unique<TLoginForm>();
    LoginForm = login.get();
    auto newMain = std::make_unique<TNewMainForm>();
    NewMainForm = newMain.get();
    // The window owns the pages: a logout gives the next session fresh ones.
    NewMainForm->CreatePages();

    // The login window is the main form: the program ends with it.
    LoginForm->show();
    const int code = QApplication::exec();

    DM->DataModuleDestroy();
    return code;
}

}  // namespace

int main(int argc, char** argv)
{
    UseClientAllocatorSettings();

    TClientApplication app(argc, argv);
    try {
        return run();
    } catch (...) {
        // Start-up and shutdown throw outside the event loop; the
        // application object still exists to show the box.
        TClientApplication::ReportException(std::current_exception());
    }
    return 1;
}

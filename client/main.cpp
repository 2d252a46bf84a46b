// Program entry: the data module first, then every window and page once, in
// the system's order, then the message loop.
#include "Application.h"
#include "DataModule.h"
#include "FrmMain.h"
#include "FrmMainNew.h"
#include "UForm_Athlete.h"
#include "UForm_Building.h"
#include "UForm_Entry.h"
#include "UForm_Home.h"
#include "UForm_InterfaceTest.h"
#include "UForm_Para.h"
#include "UForm_Personal.h"
#include "UForm_Result.h"
#include "UForm_Result_IRS.h"
#include "UForm_Result_VRS.h"
#include "UForm_SchoolPara.h"
#include "UForm_Staff.h"
#include "UForm_Total.h"
#include "ULogin.h"

#include <malloc.h>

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
    auto home = std::make_unique<TFrmHome>();
    FrmHome = home.get();
    auto athlete = std::make_unique<TFrmAthlete>();
    FrmAthlete = athlete.get();
    auto entry = std::make_unique<TFrmEntry>();
    FrmEntry = entry.get();
    auto para = std::make_unique<TFrmPara>();
    FrmPara = para.get();
    auto total = std::make_unique<TFrmTotal>();
    FrmTotal = total.get();
    auto staff = std::make_unique<TFrmStaff>();
    FrmStaff = staff.get();
    auto personal = std::make_unique<TFrmPersonal>();
    FrmPersonal = personal.get();
    auto schoolPara = std::make_unique<TFrmSchoolPara>();
    FrmSchoolPara = schoolPara.get();
    auto mainForm = std::make_unique<TFrmMainForm>();
    FrmMainForm = mainForm.get();
    auto interfaceTest = std::make_unique<TFrmInterfaceTest>();
    FrmInterfaceTest = interfaceTest.get();
    auto result = std::make_unique<TFrmResult>();
    FrmResult = result.get();
    auto resultIrs = std::make_unique<TFrmResult_IRS>();
    FrmResult_IRS = resultIrs.get();
    auto resultVrs = std::make_unique<TFrmResult_VRS>();
    FrmResult_VRS = resultVrs.get();
    auto building = std::make_unique<TFrmBuilding>();
    FrmBuilding = building.get();

    // The login window is the main form: the program ends with it.
    LoginForm->show();
    const int code = QApplication::exec();

    DM->DataModuleDestroy();
    return code;
}

}  // namespace

int main(int argc, char** argv)
{
    // Replies of several megabytes are parsed and freed all day; keeping the
    // freed memory spares the page faults of handing it back each time.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);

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

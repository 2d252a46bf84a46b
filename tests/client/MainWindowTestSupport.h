#pragma once
// The working window over the real pages and a data module pointed at the
// stand-in: every page exists once, as in the program.

#include "DataModuleTestSupport.h"

#include "DialogService.h"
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

#include <QLayout>
#include <QPushButton>

#include <memory>

class MainWindowTest : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        DialogService::UseScript(true);
        DM->Login.AppTitle = QStringLiteral("岚拓衡屿云终端");
        DM->Login.orgname = QStringLiteral("示范体育局");
        DM->Login.staffid = QStringLiteral("S1");
        window = std::make_unique<TNewMainForm>();
        NewMainForm = window.get();
        home = std::make_unique<TFrmHome>();
        FrmHome = home.get();
        athlete = std::make_unique<TFrmAthlete>();
        FrmAthlete = athlete.get();
        entry = std::make_unique<TFrmEntry>();
        FrmEntry = entry.get();
        para = std::make_unique<TFrmPara>();
        FrmPara = para.get();
        total = std::make_unique<TFrmTotal>();
        FrmTotal = total.get();
        staff = std::make_unique<TFrmStaff>();
        FrmStaff = staff.get();
        personal = std::make_unique<TFrmPersonal>();
        FrmPersonal = personal.get();
        schoolPara = std::make_unique<TFrmSchoolPara>();
        FrmSchoolPara = schoolPara.get();
        interfaceTest = std::make_unique<TFrmInterfaceTest>();
        FrmInterfaceTest = interfaceTest.get();
        result = std::make_unique<TFrmResult>();
        FrmResult = result.get();
        resultIrs = std::make_unique<TFrmResult_IRS>();
        FrmResult_IRS = resultIrs.get();
        resultVrs = std::make_unique<TFrmResult_VRS>();
        FrmResult_VRS = resultVrs.get();
        building = std::make_unique<TFrmBuilding>();
        FrmBuilding = building.get();
    }

    void TearDown() override
    {
        // The window holds the hosted layouts; give them back before the pages go.
        FrmBuilding = nullptr;
        FrmResult_VRS = nullptr;
        FrmResult_IRS = nullptr;
        FrmResult = nullptr;
        FrmInterfaceTest = nullptr;
        FrmSchoolPara = nullptr;
        FrmPersonal = nullptr;
        FrmStaff = nullptr;
        FrmTotal = nullptr;
        FrmPara = nullptr;
        FrmEntry = nullptr;
        FrmAthlete = nullptr;
        FrmHome = nullptr;
        NewMainForm = nullptr;
        window.reset();
        building.reset();
        resultVrs.reset();
        resultIrs.reset();
        result.reset();
        interfaceTest.reset();
        schoolPara.reset();
        personal.reset();
        staff.reset();
        total.reset();
        para.reset();
        entry.reset();
        athlete.reset();
        home.reset();
        DataModuleTest::TearDown();
    }

    QPushButton* button(const char* name) const
    {
        QPushButton* b = window->FunctionButton(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }

    // The groups in the visible panel, in order.
    QStringList shownGroups() const
    {
        QStringList names;
        auto* layout = window->plFuncButtons->layout();
        for (int i = 0; i < layout->count(); ++i)
            if (QWidget* w = layout->itemAt(i)->widget(); w && w->objectName().startsWith("gb"))
                names << w->objectName();
        return names;
    }

    void click(const char* name) { window->btnTestInterfaceClick(button(name)); }

public:
    std::unique_ptr<TNewMainForm> window;
    std::unique_ptr<TFrmHome> home;
    std::unique_ptr<TFrmAthlete> athlete;
    std::unique_ptr<TFrmEntry> entry;
    std::unique_ptr<TFrmPara> para;
    std::unique_ptr<TFrmTotal> total;
    std::unique_ptr<TFrmStaff> staff;
    std::unique_ptr<TFrmPersonal> personal;
    std::unique_ptr<TFrmSchoolPara> schoolPara;
    std::unique_ptr<TFrmInterfaceTest> interfaceTest;
    std::unique_ptr<TFrmResult> result;
    std::unique_ptr<TFrmResult_IRS> resultIrs;
    std::unique_ptr<TFrmResult_VRS> resultVrs;
    std::unique_ptr<TFrmBuilding> building;
};

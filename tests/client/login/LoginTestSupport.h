#pragma once
// The login window shown over a data module pointed at the stand-in, with a
// main window to hand over to and the dialogs answered from the script.

#include "DataModuleTestSupport.h"

#include "DialogService.h"
#include "FrmMainNew.h"
#include "ULogin.h"

#include <memory>

class LoginWindowTest : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        DialogService::UseScript(true);
        mainForm = std::make_unique<TNewMainForm>();
        NewMainForm = mainForm.get();
        form = std::make_unique<TLoginForm>();
        LoginForm = form.get();
        form->show();
    }

    void TearDown() override
    {
        LoginForm = nullptr;
        form.reset();
        NewMainForm = nullptr;
        mainForm.reset();
        DataModuleTest::TearDown();
    }

    std::unique_ptr<TNewMainForm> mainForm;
    std::unique_ptr<TLoginForm> form;
};

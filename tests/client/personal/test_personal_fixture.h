#pragma once
// The user centre over a data module pointed at the stand-in, with a main
// window and a login window to log out to, dialogs answered by the script.

#include "PageTestSupport.h"

#include "DialogService.h"
#include "FrmMainNew.h"
#include "ULogin.h"
#include "UForm_Personal.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

class PersonalTest : public PageTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        DialogService::UseScript(true);
        DialogService::ClearShownTexts();
        LoginRecord& login = DM->Login;
        login.orgid = "ORG1";
        login.orgname = utf8Text("滨江体育局");
        login.userid = "13800000001";
        login.staffid = "5001";
        login.accountstaffid = "5001";
        login.userflag = 23;
        login.ownuserflag = 23;
        login.statusint = 4;
        login.orgfunctype = 2;
        DM->InterfaceClient->SetServer(login.serverip, login.serverporttext);
        DM->InterfaceClient->SetSessionUser(login.orgid, login.userid, login.staffid, login.functionpass);
        page = std::make_unique<TFrmPersonal>();
        // The size the main window gives its hosted page.
        page->resize(1200, 860);
        page->show();
        server().clearRequests();
    }

    void TearDown() override
    {
        page.reset();
        DataModuleTest::TearDown();
    }

    QWidget* pageRoot() const override { return page.get(); }

    // Path segments of a request after the local address and the user id.
    static std::vector<std::string> tail(const devserver::RecordedRequest& req)
    {
        return req.args.size() > 2 ? std::vector<std::string>(req.args.begin() + 2, req.args.end())
                                   : std::vector<std::string>();
    }

    std::vector<std::string> methods() const
    {
        std::vector<std::string> names;
        for (const auto& req : const_cast<PersonalTest*>(this)->server().requests())
            names.push_back(req.method);
        return names;
    }

    void answerRows(devserver::Role role, const std::string& method, const std::string& rows)
    {
        server().answer(role, method, devserver::Reply::rows(parsedJson(rows), 8));
    }

    QStringList shown() const { return DialogService::ShownTexts(); }

    std::unique_ptr<TFrmPersonal> page;
};

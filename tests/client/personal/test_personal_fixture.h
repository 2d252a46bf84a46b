#pragma once
// The user centre over a data module pointed at the stand-in, with a main
// window and a login window to log out to, dialogs answered by the script.

#include "DataModuleTestSupport.h"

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

inline QString utf8Text(const char* text)
{
    return QString::fromUtf8(text);
}

class PersonalTest : public DataModuleTest {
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
        page->show();
        server().clearRequests();
    }

    void TearDown() override
    {
        page.reset();
        DataModuleTest::TearDown();
    }

    template <typename T>
    T* control(const char* name) const
    {
        T* found = page->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // A mouse click where the user can reach the button; the panels that no
    // operation shows are driven through the button's own click.
    void click(const char* name)
    {
        QPushButton* button = control<QPushButton>(name);
        if (button->isVisible())
            QTest::mouseClick(button, Qt::LeftButton);
        else
            button->click();
    }

    void type(const char* name, const QString& text)
    {
        QLineEdit* edit = control<QLineEdit>(name);
        edit->clear();
        // QTest types only ASCII keys; other characters go as key text.
        for (const QChar c : text) {
            if (c.unicode() < 128) {
                QTest::keyClick(edit, c.toLatin1());
                continue;
            }
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
            QApplication::sendEvent(edit, &release);
        }
    }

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

#pragma once
// The parameter page over a data module pointed at the stand-in, dialogs and
// the shell answered by their scripts, the user driving it with focus,
// typing and clicks.

#include "DataModuleTestSupport.h"
#include "DialogService.h"
#include "ShellOpen.h"
#include "datamodule/TreesTestSupport.h"
#include "UForm_Para.h"
#include "WaitUntil.h"

#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>

inline QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

inline devserver::Reply rowsJson(const char* json)
{
    return devserver::Reply::rows(parsedJson(json), 8);
}

inline bool hasKey(const devserver::RecordedRequest& r, const char* key)
{
    const auto keys = r.keys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

class ParaTest : public DataModuleTest {
protected:
    void SetUp() override
    {
        DataModuleTest::SetUp();
        DialogService::UseScript(true);
        DialogService::ClearShownTexts();
        ShellOpen::UseScript(true);
        ShellOpen::ClearOpened();
        LoginRecord& login = DM->Login;
        login.orgid = "ORG1";
        login.userid = "13800000001";
        login.staffid = "5001";
        login.functionpass = "FP";
        login.userflag = 22;
        login.userpower = 9;
        login.orgfunctype = 0;
        DM->InterfaceClient->SetServer(login.serverip, login.serverporttext);
        DM->InterfaceClient->SetSessionUser(login.orgid, login.userid, login.staffid, login.functionpass);
        DM->DocumentsFolder = filePath("Documents");
        page = std::make_unique<TFrmPara>();
        page->resize(1400, 900);
    }

    void TearDown() override
    {
        page.reset();
        ShellOpen::UseScript(false);
        DialogService::UseScript(false);
        DataModuleTest::TearDown();
    }

    void open(int mode)
    {
        page->SetParaMode(mode);
        page->ApplyParaMode(nullptr);
    }

    template <typename T>
    T* control(const char* name) const
    {
        T* found = page->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    static void focusIn(QWidget* w)
    {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(w, &in);
    }
    static void focusOut(QWidget* w)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w, &out);
    }

    // Enters the edit, replaces its text as a user types it; leave it with leave().
    void typeInto(const char* name, const QString& text)
    {
        QLineEdit* edit = control<QLineEdit>(name);
        focusIn(edit);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        // Key events with their text: QTest's key clicks know only ASCII.
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(edit, &press);
        }
    }
    void leave(const char* name) { focusOut(control<QWidget>(name)); }
    void pressEnter(const char* name) { QTest::keyClick(control<QWidget>(name), Qt::Key_Return); }

    // Opens the list and picks the item with the keys, as a user does.
    void choose(const char* name, int index)
    {
        QComboBox* combo = control<QComboBox>(name);
        focusIn(combo);
        combo->showPopup();
        ASSERT_TRUE(waitUntil([&] { return combo->view()->isVisible(); }, 2000));
        combo->view()->setCurrentIndex(combo->model()->index(index, 0));
        QTest::keyClick(combo->view(), Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return !combo->view()->isVisible(); }, 2000));
        // The closed popup is reported once the closing event is done.
        QCoreApplication::processEvents();
    }

    void clickBox(const char* name) { QTest::mouseClick(control<QCheckBox>(name), Qt::LeftButton); }
    void click(const char* name) { control<QPushButton>(name)->click(); }

    std::vector<devserver::RecordedRequest> titled(const std::string& method, const std::string& functitle) const
    {
        std::vector<devserver::RecordedRequest> out;
        for (auto& r : const_cast<ParaTest*>(this)->server().requests(method))
            if (r.value("functitle") == functitle)
                out.push_back(r);
        return out;
    }

    std::unique_ptr<TFrmPara> page;
};

#pragma once
// The parameter page over a data module pointed at the stand-in, dialogs and
// the shell answered by their scripts, the user driving it with focus,
// typing and clicks.

#include "DialogService.h"
#include "PageTestSupport.h"
#include "ShellOpen.h"
#include "datamodule/TreesTestSupport.h"
#include "DemoMethods.h"
#include "DemoSeed.h"
#include "UForm_Para.h"
#include "WaitUntil.h"

#include <QApplication>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>

inline QString u8(const char* text)
{
    return utf8Text(text);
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

class ParaTest : public PageTest {
protected:
    static std::vector<std::string> keysOf(const devserver::RecordedRequest& r) { return r.keys(); }

    QWidget* pageRoot() const override { return page.get(); }

    void SetUp() override
    {
        PageTest::SetUp();
        DialogService::UseScript(true);
        DialogService::ClearShownTexts();
        ShellOpen::UseScript(true);
        ShellOpen::ClearOpened();
        signInAsReviewer();
        DM->DocumentsFolder = filePath("Documents");
        page = std::make_unique<TFrmPara>();
        page->resize(1400, 900);
        page->show();
    }

    void TearDown() override
    {
        page.reset();
        ShellOpen::UseScript(false);
        DialogService::UseScript(false);
        PageTest::TearDown();
    }

    void open(int mode)
    {
        page->SetParaMode(mode);
        page->ApplyParaMode(nullptr);
    }

    // Enters the field and types its new text.
    void typeInto(const char* name, const QString& text)
    {
        enterField(name);
        type(name, text);
    }

    std::vector<devserver::RecordedRequest> titled(const std::string& method, const std::string& functitle) const
    {
        std::vector<devserver::RecordedRequest> out;
        for (auto& r : const_cast<ParaTest*>(this)->server().requests(method))
            if (r.value("functitle") == functitle)
                out.push_back(r);
        return out;
    }

    // A user's double-click: both halves reach the window as the platform
    // sends them (press, release, press, double-click, release).
    static void doubleClickAsUser(QWidget* control)
    {
        QWidget* window = control->window();
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {},
                           control->mapTo(window, control->rect().center()));
    }

    // The caption a user reads for a control: the label that names it as its buddy.
    QString captionOf(const char* name) const
    {
        QWidget* control = page->findChild<QWidget*>(QString::fromLatin1(name));
        if (!control)
            return QStringLiteral("<no control>");
        for (QLabel* label : page->findChildren<QLabel*>())
            if (label->buddy() == control)
                return label->text();
        return QStringLiteral("<no label>");
    }

    // A panel's heading: its first own label.
    static QString headingOf(const QWidget* panel)
    {
        const auto* heading = panel->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        return heading ? heading->text() : QStringLiteral("<no heading>");
    }

    std::unique_ptr<TFrmPara> page;
};

#pragma once
// The athlete page over a data module pointed at the stand-in, dialogs
// answered by their script.

#include "DialogService.h"
#include "ItemListView.h"
#include "PageTestSupport.h"
#include "UForm_Athlete.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include <memory>
#include <string>
#include <vector>

inline QString u8(const char* text)
{
    return utf8Text(text);
}

// An answer of these rows, sent as the server encodes them.
inline devserver::Reply replyRows(const char* json)
{
    return devserver::Reply::rows(parsedJson(json), 8);
}

class AthleteTest : public PageTest {
protected:
    QWidget* pageRoot() const override { return page.get(); }

    void SetUp() override
    {
        PageTest::SetUp();
        DialogService::UseScript(true);
        DialogService::ClearShownTexts();
        signInAsReviewer();
        page = std::make_unique<TFrmAthlete>();
        page->resize(1400, 900);
        page->show();
    }

    void TearDown() override
    {
        page.reset();
        DialogService::UseScript(false);
        PageTest::TearDown();
    }

    // As the main window opens a function.
    void open(int userClass, int athleteType, int code, bool unfiltered = false, int ownerOption = -1, int view = 1)
    {
        page->SetAthleteContext(userClass, DM->Login.staffid, athleteType, 0, QString(), unfiltered, true, false, code,
                                ownerOption);
        page->SetBatchEntryAllowed(false);
        page->SetViewKind(view);
        page->OpenAthletePage(nullptr);
    }

    // A double-click on the command row's free space, right of its buttons.
    void doubleClickCommandRow()
    {
        QWidget* row = page->plFunc_Athlete;
        const QPoint free(row->width() - 4, 4);
        QWidget* hit = row->childAt(free);
        EXPECT_FALSE(qobject_cast<QAbstractButton*>(hit)) << "a control lies where the row was to be clicked";
        QTest::mouseDClick(hit ? hit : row, Qt::LeftButton, {}, hit ? hit->mapFrom(row, free) : free);
    }

    // Clicks the item of a menu that has just popped up.
    void clickMenuItem(QMenu* menu, const char* item)
    {
        ASSERT_TRUE(menu);
        ASSERT_TRUE(waitUntil([&] { return menu->isVisible(); }, 2000)) << item;
        QAction* action = menu->findChild<QAction*>(QString::fromLatin1(item));
        ASSERT_TRUE(action) << item;
        ASSERT_TRUE(action->isVisible()) << item;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        EXPECT_TRUE(waitUntil([&] { return !menu->isVisible(); }, 2000)) << item;
    }

    std::vector<devserver::RecordedRequest> titled(const std::string& functitle) const
    {
        std::vector<devserver::RecordedRequest> out;
        for (auto& r : const_cast<AthleteTest*>(this)->server().requests("Interface_Athlete_Info_Function"))
            if (r.value("functitle") == functitle)
                out.push_back(r);
        return out;
    }

    std::unique_ptr<TFrmAthlete> page;
};

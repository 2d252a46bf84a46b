#pragma once
// Every item one account's pages offer, walked from a table: the function
// button opens the page, its own steps pick what the papers are about, then
// each row opens its menu (a button of the page, or a right-click on a row of
// one of its lists) and chooses the item. Whatever comes out is read: the
// paper in the report window, every file written, every message; the walk's
// check of other units' people runs on each of them.

#include "PaperWalkSupport.h"

#include <QPushButton>

#include <functional>
#include <vector>

// One item: how its menu is opened, and what the user must find in what
// comes out (the paper's title, a written file's name without its suffix,
// or the start of the message, and texts of the paper or files).
struct MenuWalkRow {
    const char* opener;  // a button of the page, or a list of the page (right-clicked on the row `on`)
    const char* on;      // the text the list's row starts with; nullptr: its first row
    const char* item;
    const char* title;
    std::vector<const char*> texts;
    bool none = false;  // the demo holds no rows for it: the paper says so
};

// A page as its function button opens it, readied by its own steps.
struct MenuWalkSection {
    const char* functionButton;
    std::function<void()> ready;
    std::vector<MenuWalkRow> rows;
    std::vector<const char*> unseen = {};  // texts no paper of the page may hold
};

// What one item gave the user.
struct MenuWalkOutcome {
    QStringList names;  // the paper's title, the written files' names, the messages
    QString text;       // the paper's and the files' texts
};

class MenuWalkTest : public PaperWalkTest {
protected:
    void walkSections(const std::vector<MenuWalkSection>& sections)
    {
        for (const MenuWalkSection& section : sections) {
            SCOPED_TRACE(section.functionButton);
            press(section.functionButton);
            ASSERT_NE(window->CurrentLayout, nullptr);
            if (section.ready) {
                ASSERT_NO_FATAL_FAILURE(section.ready());
            }
            takeMessages();
            for (const MenuWalkRow& row : section.rows) {
                SCOPED_TRACE(row.item);
                ASSERT_NO_FATAL_FAILURE(walkRow(row, section.unseen));
            }
        }
    }

    // The row of a list whose text starts with the text, or its first row.
    static QModelIndex rowOf(QAbstractItemView* view, const char* text)
    {
        QAbstractItemModel* model = view->model();
        for (int r = 0; model && r < model->rowCount(); ++r) {
            const QModelIndex index = model->index(r, 0);
            if (!text || index.data().toString().startsWith(QString::fromUtf8(text)))
                return index;
        }
        return {};
    }

    void walkRow(const MenuWalkRow& row, const std::vector<const char*>& unseen = {})
    {
        closePopups();
        // The same document twice is told apart by showing it afresh.
        if (QWidget* shown = VisibleReportWindow())
            if (auto* hide = shown->findChild<QPushButton*>(QStringLiteral("btnHide")))
                QTest::mouseClick(hide, Qt::LeftButton);
        ASSERT_EQ(VisibleReportWindow(), nullptr);
        const QDateTime mark = QDateTime::currentDateTime();
        ShellOpen::ClearOpened();
        saveAs(QStringLiteral("%1.xlsx").arg(QString::fromLatin1(row.item)));
        QWidget* page = window->CurrentLayout;
        const QString opener = QString::fromLatin1(row.opener);
        if (auto* button = page->findChild<QPushButton*>(opener)) {
            ASSERT_NO_FATAL_FAILURE(chooseFrom(button, row.item));
        } else {
            auto* view = page->findChild<QAbstractItemView*>(opener);
            ASSERT_NE(view, nullptr) << row.opener;
            const QModelIndex index = rowOf(view, row.on);
            ASSERT_TRUE(index.isValid()) << (row.on ? row.on : "no row") << " in " << row.opener;
            ASSERT_NO_FATAL_FAILURE(chooseOn(view, index, row.item));
        }
        const MenuWalkOutcome out = outcomeSince(mark);
        EXPECT_TRUE(std::any_of(out.names.begin(), out.names.end(),
                                [&](const QString& name) { return name.startsWith(PaperDated(row.title)); }))
            << row.title << " not in " << out.names.join(QLatin1String(" | ")).toStdString();
        for (const char* other : unseen)
            EXPECT_FALSE(out.text.contains(QString::fromUtf8(other))) << other;
        if (row.none)
            EXPECT_TRUE(out.text.contains(QStringLiteral("无查询数据"))) << out.text.left(400).simplified().toStdString();
        else
            EXPECT_FALSE(IsRefusal(out.text)) << out.text.left(400).simplified().toStdString();
        for (const char* seen : row.texts)
            EXPECT_TRUE(out.text.contains(PaperDated(seen)))
                << seen << " not in " << out.text.left(600).simplified().toStdString();
    }

    // The calls are synchronous: a message or a file is there once the item
    // returns; a paper may take the report window a moment longer.
    MenuWalkOutcome outcomeSince(const QDateTime& mark)
    {
        MenuWalkOutcome out;
        QStringList written = writtenSince(mark);
        QStringList messages = takeMessages();
        TShownPaper paper = ShownPaper();
        if (!paper.Shown && written.isEmpty() && messages.isEmpty())
            paper = nextPaper({}, 20000);
        if (paper.Shown) {
            out.names << paper.Title;
            out.text = paper.Text;
        }
        for (const QString& path : written) {
            out.names << QFileInfo(path).completeBaseName();
            // Exported photos are named by their people; only documents have a text.
            if (QFileInfo(path).suffix().toLower() != QLatin1String("jpg"))
                out.text += QLatin1Char('\n') + ExportedText(path);
        }
        out.names += messages + takeMessages();
        return out;
    }
};

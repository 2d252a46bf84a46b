#pragma once
// The result publishing page over the demo database, as the demo manager of
// the demo organisation: the demo's methods registered, the organisations'
// servers pointed at the stand-in, dialogs and the shell scripted, and the
// working folder a temporary one.

#include "PageTestSupport.h"

#include "ComboEdit.h"
#include "DemoMethods.h"
#include "DemoReplies.h"
#include "DemoSeed.h"
#include "DialogService.h"
#include "ItemListView.h"
#include "ShellOpen.h"
#include "UForm_Result_IRS.h"
#include "VRS_Function.h"

#include <QAction>
#include <QMenu>
#include <QStackedWidget>
#include <QTimer>
#include <QTemporaryDir>
#include <QTreeWidget>

// The demo's competition, as the page's game list names it.
inline const QString kGame = QString::fromUtf8("示范市青少年田径游泳锦标赛");

class IrsPageTest : public PageTest {
protected:
    void configure(devserver::Config& config) override
    {
        std::string error;
        ASSERT_TRUE(SeedDemoFolder(databaseFolder, database, error)) << error;
        config.sqliteDatabase = database;
    }

    void SetUp() override
    {
        PageTest::SetUp();
        devserver::registerDemoMethods(server());
        runSql("update Info_Org set APP_Server_Address = '127.0.0.1', APP_Server_Port = '"
               + portText(devserver::Role::Org).toStdString() + "';");
        LoginRecord& login = DM->Login;
        login.orgid = "DEMO01";
        login.staffid = "S0001";
        login.userid = "13800000001";
        login.functionpass = "F0001-5d41402abc4b2a76";
        login.userflag = 22;
        login.userpower = 9;
        DM->InterfaceClient->SetSessionUser(login.orgid, login.userid, login.staffid, login.functionpass);
        ASSERT_TRUE(workFolder.isValid());
        DM->ProgramFolder = workFolder.path();
        DialogService::UseScript(true);
        DialogService::ClearShownTexts();
        ShellOpen::UseScript(true);
        ShellOpen::ClearOpened();
        page = newPage();
    }

    void TearDown() override
    {
        page.reset();
        ShellOpen::UseScript(false);
        DialogService::UseScript(false);
        PageTest::TearDown();
    }

    std::unique_ptr<TFrmResult_IRS> newPage()
    {
        auto made = std::make_unique<TFrmResult_IRS>();
        made->PublishClient->RestClient()->SetRequestTimeout(5000);
        made->resize(1400, 900);
        made->show();
        return made;
    }

    QWidget* pageRoot() const override { return page.get(); }

    void runSql(const std::string& sql)
    {
        std::string error;
        ASSERT_TRUE(devserver::Server::seedDatabase(database, sql, &error)) << error;
    }

    // Manage mode: the demo's one on-site game chooses itself; then the sport.
    void openSport(const QString& sport)
    {
        page->OpenResultPublishing();
        const int index = page->cmbGameSport->findText(sport);
        ASSERT_GE(index, 0) << sport.toStdString();
        page->cmbGameSport->setCurrentIndex(index);
        page->cmbGameSportClosePopup();
    }

    // Query mode with the given game of the login's organisation chosen.
    void openQueryGame(const QString& gameName)
    {
        page->OpenResultQuery();
        const int index = page->cmbEntryGame->findText(gameName);
        ASSERT_GE(index, 0) << gameName.toStdString();
        page->cmbEntryGame->setCurrentIndex(index);
        page->cmbEntryGameClosePopup();
    }

    // The first node under the root whose captions start with the path's texts.
    QTreeWidgetItem* node(std::initializer_list<QString> path) const
    {
        QTreeWidgetItem* at = page->treeDocCatalog->topLevelItem(0);
        for (const QString& step : path) {
            QTreeWidgetItem* found = nullptr;
            for (int i = 0; at && i < at->childCount() && !found; ++i)
                if (at->child(i)->text(0).contains(step))
                    found = at->child(i);
            EXPECT_NE(found, nullptr) << step.toStdString();
            at = found;
        }
        return at;
    }

    void clickNode(QTreeWidgetItem* item)
    {
        ASSERT_NE(item, nullptr);
        page->treeDocCatalog->setCurrentItem(item);
        page->treeDocCatalogClick();
    }

    // The schedule item of the number, through its catalogue node.
    void clickSchedule(int scheduleNo)
    {
        QTreeWidgetItem* found = nullptr;
        for (QTreeWidgetItemIterator it(page->treeDocCatalog); *it && !found; ++it)
            if (TDM::TreeItemJson(*it).find("scheduleid")
                && TDM::TreeItemJson(*it).find("scheduleid")->valueQText() == QString::number(scheduleNo))
                found = *it;
        clickNode(found);
    }

    // The document of the kind in the list, clicked.
    QListWidgetItem* clickDocument(int docType)
    {
        for (int i = 0; i < page->ListSchdules->count(); ++i) {
            QListWidgetItem* item = page->ListSchdules->item(i);
            if (TDM::ListItemData(item, "doctype") == QString::number(docType)) {
                page->ListSchdules->setCurrentItem(item);
                page->ListSchdulesItemClick(item);
                return item;
            }
        }
        ADD_FAILURE() << "no document of kind " << docType;
        return nullptr;
    }

    std::vector<devserver::RecordedRequest> titled(const std::string& method, const std::string& functitle)
    {
        std::vector<devserver::RecordedRequest> out;
        for (const auto& r : server().requests(method))
            if (r.value("functitle") == functitle)
                out.push_back(r);
        return out;
    }

    QStringList visible(const std::vector<QAction*>& items) const
    {
        QStringList names;
        for (QAction* item : items)
            if (item->isVisible())
                names << item->objectName();
        return names;
    }

    QTemporaryDir databaseFolder;
    QTemporaryDir workFolder;
    std::string database;
    std::unique_ptr<TFrmResult_IRS> page;
};

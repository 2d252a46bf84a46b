#pragma once
// The statistics page over the stand-in, signed in as an organisation of the
// tests, dialogs answered by their script: the list engine, the candidate
// query panel and the competition ages.

#include "DialogService.h"
#include "Frame_StringGrid.h"
#include "LocalClock.h"
#include "PageTestSupport.h"
#include "UForm_Total.h"

#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QTableWidget>

#include <memory>
#include <string>
#include <vector>

inline QString tq(const char* text)
{
    return QString::fromUtf8(text);
}

class TotalQueryTest : public PageTest {
protected:
    QWidget* pageRoot() const override { return page ? page->LayoutForm : nullptr; }

    void SetUp() override
    {
        PageTest::SetUp();
        DialogService::UseScript(true);
        DialogService::ClearShownTexts();
        signIn(22, 9);
        page = std::make_unique<TFrmTotal>();
        page->resize(1500, 900);
        page->show();
    }

    void TearDown() override
    {
        page.reset();
        LocalClock::UseRealClock();
        DialogService::UseScript(false);
        PageTest::TearDown();
    }

    void signIn(int role, int power)
    {
        LoginRecord& login = DM->Login;
        login.orgid = "ORG1";
        login.orgname = tq("示范市体育局");
        login.userid = "13800000001";
        login.staffid = "5001";
        login.functionpass = "FP";
        login.userflag = role;
        login.userpower = power;
        login.enrollyear = "2024";
        login.nonlocal_title = tq("外省户籍");
        DM->InterfaceClient->SetServer(login.serverip, login.serverporttext);
        DM->InterfaceClient->SetSessionUser(login.orgid, login.userid, login.staffid, login.functionpass);
    }

    // The page opened and its query panel opened by a double-click on the
    // tool bar; the opening's requests are forgotten.
    void openPanel()
    {
        page->ShowAthleteStatistics();
        QTest::mouseDClick(page->TopToolBar, Qt::LeftButton, {}, QPoint(300, 20));
        ASSERT_TRUE(page->plFunction->isVisible());
        server().clearRequests();
    }

    // The bar's filter box of the page.
    QComboBox* filterBox(const char* name)
    {
        return page->LayoutForm->findChild<QComboBox*>(QString::fromLatin1(name));
    }

    std::vector<devserver::RecordedRequest> sqlRequests() { return server().requests("APP_Open_Sql"); }

    std::string lastSql()
    {
        const auto all = sqlRequests();
        return all.empty() ? std::string() : all.back().sqlText;
    }

    // The list statement answered with these rows.
    void answerList(const char* rowsJson = R"([{"fxm":"张三","fdbdw":"示范市一中"}])")
    {
        server().answerSql(devserver::Role::Org, "from tbAthlete_Info a",
                           devserver::Reply::rows(parsedJson(rowsJson), 8));
    }

    // The condition of the last list statement: after the organisation, before the order.
    std::string conditionOfLastList()
    {
        const std::string sql = lastSql();
        const std::string from = " where a.OrgID='ORG1'";
        const std::size_t at = sql.find(from);
        const std::size_t order = sql.rfind(" order by ");
        if (at == std::string::npos || order == std::string::npos)
            return "(no list statement) " + sql;
        return sql.substr(at + from.size(), order - at - from.size());
    }

    QString gridTitle() const { return page->frmTotalSheet->lbGridTitle->text(); }

    QStringList gridHeaders() const
    {
        QStringList out;
        QTableWidget* grid = page->frmTotalSheet->myStringGrid;
        for (int i = 0; i < grid->columnCount(); ++i)
            out << (grid->horizontalHeaderItem(i) ? grid->horizontalHeaderItem(i)->text() : QString());
        return out;
    }

    QString cell(int row, int column) const
    {
        QTableWidgetItem* item = page->frmTotalSheet->myStringGrid->item(row, column);
        return item ? item->text() : QString();
    }

    std::unique_ptr<TFrmTotal> page;
};

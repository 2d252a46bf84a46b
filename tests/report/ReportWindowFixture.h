#pragma once
// A report window of the test's own against the stand-in, and the SQL texts
// the organisation server received.

#include "VrsTestSupport.h"

#include "DialogService.h"
#include "RVEFrame.h"
#include "Report_Form_VCL.h"

#include <QStandardPaths>

#include <memory>
#include <string>
#include <vector>

// The SQL texts the organisation server received, in order.
inline std::vector<std::string> sqlTextsSent(devserver::Server& server)
{
    std::vector<std::string> out;
    for (const devserver::RecordedRequest& r : server.requests("APP_Open_Sql"))
        out.push_back(r.sqlText);
    return out;
}

class ReportWindowTest : public VrsTest {
protected:
    void SetUp() override
    {
        VrsTest::SetUp();
        QStandardPaths::setTestModeEnabled(true);
        DialogService::UseScript(true);
        window = std::make_unique<TReportForm>();
        window->ApplyOrgServer(host(), portText(devserver::Role::Org).toInt());
        window->myRVE->DataClient1->RestClient()->SetRequestTimeout(5000);
        window->myRVE->DataClient2->RestClient()->SetRequestTimeout(5000);
    }
    void TearDown() override
    {
        window.reset();
        VrsTest::TearDown();
    }
    std::vector<std::string> sqlSent() { return sqlTextsSent(server()); }
    std::unique_ptr<TReportForm> window;
};


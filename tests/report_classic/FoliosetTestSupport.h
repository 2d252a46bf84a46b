#pragma once
// The older library's exports in process against the stand-in: each test
// starts with the library's settings at their defaults, no window, the
// dialog script on and the organisation server set to the stand-in's.

#include "ReportTestSupport.h"
#include "ReportWindowFixture.h"

#define QV_FOLIOSET_LIBRARY
#include "CodePage.h"
#include "FoliosetLibrary.h"
#include "Folioset_Exports.h"

#include <QCoreApplication>

class FoliosetExportsTest : public VrsTest {
protected:
    void SetUp() override
    {
        VrsTest::SetUp();
        QStandardPaths::setTestModeEnabled(true);
        DialogService::UseScript(true);
        DialogService::ClearShownTexts();
        FoliosetLibrary::ResetState();
        ReportSetOrgServer(AnsiText(host()), portText(devserver::Role::Org).toInt());
    }
    void TearDown() override
    {
        FoliosetLibrary::ResetState();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        VrsTest::TearDown();
    }
    std::vector<std::string> sqlSent() { return sqlTextsSent(server()); }
};

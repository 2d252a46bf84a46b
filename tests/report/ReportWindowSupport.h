#pragma once
// Report builders against the stand-in: a report window of the test's own,
// or the library's exports in process with their one window.

#include "ReportWindowFixture.h"

#include "CodePage.h"
#include "DialogService.h"
#include "RVEFrame.h"
#include "Report_Form_VCL.h"
#include "ShellOpen.h"
#include "TabulonLibrary.h"
#include "Tabulon_Exports.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <memory>
#include <string>
#include <vector>

// A message paper's file: its title, a dash and what it stands for, so that
// one refusal never replaces another.
inline bool IsMessagePaperFile(const QString& path, const QString& folder, const QString& title,
                               const QString& suffix)
{
    return path.startsWith(folder + QLatin1Char('/') + title + QLatin1Char('-')) && path.endsWith(suffix);
}

// The host's callbacks are cleared; the organisation server is the
// stand-in's. Each test sets the callbacks and identity it needs.
class ReportExportsTest : public VrsTest {
protected:
    void SetUp() override
    {
        VrsTest::SetUp();
        QStandardPaths::setTestModeEnabled(true);
        DialogService::UseScript(true);
        ShellOpen::UseScript(true);
        ShellOpen::ClearOpened();
        TabulonLibrary::SetScreenSize(QSize(1920, 1080));
        TabulonLibrary::UseAutomaticPlacement();
        ReportSetAfterWorkStart(nullptr);
        ReportSetAfterWorkEnd(nullptr);
        ReportSetAfterExportEnd(nullptr);
        ReportSetOrgServer(AnsiText(host()), portText(devserver::Role::Org).toInt());
    }
    void TearDown() override
    {
        ReportSetAfterWorkEnd(nullptr);
        ReportSetAfterExportEnd(nullptr);
        ReportCloseForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TabulonLibrary::SetScreenSize(QSize());
        VrsTest::TearDown();
    }
    std::vector<std::string> sqlSent() { return sqlTextsSent(server()); }
};

#pragma once
// A page test over the recording report library: the client binds the
// library from the recorder's folder, and a test reads back the calls its
// clicks handed the library.

#include "DataModule.h"
#include "LibraryLoader.h"
#include "RecorderLibrary.h"
#include "ReportCallRecord.h"

#include <memory>

template <class PageTest>
class ReportRecorderTest : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        LibraryLoader::UseFolder(RecorderLibrary::folder("bindings"));
        recorder = std::make_unique<RecorderLibrary>(QStringLiteral("bindings"), QStringLiteral("Tabulon"));
    }

    void TearDown() override
    {
        if (DM)
            DM->CloseReportModule();
        recorder.reset();
        LibraryLoader::UseFolder(QString());
        PageTest::TearDown();
    }

    // The report calls since the last take; the binding's own are left out.
    std::vector<RecordedCall> calls() { return TakeReportCalls(*recorder); }

    std::unique_ptr<RecorderLibrary> recorder;
};

// Pasting 5,000 rows into the athlete registration import: the time to split
// the pasted rows into cells, and the time per row of the whole import
// against the stand-in (one request a row), each at 1,250 and 5,000 rows.
#include "BenchRig.h"
#include "ComboEdit.h"
#include "DialogService.h"
#include "PastedRowImport.h"
#include "UForm_Athlete.h"

#include <QCheckBox>
#include <QPlainTextEdit>

#include <string>

namespace {

using devserver::Reply;
using devserver::Role;

// Returns count + 1 lines: the bracketed heading naming the columns, then the athletes. The ten
// fixed digits and the eight from 10000000 + i make an 18-character number, different for each
// row.
QString pastedRows(int count)
{
    QStringList lines{QStringLiteral("【运动员姓名\t身份证号码\t教练员姓名\t入校时间】")};
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("运动员 %1\t1101012010%2\t李卫东\t2020/09/01").arg(i).arg(10000000 + i);
    return lines.join(QLatin1Char('\n'));
}

void SplitPastedRows(benchmark::State& state)
{
    // Cutting the text into lines stays outside the timing; only the splitting into cells is
    // measured.
    const QStringList lines = pastedRows(static_cast<int>(state.range(0))).split(QLatin1Char('\n'));
    ClientTime client;
    std::size_t cells = 0;
    for (auto _ : state) {
        client.start();
        for (const QString& line : lines)
            cells += static_cast<std::size_t>(SplitPastedRow(line, false, {3}).size());
        client.stop();
    }
    client.report(state);
    // Must follow report(), which supplies client_ms. The heading is split too but not counted as
    // a row: 2 ms over 5,000 rows gives 0.4 us per row.
    state.counters["us_per_row"] = state.counters["client_ms"] * 1000 / static_cast<double>(state.range(0));
    benchmark::DoNotOptimize(cells);
}

// The page is a member of the derived struct, so it is destroyed before the server and data module
// of BenchRig that it works with.
struct ImportRig : BenchRig {
    std::unique_ptr<TFrmAthlete> page;

    ImportRig()
    {
        DialogService::UseScript(true);
        auto rows = [](const char* json) { return Reply::rows(JsonValue::parse(std::string_view(json)).value(), 8); };
        server->answer(Role::Org, "Interface_Athlete_Info_Function", rows(R"([{"athleteid":"N1"}])"), "athletereg");
        server->answer(Role::Org, "Interface_Athlete_Info_Function", Reply::rows(JsonValue::array(), 8), "athletelist");
        server->answerSql(Role::Org, "Info_Staff", rows(R"([{"functionpass":"FP"}])"));
        // The answers and the login are set before the page is constructed, so whatever it asks
        // for while being built already finds them.
        dm->Login.userflag = 22;
        dm->Login.userpower = 9;
        page = std::make_unique<TFrmAthlete>();
        page->PageUserClass = 22;
        page->PageFunctionCode = 3;
        page->PageAthleteType = 11;
        page->AddAllowed = true;
        page->UnfilteredListAllowed = true;
        page->cmbUnit->addItem(QStringLiteral("示范县体育局"));
        page->cmbSport->addItem(QStringLiteral("田径"));
        page->cmbUnit->setCurrentIndex(0);
        page->cmbSport->setCurrentIndex(0);
        page->plFunc_AthleteDblClick();
        // The four boxes go with the four columns of pastedRows; a change to one needs the other
        // changed as well. Each name must exist on the page, since findChild returns null for an
        // unknown one.
        for (const char* box : {"chkInfoName", "chkInfoIDCard", "chkCoach", "chkSchoolTime"})
            page->findChild<QCheckBox*>(QString::fromLatin1(box))->click();
    }
};

void ImportPastedRows(benchmark::State& state)
{
    ImportRig rig;
    const int rows = static_cast<int>(state.range(0));
    rig.page->edtAthleteInfo->setPlainText(pastedRows(rows));
    ClientTime client;
    for (auto _ : state) {
        // Leaves only the latest pass's requests for the label to count.
        rig.server->clearRequests();
        // Queued anew for each pass, before the clock starts, so that the import's question is
        // answered by the script.
        DialogService::PushAnswer(DialogService::Yes);
        client.start();
        rig.page->btnImportAthleteInfoClick();
        client.stop();
    }
    client.report(state);
    state.counters["ms_per_row"] = state.counters["wall_ms"] / rows;
    state.SetLabel(std::to_string(rig.server->requests("Interface_Athlete_Info_Function").size()) + " requests");
}

}  // namespace

BENCHMARK(SplitPastedRows)->Arg(1250)->Arg(5000)->Unit(benchmark::kMillisecond);
// One pass already sends a request per row, so the iteration count is fixed rather than left to
// the library to raise.
BENCHMARK(ImportPastedRows)->Arg(1250)->Arg(5000)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Four times the rows, at most 4.4 times the client's time.
    return RunBenchmarks(argc, argv);
}

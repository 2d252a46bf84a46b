// Decoding a large reply and reading every field through the cursor.
#include "Aes_encryptor.h"
#include "Interface_Function.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 20000;
constexpr int kColumns = 20;
const QString kAesKey = QStringLiteral("WnE4Tk1xUzJ2Yjdw");

QString columnName(int c)
{
    return QStringLiteral("column%1").arg(c);
}

// About 10 MB of rows as the server sends them.
std::string rowsText()
{
    std::string out = "[";
    for (int r = 0; r < kRows; ++r) {
        out += r ? ",{" : "{";
        for (int c = 0; c < kColumns; ++c) {
            if (c)
                out += ',';
            out += "\"column" + std::to_string(c) + "\":";
            if (c % 4 == 0)
                out += std::to_string(r * 31 + c);
            else if (c % 4 == 1)
                out += "\"运动员姓名" + std::to_string(r) + "\"";
            else
                out += "\"value-" + std::to_string(r) + "-" + std::to_string(c) + "-abcdefghijk\"";
        }
        out += '}';
    }
    out += ']';
    return out;
}

QByteArray replyBody(int retArray)
{
    const std::string rows = rowsText();
    std::string data;
    if (retArray == 8)
        data = "\"" + AesEncryptor(kAesKey).EncryptUtf8ToBase64(QByteArray::fromStdString(rows)).toStdString() + "\"";
    else
        data = rows;
    return QByteArray::fromStdString(R"({"result":[{"Ret":0,"Msg":"OK","RetArray":)" + std::to_string(retArray) +
                                     R"(,"Data":)" + data + "}]}");
}

void DecodeAndReadReply(benchmark::State& state)
{
    const int retArray = static_cast<int>(state.range(0));
    const QByteArray body = replyBody(retArray);
    QStringList names;
    for (int c = 0; c < kColumns; ++c)
        names << columnName(c);
    TInterfaceFunc client;
    client.SetAesKey(kAesKey);
    for (auto _ : state) {
        if (!client.AcceptReplyBody(body, 2)) {
            state.SkipWithError("reply refused");
            return;
        }
        qsizetype chars = 0;
        for (bool more = client.CursorFirst(); more; more = client.CursorNext())
            for (const QString& name : names)
                chars += client.FieldByName(name)->AsString().size();
        benchmark::DoNotOptimize(chars);
    }
    state.counters["reply_MB"] = double(body.size()) / 1e6;
    state.SetLabel("time per reply, RetArray " + std::to_string(retArray));
}

}  // namespace

BENCHMARK(DecodeAndReadReply)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Reply bodies as a server could send them: the envelope, the codes and the
// rows decoding must never crash, throw or read past a buffer.
#include "Interface_Function.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

// Feeds one reply body to a client and, if it is accepted, walks the readers over it: return
// values, a named value, each row's fields, then the rows as Base64. Results are dropped, since
// only a crash, throw or bad read counts. The client lives across inputs, so CloseQuery ends each
// accepted reply.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // QCoreApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "fuzz_reply";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static TInterfaceFunc client;
    static const bool configured = [] {
        client.SetAesKey(QStringLiteral("WnW6Pp3pGuS7Lbhy"));
        client.SetOpenAesKey(QStringLiteral("Xz7Bq8Qb0Ha3Ze3Q"));
        return true;
    }();
    (void)configured;

    // The first byte picks the mode and is not part of the body; empty input gives mode 0 and an
    // empty body.
    const int mode = size > 0 ? data[0] % 4 : 0;
    const QByteArray body(reinterpret_cast<const char*>(data) + (size > 0 ? 1 : 0),
                          static_cast<qsizetype>(size > 0 ? size - 1 : 0));
    if (client.AcceptReplyBody(body, mode)) {
        client.ReplyRet();
        client.ReplyRetArray();
        client.ReplyValueText(QStringLiteral("Msg"));
        for (bool more = client.CursorFirst(); more; more = client.CursorNext()) {
            if (TSQLFieldFunc* field = client.FieldByName(QStringLiteral("a"))) {
                field->AsString();
                field->AsInteger();
                field->AsFloat();
                field->AsBoolean();
            }
            client.CursorRowText(client.CursorRowNumber() - 1, QStringLiteral("B"));
        }
        client.CursorRowsBase64();
        client.CloseQuery();
    }
    return 0;
}

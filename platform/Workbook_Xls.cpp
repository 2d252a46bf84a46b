// .xls: read by FreeXL in a child process of ours (XlsRead) under an
// address-space limit and a time limit; its output is read back here.
#include "Workbook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

// Runs the reader program found in the folder of the running executable, waits for it to exit,
// then decodes the records it printed into the workbook's cells. The exit code is judged first,
// and the output is parsed only after a clean exit. A small cursor checks every length against the
// bytes left, and a record that doesn't fit ends the import with an error. Without a
// QCoreApplication the folder comes from /proc/self/exe.
QString readerProgram()
{
    const QString folder = QCoreApplication::instance()
                               ? QCoreApplication::applicationDirPath()
                               : QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).path();
    return QDir(folder).filePath(QStringLiteral("XlsRead"));
}

class Input {
public:
    explicit Input(const QByteArray& bytes) : Bytes(bytes) {}
    bool U32(quint32& v)
    {
        if (At + 4 > Bytes.size())
            return false;
        const auto* b = reinterpret_cast<const uchar*>(Bytes.constData() + At);
        v = quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
        At += 4;
        return true;
    }
    bool Text(QString& text)
    {
        quint32 n = 0;
        // The length is compared with the bytes left before it is used, so a count larger than the
        // output is refused and not read past the end.
        if (!U32(n) || n > quint64(Bytes.size() - At))
            return false;
        text = QString::fromUtf8(Bytes.constData() + At, qsizetype(n));
        At += n;
        return true;
    }

private:
    const QByteArray& Bytes;
    // Starts behind the four bytes of "XLS2", which OpenXls checks before it makes an Input.
    qsizetype At = 4;
};

// The kinds the reader writes; any other value is a damaged output.
bool xlsReaderKind(quint32 kind)
{
    return kind == quint32(TCellKind::Text) || kind == quint32(TCellKind::Number) || kind == quint32(TCellKind::Date);
}

}  // namespace

bool TWorkbook::OpenXls(const QString& path)
{
    const QString program = readerProgram();
    if (!QFileInfo(program).isExecutable())
        return Fail(QStringLiteral("缺少.xls工作簿的读取程序"));
    QProcess reader;
    reader.setProgram(program);
    reader.setArguments({path, QString::number(Limits.XlsMemoryBytes), QString::number(Limits.TotalBytes)});
    reader.setStandardInputFile(QProcess::nullDevice());
    reader.setStandardErrorFile(QProcess::nullDevice());
    reader.start(QIODevice::ReadOnly);
    if (!reader.waitForStarted(10000))
        return Fail(QStringLiteral("无法启动.xls工作簿的读取程序"));
    // The wait also collects the child's output as it arrives, so a large sheet doesn't stall on a
    // full pipe. The limit is given in seconds and passed in milliseconds. After a kill, the
    // second wait lets the child be reaped before QProcess is destroyed.
    if (!reader.waitForFinished(Limits.XlsSeconds * 1000)) {
        reader.kill();
        reader.waitForFinished(5000);
        return Fail(QStringLiteral("读取.xls工作簿超时"));
    }
    // A crash counts as a damaged or oversized workbook, because running into the address-space
    // limit can end the child that way as well as with code 2.
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() == 2)
        return Fail(QStringLiteral("工作簿的内容已损坏，或过大无法读取"));
    if (reader.exitCode() == 3)
        return Fail(QStringLiteral("工作簿过大，超过了读取的限度"));
    if (reader.exitCode() != 0)
        return Fail(QStringLiteral("无法读取.xls工作簿"));

    const QByteArray bytes = reader.readAllStandardOutput();
    if (!bytes.startsWith("XLS2"))
        return Fail(QStringLiteral("无法读取.xls工作簿"));
    Input in(bytes);
    QString name;
    if (!in.Text(name))
        return Fail(QStringLiteral("无法读取.xls工作簿"));
    qint64 count = 0;
    QString text;
    for (;;) {
        quint32 row = 0, column = 0;
        if (!in.U32(row))
            return Fail(QStringLiteral("无法读取.xls工作簿"));
        // The end mark is a row of 0 with no further fields, so it must be tested before the
        // column is read. Output cut off before it fails at the read above and isn't taken for a
        // shorter sheet.
        if (row == 0)
            break;
        quint32 kind = 0;
        // The bounds are checked while the values are still unsigned; only then do the casts to
        // int below keep their value.
        if (!in.U32(column) || !in.U32(kind) || !in.Text(text) || row > quint32(MostRows) || column == 0
            || column > quint32(MostColumns) || !xlsReaderKind(kind))
            return Fail(QStringLiteral("无法读取.xls工作簿"));
        // Counts before adding: with a limit of 3 the third cell passes and the fourth fails.
        if (count++ >= Limits.MostCells)
            return Fail(QStringLiteral("工作表的单元格过多，超过了读取的限度"));
        TTextPlace place;
        if (!AddText(text, place))
            return Fail(QStringLiteral("工作簿过大，超过了读取的限度"));
        AddCell(int(row), int(column), place, TCellKind(kind));
    }
    // Reached only through the end mark, so the sheet name and format are set just for a fully
    // decoded sheet.
    FinishCells();
    Sheet = name;
    Format = TFormat::Xls;
    return true;
}

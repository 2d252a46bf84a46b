// Swapling, the update copier. The client downloads a newer deliverable to
// "Update_" + name beside this program, starts it and ends itself; the copier
// waits for that client process to end, swaps the update in by rename
// (keeping the old file as name + ".old") and starts programs again.
//
//   Swapling [options] <name> [<client process id>]
//
// <name>  bare file name of one deliverable: Quorvane_Meetharbor_V9,
//         Quorvane_Refdesk (programs, started again), libTabulon.so,
//         libFolioset.so, libDactyra.so, libWhorlex.so (libraries).
// <client process id>  the process to wait for before anything is replaced.
//
// Test support (defaults are what the client relies on):
//   --folder DIR    work on DIR instead of this program's folder
//   --wait-ms N     bound of the wait for the client process (30000)
//   --retry-ms N    pause between the swap attempts (2000)
//   --script-dialogs  message boxes are not shown but written to the
//                   standard error, one "message: <text>" line each
//
// The folder becomes the working directory, so the log lands in its "Log".
// A failed swap is shown in the message box "拷贝文件失败！" where there is a
// display; without one only the log tells.
//
// Exit codes:
//   0  replaced (a program was started again)
//   1  nothing to do: no update file
//   2  refused: the name is not one of the deliverables; nothing touched
//   3  the client process did not end in time; nothing touched
//   4  the swap failed; the old file stays in place (rolled back)
//   5  the new program did not start; the old file and the update are back
//   6  bad command line (unknown option, bad number, missing folder)
//   7  putting the old file back failed; it lies at name + ".old"

#include "Copyfile.h"

#include "DialogService.h"
#include "LogFunction.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <memory>

namespace {

constexpr int CodeOf(TCopyResult result)
{
    return static_cast<int>(result);
}

bool ReadCount(const QString& text, int& value)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 0)
        return false;
    value = n;
    return true;
}

// A widget application aborts where no display can be reached.
bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv)
{
    const bool widgets = HasDisplay();
    const std::unique_ptr<QCoreApplication> app = widgets ? std::make_unique<QApplication>(argc, argv)
                                                          : std::make_unique<QCoreApplication>(argc, argv);

    QCommandLineParser parser;
    const QCommandLineOption folderOption(QStringLiteral("folder"), QString(), QStringLiteral("dir"));
    const QCommandLineOption waitOption(QStringLiteral("wait-ms"), QString(), QStringLiteral("ms"));
    const QCommandLineOption retryOption(QStringLiteral("retry-ms"), QString(), QStringLiteral("ms"));
    const QCommandLineOption scriptOption(QStringLiteral("script-dialogs"));
    parser.addOptions({folderOption, waitOption, retryOption, scriptOption});
    const bool parsed = parser.parse(app->arguments());

    TCopySettings settings;
    settings.Folder = QDir(parsed && parser.isSet(folderOption) ? parser.value(folderOption)
                                                                : app->applicationDirPath())
                          .absolutePath();
    const bool scripted = parsed && parser.isSet(scriptOption);
    DialogService::UseScript(scripted);
    settings.TellUser = scripted || widgets;
    if (!QDir::setCurrent(settings.Folder)) {
        std::fprintf(stderr, "Swapling: folder not found: %s\n", qPrintable(settings.Folder));
        return CodeOf(TCopyResult::BadCommandLine);
    }
    TLogFunc log(QStringLiteral("UpdateDetails"));

    QString problem;
    const QStringList positional = parser.positionalArguments();
    if (!parsed)
        problem = parser.errorText();
    else if (positional.size() > 2)
        problem = QStringLiteral("too many arguments");
    else if (parser.isSet(waitOption) && !ReadCount(parser.value(waitOption), settings.WaitMs))
        problem = QStringLiteral("bad --wait-ms");
    else if (parser.isSet(retryOption) && !ReadCount(parser.value(retryOption), settings.RetryMs))
        problem = QStringLiteral("bad --retry-ms");
    else if (positional.size() == 2) {
        bool ok = false;
        settings.ClientPid = positional.at(1).toLongLong(&ok);
        if (!ok || settings.ClientPid <= 0)
            problem = QStringLiteral("bad client process id");
    }
    if (!problem.isEmpty()) {
        log.WriteLogLine(QStringLiteral("命令行无效-") + problem.simplified());
        std::fprintf(stderr, "Swapling: %s\n", qPrintable(problem));
        return CodeOf(TCopyResult::BadCommandLine);
    }

    // No argument reads as an empty name, which is refused.
    settings.Name = positional.value(0);
    const TCopyResult result = TCopyFile(settings, log).Run();
    log.WriteLogLine(QStringLiteral("升级结束-") + QString::number(CodeOf(result)));
    if (scripted) {
        for (const QString& text : DialogService::ShownTexts())
            std::fprintf(stderr, "message: %s\n", text.toUtf8().constData());
    }
    return CodeOf(result);
}

#include "Copyfile.h"

#include "DialogService.h"
#include "LogFunction.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct TDeliverable {
    const char* Name;
    bool Program;
};

// Only these files are ever replaced; any other name is refused, so that no
// path, separator or ".." can lead the copier out of its folder.
constexpr TDeliverable Deliverables[] = {
    {"Quorvane_Meetharbor_V9", true},
    {"Quorvane_Refdesk", true},
    {"libTabulon.so", false},
    {"libFolioset.so", false},
    {"libDactyra.so", false},
    {"libWhorlex.so", false},
};

constexpr int PollMs = 50;

QString ErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool LStat(const QString& path, struct stat& st)
{
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// A name from the command line goes into the log without its control
// characters, so it cannot forge further lines.
QString Printable(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char('?');
    }
    return out;
}

// A zombie has ended as well: only its parent has not collected it yet.
bool ProcessAlive(qint64 pid)
{
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    if (close < 0 || close + 2 >= text.size())
        return true;
    const char state = text.at(close + 2);
    return state != 'Z' && state != 'X';
}

// The renames reach the disk before the copier reports them done.
void SyncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

TCopyFile::TCopyFile(const TCopySettings& settings, TLogFunc& log)
    : Settings(settings), LogFunc(log)
{
}

QString TCopyFile::DeliverableName(const QString& text, bool* isProgram)
{
    const QString name = text.trimmed();
    for (const TDeliverable& d : Deliverables) {
        if (name == QLatin1String(d.Name)) {
            if (isProgram)
                *isProgram = d.Program;
            return name;
        }
    }
    return {};
}

void TCopyFile::Log(const QString& text)
{
    LogFunc.WriteLogLine(text);
}

// Once, after the last attempt: the retries run unattended, and the box tells
// the user that the update did not take.
void TCopyFile::TellCopyFailed()
{
    if (Settings.TellUser)
        DialogService::ShowMessage(QStringLiteral("拷贝文件失败！"));
}

TCopyResult TCopyFile::Run()
{
    N = DeliverableName(Settings.Name, &IsProgram);
    if (N.isEmpty()) {
        Log(QStringLiteral("文件名不在升级清单中-") + Printable(Settings.Name));
        return TCopyResult::RefusedName;
    }
    U = Settings.Folder + QStringLiteral("/Update_") + N;
    T = Settings.Folder + QLatin1Char('/') + N;
    Told = T + QStringLiteral(".old");

    struct stat st {};
    if (!LStat(U, st)) {
        Log(QStringLiteral("升级文件不存在-") + U);
        return TCopyResult::NothingToDo;
    }
    Log(QStringLiteral("原文件存在-") + U);

    if (!WaitForClient())
        return TCopyResult::ClientRunning;

    bool hadOld = false;
    bool swapped = false;
    for (int attempt = 0; attempt < Settings.Attempts; ++attempt) {
        if (attempt > 0)
            QThread::msleep(static_cast<unsigned long>(Settings.RetryMs));
        bool newInPlace = false;
        swapped = TrySwap(hadOld, newInPlace);
        if (swapped)
            break;
        Log(QStringLiteral("文件拷贝失败-") + T);
        if ((hadOld || newInPlace) && !PutBack(hadOld, newInPlace)) {
            TellCopyFailed();
            return TCopyResult::RollbackFailed;
        }
    }
    if (!swapped) {
        TellCopyFailed();
        return TCopyResult::SwapFailed;
    }
    if (!IsProgram)
        return TCopyResult::Replaced;

    // Started directly, not through a shell or a file association.
    if (!QProcess::startDetached(T, {}, Settings.Folder)) {
        Log(QStringLiteral("启动失败-") + T);
        return PutBack(hadOld, true) ? TCopyResult::StartFailed : TCopyResult::RollbackFailed;
    }
    Log(QStringLiteral("已运行-") + T);
    return TCopyResult::Replaced;
}

bool TCopyFile::WaitForClient()
{
    if (Settings.ClientPid <= 0)
        return true;
    const QString pid = QString::number(Settings.ClientPid);
    Log(QStringLiteral("等待客户端进程结束-") + pid);
    QElapsedTimer timer;
    timer.start();
    while (ProcessAlive(Settings.ClientPid)) {
        const qint64 left = Settings.WaitMs - timer.elapsed();
        if (left <= 0) {
            Log(QStringLiteral("客户端进程未结束，放弃升级-") + pid);
            return false;
        }
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, PollMs)));
    }
    Log(QStringLiteral("客户端进程已结束-") + pid);
    return true;
}

// hadOld: the old file now lies at Told; newInPlace: the update now lies at T.
bool TCopyFile::TrySwap(bool& hadOld, bool& newInPlace)
{
    hadOld = false;
    newInPlace = false;
    Log(U + QStringLiteral("-开始拷贝到目标文件-") + T);
    struct stat update {};
    if (!LStat(U, update) || !S_ISREG(update.st_mode)) {
        Log(QStringLiteral("升级文件不是普通文件-") + U);
        return false;
    }
    struct stat old {};
    if (LStat(T, old)) {
        if (!S_ISREG(old.st_mode)) {
            Log(QStringLiteral("目标文件不是普通文件-") + T);
            return false;
        }
        Log(QStringLiteral("备份已存在目标文件-") + T + QStringLiteral(" -> ") + Told);
        if (!Rename(T, Told))
            return false;
        hadOld = true;
    } else if (const int error = errno; error != ENOENT) {
        Log(QStringLiteral("读取目标文件失败-") + T + QLatin1Char('-') + ErrorText(error));
        return false;
    }

    if (!Rename(U, T))
        return false;
    newInPlace = true;

    // The new file takes the old one's permissions, so a program stays
    // executable; a first installation of a program gets execute where read is.
    mode_t wanted = update.st_mode & 0777;
    if (hadOld)
        wanted = old.st_mode & 0777;
    else if (IsProgram)
        wanted |= (wanted & 0444) >> 2;
    if ((update.st_mode & 07777) != wanted
        && ::chmod(QFile::encodeName(T).constData(), wanted) != 0) {
        const int error = errno;
        Log(QStringLiteral("设置文件权限失败-") + T + QLatin1Char('-') + ErrorText(error));
        return false;
    }
    SyncFolder(Settings.Folder);
    Log(QStringLiteral("已完成文件拷贝-") + T);
    return true;
}

// The update goes back to U first, so that a first installation is undone
// too; where an old file existed, it is what ends up at T.
bool TCopyFile::PutBack(bool hadOld, bool newInPlace)
{
    bool restored = true;
    if (newInPlace) {
        Log(QStringLiteral("退回升级文件-") + T + QStringLiteral(" -> ") + U);
        restored = Rename(T, U);
    }
    if (hadOld) {
        Log(QStringLiteral("恢复原文件-") + Told + QStringLiteral(" -> ") + T);
        restored = Rename(Told, T);
    }
    if (!restored)
        Log(QStringLiteral("恢复原文件失败-") + T);
    else
        SyncFolder(Settings.Folder);
    return restored;
}

// rename(2) rather than QFile::rename: it replaces an existing target in one
// step and never falls back to a copy.
bool TCopyFile::Rename(const QString& from, const QString& to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    const int error = errno;
    Log(QStringLiteral("重命名失败-") + from + QStringLiteral(" -> ") + to + QLatin1Char('-')
        + ErrorText(error));
    return false;
}

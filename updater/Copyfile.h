#pragma once
// One run of the update copier: puts the downloaded "Update_" + name in place
// of one installed deliverable in the copier's folder and starts it again
// when it is a program. The swap is two renames in one folder, and the old
// file is kept as name + ".old", so that every failed step can put it back.

#include <QString>

class TLogFunc;

// The copier's exit codes; main() returns them as they stand.
enum class TCopyResult : int {
    Replaced = 0,        // the update is in place (a program was started again)
    NothingToDo = 1,     // no update file
    RefusedName = 2,     // the name is not one of the deliverables
    ClientRunning = 3,   // the client process did not end within the wait
    SwapFailed = 4,      // the update could not be put in place; the old file stays
    StartFailed = 5,     // the new program did not start; the old file is back
    BadCommandLine = 6,  // unknown option, bad process id or number, folder missing
    RollbackFailed = 7,  // putting the old file back failed; it lies at name + ".old"
};

struct TCopySettings {
    QString Name;         // as given on the command line
    QString Folder;       // the copier's folder, without a trailing separator
    qint64 ClientPid = 0; // 0: no process to wait for
    int WaitMs = 30000;   // bound of the wait for the client process
    int RetryMs = 2000;   // pause between two swap attempts
    int Attempts = 10;
    bool TellUser = false; // a failed swap is shown in a message box (needs a display or a dialog script)
};

class TCopyFile {
public:
    TCopyFile(const TCopySettings& settings, TLogFunc& log);

    TCopyResult Run();

    // The deliverable's bare name when text (trimmed) is one of them, else empty.
    static QString DeliverableName(const QString& text, bool* isProgram = nullptr);

private:
    bool WaitForClient();
    bool TrySwap(bool& hadOld, bool& newInPlace);
    bool PutBack(bool hadOld, bool newInPlace);
    bool Rename(const QString& from, const QString& to);
    void Log(const QString& text);
    void TellCopyFailed();

    TCopySettings Settings;
    TLogFunc& LogFunc;
    QString N;     // the deliverable's name
    QString U;     // the update file
    QString T;     // the target file
    QString Told;  // the kept old file
    bool IsProgram = false;
};

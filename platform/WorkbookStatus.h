#pragma once
// The status texts of a workbook import written back for the user: into the
// .xlsx itself when it can take them safely, else into a new result workbook
// beside it (or in a fallback folder when that folder cannot be written).
//
// In place: the sheet part is streamed through QXmlStreamReader into
// QXmlStreamWriter with each status text put as an inline-string cell in
// column order in its row (rows and cells without "r" counted by position),
// <dimension> widened, and every other element, attribute, namespace prefix
// and cell style kept; every other zip entry is copied unchanged. The new
// archive is built in memory and written over the workbook by TTargetFile,
// which keeps its permission bits; the user chose the workbook, so a
// symbolic link they chose is followed to the file it names first. A
// cell inside a merged range is never written. A sheet whose rows or cells
// are out of order, or whose status cell holds a formula, is not rewritten
// (Damaged): the result workbook takes the texts instead.
//
// A result workbook "<name>-导入结果-yyyymmdd-hhmmss.xlsx" (never replacing a
// file) holds every cell of the sheet as text by the layer's rule, with the
// status texts, written by libxlsxwriter in constant-memory mode under a
// temporary name and renamed. It is written instead for an .xls (kept byte
// for byte), an .xlsx the user cannot write, one changed on disk since it
// was read, one an office program holds open (its lock file beside it) and
// a protected sheet.

#include "Workbook.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <map>
#include <utility>

// What identifies a file's content on disk, to see that it was not changed
// between reading and writing.
struct TFileStamp {
    bool Valid = false;
    qint64 Size = 0;
    qint64 ModifiedMs = 0;
    quint64 Inode = 0;
    static TFileStamp Of(const QString& path);
    bool operator==(const TFileStamp& other) const = default;
};

class TWorkbookStatus {
public:
    // The texts by (row, column), 1-based.
    using TTexts = std::map<std::pair<int, int>, QString>;

    // book was opened from path; stamp is the file's as it was read.
    TWorkbookStatus(const TWorkbook& book, const QString& path, const TFileStamp& stamp);

    void Put(int row, int column, const QString& text);
    bool IsEmpty() const { return Texts.empty(); }
    const TTexts& StatusTexts() const { return Texts; }

    enum class TWhere { Nothing, InPlace, ResultFile, Failed };
    struct TOutcome {
        TWhere Where = TWhere::Nothing;
        QString ResultPath;  // ResultFile: the file written
        QString Reason;      // ResultFile: why not in place; Failed: why nothing was written
        int Unwritten = 0;   // texts left out because their cell is merged
    };
    // Writes the texts; nothing at all when there are none. The result
    // workbook goes beside the workbook, or into fallbackFolder when the
    // workbook's folder cannot be written; now names it.
    TOutcome Save(const QString& fallbackFolder, const QDateTime& now);

    // Why the texts cannot go into the workbook itself (read-only, changed
    // on disk, held open by an office program, an .xls); empty when they
    // can, as far as can be told before the sheet is read.
    QString InPlaceRefusal() const;

    // The sheet part rewritten with the texts. Protected: the sheet carries
    // <sheetProtection> (nothing is written); Damaged: not a sheet part
    // that can be read. Skipped counts texts of merged cells left out.
    enum class TRewrite { Ok, Protected, Damaged };
    static TRewrite RewriteSheet(const QByteArray& sheet, const TTexts& texts, QByteArray& out, int& skipped);
    // Whether an office program's lock file for the workbook lies beside it
    // (".~lock.<name>#", "~$<name>").
    static bool HasOfficeLock(const QString& path);
    // "<folder>/<name>-导入结果-yyyymmdd-hhmmss.xlsx", with " (2)" … before
    // the extension while such a file exists.
    static QString ResultFilePath(const QString& folder, const QString& workbookPath, const QDateTime& now);

private:
    // The result workbook written to target; false with the reason.
    bool WriteResult(const QString& target, QString& failure) const;

    const TWorkbook& Book;
    QString Path;
    TFileStamp Stamp;
    TTexts Texts;
};

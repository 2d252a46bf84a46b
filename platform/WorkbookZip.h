#pragma once
// The zip reader of the workbook layer, private to platform/: a part's bytes
// unpacked within the layer's limits, as a stream or whole. Used by the .xlsx
// reader and by the status writer, so that one reader of those caps exists.
#include "Workbook.h"

#include <QIODevice>
#include <QString>

#include <zip.h>

#include <memory>
#include <optional>

namespace WorkbookZip {
// "AB12" into row 12 and column 28, within the sheet's bounds; false for
// anything else.
bool ParseCellReference(QStringView ref, int& row, int& column);
// "A1:B2" (either corner first) into its range.
bool ParseCellRange(QStringView ref, TCellRange& range);
class PartStream;
}  // namespace WorkbookZip

class WorkbookZip::ZipReader {
public:
    explicit ZipReader(const WorkbookLimits& limits) : Limits(limits) {}
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    bool Open(const QString& path, QString& error);
    // The bytes must outlive the reader.
    bool Open(const QByteArray& bytes, QString& error);

    // The part's bytes as they unpack, for a parser to read; nothing when it
    // is missing (missing = true) or cannot be opened (error set). The stream
    // must not outlive the reader.
    std::unique_ptr<PartStream> Stream(const QString& name, bool& missing, QString& error);
    // The part's bytes whole; nothing when it is missing (missing = true),
    // damaged or over a limit (error set).
    std::optional<QByteArray> Read(const QString& name, bool& missing, QString& error);

private:
    friend class PartStream;
    bool Opened(int code, QString& error);
    zip_int64_t Locate(const QString& name) const;

    const WorkbookLimits& Limits;
    zip_t* Archive = nullptr;
    qint64 Total = 0;  // bytes unpacked from every part so far
};

// Reads fail once the part is damaged or passes a limit; Failure() then
// says which, and a parser reading it sees its input end there.
class WorkbookZip::PartStream : public QIODevice {
public:
    PartStream(ZipReader& owner, zip_file_t* file, qint64 statedSize);
    ~PartStream() override;
    bool isSequential() const override { return true; }
    // The size the archive states for the part, within the limits; -1 when
    // it states none.
    qint64 StatedSize() const { return Stated; }
    // Empty while every byte read was sound and within the limits.
    const QString& Failure() const { return Error; }

protected:
    qint64 readData(char* data, qint64 most) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    ZipReader& Owner;
    zip_file_t* File;
    qint64 Stated;
    qint64 Bytes = 0;
    QString Error;
};

#pragma once
// The zip reader of the workbook layer, private to platform/: a part's bytes
// unpacked in memory within the layer's limits. Used by the .xlsx reader and
// by the status writer, so that one reader of those caps exists.
#include "Workbook.h"

#include <QFile>
#include <QString>

#include <zip.h>

#include <algorithm>
#include <optional>

namespace WorkbookZip {
// "AB12" into row 12 and column 28, within the sheet's bounds; false for
// anything else.
bool ParseCellReference(QStringView ref, int& row, int& column);
// "A1:B2" (either corner first) into its range.
bool ParseCellRange(QStringView ref, TCellRange& range);
}  // namespace WorkbookZip

class WorkbookZip::ZipReader {
public:
    ZipReader(const WorkbookLimits& limits) : Limits(limits) {}
    ~ZipReader()
    {
        if (Archive)
            zip_discard(Archive);
    }

    bool Open(const QString& path, QString& error)
    {
        int code = 0;
        Archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
        return Opened(code, error);
    }

    // The bytes must outlive the reader.
    bool Open(const QByteArray& bytes, QString& error)
    {
        zip_error_t e;
        zip_error_init(&e);
        zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &e);
        int code = ZIP_ER_MEMORY;
        if (source) {
            Archive = zip_open_from_source(source, ZIP_RDONLY, &e);
            code = zip_error_code_zip(&e);
            if (!Archive)
                zip_source_free(source);
        }
        zip_error_fini(&e);
        return Opened(code, error);
    }

    bool Opened(int code, QString& error)
    {
        if (Archive)
            return true;
        error = code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS ? QStringLiteral("文件已损坏或不是Excel工作簿")
                                                               : QStringLiteral("无法打开文件");
        return false;
    }

    // The part's bytes; nothing when it is missing (missing = true), damaged
    // or over a limit (error set).
    std::optional<QByteArray> Read(const QString& name, bool& missing, QString& error)
    {
        missing = false;
        const zip_int64_t index = Locate(name);
        if (index < 0) {
            missing = true;
            return std::nullopt;
        }
        zip_file_t* f = zip_fopen_index(Archive, static_cast<zip_uint64_t>(index), 0);
        if (!f) {
            error = QStringLiteral("工作簿的内容已损坏或已加密");
            return std::nullopt;
        }
        QByteArray bytes;
        // The size the archive states, within the limits, so that a large
        // part is not copied over and over as it grows.
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(Archive, static_cast<zip_uint64_t>(index), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE))
            bytes.reserve(qsizetype(std::min<qint64>({qint64(stat.size), Limits.PartBytes, Limits.TotalBytes - Total})));
        char chunk[65536];
        bool ok = true;
        for (;;) {
            const zip_int64_t n = zip_fread(f, chunk, sizeof chunk);
            if (n < 0) {
                error = QStringLiteral("工作簿的内容已损坏");
                ok = false;
                break;
            }
            if (n == 0)
                break;
            if (bytes.size() + n > Limits.PartBytes || Total + n > Limits.TotalBytes) {
                error = QStringLiteral("工作簿过大，超过了读取的限度");
                ok = false;
                break;
            }
            bytes.append(chunk, static_cast<qsizetype>(n));
            Total += n;
        }
        zip_fclose(f);
        if (!ok)
            return std::nullopt;
        return bytes;
    }

private:
    zip_int64_t Locate(const QString& name) const
    {
        if (name.isEmpty())
            return -1;
        return zip_name_locate(Archive, name.toUtf8().constData(), ZIP_FL_NOCASE | ZIP_FL_ENC_GUESS);
    }

    const WorkbookLimits& Limits;
    zip_t* Archive = nullptr;
    qint64 Total = 0;
};

// The workbook layer's zip reader: the caps on unpacked bytes live in one
// place, the part stream, which a whole read goes through too.
#include "WorkbookZip.h"

#include <QFile>

#include <algorithm>
#include <cstdint>

// Opens an archive from a path or from memory, finds a part by name and unpacks it under two byte
// limits. Both ways of opening end in one check that turns libzip's code into the user's message.
// Read pulls its bytes through the same stream a parser would get, and each stream adds what it
// delivers to a total held by its reader, so the parts share one budget. A part that isn't there
// is reported apart from one that fails, by a flag instead of an error text.
WorkbookZip::ZipReader::~ZipReader()
{
    if (Archive)
        zip_discard(Archive);
}

bool WorkbookZip::ZipReader::Open(const QString& path, QString& error)
{
    int code = 0;
    Archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    return Opened(code, error);
}

bool WorkbookZip::ZipReader::Open(const QByteArray& bytes, QString& error)
{
    // With 0 as its free flag, libzip neither copies nor releases the buffer. A successful open
    // takes over the source; after a failed one it is still ours, hence the zip_source_free. The
    // code must be read before zip_error_fini clears it.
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

bool WorkbookZip::ZipReader::Opened(int code, QString& error)
{
    if (Archive)
        return true;
    error = code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS ? QStringLiteral("文件已损坏或不是Excel工作簿")
                                                           : QStringLiteral("无法打开文件");
    return false;
}

zip_int64_t WorkbookZip::ZipReader::Locate(const QString& name) const
{
    if (name.isEmpty() || !Archive)
        return -1;
    return zip_name_locate(Archive, name.toUtf8().constData(), ZIP_FL_NOCASE | ZIP_FL_ENC_GUESS);
}

std::unique_ptr<WorkbookZip::PartStream> WorkbookZip::ZipReader::Stream(const QString& name, bool& missing,
                                                                       QString& error)
{
    missing = false;
    const zip_int64_t index = Locate(name);
    if (index < 0) {
        missing = true;
        return nullptr;
    }
    zip_file_t* f = zip_fopen_index(Archive, static_cast<zip_uint64_t>(index), 0);
    if (!f) {
        error = QStringLiteral("工作簿的内容已损坏或已加密");
        return nullptr;
    }
    // The stated size is cut to what the limits still allow: 200 bytes stated, a part limit of 100
    // and 60 left of the total give 60. It only sizes a buffer; readData counts the real bytes.
    qint64 stated = -1;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(Archive, static_cast<zip_uint64_t>(index), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE))
        stated = std::min<qint64>({qint64(std::min<zip_uint64_t>(stat.size, zip_uint64_t(INT64_MAX))),
                                   Limits.PartBytes, std::max<qint64>(0, Limits.TotalBytes - Total)});
    auto stream = std::make_unique<PartStream>(*this, f, stated);
    stream->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    return stream;
}

std::optional<QByteArray> WorkbookZip::ZipReader::Read(const QString& name, bool& missing, QString& error)
{
    const std::unique_ptr<PartStream> stream = Stream(name, missing, error);
    if (!stream)
        return std::nullopt;
    QByteArray bytes;
    // The size the archive states, so that a large part is not copied over
    // and over as it grows.
    if (stream->StatedSize() > 0)
        bytes.reserve(qsizetype(stream->StatedSize()));
    char chunk[65536];
    for (;;) {
        const qint64 n = stream->read(chunk, sizeof chunk);
        if (n <= 0)
            break;
        bytes.append(chunk, qsizetype(n));
    }
    // The loop ends alike on the part's end and on a failure, so only the failure text tells them
    // apart. Bytes read before a failure are dropped, while an empty part returns an empty array,
    // not nullopt.
    if (!stream->Failure().isEmpty()) {
        error = stream->Failure();
        return std::nullopt;
    }
    return bytes;
}

WorkbookZip::PartStream::PartStream(ZipReader& owner, zip_file_t* file, qint64 statedSize)
    : Owner(owner), File(file), Stated(statedSize)
{
}

WorkbookZip::PartStream::~PartStream()
{
    zip_fclose(File);
}

qint64 WorkbookZip::PartStream::readData(char* data, qint64 most)
{
    if (!Error.isEmpty())
        return -1;
    const zip_int64_t n = zip_fread(File, data, zip_uint64_t(std::max<qint64>(0, most)));
    if (n < 0) {
        Error = QStringLiteral("工作簿的内容已损坏");
        return -1;
    }
    if (n == 0)
        return -1;  // the part's end
    // Tested before the bytes are counted, and reaching a limit exactly passes: with a limit of
    // 100 and 90 read, 10 more go through and 11 fail. The error then stays set, so later reads
    // fail too.
    if (Bytes + n > Owner.Limits.PartBytes || Owner.Total + n > Owner.Limits.TotalBytes) {
        Error = QStringLiteral("工作簿过大，超过了读取的限度");
        return -1;
    }
    Bytes += n;
    Owner.Total += n;
    return n;
}

/*
 * Writes the parts gathered in memory to one zip file through libzip: each part becomes a buffer
 * source, and the bytes are read and written only in zip_close.
 */
#include "ZipPackage.h"

#include <QFile>

#include <zip.h>

bool TZipPackage::WriteTo(const QString& path, QString& error) const
{
    int code = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        error = QString::fromUtf8(zip_error_strerror(&e));
        zip_error_fini(&e);
        return false;
    }
    for (const auto& [name, data] : Parts) {
        // The buffers outlive zip_close, so libzip need not copy them.
        zip_source_t* source = zip_source_buffer(zip, data.constData(), static_cast<zip_uint64_t>(data.size()), 0);
        // zip_file_add takes over the source only on success, so a failed one is freed here; for a
        // repeated name the later data wins.
        if (!source || zip_file_add(zip, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            if (source)
                zip_source_free(source);
            error = QString::fromUtf8(zip_strerror(zip));
            zip_discard(zip);
            return false;
        }
    }
    if (zip_close(zip) != 0) {
        // Read before zip_discard, which frees the archive holding the text.
        error = QString::fromUtf8(zip_strerror(zip));
        zip_discard(zip);
        return false;
    }
    return true;
}

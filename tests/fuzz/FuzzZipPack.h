#pragma once
// A zip in memory from named parts, for the fuzz targets that need a
// workbook around their input. Parts are stored, not deflated: a deflater's
// state would cost more than the read.

#include <QByteArray>

#include <zip.h>

#include <string_view>
#include <utility>
#include <vector>

// The package relations that name xl/workbook.xml as the workbook.
inline constexpr char kFuzzPackageRels[] =
    R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>)"
    R"(</Relationships>)";

// The parts must outlive the call; empty when libzip refuses.
inline QByteArray PackZipParts(const std::vector<std::pair<const char*, std::string_view>>& parts)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer)
        return {};
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(buffer);
        zip_source_free(buffer);
        return {};
    }
    for (const auto& [name, part] : parts) {
        if (zip_source_t* s = zip_source_buffer(archive, part.data(), part.size(), 0)) {
            const zip_int64_t index = zip_file_add(archive, name, s, 0);
            if (index < 0)
                zip_source_free(s);
            else
                zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
        }
    }
    QByteArray bytes;
    if (zip_close(archive) == 0 && zip_source_open(buffer) == 0) {
        char chunk[4096];
        zip_int64_t n = 0;
        while ((n = zip_source_read(buffer, chunk, sizeof chunk)) > 0)
            bytes.append(chunk, qsizetype(n));
        zip_source_close(buffer);
    } else {
        zip_discard(archive);
    }
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

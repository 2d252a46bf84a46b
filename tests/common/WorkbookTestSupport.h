#pragma once
// Test workbooks written by libxlsxwriter, a writer independent of the
// reader, so that a fault of the reader cannot hide behind a shared one.
// Rows and columns are 1-based, as the reader counts them.

#include <QByteArray>
#include <QString>

#include <xlsxwriter.h>
#include <zip.h>

#include <initializer_list>
#include <map>
#include <string>

class XlsxMaker {
public:
    explicit XlsxMaker(const QString& path) : Path(path.toStdString())
    {
        Book = workbook_new(Path.c_str());
    }
    ~XlsxMaker()
    {
        if (Book)
            workbook_close(Book);
    }
    XlsxMaker(const XlsxMaker&) = delete;
    XlsxMaker& operator=(const XlsxMaker&) = delete;

    // Starts a sheet; later cells go to it.
    XlsxMaker& Sheet(const char* name)
    {
        Current = workbook_add_worksheet(Book, name);
        return *this;
    }
    // The sheet that the workbook shows when it opens.
    XlsxMaker& Activate()
    {
        worksheet_activate(sheet());
        return *this;
    }
    XlsxMaker& Text(int row, int column, const QString& text)
    {
        worksheet_write_string(sheet(), lxw_row_t(row - 1), lxw_col_t(column - 1), text.toUtf8().constData(), nullptr);
        return *this;
    }
    // A row of texts from the given column on; an empty text leaves its cell empty.
    XlsxMaker& Row(int row, std::initializer_list<const char*> texts, int fromColumn = 1)
    {
        int c = fromColumn;
        for (const char* t : texts) {
            if (*t)
                Text(row, c, QString::fromUtf8(t));
            ++c;
        }
        return *this;
    }
    XlsxMaker& Number(int row, int column, double value, const char* numFormat = nullptr)
    {
        worksheet_write_number(sheet(), lxw_row_t(row - 1), lxw_col_t(column - 1), value, format(numFormat));
        return *this;
    }
    XlsxMaker& Boolean(int row, int column, bool value)
    {
        worksheet_write_boolean(sheet(), lxw_row_t(row - 1), lxw_col_t(column - 1), value, nullptr);
        return *this;
    }
    XlsxMaker& Formula(int row, int column, const char* formula, double result)
    {
        worksheet_write_formula_num(sheet(), lxw_row_t(row - 1), lxw_col_t(column - 1), formula, nullptr, result);
        return *this;
    }
    XlsxMaker& FormulaText(int row, int column, const char* formula, const char* result)
    {
        worksheet_write_formula_str(sheet(), lxw_row_t(row - 1), lxw_col_t(column - 1), formula, nullptr, result);
        return *this;
    }
    // Writes the file; true when it was written.
    bool Close()
    {
        const lxw_error e = workbook_close(Book);
        Book = nullptr;
        return e == LXW_NO_ERROR;
    }

private:
    lxw_worksheet* sheet()
    {
        if (!Current)
            Sheet("Sheet1");
        return Current;
    }
    lxw_format* format(const char* numFormat)
    {
        if (!numFormat)
            return nullptr;
        auto& f = Formats[numFormat];
        if (!f) {
            f = workbook_add_format(Book);
            format_set_num_format(f, numFormat);
        }
        return f;
    }

    std::string Path;
    lxw_workbook* Book = nullptr;
    lxw_worksheet* Current = nullptr;
    std::map<std::string, lxw_format*> Formats;
};

// One part of a zip file (for a workbook written above): read, or replaced.
inline QByteArray ReadZipEntry(const QString& path, const char* name)
{
    int err = 0;
    zip_t* z = zip_open(path.toUtf8().constData(), ZIP_RDONLY, &err);
    if (!z)
        return {};
    QByteArray out;
    zip_stat_t st;
    if (zip_stat(z, name, 0, &st) == 0) {
        if (zip_file_t* f = zip_fopen(z, name, 0)) {
            out.resize(qsizetype(st.size));
            if (zip_fread(f, out.data(), st.size) != zip_int64_t(st.size))
                out.clear();
            zip_fclose(f);
        }
    }
    zip_discard(z);
    return out;
}

inline bool WriteZipEntry(const QString& path, const char* name, const QByteArray& bytes)
{
    int err = 0;
    zip_t* z = zip_open(path.toUtf8().constData(), 0, &err);
    if (!z)
        return false;
    // libzip frees the copy when it has written it.
    void* copy = malloc(size_t(bytes.size()));
    memcpy(copy, bytes.constData(), size_t(bytes.size()));
    zip_source_t* src = zip_source_buffer(z, copy, zip_uint64_t(bytes.size()), 1);
    const bool ok = src && zip_file_add(z, name, src, ZIP_FL_OVERWRITE) >= 0;
    if (!ok && src)
        zip_source_free(src);
    return zip_close(z) == 0 && ok;
}

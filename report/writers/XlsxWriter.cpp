/*
 * Turns a sheet model into an .xlsx file and decides for each body cell whether it goes in as a
 * number, a blank or a text. WriteXlsx writes to TTargetFile's temporary path, lays out caption,
 * headings and shaded rows from top to bottom, closes the workbook and commits the rename only
 * when neither a body cell nor the closing failed. On failure it returns false with the reason in
 * error, and the TTargetFile destructor removes the temporary file. IsPlainNumberText holds the
 * number rule, cellBytes prepares texts and newFormat gives the cells their common look.
 */
#include "XlsxWriter.h"

#include "TargetFile.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <xlsxwriter.h>

namespace {

// Longer rows keep the writer's memory flat; merged cells are not needed,
// the caption is centred across the columns instead.
constexpr int kConstantMemoryRows = 2000;
// Excel's limit for one cell; libxlsxwriter refuses a longer string with an error, so cellBytes
// cuts it first.
constexpr qsizetype kMostCellChars = 32767;

QByteArray cellBytes(const QString& text)
{
    QString t = text;
    // CRLF goes first; in the other order one line break would become two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.left(kMostCellChars).toUtf8();
}

// The workbook owns the format and frees it in workbook_close.
lxw_format* newFormat(lxw_workbook* book, bool bordered)
{
    lxw_format* f = workbook_add_format(book);
    format_set_font_name(f, "宋体");
    format_set_font_size(f, 10);
    format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
    if (bordered)
        format_set_border(f, LXW_BORDER_THIN);
    return f;
}

}  // namespace

bool IsPlainNumberText(const QString& text, double& value)
{
    static const QRegularExpression plain(QStringLiteral("^-?(0|[1-9][0-9]*)(\\.[0-9]*[1-9])?$"));
    if (!plain.match(text).hasMatch())
        return false;
    // Digits count from the first non-zero one: 0.0012 has 2, 1200 has 4. A double keeps up to 15
    // decimal digits, so an 18-digit number stays text.
    int significant = 0;
    bool leading = true;
    for (const QChar ch : text) {
        if (!ch.isDigit())
            continue;
        if (leading && ch == QLatin1Char('0'))
            continue;
        leading = false;
        ++significant;
    }
    if (significant > 15 || text == QLatin1String("-0"))
        return false;
    bool ok = false;
    value = QLocale::c().toDouble(text, &ok);
    return ok;
}

bool WriteXlsx(const QString& target, const TSheetModel& sheet, QString& error)
{
    if (!TTargetFile::Replaceable(target)) {
        error = QStringLiteral("target cannot be replaced");
        return false;
    }
    TTargetFile file(target);
    const QByteArray path = QFile::encodeName(file.TempPath());
    lxw_workbook_options options{};
    // In constant-memory mode libxlsxwriter drops a row once a later one is begun, so cells must
    // be written row by row downwards, as below. 2000 rows still use the normal mode, 2001 do not.
    options.constant_memory = sheet.RowCount > kConstantMemoryRows ? LXW_TRUE : LXW_FALSE;
    lxw_workbook* book = workbook_new_opt(path.constData(), &options);
    if (!book) {
        error = QStringLiteral("workbook not created");
        return false;
    }
    const QByteArray title = sheet.Title.toUtf8();
    lxw_doc_properties properties{};
    properties.title = const_cast<char*>(title.constData());
    workbook_set_properties(book, &properties);
    lxw_worksheet* ws = workbook_add_worksheet(book, nullptr);

    lxw_format* caption = newFormat(book, false);
    format_set_bold(caption);
    format_set_font_size(caption, 14);
    format_set_align(caption, LXW_ALIGN_CENTER_ACROSS);
    lxw_format* xl24 = newFormat(book, true);
    format_set_bold(xl24);
    format_set_align(xl24, LXW_ALIGN_CENTER);
    format_set_text_wrap(xl24);
    format_set_bg_color(xl24, 0xD9D9D9);
    lxw_format* xl25 = newFormat(book, true);
    format_set_text_wrap(xl25);
    lxw_format* xl26 = newFormat(book, true);
    format_set_text_wrap(xl26);
    format_set_bg_color(xl26, 0xF2F2F2);

    const TPageSetup& page = sheet.Page;
    if (page.Orientation != 0)
        worksheet_set_landscape(ws);
    else
        worksheet_set_portrait(ws);
    worksheet_set_paper(ws, 9);  // A4
    // The model counts in 1/72 inch, libxlsxwriter in inches: 72 becomes 1.
    worksheet_set_margins(ws, page.LeftMargin / 72, page.RightMargin / 72, page.TopMargin / 72,
                          page.BottomMargin / 72);
    lxw_header_footer_options header{};
    header.margin = page.HeaderDistance / 72;
    worksheet_set_header_opt(ws, "", &header);
    lxw_header_footer_options footer{};
    footer.margin = page.FooterDistance / 72;
    worksheet_set_footer_opt(ws, "", &footer);
    for (int c = 0; c < sheet.ColumnCount && c < static_cast<int>(sheet.ColumnWidths.size()); ++c)
        worksheet_set_column_pixels(ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                    static_cast<uint32_t>(std::max(sheet.ColumnWidths[static_cast<std::size_t>(c)], 8)),
                                    nullptr);

    lxw_row_t row = 0;
    lxw_error status = LXW_NO_ERROR;
    auto write = [&](lxw_row_t r, int c, const QString& text, lxw_format* format) {
        double value = 0;
        lxw_error e = IsPlainNumberText(text, value)
                          ? worksheet_write_number(ws, r, static_cast<lxw_col_t>(c), value, format)
                          : (text.isEmpty() ? worksheet_write_blank(ws, r, static_cast<lxw_col_t>(c), format)
                                            : worksheet_write_string(ws, r, static_cast<lxw_col_t>(c),
                                                                     cellBytes(text).constData(), format));
        // The first error is kept, and it ends the row loop after the current row.
        if (e != LXW_NO_ERROR && status == LXW_NO_ERROR)
            status = e;
    };
    if (!sheet.Caption.isEmpty()) {
        worksheet_set_row(ws, row, 26, nullptr);
        worksheet_write_string(ws, row, 0, cellBytes(sheet.Caption).constData(), caption);
        // Centre-across spreads a text only over blank neighbours that have the same format.
        for (int c = 1; c < sheet.ColumnCount; ++c)
            worksheet_write_blank(ws, row, static_cast<lxw_col_t>(c), caption);
        ++row;
    }
    if (!sheet.HeaderTitles.isEmpty()) {
        for (int c = 0; c < sheet.ColumnCount; ++c) {
            const QString t = c < sheet.HeaderTitles.size() ? sheet.HeaderTitles[c] : QString();
            worksheet_write_string(ws, row, static_cast<lxw_col_t>(c), cellBytes(t).constData(), xl24);
        }
        ++row;
    }
    // row runs on from the caption and headings: with both present, r = 0 lands on row 2. The
    // shading goes by r, so the first body row is xl25 in either case.
    for (int r = 0; r < sheet.RowCount && status == LXW_NO_ERROR; ++r, ++row)
        for (int c = 0; c < sheet.ColumnCount; ++c)
            write(row, c, sheet.Cell ? sheet.Cell(r, c) : QString(), r % 2 == 0 ? xl25 : xl26);

    // Closed on the failure path too, since this frees the workbook. The file is also completed
    // here, so the rename has to wait for it.
    const lxw_error closed = workbook_close(book);
    if (status != LXW_NO_ERROR || closed != LXW_NO_ERROR) {
        error = QString::fromUtf8(lxw_strerror(status != LXW_NO_ERROR ? status : closed));
        return false;
    }
    if (!file.Commit()) {
        error = QStringLiteral("rename failed");
        return false;
    }
    return true;
}

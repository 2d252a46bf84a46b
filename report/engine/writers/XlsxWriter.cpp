/*
 * Writes a sheet model as an xlsx workbook through libxlsxwriter, first to a temporary path and
 * then, by Commit, to the target. Rows go out strictly from top to bottom, as the library's
 * constant-memory mode requires: caption, heading, then body rows with group captions between
 * them. Body texts that read as plain numbers become number cells with the same decimals, and the
 * others stay text. The first error in a body cell ends the rows, but the workbook is still
 * closed.
 */
#include "XlsxWriter.h"

#include "TargetFile.h"

#include <QFile>

#include <xlsxwriter.h>

#include <array>
#include <charconv>

namespace {

// Longer rows keep the writer's memory flat; merged cells are not needed,
// the caption is centred across the columns instead.
constexpr int kConstantMemoryRows = 2000;
// The most characters an xlsx cell holds. Longer text is cut, because the library refuses it and
// that error would fail the whole export.
constexpr qsizetype kMostCellChars = 32767;

QByteArray cellBytes(const QString& text)
{
    if (!text.contains(QLatin1Char('\r')))
        return QStringView(text).left(kMostCellChars).toUtf8();
    QString t = text;
    // The pairs must go first; replacing single returns before them would turn each "\r\n" into
    // two line breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.left(kMostCellChars).toUtf8();
}

// An empty text counts as blank too.
bool blankText(const QString& text)
{
    for (const QChar ch : text)
        if (!ch.isSpace())
            return false;
    return true;
}

// The workbook owns the format and frees it on closing, so callers never release it.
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

bool SheetNumberOf(const QString& text, double& value, int& decimals)
{
    const auto digit = [](QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); };
    const qsizetype n = text.size();
    qsizetype i = 0;
    if (i < n && text[i] == QLatin1Char('-'))
        ++i;
    const qsizetype whole = i;
    while (i < n && digit(text[i]))
        ++i;
    const qsizetype wholeDigits = i - whole;
    // A leading zero marks a code and not an amount: "007" stays text so that its zeros survive,
    // while "0" and "0.7" pass.
    if (wholeDigits == 0 || (wholeDigits > 1 && text[whole] == QLatin1Char('0')))
        return false;
    qsizetype fraction = 0;
    if (i < n && text[i] == QLatin1Char('.')) {
        const qsizetype first = ++i;
        while (i < n && digit(text[i]))
            ++i;
        fraction = i - first;
        if (fraction == 0)
            return false;
    }
    // A double, and so a cell, holds 15 significant digits reliably; a longer card or order number
    // would lose its last ones. The limit also keeps the text within the buffer below: sign, 15
    // digits and point make 17 characters.
    if (i != n || wholeDigits + fraction > 15)
        return false;
    // Plain ASCII by now: parsed without the locale's look-ups.
    char digits[24];
    for (qsizetype k = 0; k < n; ++k)
        digits[k] = static_cast<char>(text[k].unicode());
    const auto parsed = std::from_chars(digits, digits + n, value);
    // "-0" is no number a user types.
    if (parsed.ec != std::errc() || parsed.ptr != digits + n || (whole == 1 && value == 0))
        return false;
    decimals = static_cast<int>(fraction);
    return true;
}

bool WriteXlsx(const QString& target, const TSheetModel& sheet, QString& error, QString* freeName)
{
    // Asked before anything is created, so a refused target costs no work.
    if (const QString reason = TTargetFile::RefusalReason(target, freeName != nullptr); !reason.isEmpty()) {
        error = reason;
        return false;
    }
    TTargetFile file(target);
    const QByteArray path = QFile::encodeName(file.TempPath());
    lxw_workbook_options options{};
    // In this mode the library holds just the current row and flushes it when a later one begins,
    // so no code below may go back to an earlier row.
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
    // The text spreads over the neighbours only if they are blank cells with this same format,
    // which is why the caption row is filled up below.
    format_set_align(caption, LXW_ALIGN_CENTER_ACROSS);
    lxw_format* xl24 = newFormat(book, true);
    format_set_bold(xl24);
    format_set_align(xl24, LXW_ALIGN_CENTER);
    format_set_text_wrap(xl24);
    format_set_bg_color(xl24, 0xD9D9D9);
    lxw_format* groupCaption = newFormat(book, false);
    format_set_bold(groupCaption);
    format_set_font_size(groupCaption, 11);
    // The even and odd body looks, each with the number formats "0",
    // "0.0", "0.00", ... made as the cells ask for them.
    std::array<std::array<lxw_format*, 17>, 2> looks{};
    auto bodyFormat = [&](int odd, int decimals) {
        // Slot 0 is for text and blanks, slot 1 for whole numbers, slot 3 for two decimals
        // ("0.00"). SheetNumberOf allows at most 14 decimals, which is slot 15 and fits the array.
        const int slot = decimals < 0 ? 0 : decimals + 1;
        lxw_format*& f = looks[static_cast<std::size_t>(odd)][static_cast<std::size_t>(slot)];
        if (!f) {
            f = newFormat(book, true);
            format_set_text_wrap(f);
            if (odd)
                format_set_bg_color(f, 0xF2F2F2);
            if (decimals >= 0) {
                const QByteArray code = decimals == 0 ? QByteArray("0") : "0." + QByteArray(decimals, '0');
                format_set_num_format(f, code.constData());
            }
        }
        return f;
    };

    const TPageSetup& page = sheet.Page;
    if (page.Orientation != 0)
        worksheet_set_landscape(ws);
    else
        worksheet_set_portrait(ws);
    worksheet_set_paper(ws, 9);  // A4
    // The library takes margins in inches, and 72 points make one.
    worksheet_set_margins(ws, page.LeftMargin / 72, page.RightMargin / 72, page.TopMargin / 72,
                          page.BottomMargin / 72);
    lxw_header_footer_options header{};
    header.margin = page.HeaderDistance / 72;
    worksheet_set_header_opt(ws, "", &header);
    lxw_header_footer_options footer{};
    footer.margin = page.FooterDistance / 72;
    worksheet_set_footer_opt(ws, "", &footer);
    // The document's tables fit the page's width; so does the sheet.
    worksheet_fit_to_pages(ws, 1, 0);
    // Columns without a width keep the library's default, and narrower ones are raised to 8 pixels
    // so that they don't vanish.
    for (int c = 0; c < sheet.ColumnCount && c < static_cast<int>(sheet.ColumnWidths.size()); ++c)
        worksheet_set_column_pixels(ws, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                    static_cast<uint32_t>(std::max(sheet.ColumnWidths[static_cast<std::size_t>(c)], 8)),
                                    nullptr);

    lxw_row_t row = 0;
    lxw_error status = LXW_NO_ERROR;
    // Writes one body cell and keeps the first error in status; later ones don't replace it.
    auto write = [&](lxw_row_t r, int c, const QString& text, int odd) {
        double value = 0;
        int decimals = 0;
        const auto col = static_cast<lxw_col_t>(c);
        lxw_error e = LXW_NO_ERROR;
        // The number format repeats the text's decimals, so "3.10" doesn't turn into 3.1 on the
        // sheet.
        if (SheetNumberOf(text, value, decimals))
            e = worksheet_write_number(ws, r, col, value, bodyFormat(odd, decimals));
        else if (blankText(text))
            e = worksheet_write_blank(ws, r, col, bodyFormat(odd, -1));
        else
            e = worksheet_write_string(ws, r, col, cellBytes(text).constData(), bodyFormat(odd, -1));
        if (e != LXW_NO_ERROR && status == LXW_NO_ERROR)
            status = e;
    };
    if (!sheet.Caption.isEmpty()) {
        worksheet_set_row(ws, row, 26, nullptr);
        worksheet_write_string(ws, row, 0, cellBytes(sheet.Caption).constData(), caption);
        for (int c = 1; c < sheet.ColumnCount; ++c)
            worksheet_write_blank(ws, row, static_cast<lxw_col_t>(c), caption);
        ++row;
    }
    if (!sheet.HeaderTitles.isEmpty()) {
        // Repeats the heading at the top of each printed page.
        worksheet_repeat_rows(ws, row, row);
        for (int c = 0; c < sheet.ColumnCount; ++c) {
            // Columns without a title still get a heading cell, so the grey band has no gaps.
            const QString t = c < sheet.HeaderTitles.size() ? sheet.HeaderTitles[c] : QString();
            worksheet_write_string(ws, row, static_cast<lxw_col_t>(c), cellBytes(t).constData(), xl24);
        }
        ++row;
    }
    std::size_t nextCaption = 0;
    // r counts body rows and row counts sheet rows; they drift apart with each caption. An error,
    // such as passing the sheet's last row, ends the loop.
    for (int r = 0; r < sheet.RowCount && status == LXW_NO_ERROR; ++r, ++row) {
        // Writes all captions due before this body row, so two with the same number follow each
        // other. The list must be in row order: with 5 before 2, the second would wait until row
        // 5.
        for (; nextCaption < sheet.RowCaptions.size() && sheet.RowCaptions[nextCaption].first <= r; ++nextCaption) {
            worksheet_set_row(ws, row, 22, nullptr);
            worksheet_write_string(ws, row, 0, cellBytes(sheet.RowCaptions[nextCaption].second).constData(),
                                   groupCaption);
            ++row;
        }
        // The shading follows the body row's number, so captions between rows don't disturb the
        // alternation.
        for (int c = 0; c < sheet.ColumnCount; ++c)
            write(row, c, sheet.Cell ? sheet.Cell(r, c) : QString(), r % 2);
    }

    // Closing writes the file and frees the workbook with its formats, so it must run after a cell
    // error as well, and before Commit.
    const lxw_error closed = workbook_close(book);
    if (status != LXW_NO_ERROR || closed != LXW_NO_ERROR) {
        error = QString::fromUtf8(lxw_strerror(status != LXW_NO_ERROR ? status : closed));
        return false;
    }
    if (!file.Commit(freeName)) {
        error = file.ErrorText();
        return false;
    }
    return true;
}

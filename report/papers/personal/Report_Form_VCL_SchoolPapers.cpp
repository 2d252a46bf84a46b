// The sports-school papers of one athlete: profile, join and leave
// application, medical record card. The three share one skeleton: values as
// literals, the athlete row, the failure line, the table look, cell
// paragraphs, insertion at the caret and a read-only document at every return.
#include "Report_Form_VCL.h"

#include "CodePage.h"
#include "Interface_Function.h"
#include "Json.h"
#include "PaperTable.h"
#include "RVEFrame.h"
#include "VRS_Function.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextCursor>

#include <memory>
#include <optional>

namespace {

// Returns the value as a quoted SQL literal. The query templates write a bare %1, as in
// "fglid=%1", and add no quotes of their own, so a text that goes into a query has to pass through
// here first.
QString SchoolPaperQ(const QString& value)
{
    return TInterfaceFunc::QuotedSql(value);
}

// The athlete row, or null when the query failed or found no one.
const JsonValue* SchoolPaperAthlete(TRVE_Frame& frame, const QString& fields, const QString& sql)
{
    // The names in fields are the ones that RowText and RowInt ask for later. The rows stay a
    // borrowed pointer: nothing here frees them, and the callers only read them.
    const JsonValue* rows = frame.OpenSqlRows(fields, sql);
    return rows && rows->size() > 0 ? rows : nullptr;
}

void SchoolPaperFailureLine(TRichViewEdit& rve)
{
    // Text style 2 with paragraph style 1 is the pair the paper headings use too, so the failure
    // line stands where the heading would have been.
    rve.ApplyTextStyle(2);
    rve.ApplyParaStyle(1);
    rve.InsertText(QStringLiteral("读取运动员数据失败！ \r"));
    rve.Change();
}

// The paper's start: a new document, which holds only the failure line
// without the athlete, or a page break behind the current one. False when
// there is no athlete.
bool SchoolPaperStart(TRVE_Frame& frame, const JsonValue* rows, bool append)
{
    // An appended paper without an athlete adds nothing at all, not even the page break, so a run
    // over several athletes gets no blank page for a missing one.
    if (append) {
        if (rows)
            frame.rve->InsertPageBreak();
        return rows != nullptr;
    }
    frame.NewReport();
    if (rows)
        return true;
    // The title is emptied because no athlete name is at hand to build one from. The caller
    // returns on false and inserts nothing after the failure line.
    frame.SetReportTitle(QString());
    SchoolPaperFailureLine(*frame.rve);
    return false;
}

// One more paragraph (a CR inside splits it) in text style 0.
void SchoolPaperCellText(TRVTableItemInfo& table, int row, int col, const QString& text, int para)
{
    // Repeated calls on one cell stack paragraphs: "家庭" and then "情况" give two lines. The same
    // para number is passed twice, so the parts before and after a CR look alike.
    table.Cell(row, col).AddTextNLA(text, 0, para, para);
}

void SchoolPaperPlace(TRichViewEdit& rve, const TRVTableItemInfo& table)
{
    rve.InsertItem(table);
    rve.Change();
}

// A label (centred) or the value of a field of the athlete row (left).
struct SchoolPaperCell {
    // Row and Col count from 0. For merged cells they name the top left cell of the block, the one
    // that carries the text.
    int Row, Col;
    // UTF-8 text: the label itself when Field is false, otherwise the name of a column in the
    // field list of the query.
    const char* Text;
    bool Field;
};

// Fills a table from a flat list, so a paper's layout can be read as data. Values come from row 0
// and are set in valuePara; labels use paragraph style 1. The callers have checked before this
// point that rows is not null.
void SchoolPaperWriteCells(TRVE_Frame& frame, TRVTableItemInfo& table, const JsonValue* rows,
                           std::initializer_list<SchoolPaperCell> cells, int valuePara = 0)
{
    for (const SchoolPaperCell& c : cells) {
        if (c.Field)
            SchoolPaperCellText(table, c.Row, c.Col, frame.RowText(rows, 0, QString::fromUtf8(c.Text)), valuePara);
        else
            SchoolPaperCellText(table, c.Row, c.Col, QString::fromUtf8(c.Text), 1);
    }
}

// The training status labels by schoolstatus code, 0 to 21.
const char* const kSchoolPaperStatusLabels[22] = {
    "在训",     // 0
    "国家队集训",  // 1
    "省队集训",   // 2
    "市队集训",   // 3
    "短期集训",   // 4
    "",       // 5
    "",       // 6
    "",       // 7
    "集训转正",   // 8
    "毕业/离校",  // 9
    "输送离校",   // 10
    "",       // 11
    "",       // 12
    "",       // 13
    "",       // 14
    "",       // 15
    "",       // 16
    "",       // 17
    "",       // 18
    "",       // 19
    "",       // 20
    "",       // 21
};

// An empty text or one that is no whole number counts as 0.
QString SchoolPaperStatusLabel(const QString& text)
{
    bool ok = false;
    // Worked cases: " 9 " is trimmed to 9 and gives "毕业/离校"; an empty text fails to parse and
    // gives code 0, "在训".
    int code = text.trimmed().toInt(&ok);
    if (!ok)
        code = 0;
    // The range check guards the array access: -1 or 22 gives an empty text, and so do the codes
    // inside the table whose label is empty, such as 5. The bound 22 has to follow the array size.
    return code >= 0 && code < 22 ? QString::fromUtf8(kSchoolPaperStatusLabels[code]) : QString();
}

// The photo of page 0 into cell (0, 6), 120 × 160; nothing when there is
// no row, the text is "0" or it does not decode.
void SchoolPaperPhoto(TRVE_Frame& frame, TRVTableItemInfo& table, const QString& athleteId)
{
    // The callers merge column 6 over rows 0 to 3 and widen it before they call this, so the
    // picture has a block of four rows to stand in.
    const JsonValue* rows = frame.OpenSqlRows(
        QStringLiteral("fglid;pageno;AttachmentPic"),
        QStringLiteral("select fglid,PageNo,AttachmentPic from tbAthlete_Attachment where fglid=%1 and PageNo=0")
            .arg(SchoolPaperQ(athleteId)));
    if (!rows || rows->size() == 0)
        return;
    const QString text = frame.RowText(rows, 0, QStringLiteral("AttachmentPic"));
    if (text == QLatin1String("0"))
        return;
    const QImage picture = TRVE_Frame::DecodeStoredPhoto(text);
    // A picture that cannot be decoded leaves the cell empty; the rest of the paper is built as
    // usual.
    if (picture.isNull())
        return;
    // Single line spacing ("Center_100"): at 150 % the photo's line would be
    // half again as tall as the photo and stretch the rows beside it.
    table.Cell(0, 6).AddPicture(QStringLiteral("fxp"), picture, 4, QSize(120, 160));
}

// The query must name its result "Counts", since the value is read by that name. A failed query
// also gives 0, so the callers, which leave out their part at 0 or less, treat it like an empty
// list.
int SchoolPaperCount(TRVE_Frame& frame, const QString& sql)
{
    const JsonValue* rows = frame.OpenSqlRows(QStringLiteral("Counts"), sql);
    return rows && rows->size() > 0 ? frame.RowInt(rows, 0, QStringLiteral("Counts")) : 0;
}

// The 43 register columns both school papers name first.
const char* const kSchoolPaperRegisterFields =
    "fglid;fxm;fxb;foldxm;fSG;fTZ;fQG;fcsly;fcxsj;fGL;fdbdw;fcsxm;fCSDD;fCZSHDD;fSFZ;fZCH;fZCSJ;fSJZCH;fSJZCSJ;fZJZCH;"
    "fZJZCSJ;fYTXMC;fYJLXM;fYRXSJ;fXTXMC;fXJLXM;fXRXSJ;fXJDAH;fBKDD;fSFSWHJ;fJZKSSJ;fFKBCS;fFKBH;fJZXM;fJZDH;fJZSJ;"
    "fJZDW;fJTDZ;fSFYXD;fSFSTX;fBZ;fSZBJ;fXYJFDW;sportlevel;schoolstatus";

// The select list of a field list: register columns from a, the identity
// card from b, then the given tail.
QString SchoolPaperSelect(const QString& tail)
{
    QStringList columns;
    // Puts the alias in front of each name, so "fglid;fxm" becomes "a.fglid,a.fxm". Field list and
    // select list both come from the one constant and thus keep the same names in the same order.
    for (const QString& f : QString::fromUtf8(kSchoolPaperRegisterFields).split(QLatin1Char(';')))
        columns.append(QStringLiteral("a.") + f);
    columns << QStringLiteral("b.fhm") << QStringLiteral("b.fqfjg") << QStringLiteral("b.fyxqx")
            << QStringLiteral("b.fzz");
    // The comma before tail is added here, so tail must not be empty and must not begin with a
    // comma.
    return QStringLiteral("select ") + columns.join(QLatin1Char(',')) + QLatin1Char(',') + tail;
}

// The joins are left outer joins, so an athlete without identity card, school entry, class or
// school still yields a row with those columns null. The aliases a, b, c, e and f are used by the
// select lists of both papers and must stay as they are.
QString SchoolPaperAthleteFrom(const QString& orgId, const QString& athleteId)
{
    // Both values go into one arg call, which replaces %1 and %2 in a single pass; a "%2" inside
    // the first value is therefore not taken for a placeholder.
    return QStringLiteral(" from tbAthlete_Info a left outer join tbAthlete_Idcard b on a.fglid=b.fglid "
                          "left outer join ((tbAthlete_Info_School c left outer join School..Info_Class e on "
                          "c.Schoolid=e.Schoolid and c.ClassID=e.ClassID) left outer join Info_School f on "
                          "c.OrgID=f.OrgID and c.SchoolID=f.SchoolID) on a.OrgID=c.OrgID and a.fGlid=c.AthleteID "
                          "where a.OrgID=%1 and a.fglid=%2")
        .arg(SchoolPaperQ(orgId), SchoolPaperQ(athleteId));
}

// Heading and category line of both school papers.
void SchoolPaperHeading(TRichViewEdit& rve, const QString& heading, const QString& fglid)
{
    // The styles are set again after the CR because the second line uses text style 0 instead of
    // the heading's style 2. The category and the number are two inserts on one line; only the
    // number ends in a CR.
    rve.ApplyTextStyle(2);
    rve.ApplyParaStyle(1);
    rve.InsertText(heading + QStringLiteral(" \r"));
    rve.ApplyTextStyle(0);
    rve.ApplyParaStyle(1);
    rve.InsertText(QStringLiteral("资料类别：体校运动员        "));
    rve.InsertText(QStringLiteral("管理号：") + fglid + QStringLiteral("\r"));
    rve.Change();
}

// Ends both school papers with a last paragraph after the tables. It also sets NoPageDecoration
// back to 0, which the medical card sets to 1; the card therefore does not end through this
// method.
void SchoolPaperClosing(TRVE_Frame& frame, bool caretToStart)
{
    frame.NoPageDecoration = 0;
    frame.rve->ApplyTextStyle(8);
    frame.rve->ApplyParaStyle(2);
    frame.rve->InsertText(QStringLiteral(" \r"));
    frame.rve->Change();
    // Without caretToStart the caret stays behind the last paragraph, where a further paper can be
    // appended.
    if (caretToStart)
        frame.MoveDocCaretToTop();
}

// The history rows appended to the profile grid: a section row, a header
// row and one row per listed entry, columns 4 and 5 merged.
void SchoolPaperHistory(TRVE_Frame& frame, TRVTableItemInfo& grid, const QString& orgId, const QString& athleteId,
                        const QString& schoolId)
{
    const int count = SchoolPaperCount(
        frame, QStringLiteral("select Count(*) as Counts from tbAthlete_Resume where SchoolID=%1 and athleteID=%2")
                   .arg(SchoolPaperQ(schoolId), SchoolPaperQ(athleteId)));
    // With nothing counted the grid keeps its size: neither the section row nor the header row is
    // added.
    if (count <= 0)
        return;
    const JsonValue* rows = frame.OpenSqlRows(
        QStringLiteral("StartTime;EndTime;TrainingUnit;TeacherName;TrainingPlace;TrainingEvent"),
        QStringLiteral("select StartTime,EndTime,TrainingUnit,TeacherName,TrainingPlace,TrainingEvent from "
                       "tbAthlete_Resume where OrgID=%1 and athleteID=%2")
            .arg(SchoolPaperQ(orgId), SchoolPaperQ(athleteId)));
    // An empty list is an answer; a failed call is not.
    if (!rows && frame.DataClient1->ErrorCode() != 0)
        return;
    // Adds one row at the bottom and returns its index, which is the old row count: on the grid of
    // 18 rows the section row gets index 18, the header 19 and the first entry 20. The cells are
    // cleared so that the row starts blank whatever InsertRows puts into it.
    auto newRow = [&grid]() {
        const int r = grid.RowCount();
        grid.InsertRows(r, 1, 0);
        for (int c = 0; c < grid.ColCount(); ++c) {
            grid.Cell(r, c).Clear();
            grid.Cell(r, c).VAlign = rvcMiddle;
        }
        return r;
    };
    int r = newRow();
    // The arguments are row, column, column span and row span, so this joins all seven columns of
    // the section row.
    grid.MergeCells(r, 0, 7, 1);
    SchoolPaperCellText(grid, r, 0, QStringLiteral("从事业余训练简历"), 1);
    auto writeRow = [&](const QStringList& texts) {
        const int row = newRow();
        // The merge makes six cells out of seven columns. The column list below therefore skips 5:
        // the fifth text goes to column 4 and the sixth to column 6.
        grid.MergeCells(row, 4, 2, 1);
        static const int columns[6] = {0, 1, 2, 3, 4, 6};
        // value(i) gives an empty text when the list is shorter than six, where an index access
        // would go out of range.
        for (int i = 0; i < 6; ++i)
            SchoolPaperCellText(grid, row, columns[i], texts.value(i), 1);
    };
    writeRow({QStringLiteral("起始时间"), QStringLiteral("结束时间"), QStringLiteral("训练项目"),
              QStringLiteral("训练地点"), QStringLiteral("训练单位"), QStringLiteral("带训教练")});
    // A null result without an error code counts as no entries, so the section row and the header
    // row then stand alone.
    const int n = rows ? static_cast<int>(rows->size()) : 0;
    for (int i = 0; i < n; ++i) {
        QStringList texts;
        // The order here must match the header texts above, not the select list: the event is
        // third and the unit fifth, although the query names the unit third.
        for (const char* field : {"StartTime", "EndTime", "TrainingEvent", "TrainingPlace", "TrainingUnit", "TeacherName"})
            texts.append(frame.RowText(rows, i, QString::fromUtf8(field)));
        writeRow(texts);
    }
}

// The family table: father, then mother; a mother alone stands in row 1.
void SchoolPaperFamily(TRVE_Frame& frame, const QString& athleteId, const QString& schoolId)
{
    // The shared condition is filled in once and ends in a blank, so a further "and ..." can be
    // joined on directly.
    const QString key = QStringLiteral(" where SchoolID=%1 and athleteID=%2 ")
                            .arg(SchoolPaperQ(schoolId), SchoolPaperQ(athleteId));
    const int count = SchoolPaperCount(frame, QStringLiteral("select Count(*) as Counts from School..Info_Family") + key
                                                  + QStringLiteral("and Appellation in ('父亲','母亲')"));
    if (count <= 0)
        return;
    // Three rows are enough for the header and at most two parents; eleven columns leave room for
    // the two merged pairs.
    auto table = NewPaperTable(3, 11, 1, 4);
    table->Cell(0, 0).BestWidth = 20;
    table->Cell(0, 1).BestWidth = 80;
    table->Cell(0, 5).BestWidth = 60;
    // Column 0 becomes one cell over all three rows and holds the side heading.
    table->MergeCells(0, 0, 1, 3);
    for (int r = 0; r < 3; ++r) {
        // Columns 6 and 7 are joined, and so are 9 and 10, in each row. That is why the column
        // numbers in the header and in the value list go from 6 to 8 and stop at 9.
        table->MergeCells(r, 6, 2, 1);
        table->MergeCells(r, 9, 2, 1);
    }
    SchoolPaperCellText(*table, 0, 0, QStringLiteral("家庭"), 1);
    SchoolPaperCellText(*table, 0, 0, QStringLiteral("情况"), 1);
    static const std::pair<int, const char*> header[] = {{1, "姓名"}, {2, "关系"}, {3, "生日"}, {4, "身高"},
                                                         {5, "健康情况"}, {6, "工作单位"}, {8, "职务"}, {9, "联系电话"}};
    for (const auto& [col, text] : header)
        SchoolPaperCellText(*table, 0, col, QString::fromUtf8(text), 1);
    // The next free row. It moves on only when a parent was found: with both, the father is in row
    // 1 and the mother in row 2; with one, that parent is in row 1 and row 2 stays blank.
    int next = 1;
    for (const char* appellation : {"父亲", "母亲"}) {
        const QString who = QString::fromUtf8(appellation);
        // There is one query for each parent, and only its first row is used, so a second entry
        // with the same appellation does not take up another row.
        const JsonValue* rows = frame.OpenSqlRows(
            QStringLiteral("Appellation;Name;BirthDay;Height;Weight;WorkFor;Telephone;Profession;Healthy"),
            QStringLiteral("select Appellation,Name,BirthDay,Height,Weight,WorkFor,Telephone,Profession,Healthy from "
                           "School..Info_Family")
                + key + QStringLiteral("and Appellation=%1").arg(SchoolPaperQ(who)));
        if (!rows || rows->size() == 0)
            continue;
        static const std::pair<int, const char*> cells[] = {{1, "Name"},    {3, "BirthDay"},   {4, "Height"},
                                                            {5, "Healthy"}, {6, "WorkFor"},    {8, "Profession"},
                                                            {9, "Telephone"}};
        for (const auto& [col, field] : cells)
            SchoolPaperCellText(*table, next, col, frame.RowText(rows, 0, QString::fromUtf8(field)), 1);
        // The relation is written from the word searched for; the appellation in the returned row
        // is not read.
        SchoolPaperCellText(*table, next, 2, who, 1);
        ++next;
    }
    SchoolPaperPlace(*frame.rve, *table);
}

// A section's stored bytes as lines: a UTF-8 or UTF-16 byte-order mark
// chooses that encoding, otherwise code page 936. Nothing when the bytes
// are no text of their encoding.
std::optional<QStringList> SchoolPaperSectionLines(const QByteArray& bytes)
{
    QString text;
    // Decodes what follows the byte-order mark into text and reports whether that worked. The
    // prefix test has already shown that at least skip bytes are there, which sliced requires.
    auto decodeWith = [&](QStringConverter::Encoding encoding, qsizetype skip) {
        // The stateless flag makes an incomplete sequence at the end an error. By default the
        // decoder would keep it for a next call, which never comes here.
        QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
        text = decoder.decode(QByteArrayView(bytes).sliced(skip));
        return !decoder.hasError();
    };
    bool ok = true;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        ok = decodeWith(QStringConverter::Utf8, 3);
    else if (bytes.startsWith("\xFF\xFE"))
        ok = decodeWith(QStringConverter::Utf16LE, 2);
    else if (bytes.startsWith("\xFE\xFF"))
        ok = decodeWith(QStringConverter::Utf16BE, 2);
    else
        text = FromAnsi(bytes.constData());
    // No value means the bytes were not valid in the encoding their mark names, while an empty
    // list means there was no text. A half-decoded text is never passed on.
    if (!ok)
        return std::nullopt;
    // Splitting an empty text would give a list with one empty line, so this case is answered
    // first.
    if (text.isEmpty())
        return QStringList();
    // "\r\n" has to come first in the pattern, or a CR LF pair would count as two breaks.
    // "a\r\nb\r\n" splits into "a", "b" and an empty end, which is then dropped.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineBreak);
    // A last line break ends the last line; it starts no empty one.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Base64 in the standard alphabet; line breaks and blanks are skipped.
QByteArray SchoolPaperSectionBytes(const QString& text)
{
    QString compact = text;
    compact.remove(QRegularExpression(QStringLiteral("\\s")));
    // Latin-1 and UTF-8 give the same bytes only for pure ASCII text, so this turns away a text
    // with any other character before it could be changed by the conversion.
    if (compact.isEmpty() || compact.toLatin1() != compact.toUtf8())
        return {};
    // With this option a single wrong character makes the whole decoding fail; by default Qt would
    // skip it and return shifted or shortened data.
    const auto decoded = QByteArray::fromBase64Encoding(compact.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? *decoded : QByteArray();
}

}  // namespace

// Builds the profile in a fixed order: read the athlete, start the document, fill the grid, add
// photo and history to it, place it, then add the family table and the closing line.
void TReportForm::BuildAthleteSchoolPaper(const QString& orgId, const QString& athleteId, bool withPhoto, bool append,
                                          bool caretToStart)
{
    TRVE_Frame& f = *myRVE;
    TRichViewEdit& rve = *f.rve;
    f.HideEditPanels();
    // This has to be a named local: it lives until the method returns, by whichever path, while an
    // unnamed temporary would end on this very line.
    const PaperReadOnlyAtEnd readOnly(&rve);

    // These names and the select list below go in the same order, the tail from GroupName to
    // SchoolID included. A column added to one has to be added to the other at the same place.
    const QString fields = QString::fromUtf8(kSchoolPaperRegisterFields)
                           + QStringLiteral(";fhm;fqfjg;fyxqx;fzz;GroupName;ClassName;SchoolName;fromUnit;fromUnitMaster;"
                                            "FromCounty;leaveschoolDate;whyleaveschool;BoardFee;Dorm;SchoolID");
    // BoardFee and Dorm are put together in the query, so a fee type "A" with standard "10"
    // arrives as "A/10". In SQL a null part normally makes the whole sum null.
    const QString sql =
        SchoolPaperSelect(QStringLiteral("c.TeamGroupName as GroupName,e.ClassName,f.SchoolName,c.fromUnit,"
                                         "c.fromUnitMaster,c.FromCounty,c.leaveschoolDate,c.whyleaveschool,"
                                         "c.BoardFeeType+'/'+c.BoardStandard as BoardFee,"
                                         "c.DormBuildingNo+' '+c.DormRoomNo as Dorm,a.SchoolID"))
        + SchoolPaperAthleteFrom(orgId, athleteId);
    const JsonValue* rows = SchoolPaperAthlete(f, fields, sql);
    if (!SchoolPaperStart(f, rows, append))
        return;

    // The school is taken from the athlete's own row, since the history and family queries need it
    // and the caller passes only organisation and athlete.
    const QString schoolId = f.RowText(rows, 0, QStringLiteral("SchoolID"));
    const QString schoolName = f.RowText(rows, 0, QStringLiteral("SchoolName"));
    const QString name = f.RowText(rows, 0, QStringLiteral("fxm"));
    // An appended profile leaves the document title alone, so the title keeps naming the paper
    // that opened the document.
    if (!append)
        f.SetReportTitle(schoolName + QStringLiteral("青少年运动员资料表") + QStringLiteral("-") + name);
    SchoolPaperHeading(rve, schoolName + QStringLiteral("青少年运动员资料表"), f.RowText(rows, 0, QStringLiteral("fglid")));

    auto grid = NewPaperTable(18, 7, 1, 4);
    // The widths are set on row 0 only and add up to 580, or 600 when the photo widens the last
    // column from 80 to 100.
    static const int widths[7] = {90, 80, 80, 80, 90, 80, 80};
    for (int c = 0; c < 7; ++c)
        grid->Cell(0, c).BestWidth = widths[c];
    if (withPhoto)
        grid->Cell(0, 6).BestWidth = 100;
    rve.ApplyTextStyle(1);
    rve.ApplyParaStyle(1);
    // Each entry is row, column, column span, row span. {0, 6, 1, 4} keeps column 6 of rows 0 to 3
    // for the photo, so row 3 joins only columns 1 to 3 and leaves column 5 single.
    MergePaperCells(*grid, {{0, 6, 1, 4}, {3, 1, 3, 1}, {6, 1, 6, 1}, {16, 1, 6, 1}});
    // These rows hold two pairs: label in 0, value over 1 to 3, label in 4, value over 5 and 6.
    // The cell list below therefore uses only columns 0, 1, 4 and 5 for them.
    for (const int r : {4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17})
        MergePaperCells(*grid, {{r, 1, 3, 1}, {r, 5, 2, 1}});

    SchoolPaperWriteCells(
        f, *grid, rows,
        {{0, 0, "姓名", false},           {0, 1, "fxm", true},            {0, 2, "曾用名", false},
         {0, 3, "foldxm", true},          {0, 4, "性别", false},           {0, 5, "fxb", true},
         {1, 0, "身高", false},           {1, 1, "fSG", true},            {1, 2, "体重", false},
         {1, 3, "fTZ", true},             {1, 4, "籍贯", false},           {1, 5, "fQG", true},
         {2, 0, "出生年月", false},         {2, 1, "fcsly", true},          {2, 2, "入校时间", false},
         {2, 3, "fcxsj", true},           {2, 4, "参赛年龄", false},        {2, 5, "fGL", true},
         {3, 0, "训练项目", false},         {3, 1, "fcsxm", true},          {3, 4, "训练组别", false},
         {3, 5, "GroupName", true},       {4, 0, "身份证号", false},        {4, 1, "fhm", true},
         {4, 4, "身份证期限", false},        {4, 5, "fyxqx", true},          {5, 0, "身份证住址", false},
         {5, 1, "fzz", true},             {5, 4, "签发机关", false},        {5, 5, "fqfjg", true},
         {6, 0, "出生地点", false},         {6, 1, "fCSDD", true},          {7, 0, "省局注册号", false},
         {7, 1, "fZCH", true},            {7, 4, "省局注册时间", false},      {7, 5, "fZCSJ", true},
         {8, 0, "总局注册号", false},        {8, 1, "fZJZCH", true},         {8, 4, "总局注册时间", false},
         {8, 5, "fZJZCSJ", true},         {9, 0, "就读班级", false},        {9, 1, "ClassName", true},
         {9, 4, "学籍年级", false},         {9, 5, "fBKDD", true},          {10, 0, "现教练姓名", false},
         {10, 1, "fXJLXM", true},         {10, 4, "运动员等级", false},      {10, 5, "sportlevel", true},
         {11, 0, "选送学校", false},        {11, 1, "fromUnit", true},      {11, 4, "选送教练", false},
         {11, 5, "fromUnitMaster", true}, {12, 0, "学籍卡号/学号", false},    {12, 1, "fXJDAH", true},
         {12, 4, "训练状态", false},        {13, 0, "选送镇区", false},       {13, 1, "FromCounty", true},
         {13, 4, "伙食费类别", false},       {13, 5, "BoardFee", true},      {14, 0, "家长姓名", false},
         {14, 1, "fJZXM", true},          {14, 4, "宿  舍", false},        {14, 5, "Dorm", true},
         {15, 0, "家长单位", false},        {15, 1, "fJZDW", true},         {15, 4, "家长电话", false},
         {15, 5, "fJZSJ", true},          {16, 0, "家庭地址", false},       {16, 1, "fJTDZ", true},
         {17, 0, "离校时间", false},        {17, 1, "leaveschoolDate", true}, {17, 4, "离校去向", false},
         {17, 5, "whyleaveschool", true}});
    // Cell (12, 5) is not in the list above because its value is a code that must be turned into a
    // label first.
    SchoolPaperCellText(*grid, 12, 5, SchoolPaperStatusLabel(f.RowText(rows, 0, QStringLiteral("schoolstatus"))), 0);

    if (withPhoto)
        SchoolPaperPhoto(f, *grid, athleteId);
    // The history rows belong to the grid, so they are added before it is placed. The family table
    // is a table of its own and follows it in the document.
    SchoolPaperHistory(f, *grid, orgId, athleteId, schoolId);
    SchoolPaperPlace(rve, *grid);
    SchoolPaperFamily(f, athleteId, schoolId);
    SchoolPaperClosing(f, caretToStart);
}

void TReportForm::BuildAthleteApprovePaper(const QString& orgId, const QString& athleteId, bool withPhoto, bool append,
                                           bool caretToStart)
{
    TRVE_Frame& f = *myRVE;
    TRichViewEdit& rve = *f.rve;
    f.HideEditPanels();
    const PaperReadOnlyAtEnd readOnly(&rve);

    const QString fields = QString::fromUtf8(kSchoolPaperRegisterFields)
                           + QStringLiteral(";fhm;fqfjg;fyxqx;fzz;GroupName;ClassName;AdminMode;SchoolName;fromUnit;"
                                            "fromUnitMaster;FromCounty;leaveschoolDate;whyleaveschool;ApproveStatus;"
                                            "CultureResult");
    // The select list has AdminMode, ApproveStatus and CultureResult in addition, which decide
    // what the opinion cells show. Its order follows the field list above.
    const QString sql =
        SchoolPaperSelect(QStringLiteral("c.TeamGroupName as GroupName,e.ClassName,f.AdminMode,f.SchoolName,"
                                         "c.fromUnit,c.fromUnitMaster,c.FromCounty,c.leaveschoolDate,"
                                         "c.whyleaveschool,c.ApproveStatus,c.CultureResult"))
        + SchoolPaperAthleteFrom(orgId, athleteId);
    const JsonValue* rows = SchoolPaperAthlete(f, fields, sql);
    if (!SchoolPaperStart(f, rows, append))
        return;

    const int adminMode = f.RowInt(rows, 0, QStringLiteral("AdminMode"));
    const QString schoolName = f.RowText(rows, 0, QStringLiteral("SchoolName"));
    // Unlike the profile, this paper sets the title on append as well, so the document is named
    // after the last application added.
    f.SetReportTitle(schoolName + QStringLiteral("运动员进队_离队申请表") + QStringLiteral("-")
                     + f.RowText(rows, 0, QStringLiteral("fxm")));
    SchoolPaperHeading(rve, schoolName + QStringLiteral("运动员进队/离队申请表"), f.RowText(rows, 0, QStringLiteral("fglid")));

    auto grid = NewPaperTable(19, 7, 1, 4);
    static const int widths[7] = {90, 80, 80, 80, 80, 80, 80};
    for (int c = 0; c < 7; ++c)
        grid->Cell(0, c).BestWidth = widths[c];
    if (withPhoto)
        grid->Cell(0, 6).BestWidth = 100;
    rve.ApplyTextStyle(1);
    rve.ApplyParaStyle(1);
    // Rows 0 to 3 leave column 6 to the photo: row 2 joins columns 1 to 3 and row 3 columns 1 to
    // 5. Rows 11 and 12 are not merged, as the medical check needs all seven cells.
    MergePaperCells(*grid, {{0, 6, 1, 4}, {2, 1, 3, 1}, {3, 1, 5, 1}, {10, 1, 6, 1}, {15, 1, 6, 1}, {16, 1, 6, 1},
                                {18, 1, 6, 1}});
    for (const int r : {4, 5, 6, 7, 8, 9, 13, 14, 17})
        MergePaperCells(*grid, {{r, 1, 3, 1}, {r, 5, 2, 1}});

    SchoolPaperWriteCells(
        f, *grid, rows,
        {{0, 0, "姓名", false},          {0, 1, "fxm", true},           {0, 2, "曾用名", false},
         {0, 3, "foldxm", true},         {0, 4, "性别", false},          {0, 5, "fxb", true},
         {1, 0, "出生年月", false},        {1, 1, "fcsly", true},         {1, 2, "入校时间", false},
         {1, 3, "fcxsj", true},          {1, 4, "籍贯", false},          {1, 5, "fQG", true},
         {2, 0, "训练项目", false},        {2, 1, "fcsxm", true},         {2, 4, "训练组别", false},
         {2, 5, "GroupName", true},      {3, 0, "出生地点", false},       {3, 1, "fCSDD", true},
         {4, 0, "就读班级", false},        {4, 1, "ClassName", true},     {4, 4, "学籍年级", false},
         {4, 5, "fBKDD", true},          {5, 0, "现教练姓名", false},      {5, 1, "fXJLXM", true},
         {5, 4, "运动员等级", false},       {5, 5, "sportlevel", true},    {6, 0, "选送学校", false},
         {6, 1, "fromUnit", true},       {6, 4, "选送教练", false},       {6, 5, "fromUnitMaster", true},
         {7, 0, "选送镇区", false},        {7, 1, "FromCounty", true},    {7, 4, "户口地址", false},
         {7, 5, "fFKBCS", true},         {8, 0, "家长姓名", false},       {8, 1, "fJZXM", true},
         {8, 4, "户口本号", false},        {8, 5, "fFKBH", true},         {9, 0, "家长单位", false},
         {9, 1, "fJZDW", true},          {9, 4, "家长电话", false},       {9, 5, "fJZSJ", true},
         {10, 0, "家庭地址", false},       {10, 1, "fJTDZ", true}});

    // Medical check headings: column 0 centred, the others left.
    static const char* const checks[2][7] = {{"体检\r情况", "血压", "胸透", "心脏", "肝功\r能", "", "体检\r评定"},
                                             {"形态\r机能", "骨龄", "身高", "体重", "指距", "神经\r类型", "综合\r评定"}};
    // The two groups of headings go to rows 11 and 12. A CR in a heading breaks it into two short
    // lines, which suits the narrow columns.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 7; ++c)
            SchoolPaperCellText(*grid, 11 + r, c, QString::fromUtf8(checks[r][c]), c == 0 ? 1 : 0);

    // Opinions: what the school's approval has reached shows as "同意".
    const int approve = f.RowInt(rows, 0, QStringLiteral("ApproveStatus"));
    // The levels add up: with ApproveStatus 6 the cells that ask for 4 and 6 show their text and
    // the one that asks for 7 stays open. With AdminMode 0 none of them shows, whatever the
    // status.
    auto shownAt = [&](int n) { return adminMode > 0 && approve >= n; };
    const QString sign = QStringLiteral("签名：           年    月    日");
    // The two-column opinion cells are narrower than the line: fewer blanks
    // before the date keep it on one line there.
    const QString narrowSign = QStringLiteral("签名：       年    月    日");
    // Writes the opinion lines in paragraph style 1 and the signature below them in style 2. An
    // empty text is passed where nothing is to be shown, which keeps a line free above the
    // signature.
    auto opinion = [&](int row, int col, const QStringList& texts, const QString& signature) {
        for (const QString& t : texts)
            SchoolPaperCellText(*grid, row, col, t, 1);
        SchoolPaperCellText(*grid, row, col, signature, 2);
    };
    static const std::pair<int, const char*> labels[] = {
        {13, "教练员\r意见"}, {14, "教务科\r意见"}, {15, "校领导\r意见"},
        {16, "离队\r原因"},  {17, "教务科\r意见"}, {18, "校领导\r意见"}};
    for (const auto& [row, text] : labels)
        SchoolPaperCellText(*grid, row, 0, QString::fromUtf8(text), 1);
    // Rows 13, 14 and 17 are the opinion rows split into two pairs, so they take a second label in
    // column 4; rows 15, 16 and 18 run across columns 1 to 6.
    SchoolPaperCellText(*grid, 13, 4, QStringLiteral("科研所(室)\r意见"), 1);
    SchoolPaperCellText(*grid, 14, 4, QStringLiteral("训练科\r意见"), 1);
    SchoolPaperCellText(*grid, 17, 4, QStringLiteral("训练科\r意见"), 1);
    // The request for approval depends on AdminMode alone and stays there however far the approval
    // has come.
    opinion(13, 1, {adminMode > 0 ? QStringLiteral("请审批") : QString()}, sign);
    opinion(13, 5, {QString()}, narrowSign);
    // Both branches pass two texts, so the signature is the third paragraph of the cell with or
    // without an approval.
    opinion(14, 1,
            shownAt(4) ? QStringList{QStringLiteral("入校文化成绩:") + f.RowText(rows, 0, QStringLiteral("CultureResult"))
                                         + QStringLiteral("分"),
                                     QStringLiteral("同意")}
                       : QStringList{QString(), QString()},
            sign);
    opinion(14, 5, {shownAt(6) ? QStringLiteral("同意") : QString()}, narrowSign);
    opinion(15, 1, {shownAt(7) ? QStringLiteral("同意") : QString()}, sign);
    opinion(16, 1, {QString()}, QStringLiteral("教练签名：           年    月    日"));
    opinion(17, 1, {QString()}, sign);
    opinion(17, 5, {QString()}, narrowSign);
    opinion(18, 1, {QString()}, sign);

    if (withPhoto)
        SchoolPaperPhoto(f, *grid, athleteId);
    SchoolPaperPlace(rve, *grid);
    SchoolPaperClosing(f, caretToStart);
}

void TReportForm::PrintAthleteApprovePaper(const QString& orgId, const QString& athleteId, bool withPhoto)
{
    // Prints as a new document, not appended, and leaves the caret at the top.
    BuildAthleteApprovePaper(orgId, athleteId, withPhoto, false, true);
}

// Builds one card for one training date. The page is opened before the athlete is looked up, so
// the card does not use SchoolPaperStart.
void TReportForm::BuildMedicalCard(const QString& orgId, const QString& athleteId, const QString& trainingDate,
                                   bool newDocument)
{
    TRVE_Frame& f = *myRVE;
    TRichViewEdit& rve = *f.rve;
    const PaperReadOnlyAtEnd readOnly(&rve);
    if (newDocument)
        f.NewReport();
    else
        rve.InsertPageBreak();
    // A document that holds a card prints without the page texts.
    f.NoPageDecoration = 1;

    const JsonValue* rows = SchoolPaperAthlete(
        f, QStringLiteral("fglid;fxm;fxb;fQG;fcsly;fcxsj;fGL;fdbdw;fcsxm"),
        QStringLiteral("select a.fglid,a.fxm,a.fxb,a.fQG,a.fcsly,a.fcxsj,a.fGL,a.fdbdw,a.fcsxm from tbAthlete_Info a "
                       "where a.OrgID=%1 and a.fglid=%2")
            .arg(SchoolPaperQ(orgId), SchoolPaperQ(athleteId)));
    // The name stays empty when no athlete was found, and the title is then set without it. The
    // check for a missing row comes after the title for that reason.
    const QString name = rows ? f.RowText(rows, 0, QStringLiteral("fxm")) : QString();
    if (newDocument)
        f.SetReportTitle(QStringLiteral("运动员医疗记录卡-") + name + QStringLiteral("-") + trainingDate);
    if (!rows) {
        if (newDocument)
            SchoolPaperFailureLine(rve);
        return;
    }

    rve.ApplyTextStyle(2);
    rve.ApplyParaStyle(1);
    rve.InsertText(QStringLiteral("运 动 员 医 疗 记 录 卡 \r"));
    rve.ApplyTextStyle(1);
    rve.ApplyParaStyle(1);
    // This part ends in a tab instead of a CR, so the date inserted next stands on the same line.
    rve.InsertText(QStringLiteral("运动员：") + name + QStringLiteral("\t"));
    rve.ApplyParaStyle(2);
    rve.InsertText(QStringLiteral("日期：") + trainingDate + QStringLiteral(" \r"));
    rve.Change();

    // Two rows for the athlete and one for each of the six sections. A further section needs a
    // larger array, a higher loop bound and one more table row together.
    auto card = NewPaperTable(8, 6, 2, 3);
    card->Cell(0, 0).BestWidth = 80;
    for (int r = 2; r < 8; ++r)
        card->MergeCells(r, 1, 5, 1);
    SchoolPaperWriteCells(f, *card, rows,
                          {{0, 0, "姓名", false}, {0, 1, "fxm", true}, {0, 2, "性别", false}, {0, 3, "fxb", true},
                           {0, 4, "生日", false}, {0, 5, "fcsly", true}, {1, 0, "项目", false}, {1, 1, "fcsxm", true},
                           {1, 2, "从训时间", false}, {1, 3, "fcxsj", true}, {1, 4, "籍贯", false}, {1, 5, "fQG", true}},
                          1);

    struct Section {
        const char* Column;
        const char* Label;
    };
    static const Section sections[6] = {{"Described", "主诉"},     {"Checked", "检查"},
                                        {"Special", "特殊检查"},     {"Physiological", "生化检查"},
                                        {"Diagnose", "诊断及处理意见"}, {"Adviced", "对训练计划的建议"}};
    // The condition that picks this athlete's record of this date. It is the same for the six
    // requests, which differ only in the column they ask for.
    const QString addon = QStringLiteral(" OrgID=%1  and AthleteID=%2  and TrainingDate=%3 ")
                              .arg(SchoolPaperQ(orgId), SchoolPaperQ(athleteId), SchoolPaperQ(trainingDate));
    QByteArray bytes;
    for (int i = 0; i < 6; ++i) {
        const int row = 2 + i;
        SchoolPaperCellText(*card, row, 0, QString::fromUtf8(sections[i].Label), 1);
        // Cleared in each round, so a section whose request fails or returns nothing does not
        // repeat the text of the section before it.
        bytes.clear();
        // Each section starts from a fresh session request, so no entry of the previous round is
        // left in it.
        JsonValue request = f.SessionRequest(orgId);
        request.add("tablename", QStringLiteral("tbAthlete_Medical"));
        request.add("imagefield", QString::fromUtf8(sections[i].Column));
        request.add("addon", addon);
        request.add("otherfield", QString());
        request.add("functitle", QStringLiteral("getimage"));
        if (const JsonValue* reply = f.CallInterfaceRows(QStringLiteral("Interface_Image_Func"), QString(), &request)) {
            QString text, message;
            f.CurrentRowText(reply, 0, text, message, QStringLiteral("photo"));
            // The reply carries the stored bytes as Base64 text, although the content is plain
            // text; it is turned into bytes here and into lines below.
            if (!text.isEmpty())
                bytes = SchoolPaperSectionBytes(text);
        }
        // Bytes that cannot be decoded give an empty list, so the section stays blank and the card
        // goes on. value_or returns a list of its own, which the loop keeps alive while it runs.
        for (const QString& line : SchoolPaperSectionLines(bytes).value_or(QStringList()))
            SchoolPaperCellText(*card, row, 1, line, 0);
        // The closing blank gives a section without any text a paragraph too, and sets the last
        // line off from the cell border.
        SchoolPaperCellText(*card, row, 1, QStringLiteral(" "), 0);
    }

    SchoolPaperPlace(rve, *card);

    rve.ApplyTextStyle(0);
    rve.ApplyParaStyle(1);
    rve.InsertText(QStringLiteral("\r"));
    // The caret stays before the closing break: an appended card follows the table.
    QTextCursor caret = rve.textCursor();
    // Steps back over the CR just inserted. textCursor returns a copy, so the move takes effect
    // only once the cursor is set back into the editor.
    caret.movePosition(QTextCursor::PreviousCharacter);
    rve.setTextCursor(caret);
}

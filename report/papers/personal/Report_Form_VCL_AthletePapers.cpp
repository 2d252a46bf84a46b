// The athlete registration paper.
#include "Report_Form_VCL.h"

#include "Interface_Function.h"
#include "Json.h"
#include "RVEFrame.h"

#include <QImage>
#include <QSize>

namespace {

// The athlete query's columns in the order of its field list, with the
// table each comes from (a athlete, b identity card, f organisation).
struct AthletePaperColumn {
    const char* table;
    // Serves twice: bare in the field list handed to OpenSqlRows, and behind its table alias in
    // the select list.
    const char* field;
};

// Both column lists are generated from this array, so a column added here takes the same position
// in each. The layout tables below name their fields by these spellings, and value() reads the
// result row by them.
const AthletePaperColumn kAthletePaperColumns[] = {
    {"a", "fglid"},   {"a", "fxm"},     {"a", "fxb"},     {"a", "foldxm"},  {"a", "fSG"},     {"a", "fTZ"},
    {"a", "fQG"},     {"a", "fcsly"},   {"a", "fcxsj"},   {"a", "fGL"},     {"a", "fdbdw"},   {"a", "fcsxm"},
    {"a", "fCSDD"},   {"a", "fCZSHDD"}, {"a", "fSFZ"},    {"a", "fZCH"},    {"a", "fZCSJ"},   {"a", "fSJZCH"},
    {"a", "fSJZCSJ"}, {"a", "fZJZCH"},  {"a", "fZJZCSJ"}, {"a", "fYTXMC"},  {"a", "fYJLXM"},  {"a", "fYRXSJ"},
    {"a", "fXTXMC"},  {"a", "fXJLXM"},  {"a", "fXRXSJ"},  {"a", "fXJDAH"},  {"a", "fBKDD"},   {"a", "fSFSWHJ"},
    {"a", "fJZKSSJ"}, {"a", "fFKBCS"},  {"a", "fFKBH"},   {"a", "fJZXM"},   {"a", "fJZDH"},   {"a", "fJZSJ"},
    {"a", "fJZDW"},   {"a", "fJTDZ"},   {"a", "fSFYXD"},  {"a", "fSFSTX"},  {"a", "fBZ"},     {"a", "fSZBJ"},
    {"a", "fXYJFDW"}, {"b", "fhm"},     {"b", "fqfjg"},   {"b", "fyxqx"},   {"b", "fzz"},     {"f", "OrgName"},
    {"a", "IDCardNo"},
};

// Rows 0 to 2: three label/value pairs in columns 0/1, 2/3 and 4/5.
struct AthletePaperPairRow {
    int row;
    const char* labels[3];
    // Index i belongs to the label at the same index: the label goes to column 2 * i and the value
    // to the column right of it.
    const char* fields[3];
};

const AthletePaperPairRow kAthletePaperPairRows[] = {
    {0, {"姓名", "曾用名", "性别"}, {"fxm", "foldxm", "fxb"}},
    {1, {"身高", "体重", "籍贯"}, {"fSG", "fTZ", "fQG"}},
    {2, {"出生年月", "从训时间", "参赛年龄"}, {"fcsly", "fcxsj", "fGL"}},
};

// Rows 3 to 18: a label in column 0 with its value from column 1, and
// where given a second label in column 4 with its value from column 5.
// A yes/no value shows "是" for a whole number other than 0, else "否".
struct AthletePaperLineRow {
    int row;
    const char* label;
    const char* field;
    // Null in rows 6, 13, 16, 17 and 18. The fill loop tests this pointer before it reads field2,
    // so the two must be null together.
    const char* label2;
    const char* field2;
    // The default lets an entry leave the flag out; row 12 is the one that sets it.
    bool yesNo = false;
};

const AthletePaperLineRow kAthletePaperLineRows[] = {
    {3, "代表单位", "fdbdw", "参赛项目", "fcsxm"},
    {4, "身份证号", "fhm", "身份证期限", "fyxqx"},
    {5, "身份证住址", "fzz", "签发机关", "fqfjg"},
    {6, "出生地点", "fCSDD", nullptr, nullptr},
    {7, "注  册  号", "fZCH", "首次注册时间", "fZCSJ"},
    {8, "总局注册号", "fZJZCH", "总局注册时间", "fZJZCSJ"},
    {9, "就读体校/学校", "fXTXMC", "入校时间", "fXRXSJ"},
    {10, "现教练姓名", "fXJLXM", "学籍年级", "fBKDD"},
    {11, "学籍卡号/学号", "fXJDAH", "现学校标识码", "fSZBJ"},
    {12, "是否省外户籍", "fSFSWHJ", "代表单位居住\r开始时间", "fJZKSSJ", true},
    {13, "户口所在地\r派出所", "fFKBCS", nullptr, nullptr},
    {14, "户口本号", "fFKBH", "协议计分单位", "fXYJFDW"},
    {15, "家长姓名", "fJZXM", "家长电话", "fJZSJ"},
    {16, "家长单位", "fJZDW", nullptr, nullptr},
    {17, "家庭地址", "fJTDZ", nullptr, nullptr},
    {18, "备注", "fBZ", nullptr, nullptr},
};

// Row and column name the top left cell of the block. The column span stands before the row span,
// in the order MergeCells is given them.
struct AthletePaperMerge {
    int row;
    int col;
    int colSpan;
    int rowSpan;
};

// These spans must agree with the columns the fill loops write to: 0, 1, 4 and 5, each either a
// single cell or the left end of a span. Row 3 has no span at column 5, because column 6 there is
// still part of the photo cell, which covers rows 0 to 3.
const AthletePaperMerge kAthletePaperMerges[] = {
    {0, 6, 1, 4},  // the photo cell
    {3, 1, 3, 1},
    {4, 1, 3, 1},  {4, 5, 2, 1},  {5, 1, 3, 1},  {5, 5, 2, 1},  {6, 1, 6, 1},
    {7, 1, 3, 1},  {7, 5, 2, 1},  {8, 1, 3, 1},  {8, 5, 2, 1},  {9, 1, 3, 1},  {9, 5, 2, 1},
    {10, 1, 3, 1}, {10, 5, 2, 1}, {11, 1, 3, 1}, {11, 5, 2, 1}, {12, 1, 3, 1}, {12, 5, 2, 1},
    {13, 1, 6, 1}, {14, 1, 3, 1}, {14, 5, 2, 1}, {15, 1, 3, 1}, {15, 5, 2, 1}, {16, 1, 6, 1},
    {17, 1, 6, 1}, {18, 1, 6, 1},
};

// Rows 0 to 18 of the layout tables; a line added there needs this count raised as well.
constexpr int kAthletePaperRows = 19;
constexpr int kAthletePaperCols = 7;
// Relative widths of columns 0 to 6, 580 in sum. With a photo the last one becomes 110 of 610,
// which lifts its share from about 14 to 18 percent.
const int kAthletePaperWidths[kAthletePaperCols] = {90, 80, 80, 80, 90, 80, 80};
// The photo column's share of a portrait page must hold the 120 wide photo
// with its padding: at 100 of 600 it is about 120 and the photo would
// spill over the table's right border.
constexpr int kAthletePaperPhotoWidth = 110;

// Gives "fglid;fxm;fxb;..." without aliases, in the order in which athletePaperSelectList selects
// the columns.
QString athletePaperFieldList()
{
    QStringList names;
    for (const AthletePaperColumn& c : kAthletePaperColumns)
        names.append(QString::fromUtf8(c.field));
    return names.join(QLatin1Char(';'));
}

// Gives "a.fglid,a.fxm,...,a.IDCardNo". The alias keeps names apart that occur in more than one
// joined table, such as fglid in a and b.
QString athletePaperSelectList()
{
    QStringList names;
    for (const AthletePaperColumn& c : kAthletePaperColumns)
        names.append(QString::fromUtf8(c.table) + QLatin1Char('.') + QString::fromUtf8(c.field));
    return names.join(QLatin1Char(','));
}

void athletePaperLabel(TRVTableItemInfo& table, int row, int col, const char* text)
{
    table.Cell(row, col).AddTextNLA(QString::fromUtf8(text), 0, 1, 1);
}

void athletePaperValue(TRVTableItemInfo& table, int row, int col, const QString& text)
{
    table.Cell(row, col).AddTextNLA(text, 0, 0, 0);
}

}  // namespace

// Writes one registration paper. Without append it starts a new report and names it; with append
// it adds a page to the papers already there and leaves the title alone. Each way out makes the
// document read-only again.
void TReportForm::BuildAthletePaper(const QString& orgId, const QString& athleteId, bool withPhoto, bool append,
                                    bool caretToStart)
{
    TRVE_Frame& f = *myRVE;
    f.HideEditPanels();
    f.rve->SetReadOnly(false);

    // The outer joins keep an athlete who has no identity card or organisation row. All three
    // values go into one arg call, which replaces them in a single pass, so a percent sign inside
    // an id is not taken for a placeholder.
    const QString sql = QStringLiteral("select %1 from tbAthlete_Info a"
                                       " left outer join tbAthlete_Idcard b on b.fglid=a.fglid"
                                       " left outer join Info_Org f on f.OrgID=a.OrgID"
                                       " where a.OrgID=%2 and a.fglid=%3")
                            .arg(athletePaperSelectList(), TInterfaceFunc::QuotedSql(orgId),
                                 TInterfaceFunc::QuotedSql(athleteId));
    const JsonValue* rows = f.OpenSqlRows(athletePaperFieldList(), sql);
    // A null result, a result that is no array and an empty array all count as an athlete not
    // found.
    const bool found = rows && rows->isArray() && rows->size() > 0;
    if (append) {
        if (!found) {
            // The earlier papers stay as they were, and read-only.
            f.rve->SetReadOnly(true);
            return;
        }
        // The break comes after the check for a row, so a missing athlete adds no empty page to
        // the earlier papers.
        f.InsertDocPageBreak();
    } else {
        f.NewReport();
        if (!found) {
            // NewReport keeps the title: no export may store this under the last athlete's name.
            f.SetReportTitle(QString());
            f.rve->ApplyTextStyle(2);
            f.rve->ApplyParaStyle(1);
            f.rve->InsertText(QStringLiteral("读取运动员数据失败！ \r"));
            f.rve->Change();
            f.rve->SetReadOnly(true);
            return;
        }
    }

    // Reads row 0 of the athlete query by field name. All its calls come before the photo query
    // below, so nothing here depends on rows staying valid across a second OpenSqlRows.
    auto value = [&f, rows](const char* field) { return f.RowText(rows, 0, QString::fromUtf8(field)); };
    const QString orgName = value("OrgName");
    if (!append)
        f.SetReportTitle(orgName + QStringLiteral("青少年运动员注册登记表-") + value("fxm"));

    f.rve->ApplyTextStyle(2);
    f.rve->ApplyParaStyle(1);
    f.rve->InsertText(orgName + QStringLiteral("青少年运动员注册登记表 \r"));
    f.rve->ApplyTextStyle(0);
    f.rve->ApplyParaStyle(1);
    f.rve->InsertText(QStringLiteral("注册类别：省青少年运动员        管理号：") + value("fglid") + QStringLiteral("\r"));
    f.rve->Change();

    TRVTableItemInfo table(kAthletePaperRows, kAthletePaperCols);
    table.Color = Qt::white;
    // A negative width is a percentage: the table takes the full text width, and the cell widths
    // below divide it.
    table.BestWidth = -100;
    table.BorderStyle = rvtbRaisedColor;
    table.CellBorderStyle = rvtbLoweredColor;
    table.BorderLightColor = table.CellBorderLightColor = Qt::white;
    table.BorderColor = table.CellBorderColor = Qt::black;
    table.BorderWidth = table.CellBorderWidth = 1;
    table.BorderVSpacing = table.BorderHSpacing = 0;
    table.CellVSpacing = table.CellHSpacing = 0;
    table.CellPadding = 4;
    for (int c = 0; c < kAthletePaperCols; ++c)
        table.Cell(0, c).BestWidth = kAthletePaperWidths[c];
    // Has to follow the loop, which would otherwise set this cell back to 80.
    if (withPhoto)
        table.Cell(0, kAthletePaperCols - 1).BestWidth = kAthletePaperPhotoWidth;
    // Clearing comes before the merges and the fill; done later it would wipe the texts.
    for (int r = 0; r < kAthletePaperRows; ++r)
        for (int c = 0; c < kAthletePaperCols; ++c) {
            table.Cell(r, c).Clear();
            table.Cell(r, c).VAlign = rvcMiddle;
        }
    f.rve->ApplyTextStyle(1);
    f.rve->ApplyParaStyle(1);
    for (const AthletePaperMerge& m : kAthletePaperMerges)
        table.MergeCells(m.row, m.col, m.colSpan, m.rowSpan);

    for (const AthletePaperPairRow& p : kAthletePaperPairRows)
        for (int i = 0; i < 3; ++i) {
            athletePaperLabel(table, p.row, 2 * i, p.labels[i]);
            athletePaperValue(table, p.row, 2 * i + 1, value(p.fields[i]));
        }
    for (const AthletePaperLineRow& l : kAthletePaperLineRows) {
        athletePaperLabel(table, l.row, 0, l.label);
        // The one field with a fallback: an identity number that is empty or blank is replaced by
        // the athlete row's IDCardNo.
        const bool number = QLatin1String(l.field) == QLatin1String("fhm");
        if (number && value(l.field).trimmed().isEmpty())
            // Not read from a card: the number the record holds, as the record shows it.
            athletePaperValue(table, l.row, 1, value("IDCardNo").trimmed());
        else if (l.yesNo)
            athletePaperValue(table, l.row, 1,
                              f.RowInt(rows, 0, QString::fromUtf8(l.field)) != 0 ? QStringLiteral("是")
                                                                                  : QStringLiteral("否"));
        else
            athletePaperValue(table, l.row, 1, value(l.field));
        // Without a second label nothing is written to columns 4 and 5, which in those rows lie
        // inside the span from column 1 to 6.
        if (l.label2) {
            athletePaperLabel(table, l.row, 4, l.label2);
            athletePaperValue(table, l.row, 5, value(l.field2));
        }
    }

    if (withPhoto) {
        const JsonValue* photo = f.OpenSqlRows(
            QStringLiteral("fglid;pageno;AttachmentPic"),
            QStringLiteral("select fglid,PageNo,AttachmentPic from tbAthlete_Attachment where fglid=%1 and PageNo=0")
                .arg(TInterfaceFunc::QuotedSql(athleteId)));
        // No attachment row for page 0 leaves the photo cell empty, and the paper is still
        // written.
        if (photo && photo->isArray() && photo->size() > 0) {
            const QString text = f.RowText(photo, 0, QStringLiteral("AttachmentPic"));
            // A stored text of "0" is passed over without an attempt to decode it.
            if (text != QStringLiteral("0")) {
                // A text that is no picture leaves the cell empty; the paper goes on.
                const QImage picture = TRVE_Frame::DecodeStoredPhoto(text);
                // Single line spacing: at the text's 150 % the photo's line
                // would be 240 high and push the seal line onto a second page.
                if (!picture.isNull())
                    table.Cell(0, kAthletePaperCols - 1).AddPicture(QStringLiteral("fxp"), picture, 3, QSize(120, 160));
            }
        }
    }

    // The table enters the document complete, with merges, texts and photo in place, and below the
    // heading inserted earlier.
    f.rve->InsertItem(table);
    f.NoPageDecoration = 0;

    f.rve->ApplyTextStyle(8);
    f.rve->ApplyParaStyle(2);
    f.rve->InsertText(QStringLiteral(" \r \r 单位盖章：                \r"));
    f.rve->Change();
    if (caretToStart)
        f.MoveDocCaretToTop();
    f.rve->SetReadOnly(true);
}

// A single paper: a new report rather than an added page, with the caret moved to the top at the
// end.
void TReportForm::PrintAthletePaper(const QString& orgId, const QString& athleteId, bool withPhoto)
{
    BuildAthletePaper(orgId, athleteId, withPhoto, false, true);
}

void TReportForm::PrintAthleteSchoolPaper(const QString& orgId, const QString& athleteId, bool withPhoto)
{
    BuildAthleteSchoolPaper(orgId, athleteId, withPhoto, false, true);
}

// The gun and ammunition order plan of one gun-holding unit for one year: a
// one-page form of the unit's establishment, athletes and guns, the year's
// orders, the responsible persons and two opinion boxes filled in by hand.
#include "Report_Form_VCL.h"

#include "Interface_Function.h"
#include "Json.h"
#include "PaperTable.h"
#include "RVEFrame.h"

#include <QString>

namespace {

// One more paragraph of the cell in text style 0; a CR inside breaks the
// text into lines of the same paragraph style.
void GunPlanCell(TRVTableItemInfo& table, int row, int col, const QString& text, int para = 1)
{
    table.Cell(row, col).AddTextNLA(text, 0, para, para);
}

// The opinion box: its heading, room for the opinion, the stamp and the date.
void GunPlanOpinionBox(TRVTableItemInfo& table, int row, int col, const QString& heading)
{
    GunPlanCell(table, row, col, heading, 0);
    for (int i = 0; i < 6; ++i)
        GunPlanCell(table, row, col, QString(), 0);
    GunPlanCell(table, row, col, QStringLiteral("(公章)    "), 2);
    GunPlanCell(table, row, col, QStringLiteral("________年____月____日"), 2);
}

// The count of a one-row count query; false (cell left empty, nothing
// added) when the query failed or gave no row.
bool GunPlanCount(TRVE_Frame& frame, const QString& sql, QString& text, int& value)
{
    const JsonValue* rows = frame.OpenSqlRows(QStringLiteral("Counts"), sql);
    if (!rows || rows->size() == 0)
        return false;
    text = frame.RowText(rows, 0, QStringLiteral("Counts"));
    value = frame.RowInt(rows, 0, QStringLiteral("Counts"));
    return true;
}

// A plan sum in the C locale; a null or unreadable sum reads 0.
bool GunPlanSum(TRVE_Frame& frame, const QString& sql, const char* format, QString& text)
{
    const JsonValue* rows = frame.OpenSqlRows(QStringLiteral("Counts"), sql);
    if (!rows || rows->size() == 0)
        return false;
    bool ok = false;
    double value = frame.RowText(rows, 0, QStringLiteral("Counts")).trimmed().toDouble(&ok);
    if (!ok)
        value = 0;
    text = QString::asprintf(format, value);
    return true;
}

struct GunPlanRowLabels {
    const char* Left;
    const char* Right;
};

}  // namespace

void TReportForm::BuildGunOrderPlan(const QString& orgId, const QString& unitName, const QString& yearText)
{
    TRVE_Frame& f = *myRVE;
    TRichViewEdit& rve = *f.rve;
    f.HideEditPanels();
    const PaperReadOnlyAtEnd readOnly(&rve);

    const QString org = TInterfaceFunc::QuotedSql(orgId);
    const QString unit = TInterfaceFunc::QuotedSql(unitName);

    const JsonValue* unitRows = f.OpenSqlRows(
        QStringLiteral("OrgID;OrgName;UnitID;UnitName;UnitFullName;Address;LegalPerson;Telephone;Manager;"
                       "ManagerTele;Contact;ContactTele;GunCounts;AthleteCounts;AthleteCounts2;remark"),
        QStringLiteral("select a.*,b.OrgName from Info_Gun_Unit a left outer join Info_Org b on a.OrgID=b.OrgID "
                       "where a.orgid=%1 and a.UnitName=%2")
            .arg(org, unit));

    f.NewReport();
    if (!unitRows || unitRows->size() == 0) {
        WritePaperFailure(f, QStringLiteral("读取单位信息失败！ \r"));
        return;
    }

    // The unit row is read whole: the count queries below reuse the client.
    auto field = [&](const char* name) { return f.RowText(unitRows, 0, QString::fromLatin1(name)); };
    auto number = [&](const char* name) { return f.RowInt(unitRows, 0, QString::fromLatin1(name)); };
    const QString orgName = field("OrgName");
    const QString athleteCounts = field("AthleteCounts");
    const QString athleteCounts2 = field("AthleteCounts2");
    const int establishment = number("AthleteCounts") + number("AthleteCounts2");
    const QString gunCountsText = field("GunCounts");
    const int configuredTotal = number("GunCounts");
    const QString unitFields[4][2] = {{field("Manager"), field("ManagerTele")},
                                      {field("Contact"), field("ContactTele")},
                                      {field("Address"), QString()},
                                      {field("remark"), QString()}};

    const QString title = yearText + QStringLiteral("年度") + orgName + QStringLiteral("射击运动枪弹订购计划明细表");
    f.SetReportTitle(title);
    rve.ApplyTextStyle(2);
    rve.ApplyParaStyle(1);
    rve.InsertText(title + QStringLiteral("\r"));

    rve.ApplyTextStyle(0);
    rve.ApplyParaStyle(1);
    rve.InsertText(QStringLiteral("申请单位：") + unitName + QStringLiteral("\t\t\t\t\t\t\t________年____月____日\r"));
    rve.ApplyTextStyle(0);
    rve.ApplyParaStyle(0);
    rve.Change();

    auto table = NewPaperTable(12, 9, 1, 4);
    TRVTableItemInfo& t = *table;
    t.Cell(0, 0).BestWidth = 60;
    t.Cell(0, 3).BestWidth = 60;
    t.Cell(0, 6).BestWidth = 60;
    rve.ApplyTextStyle(1);
    rve.ApplyParaStyle(1);
    MergePaperCells(t, {{0, 0, 1, 3}, {0, 3, 1, 3}, {0, 6, 1, 3}});

    // Rows 0-2: establishment, present athletes, present guns.
    GunPlanCell(t, 0, 0, QStringLiteral("运\r动\r员\r编\r制"));
    GunPlanCell(t, 0, 1, QStringLiteral("专业队编制(人)"));
    GunPlanCell(t, 1, 1, QStringLiteral("业余队编制(人)"));
    GunPlanCell(t, 2, 1, QStringLiteral("合计(人)"));
    GunPlanCell(t, 0, 2, athleteCounts);
    GunPlanCell(t, 1, 2, athleteCounts2);
    GunPlanCell(t, 2, 2, QString::number(establishment));
    GunPlanCell(t, 0, 3, QStringLiteral("现有\r运\r动\r员\r人数"));
    GunPlanCell(t, 0, 4, QStringLiteral("专业运动员(人)"));
    GunPlanCell(t, 1, 4, QStringLiteral("业余运动员(人)"));
    GunPlanCell(t, 2, 4, QStringLiteral("合计(人)"));
    GunPlanCell(t, 0, 6, QStringLiteral("现\r有\r枪\r支\r数量"));
    GunPlanCell(t, 0, 7, QStringLiteral("堪用(支)"));
    GunPlanCell(t, 1, 7, QStringLiteral("报废(支)"));
    GunPlanCell(t, 2, 7, QStringLiteral("合计(支)"));

    // Rows 3-7: label, value, label, value over 2, 3, 2 and 2 columns.
    static const GunPlanRowLabels pairRows[5] = {
        {"运动枪支配置总额\r(支)", "差额(支)"},
        {"订购进口枪支合计\r(支)", "订购进口子弹合计\r(万发)"},
        {"订购国产枪支合计\r(支)", "订购国产子弹合计\r(万发)"},
        {"主管人姓名", "联系电话"},
        {"经办人姓名", "联系电话"},
    };
    for (int i = 0; i < 5; ++i) {
        const int r = 3 + i;
        MergePaperCells(t, {{r, 0, 2, 1}, {r, 2, 3, 1}, {r, 5, 2, 1}, {r, 7, 2, 1}});
        GunPlanCell(t, r, 0, QString::fromUtf8(pairRows[i].Left));
        GunPlanCell(t, r, 5, QString::fromUtf8(pairRows[i].Right));
        if (r == 3)
            GunPlanCell(t, r, 2, gunCountsText);
        if (r >= 6) {
            GunPlanCell(t, r, 2, unitFields[r - 6][0]);
            GunPlanCell(t, r, 7, unitFields[r - 6][1]);
        }
    }

    // Rows 8-9: label and field over the rest of the row.
    MergePaperCells(t, {{8, 0, 2, 1}, {8, 2, 7, 1}});
    GunPlanCell(t, 8, 0, QStringLiteral("单位地址"));
    GunPlanCell(t, 8, 2, unitFields[2][0]);
    MergePaperCells(t, {{9, 0, 2, 1}, {9, 2, 7, 1}});
    GunPlanCell(t, 9, 0, QStringLiteral("E-mail"));
    GunPlanCell(t, 9, 2, unitFields[3][0]);
    // The attached detail list is a paper of its own; the row only names it.
    MergePaperCells(t, {{10, 0, 9, 1}});
    GunPlanCell(t, 10, 0, QStringLiteral("订购计划明细（附表）"));
    MergePaperCells(t, {{11, 0, 5, 1}, {11, 5, 4, 1}});
    GunPlanOpinionBox(t, 11, 0, QStringLiteral("地（市）体育行政主管部门意见："));
    GunPlanOpinionBox(t, 11, 5, QStringLiteral("地（市）公安机关审查意见："));

    // Present athletes of the shooting type, with and without a valid record.
    const QString athleteWhere =
        QStringLiteral(" from tbAthlete_Info where orgid=%1 and fDBDW=%2 and AthleteType=29 and ").arg(org, unit);
    int athleteTotal = 0;
    QString text;
    int value = 0;
    if (GunPlanCount(f, QStringLiteral("select count(*) as Counts") + athleteWhere + QStringLiteral("fSFYXD<>0"),
                     text, value)) {
        GunPlanCell(t, 0, 5, text);
        athleteTotal += value;
    }
    if (GunPlanCount(f, QStringLiteral("select count(*) as Counts") + athleteWhere + QStringLiteral("fSFYXD=0"),
                     text, value)) {
        GunPlanCell(t, 1, 5, text);
        athleteTotal += value;
    }
    GunPlanCell(t, 2, 5, QString::number(athleteTotal));

    // Present guns: only usable ones count against the configured total.
    const QString gunWhere = QStringLiteral(" from Info_Guns where orgid=%1 and UnitName=%2 and ").arg(org, unit);
    int gunTotal = 0;
    int usable = 0;
    if (GunPlanCount(f, QStringLiteral("select count(*) as Counts") + gunWhere + QStringLiteral("Status=0"), text,
                     value)) {
        GunPlanCell(t, 0, 8, text);
        usable = value;
        gunTotal += value;
    }
    GunPlanCell(t, 3, 7, QString::number(configuredTotal - usable));
    if (GunPlanCount(f, QStringLiteral("select count(*) as Counts") + gunWhere + QStringLiteral("Status>0"), text,
                     value)) {
        GunPlanCell(t, 1, 8, text);
        gunTotal += value;
    }
    GunPlanCell(t, 2, 8, QString::number(gunTotal));

    // The year's orders: guns (type 0) and ammunition in 10,000 rounds (type 1).
    struct PlanSum {
        int PlanType;
        const char* Madein;
        int Row, Col;
        const char* Format;
    };
    static const PlanSum sums[4] = {
        {0, "进口", 4, 2, "%.0f"},
        {0, "国产", 5, 2, "%.0f"},
        {1, "进口", 4, 7, "%.2f"},
        {1, "国产", 5, 7, "%.2f"},
    };
    for (const PlanSum& s : sums) {
        const QString sql = QStringLiteral("select sum(Counts) as Counts from Info_Gun_BuyPlan where orgid=%1 and "
                                           "UnitName=%2 and EnrollYear=%3 and PlanType=%4 and Madein='%5'")
                                .arg(org, unit, TInterfaceFunc::QuotedSql(yearText), QString::number(s.PlanType),
                                     QString::fromUtf8(s.Madein));
        if (GunPlanSum(f, sql, s.Format, text))
            GunPlanCell(t, s.Row, s.Col, text);
    }

    t.HeadingRowCount = 0;
    rve.InsertItem(std::move(table));
    f.NoPageDecoration = 0;
    rve.ApplyTextStyle(8);
    rve.ApplyParaStyle(2);
    rve.InsertText(QStringLiteral(" \r"));
    rve.Change();
    f.MoveDocCaretToTop();
}

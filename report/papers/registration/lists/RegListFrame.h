#pragma once
// One build of a registration list: the working texts and the steps every
// list builder takes, in their order. A step that refuses writes the
// message paper "无法生成报表" and returns false; the builder then ends.

#include <QString>

class TReportForm;

// Which registration year a given year text must be.
enum class TRegYearRule {
    NewestEnabled,  // the newest enabled year; a given year must equal it
    Configured,     // a given year must be set up for the organisation
};

// The three forms of the remark column.
enum class TRegRemarkForm {
    ReviewWithHousehold,  // T1-T6, T8, T9, T10 ruled, T11
    ReviewWithAgreement,  // T1-T7, T10 plain, T11
    MissingDocuments,     // T3-T5 without the review terms, T7, T10 plain, T11
};

class TRegListBuild {
public:
    // Step 1: the year text is read here.
    TRegListBuild(TReportForm& form, const QString& orgId, const QString& yearText, const QString& unit,
                  const QString& sport, const QString& extraCondition);

    // Step 2: the operator's row; false after "操作人员信息不明确！" (no row,
    // or a role that is no whole number).
    bool CheckOperator();
    // Step 3: the organisation's name and non-local title; never refuses.
    void LoadOrgTitle(const QString& nonLocalDefault = QStringLiteral("外地户籍"));
    // Step 4: the year settled as decimal digits in Year.
    bool SettleYear(TRegYearRule rule);
    // Step 5: ResidencePermit set when the organisation collects permits.
    void CheckResidencePermit();
    // Step 7 as most builders take it: the unit's condition and sub-title,
    // then the sport's.
    void ApplyUnit();
    void ApplySport();
    // Step 8: false after "数据量太大，请选择单位或项目查询！" when more than
    // limit rows match and neither unit nor sport is chosen.
    bool GuardSize(int limit = 5000);
    // Step 9: Select, the FROM and WHERE clauses and Order through the
    // table engine, with Title, SubTitle, Fields, Headers, Spec, GroupFields.
    void WriteList();
    // Title line: the year, "年度", the organisation name, the list title.
    void SetListTitle(const QString& listTitle);
    void Refuse(const QString& message);
    // True when Year is decimal digits; else refuses "注册年度参数错误！".
    // GuardSize and WriteList take it first.
    bool YearReady();
    // "select " + Select + FROM + WHERE + Order.
    QString ListSql() const;

    // The list query's pieces. From and Where hold the year's declaration
    // table and the filter text as they stand when called.
    QString FromClause() const;
    QString WhereClause() const;
    // The common columns; afterJzsj (e.g. "a.FBKDD") stands after a.fJZSJ.
    static QString CommonColumns(const QString& afterJzsj = QString());
    // The computed columns after the common ones (fxb and bz_xp stand among
    // the common columns), from photo to qx; the remark last in its form.
    QString ComputedColumns() const;
    QString ComputedColumns(TRegRemarkForm remark) const;
    QString RemarkColumn(TRegRemarkForm remark) const;
    // A value placed into SQL as a literal, quotes doubled.
    static QString Quoted(const QString& value);
    // Two halves of a select list, one comma between them whatever either
    // holds at its edge.
    static QString JoinColumns(const QString& head, const QString& tail);
    // The regional double-scoring category is named after the place that
    // runs it, so each deployment sets its label.
    static QString RegionalScoreLabel();
    // The extra condition lower-cased contains text.
    bool ExtraContains(const QString& text) const;

    TReportForm& Form;
    const QString OrgId;
    const QString Unit;
    const QString Sport;
    const QString Extra;

    // Working texts of one build.
    QString Filter;  // starts as the extra condition
    QString Year;    // settled by SettleYear
    QString OrgName;
    QString NonLocalTitle = QStringLiteral("外地户籍");
    bool ResidencePermit = false;
    QString Title, SubTitle, Fields, Headers, Spec, GroupFields, Select, Order;

    // The operator, after CheckOperator.
    int StaffType = 0;
    QString OperatorUnit, OperatorUnitDeclare;

private:
    QString GivenYear;  // a year of 2000 or more as given
    int YearOffset = 0; // -20 to -1, from the current year
};

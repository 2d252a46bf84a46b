// The athlete list engine of the statistics page: one table of column
// templates, one statement over the register, the role's scope around the
// caller's condition.
#include "UForm_Total.h"

#include "DataModule.h"
#include "DialogService.h"
#include "Frame_StringGrid.h"
#include "Interface_Function.h"
#include "SessionScope.h"

#include <QComboBox>

namespace {

// One list type's columns. With withNonLocal the titles are titlesBefore, the
// login's nonlocal_title and titlesAfter; otherwise titlesBefore alone.
struct TotalListTemplate {
    int type;
    const char* fields;
    bool withNonLocal;
    const char* titlesBefore;
    const char* titlesAfter;
    const char* specs;
};

// Type -1 is the default of type 2 and every type not listed.
constexpr TotalListTemplate TotalListTemplates[] = {
    {0,
     "fxm;fdbdw;fcsxm;fxb;fcsny;bz_xp;bz_zw;residence;schoolcard;idcardno;qx;fsfswhj;yxdbz;FBKDD;clzt;fxtxmc;fxjlxm;"
     "fxrxsj;fxjdah;fbkdd;fcxsj;fqg;ffkbcs;ffkbh;fjzxm;fjzsj;fjzdw;fjtdz",
     true, "姓名;单位;项目;性别;出生年月;相片;指纹;注册协议;学籍卡;身份证号;有效期;",
     ";优秀队;学籍年级;状态;就读学校;带训教练;入校时间;学籍档案号;学籍年级;从训时间;籍贯;户口派出所;户口本号;"
     "家长姓名;家长电话;家长单位;家庭住址",
     "48;48KC;48KC;28C;64C;32C;32C;32C;32C;130C;56C;32BC;32C;70C;60C;130;56C;60C;80C;60C;60C;48C;100C;60C;56C;60C;"
     "80C;120C"},
    {1, "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fcsny;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;fsfswhj;yxdbz;spjg",
     true, "姓名;单位;项目;性别;注册号;注册时间;出生年月;参赛年龄;相片;指纹;注册证;注册协议;学籍卡;身份证号;",
     ";优秀队;申报审核状态", "56;48KC;64KC;32C;96C;48C;56C;56C;48C;32C;32C;32C;32C;140C;32BC;32C;140"},
    {3, "fxm;fdbdw;fcsxm;fxb;zcsj;fgl;bz_xp;bz_zw;residence;schoolcard;idcardno;QX;fSFSWHJ;yxdbz;zclb;clzt;remark",
     true, "姓名;单位;项目;性别;注册时间;参赛年龄;相片;指纹;注册协议;学籍卡;身份证号;有效期;", ";优秀队;类别;状态;备注",
     "56;48KC;64C;48C;48C;56C;32C;32C;32C;32C;140C;60C;32BC;32C;32C;80C;160"},
    {4, "fxm;fxb;fDBDW;fCSXMOld;fCSXMNew;ChangeStatus;zcsj;fgl;IDCardNo;qx;fSFSWHJ;YXDBZ;fXTXMC", true,
     "姓名;性别;单位;原项目;申请转项;审核状态;注册时间;参赛年龄;身份证号;有效期;", ";优秀队;就读学校",
     "56;32C;64QKC;64C;56C;60C;56C;48C;120C;50C;32BC;32C;160"},
    {5, "fxm;fxb;fCSXM;fCSXMOld;fXYJFDW;fXYQX;ChangeStatus;zcsj;fgl;IDCardNo;qx;fSFSWHJ;YXDBZ;fXTXMC", true,
     "姓名;性别;项目;原单位;交流单位;截止时间;审核状态;注册时间;参赛年龄;身份证号;有效期;", ";优秀队;就读学校",
     "56;32C;64QKC;64C;80C;48C;60C;56C;48C;120C;50C;32BC;32C;160"},
    {6, "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fgl;idcardno;fXYJFDW;fXYQX;ScoreType;fJFBL;ChangeStatus;fSFSWHJ;YXDBZ;fXTXMC",
     true, "姓名;单位;项目;性别;注册号;注册时间;参赛年龄;身份证号;双计分单位;截止时间;计分类别;计分比例(%);审核状态;",
     ";优秀队;就读学校", "56;64QKC;64QKC;32C;96C;32C;56C;140C;80C;48C;80C;32C;60C;32BC;32C;160"},
    {7, "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fgl;idcardno;fXYJFDW;fXYQX;ScoreType;fJFBL;ChangeStatus;fSFSWHJ;YXDBZ;fXTXMC",
     true, "姓名;单位;项目;性别;注册号;注册时间;参赛年龄;身份证号;双计分单位;截止时间;计分类别;计分比例(%);审核状态;",
     ";优秀队;就读学校", "56;64QKC;64QKC;32C;96C;48C;56C;140C;80C;48C;80C;32C;60C;32BC;32C;160"},
    {9, "GroupTitle;BoneAgeNo;fxm;zch;fdbdw;fcsxm;fxb;fcsny;fgl;BoneAgeTime", false,
     "小组;采集序号;姓名;注册号;单位;项目;性别;出生年月;参赛年龄;采集时间", "",
     "64KC;48C;56C;96C;48C;64C;32C;56C;56C;100C"},
    {11, "fDBDW;fCSXM;fxm;fxb;fGl;IDCardNo;fzjzch;N_Start;N_End", false,
     "单位;项目;姓名;性别;参赛年龄;身份证号;全国注册类别;协议起始时间;协议截止时间", "",
     "60C;60C;60C;30C;40C;140C;80C;80C;80C"},
    {12, "fDBDW;fCSXM;fxm;fxb;fGl;IDCardNo;FitNessFlag", false, "单位;项目;姓名;性别;参赛年龄;身份证号;体能测试", "",
     "60C;60C;60C;30C;40C;140C;60C"},
    {13, "fDBDW;fCSXM;fxm;fxb;fGl;IDCardNo;CultureFlag", false, "单位;项目;姓名;性别;参赛年龄;身份证号;文化成绩", "",
     "60C;60C;60C;30C;40C;140C;60C"},
    {14, "fDBDW;fCSXM;fxm;fxb;fGl;IDCardNo;FitNessFlag;CultureFlag", false,
     "单位;项目;姓名;性别;参赛年龄;身份证号;体能测试;文化成绩", "", "60C;60C;60C;30C;40C;140C;60C;60C"},
    {15,
     "fdbdw;fcsxm;fxm;fxb;zch;zcsj;fcsny;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;qx;fsfswhj;yxdbz;zclb;"
     "N_Status;fGlid",
     true, "单位;项目;姓名;性别;注册号;注册时间;出生年月;参赛年龄;相片;指纹;注册证;注册协议;学籍卡;身份证号;有效期;",
     ";优秀队;注册类别;全国注册状态;管理号",
     "48QKC;64QKC;56C;32C;96C;48C;56C;56C;32C;32C;32C;32C;32C;140C;50C;32BC;32C;40C;90C;2L"},
    {16,
     "zclb;fxm;fdbdw;fcsxm;fxb;zch;zcsj;fcsny;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;qx;fsfswhj;yxdbz;"
     "fxjdah;fbkdd;fcxsj;fxjlxm;fxtxmc;fxrxsj;fqg;ffkbcs;ffkbh;fjzxm;fjzsj;fjzdw;fjtdz",
     true,
     "类别;姓名;单位;项目;性别;注册号;注册时间;出生年月;参赛年龄;相片;指纹;注册证;注册协议;学籍卡;身份证号;有效期;",
     ";优秀队;学籍档案号;学籍年级;从训时间;带训教练;就读学校;入校时间;籍贯;户口派出所;户口本号;家长姓名;家长电话;"
     "家长单位;家庭住址",
     "32C;56;48KC;64KC;32C;96C;48C;56C;56C;32C;32C;32C;32C;32C;140C;50C;32BC;32C;80C;60C;60C;56C;120C;60C;40C;120C;"
     "60C;56C;60C;80C;120C"},
    {-1,
     "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fcsny;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;qx;fsfswhj;yxdbz;zclb",
     true, "姓名;单位;项目;性别;注册号;注册时间;出生年月;参赛年龄;相片;指纹;注册证;注册协议;学籍卡;身份证号;有效期;",
     ";优秀队;注册类别", "56;48KC;64KC;32C;96C;48C;56C;56C;32C;32C;32C;32C;32C;140C;50C;32BC;32C;40C"},
};

const TotalListTemplate& totalListTemplateOf(int listType)
{
    // Type 17 shares the columns of type 16.
    const int type = listType == 17 ? 16 : listType;
    for (const TotalListTemplate& t : TotalListTemplates)
        if (t.type == type)
            return t;
    return TotalListTemplates[std::size(TotalListTemplates) - 1];
}

// The statement's columns: the same for every list type. The region's double
// scoring is labelled with the organisation's name; the bone-age mark shows
// the collection number to the organisation's collectors.
QString totalListColumns(const QString& yearText, const LoginRecord& login)
{
    const QString region = TInterfaceFunc::QuotedSql(login.orgname + QStringLiteral("双计"));
    const bool collector = login.userflag == 22 && login.userpower >= 9;
    const QString boneMark = collector ? QStringLiteral("convert(varchar(10),b.BoneAgeNo)") : QStringLiteral("'√'");
    const QString checked = QStringLiteral("case when %1>0 then '√' else ' ' end");
    return QStringLiteral(
               "select a.fGlid,a.fxm,a.fdbdw,a.fcsxm,c.fmz,a.fQG,a.fJZSJ,a.FBKDD,a.Approve_Back,a.fJZXM,a.fCXSJ,a.fKSH,"
               "a.fxjdah,a.fxjlxm,a.fxtxmc,a.fxrxsj,a.ffkbcs,a.ffkbh,a.fjzsj,a.fjzdw,a.fjtdz,a.fcsly,a.fgl,a.bz_zw,"
               "a.bz_kh,a.fSFSWHJ,a.fSFJL,a.fYDBDW,b.BoneAgeNo,b.BoneAgeTime,b.BoneAgeUser,b.BoneAgeGroup,a.fZJZCH,"
               "b.fCSXMOld,b.fCSXMNew,a.fJFBL,'' as SpaceField,"
               "case when ltrim(rtrim(isnull(a.fxb,'')))<>'' then a.fxb"
               " when ltrim(rtrim(isnull(c.fxb,'')))<>'' then c.fxb else 'X' end as fxb,"
               "a.fzch as zch,left(a.fzcsj,4) as zcsj,left(a.fcsly,7) as fcsny,")
           + checked.arg(QStringLiteral("a.Have_Photo")) + QStringLiteral(" as bz_xp,")
           + checked.arg(QStringLiteral("a.Have_Photo")) + QStringLiteral(" as photo,")
           + checked.arg(QStringLiteral("a.Have_FingerPrint")) + QStringLiteral(" as finger,")
           + checked.arg(QStringLiteral("a.Have_Agreement1")) + QStringLiteral(" as Residence1,")
           + checked.arg(QStringLiteral("a.Have_Agreement1")) + QStringLiteral(" as Residence,")
           + checked.arg(QStringLiteral("a.Have_Agreement2")) + QStringLiteral(" as Residence2,")
           + checked.arg(QStringLiteral("a.Have_SchollCard")) + QStringLiteral(" as SchoolCard,")
           + QStringLiteral(
               "a.fJLKSSJ+'~'+a.fJLJZSJ as fJLSJ,"
               "case when ltrim(rtrim(isnull(a.IDCardNo,'')))<>'' then a.IDCardNo else a.fsfz end as IDCardNo,"
               "case when a.Status<2 then '未申报' when b.OP_Flag=1 and b.fDeclared=1 then '待审核'"
               " when b.OP_Flag=11 and b.fOK=0 then b.spjg when b.OP_Flag=11 and b.fOK<>0 then '审核通过'"
               " else '未知状态' end as clzt,"
               "case when a.Status=4 and a.Have_BoneAge=0 then b.spjg+'(无参赛年龄)'"
               " when a.Status=4 and a.Have_IDCard=0 then b.spjg+'(无身份证)'"
               " when ltrim(rtrim(isnull(b.spjg,'')))='' then '未申报' else b.spjg end as spjg,"
               "case when b.fType is null then (case a.fType when 0 then '首注' when 1 then '确认' when 3 then '过期'"
               " when 4 then '体校' when 5 then '原校' when 8 then '备案' when 9 then '退役' else '未知' end)"
               " else (case b.fType when 0 then '首注' when 1 then '确认' else '未知' end) end as zclb,"
               "case a.fSFYXD when 1 then '★' when 2 then '☆' when 3 then '◎' else ' ' end as YXDBZ,"
               "case when c.fyxqx is null then ' '"
               " when charindex('.',c.fyxqx)>0 then left(substring(c.fyxqx,charindex('-',c.fyxqx)+1,100),7)"
               " else substring(c.fyxqx,charindex('-',c.fyxqx)+1,4)+'.'+substring(c.fyxqx,charindex('-',c.fyxqx)+5,2)"
               " end as qx,"
               "case when b.BoneAgeGroup>0 then '第'+convert(varchar(10),b.BoneAgeGroup)+'组' else '' end as GroupTitle,"
               "case when b.BoneAgeNo>0 then %1 else ' ' end as fgl_bz,"
               "left(a.fZJZCSJ,7) as N_Start,left(a.fDWFZ,7) as N_End,"
               "case when ltrim(rtrim(isnull(a.fzjzch,''))) not in ('','无') and left(ltrim(rtrim(a.fdwfz)),4)>=%2"
               " then a.fzjzch+'(有效)' else '未注册或过期' end as N_Status,"
               "case when b.fChangeDeclared>=4 then '('+b.fCSXMOld+')' when b.fChangeDeclared in (2,3) then b.fCSXMNew"
               " else ' ' end as EventNew,"
               "case when b.fChangeDeclared>=4 then '审核通过' when b.fChangeDeclared=3 then '审核否决' else '待审核' end"
               " as ChangeStatus,"
               "a.ScoreType as ScoreType1,"
               "case when b.fChangeDeclared>=4 and b.fChangeType=7 then a.fXYJFDW"
               " when b.fChangeDeclared>=4 and b.fChangeType=1 then a.fDBDW"
               " when b.fChangeType in (7,1) then b.fCSXMNew else a.fXYJFDW end as fXYJFDW,"
               "case when b.fChangeDeclared>=4 and b.fChangeType=7 then a.fXYQX"
               " when b.fChangeDeclared>=4 and b.fChangeType=1 then a.fJLJZSJ else '' end as fXYQX,"
               "case a.ScoreType when 0 then '正常计分' when 1 then '省队市办' when 2 then '项目示范基地'"
               " when 3 then '交流双计' when 4 then %3 when 5 then '协议计分' when 7 then '联合培养计分'"
               " else '未知类别' end as ScoreType,"
               "(case when a.Have_Photo=0 then '缺相片 ' else '' end)+(case when a.Have_FingerPrint=0 then '缺指纹 '"
               " else '' end)+(case when a.Have_IDCard=0 then '缺身份证 ' else '' end)+(case when a.Have_Agreement1=0"
               " then '缺注册协议 ' else '' end)+(case when a.Have_SchollCard=0 then '缺学籍卡 ' else '' end) as Remark,"
               "case b.fitness_ok when 2 then '已完成' when 1 then '未完成' when 3 then '抽查不合格' else '未参加' end"
               " as FitNessFlag,"
               "case when b.Culture_OK>1 then '√' when b.Culture_OK=1 then '不合格' else '无' end as CultureFlag")
               .arg(boneMark, TInterfaceFunc::QuotedSql(yearText), region);
}

}  // namespace

void TFrmTotal::QueryAthleteList(int listType, const QString& title, const QString& condition)
{
    const LoginRecord& login = DM->Login;
    ListTaken = false;

    // 1. The chosen year, else the login's; it becomes part of a table name.
    QString yearText = login.enrollyear;
    // The host takes LayoutForm into its own window: the year box is found under it.
    if (auto* years = LayoutForm->findChild<QComboBox*>(QStringLiteral("cmbEnrollYear"));
        years && years->currentIndex() >= 0)
        yearText = years->currentText();
    QString year;
    if (!TDM::SqlIntegerText(yearText, year) || year.toLongLong() <= 0) {
        DialogService::ShowMessage(QStringLiteral("注册年度无效，无法查询！"));
        return;
    }

    // 2. and 3. The title and the role's scope.
    QString listTitle = year + QStringLiteral("年度") + login.orgname + title;
    QString scoped = condition;
    if (SessionScope::ScopedByUnit(login.userflag)) {
        listTitle += QStringLiteral("【") + login.unit;
        if (!login.unitdeclare.isEmpty())
            listTitle += QLatin1Char('-') + login.unitdeclare;
        listTitle += QStringLiteral("】");
        scoped += QStringLiteral(" and a.fDBDW=%1 ").arg(TInterfaceFunc::QuotedSql(login.unit));
        if (!login.unitdeclare.isEmpty())
            scoped += QStringLiteral(" and a.fDBDW2=%1 ").arg(TInterfaceFunc::QuotedSql(login.unitdeclare));
    } else if (SessionScope::ScopedBySchool(login.userflag)) {
        listTitle += QStringLiteral("【") + login.schoolname + QStringLiteral("】");
        scoped += QStringLiteral(" and a.SchoolID=%1 ").arg(TInterfaceFunc::QuotedSql(login.schoolid));
    }

    // 4. The type's columns.
    const TotalListTemplate& columns = totalListTemplateOf(listType);
    const QString fields = QString::fromUtf8(columns.fields);
    QString titles = QString::fromUtf8(columns.titlesBefore);
    if (columns.withNonLocal)
        titles += TInterfaceFunc::ColumnTitleText(login.nonlocal_title) + QString::fromUtf8(columns.titlesAfter);
    const QString specs = QString::fromUtf8(columns.specs);

    // 5. The statement.
    QString sql = totalListColumns(year, login)
                  + QStringLiteral(" from tbAthlete_Info a"
                                   " left outer join tbAthlete_Declared_%1 b on a.OrgID=b.OrgID and a.fGLID=b.fGLID"
                                   " left outer join tbAthlete_IDCard c on a.fGLID=c.fGlid"
                                   " left outer join Info_Unit h on a.OrgID=h.OrgID and a.fDBDW=h.fUnitName"
                                   " where a.OrgID=%2")
                        .arg(year, TInterfaceFunc::QuotedSql(login.orgid));
    if (login.sportsflag && listType != 9)
        sql += QStringLiteral(" and a.fCSXM in ( select SportName from Info_Staff_Sports where OrgID=%1 and StaffID=%2)")
                   .arg(TInterfaceFunc::QuotedSql(login.orgid), TInterfaceFunc::QuotedSql(login.staffid));
    if (!scoped.isEmpty())
        sql += scoped;
    sql += listType == 9 ? QStringLiteral(" order by b.BoneAgeGroup,b.BoneAgeNo")
                         : QStringLiteral(" order by a.fDBDW,a.fCSXM,a.fXM");

    // 6. Run.
    DM->NotifyWorkStart();
    const JsonValue* rows = DM->QuerySql(fields, sql);
    DM->NotifyWorkEnd();

    // 7. Show.
    if (frmTotalSheet->isHidden())
        frmTotalSheet->show();
    if (!rows)
        listTitle = DM->CallErrorText();
    ListTaken = frmTotalSheet->ShowJsonRows(rows, QStringLiteral("rowno;") + fields,
                                            QStringLiteral("序号;") + titles, QStringLiteral("40;") + specs,
                                            listTitle, 30)
                == 1;
    frmTotalSheet->SetExportOption(1);
}

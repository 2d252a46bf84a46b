// The athlete list engine: templates, statement, role scopes.
#include "TotalQueryTestSupport.h"

namespace {

// The Part's templates as the grid receives them; {N} is the login's title of
// the outside-province column.
struct TotalTemplateCase {
    // Passed straight to QueryAthleteList. The values need not be contiguous: the table goes from
    // 9 to 11 and ends with 99.
    int type;
    // Semicolon-separated names in the order the request must send them. The test lower-cases them
    // first, so "QX" in type 3 matches a sent "qx".
    const char* fields;
    // One title per grid column, without the row-number column "序号", which the test puts in front.
    const char* titles;
    // A width in digits, with optional letters after it. The test uses the digits alone, so "48KC"
    // counts as 48.
    const char* specs;
};

// The three strings of a row are parallel lists: adding, removing or moving a column means the
// same change in each of them. Type 15 ends with "2L", the one width small enough to count as
// hidden, yet its title is still expected in the header.
const TotalTemplateCase TotalTemplateCases[] = {
        {0, "fxm;fdbdw;fcsxm;fxb;fcsny;bz_xp;bz_zw;residence;schoolcard;idcardno;qx;fsfswhj;yxdbz;FBKDD;clzt;fxtxmc;fxjlxm;fxrxsj;fxjdah;fbkdd;fcxsj;fqg;ffkbcs;ffkbh;fjzxm;fjzsj;fjzdw;fjtdz",
         "姓名;单位;项目;性别;出生年月;相片;指纹;注册协议;学籍卡;身份证号;有效期;{N};优秀队;学籍年级;状态;就读学校;带训教练;入校时间;学籍档案号;学籍年级;从训时间;籍贯;户口派出所;户口本号;家长姓名;家长电话;家长单位;家庭住址",
         "48;48KC;48KC;28C;64C;32C;32C;32C;32C;130C;56C;32BC;32C;70C;60C;130;56C;60C;80C;60C;60C;48C;100C;60C;56C;60C;80C;120C"},
        {1, "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fcsny;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;fsfswhj;yxdbz;spjg",
         "姓名;单位;项目;性别;注册号;注册时间;出生年月;参赛年龄;相片;指纹;注册证;注册协议;学籍卡;身份证号;{N};优秀队;申报审核状态",
         "56;48KC;64KC;32C;96C;48C;56C;56C;48C;32C;32C;32C;32C;140C;32BC;32C;140"},
        {2, "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fcsny;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;qx;fsfswhj;yxdbz;zclb",
         "姓名;单位;项目;性别;注册号;注册时间;出生年月;参赛年龄;相片;指纹;注册证;注册协议;学籍卡;身份证号;有效期;{N};优秀队;注册类别",
         "56;48KC;64KC;32C;96C;48C;56C;56C;32C;32C;32C;32C;32C;140C;50C;32BC;32C;40C"},
        {3, "fxm;fdbdw;fcsxm;fxb;zcsj;fgl;bz_xp;bz_zw;residence;schoolcard;idcardno;QX;fSFSWHJ;yxdbz;zclb;clzt;remark",
         "姓名;单位;项目;性别;注册时间;参赛年龄;相片;指纹;注册协议;学籍卡;身份证号;有效期;{N};优秀队;类别;状态;备注",
         "56;48KC;64C;48C;48C;56C;32C;32C;32C;32C;140C;60C;32BC;32C;32C;80C;160"},
        {4, "fxm;fxb;fDBDW;fCSXMOld;fCSXMNew;ChangeStatus;zcsj;fgl;IDCardNo;qx;fSFSWHJ;YXDBZ;fXTXMC",
         "姓名;性别;单位;原项目;申请转项;审核状态;注册时间;参赛年龄;身份证号;有效期;{N};优秀队;就读学校",
         "56;32C;64QKC;64C;56C;60C;56C;48C;120C;50C;32BC;32C;160"},
        {5, "fxm;fxb;fCSXM;fCSXMOld;fXYJFDW;fXYQX;ChangeStatus;zcsj;fgl;IDCardNo;qx;fSFSWHJ;YXDBZ;fXTXMC",
         "姓名;性别;项目;原单位;交流单位;截止时间;审核状态;注册时间;参赛年龄;身份证号;有效期;{N};优秀队;就读学校",
         "56;32C;64QKC;64C;80C;48C;60C;56C;48C;120C;50C;32BC;32C;160"},
        {6, "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fgl;idcardno;fXYJFDW;fXYQX;ScoreType;fJFBL;ChangeStatus;fSFSWHJ;YXDBZ;fXTXMC",
         "姓名;单位;项目;性别;注册号;注册时间;参赛年龄;身份证号;双计分单位;截止时间;计分类别;计分比例(%);审核状态;{N};优秀队;就读学校",
         "56;64QKC;64QKC;32C;96C;32C;56C;140C;80C;48C;80C;32C;60C;32BC;32C;160"},
        {7, "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fgl;idcardno;fXYJFDW;fXYQX;ScoreType;fJFBL;ChangeStatus;fSFSWHJ;YXDBZ;fXTXMC",
         "姓名;单位;项目;性别;注册号;注册时间;参赛年龄;身份证号;双计分单位;截止时间;计分类别;计分比例(%);审核状态;{N};优秀队;就读学校",
         "56;64QKC;64QKC;32C;96C;48C;56C;140C;80C;48C;80C;32C;60C;32BC;32C;160"},
        {8, "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fcsny;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;qx;fsfswhj;yxdbz;zclb",
         "姓名;单位;项目;性别;注册号;注册时间;出生年月;参赛年龄;相片;指纹;注册证;注册协议;学籍卡;身份证号;有效期;{N};优秀队;注册类别",
         "56;48KC;64KC;32C;96C;48C;56C;56C;32C;32C;32C;32C;32C;140C;50C;32BC;32C;40C"},
        {9, "GroupTitle;BoneAgeNo;fxm;zch;fdbdw;fcsxm;fxb;fcsny;fgl;BoneAgeTime",
         "小组;采集序号;姓名;注册号;单位;项目;性别;出生年月;参赛年龄;采集时间",
         "64KC;48C;56C;96C;48C;64C;32C;56C;56C;100C"},
        {11, "fDBDW;fCSXM;fxm;fxb;fGl;IDCardNo;fzjzch;N_Start;N_End",
         "单位;项目;姓名;性别;参赛年龄;身份证号;全国注册类别;协议起始时间;协议截止时间",
         "60C;60C;60C;30C;40C;140C;80C;80C;80C"},
        {12, "fDBDW;fCSXM;fxm;fxb;fGl;IDCardNo;FitNessFlag",
         "单位;项目;姓名;性别;参赛年龄;身份证号;体能测试",
         "60C;60C;60C;30C;40C;140C;60C"},
        {13, "fDBDW;fCSXM;fxm;fxb;fGl;IDCardNo;CultureFlag",
         "单位;项目;姓名;性别;参赛年龄;身份证号;文化成绩",
         "60C;60C;60C;30C;40C;140C;60C"},
        {14, "fDBDW;fCSXM;fxm;fxb;fGl;IDCardNo;FitNessFlag;CultureFlag",
         "单位;项目;姓名;性别;参赛年龄;身份证号;体能测试;文化成绩",
         "60C;60C;60C;30C;40C;140C;60C;60C"},
        {15, "fdbdw;fcsxm;fxm;fxb;zch;zcsj;fcsny;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;qx;fsfswhj;yxdbz;zclb;N_Status;fGlid",
         "单位;项目;姓名;性别;注册号;注册时间;出生年月;参赛年龄;相片;指纹;注册证;注册协议;学籍卡;身份证号;有效期;{N};优秀队;注册类别;全国注册状态;管理号",
         "48QKC;64QKC;56C;32C;96C;48C;56C;56C;32C;32C;32C;32C;32C;140C;50C;32BC;32C;40C;90C;2L"},
        {16, "zclb;fxm;fdbdw;fcsxm;fxb;zch;zcsj;fcsny;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;qx;fsfswhj;yxdbz;fxjdah;fbkdd;fcxsj;fxjlxm;fxtxmc;fxrxsj;fqg;ffkbcs;ffkbh;fjzxm;fjzsj;fjzdw;fjtdz",
         "类别;姓名;单位;项目;性别;注册号;注册时间;出生年月;参赛年龄;相片;指纹;注册证;注册协议;学籍卡;身份证号;有效期;{N};优秀队;学籍档案号;学籍年级;从训时间;带训教练;就读学校;入校时间;籍贯;户口派出所;户口本号;家长姓名;家长电话;家长单位;家庭住址",
         "32C;56;48KC;64KC;32C;96C;48C;56C;56C;32C;32C;32C;32C;32C;140C;50C;32BC;32C;80C;60C;60C;56C;120C;60C;40C;120C;60C;56C;60C;80C;120C"},
        {17, "zclb;fxm;fdbdw;fcsxm;fxb;zch;zcsj;fcsny;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;qx;fsfswhj;yxdbz;fxjdah;fbkdd;fcxsj;fxjlxm;fxtxmc;fxrxsj;fqg;ffkbcs;ffkbh;fjzxm;fjzsj;fjzdw;fjtdz",
         "类别;姓名;单位;项目;性别;注册号;注册时间;出生年月;参赛年龄;相片;指纹;注册证;注册协议;学籍卡;身份证号;有效期;{N};优秀队;学籍档案号;学籍年级;从训时间;带训教练;就读学校;入校时间;籍贯;户口派出所;户口本号;家长姓名;家长电话;家长单位;家庭住址",
         "32C;56;48KC;64KC;32C;96C;48C;56C;56C;32C;32C;32C;32C;32C;140C;50C;32BC;32C;80C;60C;60C;56C;120C;60C;40C;120C;60C;56C;60C;80C;120C"},
        {99, "fxm;fdbdw;fcsxm;fxb;zch;zcsj;fcsny;fgl;bz_xp;bz_zw;bz_kh;residence;schoolcard;idcardno;qx;fsfswhj;yxdbz;zclb",
         "姓名;单位;项目;性别;注册号;注册时间;出生年月;参赛年龄;相片;指纹;注册证;注册协议;学籍卡;身份证号;有效期;{N};优秀队;注册类别",
         "56;48KC;64KC;32C;96C;48C;56C;56C;32C;32C;32C;32C;32C;140C;50C;32BC;32C;40C"},

};

// Rows without the placeholder, such as types 9 and 11 to 14, come back unchanged.
QString totalListTitles(const char* titles)
{
    return QString::fromUtf8(titles).replace(QStringLiteral("{N}"), tq("外省户籍"));
}

// Turns "48;48KC;2L" into 48, 48, 2. A spec without leading digits would give 0, because toInt of
// an empty string is 0, and the test would then demand a column of exactly that width.
QList<int> totalSpecWidths(const QString& specs)
{
    QList<int> widths;
    for (const QString& spec : specs.split(QLatin1Char(';'))) {
        int n = 0;
        // The length is tested before the character is read, since a spec such as "130" is digits
        // to its end.
        while (n < spec.size() && spec[n].isDigit())
            ++n;
        widths << spec.left(n).toInt();
    }
    return widths;
}

}  // namespace

class TotalListTest : public TotalQueryTest {
protected:
    // The base fixture has to run first, as the page is used straight after it. Each test
    // therefore starts on the opened statistics page with no list queried yet.
    void SetUp() override
    {
        TotalQueryTest::SetUp();
        page->ShowAthleteStatistics();
    }
};

// All types run one after another on the same page, so the test also shows that each list replaces
// the columns, titles and widths of the one before it.
TEST_F(TotalListTest, EveryTypeSendsItsFieldsAndShowsItsColumnsInItsOrder)
{
    // Set before the loop so that the sports condition below is expected in each list. Type 9 must
    // leave it out even with the flag on.
    DM->Login.sportsflag = true;
    answerList();
    const std::string sports =
        " and a.fCSXM in ( select SportName from Info_Staff_Sports where OrgID='ORG1' and StaffID='5001')";
    for (const TotalTemplateCase& c : TotalTemplateCases) {
        SCOPED_TRACE(c.type);
        // Without this the count of one request below would include those of the earlier types.
        server().clearRequests();
        page->QueryAthleteList(c.type, tq("名单"), QString());
        const auto sent = sqlRequests();
        // A fatal check, because sent[0] is read next and would be out of range if nothing had
        // been sent.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].value("titles"), QString::fromUtf8(c.fields).toLower().toStdString());
        EXPECT_EQ(gridHeaders(), (QStringList{tq("序号")} + totalListTitles(c.titles).split(QLatin1Char(';'))));
        // Each column at least its own width and as wide as its title, so
        // no title is cut; a column of width 2 stays out of sight.
        const QList<int> specs = QList<int>{40} + totalSpecWidths(QString::fromUtf8(c.specs));
        QTableWidget* grid = page->frmTotalSheet->myStringGrid;
        // Guards the index into specs in the loop. The expected list starts with 40 for the
        // row-number column, so type 12 with its 7 fields must give 8 columns.
        ASSERT_EQ(grid->columnCount(), specs.size());
        for (int i = 0; i < grid->columnCount(); ++i) {
            // Hidden columns are held to their exact width and skip the title check, which a
            // column 2 pixels wide could not pass.
            if (specs[i] <= 2) {
                EXPECT_EQ(grid->columnWidth(i), specs[i]) << i;
                continue;
            }
            EXPECT_GE(grid->columnWidth(i), specs[i]) << i;
            EXPECT_GE(grid->columnWidth(i),
                      grid->horizontalHeader()->fontMetrics().horizontalAdvance(grid->horizontalHeaderItem(i)->text()))
                << i;
        }
        // The title is the year, "年度", the organisation's name and the caller's list name, joined
        // without spaces.
        EXPECT_EQ(gridTitle(), tq("2024年度示范市体育局名单"));
        EXPECT_TRUE(page->frmTotalSheet->isVisible());
        EXPECT_EQ(page->frmTotalSheet->myStringGrid->verticalHeader()->defaultSectionSize(), 30);
        const std::string sql = sent[0].sqlText;
        // The year is part of the joined table's name. The joins are left outer ones, so an
        // athlete without a declaration, card or unit row still appears in the list.
        EXPECT_NE(sql.find(" from tbAthlete_Info a left outer join tbAthlete_Declared_2024 b on a.OrgID=b.OrgID and "
                           "a.fGLID=b.fGLID left outer join tbAthlete_IDCard c on a.fGLID=c.fGlid left outer join "
                           "Info_Unit h on a.OrgID=h.OrgID and a.fDBDW=h.fUnitName where a.OrgID='ORG1'"),
                  std::string::npos)
            << sql;
        // The staff's own sports in every list but the bone-age collection list.
        EXPECT_EQ(conditionOfLastList(), c.type == 9 ? std::string() : sports);
        // Type 9 is sorted by its group and number within the group, the others by unit, sport and
        // name.
        const std::string order = c.type == 9 ? " order by b.BoneAgeGroup,b.BoneAgeNo" : " order by a.fDBDW,a.fCSXM,a.fXM";
        // The min keeps the start position from wrapping below zero. For a statement of 20
        // characters and an order text of 31 it compares the whole statement, where a plain
        // subtraction would make substr throw.
        EXPECT_EQ(sql.substr(sql.size() - std::min(sql.size(), order.size())), order);
    }
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(TotalListTest, RoleScopeNarrowsTheTitleAndTheCondition)
{
    // titleEnd is the text as shown to the user, scope the text as written into the statement. The
    // same quote therefore appears once in the first and doubled in the second.
    struct Case {
        int role;
        const char* unitDeclare;
        const char* titleEnd;
        const char* scope;
    };
    // Roles 20, 24 and 34 are narrowed by unit, and a second-level unit, when filled, adds a
    // further condition. Role 30 is narrowed by school and ignores the second-level unit; roles 22
    // and 0 get no scope. The unit itself holds two quotes, so four are expected in the statement.
    const Case cases[] = {
        {20, "", "【示范''市一中】", " and a.fDBDW='示范''''市一中' "},
        {20, "初中'部", "【示范''市一中-初中'部】", " and a.fDBDW='示范''''市一中'  and a.fDBDW2='初中''部' "},
        {24, "", "【示范''市一中】", " and a.fDBDW='示范''''市一中' "},
        {34, "初中部", "【示范''市一中-初中部】", " and a.fDBDW='示范''''市一中'  and a.fDBDW2='初中部' "},
        {30, "初中部", "【体校'一】", " and a.SchoolID='SCH''01' "},
        {22, "初中部", "", ""},
        {0, "初中部", "", ""},
    };
    answerList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        LoginRecord& login = DM->Login;
        // Each round sets all the login fields that the scope reads, so nothing carries over from
        // the case before.
        login.userflag = c.role;
        login.unit = tq("示范''市一中");
        login.unitdeclare = tq(c.unitDeclare);
        login.schoolid = "SCH'01";
        login.schoolname = tq("体校'一");
        // The caller brings its own unit condition, which stays first and has the role's scope
        // appended. For role 22 it is the whole condition.
        page->QueryAthleteList(2, tq("合格运动员名单"), tq(" and a.fDBDW='示范市二中'"));
        EXPECT_EQ(gridTitle(), tq("2024年度示范市体育局合格运动员名单") + tq(c.titleEnd));
        // The login's unit applies whatever unit the caller names.
        EXPECT_EQ(conditionOfLastList(), std::string(" and a.fDBDW='示范市二中'") + c.scope);
    }
}

// The year comes from the box when one is chosen and from the login otherwise. It is checked
// before any request leaves.
TEST_F(TotalListTest, TheYearIsTheChosenOneElseTheLoginsAndOnlyANumber)
{
    answerList();
    page->QueryAthleteList(15, tq("名单"), QString());
    EXPECT_NE(lastSql().find("left outer join tbAthlete_Declared_2024 b"), std::string::npos);
    // Type 15 uses the year twice, in the joined table's name and in this lower bound. Both have
    // to follow the same choice.
    EXPECT_NE(lastSql().find("left(ltrim(rtrim(a.fdwfz)),4)>='2024'"), std::string::npos);
    EXPECT_EQ(gridTitle(), tq("2024年度示范市体育局名单"));

    QComboBox* years = filterBox("cmbEnrollYear");
    // In a box that can't be edited, index -1 means an empty text, which is how the test later
    // falls back to the login's year.
    years->setEditable(false);
    years->addItems({"2023", "2022"});
    years->setCurrentIndex(0);
    page->QueryAthleteList(15, tq("名单"), QString());
    EXPECT_NE(lastSql().find("left outer join tbAthlete_Declared_2023 b"), std::string::npos);
    EXPECT_NE(lastSql().find("left(ltrim(rtrim(a.fdwfz)),4)>='2023'"), std::string::npos);
    EXPECT_EQ(gridTitle(), tq("2023年度示范市体育局名单"));
    EXPECT_EQ(page->frmTotalSheet->DataRowCount(), 1);

    // A year that is no number queries nothing and leaves the grid as it was.
    years->setCurrentIndex(-1);
    // With no year chosen each of these reaches the check through the login. The year becomes part
    // of a table name, where quoting can't contain it, so anything but digits has to be refused,
    // including the sign in "-1".
    for (const char* bad : {"20x4", "", "2024 b; drop table t", "-1"}) {
        SCOPED_TRACE(bad);
        DM->Login.enrollyear = QString::fromUtf8(bad);
        server().clearRequests();
        // Cleared in each round so that exactly one message is expected per bad year.
        DialogService::ClearShownTexts();
        page->QueryAthleteList(15, tq("名单"), QString());
        EXPECT_TRUE(sqlRequests().empty());
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{tq("注册年度无效，无法查询！")});
        EXPECT_EQ(gridTitle(), tq("2023年度示范市体育局名单"));
        EXPECT_EQ(page->frmTotalSheet->DataRowCount(), 1);
        // False although the old row is still shown: the flag speaks of the latest call, not of
        // what the grid holds.
        EXPECT_FALSE(page->ListTaken);
    }
}

TEST_F(TotalListTest, AFailedQueryShowsTheServerTextAndAnEmptyOneTheTitle)
{
    // The two counts must match after a failure too, so whatever the start callback began is also
    // ended.
    int started = 0, ended = 0;
    DM->SetOnWorkStart([&] { ++started; });
    DM->SetOnWorkEnd([&] { ++ended; });
    server().answerSql(devserver::Role::Org, "tbAthlete_Info", devserver::Reply::error(-1, "SQL执行失败：no such table"));
    page->QueryAthleteList(3, tq("退回名单"), QString());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(page->frmTotalSheet->isVisible());
    // The error text takes the place of the list title, and no dialog is shown.
    EXPECT_EQ(gridTitle(), tq("SQL执行失败：no such table"));
    EXPECT_EQ(page->frmTotalSheet->myStringGrid->rowCount(), 0);
    EXPECT_FALSE(page->ListTaken);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());

    // Drops the scripted error before the next answer is set, so the second query gets a
    // successful reply without rows.
    server().clearScript();
    answerList("[]");
    page->QueryAthleteList(3, tq("退回名单"), QString());
    EXPECT_EQ(gridTitle(), tq("2024年度示范市体育局退回名单"));
    EXPECT_EQ(page->frmTotalSheet->DataRowCount(), 0);
    // A query that succeeds with no rows also leaves the flag false, so false alone does not mean
    // an error.
    EXPECT_FALSE(page->ListTaken);
}

TEST_F(TotalListTest, AGridWithUnsavedEditsKeepsItsListAndTheEngineSaysSo)
{
    answerList();
    page->QueryAthleteList(2, tq("名单"), QString());
    EXPECT_TRUE(page->ListTaken);
    page->frmTotalSheet->MarkModified();
    server().clearScript();
    // Two rows and another title, so a grid that had been replaced would differ in both the row
    // count and the title.
    answerList(R"([{"fxm":"李四"},{"fxm":"王五"}])");
    page->QueryAthleteList(2, tq("另一名单"), QString());
    // The first query set it to true, so the refused one must have reset it.
    EXPECT_FALSE(page->ListTaken);
    EXPECT_EQ(page->frmTotalSheet->DataRowCount(), 1);
    EXPECT_EQ(gridTitle(), tq("2024年度示范市体育局名单"));
}

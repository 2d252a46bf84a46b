// The result publishing page's report menu: the tables composed from the page
// state, each item's library calls with every argument, the drill-down
// details and the guards.
#include "IrsReportTestSupport.h"
#include "../RightClickTestSupport.h"

#include "datamodule/DataModule_TreeBuild.h"

#include <QTreeWidgetItemIterator>

#include <algorithm>

namespace {

// Shared lists, as the table texts give them.
const char* const kF20 = "ShortName;First;Second;Third;Forth;Fifth;Sixth;Seventh;Eighth;RankScore;DoubledScore;"
                         "AgreementScore;RecordScore;DoubleGoden;DoubleSilver;DoubleBronze;RecordMedals;AwardScore;"
                         "TotalScore;Place_Score";
// Goes entry by entry with kF20 above and kS20 below: 20 fields, 20 headings, 20 widths. A column
// added to one list needs the same position in the other two.
const char* const kH20 = "代表团;比赛金牌;比赛银牌;比赛铜牌;第四名;第五名;第六名;第七名;第八名;名次分;双计分;协议分;"
                         "破纪录分;双计金牌;双计银牌;双计铜牌;破记录金牌;大赛分;总积分;排名";
const char* const kS20 = "60GC;50TC2;50TC2;50TC2;36TC1;36TC1;36TC1;36TC1;36TC1;50TC2;50TC2;50TC2;50TC2;40TC2;40TC2;"
                         "40TC2;40TC2;50TC2;60TC2;30C";
// The columns of kF20 without AwardScore, 19 in all. The public tables for 甲组, 乙组 and 丙组 use this
// set, while the overall table keeps the award column.
const char* const kF19 = "ShortName;First;Second;Third;Forth;Fifth;Sixth;Seventh;Eighth;RankScore;DoubledScore;"
                         "AgreementScore;RecordScore;DoubleGoden;DoubleSilver;DoubleBronze;RecordMedals;TotalScore;"
                         "Place_Score";
const char* const kH19 = "代表团;比赛金牌;比赛银牌;比赛铜牌;第四名;第五名;第六名;第七名;第八名;名次分;双计分;协议分;"
                         "破纪录分;双计金牌;双计银牌;双计铜牌;破记录金牌;总积分;排名";
// The widths of kS20 without the 50TC2 that belongs to AwardScore, third from the end.
const char* const kS19 = "60GC;50TC2;50TC2;50TC2;36TC1;36TC1;36TC1;36TC1;36TC1;50TC2;50TC2;50TC2;50TC2;40TC2;40TC2;"
                         "40TC2;40TC2;60TC2;30C";
// The linked gold table and the public one share these fields, but each has headings and widths of
// its own, so those stand with the cases.
const char* const kGoldFields = "Place_Golden;ShortName;Golden;Silver;Bronze;First;Second;Third;DoubleGoden;"
                                "DoubleSilver;DoubleBronze;RecordMedals;AwardGolden;AwardSilver;AwardBronze;"
                                "TotalMedals;Place_Medals";
// The complete argument tail of the details paper, not just its lists. The order by clause is an
// argument apart from the SQL, which leaves the end of the SQL open for the condition of a clicked
// cell.
const char* const kDetailsArgs =
    "M_EventName;GroupName;Gender;EventName;GameDate;Place;MedalType;Medals;Score;RecordScore;AgreementScore;"
    "MedalsAdd;ScoreAdd;RecordType;DelegationName;names|大项;年龄组;性别;小项;比赛日期;获得\r名次;获得\r奖牌;奖牌数;"
    "名次\r计分;破纪录\r加分;协议分\r双计分;加牌数;加分数;纪录\r类别;单位;运动员|"
    "60KC;50KC;40KC;80C;80C;60C;60C;60TC3;60TC3;50TC3;60TC3;60TC3;60TC3;40C;60C;80C|"
    " order by M_EventName,GroupID,EventID ,GameDate,type,Place|该类计牌计分明细||1";
// Shared by the county table of one sport and that of the whole game. The bar at the end leaves an
// empty argument between the widths and the title that lists() puts behind it.
const char* const kCountyLists =
    "Unit2;Golden;Silver;Bronze;Forth;Fifth;Sixth;Seventh;Eighth;RecordMedals;RecordScore;TotalMedals;TotalScore;"
    "Place_Score;Place_Golden|县区名称;金牌;银牌;铜牌;第四名;第五名;第六名;第七名;第八名;破纪录\r加牌;破纪录\r加分;"
    "奖牌\r总数;团体总分;总分排名;金牌排名|80GC;40TC3;40TC3;40TC3;40TC1;40TC1;40TC1;40TC1;40TC1;40TC1;40TC2;40TC3;"
    "50TC3;40C;40C|";
// The columns for a sport without age groups, so there is no GroupName in front. The widths are
// not part of it, because they differ: the sport and day reports begin with 40QKC and 100QKC, the
// event report with 40KC and 100KC.
const char* const kDetailsNoGroups =
    "Gender;EventName;GameDate;Place;MedalType;Medals;Score;RecordScore;AgreementScore;MedalsAdd;RecordType;"
    "DelegationName;names;TypeName|性别;项目;比赛日期;获得\r名次;获得\r奖牌;奖牌数;名次\r计分;破纪录\r加分;协议分\r双计分;"
    "加牌数;纪录\r类别;代表队;运动员;计分\r来源";
// The record list of one sport and that of the whole game have the same columns; they differ in
// the title and the where clause.
const char* const kRecordLists =
    "M_EventName;GroupName;Gender;EventName;DelegationName;Round;ResultTime;RecordType;Result;OldResult;names|"
    "比赛;年龄组;性别;项目;代表队;赛程轮次;日期时间;纪录\r类别;记录成绩;原记录成绩;破纪录\r运动员|"
    "60KC;60KC;40KC;120KC;60C;100C;100C;60C;60C;60C;60C|";
// The Result column can carry words in place of a result: the cases look for 名次双计 and 破纪录双计 under
// that name.
const char* const kDoubleLists =
    "SportName;DelegationName;EventTitle;GameDate;Result;ShowPlace;Medals;Score;doubledelegation|"
    "单项;代表团;比赛小项;比赛日期;成绩;名次;奖牌;计分;运动员|80KC;60KC;120C;60C;60C;36C;36C2;48C2;120C|";

// Joins the pieces with the same bar that separates the recorded arguments. A piece may hold
// several arguments already, as kCountyLists does, so the number of pieces is not the number of
// arguments.
QString lists(std::initializer_list<const char*> parts)
{
    QStringList out;
    for (const char* p : parts)
        out << QString::fromUtf8(p);
    return out.join(QLatin1Char('|'));
}

// One expected library call. ReportSetPrnTitle gets no SQL, so for it the first entry of parts is
// the title itself and rest is not looked at.
struct Call {
    const char* name;
    // A null string, as QString() gives, switches this comparison off, so a call can be checked by
    // its SQL fragments alone.
    QString rest;                    // every argument after the SQL, joined by "|"
    std::vector<const char*> parts;  // fragments the SQL holds
};

struct Case {
    const char* item;
    // The calls that one click makes, in their order; one too many fails as much as one missing.
    std::vector<Call> calls;
};

// The game organisation "O'RG", the sport "S'P" (no age groups on the stand-in), game 29 "示范赛".
std::vector<Case> cases()
{
    const QString scoreTail = QStringLiteral("  order by Place_Score,Golden DESC ");
    // In a linked table the last argument holds one condition per column, separated by semicolons,
    // and an empty place leaves its column without one. In mScoreTableGeneral places 18 and 19 are
    // empty, for AwardScore2 and AwardGames, and place 20 belongs to TotalScore. Tables that make
    // up one document send 0 first and 2 after it.
    return {
        {"mScoreTableGeneral",
         {{"Standard_JumpTable",
           lists({"ShortName;First;Second;Third;Forth;Fifth;Sixth;Seventh;Eighth;RankScore;DoubledScore;AgreementScore;"
                  "RecordScore;DoubleGoden;DoubleSilver;DoubleBronze;RecordMedals;AwardScore2;AwardGames;TotalScore;"
                  "Place_Score",
                  "代表团;比赛\r金牌;比赛\r银牌;比赛\r铜牌;第四名;第五名;第六名;第七名;第八名;名次分;双计分;协议分;破纪录分;"
                  "双计\r金牌;双计\r银牌;双计\r铜牌;破记录\r金牌;输送分;大赛分;总积分;排名",
                  "60GC;50HTC3;50HTC3;50HTC3;36HTC1;36HTC1;36HTC1;36HTC1;36HTC1;50HTC3;50HTC3;50HTC3;50HTC2;40THC3;"
                  "40THC3;40THC3;40THC2;50TC2;50TC2;60HTC3;30C",
                  "", "示范赛团体总分表", "", "", "1",
                  "a.DelegationID=%DelegationID%;#a.MedalType=1&U1-U2 ;#a.MedalType=2&U1-U2 ;#a.MedalType=3&U1-U2 ;"
                  "#a.Place=4&U1-U2;#a.Place=5&U1-U2;#a.Place=6&U1-U2;#a.Place=7&U1-U2;#a.Place=8&U1-U2;#1=1&U1-U2;"
                  "#1=1&U3-U4;#1=1&U5-U6;#1=1&U7-U7;#a.MedalType=1&U3-U6;#a.MedalType=2&U3-U6;#a.MedalType=3&U3-U6;"
                  "#a.MedalType=1&U7-U7;;;#1=1"}),
           {"from IRS_Result_Medals_Score a left outer join Info_Game_Award c", "c.AwardScore10 as AwardGames",
            "  order by Place_Score,Golden DESC "}},
          {"StandardDetailsPaper", QString::fromUtf8(kDetailsArgs), {"from Info_Game_Award a"}}}},
        {"mMedalsTableGeneral",
         {{"Standard_JumpTable",
           lists({kGoldFields,
                  "名次;代表团;金牌总数;银牌总数;铜牌总数;比赛金牌;比赛银牌;比赛铜牌;双计金牌;双计银牌;双计铜牌;破记录\r金牌;"
                  "奖励金牌;奖励银牌;奖励铜牌;奖牌总数;奖牌数\r排名",
                  "40C;60GC;40HTC3;40HTC3;40HTC3;40HTC3;40HTC3;40HTC3;40HTC3;40HTC3;40HTC3;40THC2;40THC2;40THC2;40THC2;"
                  "50HTC3;40C",
                  "", "示范赛综合金牌榜", "", "", "1",
                  ";a.DelegationID=%DelegationID%;#a.MedalType=1&U1-U9 ;#a.MedalType=2&U1-U10;#a.MedalType=3&U1-U11 ;"
                  "#a.MedalType=1&U1-U2 ;#a.MedalType=2&U1-U2 ;#a.MedalType=3&U1-U2 ;#a.MedalType=1&U3-U6;"
                  "#a.MedalType=2&U3-U6;#a.MedalType=3&U3-U6;#a.MedalType=1&U7-U7;#1=1&U9-U11;#1=1&U9-U11;#1=1&U9-U11;"
                  "#a.MedalType<=3;"}),
           {" where a.GameID=29 and a.OrgID='O''RG' and ( TotalScore>0 or TotalMedals>0 ) order by Place_Golden"}},
          {"StandardDetailsPaper", QString::fromUtf8(kDetailsArgs), {}}}},
        {"mScoreTableSport",
         {{"Standard_JumpTable",
           lists({"ShortName;First;Second;Third;Forth;Fifth;Sixth;Seventh;Eighth;RankScore;DoubledScore;AgreementScore;"
                  "RecordScore;DoubleGoden;DoubleSilver;DoubleBronze;RecordMedals;TotalScore;Place_Score",
                  "代表团;金牌;银牌;铜牌;第四名;第五名;第六名;第七名;第八名;名次分;双计分;协议分;破纪\r录分;双计\r金牌;"
                  "双计\r银牌;双计\r铜牌;破记录\r金牌;总积分;总分\r排名",
                  "60GC;40HTC3;40HTC3;40HTC3;40HTC1;40HTC1;40HTC1;40HTC1;40HTC1;50HTC3;40HTC3;40HTC3;40HTC3;40HTC2;"
                  "40HTC3;40HTC3;40HTC3;60HTC3;40C",
                  "", "示范赛田径项目团体总分表", "", "", "1",
                  "a.DelegationID=%DelegationID%;#a.MedalType=1&U1-U2 ;#a.MedalType=2&U1-U2 ;#a.MedalType=3&U1-U2 ;"
                  "#a.Place=4&U1-U2;#a.Place=5&U1-U2;#a.Place=6&U1-U2;#a.Place=7&U1-U2;#a.Place=8&U1-U2;#1=1&U1-U2;"
                  "#1=1&U3-U4;#1=1&U5-U6;#1=1&U7-U7;#a.MedalType=1&U3-U6;#a.MedalType=2&U3-U6;#a.MedalType=3&U3-U6;"
                  "#a.MedalType=1&U7-U7;#1=1"}),
           {"select a.*,a.GoldenM+a.SilverM+a.BronzeM as MedalsM,a.GoldenF+a.SilverF+a.BronzeF as MedalsF,"
            "a.GoldenX+a.SilverX+a.BronzeX as MedalsX,AddMedals=a.AwardGolden+a.RecordMedals,"
            "a.AgreementScore+a.DoubledScore+a.OtherScore as OtherScores,b.ShortName from "
            "IRS_Result_Medals_Score_Event a left outer join Info_Game_Delegations b on a.OrgID=b.OrgID and "
            "a.GameID=b.GameID and a.DelegationID=b.DelegationID where a.GameID=29 and a.SportID='S''P' and "
            "a.OrgID='O''RG'  order by Place_Score,Golden DESC "}},
          {"StandardDetailsPaper", QString::fromUtf8(kDetailsArgs), {" and a.SportID='S''P'"}}}},
        {"mPrnScoreCounty",
         {{"StandardCommonTable", lists({kCountyLists, "示范赛田径项目县区团体总分表", "", "", "0", "1", "32"}),
           {"select a.* from IRS_Result_Score_Event_Unit2 a where a.GameID=29 and a.SportID='S''P' and "
            "a.OrgID='O''RG'  order by Place_Score,Golden DESC "}}}},
        {"mPrnGeneralScoreCounty",
         {{"StandardCommonTable", lists({kCountyLists, "示范赛县区团体总分表", "", "", "0", "1", "32"}),
           {"select a.* from IRS_Result_Score_Unit2 a where a.GameID=29 and a.OrgID='O''RG'  order by "
            "Place_Score,Golden DESC "}}}},
        {"mScoreDetailsSport",
         {{"StandardCommonTable",
           lists({kDetailsNoGroups,
                  "40QKC;100QKC;90KC;60C0;60C;60TC3;60TC3;60TC3;60TC3;60TC3;40C;60C;90C;60C|",
                  "示范赛田径项目计牌计分明细表", "", "", "0", "1", "32"}),
           {"Info_Game_Award_Event a", " order by Gender,a.GameDate,a.EventID,type,a.Place,a.RankNo  "}}}},
        {"mScoreDetailsDateSport",
         {{"StandardCommonTable",
           lists({kDetailsNoGroups,
                  "40QKC;100QKC;90KC;60C0;60C;60TC3;60TC3;60TC3;60TC3;60TC3;40C;60C;90C;60C|",
                  "示范赛田径项目计牌计分明细表", "", "", "0", "1", "32"}),
           {" and a.SportID='S''P' and a.GameDate='2024-06-01' and a.ScoreTypeNo=4 and a.Score>0.0"}}}},
        {"mScoreDetailsEvent",
         {{"StandardCommonTable",
           lists({kDetailsNoGroups,
                  "40KC;100KC;90KC;60C0;60C;60TC2;60TC3;60TC3;60TC3;60TC3;40C;60C;90C;60C|",
                  "示范赛田径项目计牌计分明细表", "", "", "0", "1", "32"}),
           {" and a.SportID='S''P' and a.EventID='XTJ01'"}}}},
        {"mScoreDetailsDate",
         {{"StandardCommonTable",
           lists({"M_EventName;GroupName;Gender;EventName;GameDate;Place;MedalType;Medals;Score;RecordScore;"
                  "AgreementScore;MedalsAdd;RecordType;DelegationName;names;TypeName|大项;年龄组;性别;项目;比赛日期;"
                  "获得\r名次;获得\r奖牌;奖牌数;名次\r计分;破纪录\r加分;协议分\r双计分;加牌数;纪录\r类别;代表队;运动员;"
                  "计分\r来源|60QKC;60QKC;40QKC;100QKC;90KC;50C0;50C;50TC2;60TC2;60TC2;60TC2;60TC;40C;60C;100C;60C|",
                  "示范赛计牌计分明细表【2024-06-01】", "", "", "0", "1", "32"}),
           {" order by a.SportID,c.groupID,Gender,a.GameDate,a.EventID,type,a.Place,a.RankNo "}}}},
        {"mRecordDetailsSport",
         {{"StandardCommonTable", lists({kRecordLists, "示范赛田径项目破纪录汇总表", "", "", "0", "1", "32"}),
           {" where a.GameID=29 and a.OrgID='O''RG' and a.SportID='S''P' order by "
            "a.SportID,a.GroupID,c.Gender,a.EventID,a.GameDate,a.RecordNo"}}}},
        {"mRecordListTotal",
         {{"StandardCommonTable", lists({kRecordLists, "示范赛各单项破纪录汇总表", "", "", "0", "1", "32"}),
           {" where a.GameID=29 and a.OrgID='O''RG' order by a.SportID,a.GroupID,c.Gender,a.EventID,a.GameDate,a.RecordNo",
            "a.GameDate+' '+a.Resulttime as Resulttime", "isnull(a.Round,' ')+a.MatchNo+a.Grouping as Round"}}}},
        {"mDocTotalDate",
         {{"StandardCommonTable",
           lists({"Gamedate;ProcessedUser;M_EventName;DocTypeName;Counts;Counts_Unconfirmed;Counts_confirmed|"
                  "比赛日期;处理用户;比赛项目;上传类别;上传数量;待审核数;已审核数|80KC;80KC;80C;80C;80TC;80TC;80TC|",
                  "示范赛成绩上传统计表", "", "", "0", "1", "32"}),
           {" where a.GameID='29' and a.OrgID='O''RG' and a.Gamedate='2024-06-01' group by "
            "a.Gamedate,a.ProcessedUser,a.SportID,a.DocType order by a.Gamedate,ProcessedUser,M_EventName,a.DocType",
            "' 未处理'"}}}},
        {"mDocDetailsDate",
         {{"StandardCommonTable",
           lists({"Gamedate;M_EventName;EventName;StartTime;DocTypeName;SavedTime;ProcessTime;UsedTime;ProcessedUser;"
                  "Status;ProcessIP|比赛日期;比赛项目;比赛小项;比赛时间;上传类别;上传时间;确认时间;审核耗时\r(分钟);处理用户;"
                  "状态;审核IP|80KC;60KC;180C;60C;60C;80C;80C;60C;80C;60C;80C|",
                  "示范赛成绩上传明细表", "", "", "0", "1", "32"}),
           {"from IRS_Processing_Queue a left outer join IRS_Processing_Docs p", "a.Gamedate='2024-06-01'",
            "order by a.Gamedate desc,M_EventName,EventName,r.StartTime,a.Arrange_No,a.DocType desc",
            "(case when p.DocStatus=11 then '已确认' else '待确认' end) as Status"}}}},
        {"mListAwardScore",
         {{"StandardCommonTable",
           lists({"DelegationName;AwardScore;AwardGolden;AwardScore1;AwardScore2;AwardGolden2;AwardScore3;AwardGolden3;"
                  "AwardScore4;AwardGolden4;AwardScore6;AwardGolden6;AwardScore8;AwardGolden8;AwardScore9;AwardGolden9|"
                  "单位;总加分;总加牌;报名人\r数加分;年度锦标\r赛加分;年度锦标\r赛加牌;奥运会\r加分;奥运会\r加牌;世锦赛\r加分;"
                  "世锦赛\r加牌;亚运会\r加分;亚运会\r加牌;全运会\r加分;全运会\r加牌;全国赛\r加分;全国赛\r加牌|"
                  "60C;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2|",
                  "示范赛加牌加分明细表", "", "", "0", "1", "32"}),
           {"select a.*,b.DelegationName from Info_Game_Award a left outer join Info_Game_Delegations b on "
            "a.OrgID=b.OrgID and a.GameID=b.GameID and a.DelegationID=b.DelegationID where a.GameID='29' and "
            "a.OrgID='O''RG' order by a.DelegationID"}}}},
        {"mListContribution",
         {{"StandardCommonTable",
           lists({"DelegationName;AwardScore;AwardGolden;AwardScore3;AwardGolden3;AwardScore4;AwardGolden4;AwardScore6;"
                  "AwardGolden6;AwardScore8;AwardGolden8;AwardScore10|单位;总分;总金牌;奥运会\r奖励分;奥运会\r金牌;"
                  "世锦赛\r奖励分;世锦赛\r金牌;亚运会\r奖励分;亚运会\r金牌;全运会\r奖励分;全运会\r金牌;输送运动\r员奖励分|"
                  "60C;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2;60TC2|",
                  "示范赛贡献奖明细表", "", "", "0", "1", "32"}),
           {"from Info_Game_Contribution a", "where a.GameID='29' and a.OrgID='O''RG' order by a.DelegationID"}}}},
        {"mDoubleScoreSport",
         {{"StandardCommonTable", lists({kDoubleLists, "示范赛田径双计分明细表", "", "", "0", "1", "0"}),
           {" and a.SportID='S''P'", "'名次双计' as Result", "'破纪录双计' as Result", "999 as Place",
            " order by a.SportID,a.DelegationID,c.GroupShowOrder,c.groupID,a.EventID,type,Place"}}}},
        {"mDoubleScoreList",
         {{"StandardCommonTable", lists({kDoubleLists, "示范赛各单项双计分汇总表", "", "", "0", "1", "0"}),
           {"a.ScoreTypeNo in (0,1,4) and a.MedalType>0", "a.ScoreTypeNo in (0,1,4) and a.MedalType=0",
            "a.ScoreTypeNo in (2,3)"}}}},
        {"mTeamScoreTotal",
         {{"StandardCommonTable",
           lists({"SportName;ShortName;First;Second;Third;Forth;Fifth;Sixth;Seventh;Eighth;RankScore;DoubledScore;"
                  "AgreementScore;RecordScore;DoubleGoden;DoubleSilver;DoubleBronze;RecordMedals;TotalScore;Place_Score|"
                  "单项;代表团;比赛金牌;比赛银牌;比赛铜牌;第四名;第五名;第六名;第七名;第八名;名次分;双计分;协议分;破纪录分;"
                  "双计金牌;双计银牌;双计铜牌;破记录金牌;总积分;排名|60KC;60GC;50TC2;50TC2;50TC2;36TC1;36TC1;36TC1;"
                  "36TC1;36TC1;50TC2;50TC2;50TC2;50TC2;40TC2;40TC2;40TC2;40TC2;60TC2;30C|",
                  "示范赛各单项团体总分汇总表", "", "", "0", "1", "0"}),
           {"from IRS_Result_Medals_Score_Event a", "a.Place_Score<999 order by a.SportID,a.Place_Score,a.TotalScore DESC"}}}},
        {"mTeamScoreGame",
         {{"StandardCommonTable", lists({kF20, kH20, kS20, "", "示范赛综合团体总分表", "", "", "0", "1", "0"}),
           {"select a.*,b.ShortName from IRS_Result_Medals_Score a left outer join Info_Game_Delegations b on "
            "a.OrgID=b.OrgID and a.GameID=b.GameID and a.DelegationID=b.DelegationID where a.GameID=29 and "
            "a.OrgID='O''RG' and a.Place_Score<999 order by a.Place_Score,a.TotalScore DESC"}}}},
        {"mScoreTablePublic",
         {{"StandardCommonTable", lists({kF20, kH20, kS20, "", "示范赛综合团体总分表", "", "", "0", "1", "0"}),
           {"from IRS_Result_Medals_Score a"}},
          {"StandardCommonTable", lists({kF19, kH19, kS19, "", "示范赛甲组团体总分表", "", "", "2", "1", "0"}),
           {"from IRS_Result_Medals_Score_Group a", " and a.GroupTotal='甲组' and a.Place_Score<999"}},
          {"StandardCommonTable", lists({kF19, kH19, kS19, "", "示范赛乙组团体总分表", "", "", "2", "1", "0"}),
           {" and a.GroupTotal='乙组'"}},
          {"StandardCommonTable", lists({kF19, kH19, kS19, "", "示范赛丙组团体总分表", "", "", "2", "1", "0"}),
           {" and a.GroupTotal='丙组'"}},
          {"ReportSetPrnTitle", QString(), {"示范赛总分奖报告"}}}},
        {"mMedalsTablePublic",
         {{"StandardCommonTable",
           lists({kGoldFields,
                  "名次;代表团;金牌总数;银牌总数;铜牌总数;比赛金牌;比赛银牌;比赛铜牌;双计金牌;双计银牌;双计铜牌;破记录金牌;"
                  "奖励金牌;奖励银牌;奖励铜牌;奖牌总数;奖牌数排名",
                  "40C;60GC;40TC2;40TC2;40TC2;40TC2;40TC2;40TC2;40TC2;40TC2;40TC2;40TC2;40TC2;40TC2;40TC2;50TC2;40C", "",
                  "示范赛综合金牌榜", "", "", "0", "1", "0"}),
           {" and a.Place_Golden<999 order by a.Place_Golden"}},
          {"StandardCommonTable",
           lists({"Place_Golden;ShortName;Golden;Silver;Bronze;First;Second;Third;DoubleGoden;DoubleSilver;DoubleBronze;"
                  "RecordMedals;TotalMedals;Place_Medals",
                  "名次;代表团;金牌总数;银牌总数;铜牌总数;比赛金牌;比赛银牌;比赛铜牌;双计金牌;双计银牌;双计铜牌;破记录金牌;"
                  "奖牌总数;奖牌数排名",
                  "40C;60GC;40TC2;40TC2;40TC2;40TC2;40TC2;40TC2;40TC2;40TC2;40TC2;40TC2;50TC2;40C", "",
                  "示范赛甲组金牌榜", "", "", "2", "1", "0"}),
           {" and a.GroupTotal='甲组' and a.Place_Golden<999 order by a.Place_Golden"}},
          {"StandardCommonTable", QString(), {" and a.GroupTotal='乙组'"}},
          {"StandardCommonTable", QString(), {" and a.GroupTotal='丙组'"}},
          {"ReportSetPrnTitle", QString(), {"示范赛金牌奖报告"}}}},
        {"mExportSchedule",
         {{"StandardCommonTable",
           lists({"GameDate;StartTime;Gender;GroupName;EventName;Round;Match;AllRound;VenueName|日期;时间;性别;组别;项目;"
                  "赛程;场次;全能;场馆|60C;60C;40C;60C;80C;60C;60C;60C;60C|",
                  "示范赛竞赛日程明细表", "", "", "0", "1", "32"}),
           {"select a.GameDate,a.StartTime,(case upper(c.Gender) when 'M' then '男子' when 'F' then '女子' else '混合' "
            "end) as Gender,c.GroupName,e.EventName,a.Round,a.Grouping as [Match],a.MatchNo as AllRound,v.VenueName,"
            "a.Arrange_No from IRS_Arrange_Event a left outer join Info_Game_Sport_Events e on a.OrgID=e.OrgID and "
            "a.GameID=e.GameID and a.SportID=e.SportID and a.EventID=e.EventID left outer join Info_Game_Sport_Groups c "
            "on a.OrgID=c.OrgID and a.GameID=c.GameID and a.SportID=c.SportID and a.GroupID=c.GroupID left outer join "
            "Info_Game_Sport_Venue v on a.OrgID=v.OrgID and a.GameID=v.GameID and a.SportID=v.SportID and "
            "a.VenueID=v.VenueID where a.OrgID='O''RG' and a.GameID=29 and a.SportID='S''P' order by "
            "a.GameDate,a.StartTime,a.Arrange_No"}}}},
    };
}

}  // namespace

// Runs each entry of cases() with an organisation id and a sport id that both contain a quote, so
// one pass checks the composed texts and the quoting together.
TEST_F(IrsReportTest, EveryTableItemHandsItsTextsToTheLibraryWithQuotesDoubled)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.item);
        // The state is set anew for each item, so that none can lean on what the item before it
        // left in the page.
        setState(QStringLiteral("O'RG"), QStringLiteral("S'P"));
        calls();
        trigger(c.item);
        const std::vector<RecordedCall> got = calls();
        QStringList expected;
        for (const Call& call : c.calls)
            expected << QString::fromLatin1(call.name);
        // Equal lists of names also have equal lengths, which the index into c.calls below relies
        // on. With a difference the test stops here.
        ASSERT_EQ(names(got), expected);
        for (std::size_t i = 0; i < got.size(); ++i) {
            const Call& want = c.calls[i];
            const QStringList& args = got[i].args;
            // The std::string makes this a comparison of text; two plain char pointers would be
            // compared by address. The title call has no SQL, so the checks further down do not
            // fit it.
            if (want.name == std::string("ReportSetPrnTitle")) {
                EXPECT_EQ(args, QStringList{utf8Text(want.parts.front())});
                continue;
            }
            ASSERT_FALSE(args.isEmpty());
            const QString sql = args.first();
            if (!want.rest.isNull()) {
                EXPECT_EQ(args.mid(1).join(QLatin1Char('|')), want.rest) << i;
            }
            for (const char* part : want.parts)
                EXPECT_TRUE(sql.contains(utf8Text(part))) << part << "\n" << sql.toStdString();
            // Every value went through the quoting: never a bare quote inside a value.
            EXPECT_TRUE(sql.contains(QStringLiteral("'O''RG'"))) << sql.toStdString();
            // O''RG does not contain O'RG, because a second quote stands before the R. So this
            // finds an id that went in undoubled, even where another place in the same SQL has it
            // right.
            EXPECT_FALSE(sql.contains(QStringLiteral("O'RG"))) << sql.toStdString();
            EXPECT_FALSE(sql.contains(QStringLiteral("S'P"))) << sql.toStdString();
        }
    }
}

TEST_F(IrsReportTest, TheDrillDownDetailsHaveTheirPartsConditionsAndColumns)
{
    // The sport's report is made of parts 0 to 7, the game's reports of parts 0 to 10.
    // sportCondition says whether the parts are limited to the chosen sport.
    struct Kind {
        const char* item;
        int parts;
        bool sportCondition;
    } kinds[] = {{"mScoreTableSport", 8, true}, {"mScoreTableGeneral", 11, false},
                 {"mMedalsTableGeneral", 11, false}, {"mSchoolScore", 11, false}};
    // The 24 columns that each part has to give, in this order. A union matches columns by
    // position and takes the names from its first part, so two columns swapped in a later part
    // would land under each other's heading.
    const QStringList columns = QStringLiteral(
        "type,TypeName,ScoreAdd,groupID,M_EventID,M_EventName,DelegationName,GameDate,EventID,EventName,Arrange_No,"
        "Place,Score,AgreementScore,RecordScore,RecordType,RankNo,MedalType,Medals,MedalsAdd,names,GroupName,"
        "SumMedalType,Gender").split(',');
    // The columns of a select, read as the names they come out under.
    const auto selected = [](const QString& part) {
        // The 7 is the length of the word select and its space. The list ends at the first from,
        // so this reading needs selects that have no subquery among their columns.
        QString list = part.mid(7, part.indexOf(QStringLiteral(" from ")) - 7);
        QStringList out;
        int depth = 0, start = 0;
        // The extra step at i == size closes the last column, and the size is tested first so that
        // list[i] is not read there. Commas inside brackets do not separate: isnull(a.Round,' ')
        // stays in one piece.
        for (int i = 0; i <= list.size(); ++i) {
            if (i == list.size() || (list[i] == ',' && depth == 0)) {
                const QString item = list.mid(start, i - start).trimmed();
                // The last as is the one before the column's own name, even if a cast inside the
                // column has another. So a.RecordNo as Arrange_No is read as Arrange_No, and
                // a.Place, which has no as, as Place.
                const int as = item.lastIndexOf(QStringLiteral(" as "));
                out << (as >= 0 ? item.mid(as + 4) : item.section('.', -1));
                start = i + 1;
            } else if (list[i] == '(') {
                ++depth;
            } else if (list[i] == ')') {
                --depth;
            }
        }
        return out;
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.item);
        setState(QStringLiteral("O'RG"), QStringLiteral("S'P"));
        calls();
        trigger(k.item);
        std::vector<RecordedCall> got = calls();
        // Calls ahead of the linked table are dropped, as this test is about the pair of summary
        // and details.
        while (!got.empty() && got.front().name != "Standard_JumpTable")
            got.erase(got.begin());
        ASSERT_EQ(names(got), (QStringList{"Standard_JumpTable", "StandardDetailsPaper"}));
        EXPECT_EQ(got[0].args.value(8), "1");
        const QStringList parts = unionParts(got[1].args.first());
        // The checks below index parts up to 7, so the count has to be right before they run.
        ASSERT_EQ(parts.size(), k.parts);
        for (int i = 0; i < parts.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(selected(parts[i]), columns);
            // The type value is the part's position counted from 0, so part 6 begins with select 6
            // as type. A part put in between would renumber those after it.
            EXPECT_TRUE(parts[i].startsWith(QStringLiteral("select %1 as type,").arg(i)));
            // Compared with the flag and not just looked for: a sport condition in one of the
            // game's reports would be as wrong as a missing one in the sport's report.
            EXPECT_EQ(parts[i].contains(QStringLiteral(" and a.SportID='S''P'")), k.sportCondition);
            // The conditions close each part, so a drill-down can append its own.
            EXPECT_GT(parts[i].lastIndexOf(QStringLiteral(" where a.GameID=29 and a.OrgID='O''RG'")),
                      parts[i].lastIndexOf(QStringLiteral(" join ")));
        }
        // Part 1 takes the entries of type 4 with a score above 0. Part 6 gives the record's
        // number in the Arrange_No column, and part 7 gives the fixed text 单项加分 as its event name.
        EXPECT_TRUE(parts[1].endsWith(QStringLiteral(" and a.ScoreTypeNo=4 and a.Score>0.0")));
        EXPECT_TRUE(parts[6].contains(QStringLiteral("a.RecordNo as Arrange_No")));
        EXPECT_TRUE(parts[7].contains(utf8Text("'单项加分' as EventName")));
    }
    // The placings summary's school and merged scores are no links.
    setState(QStringLiteral("O'RG"), QStringLiteral("S'P"));
    calls();
    trigger("mSchoolScore");
    std::vector<RecordedCall> got = calls();
    // size() is unsigned, so with fewer than two calls the subtraction below would wrap round to a
    // huge index.
    ASSERT_GE(got.size(), 2u);
    const RecordedCall& table = got[got.size() - 2];
    ASSERT_EQ(table.name, "Standard_JumpTable");
    // There are 15 widths here but 11 conditions in argument 9, so the last four columns have
    // none.
    EXPECT_EQ(table.args.value(3),
              "60GC;40HTC3;40HTC3;40HTC3;40HTC1;40HTC1;40HTC1;40HTC1;40HTC1;40HTC2;40HTC2;40C;40TC2;40TC2;40C");
    EXPECT_EQ(table.args.value(5), utf8Text("示范赛各代表团获得名次汇总"));
    // The conditions in order: the unit, the places 1 to 8 one by one, places up to 3 together,
    // and last the entry with U7.
    EXPECT_EQ(table.args.value(9), "a.DelegationID=%DelegationID%;#a.Place=1&U1 ;#a.Place=2&U1 ;#a.Place=3&U1 ;"
                                   "#a.Place=4&U1;#a.Place=5&U1;#a.Place=6&U1;#a.Place=7&U1;#a.Place=8&U1;"
                                   "#a.Place<=3&U1;#1=1&U7");
}

TEST_F(IrsReportTest, GuardsRecordNothing)
{
    // The ids -1 and 0 are different states. A table such as mScoreTableGeneral stops at -1 but
    // runs for 0, as the end of this test shows, while the game summaries stop at both.
    struct Guard {
        const char* what;
        int gameId;
        bool sport;
        std::vector<const char*> items;
    } guards[] = {
        {"no sport", 29, false,
         {"mScoreTableSport", "mTeamScoreSport", "mScoreDetailsSport", "mScoreDetailsDateSport", "mScoreDetailsDate",
          "mScoreDetailsEvent", "mPrnScoreCounty", "mSumScoreCounty", "mDocTotalDate", "mDocDetailsDate", "mRankList",
          "mResultAthleteList_Sport", "mResultTotal_Sport"}},
        {"page never opened", -1, true,
         {"mScoreTableGeneral", "mMedalsTableGeneral", "mScoreTableSport", "mPrnScoreCounty", "mPrnGeneralScoreCounty",
          "mScoreTablePublic", "mMedalsTablePublic", "mTeamScoreTotal", "mTeamScoreGame", "mDoubleScoreSport",
          "mDoubleScoreList", "mGameSum", "mGameSum_Week"}},
        {"no game chosen", 0, true, {"mGameSum", "mGameSum_Week"}},
    };
    for (const Guard& g : guards) {
        for (const char* item : g.items) {
            SCOPED_TRACE(std::string(g.what) + " " + item);
            setState("DEMO03", g.sport ? QStringLiteral("XTJ") : QString());
            page->CurGameID = g.gameId;
            calls();
            // The log is emptied for each item, so a request found below was sent by this item.
            server().clearRequests();
            trigger(item);
            EXPECT_TRUE(calls().empty());
            EXPECT_TRUE(server().requests("Interface_Wechat_Function").empty());
            EXPECT_TRUE(server().requests("APP_VRS_SumScore_County").empty());
            // Without a sport the item says what to choose first; without a game it stays quiet.
            EXPECT_EQ(DialogService::ShownTexts().size(), g.sport ? 0 : 1);
            // The texts pile up otherwise, and the expected count of one message would hold for
            // the first item only.
            DialogService::ClearShownTexts();
        }
    }
    // A day report needs a date, an event report an event.
    setState("DEMO03", "XTJ");
    // The sport stays set while date and event are emptied, so a missing sport is not what stops
    // the three items below.
    page->ItemGameDate.clear();
    page->ItemEventID.clear();
    calls();
    for (const char* item : {"mScoreDetailsDateSport", "mScoreDetailsDate", "mScoreDetailsEvent"})
        trigger(item);
    EXPECT_TRUE(calls().empty());
    // Three items give three messages, in the order they were triggered. The event report asks for
    // the event's schedule although the date is missing as well.
    EXPECT_EQ(DialogService::ShownTexts(), (QStringList{utf8Text("请先在赛事目录中选择比赛日期！"),
                                                        utf8Text("请先在赛事目录中选择比赛日期！"),
                                                        utf8Text("请先在赛事目录中选择比赛小项日程！")}));
    // Items without a guard run for game 0 and produce tables without rows.
    page->CurGameID = 0;
    trigger("mListAwardScore");
    trigger("mScoreTableGeneral");
    EXPECT_EQ(names(calls()), (QStringList{"StandardCommonTable", "Standard_JumpTable", "StandardDetailsPaper"}));
}

TEST_F(IrsReportTest, ScoreDetailLayoutsFollowTheSportsAgeGroups)
{
    // The demo's athletics has two age groups, its swimming one.
    struct Layout {
        // The two layouts differ at the front. With two age groups the table opens with GroupName
        // and sorts by group first; with one group, or with none as in cases(), it opens with
        // Gender.
        const char* sport;
        const char* fieldsStart;
        const char* order;
    } layouts[] = {
        {"XTJ", "GroupName;Gender;", " order by c.groupID,Gender,a.GameDate,a.EventID,type,a.Place,a.RankNo "},
        {"XYY", "Gender;", " order by Gender,a.GameDate,a.EventID,type,a.Place,a.RankNo  "},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.sport);
        // The empty third argument is the sport's name. When it is left off, the name is 田径, as
        // the titles in cases() show.
        setState("DEMO03", l.sport, QString());
        calls();
        trigger("mScoreDetailsSport");
        const std::vector<RecordedCall> got = calls();
        ASSERT_EQ(names(got), QStringList{"StandardCommonTable"});
        EXPECT_TRUE(got[0].args.value(1).startsWith(l.fieldsStart));
        // The blanks at the end of the order texts are compared too: one after the order with
        // groups, two after the other.
        EXPECT_TRUE(got[0].args.first().endsWith(l.order));
        // Right after a sport pick the name is empty: the game name runs into the title word.
        EXPECT_EQ(got[0].args.value(5), utf8Text("示范赛项目计牌计分明细表"));
    }
    setState("DEMO03", "XTJ");
    calls();
    // The four reports run in the same order as the members table below, which is read with the
    // same index.
    trigger("mScoreDetailsSport");
    trigger("mScoreDetailsDateSport");
    trigger("mScoreDetailsEvent");
    trigger("mScoreDetailsDate");
    const std::vector<RecordedCall> got = calls();
    ASSERT_EQ(got.size(), 4u);
    // These are the widths for a sport without groups, with 60QKC put in front for GroupName. The
    // event report has the same numbers, but KC where this one has QKC.
    EXPECT_EQ(got[0].args.value(3),
              "60QKC;40QKC;100QKC;90KC;60C0;60C;60TC3;60TC3;60TC3;60TC3;60TC3;40C;60C;90C;60C");
    EXPECT_EQ(got[2].args.value(3), "60KC;40KC;100KC;90KC;60C0;60C;60TC3;60TC3;60TC3;60TC3;60TC3;40C;60C;90C;60C");
    // Sources 0-7 for the sport, 0-6 for the others; the score conditions per member.
    struct Member {
        int parts;
        // The reports do not agree on this condition. The sport report takes source 1 whatever its
        // score, the report for one day of the sport demands a score above 0 there too, and the
        // event report demands it nowhere.
        std::vector<int> positive;  // sources whose part demands a score above 0
        const char* scope;
    } members[] = {{8, {0, 2, 3, 4, 5, 6}, " and a.SportID='XTJ'"},
                   {7, {0, 1, 2, 3, 4, 5, 6}, " and a.SportID='XTJ' and a.GameDate='2024-06-01'"},
                   {7, {}, " and a.SportID='XTJ' and a.EventID='XTJ01'"},
                   {7, {0, 2, 3, 4, 5, 6}, " where a.GameID=29 and a.OrgID='DEMO03' and a.GameDate='2024-06-01'"}};
    // Read by source number: 0 is the rank list, 1 to 5 read the same table and are told apart by
    // typeNos, 6 holds the records, and 7 holds the awards, which the sport report alone has.
    const char* const sources[] = {"IRS_Result_RankList a", "IRS_Result_Agreement_Double_Score a",
                                   "IRS_Result_Agreement_Double_Score a", "IRS_Result_Agreement_Double_Score a",
                                   "IRS_Result_Agreement_Double_Score a", "IRS_Result_Agreement_Double_Score a",
                                   "IRS_Result_Record_score a", "Info_Game_Award_Event a"};
    // The type numbers do not follow the source numbers: source 1 is type 4, and sources 2 to 5
    // are types 0 to 3.
    const char* const typeNos[] = {"", " and a.ScoreTypeNo=4", " and a.ScoreTypeNo=0", " and a.ScoreTypeNo=1",
                                   " and a.ScoreTypeNo=2", " and a.ScoreTypeNo=3", "", ""};
    for (int m = 0; m < 4; ++m) {
        SCOPED_TRACE(m);
        const QStringList parts = unionParts(got[m].args.first());
        // A wrong count ends the test here, since members, sources and typeNos would no longer
        // line up with the parts.
        ASSERT_EQ(parts.size(), members[m].parts);
        for (int s = 0; s < parts.size(); ++s) {
            SCOPED_TRACE(s);
            EXPECT_TRUE(parts[s].startsWith(QStringLiteral("select %1 as type,").arg(s)));
            EXPECT_TRUE(parts[s].contains(QStringLiteral(" from ") + sources[s]));
            EXPECT_TRUE(parts[s].contains(members[m].scope));
            EXPECT_TRUE(parts[s].contains(typeNos[s]));
            const bool positive = std::count(members[m].positive.begin(), members[m].positive.end(), s) > 0;
            // Compared both ways: one condition too many would drop entries with a score of 0 from
            // the list, and one too few would let them in.
            EXPECT_EQ(parts[s].contains(" and a.Score>0.0"), positive);
        }
    }
    // The day report covers all sports, so a sport condition left in it would cut it down to the
    // chosen one.
    EXPECT_FALSE(got[3].args.first().contains(" and a.SportID='"));
    // Part 7 exists here because the count of 8 was asserted above. It takes no group from its
    // table and gives the fixed value '01' instead.
    EXPECT_TRUE(unionParts(got[0].args.first())[7].contains("'01' as groupID"));
}

// Every item of the report menu, and the schedule list, on the demo game:
// each SQL text the library is handed and each query the page sends itself
// runs on the demo's tables (the page's own texts replayed in their order,
// its drops last, so that a table the page made for its report is still
// there).
TEST_F(IrsReportTest, EveryReportItemRunsOnTheDemoTables)
{
    // Tells SQL from other first arguments, such as the title of a paper or the cells of a row.
    // Leading blanks and letters of either case are accepted.
    static const QRegularExpression selectText(QStringLiteral("^\\s*select\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    int checked = 0;
    // actions() returns the list by value, so the entry added next does not change the menu
    // itself.
    QList<QAction*> items = page->pmReport->actions();
    items << page->mExportSchedule;
    for (QAction* action : items) {
        // The export writes files; its query is checked with the export.
        if (action->isSeparator() || action->objectName() == QLatin1String("mResultDocPDF"))
            continue;
        SCOPED_TRACE(action->objectName().toStdString());
        setState("DEMO03", "XTJ");
        calls();
        server().clearRequests();
        DialogService::UseScript(true);
        // The county recount asks before it starts, and without a waiting Yes it would not reach
        // its table. An item that does not ask leaves the answer unused.
        DialogService::PushAnswer(DialogService::Yes);
        action->trigger();
        // Messages about a failure carry the word 失败, as 统计失败 does. This catches a query that
        // failed while the page itself was running, apart from the replay below.
        for (const QString& text : DialogService::ShownTexts())
            EXPECT_FALSE(text.contains(utf8Text("失败"))) << text.toStdString();

        std::vector<std::string> replay, drops;
        // Both branches of the conditional are vectors, so it yields the chosen vector itself and
        // not a copy; push_back changes that one.
        for (const auto& request : server().requests("APP_Open_Sql"))
            (QString::fromStdString(request.sqlText).trimmed().startsWith(QLatin1String("drop"), Qt::CaseInsensitive)
                 ? drops
                 : replay)
                .push_back(request.sqlText);
        // Calls without arguments, such as ReportShowForm, are left out first, because first()
        // needs a list that is not empty.
        for (const RecordedCall& call : calls())
            if (!call.args.isEmpty() && selectText.match(call.args.first()).hasMatch())
                replay.push_back(call.args.first().toStdString());
        // For the upload statistics the replay becomes: select into the fresh table, the library's
        // query that joins it, then the drop. In the page's own log the drop stands before the
        // library's text is added.
        replay.insert(replay.end(), drops.begin(), drops.end());
        for (const std::string& sql : replay) {
            std::string error;
            // EXPECT lets the loop go on, so one run names each statement that fails, with the
            // database's error and the SQL as it was sent.
            EXPECT_TRUE(devserver::Server::seedDatabase(database, devserver::Server::rewriteSql(sql), &error))
                << error << "\n" << sql;
            ++checked;
        }
    }
    // The loops above would also pass if nothing had been recorded. The lower bound makes sure
    // that statements were really run.
    EXPECT_GT(checked, 30);
}

// The report menu of a right-click prints for the catalogue item under the
// pointer, not for the one clicked before.
TEST_F(IrsReportTest, TheRightClickMenuPrintsForTheItemUnderThePointer)
{
    openSport(utf8Text("田径"));
    QTreeWidget* tree = page->treeDocCatalog;
    QTreeWidgetItem* first = nullptr;
    QTreeWidgetItem* other = nullptr;
    // Looks for two schedule nodes and stops when the second is found. Nodes without a schedule id
    // or an event id are passed over, since the report needs an event.
    for (QTreeWidgetItemIterator it(tree); *it && !other; ++it) {
        const QString event = TreeBuild::NodeText(*it, "eventid");
        if (TreeBuild::NodeText(*it, "scheduleid").isEmpty() || event.isEmpty())
            continue;
        // A second schedule of the same event will not do: the SQL would hold the same event id
        // for both nodes, and the last check could not tell which one was used.
        if (!first)
            first = *it;
        else if (event != TreeBuild::NodeText(first, "eventid"))
            other = *it;
    }
    ASSERT_TRUE(first && other);
    const QString wanted = TreeBuild::NodeText(other, "eventid");
    leftClickAt(tree, shownItemPoint(tree, first));
    // The first event has to be in the page before the right click. Otherwise a menu that went by
    // the earlier click would not print a wrong event and would not be noticed.
    ASSERT_EQ(page->ItemEventID, TreeBuild::NodeText(first, "eventid"));
    calls();

    // There is no left click on the other node before this, so the right click alone has to move
    // the page to it.
    rightClickAt(tree, shownItemPoint(tree, other));
    ASSERT_EQ(openedMenu(), page->pmReport);
    // The item is chosen in the menu that was opened, and not through trigger(), so the state is
    // tested as the right click left it.
    ASSERT_TRUE(chooseMenuItem(page->pmReport, page->mScoreDetailsEvent));
    const auto made = calls();
    ASSERT_EQ(made.size(), 1u) << names(made).join(' ').toStdString();
    // Had the page kept the earlier item, the id here would be that of the first node, which
    // differs from wanted by the choice made in the loop.
    EXPECT_TRUE(made[0].args.value(0).contains("a.EventID='" + wanted + "'")) << made[0].args.value(0).toStdString();
}

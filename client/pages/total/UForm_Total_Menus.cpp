// The page's two menus, every entry with its Tag and group index, and the
// role rules applied as each menu opens.
#include "UForm_Total.h"

#include "DataModule.h"

#include <QAction>
#include <QMenu>

namespace {

using TotalHandler = void (TFrmTotal::*)(QObject*);

// One entry; a null text is a separator row of dashes, a null handler an
// entry without a command.
struct TotalMenuEntry {
    const char* name;
    const char* text;
    int tag;
    int groupIndex;
    TotalHandler handler;
};

void markTotalEntry(QAction* a, const char* name, int tag, int groupIndex)
{
    a->setObjectName(QString::fromLatin1(name));
    if (tag)
        a->setData(tag);
    a->setProperty("GroupIndex", groupIndex);
}

void fillTotalMenu(TFrmTotal* page, QMenu* menu, std::initializer_list<TotalMenuEntry> entries, int dashes = 39)
{
    for (const TotalMenuEntry& e : entries) {
        QAction* a = menu->addAction(e.text ? QString::fromUtf8(e.text) : QString(dashes, QLatin1Char('-')));
        markTotalEntry(a, e.name, e.tag, e.groupIndex);
        if (e.handler) {
            const TotalHandler h = e.handler;
            QObject::connect(a, &QAction::triggered, page, [page, a, h] { (page->*h)(a); });
        }
    }
}

QMenu* addTotalSubmenu(QMenu* parent, const char* name, const char* text, int tag = 0, int groupIndex = 0)
{
    auto* sub = new QMenu(QString::fromUtf8(text), parent);
    sub->setObjectName(QString::fromLatin1(name));
    markTotalEntry(sub->menuAction(), name, tag, groupIndex);
    parent->addMenu(sub);
    return sub;
}

void setTotalEntry(QMenu* menu, const char* name, bool on, void (QAction::*set)(bool))
{
    if (auto* a = menu->findChild<QAction*>(QString::fromLatin1(name)))
        (a->*set)(on);
}

}  // namespace

void TFrmTotal::createMenus()
{
    using T = TFrmTotal;
    const TotalHandler report = &T::mListApproveOKClick;
    const TotalHandler school = &T::MenuItem6Click;
    const TotalHandler none = &T::ReportNotOfferedClick;

    pmReport_Athlete_Enroll = new QMenu(this);
    pmReport_Athlete_Enroll->setObjectName(QStringLiteral("pmReport_Athlete_Enroll"));
    QMenu* m = pmReport_Athlete_Enroll;
    fillTotalMenu(this, addTotalSubmenu(m, "MenuItem131", "运动员注册分类名单"),
                  {{"mListApproveOK", "年度注册合格名单", 120, 0, report},
                   {"MenuItem130", "外地户籍运动员名单", 121, 0, report},
                   {"mListNonLocalNew", "外地户籍运动员名单（仅首次注册）", 115, 0, report},
                   {"MenuItem71", "优秀队运动员名单", 122, 0, report},
                   {"MenuItem72", "交流运动员名单", 123, 0, report},
                   {"MenuItem121", "双计分运动员名单", 124, 0, report},
                   {"MenuItem122", "身份证即将过期运动员名单", 125, 0, report},
                   {"MenuItem62", "参赛年龄与出生年份不符汇总名单", 126, 0, report},
                   {"MenuItem135", "全国注册有效运动员名单", 127, 0, report},
                   {"MenuItem136", "外地户籍未全国注册名单", 128, 0, report},
                   {"MenuItem137", "外地户籍已全国注册名单", 129, 0, report},
                   {"MenuItem138", "首次注册外地户籍有参赛年龄名单", 116, 0, report},
                   {"MenuItem139", "首次注册外地户籍无参赛年龄名单", 117, 0, report}});
    fillTotalMenu(this, addTotalSubmenu(m, "MenuItem125", "申报汇总表", 102),
                  {{"MenuItem182", "首次注册申报汇总表", 102, 0, report},
                   {"MenuItem126", "年度确认申报汇总表", 103, 0, report}});
    fillTotalMenu(this, addTotalSubmenu(m, "mStandardTotal_Declare", "年度注册统计表"),
                  {{"MenuItem183", "年度注册申报统计表（按单位）", 142, 0, report},
                   {"MenuItem61", "年度注册申报统计表（按项目）", 152, 0, report},
                   {"MenuItem26", "年度注册合格统计表（按单位）", 145, 0, report},
                   {"MenuItem29", "年度注册合格统计表（按项目）", 155, 0, report},
                   {"mLine_Declare1", nullptr, 0, 0, nullptr},
                   {"mEnroll_Total_Age", "当年可参赛运动员统计表(参赛年龄)", 0, 0, none},
                   {"mEnroll_Total_Declare_Age", "当年已申报运动员统计表(参赛年龄)", 0, 0, none},
                   {"mEnroll_Total_School_Grade", "当年可参赛运动员统计表(就读学校+年级)", 0, 0, none},
                   {"mEnroll_Total_School_Sport", "当年注册运动员统计表(体校+队伍)", 0, 0, none},
                   {"mEnroll_Total_School_Sport2", "当年注册运动员统计表(非体校+队伍)", 0, 0, none},
                   {"mmEnroll_Total1", "当年可参赛运动员统计表(单位)", 0, 0, none},
                   {"mmEnroll_Total2", "当年可参赛运动员统计表(项目)", 0, 0, none},
                   {"mmEnroll_Total3", "当年可参赛运动员统计表(学籍年级)", 0, 0, none},
                   {"mLine_Declare2", nullptr, 0, 0, nullptr},
                   {"MenuItem123", "年度注册合格运动员统计表", 135, 0, report},
                   {"MenuItem155", "年度报名参赛运动员统计表", 149, 0, report},
                   {"mEnroll_Total_PrintCard", "年度需制证运动员统计表", 0, 0, none}});
    fillTotalMenu(this, addTotalSubmenu(m, "mListChangeSport", "注册变更办理名单"),
                  {{"MenuItem180", "年度转项办理名单", 156, 0, report},
                   {"mListChangeUnit", "年度交流办理名单", 157, 0, report},
                   {"mListDoubleScore", "年度协议计分办理名单", 158, 0, report},
                   {"mListTrainingBase", "年度“示范基地”联合培养名单", 159, 0, report}});
    fillTotalMenu(this, addTotalSubmenu(m, "mListEnrollTotal", "系统数据统计表"),
                  {{"MenuItem184", "既有注册登记人数统计表", 136, 0, report},
                   {"MenuItem132", "注册已过期人数统计表", 137, 0, report},
                   {"MenuItem133", "注册备案人数统计表", 138, 0, report},
                   {"MenuItem134", "注册退役人数统计表", 139, 0, report}});
    fillTotalMenu(this, addTotalSubmenu(m, "MenuItem5", "学校组注册汇总表"),
                  {{"MenuItem6", "学校组注册申报汇总表", 182, 0, school},
                   {"MenuItem8", "学校组注册资料不全名单", 183, 0, school},
                   {"MenuItem15", "学校组注册待审核名单", 184, 0, school},
                   {"MenuItem16", "学校组注册审核退回名单", 185, 0, school},
                   {"MenuItem17", "学校组注册审核通过名单", 186, 0, school},
                   {"MenuItem18", "学校组注册审核结果清单", 187, 0, school},
                   {"mNonLocalSchool", "学校组省外户籍名单", 188, 0, school},
                   {"mLine_School", nullptr, 0, 0, nullptr},
                   {"mTotal_SchoolEnroll_Unit", "学校组注册统计表（单位）", 170, 0, school},
                   {"mTotal_SchoolEnroll_Sport", "学校组注册统计表（项目）", 171, 0, school}},
                  30);
    fillTotalMenu(this, addTotalSubmenu(m, "mAthleteList_UnitDeclare", "二级单位资料清单"),
                  {{"MenuItem19", "二级单位申报名单", 190, 0, report},
                   {"MenuItem20", "二级单位资料不全名单", 191, 0, report},
                   {"MenuItem21", "二级单位可参赛名单", 192, 0, report},
                   {"MenuItem23", "二级单位省外户籍名单", 193, 0, report}});

    pmList_Athlete_Enroll = new QMenu(this);
    pmList_Athlete_Enroll->setObjectName(QStringLiteral("pmList_Athlete_Enroll"));
    m = pmList_Athlete_Enroll;
    fillTotalMenu(this, addTotalSubmenu(m, "mListEnroll", "首次注册申报名单"),
                  {{"mEnroll_List_New", "首次注册申报汇总名单", 0, 0, nullptr},
                   {"mEnroll_List_New_1", "首次注册申报资料不全清单", 0, 0, nullptr},
                   {"mEnroll_List_New_2", "首次注册审核退回清单", 0, 0, nullptr},
                   {"mEnroll_List_New_3", "首次注册审核结果清单", 0, 0, nullptr},
                   {"MenuItem37", "首次注册审核通过清单", 0, 0, nullptr},
                   {"MenuItem128", "首次注册外地户籍运动员名单", 0, 0, nullptr},
                   {"MenuItem28", "首次注册待审核清单", 0, 0, nullptr}});
    fillTotalMenu(this, addTotalSubmenu(m, "mListConfirm", "年度确认申报名单"),
                  {{"mEnroll_List_Confirm", "年度确认申报汇总名单", 0, 0, nullptr},
                   {"mEnroll_List_Confirm_1", "年度确认申报身份证过期名单", 0, 0, nullptr},
                   {"mEnroll_List_Confirm_2", "年度确认审核结果清单", 0, 0, nullptr},
                   {"MenuItem58", "年度确认审核通过清单", 0, 0, nullptr},
                   {"MenuItem30", "年度确认待审核清单", 0, 0, nullptr}});
    QMenu* athletes = addTotalSubmenu(m, "mListAthlete", "合格运动员分类名单");
    fillTotalMenu(this, athletes,
                  {{"MenuItem9", "无参赛年龄运动员汇总清单", 0, 1, nullptr},
                   {"MenuItem10", "外地户籍运动员汇总清单", 0, 1, nullptr},
                   {"MenuItem11", "港澳籍运动员汇总清单", 0, 0, nullptr},
                   {"MenuItem12", "优秀队运动员汇总清单", 0, 1, nullptr},
                   {"MenuItem13", "已交流运动员汇总清单", 0, 1, nullptr},
                   {"MenuItem14", "双计分运动员汇总清单", 0, 1, nullptr},
                   {"MenuItem1", "身份证即将到期运动员清单", 0, 1, nullptr}});
    // The national entry opens its sub-lists; its own list is the sub-menu's first entry.
    fillTotalMenu(this, addTotalSubmenu(athletes, "mListNationEnroll", "全国注册运动员汇总清单", 0, 1),
                  {{"mListNationEnroll_Summary", "全国注册运动员汇总清单", 0, 1, nullptr},
                   {"mListNationAll", "历年注册过的全部名单", 0, 0, nullptr},
                   {"mListNationValid", "本年度有效注册名单（含备案有效）", 0, 0, nullptr},
                   {"mListNationValid2", "本年度有效注册名单（不含备案）", 0, 0, nullptr},
                   {"mListNationRecord", "本年度有效备案名单", 0, 0, nullptr}});
    fillTotalMenu(this, athletes,
                  {{"mListFitnessOK", "年度体能测试成绩汇总名单", 0, 1, nullptr},
                   {"mListCultureOK", "年度文化测试成绩汇总名单", 0, 1, nullptr},
                   {"mListFitnessCulture1", "年度体能测试及文化考试汇总名单", 0, 1, nullptr},
                   {"mAthleteList_Game", "当年可参赛运动员汇总名单", 0, 0, nullptr},
                   {"mAthelteList_NoGame", "当年不可参赛运动员汇总名单", 0, 0, nullptr},
                   {"mAthleteListCanDeclare", "当年可申报运动员名单", 0, 0, nullptr}});
    fillTotalMenu(this, addTotalSubmenu(m, "mRequestList", "年度注册变更名单"),
                  {{"MenuItem176", "年度转项名单", 0, 1, nullptr},
                   {"MenuItem177", "年度交流名单", 0, 1, nullptr},
                   {"MenuItem178", "年度协议计分（双计分）名单", 0, 1, nullptr},
                   {"MenuItem179", "年度“示范基地”联合培养名单", 0, 1, nullptr}});
    fillTotalMenu(this, addTotalSubmenu(m, "mListBoneageTake", "年度骨龄采集名单"),
                  {{"mListBoneageToTake", "待采集骨龄运动员名单", 0, 1, nullptr},
                   {"mBonageList", "参赛年龄采集序号姓名对照表", 0, 1, nullptr},
                   {"mBoneageList_Today", "当天参赛年龄采集序号姓名对照表", 0, 1, nullptr}});
    fillTotalMenu(this, addTotalSubmenu(m, "MenuItem27", "已登记运动员汇总名单"),
                  {{"mList_Total_Record", "备案运动员汇总名单", 0, 0, nullptr},
                   {"mLackList_Total_Record", "备案运动员资料不全名单", 0, 0, nullptr},
                   {"mList_Total_New", "新登记运动员汇总名单", 0, 0, nullptr},
                   {"mLackList_Total_New", "新登记运动员资料不全名单", 0, 0, nullptr},
                   {"mList_Total_Record_School", "体校未申报运动员汇总名单", 0, 0, nullptr},
                   {"mLackList_Total_School", "体校未申报运动员资料不全名单", 0, 0, nullptr}});
    fillTotalMenu(this, addTotalSubmenu(m, "MenuItem31", "学校俱乐部注册汇总名单"),
                  {{"MenuItem32", "首次注册申报汇总名单", 0, 0, nullptr},
                   {"MenuItem33", "首次注册资料不全名单", 0, 0, nullptr},
                   {"MenuItem34", "首次注册审核退回名单", 0, 0, nullptr},
                   {"MenuItem35", "首次注册审核结果名单", 0, 0, nullptr},
                   {"MenuItem36", "首次注册审核通过名单", 0, 0, nullptr},
                   {"MenuItem38", "首次注册待审核名单", 0, 0, nullptr}});
    // Card production is kept out of the page: nothing shows it.
    addTotalSubmenu(m, "mListAthleteCard", "运动员注册证制作名单")->menuAction()->setVisible(false);
    connectListMenus();

    connect(pmReport_Athlete_Enroll, &QMenu::aboutToShow, this,
            [this] { pmReport_Athlete_EnrollPopup(pmReport_Athlete_Enroll); });
    connect(pmList_Athlete_Enroll, &QMenu::aboutToShow, this,
            [this] { pmList_Athlete_EnrollPopup(pmList_Athlete_Enroll); });
}

void TFrmTotal::pmReport_Athlete_EnrollPopup(QObject* /*Sender*/)
{
    const int role = DM->Login.userflag;
    setTotalEntry(pmReport_Athlete_Enroll, "mListEnrollTotal", role == 22, &QAction::setVisible);
    setTotalEntry(pmReport_Athlete_Enroll, "mAthleteList_UnitDeclare", role == 20 || role == 34, &QAction::setVisible);
}

void TFrmTotal::pmList_Athlete_EnrollPopup(QObject* /*Sender*/)
{
    const int role = DM->Login.userflag;
    const int power = DM->Login.userpower;
    // declarations (first and yearly), qualified athletes, the two bone-age tables
    bool declarations = false, qualified = false, boneAge = false;
    if (role == 22 && power >= 6 && power != 7)
        declarations = qualified = boneAge = true;
    else if (role == 22 && (power == 3 || power == 4))
        qualified = boneAge = true;
    // 22 with 5, 7 or below 3 finds every one off, as any other role does.
    else if (role == 20 || role == 34 || role == 24 || (role == 30 && power >= 6 && power != 7))
        declarations = qualified = true;
    QMenu* m = pmList_Athlete_Enroll;
    setTotalEntry(m, "mListEnroll", declarations, &QAction::setEnabled);
    setTotalEntry(m, "mListConfirm", declarations, &QAction::setEnabled);
    setTotalEntry(m, "mListAthlete", qualified, &QAction::setEnabled);
    setTotalEntry(m, "mBonageList", boneAge, &QAction::setEnabled);
    setTotalEntry(m, "mBoneageList_Today", boneAge, &QAction::setEnabled);
}

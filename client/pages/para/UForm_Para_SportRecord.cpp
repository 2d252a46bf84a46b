// The sport panel: the sport's record with its field saves and dependent
// fields, the sport logo, and the sport's dates with their Delete-key clears
// and the schedule simulation that follows a change of the competition days.
#include "UForm_Para.h"
#include "ServerMethods.h"

#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "OptionalDateEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Three tables of edits, dates and check boxes drive the panel. createSportRecord turns each row
// into a named control whose "Hint" property holds its column, and LoadSportFields fills the
// controls from a reply through that same property. User changes go out through SaveField, except
// for cleared dates and the two competition dates, which use sendFieldSave and may then simulate
// the schedule. loadRuleRecord raises LoadingFlag, and LoadSportFields lowers it when the controls
// are set. createSportRecord has to run first, because the load and the enabling rules use the
// pointers and the SportChecks order it sets up.
struct SportEdit {
    // A pointer to member lets one loop store the new control in its form field and lets
    // LoadSportFields reach the same field again through this->*e.member.
    QLineEdit* TFrmPara::*member;
    const char* name;
    // Copied into the control's "Hint" property, which the load uses as the column name in the
    // reply, so it has to match the server's spelling.
    const char* column;
    // With an empty title createSportRecord does not place the edit in the main grid; a later
    // section puts it beside its result check box or into the restriction panel.
    const char* title;
    int digits;  // 0 free text, -1 any number of digits, else at most that many
    // False leaves the edit disabled and without a save binding, but LoadSportFields still fills
    // it.
    bool saved;
};

// The record's text edits in the panel's order; the two ids are never saved.
const SportEdit sportEdits[] = {
    {&TFrmPara::edtSportID, "edtSportID", "SportID", "大项代码", 0, false},
    {&TFrmPara::edtSportEnroll, "edtSportEnroll", "SportEnroll", "注册项目", 0, false},
    {&TFrmPara::edtSportName, "edtSportName", "SportName", "大项名称", 0, true},
    {&TFrmPara::edtShowOrder, "edtShowOrder", "ShowOrder", "排序号", 3, true},
    {&TFrmPara::edtDelegationTeams, "edtDelegationTeams", "DelegationTeams", "允许组队数量(队)", 2, true},
    {&TFrmPara::edtNonLocalPercent, "edtNonLocalPercent", "NonLocalPercent", "外地户籍不超过(%)", 2, true},
    {&TFrmPara::edtEntryEventsLimited, "edtEntryEventsLimited", "EntryEventsLimited", "每队限报项数(项)", 2, true},
    {&TFrmPara::edtSportAthletesLimited, "edtSportAthletesLimited", "SportAthletesLimited", "单项控制总人数", 3, true},
    {&TFrmPara::edtSportAthletesLimited_M, "edtSportAthletesLimited_M", "SportAthletesLimited_M", "单项男子人数", 3, true},
    {&TFrmPara::edtSportAthletesLimited_F, "edtSportAthletesLimited_F", "SportAthletesLimited_F", "单项女子人数", 3, true},
    {&TFrmPara::edtEntryAthletesLimited, "edtEntryAthletesLimited", "EntryAthletesLimited", "每队报名人数", 2, true},
    {&TFrmPara::edtEntryAthletesLimited_M, "edtEntryAthletesLimited_M", "EntryAthletesLimited_M", "每队男子人数", 2, true},
    {&TFrmPara::edtEntryAthletesLimited_F, "edtEntryAthletesLimited_F", "EntryAthletesLimited_F", "每队女子人数", 2, true},
    {&TFrmPara::edtEntryAthletesLimited_G, "edtEntryAthletesLimited_G", "EntryAthletesLimited_G", "公开队每队限报", 2, true},
    {&TFrmPara::edtEntryAthletesLimited_G_M, "edtEntryAthletesLimited_G_M", "EntryAthletesLimited_G_M", "公开队男子限", 2, true},
    {&TFrmPara::edtEntryAthletesLimited_G_F, "edtEntryAthletesLimited_G_F", "EntryAthletesLimited_G_F", "公开队女子限", 2, true},
    {&TFrmPara::edtLeadersLimited, "edtLeadersLimited", "LeadersLimited", "领队限报人数", 2, true},
    {&TFrmPara::edtCoachsLimited, "edtCoachsLimited", "CoachsLimited", "教练限报人数", 2, true},
    {&TFrmPara::edtStaffsLimited, "edtStaffsLimited", "StaffsLimited", "工作人员限报", 2, true},
    {&TFrmPara::edtStaffsAddonLimited, "edtStaffsAddonLimited", "StaffsAddonLimited", "编外人员限报", 2, true},
    {&TFrmPara::edtScoreTitle, "edtScoreTitle", "ScoreTitle", "团体总分类别", 0, true},
    {&TFrmPara::edtSameLimitedCode, "edtSameLimitedCode", "SameLimitedCode", "名额同控代码", 0, true},
    {&TFrmPara::edtNonQuotaLimited, "edtNonQuotaLimited", "NonQuotaLimited", "允许自费名额", 2, true},
    {&TFrmPara::edtNonQuotaTitle, "edtNonQuotaTitle", "NonQuotaTitle", "人，自费名额标题", 0, true},
    {&TFrmPara::edtSpecialLimited, "edtSpecialLimited", "SpecialLimited", "允许报项增加名额", 2, true},
    {&TFrmPara::edtSpecialTitle, "edtSpecialTitle", "SpecialTitle", "(人/对/艇)，增加报项名额标题", 0, true},
    {&TFrmPara::edtNationalEnrollAge, "edtNationalEnrollAge", "NationalEnrollAge", "需全国注册年龄，大于(岁)", 2, true},
    {&TFrmPara::edtGameEventRank, "edtGameEventRank", "GameEventRank", "需全国注册名次，前", 2, true},
    {&TFrmPara::edtedtGameEventRankTeam, "edtedtGameEventRankTeam", "edtGameEventRankTeam", "名，团体前(名)", 2, true},
    {&TFrmPara::edtResultTitle, "edtResultTitle", "ResultTitle", "", 0, true},
    {&TFrmPara::edtResultTitle2, "edtResultTitle2", "ResultTitle2", "", 0, true},
    {&TFrmPara::edtResultTitle3, "edtResultTitle3", "ResultTitle3", "", 0, true},
    {&TFrmPara::edtResultTitle4, "edtResultTitle4", "ResultTitle4", "", 0, true},
    {&TFrmPara::edtDisableGameYear, "edtDisableGameYear", "DisableGameYear", "", -1, true},
    {&TFrmPara::edtDisableIndivEventGroup, "edtDisableIndivEventGroup", "DisableIndivEventGroup", "", 0, true},
    {&TFrmPara::edtDisableIndivEventRank, "edtDisableIndivEventRank", "DisableIndivEventRank", "", 3, true},
    {&TFrmPara::edtDisableTeamEventGroup, "edtDisableTeamEventGroup", "DisableTeamEventGroup", "", 0, true},
    {&TFrmPara::edtDisableTeamEventRank, "edtDisableTeamEventRank", "DisableTeamEventRank", "", 3, true},
};

// A date row has no saved flag, since every date is bound to a save when its picker closes and to
// a clear on the Delete key.
struct SportDate {
    TOptionalDateEdit* TFrmPara::*member;
    const char* name;
    const char* column;
    const char* title;
    const char* clearQuestion;  // first line of the Delete-key question
};

// Row order is the order on the panel. The two competition dates are recognised by their form
// fields and not by position, so what starts a simulation does not depend on this order.
const SportDate sportDates[] = {
    {&TFrmPara::edtEntryStartDate, "edtEntryStartDate", "EntryStartDate", "报名开始日期", "继续操作将清除报名开始时间设置！"},
    {&TFrmPara::edtEntryEndDate, "edtEntryEndDate", "EntryEndDate", "报名截止日期", "继续操作将清除报名截止时间设置！"},
    {&TFrmPara::edtTestStartDate, "edtTestStartDate", "TestStartDate", "报名测试开始日期",
     "继续操作将清除报名测试开始时间设置！"},
    {&TFrmPara::edtTestEndDate, "edtTestEndDate", "TestEndDate", "报名测试截止日期", "继续操作将清除报名测试截止时间设置！"},
    {&TFrmPara::edtEntryModifyDate, "edtEntryModifyDate", "EntryModifyDate", "延长调整截止日期",
     "继续操作将清除延长调整截止时间设置！"},
    {&TFrmPara::edtNationalEndDate, "edtNationalEndDate", "NationalEndDate", "前出生",
     "继续操作将清除全国注册出生日期设置！"},
    {&TFrmPara::edtGameDateStart, "edtGameDateStart", "GameDateStart", "本项比赛开始日期",
     "继续操作将清除本项比赛开始时间设置！"},
    {&TFrmPara::edtGameDateEnd, "edtGameDateEnd", "GameDateEnd", "本项比赛截止日期",
     "继续操作将清除本项比赛截止时间设置！"},
};

// There is no member pointer here: the boxes are reached through SportChecks, which keeps the
// table's order, or by object name. A new row is thereby created, loaded and saved without further
// code. The first four rows must stay the result boxes, because createSportRecord and
// applyResultTitleRule pair positions 0 to 3 with the four title edits.
struct SportCheck {
    const char* name;
    const char* column;
    const char* text;
};

// The four result boxes, the need and permission flags, the restriction switch.
const SportCheck sportChecks[] = {
    {"chkNeedResult", "NeedResult", "报名成绩1,标题:"},
    {"chkNeedResult2", "NeedResult2", "报名成绩2,标题:"},
    {"chkNeedResult3", "NeedResult3", "报名成绩3,标题:"},
    {"chkNeedResult4", "NeedResult4", "报名成绩4,标题:"},
    {"chkFirstClassQuota", "FirstClassQuota", "优秀队员不占人数名额"},
    {"chkTrainingNonQuotaFlag", "TrainingNonQuotaFlag", "优秀队集训不占人数名额"},
    {"chkEventsNonQuotaFlag", "EventsNonQuotaFlag", "优秀队员不占项数名额"},
    {"chkNationalRankQuota", "NationalRankQuota", "全国名次不占人数名额"},
    {"chkDoubleNonQuotaFlag", "DoubleNonQuotaFlag", "解放军双计不占人数名额"},
    {"chkForeignNonQuotaFlag", "ForeignNonQuotaFlag", "港澳台及外籍不占人数名额"},
    {"chkForeignOnlySoloFlag", "ForeignOnlySoloFlag", "港澳台及外籍仅可报个人项目"},
    {"chkNeedSubEventResult", "NeedSubEventResult", "全能项目需报子项成绩"},
    {"chkNeedShirtNo", "NeedShirtNo", "需要报球衣号"},
    {"chkNeedBallCapNo", "NeedBallCapNo", "需要报球帽号"},
    {"chkNeedPosition", "NeedPosition", "需要报场上位置"},
    {"chkNeedBoatNo", "NeedBoatNo", "需要报艇(船)号"},
    {"chkNeedGrip", "NeedGrip", "需要报握拍方式"},
    {"chkNeedLeftRight", "NeedLeftRight", "需要报左右手臂"},
    {"chkNeedShirtColor", "NeedShirtColor", "需报球服颜色"},
    {"chkNeedWeightAgain", "NeedWeightAgain", "需报身高体重"},
    {"chkNeedHitNo", "NeedHitNo", "需要报打击顺序"},
    {"chkNeedGoalKeeper", "NeedGoalKeeper", "需要报是否守门员"},
    {"chkNeedSchoolGrade", "NeedSchoolGrade", "需要报学籍年级"},
    {"chkNeedRank", "NeedRank", "需要报报名排位"},
    {"chkNeedBIbID", "NeedBIbID", "需设置比赛号"},
    {"chkNeedEnrollBone", "NeedIDCardBone", "注册运动员采用身份证年龄参赛"},
    {"checkBoneAgeNeedMonth", "BoneAgeNeedMonth", "本项目参赛年龄精确到月份"},
    {"chkDisableEntryTimes", "DisableEntryTimes", "屏蔽省内户籍运动员参赛次数限制"},
    {"chkDisableEntryTimes2", "DisableEntryTimes2", "屏蔽省外户籍运动员参赛次数限制"},
    {"chkDisableAppEnroll", "DisableAppEnroll", "屏蔽APP注册登记功能，仅能参赛报名"},
    {"chkDisableFeeFlag", "DisableFeeFlag", "忽略赛事收费设置，本项不收费"},
    {"chkDisableCultureResult", "DisableCultureResult", "忽略赛事设置的文化成绩报名要求"},
    {"chkDisableFitnessResult", "DisableFitnessResult", "忽略赛事设置的体能测试报名要求"},
    {"chkDisableRelatedSport", "DisableRelatedSport", "屏蔽从关联注册项目报名"},
    {"chkEntryAfterDeclareFlag", "EntryAfterDeclareFlag", "待审核阶段允许参赛报名"},
    {"chkEntrySchoolUnitFlag", "EntrySchoolUnitFlag", "学校组运动员可代表管辖单位参赛"},
    {"chkStaffCountsEntryFlag", "StaffCountsEntryFlag", "领队教练报名人数按每队控制"},
    {"chkNeedApprove", "NeedApprove", "参赛单位运动员需要通过审核才能报名"},
    {"chkDisableEntryFlag", "DisableEntryFlag", "开启上述限制报名功能"},
};

// The position in this list is the value that is saved and loaded. applyNationalEnrollRule tests
// positions too, so an entry inserted in the middle would shift the meaning of stored values and
// of that rule.
const char* const nationalEnrollTypes[] = {
    "0-不需要全国注册",
    "1-仅省外户籍需要",
    "2-省外+省内超出年龄需要",
    "3-省外+省内上届省运会限定名次需要",
    "4-省外+省内上届省运会及周期内锦标赛限定名次需要",
    "5-省外+省内上年度锦标赛限定名次需要",
    "6-省外+省内超出年龄+上年度锦标赛限定名次",
    "7-省外+省内上届省运会前8名+上年度锦标赛限定名次",
    "8-省外+省内超出年龄+隔年度锦标赛限定名次",
    "9-省外+省内超出年龄+上年度锦标赛甲组限定名次",
    "10-省外+省内超出年龄+隔年度锦标赛甲组限定名次",
    "",
    "",
};

// Saved by position as well. Position 0 is the choice without a restriction; from position 1
// upwards LoadSportFields enables the restriction panel.
const char* const disableEntryTypes[] = {
    "0-不开启下列报名限制",
    "1-符合下列条件的不允许报名",
    "2-仅允许符合下列条件的报名",
    "3-多站赛仅允许参加过前续站赛的报名",
    "4-仅允许白名单单位报名",
    "5-限制黑名单单位报名",
    "6-公开组单位需在白名单才可报名，注册单位不限",
    "7-公开组运动员需在白名单才能报名，竞技组不限",
    "8-公开组运动员需在白名单且单位相同才能报名，竞技组不限",
};


}  // namespace

// Builds the panel from top to bottom inside plSportInfoEntry, which must exist already. The table
// loop creates all text edits first, including those without a title, and the later sections only
// lay these out, so the sections cannot be moved above the loop. It is meant for a single call:
// another one would create the controls again and append the boxes to SportChecks a second time.
void TFrmPara::createSportRecord()
{
    QWidget* area = plSportInfoEntry;
    auto* outer = new QVBoxLayout(area);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    // Two pairs a row: the panel fits the rule tab's width and no input is
    // squeezed below its text.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // Counts label and input pairs, two to a grid row. Cell 5 gives row 5 / 2 = 2 and column (5 %
    // 2) * 2 = 2, so its label goes into column 2 and its input into column 3.
    int cell = 0;
    auto place = [&](const QString& title, QWidget* control) {
        const int row = cell / 2, column = (cell % 2) * 2;
        if (!title.isEmpty()) {
            // Long titles wrap, so the two pairs of a row fit the panel.
            auto* label = new QLabel(title, area);
            label->setWordWrap(true);
            label->setMinimumWidth(100);
            grid->addWidget(label, row, column);
        }
        grid->addWidget(control, row, column + 1);
        ++cell;
    };

    for (const SportEdit& e : sportEdits) {
        auto* edit = named(new QLineEdit(area), e.name);
        this->*e.member = edit;
        edit->setProperty("Hint", QString::fromLatin1(e.column));
        // A count of 3 gives the pattern \d{0,3} and a maximum length of 3: "120" is accepted,
        // "12a" is not. A negative count gives \d* without a length limit, and 0 sets no
        // validator. Both patterns match an empty text, so a number can be removed again.
        if (e.digits != 0) {
            const QString pattern = e.digits < 0 ? QStringLiteral("\\d*") : QStringLiteral("\\d{0,%1}").arg(e.digits);
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
            if (e.digits > 0)
                edit->setMaxLength(e.digits);
        }
        // The two callbacks save the same edit in different ways: the first passes the trimmed
        // text, false and SaveKeys() explicitly, while the second hands SaveField the control
        // alone.
        if (!e.saved)
            edit->setEnabled(false);
        else
            bindEdit(edit, [this, edit] { SaveField(ParaFamily::Sport, ParaCommit::EditExit, edit, edit->text().trimmed(), false, SaveKeys()); },
                     [this, edit] { SaveField(ParaFamily::Sport, ParaCommit::EditExit, edit); });
        if (*e.title)
            place(QString::fromUtf8(e.title), edit);
        // The venue takes the cell right after the sport's name. It is kept out of the table
        // because it is saved under ParaFamily::Venue, so LoadSportFields fills it with a line of
        // its own.
        if (e.member == &TFrmPara::edtSportName) {
            edtVenueName = named(new QLineEdit(area), "edtVenueName");
            edtVenueName->setProperty("Hint", QStringLiteral("VenueName"));
            bindEdit(edtVenueName, [this] { SaveField(ParaFamily::Venue, ParaCommit::EditExit, edtVenueName); },
                     [this] { SaveField(ParaFamily::Venue, ParaCommit::EditExit, edtVenueName); });
            place(QStringLiteral("比赛场馆"), edtVenueName);
        }
    }
    for (const SportDate& d : sportDates) {
        auto* date = named(new TOptionalDateEdit(area), d.name);
        // Has to come before the comparison with the two competition dates below, which reads the
        // form fields that this loop is filling.
        this->*d.member = date;
        date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        date->setProperty("Hint", QString::fromLatin1(d.column));
        const bool competition = date == edtGameDateStart || date == edtGameDateEnd;
        // A competition date takes its own path, because a successful save must be followed by a
        // schedule simulation; the other dates are plain field saves. The start date's handler
        // serves both competition dates, since it works on the box it is given.
        bindDate(date, true, [this, competition](TOptionalDateEdit* box) {
            if (competition)
                edtGameDateStartClosePicker(box);
            else
                SaveField(ParaFamily::Sport, ParaCommit::DateClosePicker, box);
        });
        const QString question = QString::fromUtf8(d.clearQuestion);
        // Keys other than Delete are ignored here. The date and its question are captured by
        // value, so each relay keeps its own pair after the loop has moved on.
        new KeyUpRelay(date, [this, date, question](int key) {
            if (key == Qt::Key_Delete)
                sportDateKeyUp(date, question);
        });
        place(QString::fromUtf8(d.title), date);
    }

    cmbNationalEnrollType = named(new QComboBox(area), "cmbNationalEnrollType");
    cmbNationalEnrollType->setProperty("Hint", QStringLiteral("NationalEnrollType"));
    for (const char* t : nationalEnrollTypes)
        cmbNationalEnrollType->addItem(QString::fromUtf8(t));
    cmbDisableEntryType = named(new QComboBox(area), "cmbDisableEntryType");
    cmbDisableEntryType->setProperty("Hint", QStringLiteral("DisableEntryType"));
    for (const char* t : disableEntryTypes)
        cmbDisableEntryType->addItem(QString::fromUtf8(t));
    // Adding the first item to an empty combo box makes it current, so the index is set back to -1
    // to start without a choice. This comes before the binding, so the reset happens while no save
    // handler is attached yet.
    for (QComboBox* list : {cmbNationalEnrollType, cmbDisableEntryType}) {
        list->setCurrentIndex(-1);
        bindCombo(list, [this, list] { cmbNationalEnrollTypeClosePopup(list); });
    }
    // Only this list goes into the main grid. cmbDisableEntryType is added further down, directly
    // above the restriction panel that depends on it.
    place(QStringLiteral("全国注册控制类别"), cmbNationalEnrollType);

    auto* checks = new QGridLayout;
    outer->addLayout(checks);
    int checkCell = 0;
    for (const SportCheck& c : sportChecks) {
        auto* box = named(new QCheckBox(QString::fromUtf8(c.text), area), c.name);
        box->setProperty("Hint", QString::fromLatin1(c.column));
        bindCheck(box, [this, box] { chkNeedResultChange(box); });
        SportChecks.push_back(box);
        // The switch stays hidden but is still in SportChecks, so its value is loaded and helps
        // LoadSportFields decide whether the restriction panel is enabled. Leaving the loop body
        // before checkCell is raised keeps an empty cell out of the grid.
        if (QLatin1String(c.name) == QLatin1String("chkDisableEntryFlag")) {
            chkDisableEntryFlag = box;
            box->setVisible(false);
            continue;
        }
        // The four result boxes carry their title edits beside them.
        const int row = checkCell / 2, column = (checkCell % 2) * 2;
        // The size already counts the box just pushed. The second box has size 2 and checkCell 1,
        // so it goes to row 0, column 2, with titles[1] in column 3. The fifth box has checkCell 4
        // and goes to row 2, column 0, spanning the two columns that a result box shares with its
        // title.
        if (SportChecks.size() <= 4) {
            checks->addWidget(box, row, column);
            QLineEdit* const titles[] = {edtResultTitle, edtResultTitle2, edtResultTitle3, edtResultTitle4};
            checks->addWidget(titles[SportChecks.size() - 1], row, column + 1);
        } else {
            checks->addWidget(box, row, column, 1, 2);
        }
        ++checkCell;
    }
    chkNeedResult = SportChecks[0];
    chkNeedResult2 = SportChecks[1];
    chkNeedResult3 = SportChecks[2];
    chkNeedResult4 = SportChecks[3];
    // Found by its object name, so the name in the table has to stay as it is: without a match the
    // pointer would be null, and LoadSportFields uses it to change the box's text.
    chkNeedPosition = area->findChild<QCheckBox*>(QStringLiteral("chkNeedPosition"));

    plDisableEntry = named(new QWidget(area), "plDisableEntry");
    // Adding the edits to this layout moves them from the area to plDisableEntry as their parent.
    // Enabling or disabling that one widget therefore switches all of the restriction's inputs
    // together.
    auto* restriction = new QGridLayout(plDisableEntry);
    restriction->addWidget(new QLabel(QStringLiteral("凡参加"), plDisableEntry), 0, 0);
    edtDisableGameYear->setPlaceholderText(QStringLiteral("输入赛事年份"));
    restriction->addWidget(edtDisableGameYear, 0, 1);
    edtDisableGameType = named(new QComboBox(plDisableEntry), "edtDisableGameType");
    // The value is saved and loaded as text and not as a position, so a game type outside the
    // offered entries can be typed and kept.
    edtDisableGameType->setEditable(true);
    edtDisableGameType->setProperty("Hint", QStringLiteral("DisableGameType"));
    edtDisableGameType->addItems({QString(), QStringLiteral("省运会"), QStringLiteral("省锦标赛"), QStringLiteral("省冠军赛"),
                                  QStringLiteral("省排名赛")});
    bindCombo(edtDisableGameType, [this] { edtDisableGameTypeClosePopup(); });
    restriction->addWidget(new QLabel(QStringLiteral("选择赛事类别"), plDisableEntry), 0, 2);
    restriction->addWidget(edtDisableGameType, 0, 3);
    restriction->addWidget(new QLabel(QStringLiteral("获得"), plDisableEntry), 1, 0);
    edtDisableIndivEventGroup->setPlaceholderText(QStringLiteral("年龄组(可为空)"));
    restriction->addWidget(edtDisableIndivEventGroup, 1, 1);
    restriction->addWidget(new QLabel(QStringLiteral("个人项目前"), plDisableEntry), 1, 2);
    edtDisableIndivEventRank->setPlaceholderText(QStringLiteral("名次"));
    restriction->addWidget(edtDisableIndivEventRank, 1, 3);
    restriction->addWidget(new QLabel(QStringLiteral("名的，或获得"), plDisableEntry), 2, 0);
    edtDisableTeamEventGroup->setPlaceholderText(QStringLiteral("年龄组(可为空)"));
    restriction->addWidget(edtDisableTeamEventGroup, 2, 1);
    restriction->addWidget(new QLabel(QStringLiteral("团体项目前"), plDisableEntry), 2, 2);
    edtDisableTeamEventRank->setPlaceholderText(QStringLiteral("名次"));
    restriction->addWidget(edtDisableTeamEventRank, 2, 3);
    restriction->addWidget(new QLabel(QStringLiteral("名的"), plDisableEntry), 2, 4);
    outer->addWidget(cmbDisableEntryType);
    outer->addWidget(plDisableEntry);

    // Loaded here; the documents and the tokens change them.
    chkSportRuleFlag = named(new QCheckBox(QStringLiteral("单项竞赛规程已上传"), area), "chkSportRuleFlag");
    // These two boxes, the token and its end date are display only. They are in none of the tables
    // and get no save binding, so LoadSportFields sets each of them separately.
    chkSportNoticeFlag = named(new QCheckBox(QStringLiteral("单项竞赛通知已上传"), area), "chkSportNoticeFlag");
    chkSportRuleFlag->setProperty("Hint", QStringLiteral("RuleFlag"));
    chkSportNoticeFlag->setProperty("Hint", QStringLiteral("NoticeFlag"));
    chkSportRuleFlag->setEnabled(false);
    chkSportNoticeFlag->setEnabled(false);
    edtSportToken = named(new QLineEdit(area), "edtSportToken");
    edtSportToken->setProperty("Hint", QStringLiteral("SportToken"));
    edtSportToken->setReadOnly(true);
    edtTokenEndDate = named(new QLineEdit(area), "edtTokenEndDate");
    edtTokenEndDate->setProperty("Hint", QStringLiteral("TokenEndDate"));
    edtTokenEndDate->setReadOnly(true);
    auto* documents = new QGridLayout;
    outer->addLayout(documents);
    documents->addWidget(chkSportRuleFlag, 0, 0);
    documents->addWidget(chkSportNoticeFlag, 0, 1);
    documents->addWidget(new QLabel(QStringLiteral("大项令牌"), area), 1, 0);
    documents->addWidget(edtSportToken, 1, 1);
    documents->addWidget(edtTokenEndDate, 1, 2);
    // LoadSportFields enables each delete action only while the matching flag box is checked, so
    // the action is available only when the record says that a document exists.
    mSportRuleDelete = new QAction(QStringLiteral("删除单项竞赛规程"), this);
    mSportRuleDelete->setObjectName(QStringLiteral("mSportRuleDelete"));
    mSportNoticeDelete = new QAction(QStringLiteral("删除单项竞赛通知"), this);
    mSportNoticeDelete->setObjectName(QStringLiteral("mSportNoticeDelete"));

    imgSportLogo->setFixedSize(120, 120);
    // The picture is stretched to the fixed 120 by 120 square, so a logo that is not square is
    // shown distorted and not cropped.
    imgSportLogo->setScaledContents(true);
    imgSportLogo->setFrameShape(QFrame::Box);
    imgSportLogo->setCursor(Qt::PointingHandCursor);
    imgSportLogo->setToolTip(QStringLiteral("鼠标双击图片区域可操作图片"));
    new DoubleClickWatch(imgSportLogo, [this] { imgSportLogoDblClick(); });
}

// Fills in what the record loads have in common: the function to run, the login's identity and the
// game. The object is returned by value, so loadRuleRecord can add the keys of its own record to
// it.
JsonValue TFrmPara::ruleRecordRequest(const char* functitle, const QString& gameId)
{
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("functitle", functitle);
    request.add("orgid", login.orgid);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functionpass", login.functionpass);
    request.add("gameid", gameId);
    return request;
}

// Requests one record and prepares the form for filling it in. On failure it shows the error,
// returns null and leaves the flags alone. On success it returns with LoadingFlag still true, so
// the caller must set it back to false once its controls are filled.
const JsonValue* TFrmPara::loadRuleRecord(const char* functitle, const QString& gameId,
                                          std::initializer_list<std::pair<const char*, QString>> keys)
{
    JsonValue request = ruleRecordRequest(functitle, gameId);
    for (const auto& [key, value] : keys)
        request.add(key, value);
    const JsonValue* reply = DM->CallOrgBusy(kGamePara, QString(), &request, false);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return nullptr;
    }
    // Reset only after the reply has arrived: a failed load leaves the old record on the panel
    // together with its pending edit state.
    ModifiedFlag = false;
    EditingFlag = false;
    LoadingFlag = true;
    return reply;
}

// Replaces everything on the sport panel with the server's record. Values are set before the rules
// that read them: the enabling rules look at the combo index and the check boxes, not at the
// reply. A failed load returns before any control is touched. The organisation argument is not
// used, as the request takes it from the login.
void TFrmPara::LoadSportFields(const QString& /*OrgID*/, const QString& GameID, const QString& SportID)
{
    const JsonValue* reply = loadRuleRecord("sportinfo", GameID, {{"sportid", SportID}});
    if (!reply)
        return;
    // Looks up the control's own column in row 0 of the reply, so control and column are tied
    // together only by the "Hint" property set at creation.
    auto column = [reply](const QWidget* control) { return DM->ValueText(reply, 0, control->property("Hint").toString()); };
    const bool openTeams = DM->ValueInt(reply, 0, QStringLiteral("EntrySourceType")) == 1;
    for (const SportEdit& e : sportEdits) {
        QLineEdit* edit = this->*e.member;
        edit->setText(column(edit));
    }
    edtVenueName->setText(column(edtVenueName));
    // Runs after the table loop, which has already written these three edits. They keep their
    // values and accept input only when EntrySourceType is 1; with any other value they are
    // emptied and disabled.
    for (QLineEdit* open : {edtEntryAthletesLimited_G, edtEntryAthletesLimited_G_M, edtEntryAthletesLimited_G_F}) {
        if (!openTeams)
            open->clear();
        open->setEnabled(openTeams);
    }
    for (const SportDate& d : sportDates)
        (this->*d.member)->setDateText(column(this->*d.member));
    edtSportToken->setText(column(edtSportToken));
    edtTokenEndDate->setText(column(edtTokenEndDate));
    TDM::SetComboIndex(cmbNationalEnrollType, DM->ValueInt(reply, 0, QStringLiteral("NationalEnrollType")));
    TDM::SetComboIndex(cmbDisableEntryType, DM->ValueInt(reply, 0, QStringLiteral("DisableEntryType")));
    // Needs the index set just above, because the rule reads the combo box.
    applyNationalEnrollRule();

    TDM::SetCheckBox(chkSportRuleFlag, DM->ValueInt(reply, 0, QStringLiteral("RuleFlag")));
    TDM::SetCheckBox(chkSportNoticeFlag, DM->ValueInt(reply, 0, QStringLiteral("NoticeFlag")));
    mSportRuleDelete->setEnabled(chkSportRuleFlag->isChecked());
    mSportNoticeDelete->setEnabled(chkSportNoticeFlag->isChecked());
    // The box keeps its column and its place for every game type; only the wording changes for
    // type 48. The other text is set explicitly, so it returns when a game of a different type is
    // loaded next.
    chkNeedPosition->setText(CurrentGameType == 48 ? QStringLiteral("需要报考试地点") : QStringLiteral("需要报场上位置"));
    // Any value other than 0 counts as checked, so a stored 2 shows the same as a 1.
    for (QCheckBox* box : SportChecks)
        TDM::SetCheckBox(box, DM->ValueInt(reply, 0, box->property("Hint").toString()) != 0 ? 1 : 0);
    // Follows the loop because it reads the first four boxes; called earlier, it would enable the
    // titles by the previous sport's state.
    applyResultTitleRule();

    QLineEdit* const restrictionEdits[] = {edtDisableGameYear, edtDisableIndivEventGroup, edtDisableIndivEventRank,
                                           edtDisableTeamEventGroup, edtDisableTeamEventRank};
    // Either the hidden switch or a type from position 1 upwards turns the restriction on. Index
    // 0, and -1 for no choice, leave it off unless the switch is checked.
    const bool restricted = chkDisableEntryFlag->isChecked() || cmbDisableEntryType->currentIndex() >= 1;
    plDisableEntry->setEnabled(restricted);
    // The table loop has already loaded the five edits, so without a restriction they are emptied
    // again here. The game type is not in the table and is set in both branches. This happens
    // while LoadingFlag is still true.
    if (!restricted) {
        for (QLineEdit* e : restrictionEdits)
            e->clear();
        edtDisableGameType->setEditText(QString());
    } else {
        edtDisableGameType->setEditText(column(edtDisableGameType));
    }
    for (QCheckBox* gender : {chkMale, chkFemale, chkMix})
        gender->setChecked(false);
    // Ends the state that loadRuleRecord began, after the last control has been set.
    LoadingFlag = false;
}

// Enables the two threshold inputs that the chosen type uses. Type 2 needs the age only, types 3,
// 4, 5 and 7 the rank only, and type 6 and those from 8 on need both. For 0, 1 and an index of -1
// both are disabled. It changes no values.
void TFrmPara::applyNationalEnrollRule()
{
    const int type = cmbNationalEnrollType->currentIndex();
    edtGameEventRank->setEnabled(type >= 3);
    edtNationalEnrollAge->setEnabled(type == 2 || type == 6 || type >= 8);
}

// Lets a result title be edited only while its box is checked, pairing the two by position.
// SportChecks must hold at least four boxes, so this cannot run before createSportRecord.
void TFrmPara::applyResultTitleRule()
{
    const std::array<QLineEdit*, 4> titles = {edtResultTitle, edtResultTitle2, edtResultTitle3, edtResultTitle4};
    for (int i = 0; i < 4; ++i)
        titles[static_cast<std::size_t>(i)]->setEnabled(SportChecks[static_cast<std::size_t>(i)]->isChecked());
}

// Handles every box of the table, not only the four result boxes. For the others the title rule
// simply finds the same state again.
void TFrmPara::chkNeedResultChange(QCheckBox* box)
{
    SaveField(ParaFamily::Sport, ParaCommit::CheckChange, box);
    applyResultTitleRule();
}

// Shared by both lists, which save their position as text. When SaveField returns false, neither
// the enabling rule nor the reload runs.
void TFrmPara::cmbNationalEnrollTypeClosePopup(QComboBox* list)
{
    // A list without a choice still sends, as "-1".
    const QString value = QString::number(list->currentIndex());
    if (!SaveField(ParaFamily::Sport, ParaCommit::ComboClosePopup, list, value, true, SaveKeys()))
        return;
    applyNationalEnrollRule();
    // The restriction panel is enabled, filled or emptied only in LoadSportFields, so a change of
    // this type reloads the whole record to bring the panel in line.
    if (list == cmbDisableEntryType)
        LoadSportFields(DM->Login.orgid, QString::number(CurrentGameID), CurrentSportID);
}

void TFrmPara::edtDisableGameTypeClosePopup()
{
    SaveField(ParaFamily::Sport, ParaCommit::ComboClosePopup, edtDisableGameType,
              edtDisableGameType->currentText().trimmed(), false, SaveKeys());
}

// One gesture serves two purposes, chosen by whether the label holds a picture: without one it
// offers to set a logo, with one to delete it. Both need a game and a sport, and any answer other
// than 6 leaves things as they are.
void TFrmPara::imgSportLogoDblClick()
{
    if (CurrentGameID <= 0 || CurrentSportID.isEmpty())
        return;
    const QString orgId = DM->Login.orgid;
    const QString gameId = QString::number(CurrentGameID);
    QString message;
    if (imgSportLogo->pixmap().isNull()) {
        if (TDM::ConfirmDialog(QStringLiteral("是否设置该赛事大项图标？")) != 6)
            return;
        OpenDialog1->selectNameFilter(OpenDialog1->nameFilters().value(0));
        if (OpenDialog1->exec() != QDialog::Accepted || OpenDialog1->selectedFiles().isEmpty())
            return;
        // A result other than 0 is a failure, with its text in message. Only after success is the
        // logo loaded into the label, so what is shown comes through LoadSportLogo and not
        // straight from the chosen file.
        if (DM->SetSportLogo(orgId, gameId, CurrentSportID, OpenDialog1->selectedFiles().first(), message) != 0) {
            imgSportLogo->clear();
            DialogService::ShowMessage(message);
            return;
        }
        DM->LoadSportLogo(orgId, gameId, CurrentSportID, imgSportLogo);
        return;
    }
    if (TDM::ConfirmDialog(QStringLiteral("是否删除该赛事大项图标？")) != 6)
        return;
    if (DM->ClearSportLogo(orgId, gameId, CurrentSportID, message) != 0) {
        DialogService::ShowMessage(message);
        return;
    }
    // Reached only after the server has cleared the logo. The empty label also makes the next
    // double click offer to set one.
    imgSportLogo->clear();
}

// ---- dates ---------------------------------------------------------------------

const JsonValue* TFrmPara::sendFieldSave(const FieldSave& save)
{
    // Done before the request is built, so that the pass read from the login below is the
    // refreshed one. simulateSchedule relies on this when it runs right after a save.
    DM->RefreshFunctionPass();
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("gameid", QString::number(CurrentGameID));
    // Sport, group and event are sent only when the save asks for them, so the caller decides how
    // far down the game's tree the request reaches.
    if (save.withSport)
        request.add("sportid", CurrentSportID);
    if (save.withGroup)
        request.add("groupid", CurrentGroupID);
    if (save.withEvent)
        request.add("eventid", CurrentEventID);
    request.add("mstaffid", login.staffid);
    request.add("functype", save.functype);
    request.add("paratype", save.paratype);
    request.add("fieldname", save.field);
    request.add("fieldvalue", save.value);
    request.add("fieldtitle", save.title);
    request.add("functionpass", login.functionpass);
    request.add("userid", login.userid);
    if (save.staffAgain)
        request.add("mstaffid", login.staffid);
    request.add("functitle", save.functitle);
    // Null means failure. No message is shown here; each caller reports DM->CallErrorText()
    // itself.
    return DM->CallOrgBusy(kGamePara, QString(), &request, false);
}

// Asks first, then empties the box and sends the field without giving a value or a title. Only a
// clear that the server accepted goes on to the simulation, and only for the two competition
// dates.
void TFrmPara::sportDateKeyUp(TOptionalDateEdit* date, const QString& question)
{
    // Each box clears its own field.
    if (TDM::ConfirmDialog(question + QStringLiteral("\r\r是否真的清除？")) != 6)
        return;
    date->clearDate();
    QString fieldName, fieldTitle;
    SplitHint(date->property("Hint").toString(), fieldName, fieldTitle);
    if (!sendFieldSave({.field = fieldName})) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    if (date == edtGameDateStart || date == edtGameDateEnd)
        simulateSchedule();
}

// Saves the start or the end date, whichever box is passed. It sends through sendFieldSave and not
// SaveField, so it tests and resets the editing flags itself. Closing the picker while EditingFlag
// is false sends nothing, so no simulation runs either.
void TFrmPara::edtGameDateStartClosePicker(TOptionalDateEdit* date)
{
    QString fieldName, fieldTitle;
    SplitHint(date->property("Hint").toString(), fieldName, fieldTitle);
    if (!EditingFlag)
        return;
    if (!sendFieldSave({.field = fieldName, .value = date->dateText().trimmed(), .title = fieldTitle}))
        DialogService::ShowMessage(DM->CallErrorText());
    else
        simulateSchedule();
    ModifiedFlag = false;
    EditingFlag = false;
}

void TFrmPara::edtGameDateEndClosePicker(TOptionalDateEdit* date)
{
    edtGameDateStartClosePicker(date);
}

// Asks the server to simulate the schedule for the competition dates now in the boxes. Callers
// save the changed date first.
void TFrmPara::simulateSchedule()
{
    const QString today = DM->ServerDateText(QLatin1Char('-'));
    // The dates are compared as text, which matches calendar order when both are written as year,
    // month and day with leading zeros: "2030-05-09" sorts before "2030-05-10". A start equal to
    // today counts as begun. An empty start does not stop the simulation.
    const QString start = edtGameDateStart->dateText().trimmed();
    // Once the sport's competition has begun its schedule stays.
    if (!start.isEmpty() && start <= today)
        return;
    // The save just before refreshed the function pass.
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("gameid", QString::number(CurrentGameID));
    request.add("sportid", CurrentSportID);
    request.add("mstaffid", login.staffid);
    request.add("startdate", start);
    request.add("enddate", edtGameDateEnd->dateText().trimmed());
    request.add("paratype", "0");
    request.add("functionpass", login.functionpass);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functitle", "schedulesimulate");
    if (!DM->CallOrgBusy(kGamePara, QString(), &request, false))
        DialogService::ShowMessage(DM->CallErrorText());
}

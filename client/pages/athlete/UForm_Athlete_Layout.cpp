// The record panel's fields by organisation kind: five layouts, one table of
// where each field group stands in each of them.
#include "UForm_Athlete.h"

#include "DataModule.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// The special cells are negative so that they can't be mistaken for a row: ApplyRecordLayout
// places a group in its general pass only when the resolved y is 0 or more.
constexpr int kHidden = -1;
constexpr int kDesigned = -2;  // at the form's designed row
constexpr int kLower = -3;     // placed by the layout's lower-part rule
// Height of one row. The table's rows follow the same step, as in 108, 134, 160, and rows computed
// in code are built from it.
constexpr int kRecordRow = 26;
// Left edges of the two columns. A left label is 95 wide and ends at 105, just before its input at
// 108; a right label is 62 wide and ends at 278, before 282.
constexpr int kLeftLabel = 10, kLeftInput = 108, kRightLabel = 216, kRightInput = 282;

// A label and its input, as one pair of a group.
struct Pair {
    // Object names, not texts: the widgets are found or made by them, so a changed name no longer
    // meets a widget that already exists under the old one.
    const char* label;
    const char* labelText;  // designed text; null for a label without one
    // Null for a label that stands without an input, such as lbNationFlag. Lookup, hiding and
    // placing all accept the null.
    const char* input;
};

// Column preference of a group that shares its row.
enum class Side { Any, Left, Right };

struct FieldGroup {
    // More than a caption: ApplyRecordLayout compares it with "boarding", "spare information" and
    // "nationality" to apply their special rules, so renaming one of these groups changes its
    // placing.
    const char* name;
    std::vector<Pair> pairs;
    // Indexed with the number of the RecordLayout value, so the five columns have to stay in the
    // order of that enumeration.
    int rows[5];   // training team, gun register, club, sports school, registration
    int designed;  // row of a kDesigned cell
    // Looked at only when two groups share a row; otherwise the table order decides or the group
    // has the row to itself.
    Side side;
};

// The groups in the order of the layout table; a row's second group stands right.
const std::vector<FieldGroup>& groups()
{
    // Built once and kept, so pointers to its entries stay valid. Two entries are also read by
    // position, 15 (family address) and 25 (gender and age): a group inserted before them means
    // changing those indexes too. Two groups share a row simply by having the same number in the
    // same column.
    static const std::vector<FieldGroup> table = {
        {"school of record", {{"lbSchoolReg", "学籍所在学校", "edtSchoolReg"}}, {kHidden, kHidden, kHidden, kDesigned, kHidden}, 134, Side::Any},
        {"school", {{"lbSchool", "从训体校/学校", "edtSchool_Athlete"}}, {kHidden, 108, 108, 160, 134}, 0, Side::Any},
        {"coach", {{"lbSchoolCoach", "带训教练", "edtCoach_Athlete"}}, {160, 134, 134, 212, 186}, 0, Side::Any},
        {"school entry date", {{"lbSchoolTime", "入校时间", "edtSchool_Time"}}, {134, kHidden, kHidden, 186, 160}, 0, Side::Any},
        {"training since", {{"lbTrainingTime", "从训时间", "edtTrainingTime"}}, {134, 134, kHidden, 186, 160}, 0, Side::Any},
        {"school file number", {{"lbSchoolNum", "学籍档案号", "edtSchoolNum_Athlete"}}, {kHidden, kHidden, 160, 238, 212}, 0, Side::Any},
        {"grade", {{"lbGrade_Athlete", "学籍年级", "cmbGrade_Athlete"}}, {186, kHidden, kHidden, 264, 238}, 0, Side::Any},
        {"national registration", {{"lbNationEnrollNo", "全国注册号", "edtNationEnrollNo"}, {"lbNationFlag", nullptr, nullptr}},
         {212, kHidden, 190, 290, 264}, 0, Side::Any},
        {"national agreement", {{"lbNationTime", "全国注册协议时间", "edtNationTime"}, {"lbNationTime2", "截止时间", "edtNationTime2"}},
         {238, kHidden, kHidden, 316, 290}, 0, Side::Any},
        {"police station", {{"lbPolice", "户口派出所", "edtPolice_Athlete"}}, {kHidden, kHidden, kHidden, 342, 316}, 0, Side::Any},
        {"household register", {{"lbHousehold", "户口本号", "edtHousehold_Athlete"}}, {kHidden, kHidden, kHidden, 368, 342}, 0, Side::Any},
        {"native place", {{"lbNativePlace_Athlete", "籍贯", "edtNativePlace_Athlete"}}, {108, kHidden, kHidden, 368, 342}, 0, Side::Any},
        {"nationality", {{"lbNationality", "民族", "cmbNationality"}}, {108, kHidden, kHidden, kHidden, kHidden}, 0, Side::Left},
        {"parents", {{"lbParantName", "家长姓名", "edtParantName_Athlete"}, {"lbParantTele", "家长电话", "edtParantTele_Athlete"}},
         {kHidden, kHidden, kHidden, 394, 368}, 0, Side::Any},
        {"parents' employer", {{"lbParantUnit", "家长单位", "edtParantUnit_Athlete"}}, {kHidden, kHidden, kHidden, 420, 394}, 0, Side::Any},
        {"family address", {{"lbFamilyAddress", "家庭住址", "edtParantAddress_Athlete"}}, {kHidden, kHidden, kHidden, 446, 420}, 0, Side::Any},
        {"second-level unit", {{"lbUnitDeclare", "所属二级单位", "edtUnitDeclare"}}, {kHidden, kHidden, kHidden, kHidden, 446}, 0, Side::Any},
        {"spare information", {{"lbRemark", "备用信息", "edtAddon"}}, {290, kHidden, kHidden, 472, 446}, 0, Side::Right},
        {"sending unit", {{"lbCounty", "选送单位", "cmbCounty"}}, {290, kHidden, kHidden, 498, kHidden}, 0, Side::Any},
        {"custom status", {{"lbQuality", "自定义状态", "cmbQuality"}}, {316, kHidden, kHidden, 498, kHidden}, 0, Side::Any},
        {"athlete category", {{"lbcmbAthleteFlag_Athlete", "运动员类别标识", "cmbAthleteFlag_Athlete"}},
         {316, kHidden, kHidden, 472, kHidden}, 0, Side::Any},
        {"training camp", {{"lbTrainingStart", "集训开始时间", "edtTrainingStart"}, {"lbTrainingEnd", "集训截止", "edtTrainingEnd"}},
         {264, kHidden, kHidden, 524, kHidden}, 0, Side::Any},
        {"class", {{"lbClassID", "所属班级", "cmbClassID"}}, {kHidden, kHidden, kHidden, kDesigned, kHidden}, 108, Side::Any},
        {"boarding", {{"lbBoardFeelType", "伙食费类别", "cmbBoardFeelType"}, {"lbBoardStandard", "伙食标准", "cmbBoardStandard"},
                      {"lbDormBuildingNo", "宿舍栋次", "cmbDormBuildingNo"}, {"lbDormRoomNo", "宿舍房号", "edtDormRoomNo"},
                      {"lbCultureResult", "入校文化成绩", "edtCultureResult"}, {"lbBedNo", "床位号", "edtBedNo"}},
         {kHidden, kHidden, kHidden, kLower, kHidden}, 0, Side::Any},
        {"status remark", {{"lbAthleteRemark", "状态备注", "edtAthleteRemark"}}, {342, 160, kHidden, kLower, kHidden}, 0, Side::Any},
        {"gender and age", {{"lbGender", "性别", "edtGender_Athlete"}, {"lbBirthYear", "出生年份", "edtBirthYear"}},
         {368, 190, 220, kLower, 476}, 0, Side::Any},
    };
    return table;
}

int layoutIndex(TFrmAthlete::RecordLayout layout)
{
    // The value of the enumeration is the column in FieldGroup::rows.
    return static_cast<int>(layout);
}

// Looked up under the page's top layout: the main window re-parents it.
template <typename T>
T* findOrMake(QWidget* panel, const char* name)
{
    // Climbs to LayoutForm, or to the topmost parent when there is none above the panel, and
    // searches everything below it.
    QWidget* root = panel;
    while (root->parentWidget() && root->objectName() != QLatin1String("LayoutForm"))
        root = root->parentWidget();
    // A widget that is found stays where it is, with the parent it has; only a new one becomes a
    // child of the panel. The type counts as well as the name, so a widget of an unrelated class
    // is not a match.
    if (auto* found = root->findChild<T*>(QString::fromLatin1(name)))
        return found;
    auto* made = new T(panel);
    made->setObjectName(QString::fromLatin1(name));
    return made;
}

QWidget* makeInput(QWidget* panel, const char* name)
{
    // The name's prefix picks the class: cmbNationality becomes a combo box, a chk name a check
    // box, and anything else, such as edtPolice_Athlete, a line edit.
    const QByteArray n(name);
    if (n.startsWith("cmb"))
        return findOrMake<QComboBox>(panel, name);
    if (n.startsWith("chk"))
        return findOrMake<QCheckBox>(panel, name);
    return findOrMake<QLineEdit>(panel, name);
}

void put(QWidget* w, int x, int y, int width, int height = 22)
{
    // Null is allowed, so callers can pass the result of a lookup straight on, including that of a
    // pair without input.
    if (!w)
        return;
    w->setGeometry(x, y, width, height);
    // Placing also shows. A control that must stay hidden has to be hidden after this call, or not
    // be put at all.
    w->show();
}

}  // namespace

void TFrmAthlete::createRecordFields()
{
    // The record panel places its fields itself: the shell's column of
    // record controls moves onto it, media controls go to the media column.
    QLayout* shellColumn = plInfo->layout();
    // The widgets are collected first and hidden once the layout is gone. takeAt hands the item
    // over to the caller, so it is deleted here; that does not delete the widget it stood for.
    QList<QWidget*> shellControls;
    while (shellColumn && shellColumn->count() > 0) {
        QLayoutItem* item = shellColumn->takeAt(0);
        if (item->widget())
            shellControls << item->widget();
        delete item;
    }
    // With the layout left in place, Qt would go on arranging the panel and overrule the positions
    // set by hand. Deleting a null pointer does nothing, which covers a panel without layout.
    delete shellColumn;
    for (QWidget* w : shellControls)
        w->hide();
    // Fields are made for all groups, whatever the layout. ApplyRecordLayout then merely hides,
    // shows and moves them, so a change of layout creates nothing.
    for (const FieldGroup& g : groups())
        for (const Pair& p : g.pairs) {
            auto* l = findOrMake<QLabel>(plInfo, p.label);
            if (p.labelText)
                l->setText(QString::fromUtf8(p.labelText));
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (p.input)
                makeInput(plInfo, p.input);
        }
    // These members are looked up after the loop because the loop may be what creates their
    // widgets.
    lbGrade_Athlete = LayoutForm->findChild<QLabel*>(QStringLiteral("lbGrade_Athlete"));
    lbCounty = LayoutForm->findChild<QLabel*>(QStringLiteral("lbCounty"));
    lbBirthYear = LayoutForm->findChild<QLabel*>(QStringLiteral("lbBirthYear"));
    edtBirthYear = LayoutForm->findChild<QLineEdit*>(QStringLiteral("edtBirthYear"));
    edtCoach_Athlete = LayoutForm->findChild<QLineEdit*>(QStringLiteral("edtCoach_Athlete"));
    edtUnitDeclare = LayoutForm->findChild<QLineEdit*>(QStringLiteral("edtUnitDeclare"));
    // Not in the table: it stands in for edtUnitDeclare in the registration layout, and
    // ApplyRecordLayout decides which of the two is seen.
    cmbUnitDeclare = findOrMake<QComboBox>(plInfo, "cmbUnitDeclare");
    chkProfessional = findOrMake<QCheckBox>(plInfo, "chkProfessional");
    chkProfessional->setText(QStringLiteral("是否专业运动员"));
    chkAtSchool = findOrMake<QCheckBox>(plInfo, "chkAtSchool");
    chkAtSchool->hide();
    // setParent also hides a widget; the layouts that use it show it again through put.
    chkNonLocal->setParent(plInfo);
    lbStatus_Finger = findOrMake<QLabel>(plInfo, "lbStatus_Finger");
    lbStatus_Athlete = findOrMake<QLabel>(plInfo, "lbStatus_Athlete");
    lbEnrollID = findOrMake<QLabel>(plInfo, "lbEnrollID");
    plAthlete_Coach = findOrMake<QWidget>(plInfo, "plAthlete_Coach");
    plAthlete_Coach2 = findOrMake<QWidget>(plInfo, "plAthlete_Coach2");
    for (QWidget* coachButtons : {plAthlete_Coach, plAthlete_Coach2}) {
        // A panel that already has its layout keeps its buttons, so a second run does not add
        // another pair.
        if (coachButtons->layout())
            continue;
        auto* row = new QHBoxLayout(coachButtons);
        row->setContentsMargins(0, 0, 0, 0);
        for (const char* text : {"选择", "清除"}) {
            auto* b = new QPushButton(QString::fromUtf8(text), coachButtons);
            row->addWidget(b);
        }
    }
    plCoachHistory->setParent(plInfo);
    plAthlete_Guns->setParent(plInfo);
    // The athlete's guns are chosen inside the gun link.
    if (!plAthlete_Guns->layout()) {
        auto* guns = new QVBoxLayout(plAthlete_Guns);
        guns->setContentsMargins(0, 0, 0, 0);
        // Moved into the gun link so that it is shown, hidden and placed together with it.
        cmbAthlete_Guns->setParent(plAthlete_Guns);
        guns->addWidget(cmbAthlete_Guns);
        guns->addStretch(1);
    }
    if (!plCoachHistory->layout()) {
        auto* history = new QVBoxLayout(plCoachHistory);
        history->setContentsMargins(0, 0, 0, 0);
        // The title and the period part come into being with this layout. ApplyRecordLayout later
        // sets the title's text and the period part's visibility.
        lbList_Title = findOrMake<QLabel>(plCoachHistory, "lbList_Title");
        lbList_Title->setText(QStringLiteral("运动员历任教练信息"));
        history->addWidget(lbList_Title);
        plCoachTime = findOrMake<QWidget>(plCoachHistory, "plCoachTime");
        history->addWidget(plCoachTime);
        history->addStretch(1);
    }
    // The record values that stand above the layout's rows.
    for (auto [w, x, y, width] : {std::tuple<QWidget*, int, int, int>{lbUnit_Athlete, kLeftLabel, 30, 95},
                                  {cmbUnit_Athlete, kLeftInput, 30, 173}, {cmbSport_Athlete, kLeftInput, 56, 173},
                                  {lbAddress_Athlete, kLeftLabel, 82, 95}, {edtAddress_Athlete, kLeftInput, 82, 300}})
        put(w, x, y, width);
    // Without a layout the panel gets no size from its fields, so the minimum is given by hand. In
    // the registration layout, for example, the coach history reaches down to 626 + 260 = 886.
    plInfo->setMinimumSize(460, 980);
}

TFrmAthlete::RecordLayout TFrmAthlete::ChooseRecordLayout() const
{
    // The first match wins, so the order of the tests is a ranking: an organisation with
    // orgfunctype 6 gets the training team layout even when PageViewKind is 5 or 2. Whatever
    // matches none of them gets the registration layout.
    const LoginRecord& login = DM->Login;
    if (login.orgfunctype == 6 || PageViewKind == 6)
        return RecordLayout::TrainingTeam;
    if (PageViewKind == 5)
        return RecordLayout::GunRegister;
    if (PageAthleteType == 22 || PageAthleteType == 25 || PageViewKind == 3)
        return RecordLayout::Club;
    if (PageAthleteType == 12 || PageViewKind == 2)
        return RecordLayout::SportsSchool;
    return RecordLayout::Registration;
}

void TFrmAthlete::ApplyRecordLayout()
{
    const LoginRecord& login = DM->Login;
    const RecordLayout layout = ChooseRecordLayout();
    ShownRecordLayout = layout;
    const int column = layoutIndex(layout);
    auto widget = [this](const char* name) {
        // A null name gives a null widget, which lets pairs without an input run through the same
        // code.
        return name ? LayoutForm->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
    };

    // Rows of this layout: which groups share each row.
    std::vector<std::pair<int, const FieldGroup*>> placed;
    for (const FieldGroup& g : groups()) {
        // A group leaves this loop in one of three ways: hidden with all its widgets, queued in
        // placed with a real row, or, when y is still kLower, untouched, because the sports school
        // case further down places it.
        int y = g.rows[column];
        if (y == kDesigned)
            y = g.designed;
        if (y == kLower) {
            // Boarding gets its rows from 550 on when schooladminmode is 1 or more and is hidden
            // otherwise. The other lower groups, status remark and gender and age, keep kLower in
            // the sports school layout and wait for their own code.
            if (layout == RecordLayout::SportsSchool && QByteArray(g.name) == "boarding" && login.schooladminmode >= 1)
                y = 550;
            else if (layout != RecordLayout::SportsSchool || QByteArray(g.name) == "boarding")
                y = kHidden;
        }
        if (y == kHidden) {
            for (const Pair& p : g.pairs) {
                if (QWidget* l = widget(p.label))
                    l->hide();
                if (QWidget* i = widget(p.input))
                    i->hide();
            }
            continue;
        }
        if (y >= 0)
            placed.push_back({y, &g});
    }
    auto placePair = [&](const Pair& p, int y, bool right, int inputWidth) {
        QWidget* label = widget(p.label);
        const int room = right ? 62 : 95;
        // A right-hand label longer than its room pushes its input along rather than lose its start.
        int extra = 0;
        // Say a right-hand text measures 80: extra is 80 + 4 - 62 = 22, so the label becomes 84
        // wide and its input starts at 304 instead of 282. Left-hand labels get no such room.
        if (auto* text = qobject_cast<QLabel*>(label); right && text)
            extra = std::max(0, text->fontMetrics().horizontalAdvance(text->text()) + 4 - room);
        put(label, right ? kRightLabel : kLeftLabel, y, room + extra);
        put(widget(p.input), (right ? kRightInput : kLeftInput) + extra, y, inputWidth);
    };
    for (const auto& [y, g] : placed) {
        if (g->pairs.size() > 2) {  // boarding: two pairs a row
            // The pair's index gives both row and side: index 3, the dormitory room, lands at 550
            // + 26 = 576 on the right. Six pairs take three rows, so the next free row is 628.
            for (std::size_t i = 0; i < g->pairs.size(); ++i)
                placePair(g->pairs[i], y + static_cast<int>(i / 2) * kRecordRow, i % 2 == 1, 100);
            continue;
        }
        // Two complete pairs fill both halves of the row, and no partner is looked for. Such a
        // group therefore needs a row number that no other group has in that column.
        if (g->pairs.size() == 2 && g->pairs[1].input) {
            placePair(g->pairs[0], y, false, 100);
            placePair(g->pairs[1], y, true, 100);
            continue;
        }
        // One pair: alone in its row at full width, else left or right by table order.
        const FieldGroup* other = nullptr;
        // Both pointers lead into the same table, so comparing them compares table positions. In
        // the sports school layout row 186 holds the school entry date and training since: the
        // first is earlier in the table and goes left.
        bool first = true;
        for (const auto& [y2, g2] : placed) {
            if (y2 != y || g2 == g)
                continue;
            other = g2;
            if (g2 < g)
                first = false;
        }
        // A stated side beats the table order, from whichever of the two groups it comes. In the
        // training team's row 290 the spare information is earlier than the sending unit but asks
        // for the right, so the sending unit goes left. In row 108 nationality takes the left and
        // the native place moves right.
        bool right = other && !first;
        if (other && g->side == Side::Right)
            right = true;
        else if (other && other->side == Side::Right)
            right = false;
        else if (other && g->side == Side::Left)
            right = false;
        else if (other && other->side == Side::Left)
            right = true;
        const Pair& p = g->pairs[0];
        // Narrower labels than usual, ending at the usual edge: 226 + 52 = 278 here and 37 + 68 =
        // 105 for the nationality below. The neighbour in the row gains the space.
        if (right && QByteArray(g->name) == "spare information") {
            put(widget(p.label), 226, y, 52);
            put(widget(p.input), kRightInput, y, 100);
        } else if (layout == RecordLayout::TrainingTeam && QByteArray(g->name) == "nationality") {
            put(widget(p.label), 37, y, 68);
            put(widget(p.input), kLeftInput, y, 100);
        } else {
            // A shared row leaves 100 for the input, a row of its own 173.
            placePair(p, y, right, other ? 100 : 173);
        }
        // Reached with two pairs only when the second has no input. The mark gets a position but
        // is not shown, since its visibility belongs to the record.
        if (g->pairs.size() == 2)  // the national registration mark after its number, shown by the record
            widget(g->pairs[1].label)->setGeometry(kLeftInput + 178, y, 170, 22);
    }

    // Lower part: flags, status texts, coach history, gun link.
    auto hideAll = [](std::initializer_list<QWidget*> ws) {
        for (QWidget* w : ws)
            w->hide();
    };
    auto history = [&](int y, bool periods) {
        put(plCoachHistory, kLeftLabel, y, 440, 260);
        plCoachTime->setVisible(periods);
    };
    // Starts from hidden, so that nothing stays from a layout applied before; the cases below show
    // what they need.
    hideAll({chkNonLocal, chkProfessional, plAthlete_Coach, plAthlete_Coach2, plAthlete_Guns});
    switch (layout) {
    case RecordLayout::TrainingTeam:
        put(chkProfessional, 280, 394, 150);
        hideAll({lbStatus_Finger, lbEnrollID});
        put(lbStatus_Athlete, kLeftLabel, 394, 260);
        history(424, true);
        // Stands in the row of the coach field, which is 160 in this layout. The sports school and
        // registration cases do the same with plAthlete_Coach at 212 and 186, so a coach row moved
        // in the table has to be moved here as well.
        put(plAthlete_Coach2, 290, 160, 120);
        btnReadResultByID->hide();
        chkAtSchool->hide();
        break;
    case RecordLayout::GunRegister: {
        put(chkProfessional, 280, 220, 150);
        hideAll({lbStatus_Finger, lbStatus_Athlete, lbEnrollID});
        // The gun link is for userflag 20, or for userflag 22 with a userpower above 5. Everyone
        // else gets the history directly in its place.
        const bool guns = login.userflag == 20 || (login.userflag == 22 && login.userpower > 5);
        if (guns) {
            put(plAthlete_Guns, kLeftLabel, 250, 440, 120);
            // The height is read back after placing, because size limits of the panel can change
            // what was asked for. With the full 120 the history starts at 370.
            history(250 + plAthlete_Guns->height(), false);
        } else {
            history(250, false);
        }
        break;
    }
    case RecordLayout::Club:
        hideAll({lbStatus_Athlete, lbEnrollID});
        put(lbStatus_Finger, kLeftLabel, 250, 440);
        history(310, false);
        break;
    case RecordLayout::SportsSchool: {
        // 628 is 550 plus the three boarding rows of 26, which are shown exactly when
        // schooladminmode is 1 or more.
        const int base = login.schooladminmode < 1 ? 550 : 628;
        int g = base;
        QWidget* remark[] = {widget("lbAthleteRemark"), widget("edtAthleteRemark")};
        // With orgfunctype 0 the status remark takes the first row and everything after it moves
        // down by one: g is 576 instead of 550 when boarding is hidden.
        if (login.orgfunctype == 0) {
            put(remark[0], kLeftLabel, base, 95);
            put(remark[1], kLeftInput, base, 300);
            g = base + kRecordRow;
        } else {
            hideAll({remark[0], remark[1]});
        }
        // Taken from the table by position. The general pass left this group alone, because its
        // cell here is kLower.
        const FieldGroup& genderAge = groups()[25];
        placePair(genderAge.pairs[0], g, false, 100);
        placePair(genderAge.pairs[1], g, true, 100);
        // With the boarding rows shown the status texts keep the state they had.
        const bool statesKnown = login.schooladminmode < 1;
        // Always moves the text, but touches its visibility only when the boarding rows are
        // hidden. put would not do here, since it shows what it places.
        auto status = [&](QWidget* w, int y, bool shown) {
            w->move(kLeftLabel, y);
            w->resize(440, 22);
            if (statesKnown)
                w->setVisible(shown);
        };
        // Flags and texts follow at steps of 30 from g. With g at 550 the flags stand at 580, the
        // texts at 610, 640 and 670 and the history at 700; without the flags and the enrolment
        // text the history moves up to g + 90.
        if (login.orgfunctype != 0) {
            put(chkNonLocal, kLeftInput, g + 30, 160);
            put(chkProfessional, 280, g + 30, 150);
            status(lbStatus_Finger, g + 60, true);
            status(lbStatus_Athlete, g + 90, true);
            status(lbEnrollID, g + 120, true);
            history(g + 150, true);
        } else {
            status(lbStatus_Finger, g + 30, true);
            status(lbStatus_Athlete, g + 60, true);
            lbEnrollID->hide();
            history(g + 90, true);
        }
        put(plAthlete_Coach, 290, 212, 120);
        break;
    }
    case RecordLayout::Registration:
        put(chkNonLocal, kLeftInput, 506, 160);
        put(chkProfessional, 280, 506, 150);
        put(lbStatus_Finger, kLeftLabel, 536, 440);
        put(lbStatus_Athlete, kLeftLabel, 566, 440);
        put(lbEnrollID, kLeftLabel, 596, 440);
        history(626, true);
        put(plAthlete_Coach, 290, 186, 120);
        break;
    }

    // Texts and widths that differ by layout.
    auto text = [](QWidget* w, const char* t) {
        // Takes a label or a button; a null pointer or another kind of widget passes through
        // unchanged.
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(QString::fromUtf8(t));
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setText(QString::fromUtf8(t));
    };
    // This layout shows the competition age in the field that holds the birth year elsewhere, so
    // caption and placeholder change together.
    const bool ageOnly = layout == RecordLayout::Registration;
    text(lbBirthYear, ageOnly ? "参赛年龄" : "出生年份");
    edtBirthYear->setPlaceholderText(ageOnly ? QStringLiteral("无参赛年龄") : QStringLiteral("无出生年月"));
    text(lbList_Title, layout == RecordLayout::GunRegister ? "运动员持枪信息" : "运动员历任教练信息");
    // A fixed width pins minimum and maximum, so it overrules the width the coach field was given
    // when its row was placed.
    edtCoach_Athlete->setFixedWidth(layout == RecordLayout::GunRegister ? 110 : 173);
    switch (layout) {
    case RecordLayout::TrainingTeam:
        text(lbGrade_Athlete, "文化程度");
        text(lbCounty, "招收地区");
        text(chkProfessional, "是否国家队");
        break;
    case RecordLayout::GunRegister:
        text(chkProfessional, "是否专业运动员");
        break;
    case RecordLayout::Club:
        text(lbNationEnrollNo, "注册号:");
        break;
    case RecordLayout::SportsSchool:
        text(lbGrade_Athlete, "学籍年级");
        text(lbCounty, "选送单位");
        text(chkProfessional, login.orgfunctype == 6 && login.schooltype == 11 ? "是否国家队" : "是否优秀队");
        cmbGrade_Athlete->setFixedWidth(110);
        break;
    case RecordLayout::Registration: {
        text(lbGrade_Athlete, "学籍年级");
        cmbGrade_Athlete->setFixedWidth(173);
        // The second-level unit: chosen by a declaring unit, typed by everyone else.
        const bool chosen = login.userflag == 20;
        // The table knows only edtUnitDeclare, which the general pass has just shown at 446. This
        // has to come after that pass, so that the unused one of the two can be hidden and the
        // other put in the same place.
        QWidget* input = chosen ? static_cast<QWidget*>(cmbUnitDeclare) : static_cast<QWidget*>(edtUnitDeclare);
        QWidget* spare = chosen ? static_cast<QWidget*>(edtUnitDeclare) : static_cast<QWidget*>(cmbUnitDeclare);
        spare->hide();
        put(input, kLeftInput, 446, 100);
        break;
    }
    }
    // The combo box is not in the table, so the general pass can't hide it.
    if (layout != RecordLayout::Registration)
        cmbUnitDeclare->hide();
    // Where the layout has the family address, the record's second address box would repeat it.
    if (groups()[15].rows[column] != kHidden) {
        lbAddress_Athlete->hide();
        edtAddress_Athlete->hide();
    }
}

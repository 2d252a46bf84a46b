// The athlete list: its request, the condition the page composes and the items.
#include "UForm_Athlete.h"

#include "UForm_Athlete_Cursor.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "DialogService.h"
#include "Interface_Function.h"
#include "ItemListView.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringBuilder>
#include <QTabWidget>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace {

// Maps the page's function code to the request's declareflag, testing from the top: the first
// group gives 1, the second, which also takes zero and negative codes, passes through unchanged,
// the third gives 0 and the rest give 9. So 12 becomes 1, 13 stays 13, 17 becomes 0 and 26 becomes
// 9. A new function code gets 9 until it is added to a group.
int declareFlag(int code)
{
    if (code == 1 || code == 11 || code == 12)
        return 1;
    if (code <= 0 || code == 2 || code == 4 || code == 5 || code == 6 || code == 8 || code == 9 || code == 10
        || code == 13 || code == 14 || code == 15 || code == 20)
        return code;
    if (code == 3 || code == 7 || (code >= 16 && code <= 19) || (code >= 21 && code <= 25) || (code >= 32 && code <= 36)
        || code == 38 || code == 42)
        return 0;
    return 9;
}

// Where the row readers (TDM::ArrayText) find a lower-case column: the first
// key as written, else the first in capitals; -1 without either.
int rowColumnIndex(const JsonValue& row, const std::string& name, const std::string& capitals)
{
    // The outer loop goes over the two spellings and the inner one over the keys, so the spelling
    // as written wins wherever it stands: with the keys NAME, name a search for name gives 1, not
    // 0. A mixed spelling such as Name is not found.
    for (const std::string* form : {&name, &capitals})
        for (std::size_t i = 0; i < row.size(); ++i)
            if (row.keyAt(i) == *form)
                return static_cast<int>(i);
    return -1;
}

// Server texts mark their escapes with a tilde.
bool hasServerEscape(const JsonValue& cell)
{
    const std::string_view bytes = cell.text();
    return bytes.find('~') != std::string_view::npos;
}

// A cell's text as TDM::ArrayText reads it: an absent or null cell is empty,
// and one with the server's escapes takes its reading.
QString rowCellText(const JsonValue* cell, const JsonValue* rows, int row, const QString& column)
{
    if (!cell || cell->isNull())
        return {};
    if (hasServerEscape(*cell))
        return TDM::ArrayText(rows, row, column);
    return cell->valueQText();
}

}  // namespace

// isVisibleTo asks whether the widget would show if LayoutForm did, so the answer also holds while
// the page itself is hidden.
bool TFrmAthlete::shown(const QWidget* w) const
{
    // A filter counts while the user can see it: its panel shown too.
    return w->isVisibleTo(LayoutForm);
}

// Builds the list request in one of three ways: for a training group, for a coach filter, or from
// the page's own filters. On a refusal it returns early with just the opening fields filled in, so
// the caller must look at refused before sending. An empty refusal then means that the user is not
// to be told.
JsonValue TFrmAthlete::AthleteListRequest(bool& refused, QString& refusal)
{
    auto ticked = [this](const QWidget* panel, const QCheckBox* box) {
        return shown(panel) && shown(box) && box->isChecked();
    };
    const LoginRecord& login = DM->Login;
    const int code = PageFunctionCode;
    refused = false;
    refusal.clear();
    JsonValue request = JsonValue::object();
    request.add("functype", "0");
    request.add("functitle", "athletelist");
    JsonValue head = sessionHeadWithPass(login);
    for (std::size_t i = 0; i < head.size(); ++i)
        request.add(head.keyAt(i), head.at(i));
    request.add("gameid", QString::number(PageGameId));

    QStringList condition;
    const int groupStatus = PageUserClass == 22 && login.userpower < 9 ? -2 : -1;
    // "XX" marks a training group; without its sport it is a staff id.
    const bool group = CoachFilter == QLatin1String("XX") && !GroupSport.isEmpty();
    if (group) {
        // The tree lists the page's school: a manager who coaches no group
        // there still gets that school's group, not an empty list.
        QString school;
        if (login.isschoolcoach && !login.schoolid.isEmpty())
            school = login.schoolid;
        else
            school = PageSchoolId;
        if (school.isEmpty()) {
            // With no school to limit the group, a condition that is false for each row gives an
            // empty list; leaving the condition out would list athletes of other schools.
            condition << QStringLiteral("1=2");
        } else {
            // The two-argument arg fills the places in one pass, so a percent sign in the sport's
            // name is not taken for a placeholder.
            condition << QStringLiteral("(a.fCSXM=%1 or a.fCSXM in (select distinct d.TeamName from "
                                        "school..Info_Master_Group_Team d left join School..Info_Master_Group e on "
                                        "d.schoolid=e.schoolid and d.GroupID=e.GroupID where d.schoolid=%2 and "
                                        "e.GroupName=%1))")
                             .arg(TInterfaceFunc::QuotedSql(GroupSport), TInterfaceFunc::QuotedSql(school));
            if (school == PageSchoolId && !(login.isschoolcoach && !login.schoolid.isEmpty()))
                condition << QStringLiteral("a.Schoolid=%1").arg(TInterfaceFunc::QuotedSql(PageSchoolId));
        }
        request.add("athletetype", QString::number(PageAthleteType));
        request.add("status", QString::number(groupStatus));
    } else if (!CoachFilter.isEmpty()) {
        QString coach = QStringLiteral("a.fGlid in (select athleteID from Info_Athlete_Staff where Orgid=%1 and "
                                       "StaffID=%2")
                            .arg(TInterfaceFunc::QuotedSql(login.orgid), TInterfaceFunc::QuotedSql(CoachFilter));
        if (!chkNotInDuty->isChecked())
            coach += QStringLiteral(" and IsInDuty<>0");
        condition << coach + QStringLiteral(")");
        // From type 16 up, a page tied to a game sends -4 in place of the type: type 16 with game
        // 5 gives -4, with game 0 it stays 16. The filter branch makes the same exchange from type
        // 20 up.
        const int type = PageAthleteType >= 16 && PageGameId > 0 ? -4 : PageAthleteType;
        request.add("athletetype", QString::number(type));
        request.add("status", QString::number(groupStatus));
    } else {
        const QString sport = cmbSport->currentText().trimmed();
        const QString unit = cmbUnit->currentText().trimmed();
        const QString name = edtName_Search->text().trimmed();
        const bool county = cmbFromCounty->currentIndex() >= 0;
        // A name, or the to-do box while its panel shows, narrows the list enough, so none of the
        // checks for a missing filter apply.
        if (!(shown(plQuery_ApproveType) && chkOnlyToDo->isChecked()) && name.isEmpty()) {
            const bool ownTen = login.orgfunctype == 10;
            QString message;
            // Until FirstListLoaded is set, which btnQueryClick does, a refusal stays without a
            // message, so a page that loads its first list unasked does not greet the user with
            // one.
            bool block = false, quiet = !FirstListLoaded;
            if (PageUserClass == 22 && !QuerySchoolId.isEmpty() && !ownTen) {
                block = sport.isEmpty() && cmbClass->currentIndex() < 1 && !county;
                message = QStringLiteral("请先选择注册项目！");
            } else if (PageUserClass == 22 && QuerySchoolId.isEmpty() && !UnfilteredListAllowed) {
                block = unit.isEmpty() && sport.isEmpty() && !ownTen;
                message = QStringLiteral("请先选择注册单位或项目！");
            } else if (PageUserClass == 30 && code != 7 && code != 5) {
                block = sport.isEmpty() && cmbClass->currentIndex() < 1 && !county && !UnfilteredListAllowed;
                message = QStringLiteral("请先选择注册项目！");
            } else if (PageUserClass == 20 && code != 5) {
                const bool declaring = shown(plQuery_Unit_Declare) && cmbUnitDeclare_Title->currentIndex() >= 0;
                const bool missing = sport.isEmpty() && !UnfilteredListAllowed && !ownTen && !declaring
                                     && !(PageAthleteType == 16 && code == 2);
                // Here the first list may go out without a filter, except under code 3; after that
                // the filter is required. quiet is switched off next, so a block in this branch
                // gets its message even the first time.
                block = missing && (FirstListLoaded || code == 3);
                quiet = false;
                message = QStringLiteral("请先选择注册项目！");
            }
            if (block) {
                refused = true;
                if (!quiet)
                    refusal = message;
                return request;
            }
        }
        if (!PageListAddon.isEmpty())
            request.add("addon", PageListAddon);
        int status = -1;
        if ((PageAthleteType >= 11 && PageAthleteType <= 19) || PageAthleteType == -2 || PageAthleteType == -3) {
            const bool leave = chkLeaveSchool->isChecked();
            if (schoolCoach()) {
                // The conditions are joined with and, so one that contains or needs its own
                // brackets. With the box clear, a school coach also sees status 19 beside those
                // below 8; with it ticked, the limit is 10 and 19 drops out.
                condition << (leave ? QStringLiteral("a.SchoolStatus<=10")
                                    : QStringLiteral("(a.SchoolStatus<8 or a.SchoolStatus=19)"));
            } else if (!QuerySchoolId.isEmpty()) {
                condition << (leave ? QStringLiteral("a.SchoolStatus<=10") : QStringLiteral("a.SchoolStatus<8"));
                if (login.userflag == 20 || login.userflag == 22)
                    condition << QStringLiteral("a.Schoolid=%1").arg(TInterfaceFunc::QuotedSql(QuerySchoolId));
            }
        }
        if (ticked(plQuery_ApproveType, chkOnlyToDo)) {
            if (code == 1 || code == 11 || code == 12) {
                status = 0;
                condition << QStringLiteral("isnull(a.fsfz,'')<>''");
            } else if (code == 2 || code == 13 || code == 14 || code == 16 || code == 17) {
                status = 2;
            } else if ((code == 3 || code == 9) && login.userflag == 22) {
                status = 2;
            } else if (code == 3) {
                status = 0;
            }
        }
        // The fail and OK boxes are read after the to-do box and overwrite its status, the last
        // ticked one winning: to-do and fail together under code 1 send status 3, while the fsfz
        // condition added above stays in the query.
        if (ticked(plQuery_ApproveType, chkOnlyFail))
            status = 3;
        if (ticked(plQuery_ApproveType, chkOnlyOK))
            status = 4;
        if (ticked(plQuery_ApproveType, chkOnlyAllInfo)
            && (code == 1 || code == 11 || code == 12 || code == 2 || code == 13 || code == 14 || code == 9))
            condition << QStringLiteral("a.Have_IDCard>0 and a.Have_FingerPrint>0 and a.Have_Photo>0 and "
                                        "((a.Have_Residence_1>0 and a.Have_Residence_2>0 and a.Have_SchollCard>0) "
                                        "or a.fType=1)");
        if (shown(plQuery_Unit_Declare) && cmbUnitDeclare_Title->currentIndex() >= 0)
            condition
                << QStringLiteral("a.fDBDW2=%1").arg(TInterfaceFunc::QuotedSql(cmbUnitDeclare_Title->currentText()));
        if (shown(plQuery_EnrollType)) {
            if (rbOnlyNew->isChecked()) {
                const int flag = login.userflag;
                if ((flag == 20 || flag == 30 || flag == 34) && code == 3)
                    condition << QStringLiteral("a.fType in (0,4,8)");
                else if (code == 18)
                    condition << QStringLiteral("a.fType in (0,4,8) and a.Status=0");
                else
                    condition << QStringLiteral("a.fType=0");
            } else if (rbOnlyConfirm->isChecked()) {
                condition << QStringLiteral("a.fType in (1,3)");
            }
        }
        QString kind;
        // The value compared comes from the position in the box, not from its text, so reordering
        // the items would change what each one finds.
        if (shown(plQuery_RequestType) && code == 6 && cmbQueryRequestType->currentIndex() >= 0
            && TDM::SqlIntegerText(QString::number(cmbQueryRequestType->currentIndex()), kind))
            condition << QStringLiteral("b.fChangeType=%1").arg(kind);

        request.add("declareflag", QString::number(declareFlag(code)));
        const int type = PageAthleteType >= 20 && PageGameId > 0 ? -4 : PageAthleteType;
        request.add("athletetype", QString::number(type));
        request.add("status", QString::number(status));
        if (shown(cmbFromCounty) && county)
            request.add("fromcounty", cmbFromCounty->currentText());
        if (!PageSchoolId.isEmpty())
            request.add("schoolid", PageSchoolId);
        if (shown(cmbAthlete_Flag) && cmbAthlete_Flag->currentIndex() >= 0)
            request.add("athleteflag", AthleteFlagIds.value(cmbAthlete_Flag->currentIndex()));
        if (shown(cmbClass) && cmbClass->currentIndex() >= 0)
            request.add("classid", ClassIds.value(cmbClass->currentIndex()));
        if (shown(cmbUnit) && !unit.isEmpty())
            request.add("unit", unit);
        if (shown(cmbSport) && !sport.isEmpty())
            request.add("sport", sport);
        if (!name.isEmpty())
            request.add("name", name);
        if ((schoolCoach() || !QuerySchoolId.isEmpty()) && cmbCoach->currentIndex() >= 0)
            request.add("coach", cmbCoach->currentText());
    }
    // Example: a.SchoolStatus<8 and a.fType=0 become one text, joined by and, with a blank at each
    // end. With no condition the field is left out.
    if (!condition.isEmpty())
        request.add("queryaddon", QStringLiteral(" ") + condition.join(QStringLiteral(" and ")) + QStringLiteral(" "));
    return request;
}

// Returns false just when the call brought no reply. A query that was refused or still needs a
// game counts as true, and both leave before anything is cleared, so the list and the record on
// screen stay as they were.
bool TFrmAthlete::QueryAthletes()
{
    if (shown(plQueryGame) && cmbEntryGame->currentIndex() < 0) {
        DialogService::ShowMessage(QStringLiteral("请先选择报名赛事！"));
        return true;
    }
    bool refused = false;
    QString refusal;
    const JsonValue request = AthleteListRequest(refused, refusal);
    if (refused) {
        if (!refusal.isEmpty())
            DialogService::ShowMessage(refusal);
        return true;
    }
    // A name, a coach filter or a coach chosen in the tree is a narrow query: no wait panel for it.
    const bool group = CoachFilter == QLatin1String("XX") && !GroupSport.isEmpty();
    // A training group also sets CoachFilter but counts as a wide query, so it keeps the wait
    // panel. The coach key is looked up in the finished request, since AthleteListRequest decides
    // whether the coach is sent.
    const bool busy = group || (CoachFilter.isEmpty() && !request.find("name") && !request.find("coach"));
    // ClearAthletePanel below empties athleteid and sport in either case but leaves unit alone, so
    // what this test decides is whether unit survives: it does under a coach filter.
    if (CoachFilter.isEmpty()) {
        CurrentAthlete.athleteid.clear();
        CurrentAthlete.unit.clear();
        CurrentAthlete.sport.clear();
    }
    LoadedUnit.clear();
    LoadedSport.clear();
    ClearAthletePanel();
    const JsonValue* reply = nullptr;
    {
        // The block ends the wait cursor's life before the list is filled or an error dialog
        // opens; reply is declared outside so that it outlasts the block.
        AthleteWaitCursor wait{ListAthletes, btnQuery};
        reply = DM->CallOrgBusy(QStringLiteral("Interface_Athlete_Info_Function"), QString(), &request, busy);
    }
    bool answered = reply != nullptr;
    {
        TItemListView::Fill fill(ListAthletes);
        if (reply) {
            QString message;
            const JsonValue* rows = DM->ResultRowsMsg(reply, message);
            fillAthleteList(rows);
        } else {
            lbAthleteCounts->clear();
            DialogService::ShowMessage(DM->CallErrorText());
        }
    }
    if (ListAthletes->count() > 0) {
        const QString first = TDM::ListItemData(ListAthletes->item(0), "athleteid");
        if (PageFunctionCode == 38)
            LoadGameResults(first);
        else
            ShowAthlete(first);
    }
    if (ListAthletes->count() > 0)
        ListAthletes->setCurrentRow(0);
    // Emptied after use, so a name serves one query; the next one without a name is judged by the
    // missing-filter checks again.
    edtName_Search->clear();
    const int code = PageFunctionCode;
    if (!(code == 31 || code == 32 || code == 33 || code == 34 || code == 36 || code == 37 || code == 38))
        TabControl1->setCurrentWidget(tbEntry);
    AddingRecord = false;
    return answered;
}

// Null or non-array rows give the no-match text and no items, while an empty array goes on and
// shows a count of 0. The two layouts compose different lines, but the item's data is the same for
// both.
void TFrmAthlete::fillAthleteList(const JsonValue* rows)
{
    if (!rows || !rows->isArray()) {
        lbAthleteCounts->setText(QStringLiteral("没有符合条件的运动员"));
        return;
    }
    const int n = static_cast<int>(rows->size());
    lbAthleteCounts->setText(QStringLiteral("共有：%1 人").arg(n));
    const bool school = DM->Login.orgfunctype == 6 || PageViewKind == 6;
    const bool birthYear = PageFunctionCode == 1 || PageFunctionCode == 2
                           || ((PageUserClass == 22 || PageUserClass == 20) && PageSchoolId.isEmpty());
    // A list holds tens of thousands of athletes: each column is looked up
    // once a row, and by its position while the rows keep one key order. The
    // first twelve, in this order, are the item's data.
    enum Column {
        // The order ties the tables together: columns and keyForms use these numbers as indexes,
        // and dataKeys has to match the first twelve. cColumns stays last, as the count.
        cAthleteId, cName, cAthleteType, cUnit, cSport, cIdCard, cBirthYear, cGender, cCoach, cStatusInt,
        cRequestId, cEnrollType, cStatus, cNationality, cSchoolTime, cTraining, cEnrollState, cClassName, cColumns
    };
    // One name differs from its column: the item's statusint is filled from the column statusint1.
    static const char* const dataKeys[] = {"athleteid", "name",   "athletetype", "unit",      "sport",    "idcard",
                                           "birthyear", "gender", "coach",       "statusint", "requestid", "enrolltype"};
    static const QString columns[cColumns] = {
        QStringLiteral("athleteid"),  QStringLiteral("name"),        QStringLiteral("athletetype"),
        QStringLiteral("unit"),       QStringLiteral("sport"),       QStringLiteral("idcard"),
        QStringLiteral("birthyear"),  QStringLiteral("gender"),      QStringLiteral("coach"),
        QStringLiteral("statusint1"), QStringLiteral("requestid"),   QStringLiteral("enrolltype"),
        QStringLiteral("status"),     QStringLiteral("nationality"), QStringLiteral("schooltime"),
        QStringLiteral("training"),   QStringLiteral("enrollstate"), QStringLiteral("classname")};
    // The school layout reads no class; the standard one only some rows' class.
    const int read = school ? cClassName : cNationality;
    static const auto keyForms = [] {
        std::array<std::pair<std::string, std::string>, cColumns> forms;
        for (int c = 0; c < cColumns; ++c)
            forms[c] = {columns[c].toStdString(), columns[c].toUpper().toStdString()};
        return forms;
    }();
    const JsonValue* shape = nullptr;
    int at[cColumns];
    std::fill(std::begin(at), std::end(at), -1);
    const JsonValue* cell[cColumns] = {};
    QString v[cColumns];
    for (int i = 0; i < n; ++i) {
        const JsonValue& row = rows->at(static_cast<std::size_t>(i));
        // shape is the row whose key order the positions in at describe. 20,000 rows in one order
        // need 18 lookups in all, not 360,000; a row with another order makes them run again. A
        // row that is no object skips this and gets empty cells below.
        if (row.isObject() && !(shape && row.sameKeyOrder(*shape))) {
            shape = &row;
            for (int c = 0; c < cColumns; ++c)
                at[c] = rowColumnIndex(row, keyForms[c].first, keyForms[c].second);
        }
        // Covers the first 17 columns in the school layout and the first 13 in the standard one;
        // what lies beyond stays empty in v and must not be used there. The covered cells are set
        // again for each row, so none carries over.
        for (int c = 0; c < read; ++c) {
            cell[c] = row.isObject() && at[c] >= 0 ? &row.at(static_cast<std::size_t>(at[c])) : nullptr;
            v[c] = rowCellText(cell[c], rows, i, columns[c]);
        }
        QString text = v[cName] % QLatin1String("\t\t") % v[cStatus];
        QString detail;
        if (school) {
            if (!v[cIdCard].isEmpty()) {
                text += QLatin1Char('\t') % v[cIdCard];
                if (!v[cNationality].isEmpty())
                    text += QLatin1Char('(') % v[cNationality] % QLatin1Char(')');
            }
            detail = v[cSport] % QLatin1Char('\t') % v[cGender] % QLatin1Char('\t') % v[cBirthYear] % QLatin1Char('\t')
                     % v[cCoach] % QStringLiteral("\t入队:") % v[cSchoolTime].left(7);
            if (!v[cTraining].isEmpty())
                detail += QLatin1Char('\t') % v[cTraining];
            if (!v[cEnrollState].isEmpty())
                detail += QLatin1Char('\t') % v[cEnrollState];
        } else {
            // cClassName lies outside the range read above in this layout, so the class is fetched
            // by name, and just for the rows that show it in place of the unit.
            const bool classLine = PageViewKind == 2 && v[cAthleteType] == QLatin1String("12");
            const QString first = classLine ? TDM::ArrayText(rows, i, columns[cClassName]) : v[cUnit];
            detail = first % QLatin1Char('\t') % v[cSport] % QLatin1Char('\t') % v[cGender] % QLatin1String("  ")
                     % (birthYear ? v[cBirthYear] : v[cCoach]);
        }
        JsonValue data = JsonValue::object();
        data.reserve(std::size(dataKeys));
        // The twelve data columns lie within the 13 that even the shorter layout reads, so cell
        // and v are set for each of them. A number, a null or an escaped text goes in as the
        // string from v.
        for (std::size_t c = 0; c < std::size(dataKeys); ++c) {
            // A plain string cell is the data's text as it stands.
            if (cell[c] && cell[c]->isString() && !hasServerEscape(*cell[c]))
                data.add(dataKeys[c], *cell[c]);
            else
                data.add(dataKeys[c], v[c]);
        }
        ListAthletes->AddItem(text, detail, std::move(data));
    }
}

// Runs a query from the button: unsaved work stops it, then the panel is cleared, the list loaded
// and the view for the function code opened. Under code 31 the button opens the athlete page
// instead, ahead of the unsaved checks.
void TFrmAthlete::btnQueryClick()
{
    if (PageFunctionCode == 31) {
        OpenAthletePage(this);
        return;
    }
    if (NewRecordFlag) {
        DialogService::ShowMessage(QStringLiteral("未保存新添加的资料，请先保存！"));
        return;
    }
    if (EditingFlag) {
        DialogService::ShowMessage(QStringLiteral("未保存修改的资料，请先保存或主动放弃！"));
        return;
    }
    // Drops the coach or group chosen in the tree; otherwise AthleteListRequest would take one of
    // its first two branches and ignore the filters on the page.
    CoachFilter.clear();
    for (QCheckBox* c : TestChecks + OutlineChecks) {
        c->setChecked(false);
        c->hide();
    }
    ClearAthletePanel();
    DM->RefreshFunctionPass();
    // Set before the query, so a refusal for a missing filter is now told to the user.
    FirstListLoaded = true;
    if (PageFunctionCode == 41)
        LoadGunList();
    else if (PageFunctionCode == 43)
        LoadBuyPlanTotals();
    else
        QueryAthletes();
    switch (PageFunctionCode) {
    case 26: case 28: mInfo_CultureClick(this); break;
    case 38: mInfo_ResultGameClick(this); break;
    case 32: mInfo_ResultCultureClick(this); break;
    case 33: mInfo_ResultTestClick(this); break;
    case 34: mInfo_AthleteMedicalClick(this); break;
    default: break;
    }
    lbCutureResult->clear();
    lbGameResult->clear();
}

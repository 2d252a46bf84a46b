// The one row delete of every related-record list: the delete kind names
// the list, the row's keys, the question, how the record goes and the reload.
#include "UForm_Athlete.h"

#include "DataModule.h"
#include "DialogService.h"
#include "Interface_Function.h"
#include "ItemListView.h"

#include <QAction>
#include <QPushButton>

namespace {

const QString kRowDeleteMethod = QStringLiteral("Interface_School_Athlete_Function");

// Reads one key of the row's data as text. Conditions, request keys and reloads all take their
// values through here.
QString rowDeleteValue(const QListWidgetItem* row, const char* key)
{
    return TDM::ListItemData(row, key);
}

// One condition of a delete: the column, the row's key it equals (none: the
// session's organisation) and whether the value must be a number.
struct RowDeleteColumn {
    const char* column;
    const char* rowKey;
    // A number goes into the statement unquoted, which is why it has to pass IsSqlNumber first.
    // Other values are quoted instead.
    bool number = false;
};

// A row whose number key is no number cannot be named to the server.
const QString kRowKeyRefused = QStringLiteral("该记录的编号不正确，不能删除！");

// " where A='x' and B=5"; false (nothing built) when a number is none.
bool rowDeleteCondition(const QListWidgetItem* row, std::initializer_list<RowDeleteColumn> columns, QString& where)
{
    QStringList parts;
    for (const RowDeleteColumn& c : columns) {
        // With organisation 12 and resultid 57, the pair {OrgID, none}, {ResultID, "resultid",
        // number} becomes " where OrgID='12' and ResultID=57". A resultid of "5x" stops the build
        // and leaves the caller's text untouched.
        const QString value = c.rowKey ? rowDeleteValue(row, c.rowKey) : DM->Login.orgid;
        if (c.number && !TInterfaceFunc::IsSqlNumber(value))
            return false;
        parts << QString::fromLatin1(c.column) + u'=' + (c.number ? value : TInterfaceFunc::QuotedSql(value));
    }
    where = QStringLiteral(" where ") + parts.join(QStringLiteral(" and "));
    return true;
}

// A failed statement says why; the list stays as it is.
bool runRowDeleteStatement(const QString& sql)
{
    // Zero counts as success, so a statement that matched no row still leads to the reload, which
    // then shows what is really stored.
    if (DM->ExecuteOrgSql(sql) >= 0)
        return true;
    DialogService::ShowMessage(DM->CallErrorText());
    return false;
}

// Returns true only when the statement was built and ran, which is the signal for the caller to
// reload. Table and column names are spliced in as they stand and must come from constants, never
// from row data.
bool rowDeleteFrom(const QListWidgetItem* row, const char* table, std::initializer_list<RowDeleteColumn> columns)
{
    QString where;
    if (!rowDeleteCondition(row, columns, where)) {
        DialogService::ShowMessage(kRowKeyRefused);
        return false;
    }
    return runRowDeleteStatement(QStringLiteral("delete from ") + QString::fromLatin1(table) + where);
}

// One request key: taken from the row, or (no row key) the current athlete.
struct RowDeleteKey {
    // The two names may differ: a team plan sends its planid under the request key resultid.
    const char* key;
    const char* rowKey;
};

// orgid, the kind's keys, the session's pass and user, the title; a reply reloads.
bool runRowDeleteCommand(const TFrmAthlete& page, const QListWidgetItem* row, const char* functitle,
                         std::initializer_list<RowDeleteKey> keys)
{
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    for (const RowDeleteKey& k : keys)
        request.add(k.key, k.rowKey ? rowDeleteValue(row, k.rowKey) : page.CurrentAthlete.athleteid);
    request.add("functionpass", login.functionpass);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functitle", functitle);
    // Any reply counts as success; its content is not read.
    if (DM->CallOrg(kRowDeleteMethod, QString(), &request))
        return true;
    DialogService::ShowMessage(DM->CallErrorText());
    return false;
}

// The record words are narrow literals decoded as UTF-8, so they must be stored in that encoding.
QString rowDeleteQuestion(const char* record)
{
    return QStringLiteral("继续操作将删除该项") + QString::fromUtf8(record)
        + QStringLiteral("！\r\r删除以后不可恢复，请谨慎操作！\r\r是否继续操作？");
}

using RowDeleteAction = bool (*)(TFrmAthlete&, QListWidgetItem*);
using RowDeleteReload = void (*)(TFrmAthlete&, const QListWidgetItem*);

struct RowDeleteKind {
    int kind;
    // Object name of the list, resolved by RecordList at each click, so the table holds no widget
    // pointers.
    const char* list;
    const char* record;      // the question's words; none: the branch asks itself
    RowDeleteAction action;  // true: the record went, the list is reloaded
    // May be none when the action does its own reloading.
    RowDeleteReload reload;
};

// Taking the loader as a member pointer lets every list that reloads by athlete id alone share
// this one call.
void rowDeleteReloadForAthlete(TFrmAthlete& page, void (TFrmAthlete::*load)(const QString&))
{
    (page.*load)(page.CurrentAthlete.athleteid);
}

// The plan type and sport come from the page, not from the row, so the list returns with the
// filter it had before.
void rowDeleteReloadPlans(TFrmAthlete& page, const QListWidgetItem*)
{
    page.LoadTeamPlans(page.TeamPlanType, page.GroupSport, QString());
}

// Serves three kinds, which differ only in the words of the question.
bool rowDeleteTeamPlan(TFrmAthlete& page, QListWidgetItem* row)
{
    return runRowDeleteCommand(page, row, "deletetrainingplan", {{"resultid", "planid"}, {"schoolid", "schoolid"}});
}

// Kinds 11, 12 and 14 are the plan list's by the plan type it shows.
const RowDeleteKind kRowDeleteKinds[] = {
    {21, "ListTraining", "集训记录",
     [](TFrmAthlete& page, QListWidgetItem* row) {
         return runRowDeleteCommand(page, row, "deletetraining",
                                    {{"resultid", "trainingid"}, {"schoolid", "schoolid"}});
     },
     // The sport the training list follows: the tree's group, else the shown athlete's.
     [](TFrmAthlete& page, const QListWidgetItem*) {
         page.LoadNationalTrainings(page.TrainingPersonKind, page.TrainingSport(), QString());
     }},
    {11, "ListTrainingGame", "外训记录", &rowDeleteTeamPlan, &rowDeleteReloadPlans},
    {12, "ListTrainingGame", "外赛记录", &rowDeleteTeamPlan, &rowDeleteReloadPlans},
    {14, "ListTrainingGame", "外来训练记录", &rowDeleteTeamPlan, &rowDeleteReloadPlans},
    {7, "ListLevel", "运动等级记录",
     [](TFrmAthlete& page, QListWidgetItem* row) {
         // The athlete id has no row key and so comes from the current athlete; the level itself
         // is named by its name and event.
         return runRowDeleteCommand(page, row, "deletelevel",
                                    {{"athleteid", nullptr}, {"levelname", "levelname"}, {"levelevent", "levelevent"}});
     },
     [](TFrmAthlete& page, const QListWidgetItem*) {
         rowDeleteReloadForAthlete(page, &TFrmAthlete::LoadAthleteLevels);
     }},
    {8, "ListFamily", "家长资料",
     [](TFrmAthlete&, QListWidgetItem* row) {
         // The condition is school, athlete and appellation, so every stored row that shares all
         // three goes with the chosen one.
         return rowDeleteFrom(row, "School..Info_Family",
                              {{"SchoolID", "schoolid"}, {"AthleteID", "athleteid"}, {"Appellation", "appellation"}});
     },
     [](TFrmAthlete& page, const QListWidgetItem*) {
         rowDeleteReloadForAthlete(page, &TFrmAthlete::LoadAthleteFamily);
     }},
    {9, "ListResume", "从从训简历记录 ",
     [](TFrmAthlete&, QListWidgetItem* row) {
         return rowDeleteFrom(row, "tbAthlete_Resume",
                              {{"OrgID", "orgid"}, {"AthleteID", "athleteid"}, {"resumeid", "resumeid"}});
     },
     [](TFrmAthlete& page, const QListWidgetItem*) {
         rowDeleteReloadForAthlete(page, &TFrmAthlete::LoadAthleteResume);
     }},
    {13, "listGameTraining", "大赛备战记录",
     [](TFrmAthlete&, QListWidgetItem* row) {
         // The organisation comes from the session and not from the row, so only this
         // organisation's results can match.
         return rowDeleteFrom(row, "IRS_GameResult_Athlete", {{"OrgID", nullptr}, {"ResultID", "resultid", true}});
     },
     [](TFrmAthlete& page, const QListWidgetItem* row) {
         // The sport is read from the row into its own string before the list reloads, so it
         // outlives the row item.
         page.LoadLineUpList(rowDeleteValue(row, "sportname"), DM->Login.enrollyear);
     }},
    {3, "ListResult", nullptr,
     [](TFrmAthlete& page, QListWidgetItem* row) {
         // Returning false here is no failure: deleteGameResultRow asks, deletes and reloads by
         // itself, so the caller must not reload again.
         page.deleteGameResultRow(row);
         return false;
     },
     nullptr},
    {1, "ListTestResult", "测试成绩记录",
     [](TFrmAthlete&, QListWidgetItem* row) {
         return rowDeleteFrom(row, "School..Result_Test",
                              {{"SchoolID", "schoolid"},
                               {"AthleteID", "athleteid"},
                               {"TypeNo", "typeno", true},
                               {"TestDate", "testdate"}});
     },
     [](TFrmAthlete& page, const QListWidgetItem*) { rowDeleteReloadForAthlete(page, &TFrmAthlete::LoadTestResults); }},
    {4, "ListCulture", "成绩记录",
     [](TFrmAthlete&, QListWidgetItem* row) {
         return rowDeleteFrom(
             row, "school..Result_Achievement",
             {{"SchoolID", "schoolid"}, {"CourseYear", "courseyear"}, {"Term", "term"}, {"athleteid", "athleteid"}});
     },
     [](TFrmAthlete& page, const QListWidgetItem*) {
         rowDeleteReloadForAthlete(page, &TFrmAthlete::LoadCultureResults);
     }},
    {2, "ListOutlineReuslt", "测试成绩记录",
     [](TFrmAthlete&, QListWidgetItem* row) {
         // Same keys and question as kind 1; only the table, the list and the loader differ.
         return rowDeleteFrom(row, "School..Result_outline",
                              {{"SchoolID", "schoolid"},
                               {"AthleteID", "athleteid"},
                               {"TypeNo", "typeno", true},
                               {"TestDate", "testdate"}});
     },
     [](TFrmAthlete& page, const QListWidgetItem*) {
         rowDeleteReloadForAthlete(page, &TFrmAthlete::LoadOutlineResults);
     }},
    {5, "ListCulture_Enroll", "成绩记录",
     [](TFrmAthlete&, QListWidgetItem* row) {
         return rowDeleteFrom(row, "tbAthlete_Culture_Results",
                              {{"OrgID", nullptr},
                               {"EnrollYear", "enrollyear"},
                               {"gameid", "gameid", true},
                               {"athleteid", "athleteid"}});
     },
     [](TFrmAthlete& page, const QListWidgetItem*) {
         rowDeleteReloadForAthlete(page, &TFrmAthlete::LoadCultureTestResults);
     }},
    {6, "ListMedical", "医疗档案记录",
     [](TFrmAthlete&, QListWidgetItem* row) {
         return rowDeleteFrom(row, "tbAthlete_Medical",
                              {{"SchoolID", "schoolid"},
                               {"AthleteID", "athleteid"},
                               {"OrgID", "orgid"},
                               {"TrainingDate", "trainingdate"}});
     },
     [](TFrmAthlete& page, const QListWidgetItem*) {
         rowDeleteReloadForAthlete(page, &TFrmAthlete::LoadMedicalRecords);
     }},
};

// A medical record goes for a role-30 user of power 1 or 9 and above, or
// for power 99 and above on a page that may change records.
bool rowDeleteMedicalAllowed(const TFrmAthlete& page)
{
    const LoginRecord& login = DM->Login;
    const int power = login.userpower;
    // Flag 30 with power 6 is refused and with power 9 allowed. Any other flag needs power 99 and
    // edit mode 3.
    return (login.userflag == 30 && (power == 1 || power >= 9)) || (power >= 99 && page.PageEditMode == 3);
}

}  // namespace

// Looks in the page's own lists first and then searches the layout form by object name. The result
// can be null, which the caller checks.
TItemListView* TFrmAthlete::RecordList(const char* name) const
{
    if (TItemListView* list = pageList(name))
        return list;
    return LayoutForm->findChild<TItemListView*>(QString::fromLatin1(name));
}

// Runs the admission rules, finds the table entry, checks the medical right, finds the selected
// row, asks, and only then acts. Nothing reaches the server before the last step.
void TFrmAthlete::mDeleteListItemClick(QObject* /*Sender*/)
{
    // The kind was stored in the menu action when the menu was offered. The initial 0 matches no
    // table entry and ends the click quietly.
    const int kind = DeleteKind();
    // The admission rules, in their order; a refusal says nothing.
    if (PageEditMode == 4 && kind != 6)
        return;
    // Team lists need no shown athlete, and neither does function code 31. Kind 21 has its own
    // condition instead, a training person.
    const bool teamList = kind == 11 || kind == 12 || kind == 14 || kind == 21;
    if (PageFunctionCode != 31 && CurrentAthlete.athleteid.isEmpty() && !teamList)
        return;
    if (kind == 21 && TrainingPersonId.isEmpty())
        return;
    // Kinds are unique in the table; if one were entered twice, the later entry would win, since
    // the loop does not stop at a match.
    const RowDeleteKind* branch = nullptr;
    for (const RowDeleteKind& k : kRowDeleteKinds)
        if (k.kind == kind)
            branch = &k;
    if (!branch)
        return;
    if (kind == 6 && !rowDeleteMedicalAllowed(*this)) {
        DialogService::ShowMessage(QStringLiteral("没有删除权限！"));
        return;
    }
    TItemListView* list = RecordList(branch->list);
    QListWidgetItem* row = list ? list->currentItem() : nullptr;
    if (!row)
        return;
    // Without record words the question is skipped here, because that branch asks only in the
    // cases that really delete.
    if (branch->record && TDM::ConfirmDialog(rowDeleteQuestion(branch->record)) != DialogService::Yes)
        return;
    // The row is handed to the reload while its item still exists. A reload must take what it
    // needs from the row before it refills the list.
    if (branch->action(*this, row) && branch->reload)
        branch->reload(*this, row);
}

// What happens depends on the list's mode and the row's type: a link toggle in place, a refusal,
// an unlink, or a confirmed delete.
void TFrmAthlete::deleteGameResultRow(QListWidgetItem* row)
{
    // Text that is no number gives 0, which is neither 1 nor 2, so outside the linking list such a
    // row takes the path of a real delete.
    const int type = rowDeleteValue(row, "resulttype").trimmed().toInt();
    const QString result = rowDeleteValue(row, "resultid");
    if (!TInterfaceFunc::IsSqlNumber(result)) {
        DialogService::ShowMessage(kRowKeyRefused);
        return;
    }
    const QString org = TInterfaceFunc::QuotedSql(DM->Login.orgid);
    auto setType = [&](int to) {
        // The three values go to arg() in one call, so a percent sign inside the organisation text
        // is not taken for another placeholder.
        return runRowDeleteStatement(
            QStringLiteral("update IRS_GameResult_Athlete set Type=%1 where OrgID=%2 and ResultID=%3")
                .arg(QString::number(to), org, result));
    };
    if (ResultListKind == LinkableResults) {
        // Found by identity number for linking: the row toggles in place once the server took it.
        if (type != 1 && type != 2)
            return;
        const int to = type == 1 ? 2 : 1;
        if (!setType(to))
            return;
        // This is a copy of the row's data, so the change shows only after setData stores it back.
        // Without that step the next click would read the old type and send the same update again.
        JsonValue data = row->data(TDM::ListDataRole).value<JsonValue>();
        data.set("resulttype", JsonValue::string(QString::number(to)));
        ListResult->beginUpdate();
        row->setData(TDM::ListDataRole, QVariant::fromValue(data));
        // The button names the next step, not the state: after a change from 1 to 2 it offers to
        // unlink.
        row->setData(TDM::ListButtonTextRole, to == 2 ? QStringLiteral("解除") : QStringLiteral("关联"));
        ListResult->endUpdate();
        return;
    }
    // Outside the linking list a type 1 result can be neither toggled nor deleted.
    if (type == 1) {
        DialogService::ShowMessage(QStringLiteral("外部成绩记录不能删除！"));
        return;
    }
    if (type == 2) {
        // A linked outside result is unlinked, not deleted.
        if (!setType(1))
            return;
    } else {
        if (TDM::ConfirmDialog(rowDeleteQuestion("成绩记录")) != DialogService::Yes)
            return;
        // The coaches go only with their result; a result already gone is listed as gone.
        // The store the list read the row from.
        const bool platformStore = DM->Login.MainOrgFunction;
        // Used only by the school store, whose keys are school and id; the platform store goes by
        // organisation and result id.
        const QString school = TInterfaceFunc::QuotedSql(rowDeleteValue(row, "schoolid"));
        const QString first = platformStore
            ? QStringLiteral("delete from IRS_GameResult_Athlete where OrgID=%1 and ResultID=%2").arg(org, result)
            : QStringLiteral("delete from school..Result_Game where SchoolID=%1 and ID=%2").arg(school, result);
        const QString second = platformStore
            ? QStringLiteral("delete from IRS_GameResult_Athlete_Coach where OrgID=%1 and ResultID=%2").arg(org, result)
            : QStringLiteral("delete from school..Result_Game_Master where schoolid=%1 and id=%2").arg(school, result);
        // The result goes first. If that fails, the coach rows are not touched.
        if (!runRowDeleteStatement(first))
            return;
        // The return value is not used: the result is gone by now, so a failure here shows its
        // message and the list is still reloaded.
        runRowDeleteStatement(second);
    }
    // Function code 31 may have no current athlete, so its list is rebuilt through the coach tree
    // instead of an athlete id.
    if (PageFunctionCode == 31)
        treeCoachsClick(this);
    else
        LoadGameResults(CurrentAthlete.athleteid);
    // Reached only after an unlink or a delete; a toggle, a refusal or a failed first statement
    // returns earlier and leaves the coach entry as it was.
    btnSaveCoach->setEnabled(false);
    CoachMemoEntered = false;
}

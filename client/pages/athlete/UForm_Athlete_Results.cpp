// The lists of the related-record tabs for one athlete: competition results,
// medical records, culture tests and courses, physical tests, outline
// assessments, sports grades, training history and parents. Their editors
// come with the tabs.
#include "UForm_Athlete.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "Interface_Function.h"
#include "ItemListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QLabel>

namespace {

int rowCount(const JsonValue* rows)
{
    return rows && rows->isArray() ? static_cast<int>(rows->size()) : 0;
}

// A score as the list shows it: 90 as 90, 85.5 as 85.5.
QString scoreText(const QString& value)
{
    return QString::number(value.toDouble(), 'g', 15);
}

// One item's named data: the row's values under the same keys.
JsonValue rowData(const std::function<QString(const char*)>& value, std::initializer_list<const char*> keys)
{
    JsonValue data = JsonValue::object();
    for (const char* key : keys)
        data.add(key, value(key));
    return data;
}

}  // namespace

void TFrmAthlete::mInfo_ResultGameClick(QObject* /*Sender*/)
{
    TabControl1->setCurrentWidget(tabGameResult);
    // The column boxes and the batch memo it resets once a context are the tab's entry.
    GameResultTabPrepared = true;
    if (!CurrentAthlete.athleteid.isEmpty())
        LoadGameResults(CurrentAthlete.athleteid);
}

void TFrmAthlete::mInfo_CultureClick(QObject* /*Sender*/)
{
    const LoginRecord& login = DM->Login;
    cmbGames->clear();
    CultureGameIds.clear();
    QString filter;
    if (PageGameId > 0) {
        filter = QStringLiteral(" and GameID=") + QString::number(PageGameId);
    } else {
        const int year = DM->ServerDateText(u'-').left(4).toInt();
        filter = QStringLiteral(" and  EnrollYear>=") + QString::number(year - 1)
                 + (login.userpower > 9 ? QStringLiteral(" and Status<>0 and GameType=")
                                        : QStringLiteral(" and Status<>0 and EntryStatus<>0 and GameType="))
                 + QStringLiteral("48");
    }
    const JsonValue* rows = DM->QuerySql(
        QStringLiteral("GameID;GameName;EnrollYear"),
        QStringLiteral("select gameID,GameName,EnrollYear from Info_Games where OrgID=")
            + TInterfaceFunc::QuotedSql(login.orgid) + u' ' + filter + QStringLiteral(" order by Gameid DESC"));
    for (int i = 0, n = rowCount(rows); i < n; ++i) {
        cmbGames->addItem(TDM::ArrayText(rows, i, QStringLiteral("GameName")));
        CultureGameIds << TDM::ArrayText(rows, i, QStringLiteral("GameID"));
    }
    cmbGames->setCurrentIndex(cmbGames->count() > 0 ? 0 : -1);
    // The batch memo's title row is the tab's entry.
    TabControl1->setCurrentWidget(tabCultureResult_Enroll);
    LoadCultureTestResults(CurrentAthlete.athleteid);
}

void TFrmAthlete::mInfo_ResultCultureClick(QObject* /*Sender*/)
{
    if (CurrentAthlete.athleteid.isEmpty())
        return;
    TabControl1->setCurrentWidget(tabCultrueResult);
    LoadCultureResults(CurrentAthlete.athleteid);
}

void TFrmAthlete::mInfo_ResultTestClick(QObject* /*Sender*/)
{
    if (CurrentAthlete.athleteid.isEmpty())
        return;
    if (TabControl1->currentWidget() != tabTestResult) {
        // The next athlete shown sets the test choices up again.
        TabControl1->setCurrentWidget(tabTestResult);
        LoadedSport.clear();
        for (QCheckBox* c : TestChecks) {
            c->setChecked(false);
            c->hide();
        }
    }
    LoadTestResults(CurrentAthlete.athleteid);
}

void TFrmAthlete::mInfo_AthleteMedicalClick(QObject* /*Sender*/)
{
    if (CurrentAthlete.athleteid.isEmpty())
        return;
    TabControl1->setCurrentWidget(tabMedical);
    LoadMedicalRecords(CurrentAthlete.athleteid);
}

TItemListView* TFrmAthlete::pageList(const char* name) const
{
    for (TItemListView* list : PageLists)
        if (list->objectName() == QLatin1String(name))
            return list;
    return nullptr;
}

void TFrmAthlete::LoadGameResults(const QString& athleteId)
{
    ListGameResults(athleteId, QString());
}

void TFrmAthlete::ListGameResults(const QString& athleteId, const QString& extraFilter)
{
    if (athleteId.isEmpty() && extraFilter.isEmpty())
        return;
    const LoginRecord& login = DM->Login;
    const QString org = TInterfaceFunc::QuotedSql(login.orgid);
    const QString platformSelect = QStringLiteral(
        "select Type,a.athleteID,c.fxm as Name,ResultID,gameClass,gameName,gameDate,gameAddr,GameGroup,EventName,"
        "GameGroup+EventName as EventName1,gameResult,gameRank,RecordType,Ismain,Remark,a.SchoolID,SportName from  "
        "IRS_GameResult_Athlete a");
    const QString platformJoin = QStringLiteral(" left outer join tbAthlete_info c on a.OrgID=c.OrgID and a.AthleteID=c.fGlid ");
    const QString athlete = athleteId.isEmpty()
                                ? extraFilter
                                : QStringLiteral(" and a.AthleteID=") + TInterfaceFunc::QuotedSql(athleteId) + u' ';
    // Results kept under another record of the same identity number.
    const bool sameCard = !athleteId.isEmpty() && !CurrentAthlete.idcard.isEmpty();
    const QString others = QStringLiteral(" union ") + platformSelect + u' ' + platformJoin
                           + QStringLiteral(" where a.OrgID=") + org + QStringLiteral(" and a.IDCardNo=")
                           + TInterfaceFunc::QuotedSql(CurrentAthlete.idcard);
    const QString notThis = QStringLiteral(" and a.AthleteID<>") + TInterfaceFunc::QuotedSql(athleteId) + u' ';
    QString sql;
    if (login.orgfunctype == 0 || login.orgfunctype == 6) {
        sql = platformSelect + platformJoin + QStringLiteral(" where a.OrgID=") + org + QStringLiteral(" and a.SchoolID=")
              + TInterfaceFunc::QuotedSql(PageSchoolId) + QStringLiteral(" and Type in (0,1) ") + athlete;
        if (sameCard)
            sql += others + QStringLiteral(" and Type=2 ") + notThis;
        sql += QStringLiteral(" order by ResultID DESC");
    } else {
        sql = QStringLiteral("select 0 as Type,a.athleteID,c.fxm as Name,id as ResultID,gameClass,gameName,gameDate,"
                             "gameAddr,GameGroup,EventName,GameGroup+EventName as EventName1,gameResult,gameRank,"
                             "RecordType,Ismain,Remark,a.SchoolID,b.TeamName as SportName from ( school..Result_Game a "
                             " left outer join tbAthlete_info c on a.SchoolID=c.SchoolID and a.AthleteID=c.fGlid )"
                             " left outer join school..Info_Team b on a.schoolid=b.schoolID and a.TeamID=b.TeamID "
                             "where a.SchoolID=")
              + TInterfaceFunc::QuotedSql(PageSchoolId) + athlete;
        if (sameCard)
            sql += others + QStringLiteral(" and a.Type in (1,2) ") + notThis;
        sql += QStringLiteral(" order by gameDate DESC, ResultID DESC");
    }
    TItemListView* list = pageList("ListResult");
    {
        TItemListView::Fill fill(list);
        const JsonValue* rows = DM->QuerySql(
            QStringLiteral("gameClass;gameName;gameDate;gameAddr;GameGroup;EventName;EventName1;gameResult;gameRank;"
                           "RecordType;Ismain;ResultID;SchoolID;athleteID;Name;Type;SportName;Remark"),
            sql);
        for (int i = 0, n = rowCount(rows); i < n; ++i) {
            auto v = [&](const char* key) { return TDM::ArrayText(rows, i, QString::fromLatin1(key)); };
            QString text = v("gameName") + u'\t' + v("gameClass") + u'\t' + v("gameDate") + u'\t' + v("gameAddr");
            if (!v("Remark").isEmpty())
                text += QStringLiteral("\t【") + v("Remark") + QStringLiteral("】");
            const QString detail = v("Name") + u'\t' + v("SportName") + u'\t' + v("EventName1") + u'\t'
                                   + v("gameResult") + QStringLiteral("\t第") + v("gameRank") + QStringLiteral("名\t")
                                   + v("RecordType");
            const int type = TDM::ArrayInt(rows, i, QStringLiteral("Type"));
            const QString button = type == 0 ? QStringLiteral("删除")
                                   : type == 1 ? QStringLiteral("外部成绩")
                                               : QStringLiteral("解除");
            JsonValue data = JsonValue::object();
            const std::pair<const char*, const char*> keys[] = {
                {"athleteid", "athleteID"},   {"athletename", "Name"},  {"resultid", "ResultID"},
                {"schoolid", "SchoolID"},     {"gamename", "gameName"}, {"gameclass", "gameClass"},
                {"gamedate", "gameDate"},     {"gameaddr", "gameAddr"}, {"resulttype", "Type"},
                {"gamegroup", "GameGroup"},   {"eventname", "EventName"}, {"recordtype", "RecordType"},
                {"gameresult", "gameResult"}, {"gamerank", "gameRank"}, {"sportname", "SportName"},
                {"remark", "Remark"}};
            for (const auto& [key, column] : keys)
                data.add(key, v(column));
            list->AddItem(text, detail, std::move(data), button);
        }
    }
    if (list->count() > 0)
        list->setCurrentRow(0);
    lbGameResult->setText(CurrentAthlete.name + QStringLiteral(" 已登记的参赛成绩列表"));
}

void TFrmAthlete::LoadMedicalRecords(const QString& athleteId)
{
    const LoginRecord& login = DM->Login;
    TItemListView* list = pageList("ListMedical");
    {
        TItemListView::Fill fill(list);
        JsonValue request = JsonValue::object();
        request.add("orgid", login.orgid);
        request.add("athleteid", athleteId);
        request.add("schoolid", PageSchoolId);
        request.add("addon", "");
        request.add("functionpass", login.functionpass);
        request.add("userid", login.userid);
        request.add("mstaffid", login.staffid);
        request.add("functitle", "medicallist");
        const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_School_Athlete_Function"), QString(), &request);
        for (int i = 0, n = reply ? DM->RowCount(reply) : 0; i < n; ++i) {
            auto v = [&](const char* key) { return DM->ValueText(reply, i, QString::fromLatin1(key)); };
            list->AddItem(QStringLiteral("医疗日期：") + v("trainingdate"), v("details"),
                          rowData(v, {"orgid", "schoolid", "athleteid", "trainingdate"}), QStringLiteral("删除"));
        }
    }
    lbMedical->setText(CurrentAthlete.name + QStringLiteral(" 医疗记录列表"));
}

void TFrmAthlete::LoadCultureTestResults(const QString& athleteId)
{
    if (athleteId.trimmed().isEmpty())
        return;
    TItemListView* list = pageList("ListCulture_Enroll");
    TItemListView::Fill fill(list);
    const JsonValue* rows = DM->QuerySql(
        QStringLiteral("AthleteID;EnrollYear;GameID;GameName;Score_Total;Score_Chinese;Score_Maths;Score_English;"
                       "Score_Chinese_Makeup;Score_Maths_Makeup;Score_English_Makeup;Evaluation"),
        QStringLiteral("select a.*,b.GameName from tbAthlete_Culture_Results a left outer join info_games b on "
                       "a.OrgID=b.OrgID and a.GameID=b.GameID  where a.OrgID=%1  and a.AthleteID=%2  order by "
                       "a.EnrollYear DESC,a.GameID DESC")
            .arg(TInterfaceFunc::QuotedSql(DM->Login.orgid), TInterfaceFunc::QuotedSql(CurrentAthlete.athleteid)));
    for (int i = 0, n = rowCount(rows); i < n; ++i) {
        auto v = [&](const char* key) { return TDM::ArrayText(rows, i, QString::fromLatin1(key)); };
        QString detail;
        const std::pair<const char*, const char*> scores[] = {
            {"Score_Chinese", "语文:"},          {"Score_Maths", "数学:"},          {"Score_English", "英语:"},
            {"Score_Chinese_Makeup", "语文补考:"}, {"Score_Maths_Makeup", "数学补考:"}, {"Score_English_Makeup", "英语补考:"}};
        for (const auto& [column, caption] : scores)
            if (v(column).toDouble() != 0)
                detail += QString::fromUtf8(caption) + scoreText(v(column)) + u'\t';
        JsonValue data = JsonValue::object();
        data.add("athleteid", v("AthleteID"));
        data.add("enrollyear", v("EnrollYear"));
        data.add("gameid", v("GameID"));
        list->AddItem(v("GameName") + u'\t' + v("EnrollYear") + QStringLiteral("年\t总分:") + scoreText(v("Score_Total"))
                          + u'\t' + v("Evaluation"),
                      detail, std::move(data), QStringLiteral("删除"));
    }
}

void TFrmAthlete::LoadCultureResults(const QString& athleteId)
{
    TItemListView* list = pageList("ListCulture");
    {
        TItemListView::Fill fill(list);
        QString fields = QStringLiteral("AthleteID;CourseYear;Term;SchoolID");
        for (const QString& field : CourseFieldNames)
            fields += u';' + field;
        const JsonValue* rows = DM->QuerySql(
            fields, QStringLiteral("select * from school..Result_Achievement where AthleteID=%1 and SchoolID=%2 "
                                   "order by CourseYear DESC,Term DESC")
                        .arg(TInterfaceFunc::QuotedSql(athleteId), TInterfaceFunc::QuotedSql(PageSchoolId)));
        for (int i = 0, n = rowCount(rows); i < n; ++i) {
            auto v = [&](const QString& key) { return TDM::ArrayText(rows, i, key); };
            QString text = v(QStringLiteral("CourseYear")) + QStringLiteral("年\t");
            QString detail = v(QStringLiteral("Term")) + u'\t';
            // Odd courses on the text line, even ones on the detail line.
            for (int c = 0; c < CourseFieldNames.size(); ++c) {
                const QString value = v(CourseFieldNames[c]);
                if (!value.isEmpty())
                    (c % 2 == 0 ? text : detail) += u' ' + CourseNames.value(c) + u':' + value;
            }
            JsonValue data = JsonValue::object();
            data.add("athleteid", v(QStringLiteral("AthleteID")));
            data.add("courseyear", v(QStringLiteral("CourseYear")));
            data.add("term", v(QStringLiteral("Term")));
            data.add("schoolid", v(QStringLiteral("SchoolID")));
            const bool own = TDM::ArrayInt(rows, i, QStringLiteral("Type")) == 0;
            list->AddItem(text, detail, std::move(data), own ? QStringLiteral("删除") : QString());
        }
    }
    if (list->count() > 0)
        list->setCurrentRow(0);
}

void TFrmAthlete::loadTestList(const QString& athleteId, const char* title, const char* listName, const QString& testType)
{
    const LoginRecord& login = DM->Login;
    TItemListView* list = pageList(listName);
    TItemListView::Fill fill(list);
    JsonValue request = sessionHeadWithPass(login);
    request.add("functitle", title);
    request.add("schoolid", PageSchoolId);
    request.add("athleteid", athleteId);
    request.add("testtype", testType);
    const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_School_Function"), QString(), &request);
    const bool outline = std::string_view(title) == "outlineresultlist";
    for (int i = 0, n = reply ? DM->RowCount(reply) : 0; i < n; ++i) {
        auto v = [&](const char* key) { return DM->ValueText(reply, i, QString::fromLatin1(key)); };
        QString text = v("title");
        if (text.isEmpty()) {
            text = v("typename") + u'\t' + v("sport") + u'\t' + v("testdate");
            if (outline)
                text += u'\t' + v("generalscore") + u'\t' + v("evaluation");
        }
        list->AddItem(text, v("details"), rowData(v, {"athleteid", "typeno", "schoolid", "testdate"}),
                      QStringLiteral("删除"));
    }
}

void TFrmAthlete::LoadTestResults(const QString& athleteId)
{
    const int type = cmbTestTypes->currentIndex();
    loadTestList(athleteId, "testresultlist", "ListTestResult",
                 type >= 0 ? TestTypeNos.value(type) : QStringLiteral("-1"));
    lbTestResult->setText(CurrentAthlete.name + QStringLiteral(" 已登记的测试成绩列表"));
}

void TFrmAthlete::LoadOutlineResults(const QString& athleteId)
{
    // The outline types are chosen on the outline tab, which comes with its editor.
    loadTestList(athleteId, "outlineresultlist", "ListOutlineReuslt", QStringLiteral("-1"));
    lbOutlineResult->setText(CurrentAthlete.name + QStringLiteral(" 已登记的大纲考核成绩列表"));
}

void TFrmAthlete::loadRecordList(const QString& athleteId, const char* title, const char* listName, QLabel* caption,
                                 const char* captionText, std::initializer_list<const char*> keys)
{
    if (CurrentAthlete.athleteid.isEmpty())
        return;
    TItemListView* list = pageList(listName);
    {
        TItemListView::Fill fill(list);
        JsonValue request = sessionHeadWithPass(DM->Login);
        request.add("functitle", title);
        request.add("schoolid", PageSchoolId);
        request.add("athleteid", athleteId);
        const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_School_Function"), QString(), &request);
        for (int i = 0, n = reply ? DM->RowCount(reply) : 0; i < n; ++i) {
            auto v = [&](const char* key) { return DM->ValueText(reply, i, QString::fromLatin1(key)); };
            list->AddItem(v("title"), v("details"), rowData(v, keys), QStringLiteral("删除"));
        }
    }
    caption->setText(CurrentAthlete.name + QString::fromUtf8(captionText));
}

void TFrmAthlete::LoadAthleteLevels(const QString& athleteId)
{
    loadRecordList(athleteId, "levellist", "ListLevel", lbTitle_Level, " 已登记的运动等级评定记录",
                   {"schoolid", "athleteid", "levelname", "levelevent", "approvestatus"});
}

void TFrmAthlete::LoadAthleteResume(const QString& athleteId)
{
    loadRecordList(athleteId, "resumelist", "ListResume", lbTitle_Resume, " 已登记的从训简历列表",
                   {"orgid", "athleteid", "resumeid"});
}

void TFrmAthlete::LoadAthleteFamily(const QString& athleteId)
{
    loadRecordList(athleteId, "familylist", "ListFamily", lbTitle_Family, " 已登记的家长资料列表",
                   {"schoolid", "athleteid", "appellation"});
}

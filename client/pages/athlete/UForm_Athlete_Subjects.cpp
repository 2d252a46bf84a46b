// Culture-test, course, physical-test and outline results: the tabs, their
// lists, type choices and batch members.
#include "UForm_Athlete.h"

#include "AthleteRecordRows.h"
#include "ComboEdit.h"
#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "Interface_Function.h"
#include "ItemListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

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
    for (int i = 0, n = recordRowCount(rows); i < n; ++i) {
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
    for (int i = 0, n = recordRowCount(rows); i < n; ++i) {
        auto v = [&](const char* key) { return TDM::ArrayText(rows, i, QString::fromLatin1(key)); };
        QString detail;
        const std::pair<const char*, const char*> scores[] = {
            {"Score_Chinese", "语文:"},          {"Score_Maths", "数学:"},          {"Score_English", "英语:"},
            {"Score_Chinese_Makeup", "语文补考:"}, {"Score_Maths_Makeup", "数学补考:"}, {"Score_English_Makeup", "英语补考:"}};
        for (const auto& [column, caption] : scores)
            if (v(column).toDouble() != 0)
                detail += QString::fromUtf8(caption) + recordScoreText(v(column)) + u'\t';
        JsonValue data = JsonValue::object();
        data.add("athleteid", v("AthleteID"));
        data.add("enrollyear", v("EnrollYear"));
        data.add("gameid", v("GameID"));
        list->AddItem(v("GameName") + u'\t' + v("EnrollYear") + QStringLiteral("年\t总分:") + recordScoreText(v("Score_Total"))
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
        for (int i = 0, n = recordRowCount(rows); i < n; ++i) {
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
        list->AddItem(text, v("details"), recordRowData(v, {"athleteid", "typeno", "schoolid", "testdate"}),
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

void TFrmAthlete::createSubjectControls()
{
}

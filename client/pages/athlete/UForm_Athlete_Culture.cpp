// Culture tests of the games and school course results: the two tabs'
// lists, title rows and batch members.
#include "UForm_Athlete.h"

#include "AthleteRecordRows.h"
#include "AthleteSubjectLines.h"
#include "ComboEdit.h"
#include "DataModule.h"
#include "DialogService.h"
#include "Interface_Function.h"
#include "ItemListView.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

// ---- culture tests of the games -------------------------------------------------

void TFrmAthlete::mInfo_CultureClick(QObject* /*Sender*/)
{
    const LoginRecord& login = DM->Login;
    cmbGames->clear();
    CultureGameIds.clear();
    QString filter;
    QString number;
    if (PageGameId > 0 && TDM::SqlIntegerText(QString::number(PageGameId), number)) {
        filter = QStringLiteral(" and GameID=") + number;
    } else {
        TDM::SqlIntegerText(QString::number(DM->ServerDateText(u'-').left(4).toInt() - 1), number);
        filter = QStringLiteral(" and  EnrollYear>=") + number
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
    if (TabControl1->currentWidget() != tabCultureResult_Enroll) {
        TabControl1->setCurrentWidget(tabCultureResult_Enroll);
        btnAddTitle_EnrollClick(this);
    }
    LoadCultureTestResults(CurrentAthlete.athleteid);
}

void TFrmAthlete::LoadCultureTestResults(const QString& athleteId)
{
    if (athleteId.trimmed().isEmpty())
        return;
    TItemListView* list = pageList("ListCulture_Enroll");
    {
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
            list->AddItem(v("GameName") + u'\t' + v("EnrollYear") + QStringLiteral("年\t总分:")
                              + recordScoreText(v("Score_Total")) + u'\t' + v("Evaluation"),
                          detail, std::move(data), QStringLiteral("删除"));
        }
    }
    if (list->count() > 0)
        list->setCurrentRow(0);
    lbCulture_Enroll->setText(CurrentAthlete.name + QStringLiteral(" 已登记的文化测试成绩列表"));
}

void TFrmAthlete::btnAddTitle_EnrollClick(QObject* /*Sender*/)
{
    subjectWriteTitle(edtCulture_Enroll,
                      subjectTitleRow({chkChinese, chkMaths, chkEnglish, chkChineseM, chkMathsM, chkEnglishM}, nullptr,
                                      QStringLiteral("】")),
                      false);
}

void TFrmAthlete::btnAddCulture_EnrollClick(QObject* /*Sender*/)
{
    const QStringList lines = subjectMemoLines(edtCulture_Enroll);
    const QStringList columns = SubjectTitleColumns(lines.value(0));
    const QString course = columns.join(QLatin1Char('|'));
    TBatchMember member = subjectBatchMember(edtCulture_Enroll, columns);
    member.CheckContext = [this] {
        if (cmbGames->currentIndex() < 0) {
            DialogService::ShowMessage(QStringLiteral("请先选文化测试赛事！"));
            return false;
        }
        lbLineNo->clear();
        return true;
    };
    member.BuildRequest = [this, columns, course](const QStringList& cells, int, JsonValue& request) {
        QString athlete, result;
        if (!subjectLineValues(cells, columns.size(), athlete, result))
            return BatchVerdict::Refuse;
        AddBatchSessionKeys(request, {"orgid"});
        request.add("athleteid", athlete);
        if (cmbSport->currentIndex() >= 0)
            request.add("sportname", subjectChosenText(cmbSport));
        if (cmbUnit->currentIndex() >= 0)
            request.add("unit", subjectChosenText(cmbUnit));
        request.add("resultyear", QString());
        request.add("gameid", CultureGameIds.value(cmbGames->currentIndex()));
        request.add("course", course);
        request.add("result", result);
        AddBatchSessionKeys(request, {"functionpass", "schoolid", "userid", "mstaffid"});
        request.add("functitle", "cultureenroll");
        return BatchVerdict::Send;
    };
    member.BeforeSend = [this](int line) { lbLineNo->setText(QStringLiteral("第%1行").arg(line)); };
    member.ProcessEventsAfterLine = true;
    member.FailureText = QStringLiteral("\r添加成绩数据失败！\r");
    member.LineNumberInFailure = true;
    member.Reload = [this] { LoadCultureTestResults(CurrentAthlete.athleteid); };
    const bool longMemo = lines.size() > 20;
    member.Finish = [longMemo](const TBatchOutcome& outcome) {
        if (!outcome.refusedLines.isEmpty())
            DialogService::ShowMessage(SubjectRefusalNote(outcome.refusedLines));
        if (longMemo)
            DialogService::ShowMessage(QStringLiteral("导入完成！"));
    };
    RunBatchEntry(member);
}

void TFrmAthlete::ListCulture_EnrollEnter(QObject* /*Sender*/)
{
    SetDeleteKind(5);
}

void TFrmAthlete::ListCulture_EnrollDblClick(QObject* /*Sender*/)
{
    OfferRowDelete(pageList("ListCulture_Enroll"), 5);
}

void TFrmAthlete::ListCulture_EnrollButtonClick(QObject* /*Sender*/, QListWidgetItem* /*item*/)
{
    OfferRowDelete(pageList("ListCulture_Enroll"), 5);
}

// ---- school course results -------------------------------------------------------

void TFrmAthlete::mInfo_ResultCultureClick(QObject* /*Sender*/)
{
    if (CurrentAthlete.athleteid.isEmpty())
        return;
    TabControl1->setCurrentWidget(tabCultrueResult);
    LoadCultureResults(CurrentAthlete.athleteid);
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
            // Rows the school did not enter itself are not the list's to delete.
            const bool own = TDM::ArrayInt(rows, i, QStringLiteral("Type")) == 0;
            list->AddItem(text, detail, std::move(data), own ? QStringLiteral("删除") : QString());
        }
    }
    if (list->count() > 0)
        list->setCurrentRow(0);
    lbCutureResult->setText(CurrentAthlete.name + QStringLiteral(" 已登记的文化成绩列表"));
}

void TFrmAthlete::btnAddTitleClick(QObject* /*Sender*/)
{
    subjectWriteTitle(edtCulture, subjectTitleRow(CourseChecks, tabCultrueResult, QStringLiteral("】")), true);
}

void TFrmAthlete::btnAddCultureResultClick(QObject* /*Sender*/)
{
    const QStringList columns = SubjectTitleColumns(subjectMemoLines(edtCulture).value(0));
    const QString course = columns.join(QLatin1Char('|'));
    TBatchMember member = subjectBatchMember(edtCulture, columns);
    member.CheckContext = [this] {
        if (cmbResultYear->currentIndex() < 0) {
            DialogService::ShowMessage(QStringLiteral("请先选成绩年份！"));
            return false;
        }
        if (cmbResultTerm->currentIndex() < 0) {
            DialogService::ShowMessage(QStringLiteral("请先选成绩学期！"));
            return false;
        }
        return true;
    };
    member.RefreshEveryLine = true;
    member.BuildRequest = [this, columns, course](const QStringList& cells, int, JsonValue& request) {
        QString athlete, result;
        if (!subjectLineValues(cells, columns.size(), athlete, result))
            return BatchVerdict::Refuse;
        AddBatchSessionKeys(request, {"orgid"});
        request.add("athleteid", athlete);
        if (cmbSport->currentIndex() >= 0)
            request.add("sportname", subjectChosenText(cmbSport));
        request.add("resultyear", subjectChosenText(cmbResultYear));
        request.add("term", subjectChosenText(cmbResultTerm));
        request.add("course", course);
        request.add("result", result);
        AddBatchSessionKeys(request, {"functionpass", "schoolid", "userid", "mstaffid"});
        request.add("functitle", "culturenew");
        return BatchVerdict::Send;
    };
    member.FailureText = QStringLiteral("\r添加成绩数据失败！\r");
    member.Reload = [this] { LoadCultureResults(CurrentAthlete.athleteid); };
    RunBatchEntry(member);
}

void TFrmAthlete::ListCultureEnter(QObject* /*Sender*/)
{
    SetDeleteKind(4);
}

void TFrmAthlete::ListCultureDblClick(QObject* /*Sender*/)
{
    OfferRowDelete(pageList("ListCulture"), 4);
}

void TFrmAthlete::ListCultureButtonClick(QObject* /*Sender*/, QListWidgetItem* /*item*/)
{
    OfferRowDelete(pageList("ListCulture"), 4);
}

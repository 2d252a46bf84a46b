// Result entry of one heat: bar heights and their trials, distance trials in
// three groups, heat results and the heat's wind reading.
#include "UForm_Result_VRS.h"

#include "DialogService.h"
#include "Frame_StringGrid.h"
#include "Interface_Function.h"
#include "VRS_Function.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace {

// Gives an empty string both when the reply has no rows and when it lacks the field, so a caller
// can append the result to a title without testing it. The field comes from the client's current
// record; the caller moves to the first row beforehand.
QString firstRowText(TSQLServerFunc& client, const char* key)
{
    TSQLFieldFunc* field = client.ResultCount() > 0 ? client.ResultField(QLatin1String(key)) : nullptr;
    return field ? field->AsString() : QString();
}

}  // namespace

// ---- heights -----------------------------------------------------------------------------

void TFrmResult_VRS::loadHeightList(int heightNo)
{
    const QString none;
    // The return code decides three things below: the title's ending, whether the current height
    // is taken over from the reply, and LastReadOk.
    const int ret = OnsiteClient->GetHeightStartList(CurScheduleId, CurHeatNo, heightNo, none, none, none);
    QString title = eventPart(true) + QStringLiteral("-试跳成绩-第") + QString::number(CurHeatNo) + QStringLiteral("组");
    if (ret != 0) {
        title += QStringLiteral("-读取数据失败-") + OnsiteClient->ErrorText();
    } else {
        OnsiteClient->MoveFirst();
        const int count = OnsiteClient->ResultCount();
        // The number and height come from the reply, not from the argument, because a caller may
        // pass -1 and learn only here which height was read. A reply without rows leaves both
        // members as they were. CurHeight is what the next save sends along with the trials.
        if (count >= 1) {
            title += QStringLiteral("-当前高度:") + firstRowText(*OnsiteClient, "height");
            CurTrialNo = OnsiteClient->ResultField(QStringLiteral("heightno"))->AsInteger();
            CurHeight = OnsiteClient->ResultField(QStringLiteral("height"))->AsFloat();
        }
        title += QStringLiteral("，共") + QString::number(count) + QStringLiteral("行");
    }
    // Fields, titles and widths are three parallel lists of 15 entries each; a column added to one
    // must be added to the others at the same place.
    TListView view{"rowno;heatno;laneno;delegation;athletenames;athletenumbers;heightno;height;trial1;trial2;trial3;"
                   "allowcount;trialcount;failcount;remark",
                   "序号;组次;出场序;单位;姓名;比赛号;轮次;高度;第一次;第二次;第三次;允许;已跳;失败;备注",
                   "40;40;40;60N;60N;60N;40N;40;60E;60E;60E;40N;40N;40N;40N", title};
    showList(view);
    // The step buttons test this right after the call to decide whether their change of CurTrialNo
    // stands.
    LastReadOk = ret == 0;
}

// Creates a height on the server and then shows it. Pending edits stop the click, since the reload
// at the end would replace the grid's rows.
void TFrmResult_VRS::btnHeightNewClick()
{
    if (CurScheduleId == -1 || ResultGrid_VRS->IsModified())
        return;
    const QString text = edtNewHeight->text().trimmed();
    if (text.isEmpty())
        return;
    bool ok = false;
    // The C locale reads 2.15 with a decimal point whatever the system's own number format is.
    // Text that is no number leaves ok false, and nothing is sent.
    const double height = QLocale::c().toDouble(text, &ok);
    if (!ok) {
        DialogService::ShowMessage(QStringLiteral("新高度数值无效！"));
        return;
    }
    if (OnsiteClient->CreateHeightResult(CurScheduleId, CurHeatNo, height) != 0) {
        DialogService::ShowMessage(OnsiteClient->ErrorText());
        return;
    }
    // No height number is known yet for the new entry, so -1 is passed and loadHeightList takes
    // the number and the height from the first row of the reply.
    loadHeightList(-1);
}

void TFrmResult_VRS::btnSaveResultHeightClick()
{
    if (CurScheduleId == -1 || CurHeatNo <= 0)
        return;
    // The lambda sends these copies, so the rows go to the heat and height that were current at
    // the click.
    const int scheduleId = CurScheduleId, heatNo = CurHeatNo;
    const double height = CurHeight;
    if (!saveChangedRows([&](const JsonValue& rows) {
            return OnsiteClient->SendHeightResults(scheduleId, heatNo, height, &rows);
        }))
        return;
    plSaveResultHeight->hide();
    // Reads the same height again, so the grid shows what the server now holds and not the cells
    // as typed.
    loadHeightList(CurTrialNo);
}

// Goes one height back and stops at 1: with CurTrialNo at 1 the click does nothing. Unsaved edits
// also block it, because the load replaces the rows.
void TFrmResult_VRS::btnLastHeightNoClick()
{
    if (CurScheduleId == -1 || CurHeatNo <= 0 || ResultGrid_VRS->IsModified() || CurTrialNo <= 1)
        return;
    // The number moves before the read and is restored if the read fails: from 3 it becomes 2, and
    // a failed read makes it 3 again, so a later save or step still starts from the old height.
    --CurTrialNo;
    plSaveResultHeight->hide();
    loadHeightList(CurTrialNo);
    if (!LastReadOk)
        ++CurTrialNo;
}

void TFrmResult_VRS::btnNextHeightNoClick()
{
    if (CurScheduleId == -1 || CurHeatNo <= 0 || ResultGrid_VRS->IsModified())
        return;
    // The upper end is not checked before the call. A failed read takes 5 back to 4, in the same
    // way as the step backwards.
    ++CurTrialNo;
    plSaveResultHeight->hide();
    loadHeightList(CurTrialNo);
    if (!LastReadOk)
        --CurTrialNo;
}

// ---- distances ---------------------------------------------------------------------------

void TFrmResult_VRS::loadDistanceList()
{
    const QString none;
    // For distance events CurTrialNo holds the trial group and not a height number: 1 covers
    // rounds 1 to 3, 2 covers rounds 4 and 5, and 3 covers round 6.
    const int group = CurTrialNo;
    const int ret = OnsiteClient->GetDistanceStartList(CurScheduleId, CurHeatNo, group, none, none, none);
    QString title = eventPart(true) + QStringLiteral("-轮次成绩-第") + QString::number(CurHeatNo) + QStringLiteral("组");
    if (ret != 0) {
        title += QStringLiteral("-读取数据失败-") + OnsiteClient->ErrorText();
    } else {
        OnsiteClient->MoveFirst();
        const int count = OnsiteClient->ResultCount();
        if (count >= 1)
            title += QStringLiteral("-当前轮次")
                     + (group == 1   ? QStringLiteral("（前3轮）")
                        : group == 2 ? QStringLiteral("（第4-5轮）")
                                     : QStringLiteral("（第6轮）"));
        title += QStringLiteral("，共") + QString::number(count) + QStringLiteral("行");
    }
    TListView view;
    view.title = title;
    // Group 1 has its own fields for trials 1 to 3. The other groups share the fields of trials 4
    // to 6 and differ only in their column specs.
    if (group == 1) {
        view.fields = QStringLiteral("rowno;heatno;laneno;delegation;athletenames;athletenumbers;result;trial1;wind1;"
                                     "trial2;wind2;trial3;wind3;remark");
        view.titles = QStringLiteral("序号;组次;出场序;单位;姓名;比赛号;成绩;第1轮;风速1;第2轮;风速2;第3轮;风速3;备注");
        view.specs = QStringLiteral("40;40;40;60N;60N;60N;60N;60E;60E;60E;60E;60E;60E;40N");
    } else {
        view.fields = QStringLiteral("rowno;heatno;laneno;delegation;athletenames;athletenumbers;result;trial4;wind4;"
                                     "trial5;wind5;trial6;wind6;remark");
        view.titles = QStringLiteral("序号;组次;出场序;单位;姓名;比赛号;成绩;第4轮;风速4;第5轮;风速5;第6轮;风速6;备注");
        // The E mark moves with the group: in group 2 it stands on trials 4 and 5 with their
        // winds, in group 3 on trial 6 and its wind, while the other trial columns carry N.
        view.specs = group == 2 ? QStringLiteral("40;40;40;60N;60N;60N;60N;60E;60E;60E;60E;60N;60N;40N")
                                : QStringLiteral("40;40;40;60N;60N;60N;60N;60N;60N;60N;60N;60E;60E;40N");
    }
    showList(view);
}

void TFrmResult_VRS::btnSaveResultDistanceClick()
{
    if (CurScheduleId == -1 || CurHeatNo <= 0)
        return;
    // The group is sent with the rows, so it must be the one the grid was loaded for;
    // btnDistanceNextClick keeps that true by refusing to move on over pending edits.
    const int scheduleId = CurScheduleId, heatNo = CurHeatNo, group = CurTrialNo;
    if (!saveChangedRows([&](const JsonValue& rows) {
            return OnsiteClient->SendDistanceResults(scheduleId, heatNo, group, &rows);
        }))
        return;
    plSaveResultDistance->hide();
    loadDistanceList();
}

void TFrmResult_VRS::btnDistanceNextClick()
{
    if (CurScheduleId == -1 || CurHeatNo <= 0)
        return;
    // A new group over pending edits would save them under the wrong group.
    if (refuseWhileModified())
        return;
    // The groups run in a circle: 1, 2, 3 and then 1 again. A value above 3 is left unchanged.
    if (CurTrialNo == 3)
        CurTrialNo = 1;
    else if (CurTrialNo < 3)
        ++CurTrialNo;
    loadDistanceList();
}

// ---- heat results --------------------------------------------------------------------------

void TFrmResult_VRS::btnSaveResultHeatClick()
{
    if (CurScheduleId == -1 || CurHeatNo <= 0)
        return;
    const int scheduleId = CurScheduleId, heatNo = CurHeatNo;
    if (!saveChangedRows([&](const JsonValue& rows) { return OnsiteClient->SendHeatResults(scheduleId, heatNo, &rows); }))
        return;
    plBtnHeatResult->hide();
    const QString none;
    // After the save the heat is read again. The return code goes only into the title's ending, so
    // the list is shown in either case.
    const int ret = OnsiteClient->GetEventResultList(CurScheduleId, CurHeatNo, none, none, none);
    TListView view{"rowno;heatno;laneno;delegation;athletenames;athletenumbers;heatplace;result;reactiontime;remark",
                   "序号;组次;道次;单位;姓名;比赛号;名次;成绩;反应时;备注", "40;40;40;80N;100N;60N;40;60E;60E;60N", {}};
    view.title = eventPart(true) + QStringLiteral("-小项小组成绩-第") + QString::number(CurHeatNo) + QStringLiteral("组")
                 + countEnding(ret, QStringLiteral("，共"));
    showList(view);
}

// ---- wind ----------------------------------------------------------------------------------

void TFrmResult_VRS::btnSaveResultWindClick()
{
    if (CurScheduleId == -1 || CurHeatNo < 1)
        return;
    const QString wind = edtResultWind->text().trimmed();
    if (wind.isEmpty())
        return;
    // The reading is sent as the trimmed text; it is not parsed as a number here. On failure the
    // button stays enabled, so the same text can be sent again.
    if (OnsiteClient->SetHeatWind(CurScheduleId, CurHeatNo, wind) != 0) {
        DialogService::ShowMessage(OnsiteClient->ErrorText());
        return;
    }
    // Disabled after a successful save until edtResultWindValidating enables it again.
    btnSaveResultWind->setEnabled(false);
}

void TFrmResult_VRS::edtResultWindValidating()
{
    if (!btnSaveResultWind->isEnabled())
        btnSaveResultWind->setEnabled(true);
}

void TFrmResult_VRS::edtResultWindValidate()
{
    // Goes through the button's handler, so the checks for a chosen heat and an empty text apply
    // here too.
    btnSaveResultWindClick();
}

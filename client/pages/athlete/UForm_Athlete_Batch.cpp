// Batch text entry: the run every batch memo of the related-record tabs
// shares (one write request per usable line), and the athlete-list shortcut
// that types the chosen athlete into the active tab's memo.
#include "UForm_Athlete.h"

#include "DataModule.h"
#include "DialogService.h"
#include "PastedRowImport.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

namespace {

// A memo's lines as the run counts them: none for an empty memo, and a last
// line break opens no line.
QStringList batchMemoLines(const QPlainTextEdit* memo)
{
    QString text = memo->toPlainText();
    if (text.isEmpty())
        return {};
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

}  // namespace

TFrmAthlete::TBatchOutcome TFrmAthlete::RunBatchEntry(const TBatchMember& member)
{
    TBatchOutcome outcome;
    const QStringList lines = batchMemoLines(member.Memo);
    if (lines.isEmpty() || lines.size() < member.MinimumLines)
        return outcome;
    if (member.CheckContext && !member.CheckContext())
        return outcome;
    if (DM->ConfirmDialog(QStringLiteral("是否确实要导入所有的成绩信息？\r\r该操作具有风险，请谨慎操作！")) != 6)
        return outcome;
    DM->RefreshFunctionPass();
    const auto titleLine = [&](const QString& line) {
        return line.contains(QStringLiteral("【")) || (member.NameWordIsTitle && line.contains(QStringLiteral("姓名")));
    };
    const bool titled = titleLine(lines.first());
    if (member.TitleRequired && !titled) {
        DialogService::ShowMessage(QStringLiteral("没有标题行，无法导入！"));
        return outcome;
    }
    if (titled && member.ReadTitle)
        member.ReadTitle(lines.first());
    for (int i = titled ? 1 : 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (titleLine(line) || line.trimmed().isEmpty())
            continue;
        if (member.RefreshEveryLine)
            DM->RefreshFunctionPass();
        JsonValue request = JsonValue::object();
        const BatchVerdict verdict =
            member.BuildRequest(SplitBatchLine(line, member.ExpectedCells), i, request);
        if (verdict == BatchVerdict::Skip)
            continue;
        if (verdict == BatchVerdict::Refuse) {
            outcome.refusedLines << i;
            continue;
        }
        if (member.BeforeSend)
            member.BeforeSend(i);
        if (DM->CallOrg(QStringLiteral("Interface_School_Athlete_Function"), QString(), &request)) {
            ++outcome.sent;
        } else {
            QString question = line;
            if (member.LineNumberInFailure)
                question += QStringLiteral("\r第%1行").arg(i);
            question += member.FailureText + DM->CallErrorText() + QStringLiteral("\r\r 是否终止添加后续记录？");
            if (DM->ConfirmDialog(question) == 6) {
                outcome.stopped = true;
                return outcome;
            }
        }
        if (member.ProcessEventsAfterLine)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    if (member.Reload)
        member.Reload();
    if (member.Finish) {
        member.Finish(outcome);
    } else if (!outcome.refusedLines.isEmpty()) {
        QList<int> numbers;
        for (int i : outcome.refusedLines)
            numbers << i + 1;
        DialogService::ShowMessage(TPastedRowImport::ShortRowsNote(numbers));
    }
    return outcome;
}

void TFrmAthlete::AddBatchSessionKeys(JsonValue& request, std::initializer_list<const char*> keys) const
{
    const LoginRecord& login = DM->Login;
    for (const char* key : keys) {
        const QLatin1String k(key);
        if (k == QLatin1String("orgid"))
            request.add(key, login.orgid);
        else if (k == QLatin1String("userid"))
            request.add(key, login.userid);
        else if (k == QLatin1String("mstaffid"))
            request.add(key, login.staffid);
        else if (k == QLatin1String("functionpass"))
            request.add(key, login.functionpass);
        else if (k == QLatin1String("schoolid"))
            request.add(key, PageSchoolId);
    }
}

void TFrmAthlete::ListAthletesDblClick(QObject* /*Sender*/)
{
    // The shortcut's targets come with their tabs.
}

void TFrmAthlete::createBatchControls()
{
}

#include "RecordFieldChecks.h"

#include "DialogService.h"
#include "Json.h"
#include "RecordPanel.h"

#include <QDate>
#include <QTime>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QWidget>

namespace {

const QString kKeptValue = QStringLiteral("__");

const TRecordField* recordFieldOf(const QList<TRecordField>& fields, const std::string& key)
{
    for (const TRecordField& f : fields)
        if (key == f.key)
            return &f;
    return nullptr;
}

void focusRecordField(QWidget* control)
{
    if (control && control->isEnabled())
        control->setFocus();
}

}  // namespace

QString FieldCaption(const QString& labelText)
{
    QString caption = labelText;
    caption.remove(QRegularExpression(QStringLiteral("[\\s*:：]")));
    return caption;
}

QString FieldCaption(const QLabel* label, const QString& fallback)
{
    const QString shown = label ? FieldCaption(label->text()) : QString();
    return shown.isEmpty() ? FieldCaption(fallback) : shown;
}

bool IsRecordDate(const QString& text, TDateForm form)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^(\\d{4})-(\\d{1,2})(?:-(\\d{1,2})(?:[ T](\\d{1,2}):(\\d{2})(?::(\\d{2})(?:\\.\\d{1,3})?)?)?)?$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return false;
    const bool hasDay = m.capturedLength(3) > 0;
    if (form == TDateForm::Day && !hasDay)
        return false;
    if (m.capturedLength(4) > 0
        && !QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt()).isValid())
        return false;
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), hasDay ? m.captured(3).toInt() : 1).isValid();
}

bool HoldsControlCharacter(const QString& text)
{
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph)
            return true;
    return false;
}

bool IdentityNumberChecked(const QString& number)
{
    if (number.size() != 18)
        return false;
    const QString prefix = number.left(2).toUpper();
    return prefix != QLatin1String("H-") && prefix != QLatin1String("M-") && prefix != QLatin1String("P-");
}

bool IdentityCheckDigitHolds(const QString& number)
{
    static const int weights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    if (number.size() != 18)
        return false;
    int sum = 0;
    for (int i = 0; i < 17; ++i) {
        const QChar c = number.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        sum += (c.unicode() - '0') * weights[i];
    }
    return number.at(17).toUpper() == QLatin1Char("10X98765432"[sum % 11]);
}

QList<QWidget*> RecordFieldControls(const QList<TRecordField>& fields)
{
    QList<QWidget*> controls;
    for (const TRecordField& f : fields)
        if (f.control && !controls.contains(f.control))
            controls.append(f.control);
    return controls;
}

QString RecordRequestRefusal(const JsonValue& request, const QList<TRecordField>& fields,
                             const TRecordEditState& state, QWidget** refused)
{
    for (std::size_t i = 0; i < request.size(); ++i) {
        const TRecordField* field = recordFieldOf(fields, request.keyAt(i));
        if (!field || !state.UserChanged(field->control))
            continue;
        const QString value = request.at(i).valueQText();
        if (value.isEmpty() || value == kKeptValue)
            continue;
        QString refusal;
        if (HoldsControlCharacter(value))
            refusal = field->caption + QStringLiteral("不能含有制表符、换行符等控制字符！");
        else if (field->date != TDateForm::None && !IsRecordDate(value, field->date))
            refusal = field->caption + QStringLiteral("不是有效日期！");
        else if (field->maxLength > 0 && value.size() > field->maxLength)
            refusal = field->caption + QStringLiteral("不能超过") + QString::number(field->maxLength)
                      + QStringLiteral("个字！");
        if (refusal.isEmpty())
            continue;
        if (refused)
            *refused = field->control;
        return refusal;
    }
    return QString();
}

bool CheckRecordRequest(const JsonValue& request, const QList<TRecordField>& fields, QLineEdit* identityField,
                        const TRecordEditState& state)
{
    QWidget* refused = nullptr;
    const QString refusal = RecordRequestRefusal(request, fields, state, &refused);
    if (!refusal.isEmpty()) {
        DialogService::ShowMessage(refusal);
        focusRecordField(refused);
        return false;
    }
    const JsonValue* identity = request.find("idcard");
    const QString number = identity ? identity->valueQText() : QString();
    // A number kept as the server holds it was the user's to check before.
    if (!state.UserChanged(identityField) || !IdentityNumberChecked(number) || IdentityCheckDigitHolds(number))
        return true;
    if (DialogService::Confirm(QStringLiteral("身份证号码的校验位不正确，请核对身份证号码！\r\r是否仍然保存该资料？"))
        == DialogService::Yes)
        return true;
    focusRecordField(identityField);
    return false;
}

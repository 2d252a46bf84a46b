#pragma once
// The checks a person record's values pass before its save, shared by the
// athlete and the staff record: a date field holds a date, a text fits the
// field the server stores, and an identity number whose check digit is
// wrong is saved only when the user says so.

#include <QList>
#include <QString>

class JsonValue;
class QLabel;
class QLineEdit;
class QWidget;

// What a date field takes: a month ("yyyy-mm", or a whole date) or a day ("yyyy-mm-dd").
enum class TDateForm { None, Month, Day };

// The widths, in characters, of the record texts the server stores.
namespace RecordTextLimit {
constexpr int Name = 30;    // a person's name (foreign staff carry passport names)
constexpr int Number = 30;  // identity, file, register and card numbers, telephones, codes, sizes
constexpr int Text = 50;    // units, sports, schools, places and the texts of choice lists
constexpr int Long = 100;   // addresses, remarks, e-mail addresses
constexpr int Addon = 20;   // the athlete record's spare information
}  // namespace RecordTextLimit

struct TRecordField {
    const char* key;         // the key the save request sends the value under
    QWidget* control;        // takes the focus when its value is refused
    QString caption;         // the field as the user reads it beside the control
    int maxLength = 0;       // 0: no limit
    TDateForm date = TDateForm::None;
};

// The caption a label shows, without its blanks, marks and colon.
QString FieldCaption(const QLabel* label, const QString& fallback);
QString FieldCaption(const QString& labelText);

bool IsRecordDate(const QString& text, TDateForm form);

// An identity number is checked when it has 18 characters and no "H-",
// "M-" or "P-" prefix: 17 digits and the GB 11643 check character.
bool IdentityNumberChecked(const QString& number);
bool IdentityCheckDigitHolds(const QString& number);

// The first refusal among the request's values, in the request's order; ""
// when all pass. An empty value passes, and "__" (the stored value kept) is
// not the user's input. The refused field's control goes to *refused.
QString RecordRequestRefusal(const JsonValue& request, const QList<TRecordField>& fields,
                             QWidget** refused = nullptr);

// A save's checks of its request, through the dialog service: the first
// refusal is shown and its field takes the focus; then, when the request's
// "idcard" has a wrong check digit and is the user's input (a new record, or
// a number typed into identityField since the record was shown), the user is
// asked whether to save it, and No puts the focus back into the field. True
// when the save may go on.
bool CheckRecordRequest(const JsonValue& request, const QList<TRecordField>& fields, QLineEdit* identityField,
                        bool newRecord);

#pragma once
// The checks a person record's values pass before its save, shared by the
// athlete and the staff record: a date field holds a date, a text fits the
// field the server stores, and an identity number whose check digit is
// wrong is saved only when the user says so; a field holds one line. Only
// what the user entered in this edit is judged: a value shown as stored goes
// back as stored.

#include <QList>
#include <QString>

class JsonValue;
class QLabel;
class QLineEdit;
class QWidget;
class TRecordEditState;

// What a date field takes: a month ("yyyy-mm", or a whole date) or a day
// ("yyyy-mm-dd"); either may carry the time of day the server writes after a
// whole date ("yyyy-mm-dd hh:mm:ss").
enum class TDateForm { None, Month, Day };

// The widths, in characters, of the record texts a save sends; a stored
// value that is longer goes back unjudged while the user leaves it alone.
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

// A TAB, a line break or another control character: a record's fields are
// one line each, and such a character pasted into one is refused, not kept.
bool HoldsControlCharacter(const QString& text);

// An identity number is checked when it has 18 characters and no "H-",
// "M-" or "P-" prefix: 17 digits and the GB 11643 check character.
bool IdentityNumberChecked(const QString& number);
bool IdentityCheckDigitHolds(const QString& number);

// The controls of the fields, for the edit state to keep their shown texts.
QList<QWidget*> RecordFieldControls(const QList<TRecordField>& fields);

// The first refusal among the request's values, in the request's order; ""
// when all pass. Judged are the values of a new record and, in a change, of
// the fields the user changed (state.UserChanged); an empty value passes,
// and "__" (the stored value kept) is not the user's input. The refused
// field's control goes to *refused.
QString RecordRequestRefusal(const JsonValue& request, const QList<TRecordField>& fields,
                             const TRecordEditState& state, QWidget** refused = nullptr);

// A save's checks of its request, through the dialog service: the first
// refusal is shown and its field takes the focus; then, when the request's
// "idcard" has a wrong check digit and is the user's input (a new record, or
// a number changed in identityField in this edit), the user is asked whether
// to save it, and No puts the focus back into the field. True when the save
// may go on.
bool CheckRecordRequest(const JsonValue& request, const QList<TRecordField>& fields, QLineEdit* identityField,
                        const TRecordEditState& state);

#pragma once
// TOptionalDateEdit: a date field that may hold no date. It shows its date in
// its display format ("yyyy-MM-dd", or "yyyy-MM" for a month) and an empty
// text for no date; the date is chosen in a calendar picker (the arrow, F4 or
// Alt+Down) or typed. It reports the picker opening and closing, so pages can
// open an edit when the picker opens and save when it closes.

#include <QDate>
#include <QLineEdit>
#include <QString>

class QCalendarWidget;
class QFrame;

class TOptionalDateEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TOptionalDateEdit(QWidget* parent = nullptr);

    // The held date; a null date when the field is empty.
    QDate date() const { return Date; }
    void setDate(const QDate& date);
    bool isEmpty() const { return !Date.isValid(); }
    void clearDate() { setDate(QDate()); }

    // The date as the field shows it, "" when empty: the text a save sends.
    QString dateText() const;
    // Takes a server or typed text: a date in the display format, "yyyy-M-d",
    // "yyyy/M/d", a date with a time after it, or a month for a month format.
    // Blank or unreadable text leaves the field empty.
    void setDateText(const QString& text);
    static QDate parseDateText(const QString& text, const QString& format);

    QString displayFormat() const { return Format; }
    void setDisplayFormat(const QString& format);

    bool isPickerVisible() const;
    void showPicker();
    void hidePicker();
    // The picker's calendar, created with the first opening.
    QCalendarWidget* calendar() const { return Calendar; }

    // Never narrower than its whole date with the picker's arrow: a squeezed
    // line edit shows the end of its text, and "6-12-29" reads as a wrong year.
    QSize minimumSizeHint() const override;

signals:
    // Every change of the held date, a loader's included; a null date is empty.
    void dateChanged(const QDate& date);
    // The field went from empty to a date or back.
    void checkChanged(bool hasDate);
    void pickerOpened();
    void pickerClosed();
    // A typed text was confirmed (Enter, or leaving the field after typing).
    void typedDateConfirmed();
    // The user moved the focus in or out; leaving comes after a typed text is taken.
    void focusEntered();
    void focusLeft();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isFieldFocusMove(const QFocusEvent* event) const;
    void confirmTypedText();
    void showHeldDate();
    void buildPicker();

    QDate Date;
    QString Format = QStringLiteral("yyyy-MM-dd");
    bool Typed = false;
    QFrame* Picker = nullptr;
    QCalendarWidget* Calendar = nullptr;
};

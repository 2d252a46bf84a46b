#pragma once
// The mechanics a record page shares: the new and changed flags with their
// refusals and discard questions, the action bar laid out by offer, the
// server's rights read as flags, and one request per click.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// The record's flags: a new record, a record opened for editing, a changed one.
struct TRecordEditState {
    bool NewRecordFlag = false;
    bool EditingFlag = false;
    bool ChangedFlag = false;

    static QString NewRecordRefusal();
    static QString ChangedRecordRefusal();
    // Why another record may not be chosen now; empty when it may.
    QString ChoiceRefusal() const;
    // The discard questions, asked through the dialog service; true on Yes.
    static bool ConfirmDiscardNew();
    static bool ConfirmDiscardEdit();
    void Reset() { NewRecordFlag = EditingFlag = ChangedFlag = false; }
};

// A server right sent with a record: granted when its text is not empty and
// its whole-number value is above 0.
bool FlagAllows(const QString& text);

// The action bar: the offered buttons in order from the first x with a step.
// A button shown without being offered stands after the offered ones, so no
// two buttons of the bar share a place.
class OfferBarButtons {
public:
    OfferBarButtons(int firstX, int step) : FirstX(firstX), Step(step) {}
    void Reset();
    // Places the button at the next position and shows it.
    void Offer(QWidget* button);
    // Shows the button without taking a position of the offered order.
    void ShowUnplaced(QWidget* button);
    // Moves the unplaced buttons behind the offered ones; call once the bar is laid.
    void Finish();
    int Count() const { return Placed; }
    int PositionOf(int n) const { return FirstX + Step * n; }

private:
    int FirstX;
    int Step;
    int Placed = 0;
    QList<QPointer<QWidget>> Unplaced;
};

// One click, one request: while a command of the bar runs, the bar takes no
// click or key, and input held back during the call is dropped before the
// bar is laid out again for the result.
class TRecordCommand : public QObject {
public:
    explicit TRecordCommand(QWidget* bar);
    ~TRecordCommand() override;
    // False while another command of the same bar runs: the click is dropped.
    bool Started() const { return Owner; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> Bar;
    const QWidget* BarKey = nullptr;  // the bar's entry among the running ones
    bool Owner = false;
};

#pragma once
// What the person pages' record panels share: the edit state of the shown
// record (a new record not yet saved, a record in change mode, and whether
// the user changed it) with its refusals and discard questions, the action
// bar laid out by offer, the flag rule of a record's rights, and the command
// runner that lets one click send one request.

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAbstractButton;
class QWidget;

// A right sent with a record allows when its text is not empty and its
// whole-number value is above 0; a text that is no number allows nothing.
bool FlagAllows(const QString& text);

class TRecordEditState : public QObject {
    Q_OBJECT

public:
    explicit TRecordEditState(QObject* parent = nullptr) : QObject(parent) {}

    // The flags themselves: pages that track changes by hand set them directly.
    bool NewRecordFlag = false;  // a new record not yet saved
    bool EditingFlag = false;    // the shown record is in change mode
    bool ChangedFlag = false;    // the user changed it

    static QString NewUnsavedRefusal() { return QStringLiteral("未保存新添加的资料，请先保存！"); }
    static QString ChangesUnsavedRefusal() { return QStringLiteral("未保存修改的资料，请先保存或主动放弃！"); }
    static QString NewDiscardQuestion();
    static QString ChangesDiscardQuestion();
    // The discard questions asked through the dialog service; true on Yes.
    static bool ConfirmDiscardNew();
    static bool ConfirmDiscardEdit();

    // Every edit the user makes in the panel's line edits, choice boxes and
    // ticks sets the changed flag; changes the page makes itself do not.
    void Watch(QWidget* panel);

    void StartNew();  // the add command
    // The modify command: the fields' texts as the record shows them are
    // kept, so that a save can tell what the user changed in this edit.
    void StartChange(const QList<QWidget*>& fields = {});
    void Clear();  // shown again, saved, or discarded

    // True in a new record, and in a change for a field whose text (without
    // its outer blanks) differs from the one it showed when the change began
    // or that was not kept then.
    bool UserChanged(const QWidget* field) const;

    bool NewRecord() const { return NewRecordFlag; }
    bool Changing() const { return EditingFlag; }
    bool Edited() const { return ChangedFlag; }
    bool Pending() const { return NewRecordFlag || EditingFlag; }
    void SetNewRecord(bool on) { NewRecordFlag = on; }
    void SetChanging(bool on) { EditingFlag = on; }

    // The refusal to leave the record for another one; "" when it may go.
    // A record in change mode holds only once the user changed it.
    QString LeaveRefusal() const;

private:
    void markEdited();

    QHash<const QWidget*, QString> ShownTexts;
};

// The action bar: the offered buttons in order from the first x with a step.
// A button shown without being offered stands after the offered ones, so no
// two buttons of the bar share a place.
class OfferBarButtons {
public:
    OfferBarButtons(int firstX, int step) : FirstX(firstX), Step(step) {}
    // Shows the offered buttons in the order given and hides the bar's other
    // buttons.
    static void Lay(QWidget* bar, const QList<QWidget*>& offered, int firstX, int step);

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
// bar is laid out again for the result. Held for the length of a command.
class TRecordCommand : public QObject {
public:
    explicit TRecordCommand(QWidget* bar);
    ~TRecordCommand() override;
    // False while another command of the same bar runs: the click is dropped.
    bool Started() const { return Owner; }
    // Runs the command under a hold of the bar; false (nothing run) while
    // another command of the bar runs.
    static bool Run(QWidget* bar, const std::function<void()>& command);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> Bar;
    const QWidget* BarKey = nullptr;  // the bar's entry among the running ones
    bool Owner = false;
};

// A write button: its click runs the command under a TRecordCommand of the
// bar, and the second half of a double-click on the button is dropped even
// when the first half's command ended before it arrived.
void ConnectRecordCommand(QAbstractButton* button, QWidget* bar, std::function<void()> command);

#pragma once
// What the person pages' record panels share: the edit state of the shown
// record (a new record not yet saved, a record in change mode, and whether
// the user edited its fields), the action bar's button placement, the flag
// rule of a record's permissions, and the command runner that lets one click
// send one request.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

// A permission flag of a record reply allows when its text is not empty and
// its whole-number value is above 0; a text that is no number allows nothing.
bool FlagAllows(const QString& text);

// Shows the offered buttons of the bar at firstX, firstX + step, ... in the
// order given and hides the bar's other buttons.
void OfferBarButtons(QWidget* bar, const QList<QWidget*>& offered, int firstX, int step);

class TRecordEditState : public QObject {
    Q_OBJECT

public:
    explicit TRecordEditState(QObject* parent = nullptr) : QObject(parent) {}

    static QString NewUnsavedRefusal() { return QStringLiteral("未保存新添加的资料，请先保存！"); }
    static QString ChangesUnsavedRefusal() { return QStringLiteral("未保存修改的资料，请先保存或主动放弃！"); }
    static QString NewDiscardQuestion();
    static QString ChangesDiscardQuestion();

    // Every edit the user makes in the panel's line edits, choice boxes and
    // ticks sets the edited mark; changes the page makes itself do not.
    void Watch(QWidget* panel);

    void StartNew();     // the add command
    void StartChange();  // the modify command
    void Clear();        // shown again, saved, or discarded

    bool NewRecord() const { return newRecord; }
    bool Changing() const { return changing; }
    bool Edited() const { return edited; }
    bool Pending() const { return newRecord || changing; }
    void SetNewRecord(bool on) { newRecord = on; }
    void SetChanging(bool on) { changing = on; }

    // The refusal to leave the record for another one; "" when it may go.
    // A record in change mode holds only once the user edited it.
    QString LeaveRefusal() const;

private:
    void markEdited();

    bool newRecord = false;
    bool changing = false;
    bool edited = false;
};

// Runs a record command (a save, a delete, a review decision) with the
// action bar disabled from the click until the page has shown the result.
// Input the REST client held back during the call reaches the still
// disabled bar, so a second click never lands on the re-laid buttons.
class TRecordCommand {
public:
    explicit TRecordCommand(QWidget* bar) : bar(bar) {}
    // False when a command is running already (nothing is run then).
    bool Run(const std::function<void()>& command);
    bool Running() const { return running; }

private:
    QPointer<QWidget> bar;
    bool running = false;
};

#pragma once
// Small helpers the windows use while they build their controls.

#include "OptionalDateEdit.h"
#include "ResizeGuard.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QToolTip>
#include <QTreeView>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <functional>

// Gives a control its member name as objectName, so tests find it.
template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A value placed into an APP_ path tail: percent-encoded, so it stays one
// segment whatever the user typed or the server sent.
inline QString PathSegment(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// "/" and "|" separate the values of an APP_ path; the URL layer encodes both
// alike, so a value holding one could not be told from a separator.
inline bool HoldsPathSeparator(const QString& text)
{
    return text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('|'));
}

// A whole number typed or pasted, blanks around it allowed.
inline bool WholeNumber(const QString& text, int& value)
{
    bool ok = false;
    value = text.trimmed().toInt(&ok);
    return ok;
}

inline int WholeNumberOr(const QString& text, int fallback)
{
    int value = 0;
    return WholeNumber(text, value) ? value : fallback;
}

// What the user entered in a field, without the blanks around it.
inline QString EnteredText(const QLineEdit* edit)
{
    return edit->text().trimmed();
}

inline QString EnteredText(const QComboBox* box)
{
    return box->currentText().trimmed();
}

// A free-text box takes a text: its item when it has one, else the text alone.
inline void ShowBoxText(QComboBox* box, const QString& text)
{
    box->setCurrentIndex(box->findText(text));
    box->setEditText(text);
}

// A dropped or chosen file the workbook reader takes, by its extension.
inline bool IsWorkbookPath(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toUpper();
    return suffix == QLatin1String("XLS") || suffix == QLatin1String("XLSX");
}

// Where a pop-up opened at the global point stands inside the window: moved
// left or up by what it would stand past the window's right or bottom edge,
// never past its left or top one.
inline QPoint PopupPointInside(const QWidget* popup, QPoint global, const QWidget* window)
{
    const QSize size = popup->sizeHint();
    const QRect frame = window->window()->frameGeometry();
    global.setX(std::max(frame.left(), std::min(global.x(), frame.right() + 1 - size.width())));
    global.setY(std::max(frame.top(), std::min(global.y(), frame.bottom() + 1 - size.height())));
    return global;
}

// Runs the handler after every resize of the watched control (or every
// event of the type given, such as its layout asking again), behind a
// ResizeGuard: the resizes its own sizing causes do not call it again.
// Controls whose resizes run one handler share one guard.
class ResizeRelay : public QObject {
public:
    ResizeRelay(QWidget* watched, std::function<void()> handler, QEvent::Type type = QEvent::Resize)
        : ResizeRelay(watched, new ResizeGuard(watched, std::move(handler)), type)
    {
    }

    ResizeRelay(QWidget* watched, ResizeGuard* guard, QEvent::Type type = QEvent::Resize)
        : QObject(watched), watched(watched), guard(guard), type(type)
    {
        guard->Watch(watched);
        watched->installEventFilter(this);
    }

    ~ResizeRelay() override
    {
        if (guard)
            guard->Unwatch(watched);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == type && guard)
            guard->Resized();
        return QObject::eventFilter(object, event);
    }

private:
    QWidget* watched;
    QPointer<ResizeGuard> guard;
    QEvent::Type type;
};

// Calls the handler with the key of every key release in the watched field.
class KeyUpRelay : public QObject {
public:
    KeyUpRelay(QWidget* field, std::function<void(int)> handler) : QObject(field), handler(std::move(handler))
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease)
            handler(static_cast<QKeyEvent*>(event)->key());
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(int)> handler;
};

// Double clicks on pictures and on the navigation-free labels; with
// PassOn the control still gets them (a line edit selects the word).
class DoubleClickWatch : public QObject {
public:
    enum Passing { Stop, PassOn };
    DoubleClickWatch(QWidget* control, std::function<void()> handler, Passing passing = Stop)
        : QObject(control), handler(std::move(handler)), passing(passing)
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            handler();
            if (passing == Stop)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> handler;
    Passing passing;
};

// The pointer's position over a control, as it moves and where a button goes
// down (a press without a move before it still tells where it was).
class PointerRelay : public QObject {
public:
    PointerRelay(QWidget* control, std::function<void(const QPoint&)> handler)
        : QObject(control), handler(std::move(handler))
    {
        control->setMouseTracking(true);
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress)
            handler(static_cast<QMouseEvent*>(event)->position().toPoint());
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(const QPoint&)> handler;
};

// A right-click on an item makes it current and counts as a click on it
// before the view's pop-up menu opens, so the menu acts on the item under the
// pointer, not on the one last left-clicked. A view whose menu reads only the
// current item, and whose click would undo a state the menu keeps, takes
// CurrentOnly. A view whose menu depends on the page's state passes the test
// its menu handler uses as offered. On empty space, from the keyboard, or
// where the view offers no menu now, the current item stays: there the right
// button's own press, which Qt's views take as a pick, is kept from the view.
class RightClickPicksItem : public QObject {
public:
    enum Pick { CurrentAndClick, CurrentOnly };

    explicit RightClickPicksItem(QAbstractItemView* view, Pick pick = CurrentAndClick,
                                 std::function<bool()> offered = {})
        : QObject(view), view(view), pick(pick), offered(std::move(offered))
    {
        view->viewport()->installEventFilter(this);
    }

    RightClickPicksItem(QAbstractItemView* view, std::function<bool()> offered)
        : RightClickPicksItem(view, CurrentAndClick, std::move(offered))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (isRightButton(event) && !offersMenu())
            return true;
        if (event->type() == QEvent::ContextMenu && offersMenu()) {
            const auto* request = static_cast<QContextMenuEvent*>(event);
            const QModelIndex index =
                request->reason() == QContextMenuEvent::Mouse ? view->indexAt(request->pos()) : QModelIndex();
            if (index.isValid() && (index.flags() & Qt::ItemIsEnabled)) {
                view->setCurrentIndex(index);
                // The lists and trees emit their item-click signals from this one.
                if (pick == CurrentAndClick)
                    emit view->clicked(index);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool isRightButton(const QEvent* event)
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
            return false;
        return static_cast<const QMouseEvent*>(event)->button() == Qt::RightButton;
    }

    bool offersMenu() const
    {
        const Qt::ContextMenuPolicy policy = view->contextMenuPolicy();
        if (policy != Qt::CustomContextMenu && policy != Qt::DefaultContextMenu)
            return false;
        return !offered || offered();
    }

    QAbstractItemView* view;
    Pick pick;
    std::function<bool()> offered;
};

// A choice box whose items are longer than its panel is wide: the box gives
// way to the panel, its list still opens as wide as the longest item, and the
// box's tooltip holds the chosen text where the box cuts it.
inline void LetChoiceBoxShrink(QComboBox* box, int leastCharacters = 10)
{
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(leastCharacters);
    box->setToolTip(box->currentText());
    QObject::connect(box, &QComboBox::currentTextChanged, box, [box](const QString& text) { box->setToolTip(text); });
}

// A tree whose captions may be wider than the tree: its column is as wide as
// the widest caption and scrolls sideways, and a caption that runs past the
// view's edge shows whole in its tooltip.
class WholeCaptions : public QObject {
public:
    explicit WholeCaptions(QTreeView* view) : QObject(view), view(view)
    {
        view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        view->header()->setStretchLastSection(false);
        view->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return QObject::eventFilter(watched, event);
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = view->indexAt(help->pos());
        if (!index.isValid() || index.data(Qt::ToolTipRole).isValid())
            return QObject::eventFilter(watched, event);
        // The cell spans the widest caption; this caption ends where its own text does.
        QRect cell = view->visualRect(index);
        cell.setWidth(view->sizeHintForIndex(index).width());
        if (cell.left() < 0 || cell.right() >= view->viewport()->width())
            QToolTip::showText(help->globalPos(), index.data().toString(), view->viewport(), cell);
        else
            QToolTip::hideText();
        return true;
    }

private:
    QTreeView* view;
};

// Qt breaks a label's lines only at line feeds; the system's texts use
// carriage returns.
inline QString shownLines(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

inline bool isEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// ---- the field events Qt lacks -----------------------------------------------
// Pages save a field the moment the user finishes it: on entering a field an
// edit opens, a change marks it, and the commit event (Enter or leaving an
// edit, a closed popup or picker, a changed tick) sends it. Qt has no such
// events; these relays give them, one per control kind, the same for every
// page. Each handler may be empty.

// Focus the user moves: the field's own popup, a menu or another window taking
// the focus for a while (the message box of a failed save) neither leaves nor
// enters the field.
inline bool isFieldFocusMove(const QEvent* event)
{
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

// Calls entered and left as the user moves the focus into and out of the field.
class FocusRelay : public QObject {
public:
    FocusRelay(QWidget* field, std::function<void()> entered, std::function<void()> left)
        : QObject(field), entered(std::move(entered)), left(std::move(left))
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (isFieldFocusMove(event)) {
            const auto& handler = event->type() == QEvent::FocusIn ? entered : left;
            if (handler)
                handler();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> entered;
    std::function<void()> left;
};

// What confirmed an edit's text.
enum class CommitCause { EnterKey, FocusOut };

struct EditEvents {
    std::function<void()> entered;                // the focus came in
    std::function<void()> changed;                // any change of the text, a loader's too
    std::function<void()> validating;             // just before validated
    std::function<void(CommitCause)> validated;   // the user confirmed the text
    std::function<void()> left;                   // the focus went out, after validated
};

// The events of a line edit. validated comes with every Enter, and on leaving
// only when the user typed since the last confirmation: Enter and then leaving
// confirms once (the cause tells a page which it was); leaving an untouched
// field confirms nothing, but still reports left.
class EditRelay : public QObject {
public:
    EditRelay(QLineEdit* edit, EditEvents events) : QObject(edit), events(std::move(events))
    {
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textEdited, this, [this] { typed = true; });
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (this->events.changed)
                this->events.changed();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        if (key && isEnterKey(key->key()) && !key->isAutoRepeat()) {
            confirm(CommitCause::EnterKey);
        } else if (isFieldFocusMove(event) && event->type() == QEvent::FocusIn) {
            typed = false;
            if (events.entered)
                events.entered();
        } else if (isFieldFocusMove(event)) {
            if (typed)
                confirm(CommitCause::FocusOut);
            if (events.left)
                events.left();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void confirm(CommitCause cause)
    {
        typed = false;
        // A read-only field has nothing the user could confirm.
        if (static_cast<QLineEdit*>(parent())->isReadOnly())
            return;
        if (events.validating)
            events.validating();
        if (events.validated)
            events.validated(cause);
    }

    EditEvents events;
    bool typed = false;
};

struct ComboEvents {
    std::function<void()> entered;       // the focus came in
    std::function<void()> opened;        // the popup opens
    std::function<void()> changed;       // any change of the chosen item, a loader's too
    std::function<void()> closedPopup;   // the popup closed, after the choice it made
    std::function<void()> left;          // the focus went out
};

// The events of a combo box. Qt hides the popup before it sets the chosen
// item, so closedPopup comes once the event that closed it is done: a handler
// reads the new choice. A choice made without the popup (the arrow keys or
// the wheel on the closed box) ends as a popup choice does, so it is saved
// too; so does the typed text of an editable box, confirmed by Enter or by
// leaving the box after typing.
class ComboRelay : public QObject {
public:
    ComboRelay(QComboBox* combo, ComboEvents events) : QObject(combo), events(std::move(events))
    {
        combo->installEventFilter(this);
        popup = combo->view()->window();
        popup->installEventFilter(this);
        connect(combo, &QComboBox::currentIndexChanged, this, [this] {
            if (this->events.changed)
                this->events.changed();
        });
        // The popup's own choice comes after its closing, which reports it already.
        connect(combo, &QComboBox::activated, this, [this] {
            if (!closing && !(popup && popup->isVisible()))
                reportClosed();
        });
        if (QLineEdit* edit = combo->lineEdit())
            connect(edit, &QLineEdit::textEdited, this, [this] { typed = true; });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == popup) {
            if (event->type() == QEvent::Show && events.opened)
                events.opened();
            else if (event->type() == QEvent::Hide)
                reportClosed();
        } else if (isFieldFocusMove(event) && !(popup && popup->isVisible())) {
            // The box's own popup moves the focus around; that is not leaving.
            const bool entering = event->type() == QEvent::FocusIn;
            if (!entering && typed) {
                typed = false;
                reportClosed();
            }
            const auto& handler = entering ? events.entered : events.left;
            if (handler)
                handler();
        } else if (event->type() == QEvent::KeyPress && typed) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (isEnterKey(key->key()) && !key->isAutoRepeat()) {
                typed = false;
                reportClosed();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void reportClosed()
    {
        closing = true;
        QMetaObject::invokeMethod(this, [this] {
            closing = false;
            if (events.closedPopup)
                events.closedPopup();
        }, Qt::QueuedConnection);
    }

    ComboEvents events;
    QPointer<QWidget> popup;
    bool closing = false;
    bool typed = false;
};

struct DateEvents {
    std::function<void()> entered;       // the focus came in
    std::function<void()> opened;        // the picker opens
    std::function<void()> changed;       // any change of the date, a loader's too
    std::function<void()> checkChanged;  // the field went from empty to a date or back
    std::function<void()> closedPicker;  // the picker closed, or a typed date was confirmed
    std::function<void()> left;          // the focus went out
};

// The events of an optional date edit. A typed and confirmed date ends the
// choice as a closing picker does, so a typed date is saved as a picked one.
class DateRelay : public QObject {
public:
    DateRelay(TOptionalDateEdit* edit, DateEvents events) : QObject(edit), events(std::move(events))
    {
        connect(edit, &TOptionalDateEdit::focusEntered, this, [this] { call(this->events.entered); });
        connect(edit, &TOptionalDateEdit::focusLeft, this, [this] { call(this->events.left); });
        connect(edit, &TOptionalDateEdit::pickerOpened, this, [this] { call(this->events.opened); });
        connect(edit, &TOptionalDateEdit::dateChanged, this, [this] { call(this->events.changed); });
        connect(edit, &TOptionalDateEdit::checkChanged, this, [this] { call(this->events.checkChanged); });
        connect(edit, &TOptionalDateEdit::pickerClosed, this, [this] { call(this->events.closedPicker); });
        connect(edit, &TOptionalDateEdit::typedDateConfirmed, this, [this] { call(this->events.closedPicker); });
    }

private:
    static void call(const std::function<void()>& handler)
    {
        if (handler)
            handler();
    }

    DateEvents events;
};

// The events of a check box. Qt reports a click after the change it made; here
// the user's click comes first, then the change, so a page opens its edit
// before the change saves. A loader's tick reports only the change.
class CheckRelay : public QObject {
public:
    CheckRelay(QAbstractButton* box, std::function<void()> clicked, std::function<void(bool)> changed)
        : QObject(box), clicked(std::move(clicked)), changed(std::move(changed))
    {
        // A user's click runs pressed, toggled, released; a drag off the box
        // runs pressed and released without a change.
        connect(box, &QAbstractButton::pressed, this, [this] { pressing = true; });
        connect(box, &QAbstractButton::released, this, [this] { pressing = false; });
        connect(box, &QAbstractButton::toggled, this, [this](bool checked) {
            if (pressing) {
                pressing = false;
                if (this->clicked)
                    this->clicked();
            }
            if (this->changed)
                this->changed(checked);
        });
    }

private:
    std::function<void()> clicked;
    std::function<void(bool)> changed;
    bool pressing = false;
};

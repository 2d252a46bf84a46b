/*
 * Holds one optional date behind an editable text and a popup calendar. Dates from code, the
 * calendar or typing all pass through setDate, which stores the date, rewrites the text and then
 * signals. Typing just raises Typed; the text is parsed when Enter is pressed, the focus leaves or
 * the picker opens, so until then the text and the held date can differ. The picker is built at
 * its first opening and then kept.
 */
#include "OptionalDateEdit.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

TOptionalDateEdit::TOptionalDateEdit(QWidget* parent) : QLineEdit(parent)
{
    QAction* open = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    open->setObjectName(QStringLiteral("actOpenPicker"));
    connect(open, &QAction::triggered, this, &TOptionalDateEdit::showPicker);
    // textEdited comes from the user's edits and not from setText, so showing a date never counts
    // as typing.
    connect(this, &QLineEdit::textEdited, this, [this] { Typed = true; });
}

QSize TOptionalDateEdit::minimumSizeHint() const
{
    QSize least = QLineEdit::minimumSizeHint();
    // A date of the widest digits in the display format, the frame, the text margins and the arrow.
    const int text = fontMetrics().horizontalAdvance(QDate(2000, 12, 28).toString(Format));
    const QMargins margins = textMargins();
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int arrow = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this) + 8;
    least.setWidth(qMax(least.width(), text + margins.left() + margins.right() + frame + 4 + arrow));
    return least;
}

void TOptionalDateEdit::setDate(const QDate& date)
{
    // Invalid dates become the null date, so clearing an empty field compares equal and signals
    // nothing.
    const QDate held = date.isValid() ? date : QDate();
    if (held == Date) {
        // The text is rewritten even for the same date: "2024/5/1" typed over a held 2024-05-01
        // turns back into "2024-05-01".
        showHeldDate();
        return;
    }
    const bool hadDate = Date.isValid();
    Date = held;
    showHeldDate();
    // Date and text are both new before the signals, so a slot may read either.
    emit dateChanged(Date);
    if (hadDate != Date.isValid())
        emit checkChanged(Date.isValid());
}

QString TOptionalDateEdit::dateText() const
{
    return Date.isValid() ? Date.toString(Format) : QString();
}

void TOptionalDateEdit::setDateText(const QString& text)
{
    setDate(parseDateText(text, Format));
}

QDate TOptionalDateEdit::parseDateText(const QString& text, const QString& format)
{
    QString day = text.trimmed();
    // A server's date-and-time text: the date is what comes before the time.
    const qsizetype timeAt = day.indexOf(QRegularExpression(QStringLiteral("[ T]")));
    if (timeAt > 0)
        day.truncate(timeAt);
    // "2024/5/1" and "2024.5.1" both become "2024-5-1", which the first pattern below reads.
    day.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('.'), QLatin1Char('-'));
    if (day.isEmpty())
        return {};
    QDate date = QDate::fromString(day, QStringLiteral("yyyy-M-d"));
    if (!date.isValid() && day.size() == 8)
        date = QDate::fromString(day, QStringLiteral("yyyyMMdd"));
    // A month alone counts only when the format shows no day: "2024-5" then gives 2024-05-01,
    // while under "yyyy-MM-dd" it stays unreadable.
    if (!date.isValid() && !format.contains(QLatin1Char('d')))
        date = QDate::fromString(day, QStringLiteral("yyyy-M"));
    return date;
}

void TOptionalDateEdit::setDisplayFormat(const QString& format)
{
    // The held date keeps its day under a month format, and text typed but not yet confirmed is
    // dropped.
    Format = format;
    showHeldDate();
}

bool TOptionalDateEdit::isPickerVisible() const
{
    return Picker && Picker->isVisible();
}

void TOptionalDateEdit::buildPicker()
{
    Picker = new QFrame(this, Qt::Popup);
    Picker->setObjectName(QStringLiteral("DatePicker"));
    Picker->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(Picker);
    layout->setContentsMargins(1, 1, 1, 1);
    Calendar = new QCalendarWidget(Picker);
    Calendar->setObjectName(QStringLiteral("DatePickerCalendar"));
    layout->addWidget(Calendar);
    // The date is set before the popup hides, so dateChanged precedes pickerClosed. If one choice
    // raises both signals, the second run changes nothing.
    auto choose = [this](const QDate& date) {
        setDate(date);
        hidePicker();
    };
    connect(Calendar, &QCalendarWidget::clicked, this, choose);
    connect(Calendar, &QCalendarWidget::activated, this, choose);
    Picker->installEventFilter(this);
}

void TOptionalDateEdit::showPicker()
{
    if (!isEnabled() || isReadOnly() || isPickerVisible())
        return;
    if (!Picker)
        buildPicker();
    // A typed text counts before the picker shows a date.
    if (Typed)
        confirmTypedText();
    // An empty field opens at today but stays empty until a day is chosen.
    Calendar->setSelectedDate(Date.isValid() ? Date : QDate::currentDate());
    Picker->adjustSize();
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen* shown = screen()) {
        const QRect room = shown->availableGeometry();
        // Without room below, the picker goes above the field: with the field's bottom at 1024, a
        // picker 200 high and the screen ending at 1079, 1224 is too low.
        if (at.y() + Picker->height() > room.bottom())
            at.setY(mapToGlobal(QPoint(0, 0)).y() - Picker->height());
        // The inner qMax keeps the bounds in order when the picker is wider than the screen.
        at.setX(qBound(room.left(), at.x(), qMax(room.left(), room.right() - Picker->width())));
    }
    Picker->move(at);
    emit pickerOpened();
    Picker->show();
    Calendar->setFocus(Qt::PopupFocusReason);
}

void TOptionalDateEdit::hidePicker()
{
    if (isPickerVisible())
        Picker->hide();
}

bool TOptionalDateEdit::eventFilter(QObject* watched, QEvent* event)
{
    // The popup closes by a choice, Escape or a click elsewhere: all end here.
    if (watched == Picker && event->type() == QEvent::Hide)
        emit pickerClosed();
    return QLineEdit::eventFilter(watched, event);
}

void TOptionalDateEdit::keyPressEvent(QKeyEvent* event)
{
    const bool openKey = event->key() == Qt::Key_F4
        || (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier));
    if (openKey) {
        showPicker();
        event->accept();
        return;
    }
    // Confirmed before the base class emits returnPressed, so its slots find the new date.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && Typed)
        confirmTypedText();
    QLineEdit::keyPressEvent(event);
}

bool TOptionalDateEdit::isFieldFocusMove(const QFocusEvent* event) const
{
    // The picker or a message box taking the focus is not leaving the field.
    return !isPickerVisible() && event->reason() != Qt::PopupFocusReason
        && event->reason() != Qt::ActiveWindowFocusReason;
}

void TOptionalDateEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (isFieldFocusMove(event))
        emit focusEntered();
}

void TOptionalDateEdit::focusOutEvent(QFocusEvent* event)
{
    const bool leaving = isFieldFocusMove(event);
    if (leaving && Typed)
        confirmTypedText();
    QLineEdit::focusOutEvent(event);
    if (leaving)
        emit focusLeft();
}

void TOptionalDateEdit::confirmTypedText()
{
    Typed = false;
    const QString typed = text().trimmed();
    const QDate date = parseDateText(typed, Format);
    // Blank text is a valid entry that clears the date; "2024-13-1" is not, and ends without
    // typedDateConfirmed.
    if (!typed.isEmpty() && !date.isValid()) {
        // Unreadable: the field shows the date it holds again.
        showHeldDate();
        return;
    }
    setDate(date);
    emit typedDateConfirmed();
}

void TOptionalDateEdit::showHeldDate()
{
    Typed = false;
    const QString shown = dateText();
    // Setting an equal text again would move the cursor to the end for nothing.
    if (text() != shown)
        setText(shown);
}

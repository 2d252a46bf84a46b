#include "RecordPanel.h"

#include "DialogService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QWidget>

#include <set>

bool FlagAllows(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    return ok && v > 0;
}

QString TRecordEditState::NewDiscardQuestion()
{
    return QStringLiteral("尚有新录入的资料未保存！\r\r继续操作将丢失这些资料！请谨慎操作！\r\r是否继续？");
}

QString TRecordEditState::ChangesDiscardQuestion()
{
    return QStringLiteral("尚有修改的资料未保存！\r\r继续操作将丢失这些资料！请谨慎操作！\r\r是否继续？");
}

bool TRecordEditState::ConfirmDiscardNew()
{
    return DialogService::Confirm(NewDiscardQuestion()) == DialogService::Yes;
}

bool TRecordEditState::ConfirmDiscardEdit()
{
    return DialogService::Confirm(ChangesDiscardQuestion()) == DialogService::Yes;
}

void TRecordEditState::Watch(QWidget* panel)
{
    for (QLineEdit* e : panel->findChildren<QLineEdit*>()) {
        // The editable choice boxes' own edits report through their box.
        if (qobject_cast<QComboBox*>(e->parentWidget()))
            continue;
        connect(e, &QLineEdit::textEdited, this, &TRecordEditState::markEdited);
    }
    for (QComboBox* c : panel->findChildren<QComboBox*>()) {
        connect(c, &QComboBox::activated, this, &TRecordEditState::markEdited);
        if (QLineEdit* e = c->lineEdit())
            connect(e, &QLineEdit::textEdited, this, &TRecordEditState::markEdited);
    }
    for (QAbstractButton* b : panel->findChildren<QAbstractButton*>())
        if (b->isCheckable())
            connect(b, &QAbstractButton::clicked, this, &TRecordEditState::markEdited);
}

void TRecordEditState::markEdited()
{
    if (Pending())
        ChangedFlag = true;
}

namespace {

QString recordFieldText(const QWidget* field)
{
    if (auto* e = qobject_cast<const QLineEdit*>(field))
        return e->text().trimmed();
    if (auto* c = qobject_cast<const QComboBox*>(field))
        return c->currentText().trimmed();
    return QString();
}

}  // namespace

void TRecordEditState::StartNew()
{
    NewRecordFlag = true;
    EditingFlag = false;
    ChangedFlag = false;
    ShownTexts.clear();
}

void TRecordEditState::StartChange(const QList<QWidget*>& fields)
{
    NewRecordFlag = false;
    EditingFlag = true;
    ChangedFlag = false;
    ShownTexts.clear();
    for (const QWidget* f : fields)
        if (f)
            ShownTexts.insert(f, recordFieldText(f));
}

void TRecordEditState::Clear()
{
    NewRecordFlag = EditingFlag = ChangedFlag = false;
    ShownTexts.clear();
}

bool TRecordEditState::UserChanged(const QWidget* field) const
{
    if (NewRecordFlag)
        return true;
    const auto shown = ShownTexts.constFind(field);
    return shown == ShownTexts.constEnd() || *shown != recordFieldText(field);
}

QString TRecordEditState::LeaveRefusal() const
{
    if (NewRecordFlag)
        return NewUnsavedRefusal();
    if (EditingFlag && ChangedFlag)
        return ChangesUnsavedRefusal();
    return QString();
}

void OfferBarButtons::Lay(QWidget* bar, const QList<QWidget*>& offered, int firstX, int step)
{
    if (!bar)
        return;
    for (QAbstractButton* b : bar->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (!offered.contains(b))
            b->hide();
    OfferBarButtons placer(firstX, step);
    for (QWidget* b : offered)
        placer.Offer(b);
}

void OfferBarButtons::Reset()
{
    Placed = 0;
    Unplaced.clear();
}

void OfferBarButtons::Offer(QWidget* button)
{
    if (!button)
        return;
    Unplaced.removeAll(button);
    button->move(PositionOf(Placed), button->y());
    button->show();
    ++Placed;
}

void OfferBarButtons::ShowUnplaced(QWidget* button)
{
    if (!button)
        return;
    button->show();
    if (!Unplaced.contains(button))
        Unplaced << button;
}

void OfferBarButtons::Finish()
{
    int n = Placed;
    for (const QPointer<QWidget>& b : Unplaced)
        if (b && b->isVisibleTo(b->parentWidget()))
            b->move(PositionOf(n++), b->y());
    Unplaced.clear();
}

namespace {

// The bars whose command runs now.
std::set<const QWidget*>& runningBars()
{
    static std::set<const QWidget*> bars;
    return bars;
}

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}

}  // namespace

TRecordCommand::TRecordCommand(QWidget* bar) : Bar(bar), BarKey(bar)
{
    if (!bar || runningBars().count(bar))
        return;
    Owner = true;
    runningBars().insert(bar);
    qApp->installEventFilter(this);
}

TRecordCommand::~TRecordCommand()
{
    if (!Owner)
        return;
    // Input the call's wait held back is delivered now, into the filter.
    QCoreApplication::processEvents();
    qApp->removeEventFilter(this);
    runningBars().erase(BarKey);
}

bool TRecordCommand::Run(QWidget* bar, const std::function<void()>& command)
{
    TRecordCommand hold(bar);
    if (!hold.Started())
        return false;
    command();
    return true;
}

bool TRecordCommand::eventFilter(QObject* watched, QEvent* event)
{
    if (!Bar || !isInput(event->type()) || !watched->isWidgetType())
        return false;
    const auto* w = static_cast<QWidget*>(watched);
    return w == Bar || Bar->isAncestorOf(w);
}

namespace detail {

// A double-click on a button reaches it as press, release, double-click,
// release; the double-click would press it again. Dropping that event keeps
// the second half of a double-click from being a second click.
class TDoubleClickTail : public QObject {
public:
    static TDoubleClickTail& instance()
    {
        static auto* tail = new TDoubleClickTail;
        return *tail;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::MouseButtonDblClick; }
};

}  // namespace detail

void ConnectRecordCommand(QAbstractButton* button, QWidget* bar, std::function<void()> command)
{
    button->installEventFilter(&detail::TDoubleClickTail::instance());
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [button, bar = QPointer<QWidget>(bar), command = std::move(command)] {
                         TRecordCommand::Run(bar ? bar.data() : button, command);
                     });
}

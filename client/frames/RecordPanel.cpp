#include "RecordPanel.h"

#include "DialogService.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <set>

QString TRecordEditState::NewRecordRefusal()
{
    return QStringLiteral("未保存新添加的资料，请先保存！");
}

QString TRecordEditState::ChangedRecordRefusal()
{
    return QStringLiteral("未保存修改的资料，请先保存或主动放弃！");
}

QString TRecordEditState::ChoiceRefusal() const
{
    if (NewRecordFlag)
        return NewRecordRefusal();
    if (EditingFlag && ChangedFlag)
        return ChangedRecordRefusal();
    return QString();
}

bool TRecordEditState::ConfirmDiscardNew()
{
    return DialogService::Confirm(QStringLiteral("尚有新录入的资料未保存！\r\r继续操作将丢失这些资料！请谨慎操作！\r\r是否继续？"))
           == DialogService::Yes;
}

bool TRecordEditState::ConfirmDiscardEdit()
{
    return DialogService::Confirm(QStringLiteral("尚有修改的资料未保存！\r\r继续操作将丢失这些资料！请谨慎操作！\r\r是否继续？"))
           == DialogService::Yes;
}

bool FlagAllows(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    return ok && v > 0;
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

bool TRecordCommand::eventFilter(QObject* watched, QEvent* event)
{
    if (!Bar || !isInput(event->type()) || !watched->isWidgetType())
        return false;
    const auto* w = static_cast<QWidget*>(watched);
    return w == Bar || Bar->isAncestorOf(w);
}

#include "RecordPanel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

bool FlagAllows(const QString& text)
{
    if (text.isEmpty())
        return false;
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value > 0;
}

void OfferBarButtons(QWidget* bar, const QList<QWidget*>& offered, int firstX, int step)
{
    if (!bar)
        return;
    for (QAbstractButton* b : bar->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (!offered.contains(b))
            b->hide();
    int x = firstX;
    for (QWidget* b : offered) {
        b->move(x, b->y());
        b->show();
        x += step;
    }
}

QString TRecordEditState::NewDiscardQuestion()
{
    return QStringLiteral("尚有新录入的资料未保存！\r\r继续操作将丢失这些资料！请谨慎操作！\r\r是否继续？");
}

QString TRecordEditState::ChangesDiscardQuestion()
{
    return QStringLiteral("尚有修改的资料未保存！\r\r继续操作将丢失这些资料！请谨慎操作！\r\r是否继续？");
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
        edited = true;
}

void TRecordEditState::StartNew()
{
    newRecord = true;
    changing = false;
    edited = false;
}

void TRecordEditState::StartChange()
{
    newRecord = false;
    changing = true;
    edited = false;
}

void TRecordEditState::Clear()
{
    newRecord = changing = edited = false;
}

QString TRecordEditState::LeaveRefusal() const
{
    if (newRecord)
        return NewUnsavedRefusal();
    if (changing && edited)
        return ChangesUnsavedRefusal();
    return QString();
}

bool TRecordCommand::Run(const std::function<void()>& command)
{
    if (running)
        return false;
    running = true;
    const bool wasEnabled = bar && bar->isEnabled();
    if (bar)
        bar->setEnabled(false);
    command();
    // Held-back clicks meet the disabled bar here, not the re-laid one.
    QCoreApplication::processEvents();
    if (bar && wasEnabled)
        bar->setEnabled(true);
    running = false;
    return true;
}

#pragma once
// Small helpers the windows use while they build their controls.

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>

// Gives a control its member name as objectName, so tests find it.
template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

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

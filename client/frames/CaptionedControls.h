#pragma once
// The buttons and labels that several pages build alike: a caption and,
// where the system names the control, its member name as objectName.

#include "FormHelpers.h"

#include <QLabel>
#include <QPushButton>

// A named button with a UTF-8 caption.
inline QPushButton* captionedButton(QWidget* parent, const char* name, const char* caption)
{
    return named(new QPushButton(QString::fromUtf8(caption), parent), name);
}

// A label of the text; it gets an objectName only when a name is given.
inline QLabel* captionedLabel(const QString& text, QWidget* parent, const char* name = nullptr)
{
    auto* label = new QLabel(text, parent);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}

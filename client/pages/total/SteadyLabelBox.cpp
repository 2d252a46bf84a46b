/*
 * Keeps the label's wrapped height for the box's current width in TextHeight and answers the
 * layout's size questions from it. A new text, a new width or a showing leads to measure(), which
 * calls updateGeometry() when the height differs. The label's own show and hide events, caught by
 * the event filter, switch the box.
 */
#include "SteadyLabelBox.h"

#include <QEvent>
#include <QLabel>

TSteadyLabelBox::TSteadyLabelBox(QLabel* label, QWidget* parent) : QWidget(parent), Label(label)
{
    setObjectName(label->objectName() + QStringLiteral("Box"));
    label->setParent(this);
    label->installEventFilter(this);
    setSizePolicy(label->sizePolicy());
    setVisible(!label->isHidden());
    TextHeight = labelHeight(label->sizeHint().width());
}

QSize TSteadyLabelBox::sizeHint() const
{
    return {Label->sizeHint().width(), TextHeight};
}

QSize TSteadyLabelBox::minimumSizeHint() const
{
    return {Label->minimumSizeHint().width(), TextHeight};
}

int TSteadyLabelBox::heightForWidth(int width) const
{
    // A width the layout merely tries is computed afresh and not stored, so measure() still
    // compares with the height last reported.
    return width == this->width() ? TextHeight : labelHeight(width);
}

int TSteadyLabelBox::labelHeight(int width) const
{
    const int height = Label->heightForWidth(width);
    return height >= 0 ? height : Label->sizeHint().height();
}

void TSteadyLabelBox::measure()
{
    const int height = labelHeight(width());
    if (height == TextHeight)
        return;
    TextHeight = height;
    updateGeometry();
}

bool TSteadyLabelBox::event(QEvent* event)
{
    // The label's own request that its size be looked at again: a new text.
    if (event->type() == QEvent::LayoutRequest) {
        measure();
        return true;
    }
    return QWidget::event(event);
}

bool TSteadyLabelBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label) {
        if (event->type() == QEvent::ShowToParent) {
            show();
            // Texts set while hidden asked for nothing.
            measure();
        }
        else if (event->type() == QEvent::HideToParent)
            hide();
    }
    return QWidget::eventFilter(watched, event);
}

void TSteadyLabelBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Label->setGeometry(rect());
    // A new width can wrap the text into another number of lines.
    measure();
}

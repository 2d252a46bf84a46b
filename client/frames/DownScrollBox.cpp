#include "DownScrollBox.h"

#include <QEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

TDownScrollBox::TDownScrollBox(QWidget* parent) : QScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
}

int TDownScrollBox::leastWidth() const
{
    QWidget* content = widget();
    if (!content)
        return 0;
    // A least width set on the content holds; else its layout's, which a
    // picture inside may widen.
    const int contentWidth = content->minimumWidth() > 0 ? content->minimumWidth() : content->minimumSizeHint().width();
    // The bar takes its room only where the content is taller than the box.
    const bool bar = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn
                     || (verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded
                         && content->minimumHeight() > height() - 2 * frameWidth());
    const int barWidth = bar ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar()) : 0;
    return contentWidth + barWidth + 2 * frameWidth();
}

QSize TDownScrollBox::minimumSizeHint() const
{
    QSize least = QScrollArea::minimumSizeHint();
    least.setWidth(std::max(least.width(), leastWidth()));
    return least;
}

QSize TDownScrollBox::sizeHint() const
{
    QSize wanted = QScrollArea::sizeHint();
    wanted.setWidth(std::max(wanted.width(), leastWidth()));
    return wanted;
}

bool TDownScrollBox::viewportEvent(QEvent* event)
{
    // The content's least width changed: the column's layout asks again.
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::viewportEvent(event);
}

// A word-wrapped label held in a panel's column: new texts of the same height
// leave the panel's layout alone, others resize it, and the box follows the
// label's visibility at once.
#include "SteadyLabelBox.h"
#include "LayoutRequestCount.h"
#include "WaitUntil.h"

#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The window is fixed at 177 and the column has margins of 6 on both sides, so the box and its
// label get 177 - 6 - 6 = 165. The labels start without a parent and come under the window through
// the box and the layout, so the unique_ptr to the window frees them.
struct Panel {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QLabel* label = new QLabel(QStringLiteral("0/40"));
    QLabel* below = new QLabel(QStringLiteral("下"));

    Panel()
    {
        window->setFixedWidth(177);
        auto* column = new QVBoxLayout(window.get());
        column->setContentsMargins(6, 6, 6, 6);
        label->setWordWrap(true);
        column->addWidget(new TSteadyLabelBox(label, window.get()));
        column->addWidget(below);
        column->addStretch(1);
        window->show();
    }

    // The height a plain word-wrapped label of the same width takes for the text.
    int plainHeight() const
    {
        QLabel plain(QStringLiteral("0/40"));
        plain.setWordWrap(true);
        plain.setText(label->text());
        plain.setFont(label->font());
        // 165 is the column's inner width; it has to change together with the fixed width and the
        // margins.
        return plain.heightForWidth(165);
    }
};

TEST(SteadyLabelBoxTest, OnlyATextOfAnotherHeightLaysThePanelOutAgain)
{
    Panel panel;
    // The first layout has to be over before the steps, or its own requests would be counted for
    // the first text.
    ASSERT_TRUE(waitUntil([&] { return panel.label->width() == 165; }));
    const QString longText = QStringLiteral("服务器未能处理请求：参赛年龄格式不正确，请检查身份证号码后重新设置该运动员的参赛年龄");
    struct Step {
        QString text;
        bool relaid;
    };
    // Each flag is relative to the text before it: the long text's extra mark fits its last line,
    // and the empty text keeps the height of one line.
    const Step steps[] = {{QStringLiteral("1/40"), false}, {QStringLiteral("2/40"), false}, {longText, true},
                          {longText + QStringLiteral("！"), false}, {QStringLiteral("3/40"), true}, {QString(), false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text.toStdString());
        LayoutRequestCount layouts;
        panel.window->installEventFilter(&layouts);
        panel.label->setText(step.text);
        const int expected = panel.plainHeight();
        EXPECT_TRUE(waitUntil([&] { return panel.label->height() == expected; }, 2000))
            << panel.label->height() << " for " << expected;
        // QRect::bottom() is the last row inside the box, hence the + 1.
        EXPECT_EQ(panel.below->y(), panel.label->parentWidget()->geometry().bottom() + 1 + panel.window->layout()->spacing());
        panel.window->removeEventFilter(&layouts);
        EXPECT_EQ(layouts.requests > 0, step.relaid) << layouts.requests;
    }
}

TEST(SteadyLabelBoxTest, TheBoxShowsAndHidesWithItsLabel)
{
    Panel panel;
    // The comma drops the wait's result and then reads the settled position.
    const int belowShown = (waitUntil([&] { return panel.below->y() > 6; }), panel.below->y());
    panel.label->hide();
    // Checked without waiting: the box must follow within the hide() call.
    EXPECT_TRUE(panel.label->parentWidget()->isHidden());
    EXPECT_TRUE(waitUntil([&] { return panel.below->y() == 6; })) << panel.below->y();
    panel.label->show();
    EXPECT_TRUE(panel.label->isVisible());
    EXPECT_TRUE(waitUntil([&] { return panel.below->y() == belowShown; })) << panel.below->y();
}

}  // namespace

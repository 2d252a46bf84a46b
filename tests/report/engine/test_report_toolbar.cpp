// The editing tool bar's style conversions and the details panel's view events.
#include "ReportTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QWheelEvent>

#include <vector>

// Conversions 2 and 3 raise and lower the left indent within 0 to 200. Each returns the number of
// a style with the new indent, so 190 gives a style at 200, and a style already at the limit gives
// its own number back.
TEST(ReportToolbar, IndentsAreClamped)
{
    TRVE_Frame frame;
    TParaInfo para = frame.rvs.ParaStyle(0);
    para.LeftIndent = 190;
    frame.rvs.ParaStyles.push_back(para);
    // A style's number is its index in ParaStyles, so the one just appended is the last.
    const int at190 = static_cast<int>(frame.rvs.ParaStyles.size()) - 1;
    const int at200 = frame.ParaStyleConversion(at190, 2);
    EXPECT_EQ(frame.rvs.ParaStyle(at200).LeftIndent, 200);
    EXPECT_EQ(frame.ParaStyleConversion(at200, 2), at200);
    para.LeftIndent = 10;
    frame.rvs.ParaStyles.push_back(para);
    const int at10 = static_cast<int>(frame.rvs.ParaStyles.size()) - 1;
    EXPECT_EQ(frame.rvs.ParaStyle(frame.ParaStyleConversion(at10, 3)).LeftIndent, 0);
    // Back to no indent is the original style again.
    EXPECT_EQ(frame.ParaStyleConversion(at10, 3), 0);
}

// TextStyleConversion reads the button's state and does not flip the style, so each button is set
// before the call. An equal style is looked for first, and a new one is added only if there is
// none.
TEST(ReportToolbar, EqualStylesAreReused)
{
    TRVE_Frame frame;
    const std::size_t before = frame.rvs.TextStyles.size();
    // Bold off on a style that is not bold: the same style.
    frame.btnBold->setChecked(false);
    ASSERT_FALSE(frame.rvs.TextStyle(0).Bold);
    EXPECT_EQ(frame.TextStyleConversion(0, 1), 0);
    frame.btnItalic->setChecked(true);
    const int italic = frame.TextStyleConversion(0, 2);
    EXPECT_EQ(frame.rvs.TextStyles.size(), before + 1);
    EXPECT_TRUE(frame.rvs.TextStyle(italic).Italic);
    EXPECT_FALSE(frame.rvs.TextStyle(italic).Standard);
    EXPECT_EQ(frame.TextStyleConversion(0, 2), italic);
    EXPECT_EQ(frame.rvs.TextStyles.size(), before + 1);

    // Applied to a selection, the runs take the new number.
    frame.rve->SetReadOnly(false);
    // The text is written in style 0 so that the conversion leads to the italic style found above;
    // from another style it would give another number.
    frame.rve->ApplyTextStyle(0);
    frame.rve->InsertText("abc");
    frame.rve->selectAll();  // the caret's style unpresses the button
    EXPECT_FALSE(frame.btnItalic->isChecked());
    frame.btnItalic->setChecked(true);
    frame.ApplyTextConversion(2);
    EXPECT_EQ(blockTextStyle(frame.rve->document()->firstBlock()), italic);
}

// An empty box leaves the chosen size alone, a text that is no number falls back to 10, and a
// number is taken as it is.
TEST(ReportToolbar, FontSizeText)
{
    TRVE_Frame frame;
    frame.ChosenFontSize = 0;
    frame.cmbFontSize->setEditText("");
    frame.cmbFontSizeClick();
    EXPECT_EQ(frame.ChosenFontSize, 0);
    frame.cmbFontSize->setEditText("abc");
    frame.cmbFontSizeClick();
    EXPECT_EQ(frame.ChosenFontSize, 10);
    frame.cmbFontSize->setEditText("14");
    frame.cmbFontSizeClick();
    EXPECT_EQ(frame.ChosenFontSize, 14);
    EXPECT_EQ(frame.cmbFontSize->count(), 16);
    // While the caret's style fills the boxes, their handlers apply nothing.
    frame.StyleSyncing = 1;
    frame.cmbFontSize->setEditText("20");
    frame.cmbFontSizeClick();
    EXPECT_EQ(frame.ChosenFontSize, 14);
}

TEST(ReportToolbar, ModifyTogglesReadOnly)
{
    TRVE_Frame frame;
    ASSERT_TRUE(frame.rve->IsReadOnly());
    frame.btnModifyClick();
    EXPECT_FALSE(frame.rve->IsReadOnly());
    EXPECT_FALSE(frame.btnModify->isEnabled());
    // The handler is called directly because the button is disabled while the text can be edited,
    // and Qt delivers no click to a disabled button.
    frame.btnModifyClick();
    EXPECT_TRUE(frame.rve->IsReadOnly());
    EXPECT_TRUE(frame.btnModify->isEnabled());
}

// Focus in the details view enlarges its panel to a share of Panel1, and the wheel over the main
// view hides it. Both ways of laying out the splitter go through the same steps.
TEST(ReportToolbar, DetailsPanelHidesAndEnlarges)
{
    for (const int orientation : {1, 0}) {
        TRVE_Frame frame;
        frame.resize(800, 600);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        frame.DetailsOrientation = orientation;
        frame.rveJump(0);  // no server: the panel opens with its message
        ASSERT_FALSE(frame.plDetails->isHidden());
        // QSplitter numbers a handle by the widget that follows it, so the panel's index gives the
        // bar between the two views.
        QSplitterHandle* handle = frame.spDetails->handle(frame.spDetails->indexOf(frame.plDetails));
        ASSERT_NE(handle, nullptr);
        EXPECT_TRUE(handle->isVisible());
        // Orientation 1 measures the height and 0 the width, in whole pixels: a width of 800 gives
        // 533.
        const int target = orientation ? frame.Panel1->height() * 3 / 5 : frame.Panel1->width() * 2 / 3;
        // The second focus event must find the panel at its target and leave it there, not enlarge
        // it again.
        for (int i = 0; i < 2; ++i) {
            QFocusEvent in(QEvent::FocusIn);
            QApplication::sendEvent(frame.rveDetails, &in);
            EXPECT_EQ(frame.spDetails->sizes().value(1), target) << orientation;
        }
        // A larger panel is never shrunk.
        const int whole = frame.spDetails->sizes().value(0) + frame.spDetails->sizes().value(1);
        frame.spDetails->setSizes({whole - target - 20, target + 20});
        // Read back from the splitter, which may adjust the sizes it is asked for.
        const QList<int> larger = frame.spDetails->sizes();
        QFocusEvent again(QEvent::FocusIn);
        QApplication::sendEvent(frame.rveDetails, &again);
        EXPECT_EQ(frame.spDetails->sizes(), larger);

        // One notch down, sent to the viewport because that is where a scroll area gets its wheel
        // events.
        QWheelEvent wheel(QPointF(10, 10), frame.rve->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(frame.rve->viewport(), &wheel);
        EXPECT_TRUE(frame.plDetails->isHidden());
        // The bar goes with the panel and comes back with it.
        EXPECT_FALSE(handle->isVisible()) << orientation;
        frame.rveJump(0);
        EXPECT_TRUE(handle->isVisible()) << orientation;
        QApplication::sendEvent(frame.rve->viewport(), &wheel);
        EXPECT_FALSE(handle->isVisible()) << orientation;
        // Closed, the events do nothing.
        QApplication::sendEvent(frame.rveDetails, &again);
        EXPECT_TRUE(frame.plDetails->isHidden());
    }
}

// Each alignment button, clicked on the caret's paragraph, gives it that
// alignment, whatever the paragraph had; the buttons then show it alone,
// and the caret on another paragraph shows that one's.
TEST(ReportToolbar, AlignmentButtonsSetTheParagraphsAlignment)
{
    TRVE_Frame frame;
    frame.resize(800, 600);
    // The buttons are clicked with the mouse further on, so their panel has to be visible and laid
    // out.
    frame.plEditButtons->show();
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    frame.AddPaperLine(QStringLiteral("左对齐的段落"), 0, 0);
    frame.AddPaperLine(QStringLiteral("居中的段落"), 0, 1);
    // The block is looked up on each call, so a check after a click reads the document as it is
    // then.
    const auto paragraph = [&](int n) { return documentBlocks(frame.rve->document()).at(n); };
    const auto alignmentOf = [&](int n) {
        // The mask drops the vertical bits, which would otherwise make the comparison with a
        // horizontal flag fail.
        return frame.rvs.ParaStyle(blockParaStyle(paragraph(n))).Alignment & Qt::AlignHorizontal_Mask;
    };
    const auto caretTo = [&](int n) {
        QTextCursor cursor(paragraph(n));
        frame.rve->setTextCursor(cursor);
    };
    QPushButton* const buttons[] = {frame.btnLeft, frame.btnCenter, frame.btnRight, frame.btnJustify};
    // Collects the pressed buttons in a list, so that a second one left pressed fails the
    // comparison as well as a missing one.
    const auto pressed = [&] {
        std::vector<QPushButton*> out;
        for (QPushButton* b : buttons)
            if (b->isChecked())
                out.push_back(b);
        return out;
    };

    caretTo(0);
    EXPECT_EQ(pressed(), std::vector<QPushButton*>{frame.btnLeft});
    // The last click leaves paragraph 0 justified, which differs from the left it started with and
    // from the centre of paragraph 1, so the caret checks after the loop cannot pass on an old
    // button state.
    const struct {
        QPushButton* button;
        Qt::Alignment alignment;
    } clicks[] = {{frame.btnCenter, Qt::AlignHCenter},
                  {frame.btnRight, Qt::AlignRight},
                  {frame.btnJustify, Qt::AlignJustify},
                  {frame.btnLeft, Qt::AlignLeft},
                  {frame.btnJustify, Qt::AlignJustify}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.button->objectName().toStdString());
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(alignmentOf(0), c.alignment);
        EXPECT_EQ(pressed(), std::vector<QPushButton*>{c.button});
        // The other paragraph keeps its own.
        EXPECT_EQ(alignmentOf(1), Qt::AlignHCenter);
    }
    caretTo(1);
    EXPECT_EQ(pressed(), std::vector<QPushButton*>{frame.btnCenter});
    caretTo(0);
    EXPECT_EQ(pressed(), std::vector<QPushButton*>{frame.btnJustify});
    // A click on the alignment the paragraph has changes nothing.
    const int style = blockParaStyle(paragraph(0));
    // The number of styles is kept too, since a click could leave the paragraph alone and still
    // add an unused style.
    const std::size_t styles = frame.rvs.ParaStyles.size();
    QTest::mouseClick(frame.btnJustify, Qt::LeftButton);
    EXPECT_EQ(blockParaStyle(paragraph(0)), style);
    EXPECT_EQ(frame.rvs.ParaStyles.size(), styles);
}

// The record pages' shared mechanics: rights read as flags, the offered
// buttons' places, the refusals of an unsaved record, and one request per click.
#include "DialogService.h"
#include "RecordPanel.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

TEST(RecordPanel, AFlagAllowsWhenItsTextIsANumberAboveZero)
{
    // Blanks around the number are ignored, but the rest must be a number as a whole: "1a" does
    // not count as 1.
    const std::pair<const char*, bool> cases[] = {{"1", true}, {"2", true}, {" 3 ", true}, {"0", false}, {"", false},
                                                  {"-1", false}, {"x", false}, {"1a", false}};
    for (const auto& [text, allows] : cases)
        EXPECT_EQ(FlagAllows(QString::fromLatin1(text)), allows) << text;
}

TEST(RecordPanel, OfferedButtonsStandInOrderAndUnplacedOnesAfterThem)
{
    QWidget bar;
    // Declared after the bar, so the buttons are deleted before their parent, which would
    // otherwise delete them too.
    std::vector<std::unique_ptr<QPushButton>> buttons;
    for (int i = 0; i < 7; ++i)
        buttons.push_back(std::make_unique<QPushButton>(&bar));
    for (auto& b : buttons)
        b->move(4, 2);
    OfferBarButtons offer(4, 92);
    offer.Reset();
    // Announced first yet placed last: Finish puts it behind the five offered buttons, at 4 + 5 *
    // 92 = 464. The seventh button is never mentioned to the bar.
    offer.ShowUnplaced(buttons[5].get());
    for (int i = 0; i < 5; ++i)
        offer.Offer(buttons[i].get());
    offer.Finish();
    const int expected[] = {4, 96, 188, 280, 372, 464};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(buttons[i]->x(), expected[i]) << i;
    EXPECT_EQ(buttons[0]->y(), 2);
    // The unplaced button is not counted.
    EXPECT_EQ(offer.Count(), 5);
}

TEST(RecordPanel, AnUnsavedRecordRefusesAnotherChoice)
{
    TRecordEditState state;
    EXPECT_TRUE(state.LeaveRefusal().isEmpty());
    state.EditingFlag = true;  // opened but unchanged
    EXPECT_TRUE(state.LeaveRefusal().isEmpty());
    state.ChangedFlag = true;
    EXPECT_EQ(state.LeaveRefusal(), QString::fromUtf8("未保存修改的资料，请先保存或主动放弃！"));
    // With both flags set, the message for a new record wins over the one for a changed record.
    state.NewRecordFlag = true;
    EXPECT_EQ(state.LeaveRefusal(), QString::fromUtf8("未保存新添加的资料，请先保存！"));
    state.Clear();
    EXPECT_FALSE(state.NewRecordFlag || state.EditingFlag || state.ChangedFlag);

    DialogService::UseScript(true);
    DialogService::ClearShownTexts();
    // One answer for two questions: the first call uses it up.
    DialogService::PushAnswer(DialogService::Yes);
    EXPECT_TRUE(TRecordEditState::ConfirmDiscardNew());
    EXPECT_FALSE(TRecordEditState::ConfirmDiscardEdit());  // no answer left: No
    EXPECT_EQ(DialogService::ShownTexts(),
              QStringList({QString::fromUtf8("尚有新录入的资料未保存！\r\r继续操作将丢失这些资料！请谨慎操作！\r\r是否继续？"),
                           QString::fromUtf8("尚有修改的资料未保存！\r\r继续操作将丢失这些资料！请谨慎操作！\r\r是否继续？")}));
    DialogService::UseScript(false);
}

TEST(RecordPanel, ACommandTakesNoSecondClickAndDropsHeldBackInput)
{
    QWidget window;
    QWidget bar(&window);
    QPushButton inside(&bar), outside(&window);
    outside.move(200, 0);
    window.resize(400, 100);
    window.show();
    int insideClicks = 0, outsideClicks = 0;
    QObject::connect(&inside, &QPushButton::clicked, [&] { ++insideClicks; });
    QObject::connect(&outside, &QPushButton::clicked, [&] { ++outsideClicks; });
    {
        // The command lasts as long as this object, so the closing brace ends it; a second one on
        // the same bar meanwhile reports that it has not started.
        TRecordCommand first(&bar);
        ASSERT_TRUE(first.Started());
        TRecordCommand second(&bar);
        EXPECT_FALSE(second.Started());
        // Input that reaches the bar while its command runs is dropped, not delivered later.
        QTest::mouseClick(&inside, Qt::LeftButton);
        // The lock covers the bar's children and not the rest of the window.
        QTest::mouseClick(&outside, Qt::LeftButton);
    }
    // Checked after the command has ended, when a click merely held back would already have
    // arrived.
    EXPECT_EQ(insideClicks, 0);
    EXPECT_EQ(outsideClicks, 1);
    {
        // A refused second command must not leave the bar locked.
        TRecordCommand after(&bar);
        EXPECT_TRUE(after.Started());
    }
    QTest::mouseClick(&inside, Qt::LeftButton);
    EXPECT_EQ(insideClicks, 1);
}

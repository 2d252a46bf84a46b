// The demo's media story on the demo database: a demo athlete's photo kinds,
// a photo taken with the simulated camera stored and shown again, the demo
// cards read by the simulated reader registering athletes, and a pasted
// block of rows imported into the demo athletes.
#include "AthleteDemoSupport.h"

#include "CameraSource.h"
#include "ComboEdit.h"
#include "DemoMethods.h"
#include "DemoSeed.h"
#include "Frame_ImageProcess.h"
#include "IDCardFmx.h"
#include "IdCardReader.h"
#include "PhotoColumn.h"
#include "TestPaths.h"

#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryDir>

// Drives the athlete page over the demo database along three ways of bringing data in: a captured
// photo, identity cards and pasted rows. SetUp opens the page afresh for each test, so no test
// sees what another one stored. Dialogs go through DialogService, where an answer has to be pushed
// before the click that raises the question. Results are read back from the page's widgets, and
// for the import also from the requests the server recorded.
class AthleteDemoMediaTest : public AthleteDemoFixture {
protected:
    void SetUp() override
    {
        AthleteDemoFixture::SetUp();
        open(22, 11, 9, true);
    }
};

TEST_F(AthleteDemoMediaTest, APhotoTakenWithTheSimulatedCameraIsStoredAndShownAgain)
{
    ASSERT_EQ(page->CurrentAthlete.athleteid, "A00001");
    ASSERT_GE(page->cmbPhotoTitles->count(), 2);
    page->cmbPhotoTitles->setCurrentIndex(0);
    // Called by hand after the index is set, so the photo shown belongs to the chosen title. The
    // null pixmap below then proves that nothing is stored under it before the capture.
    page->cmbPhotoTitlesChange();
    EXPECT_TRUE(page->imgPhoto->pixmap().isNull());
    EXPECT_TRUE(page->btnPhotoTake->isEnabled());
    auto* camera = new SimulatedCamera;
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    camera->SetPictures({picture});
    page->frrmImage1->SetCameraSource(camera);
    click("btnPhotoTake");
    QTest::mouseClick(page->frrmImage1->btnStart, Qt::LeftButton);
    // The frame has to arrive between start and capture, or there is no picture to cut the
    // selection from.
    camera->DeliverFrame();
    QTest::mouseClick(page->frrmImage1->btnCapture, Qt::LeftButton);
    QTest::mouseClick(page->frrmImage1->btnSelectionLeft, Qt::LeftButton);
    QTest::mouseClick(page->frrmImage1->btnSave, Qt::LeftButton);
    EXPECT_EQ(page->lbPhotoStatus->text(), u8("已录入1张图片"));

    // Another athlete and back: the stored photo comes again.
    page->ShowAthlete("A00002");
    EXPECT_TRUE(page->imgPhoto->pixmap().isNull());
    page->ShowAthlete("A00001");
    page->cmbPhotoTitles->setCurrentIndex(0);
    page->cmbPhotoTitlesChange();
    // The frame went in as 640 by 480 and comes back as 358 by 441, so the cut-out was stored and
    // not the whole frame.
    EXPECT_EQ(page->imgPhoto->pixmap().size(), QSize(358, 441));
    EXPECT_FALSE(page->btnPhotoDelete->isHidden());
}

TEST_F(AthleteDemoMediaTest, TheDemoCardsRegisterAthletes)
{
    page->cardFrame()->SetReader(IdCardReader::Open("simulated:demo/idcards.txt"));
    page->cmbUnit->setCurrentIndex(0);
    page->cmbSport->setCurrentIndex(0);
    ASSERT_GE(page->cmbUnit->currentIndex(), 0);
    page->btnStartIDCardClick();
    ASSERT_TRUE(page->cardFrame()->IsReading());
    // The four demo cards add four athletes to whatever the list holds.
    const int before = page->ListAthletes->count();
    // Forty ticks bound the loop, so a reader that stalls fails the count below instead of hanging
    // the test. Calling the timer's handler directly spares the real waiting time.
    for (int i = 0; i < 40 && page->ListAthletes->count() < before + 4; ++i)
        page->cardFrame()->ReadIDCardTimerTimer();
    EXPECT_EQ(page->ListAthletes->count(), before + 4);
    EXPECT_EQ(page->ListAthletes->currentItem()->text(), u8("赵一鸣\t\t新添加"));
    EXPECT_EQ(page->CurrentAthlete.name, u8("赵一鸣"));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join("|").toStdString();
}

TEST_F(AthleteDemoMediaTest, APastedBlockImportsIntoTheDemoAthletes)
{
    page->cmbUnit->setCurrentIndex(0);
    page->cmbSport->setCurrentIndex(0);
    page->plFunc_AthleteDblClick();
    for (const char* box : {"chkInfoName", "chkInfoIDCard", "chkCoach", "chkRemark"})
        clickTick(box);
    // Keeps only the first line of the box and puts two tab-separated rows under it. The second
    // row leaves coach and remark empty but keeps their tabs, so its columns still line up.
    page->edtAthleteInfo->setPlainText(page->edtAthleteInfo->toPlainText().section('\n', 0, 0) + "\n"
                                       + u8("周 小雨\t990105200801010011\t李卫东\t新队员\n"
                                            "吴明\t990105200802020022\t\t"));
    DialogService::PushAnswer(DialogService::Yes);
    click("btnImportAthleteInfo");
    // One registration request goes out for each pasted row.
    EXPECT_EQ(titled("athletereg").size(), 2u);
    EXPECT_TRUE(DialogService::ShownTexts().size() == 1) << DialogService::ShownTexts().join("|").toStdString();
    page->edtName_Search->setText(u8("周 小雨"));
    // Unit and sport are cleared so that the name alone, with its inner space, has to find the
    // imported athlete.
    page->cmbUnit->setCurrentIndex(-1);
    page->cmbSport->setCurrentIndex(-1);
    click("btnQuery");
    EXPECT_EQ(page->ListAthletes->count(), 1);
}

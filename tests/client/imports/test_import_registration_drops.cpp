// Registration workbooks dropped on the athlete page's two drop boxes, and
// a drop while an import runs.
#include "DropTestSupport.h"
#include "../../common/WorkbookTestSupport.h"
#include "DialogService.h"
#include "PageTestSupport.h"
#include "UForm_Athlete.h"

#include <QDir>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

using devserver::Reply;
using devserver::Role;

namespace {

QString dropText(const char* text)
{
    return QString::fromUtf8(text);
}

devserver::Reply dropReplyRows(const char* json)
{
    return devserver::Reply::rows(parsedJson(json), 8);
}

class RegistrationDropTest : public PageTest {
protected:
    // Null until SetUp builds the page, and again once TearDown has reset it.
    QWidget* pageRoot() const override { return page.get(); }

    void SetUp() override
    {
        PageTest::SetUp();
        DialogService::UseScript(true);
        signInAsReviewer();
        page = std::make_unique<TFrmAthlete>();
        page->resize(1400, 900);
        page->show();
        // One method serves several purposes, so its answers are told apart by title, the same
        // value that titled() later filters on.
        server().answer(Role::Org, "Interface_Athlete_Info_Function", dropReplyRows("[]"), "athletelist");
        server().answer(Role::Org, "Interface_Athlete_Info_Function", dropReplyRows("[]"), "phototitles");
        server().answer(Role::Org, "Interface_Athlete_Info_Function", dropReplyRows(R"([{"athleteid":"N1"}])"), "athletereg");
        server().answer(Role::Org, "Interface_Athlete_Flags_Function", dropReplyRows("[]"));
        server().answerSql(Role::Org, "FunctionPass", dropReplyRows(R"([{"FunctionPass":"FP2"}])"));
        // As the main window opens the team list (code 35), whose button
        // panel holds the team box; the import tab opens from the command
        // row's free space.
        page->SetAthleteContext(22, DM->Login.staffid, 11, 0, QString(), true, true, false, 35, -1);
        page->SetBatchEntryAllowed(false);
        page->SetViewKind(1);
        page->OpenAthletePage(nullptr);
        droptest::OpenAthleteImportTab(page.get());
        // A fatal failure here keeps the test body from running, so the tests use both boxes
        // without checking them for null.
        ASSERT_TRUE(page->dtResultDoc2 && page->DropTarget2);
        ASSERT_TRUE(page->DropTarget2->isVisible());
        // Set once the page is open. The team box test depends on both values: the school id comes
        // back in its withdrawal requests, and type 6 makes a camp entry carry flag 1.
        DM->Login.orgfunctype = 6;
        DM->Login.schoolid = "SC9";
        DialogService::ClearShownTexts();
        server().clearRequests();
    }

    // The content is the same whatever the name, so a difference between two drops comes from the
    // file name and the box. Two data rows under the titles are why a completed import counts two
    // requests.
    QString registrationBook(const QString& name)
    {
        const QString path = QDir(folder.path()).filePath(name);
        XlsxMaker maker(path);
        maker.Row(1, {"姓名", "单位", "项目", "身份证号"});
        maker.Row(2, {"张三", "某队", "田径", "110101200001011234"});
        maker.Row(3, {"李四", "某队", "田径", "110101200001011235"});
        EXPECT_TRUE(maker.Close());
        return path;
    }

    // A drop as the desktop gives it.
    void drop(QWidget* box, const QString& path) { droptest::DragAndDrop(box, {path}); }

    void TearDown() override
    {
        // The page goes before the base fixture is torn down, which also ends connections and
        // timers that use it as their context.
        page.reset();
        PageTest::TearDown();
    }

    std::vector<devserver::RecordedRequest> titled(const std::string& functitle)
    {
        std::vector<devserver::RecordedRequest> out;
        for (auto& r : server().requests("Interface_Athlete_Info_Function"))
            if (r.value("functitle") == functitle)
                out.push_back(r);
        return out;
    }

    std::vector<devserver::RecordedRequest> withdrawals() { return server().requests("Interface_Athlete_Flags_Function"); }

    // Holds the generated workbooks and deletes them with the fixture.
    QTemporaryDir folder;
    std::unique_ptr<TFrmAthlete> page;
};

TEST_F(RegistrationDropTest, TheImportBoxRegistersAndShowsItsProgress)
{
    const QString path = registrationBook(dropText("运动员注册名单.xlsx"));
    DialogService::PushAnswer(DialogService::Yes);
    drop(page->dtResultDoc2, path);
    ASSERT_FALSE(DialogService::ShownTexts().isEmpty());
    EXPECT_TRUE(DialogService::ShownTexts().first().startsWith(dropText("导入类别：运动员注册名单\r\r")));
    const auto sent = titled("athletereg");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].value("type"), "11");
    EXPECT_EQ(sent[1].value("name"), "李四");
    // The box dtResultDoc2 reports in lbTarget1_Title, while DropTarget2 reports in
    // lbTarget2_Title. The other label must keep its idle text.
    EXPECT_TRUE(page->lbTarget1_Title->text().startsWith(dropText("已完成上传"))) << page->lbTarget1_Title->text().toStdString();
    EXPECT_EQ(page->lbTarget2_Title->text(), dropText("导入进度"));
}

TEST_F(RegistrationDropTest, TheTeamBoxTakesCampAndWithdrawalListsOnly)
{
    // A withdrawal list of a school's session carries the school id.
    DialogService::PushAnswer(DialogService::Yes);
    drop(page->DropTarget2, registrationBook(dropText("退训名单.xlsx")));
    const auto gone = withdrawals();
    ASSERT_EQ(gone.size(), 2u);
    EXPECT_EQ(gone[0].value("schoolid"), "SC9");
    EXPECT_EQ(gone[0].value("athleteflag"), "9");
    EXPECT_TRUE(page->lbTarget2_Title->text().startsWith(dropText("已完成上传"))) << page->lbTarget2_Title->text().toStdString();
    EXPECT_EQ(page->lbTarget1_Title->text(), dropText("导入进度"));

    // A camp entry list of an orgfunctype-6 session marks the entries.
    server().clearRequests();
    DialogService::PushAnswer(DialogService::Yes);
    drop(page->DropTarget2, registrationBook(dropText("新集训名单.xlsx")));
    const auto camp = titled("athletereg");
    ASSERT_EQ(camp.size(), 2u);
    EXPECT_EQ(camp[0].value("athleteflag"), "1");

    // Neither word in the file name: nothing happens.
    server().clearRequests();
    DialogService::ClearShownTexts();
    // No answer is queued for this drop, as no question is expected.
    drop(page->DropTarget2, registrationBook(dropText("运动员注册名单.xlsx")));
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    EXPECT_TRUE(titled("athletereg").empty());
}

// While one import runs both boxes are disabled and a drop starts nothing.
TEST_F(RegistrationDropTest, ADropWhileAnImportRunsIsRefused)
{
    const QString first = registrationBook(dropText("运动员注册名单.xlsx"));
    const QString second = registrationBook(dropText("退训名单.xlsx"));
    // Both flags start as true, so the later checks fail if the probe never ran.
    bool tried = false, enabled1 = true, enabled2 = true;
    QObject::connect(DM, &TDM::WorkbookImportRunningChanged, page.get(), [&](bool running) {
        if (!running || tried)
            return;
        // The next round of events inside the first import's row loop.
        QTimer::singleShot(0, page.get(), [&] {
            tried = true;
            enabled1 = page->dtResultDoc2->isEnabled();
            enabled2 = page->DropTarget2->isEnabled();
            // The second file is a withdrawal list, so an import wrongly started from the team box
            // would show up under a different method than the first import's rows.
            drop(page->DropTarget2, second);
            drop(page->dtResultDoc2, second);
        });
    });
    // Only one Yes is queued, for the first import's confirmation.
    DialogService::PushAnswer(DialogService::Yes);
    drop(page->dtResultDoc2, first);
    // Without this check, the empty withdrawals below could just mean that the second drops were
    // never tried.
    EXPECT_TRUE(tried);
    EXPECT_FALSE(enabled1);
    EXPECT_FALSE(enabled2);
    EXPECT_TRUE(withdrawals().empty());
    EXPECT_EQ(titled("athletereg").size(), 2u);
    int confirmations = 0;
    for (const QString& t : DialogService::ShownTexts())
        confirmations += t.startsWith(dropText("导入类别：")) ? 1 : 0;
    EXPECT_EQ(confirmations, 1);
    // The boxes took no drag: the import frame's own refusal never came up.
    EXPECT_FALSE(DialogService::ShownTexts().contains(dropText("正在导入数据，请等待当前导入完成！")));
    // The lock must end with the import, or the page would take no further files.
    EXPECT_TRUE(page->dtResultDoc2->isEnabled());
    EXPECT_TRUE(page->DropTarget2->isEnabled());
}

}  // namespace

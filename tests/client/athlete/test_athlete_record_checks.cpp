// The record save's checks of what the user typed, as the declaring unit
// registers a new athlete on the demo database: a date field that holds no
// date and a text longer than its field are refused, saying which field; an
// identity number with a wrong check digit is saved only once confirmed.
#include "AthleteDemoSupport.h"

#include <QComboBox>
#include <QLineEdit>

class AthleteRecordChecksTest : public AthleteDemoFixture {
protected:
    void SetUp() override
    {
        AthleteDemoFixture::SetUp();
        logInAsDeclaringUnit();
        // As the main window opens the declaring unit's registration.
        const LoginRecord& l = DM->Login;
        page->SetAthleteContext(l.userflag, l.staffid, 11, 0, QString(), false, true, false, 3, -1);
        page->SetBatchEntryAllowed(true);
        page->SetViewKind(1);
        page->OpenAthletePage(nullptr);
        ASSERT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
    }

    // 添加运动员, the unit, sport and grade chosen, a name and number typed, then the field of the case.
    void typeNewAthlete(const char* field, const QString& text, const QString& number)
    {
        click("btnAddAthlete");
        ASSERT_TRUE(page->NewRecordFlag);
        chooseItem("cmbUnit_Athlete", page->cmbUnit_Athlete->findText(u8("示范市第一中学")));
        chooseItem("cmbSport_Athlete", 0);
        chooseItem("cmbGrade_Athlete", 0);
        enterField("edtName_Athlete");
        type("edtName_Athlete", u8("新队员"));
        type("edtIDCard_Athlete", number);
        leaveField("edtName_Athlete");
        type(field, text);
        if (QLatin1String(field) == QLatin1String("edtName_Athlete"))
            leaveField("edtName_Athlete");
        ASSERT_TRUE(control<QPushButton>("btnSave_Athlete")->isEnabled());
    }

    int storedWithNumber(const QString& number) const
    {
        return static_cast<int>(devserver::demoQuery(database, "select fGlid from tbAthlete_Info where IDCardNo = ?1",
                                                     {number.toStdString()})
                                    .size());
    }
};

TEST_F(AthleteRecordChecksTest, TypedDatesTextsAndNumbersAreCheckedBeforeTheSave)
{
    const QString longName = QString(31, QChar(0x738b));
    const QString fullName = QString(30, QChar(0x738b));
    const QString issueName = QString(300, QChar(0x738b));
    const QString askedNumber = QStringLiteral("110101201001010008");  // its check digit is 7
    const QString question = u8("身份证号码的校验位不正确，请核对身份证号码！\r\r是否仍然保存该资料？");
    struct Case {
        const char* field;
        QString text;
        QString number;  // the identity number typed
        int answer;      // to the check-digit question; 0 when none is asked
        QString message;
        bool saved;
    };
    const Case cases[] = {
        {"edtTrainingTime", QStringLiteral("abcd"), "320102201205050014", 0, u8("从训时间不是有效日期！"), false},
        {"edtTrainingTime", QStringLiteral("2018-13"), "320102201205050014", 0, u8("从训时间不是有效日期！"), false},
        {"edtSchool_Time", QStringLiteral("2023-02-29"), "320102201205050014", 0, u8("入校时间不是有效日期！"), false},
        {"edtTrainingTime", QStringLiteral("2018-3"), "320102201205050014", 0, QString(), true},
        {"edtSchool_Time", QStringLiteral("2024-02-29"), "320102201205050022", 0, QString(), true},
        {"edtName_Athlete", issueName, "320102201205050030", 0, u8("姓名不能超过30个字！"), false},
        {"edtName_Athlete", longName, "320102201205050030", 0, u8("姓名不能超过30个字！"), false},
        {"edtName_Athlete", fullName, "320102201205050030", 0, QString(), true},
        // Typed past its width the field once kept the first 20 characters and saved them.
        {"edtAddon", QString(21, QLatin1Char('a')), "320102201205050049", 0, u8("备用信息不能超过20个字！"), false},
        {"edtParantAddress_Athlete", QString(101, QChar(0x8def)), "320102201205050049", 0,
         u8("家庭住址不能超过100个字！"), false},
        {"edtAddon", QString(20, QLatin1Char('a')), "320102201205050049", 0, QString(), true},
        {"edtAddress_Athlete", u8("示范市"), askedNumber, DialogService::No, question, false},
        {"edtAddress_Athlete", u8("示范市"), askedNumber, DialogService::Yes, question, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " " << c.text.left(20).toStdString() << " "
                                        << c.number.toStdString());
        typeNewAthlete(c.field, c.text, c.number);
        server().clearRequests();
        DialogService::ClearShownTexts();
        if (c.answer)
            DialogService::PushAnswer(c.answer);
        click("btnSave_Athlete");
        EXPECT_EQ(DialogService::ShownTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(titled("athletereg").size(), c.saved ? 1u : 0u);
        EXPECT_EQ(storedWithNumber(c.number), c.saved ? 1 : 0);
        EXPECT_EQ(page->NewRecordFlag, !c.saved);
        if (!c.saved) {
            // Back in the field to mend, everything typed kept.
            const char* back = c.answer ? "edtIDCard_Athlete" : c.field;
            EXPECT_EQ(page->window()->focusWidget(), control<QWidget>(back));
            EXPECT_EQ(control<QLineEdit>(c.field)->text(), c.text);
        } else {
            EXPECT_EQ(titled("athletereg")[0].value("idcard"), c.number.toStdString());
        }
    }
}

// A change is checked as a new record is.
TEST_F(AthleteRecordChecksTest, AChangedRecordIsCheckedAsANewOneIs)
{
    click("btnQuery");
    ASSERT_GT(page->ListAthletes->count(), 0);
    QListWidgetItem* item = page->ListAthletes->item(0);
    QTest::mouseClick(page->ListAthletes->viewport(), Qt::LeftButton, {},
                      page->ListAthletes->visualItemRect(item).topLeft() + QPoint(20, 8));
    ASSERT_EQ(page->CurrentAthlete.athleteid, TDM::ListItemData(item, "athleteid"));
    ASSERT_FALSE(control<QPushButton>("btnModify_Athlete")->isHidden());
    click("btnModify_Athlete");
    type("edtTrainingTime", QStringLiteral("2018/03"));
    click("btnSave_Athlete");
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("从训时间不是有效日期！")});
    EXPECT_TRUE(titled("infomodify").empty());

    DialogService::ClearShownTexts();
    type("edtTrainingTime", QStringLiteral("2018-03"));
    click("btnSave_Athlete");
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
    ASSERT_EQ(titled("infomodify").size(), 1u);
    EXPECT_EQ(titled("infomodify")[0].value("trainingtime"), "2018-03");
}

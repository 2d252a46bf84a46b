// The record save's checks of what the user typed, as the declaring unit
// registers a new athlete on the demo database: a text longer than its field
// and a pasted TAB or line break are refused, saying which field; the record's
// dates are plain texts; an identity number with a wrong check digit is saved
// only once confirmed. What a record held as stored goes back unjudged.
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
        // A TAB or a line break comes in pasted, as typing one moves on or does nothing.
        if (text.contains(QLatin1Char('\t')) || text.contains(QLatin1Char('\n')))
            paste(field, text);
        else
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
        {"edtSchool_Time", u8("2019年9月"), "320102201205050014", 0, QString(), true},
        {"edtName_Athlete", u8("赵\t小刚"), "320102201205050030", 0, u8("姓名不能含有制表符、换行符等控制字符！"), false},
        {"edtParantAddress_Athlete", u8("示范市\n人民路"), "320102201205050030", 0,
         u8("家庭住址不能含有制表符、换行符等控制字符！"), false},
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
        ASSERT_EQ(titled("athletereg").size(), c.saved ? 1u : 0u);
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

// A new athlete is stored with the birth date and gender its number holds,
// and shows the gender once saved.
TEST_F(AthleteRecordChecksTest, ANewAthleteIsStoredWithTheBirthAndGenderOfItsNumber)
{
    struct Case {
        const char* number;
        const char* gender;
        const char* birth;
    };
    const Case cases[] = {{"320102201205050014", "男", "2012-05-05"}, {"320102201111300027", "女", "2011-11-30"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        typeNewAthlete("edtAddress_Athlete", u8("示范市"), QString::fromLatin1(c.number));
        click("btnSave_Athlete");
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
        const auto stored = devserver::demoQuery(database, "select fXB, fCSLY from tbAthlete_Info where IDCardNo = ?1",
                                                 {c.number});
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0].at("fXB"), c.gender);
        EXPECT_EQ(stored[0].at("fCSLY"), c.birth);
        EXPECT_EQ(control<QLineEdit>("edtGender_Athlete")->text(), u8(c.gender));
    }
}

// A record stored with texts the save would refuse when typed is changed in
// one field and saved with its stored texts as they are; the fields the user
// changes are judged.
TEST_F(AthleteRecordChecksTest, StoredValuesGoBackUnjudgedAndChangedOnesAreChecked)
{
    click("btnQuery");
    ASSERT_GT(page->ListAthletes->count(), 0);
    QListWidgetItem* item = page->ListAthletes->item(0);
    const std::string id = TDM::ListItemData(item, "athleteid").toStdString();
    const QString storedAddon = QString(25, QLatin1Char('a'));
    for (auto [key, value] : {std::pair{"schoolstarttime", u8("2019年9月")}, {"trainingtime", u8("2019年9月")},
                              {"addoninfo", storedAddon}})
        devserver::demoQuery(database,
                             "insert into tbAthlete_Info_Extra (OrgID, fGlid, InfoKey, InfoValue) "
                             "values ('DEMO01', ?1, ?2, ?3)",
                             {id, key, value.toStdString()}, true);
    QTest::mouseClick(page->ListAthletes->viewport(), Qt::LeftButton, {},
                      page->ListAthletes->visualItemRect(item).topLeft() + QPoint(20, 8));
    ASSERT_EQ(page->CurrentAthlete.athleteid.toStdString(), id);
    ASSERT_EQ(control<QLineEdit>("edtTrainingTime")->text(), u8("2019年9月"));
    ASSERT_EQ(control<QLineEdit>("edtAddon")->text(), storedAddon);
    ASSERT_FALSE(control<QPushButton>("btnModify_Athlete")->isHidden());

    click("btnModify_Athlete");
    type("edtHousehold_Athlete", QStringLiteral("H123"));
    server().clearRequests();
    click("btnSave_Athlete");
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
    ASSERT_EQ(titled("infomodify").size(), 1u);
    const auto sent = titled("infomodify")[0];
    EXPECT_EQ(sent.value("householdno"), "H123");
    EXPECT_EQ(sent.value("schooltime"), "2019年9月");
    EXPECT_EQ(sent.value("trainingtime"), "2019年9月");
    EXPECT_EQ(sent.value("addon"), storedAddon.toStdString());

    struct Case {
        const char* field;
        QString text;
        QString message;  // empty: saved
    };
    const Case cases[] = {
        {"edtTrainingTime", u8("2018年3月"), QString()},
        {"edtAddon", storedAddon + QLatin1Char('b'), u8("备用信息不能超过20个字！")},
        {"edtParantName_Athlete", QString(31, QChar(0x738b)), u8("家长姓名不能超过30个字！")},
        {"edtParantName_Athlete", u8("赵\t大刚"), u8("家长姓名不能含有制表符、换行符等控制字符！")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        click("btnModify_Athlete");
        if (c.text.contains(QLatin1Char('\t')))
            paste(c.field, c.text);
        else
            type(c.field, c.text);
        ASSERT_EQ(control<QLineEdit>(c.field)->text(), c.text);
        server().clearRequests();
        DialogService::ClearShownTexts();
        click("btnSave_Athlete");
        EXPECT_EQ(DialogService::ShownTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(titled("infomodify").size(), c.message.isEmpty() ? 1u : 0u);
        if (c.message.isEmpty())
            continue;
        EXPECT_EQ(page->window()->focusWidget(), control<QWidget>(c.field));
        // The change given up, the record shows its stored texts again.
        DialogService::PushAnswer(DialogService::Yes);
        click("btnClose");
        EXPECT_FALSE(page->EditingFlag);
    }
}

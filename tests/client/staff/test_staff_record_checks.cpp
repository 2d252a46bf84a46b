// The staff record save's checks of what the user typed: a date field that
// holds no date, a text longer than its field and a pasted TAB or line break
// are refused, saying which field; an identity number with a wrong check
// digit is saved only once confirmed. What the record held as stored goes
// back unjudged.
#include "StaffTestSupport.h"

#include <QCheckBox>
#include <QLineEdit>

class StaffRecordChecksTest : public StaffTest {
protected:
    struct Case {
        const char* field;
        QString text;
        bool foreign;    // 是否外籍 ticked, which opens the birthday
        QString number;  // the identity number typed
        int answer;      // to the check-digit question; 0 when none is asked
        QString message;
        bool saved;
    };

    // 添加人员资料, a name, number and telephone typed, then the field of the case, then 保存资料.
    void runCases(const Case* cases, std::size_t count, const char* method, const char* title)
    {
        for (std::size_t i = 0; i < count; ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(testing::Message() << c.field << " " << c.text.left(20).toStdString() << " "
                                            << c.number.toStdString());
            PageDrive::click(page->btnAddStaff);
            ASSERT_TRUE(page->EditState->NewRecord());
            PageDrive::type(page->edtName_Staff, u8("新人"));
            PageDrive::type(page->edtIDCard_Staff, c.number);
            PageDrive::type(page->edtTele_Staff, "13900000000");
            const int sport = page->cmbSport_Staff->findText(u8("田径"));
            if (sport >= 0 && page->cmbSport_Staff->isVisibleTo(page.get()))
                PageDrive::chooseItem(page->cmbSport_Staff, sport);
            if (page->cmbCoachType->isVisibleTo(page.get()))
                PageDrive::chooseItem(page->cmbCoachType, 1);
            if (c.foreign)
                PageDrive::clickTick(page->chkIsForeign);
            QLineEdit* field = control<QLineEdit>(c.field);
            ASSERT_TRUE(field->isEnabled() && field->isVisibleTo(page.get()));
            // A TAB or a line break comes in pasted, as typing one moves on or does nothing.
            if (c.text.contains(QLatin1Char('\t')) || c.text.contains(QLatin1Char('\n')))
                PageDrive::paste(field, c.text);
            else
                PageDrive::type(field, c.text);
            server().clearRequests();
            DialogService::ClearShownTexts();
            if (c.answer)
                DialogService::PushAnswer(c.answer);
            PageDrive::click(page->btnSave_Coach);
            EXPECT_EQ(DialogService::ShownTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
            const auto sent = titled(method, title);
            ASSERT_EQ(sent.size(), c.saved ? 1u : 0u);
            EXPECT_EQ(storedWithNumber(c.number), c.saved ? 1 : 0);
            EXPECT_EQ(page->EditState->NewRecord(), !c.saved);
            if (c.saved) {
                EXPECT_EQ(sent[0].value("idcard"), c.number.toStdString());
            } else {
                // Back in the field to mend, everything typed kept.
                const char* back = c.answer ? "edtIDCard_Staff" : c.field;
                EXPECT_EQ(page->window()->focusWidget(), control<QWidget>(back));
                EXPECT_EQ(field->text(), c.text);
            }
        }
    }

    int storedWithNumber(const QString& number) const
    {
        return static_cast<int>(
            devserver::demoQuery(database, "select StaffID from Info_Staff where IDCard = ?1", {number.toStdString()})
                .size());
    }

    QString question() const
    {
        return u8("身份证号码的校验位不正确，请核对身份证号码！\r\r是否仍然保存该资料？");
    }
};

// The declaring unit registers its competition staff.
TEST_F(StaffRecordChecksTest, TheDeclaringUnitsNewStaffAreChecked)
{
    signIn(20, 9, "S0003", "13800000003");
    open(26, 10, true);
    const QString wrongDigit = QStringLiteral("110101199001010032");  // its check digit is 1
    const Case cases[] = {
        {"edtName_Staff", QString(31, QChar(0x738b)), false, "110101199001010031", 0, u8("姓名不能超过30个字！"), false},
        {"edtDept_Staff", QString(51, QChar(0x90e8)), false, "110101199001010031", 0, u8("工作单位或部门不能超过50个字！"),
         false},
        {"edtBirthday", QStringLiteral("1990-02-30"), true, "110101199001010031", 0, u8("生日不是有效日期！"), false},
        {"edtBirthday", QStringLiteral("1990-02"), true, "110101199001010031", 0, u8("生日不是有效日期！"), false},
        {"edtBirthday", QStringLiteral("1990-02-28"), true, "110101199001010031", 0, QString(), true},
        {"edtDept_Staff", QString(50, QChar(0x90e8)), false, "11010119900101004X", 0, QString(), true},
        {"edtDept_Staff", u8("示范中学"), false, wrongDigit, DialogService::No, question(), false},
        {"edtDept_Staff", u8("示范中学"), false, wrongDigit, DialogService::Yes, question(), true},
        // A passport number has no check digit to ask about.
        {"edtDept_Staff", u8("示范中学"), true, "E12345678", 0, QString(), true},
    };
    runCases(cases, std::size(cases), "Interface_Staff_Function", "staffreg");
}

// The coach layout's dates, under the labels the mode gives them.
TEST_F(StaffRecordChecksTest, ACoachsDatesAreChecked)
{
    open(23, 1, true);
    const Case cases[] = {
        {"edtUnitTime", QStringLiteral("abcd"), false, "110101199001010058", 0, u8("本单位工作时间不是有效日期！"), false},
        {"edtGraduateTime", QStringLiteral("2010-13"), false, "110101199001010058", 0, u8("毕业时间不是有效日期！"),
         false},
        {"edtGraduateTime", u8("2005年7月"), false, "110101199001010058", 0, u8("毕业时间不是有效日期！"), false},
        {"edtTeacherAge", QStringLiteral("2005"), false, "110101199001010058", 0, u8("开始执教时间不是有效日期！"),
         false},
        {"edtGraduateTime", QStringLiteral("2010-07"), false, "110101199001010058", 0, QString(), true},
        // The whole date and time the server writes for a month.
        {"edtTeacherAge", QStringLiteral("2006-09-01 00:00:00"), false, "110101199001010066", 0, QString(), true},
        {"edtName_Staff", u8("孙\t立新"), false, "110101199001010074", 0,
         u8("姓名不能含有制表符、换行符等控制字符！"), false},
    };
    runCases(cases, std::size(cases), "Interface_Coach_Function", "coachreg");
}

// A shown record keeps its number without a question; a number typed over it is asked about.
TEST_F(StaffRecordChecksTest, AKeptNumberIsNotAskedAndATypedOneIs)
{
    devserver::demoQuery(database, "update Info_Staff set IDCard = '110101199001010032' where StaffID = 'S0002'", {},
                         true);
    open(23, 1, false);
    page->cmbSport->setCurrentIndex(page->cmbSport->findText(u8("田径")));
    PageDrive::click(page->btnQuery);
    show("S0002");
    PageDrive::click(page->btnModify_Staff);
    PageDrive::type(page->edtDept_Staff, u8("体育科"));
    server().clearRequests();
    PageDrive::click(page->btnSave_Coach);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
    EXPECT_EQ(titled("Interface_Coach_Function", "infomodify").size(), 1u);

    PageDrive::click(page->btnModify_Staff);
    PageDrive::type(page->edtIDCard_Staff, QStringLiteral("110101199001010059"));
    server().clearRequests();
    PageDrive::click(page->btnSave_Coach);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{question()});
    EXPECT_TRUE(titled("Interface_Coach_Function", "infomodify").empty());
    EXPECT_EQ(page->window()->focusWidget(), page->edtIDCard_Staff);
}

// A record stored with values the save would refuse when typed is changed in
// one field and saved, its stored values sent back as they are; a field the
// user does change is judged, a pasted name with a TAB too.
TEST_F(StaffRecordChecksTest, StoredValuesGoBackUnjudgedAndChangedOnesAreChecked)
{
    const QString storedRemark = QString(120, QChar(0x5907));
    devserver::demoQuery(database,
                         "update Info_Staff set Remark = ?1, GraduateTime = ?2, TeacherAge = '2005' "
                         "where OrgID = 'DEMO01' and StaffID = 'S0002'",
                         {storedRemark.toStdString(), "2005年7月"}, true);
    open(23, 1, false);
    page->cmbSport->setCurrentIndex(page->cmbSport->findText(u8("田径")));
    PageDrive::click(page->btnQuery);
    show("S0002");
    ASSERT_EQ(page->edtRemark->text(), storedRemark);
    ASSERT_EQ(page->edtTeacherAge->text(), QStringLiteral("2005"));

    PageDrive::click(page->btnModify_Staff);
    PageDrive::type(page->edtDept_Staff, u8("体育科"));
    server().clearRequests();
    PageDrive::click(page->btnSave_Coach);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << DialogService::ShownTexts().join('|').toStdString();
    const auto saved = titled("Interface_Coach_Function", "infomodify");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].value("department"), u8("体育科").toStdString());
    EXPECT_EQ(saved[0].value("remark"), storedRemark.toStdString());
    EXPECT_EQ(saved[0].value("graduatetime"), "2005年7月");
    EXPECT_EQ(saved[0].value("teacherage"), "2005");

    struct Case {
        QLineEdit* field;
        QString text;
        bool pasted;
        QString message;
    };
    const Case cases[] = {
        {page->edtRemark, storedRemark + QLatin1Char('x'), false, u8("备注不能超过100个字！")},
        {page->edtGraduateTime, u8("2005年8月"), false, u8("毕业时间不是有效日期！")},
        {page->edtName_Staff, u8("孙\t立新"), true, u8("姓名不能含有制表符、换行符等控制字符！")},
        {page->edtName_Staff, u8("孙立\r\n新"), true, u8("姓名不能含有制表符、换行符等控制字符！")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field->objectName().toStdString());
        PageDrive::click(page->btnModify_Staff);
        if (c.pasted)
            PageDrive::paste(c.field, c.text);
        else
            PageDrive::type(c.field, c.text);
        ASSERT_EQ(c.field->text(), c.text);
        server().clearRequests();
        DialogService::ClearShownTexts();
        PageDrive::click(page->btnSave_Coach);
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{c.message});
        EXPECT_TRUE(titled("Interface_Coach_Function", "infomodify").empty());
        EXPECT_EQ(page->window()->focusWidget(), c.field);
        // The change given up, the record shows its stored values again.
        DialogService::PushAnswer(DialogService::Yes);
        PageDrive::click(page->btnClose);
        EXPECT_FALSE(page->EditState->Changing());
        EXPECT_EQ(page->edtRemark->text(), storedRemark);
    }
}

// The school's basic details on tab 6: read, made when missing, saved field
// by field as the user leaves it.
#include "SchoolParaTestSupport.h"

#include "DevServer.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

#include <string>
#include <vector>

namespace {

using devserver::Reply;
using devserver::Role;

// The exact text of the read expected for SCH02. The tests compare it whole, so a change of
// spacing or case in the page's query fails them, even if the database would answer the same.
const char* const kRead = "select * from school..Info_SchoolDetails where SchoolID='SCH02'";

}  // namespace

// Runs the page against the demo database and looks at each save from two sides: the SQL the
// server recorded and the row the database then holds. A test needs both, because a refused save
// is recorded as well but changes no row.
class SchoolDetailsTest : public SchoolParaDemoTest {
protected:
    // The login is set between the base setup and OpenSchoolPara, since the page opens according
    // to the user it finds in DM->Login.
    void SetUp() override
    {
        SchoolParaDemoTest::SetUp();
        DM->Login.userflag = 22;
        DM->Login.userpower = 9;
        page->OpenSchoolPara();
    }

    // The school of the chooser, then tab 6 by its button (from another tab,
    // so that it is shown afresh).
    void showDetails(int school)
    {
        // Index 0 of the chooser is SCH01 and index 1 is SCH02. The record is cleared after tab 5
        // and before tab 6, so what a test reads afterwards comes from the showing of tab 6 alone.
        // The ASSERT ends only this helper; the calling test goes on.
        chooseItem("cmbSchools", school);
        click("btnSchoolPara5");
        server().clearRequests();
        click("btnSchoolPara6");
        ASSERT_EQ(page->TabControl1->currentWidget(), page->tabSchoolPara6);
    }

    // Reads and writes together in the order they were recorded, for tests where the sequence
    // itself matters.
    std::vector<std::string> sqlTexts()
    {
        std::vector<std::string> out;
        for (const auto& r : server().requests("APP_Open_Sql"))
            out.push_back(r.sqlText);
        return out;
    }

    // Only the requests with sqltype "1", which the inserts and updates carry and the selects do
    // not. A command counts once it is sent, whatever the reply, so a save that failed and its
    // retry give two entries.
    std::vector<std::string> commands()
    {
        std::vector<std::string> out;
        for (const auto& r : server().requests("APP_Open_Sql"))
            if (r.value("sqltype") == "1")
                out.push_back(r.sqlText);
        return out;
    }

    // Asks the database directly, past the page and the server's record. The alias v gives the
    // result one key for whatever column is asked. A missing row gives "<no row>", so it can't be
    // mistaken for a column without a value, which reads as "".
    std::string stored(const char* column, const char* schoolId = "SCH02") const
    {
        const auto rows = devserver::demoQuery(
            database, std::string("select ") + column + " as v from School_Info_SchoolDetails where SchoolID = ?1",
            {schoolId});
        return rows.empty() ? "<no row>" : rows[0].at("v");
    }

    // The nine fields the user can write. The school's name is left out because its edit is
    // read-only and is checked on its own.
    QList<QLineEdit*> edits() const
    {
        return {page->edtSchool_Address, page->edtSchool_PostCode, page->edtSchool_Tele,
                page->edtSchool_Org,     page->edtSchool_Date,     page->edtSchool_Scale,
                page->edtSchool_Area,    page->edtSchool_Building, page->edtSchool_Teachers};
    }
};

TEST_F(SchoolDetailsTest, TheFirstShowingMakesTheRowAndShowsItEmpty)
{
    // Another school's values first, so that the new row visibly replaces them.
    showDetails(0);
    // SCH02 has no row yet, so one showing sends three statements: a read that finds nothing, the
    // insert with the name and three marks at 0, and the same read again to fill the page.
    showDetails(1);
    const std::vector<std::string> expected = {
        kRead,
        "insert into school..Info_SchoolDetails (SchoolID,SchoolName,IsZJBase,IsZXBase,IsSJBase) values "
        "('SCH02','示范市第一中学',0,0,0)",
        kRead,
    };
    EXPECT_EQ(sqlTexts(), expected);
    const auto read = server().requests("APP_Open_Sql").front();
    // The three marks come first, then the nine text columns. SchoolName is stored in the row but
    // is not among these titles.
    EXPECT_EQ(read.value("titles"),
              "iszjbase;iszxbase;issjbase;address;postalcode;telephoneno;governing;startdate;scale;area;building;teachers");
    EXPECT_EQ(stored("SchoolName"), "示范市第一中学");
    // The three marks joined into one text, so "000" means that each was written as 0; a missing
    // row would show as "<no row>" in it.
    EXPECT_EQ(stored("IsZJBase") + stored("IsZXBase") + stored("IsSJBase"), "000");
    EXPECT_EQ(page->edtSchoolName_Details->text(), u8("示范市第一中学"));
    EXPECT_TRUE(page->edtSchoolName_Details->isReadOnly());
    for (QLineEdit* edit : edits())
        EXPECT_EQ(edit->text(), "") << edit->objectName().toStdString();
    for (QCheckBox* box : {page->chkBase_ZJ, page->chkBase_ZX, page->chkBase_SJ})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();

    // Showing it again, or another school's, reads and writes nothing.
    server().clearRequests();
    // Going to tab 5 first makes the click on tab 6 a new showing. One read is expected this time
    // and not two, since the row now exists and no insert follows.
    click("btnSchoolPara5");
    click("btnSchoolPara6");
    EXPECT_EQ(sqlTexts(), std::vector<std::string>{kRead});
    showDetails(0);
    EXPECT_TRUE(commands().empty());
}

TEST_F(SchoolDetailsTest, TheRowFillsTheFieldsAndItsMarks)
{
    showDetails(0);
    EXPECT_EQ(page->edtSchoolName_Details->text(), u8("示范市体育运动学校"));
    // The texts appear just as stored, units and dashes included ("600人", "1985-09-01"); nothing
    // is turned into a number or a date on the way.
    const std::pair<QLineEdit*, const char*> shown[] = {
        {page->edtSchool_Address, "示范市体育路1号"}, {page->edtSchool_PostCode, "100001"},
        {page->edtSchool_Tele, "010-62345678"},       {page->edtSchool_Org, "示范市体育局"},
        {page->edtSchool_Date, "1985-09-01"},         {page->edtSchool_Scale, "600人"},
        {page->edtSchool_Area, "52000"},              {page->edtSchool_Building, "18000"},
        {page->edtSchool_Teachers, "86"},
    };
    for (const auto& [edit, text] : shown)
        EXPECT_EQ(edit->text(), u8(text)) << edit->objectName().toStdString();
    EXPECT_FALSE(page->chkBase_ZJ->isChecked());
    EXPECT_TRUE(page->chkBase_ZX->isChecked());
    EXPECT_FALSE(page->chkBase_SJ->isChecked());
    EXPECT_TRUE(commands().empty());
}

// A mark is ticked for a whole number other than 0, negative ones included, and for "true" in
// upper, lower or mixed case. Blanks around the value don't matter, so " 1 " ticks. Empty, NULL,
// "yes" and "1.5" leave the box clear.
TEST_F(SchoolDetailsTest, TrueMarksComeInSeveralSpellings)
{
    struct Case {
        const char* value;  // nullptr: NULL
        bool ticked;
    };
    const Case cases[] = {
        {"1", true},    {"2", true},       {"-3", true},      {"true", true}, {"TRUE", true},
        {"True", true}, {" 1 ", true},     {"0", false},      {"false", false}, {"", false},
        {nullptr, false}, {"yes", false},  {"1.5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "NULL");
        // NULL takes a statement of its own, because the bound values are texts and a null pointer
        // can't be made into one. Both updates go straight to the database and so never show up in
        // commands().
        if (c.value)
            devserver::demoQuery(database, "update School_Info_SchoolDetails set IsSJBase = ?1 where SchoolID = 'SCH01'",
                                 {c.value}, true);
        else
            devserver::demoQuery(database, "update School_Info_SchoolDetails set IsSJBase = null where SchoolID = 'SCH01'",
                                 {}, true);
        showDetails(0);
        EXPECT_EQ(page->chkBase_SJ->isChecked(), c.ticked);
    }
    EXPECT_TRUE(commands().empty());
}

TEST_F(SchoolDetailsTest, AFieldIsSavedWhenLeftAfterAChangeInItsOwnVisit)
{
    showDetails(1);
    // The first showing of SCH02 inserts its row. Without this clearing that insert would count as
    // a command and the checks for "nothing written" would fail.
    server().clearRequests();

    // Entered and left untouched, by the focus or by Enter: nothing written.
    enterField("edtSchool_Address");
    leaveField("edtSchool_Address");
    enterField("edtSchool_Tele");
    pressEnter("edtSchool_Tele");
    EXPECT_TRUE(commands().empty());

    // Enter leaves the field, which saves it: the apostrophe is kept, the blanks go.
    enterField("edtSchool_Address");
    // Trims only the ends: " 体育'路 2号 " becomes "体育'路 2号" with its inner blank. The apostrophe is
    // doubled in the SQL text, so the database stores a single one again.
    type("edtSchool_Address", u8(" 体育'路 2号 "));
    pressEnter("edtSchool_Address");
    EXPECT_FALSE(page->edtSchool_Address->hasFocus());
    EXPECT_EQ(commands(), std::vector<std::string>{
                              "update school..Info_SchoolDetails set Address='体育''路 2号' where SchoolID='SCH02'"});
    EXPECT_EQ(stored("Address"), "体育'路 2号");

    // Leaving by the focus saves too; another field's change is its own.
    server().clearRequests();
    enterField("edtSchool_Teachers");
    // Even a number is sent as quoted text, '90', after the blanks around it are cut.
    type("edtSchool_Teachers", "  90  ");
    leaveField("edtSchool_Teachers");
    enterField("edtSchool_Date");
    // The date is stored as typed; "1990/9/1" is neither refused nor rewritten to the dashed form
    // that SCH01's row has.
    type("edtSchool_Date", "1990/9/1");
    enterField("edtSchool_Scale");  // the date is left for the scale
    leaveField("edtSchool_Scale");
    EXPECT_EQ(commands(), (std::vector<std::string>{
                              "update school..Info_SchoolDetails set Teachers='90' where SchoolID='SCH02'",
                              "update school..Info_SchoolDetails set StartDate='1990/9/1' where SchoolID='SCH02'"}));
    EXPECT_EQ(stored("Teachers"), "90");
    EXPECT_EQ(stored("StartDate"), "1990/9/1");
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

TEST_F(SchoolDetailsTest, EveryFieldWritesItsOwnColumn)
{
    showDetails(1);
    server().clearRequests();
    // Each field gets its own column's name as its value, so two fields with swapped columns would
    // show up at once. The names match the case used in the update, such as the lower-case
    // "postalcode".
    const std::pair<const char*, const char*> columns[] = {
        {"edtSchool_Address", "Address"},   {"edtSchool_PostCode", "postalcode"}, {"edtSchool_Tele", "TelephoneNo"},
        {"edtSchool_Org", "Governing"},     {"edtSchool_Date", "StartDate"},      {"edtSchool_Scale", "Scale"},
        {"edtSchool_Area", "Area"},         {"edtSchool_Building", "Building"},   {"edtSchool_Teachers", "Teachers"},
    };
    std::vector<std::string> expected;
    for (const auto& [name, column] : columns) {
        enterField(name);
        type(name, column);
        leaveField(name);
        expected.push_back(std::string("update school..Info_SchoolDetails set ") + column + "='" + column +
                           "' where SchoolID='SCH02'");
        // Checked inside the loop, before the next field is entered, which shows that leaving the
        // field was enough to save it.
        EXPECT_EQ(stored(column), column);
    }
    EXPECT_EQ(commands(), expected);
}

TEST_F(SchoolDetailsTest, AMarkIsSavedWhenLeftAfterATick)
{
    showDetails(1);
    server().clearRequests();
    // Passing through the box without a tick must not write, just as with an untouched text field.
    enterField("chkBase_ZJ");
    leaveField("chkBase_ZJ");
    EXPECT_TRUE(commands().empty());

    enterField("chkBase_ZJ");
    clickTick("chkBase_ZJ");
    leaveField("chkBase_ZJ");
    EXPECT_EQ(stored("IsZJBase"), "1");
    // A second visit unticks the box. The change is measured against the last saved state, so
    // going back to 0 is written too. Marks go out as bare 1 or 0, without quotes.
    enterField("chkBase_ZJ");
    clickTick("chkBase_ZJ");
    leaveField("chkBase_ZJ");
    enterField("chkBase_SJ");
    clickTick("chkBase_SJ");
    leaveField("chkBase_SJ");
    EXPECT_EQ(commands(), (std::vector<std::string>{
                              "update school..Info_SchoolDetails set IsZJBase=1 where SchoolID='SCH02'",
                              "update school..Info_SchoolDetails set IsZJBase=0 where SchoolID='SCH02'",
                              "update school..Info_SchoolDetails set IsSJBase=1 where SchoolID='SCH02'"}));
    EXPECT_EQ(stored("IsZJBase") + stored("IsSJBase"), "01");
}

TEST_F(SchoolDetailsTest, AFailedSaveIsShownAndLeavingTheFieldAgainRetriesIt)
{
    showDetails(1);
    server().clearRequests();
    // Only the next SQL call gets this error. It never reaches the database, which is why
    // Governing still reads "" below, while later calls are answered as usual.
    server().answerOnce(Role::Org, "APP_Open_Sql", Reply::error(-1, "保存失败，请重试"));
    enterField("edtSchool_Org");
    type("edtSchool_Org", u8("示范市教育局"));
    enterField("edtSchool_Scale");  // leaves the governing body for the scale
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("保存失败，请重试")});
    EXPECT_EQ(stored("Governing"), "");
    // The typed text has to stay in the field after the failure, as it is what the retry sends.
    EXPECT_EQ(page->edtSchool_Org->text(), u8("示范市教育局"));
    // The untouched scale is not written; the governing body is, once left again.
    leaveField("edtSchool_Scale");
    // Nothing is typed in this visit. The save goes out because the failed one left the field
    // marked as changed; only a successful save ends that.
    enterField("edtSchool_Org");
    leaveField("edtSchool_Org");
    EXPECT_EQ(commands(), (std::vector<std::string>{
                              "update school..Info_SchoolDetails set Governing='示范市教育局' where SchoolID='SCH02'",
                              "update school..Info_SchoolDetails set Governing='示范市教育局' where SchoolID='SCH02'"}));
    EXPECT_EQ(stored("Governing"), "示范市教育局");
    // Saved: leaving it once more writes nothing.
    enterField("edtSchool_Org");
    leaveField("edtSchool_Org");
    EXPECT_EQ(commands().size(), 2u);

    // The same for a mark.
    server().answerOnce(Role::Org, "APP_Open_Sql", Reply::error(-1, "保存失败，请重试"));
    enterField("chkBase_ZX");
    clickTick("chkBase_ZX");
    leaveField("chkBase_ZX");
    EXPECT_EQ(stored("IsZXBase"), "0");
    // No second tick here: it would turn the box back to 0. Entering and leaving is enough to send
    // the pending 1.
    enterField("chkBase_ZX");
    leaveField("chkBase_ZX");
    EXPECT_EQ(stored("IsZXBase"), "1");
    // Two messages in all, one for each refused save; the successful retries add none.
    EXPECT_EQ(DialogService::ShownTexts().size(), 2);
}

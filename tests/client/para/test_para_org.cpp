// The organisation record: the loader of its 52 columns, the field saves on
// the platform, the organisation list, new organisations and the pictures.
#include "ParaTestSupport.h"

#include "ItemListView.h"
#include "OptionalDateEdit.h"

#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QTimer>

namespace {

using devserver::Reply;
using devserver::Role;

// Chooses how the tests read a control back and compare it: by text, by date text, by item index
// or by tick. The tests cast the control by this value, so it has to match the widget's real
// class.
enum Kind { Text, Date, Switch, Flag };

// One row per field, holding what the server sends and what the page must then show. The two
// differ where a value needs interpreting. A switch shows item 0 for an empty or non-numeric value
// and -1 for 5, which is beyond its items. A flag sent as 2 is ticked and an empty one is not.
struct Column {
    const char* column;
    // The object name of the widget, which is not always built from the column name: MaxEntryAge
    // is shown in edtMaxEntryAge_Org.
    const char* control;
    Kind kind;
    const char* value;  // as the server sends it
    const char* shown;  // text, item index or "1"/"0" for a tick
};

// Every column the page shows, with a value of its own.
const Column kColumns[] = {
    {"OrgID", "edtOrgID", Text, "GZ01", "GZ01"},
    {"OrgNo", "edtOrgNo", Text, "12", "12"},
    {"OrgPrefix", "edtOrgPrefix", Text, "GZ", "GZ"},
    {"OrgName", "edtOrgName", Text, "广州市体育局", "广州市体育局"},
    {"OrgSystemName", "edtOrgSystemName", Text, "广州竞赛平台", "广州竞赛平台"},
    {"APP_Server_Address", "edtAPP_Server_Address", Text, "10.0.0.5", "10.0.0.5"},
    {"APP_Server_Port", "edtAPP_Server_Port", Text, "8080", "8080"},
    {"Parent_APP_Server_Address", "edtParent_APP_Server_Address", Text, "10.0.0.1", "10.0.0.1"},
    {"Parent_APP_Server_Port", "edtParent_APP_Server_Port", Text, "8081", "8081"},
    {"ParentOrgID", "edtParentOrgID", Text, "GD", "GD"},
    {"Parent_Unit", "edtParent_Unit", Text, "广州队", "广州队"},
    {"Info_Web_Address", "edtInfo_Web_Address", Text, "https://info", "https://info"},
    {"App_Web_Address", "edtApp_Web_Address", Text, "https://app", "https://app"},
    {"Info_Web_Page", "edtInfo_Web_Page", Text, "https://www", "https://www"},
    {"OrgKey", "edtOrgKey", Text, "GZK", "GZK"},
    {"LocalIDCardPrefix", "edtLocalIDCardPrefix", Text, "4401", "4401"},
    {"ExpiringDate", "edtExpiringDate", Date, "2027-05-31", "2027-05-31"},
    {"MaxEnrollAge", "edtMaxEnrollAge", Text, "35", "35"},
    {"MaxEntryAge", "edtMaxEntryAge_Org", Text, "40", "40"},
    {"OrgFuncType", "cmbOrgFuncType", Switch, "7", "7"},
    {"Status", "cmbStatus", Switch, "1", "1"},
    {"APPStatus", "cmbAPPStatus", Switch, "0", "0"},
    {"InfoStatus", "cmbInfoStatus", Switch, "1", "1"},
    {"EnableFitness", "cmbEnableFitness", Switch, "", "0"},
    {"EnableCoachEnroll", "cmbEnableCoachEnroll", Switch, "1", "1"},
    {"EnableJudgeEnroll", "cmbEnableJudgeEnroll", Switch, "x", "0"},
    {"FingerPrintFlag", "cmbFingerPrintFlag", Switch, "5", "-1"},
    {"IDCardFlag", "cmbIDCardFlag", Switch, "1", "1"},
    {"OnlyAddAthleteByIDCard", "chkOnlyAddAthleteByIDCard", Flag, "1", "1"},
    {"EnableAppEnroll", "chkEnableAppEnroll", Flag, "0", "0"},
    {"EnableCoachAthlete", "chkEnableCoachAthlete", Flag, "2", "1"},
    {"EnableCoachDeclare", "chkEnableCoachDeclare", Flag, "", "0"},
    {"DisableAddIDCardInCheck", "chkDisableAddIDCardInCheck", Flag, "1", "1"},
    {"DisableEnrollFingerInCheck", "chkDisableEnrollFingerInCheck", Flag, "0", "0"},
    {"ExpiredIDCARDNotDeclareFlag", "chkExpiredIDCARDNotDeclareFlag", Flag, "1", "1"},
    {"ExpiredIDCARDNotApproveFlag", "chkExpiredIDCARDNotApproveFlag", Flag, "0", "0"},
    {"AutoModifyBoneAgeByIDCard", "chkAutoModifyBoneAgeByIDCard", Flag, "1", "1"},
    {"EnableApproveBack", "chkEnableApproveBack", Flag, "0", "0"},
    {"EnableConfirmTake", "chkEnableConfirmTake", Flag, "1", "1"},
    {"EnableConfirmPhoto", "chkEnableConfirmPhoto", Flag, "0", "0"},
    {"EnableConfirmModify", "chkEnableConfirmModify", Flag, "1", "1"},
    {"Disable_PublicQuery", "chkDisable_PublicQuery", Flag, "0", "0"},
    {"BoneAgeTakeType", "chkBoneAgeTakeType", Flag, "1", "1"},
    {"BoneAgeNoType", "chkBoneAgeNoType", Flag, "0", "0"},
    {"CoachUserNeedApprove", "chkCoachUserNeedApprove", Flag, "1", "1"},
    {"EnableAthleteTwice", "chkEnableAthleteTwice", Flag, "0", "0"},
    {"DisableAutoDeclare", "chkDisableAutoDeclare", Flag, "1", "1"},
    {"EnableDeclareHKM", "chkEnableDeclareHKM", Flag, "0", "0"},
    {"NeedUpdateSchoolCard", "chkNeedUpdateSchoolCard", Flag, "1", "1"},
    {"EnableDeclareInfoLack", "chkEnableDeclareInfoLack", Flag, "0", "0"},
    {"EnableUnitDeclare", "chkOrgEnableUnitDeclare", Flag, "1", "1"},
    {"DisableEnrollConfirm", "chkDisableEnrollConfirm", Flag, "0", "0"},
};

// Builds a reply of one row from the table, so a new table row is served to the page without
// further work. Names and values are inserted without escaping, so a value in the table must not
// contain a double quote or a backslash.
std::string recordJson(const char* orgId = nullptr)
{
    std::string json = "[{";
    for (const Column& c : kColumns) {
        const std::string value = orgId && std::string(c.column) == "OrgID" ? orgId : c.value;
        // The text starts as two characters, an opening bracket and brace. A length above 2
        // therefore means a column is already there and a comma is needed.
        json += std::string(json.size() > 2 ? "," : "") + "\"" + c.column + "\":\"" + value + "\"";
    }
    return json + "}]";
}

// The keys of a field save in the order they are sent. orgid is the user's organisation and
// paraorgid the one whose record is changed, so the two must not be swapped.
const std::vector<std::string> kSaveKeys = {"orgid",      "paraorgid", "mstaffid", "functype",     "fieldname",
                                            "fieldvalue", "fieldtitle", "userid",  "functionpass", "functitle"};

}  // namespace

class ParaOrgTest : public ParaTest {
protected:
    // The record is read from and saved to the central server, so the answers are scripted for
    // that role. The empty setorg reply is an accepted save.
    void SetUp() override
    {
        ParaTest::SetUp();
        server().answer(Role::Central, "Interface_Org_Para_Function", Reply::rows(parsedJson(recordJson().c_str()), 8),
                        "orginfo");
        server().answer(Role::Central, "Interface_Org_Para_Function", Reply(), "setorg");
    }

    // The field saves alone, in the order they were sent. Reads of the record have another title
    // and do not count.
    std::vector<devserver::RecordedRequest> saves() const { return titled("Interface_Org_Para_Function", "setorg"); }

    // The record shown and both panels opened, as the unlock leaves them.
    void showUnlocked()
    {
        // Gives the form a size large enough to lay out its panels, since the tests below send
        // real mouse and key events to the controls.
        page->resize(1400, 1200);
        page->Control_OrgInfo->setCurrentWidget(page->tabOrgs);
        // A load leaves both panels disabled, so they are enabled after it and not before.
        page->LoadOrgFields("GZ01");
        page->plOrgPara_Admin->setEnabled(true);
        page->plOrgPara->setEnabled(true);
        // Drops the requests of the load itself, so that a test counts just what its own steps
        // send.
        server().clearRequests();
    }

    // The file dialog is answered once it runs: the file, or a cancel for an
    // empty path. The dialog's own warnings are modal boxes outside the
    // dialog service: one that opens while the dialog runs is closed, so a
    // test fails instead of waiting.
    // With gone, the file goes away once chosen, so that it cannot be read.
    void answerFileDialog(const QString& path, bool gone = false)
    {
        // Must be called before the step that opens the dialog, because that step blocks until the
        // dialog is closed. The timer fires inside the dialog's own event loop.
        QFileDialog* dialog = page->OpenDialog1;
        // The path is captured by value, as this function has returned by the time the timer
        // fires.
        QTimer::singleShot(0, dialog, [dialog, path, gone] {
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            // The name field as the user types it: a selection of the
            // dialog's view can still hold the file chosen before.
            const QFileInfo file(path);
            dialog->setDirectory(file.absolutePath());
            dialog->selectFile(file.fileName());
            // This is the object name Qt gives the name field of its own dialog. If there is no
            // such field, the selection made above has to do.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(file.absoluteFilePath());
            // accept() is protected in QFileDialog, so it is called by name through the meta
            // object. In the same thread that runs at once.
            QMetaObject::invokeMethod(dialog, "accept");
            // The dialog is already accepted here, but the code that opened it goes on only after
            // this callback returns. The file is therefore gone before it is read.
            if (gone)
                QFile::remove(path);
        });
        // Owned by the page, so it cannot outlive the widgets it watches.
        auto* watch = new QTimer(page.get());
        // The captured flag keeps its value between ticks. It separates a dialog that has not
        // opened yet from one that has closed; without it the first tick could end the watch too
        // early.
        QObject::connect(watch, &QTimer::timeout, watch, [dialog, watch, opened = false]() mutable {
            opened = opened || dialog->isVisible();
            QWidget* modal = QApplication::activeModalWidget();
            // A modal window other than the file dialog would block the test for good. Its texts
            // are put into the failure message before it is closed.
            if (modal && modal != dialog) {
                QString texts;
                for (QLabel* l : modal->findChildren<QLabel*>())
                    texts += l->text() + QLatin1Char(' ');
                // Records the failure without leaving the callback, so the window can still be
                // closed and the test runs on to its end.
                ADD_FAILURE() << "left open: " << modal->metaObject()->className() << " " << texts.toStdString();
                modal->close();
            } else if (opened && !dialog->isVisible()) {
                watch->stop();
                // The timer is deleted later because this code is running in its own timeout
                // handler.
                watch->deleteLater();
            }
        });
        watch->start(10);
    }

    // Each picture in a folder of its own, so the dialog holds no earlier choice.
    QString picture(const char* name)
    {
        // Writes a small valid picture under the given name and returns its full path.
        QPixmap image(6, 6);
        image.fill(Qt::blue);
        // The counter is raised before use, giving pictures1, pictures2 and so on. Equal file
        // names such as logo.jpg in one test do not overwrite each other.
        const QString folder = filePath(QStringLiteral("pictures%1").arg(++pictures));
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(QString::fromLatin1(name));
        // The content is PNG whatever the extension says. A logo.jpg that is refused is therefore
        // refused for its name and not for its bytes.
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    // GoogleTest builds a new fixture for each test, so the numbering starts again at 0 every
    // time.
    int pictures = 0;

    // A picture reply as the server sends it: a tiny PNG in base64 in the field photo. It differs
    // from an empty reply in that the label shows a picture afterwards.
    static Reply logo()
    {
        QPixmap image(4, 4);
        image.fill(Qt::green);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        // The buffer has to be open for writing before the image can be saved into it.
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return Reply::rows(parsedJson(("[{\"photo\":\"" + bytes.toBase64().toStdString() + "\"}]").c_str()), 8);
    }
};

TEST_F(ParaOrgTest, LoaderShowsEveryColumnAndSendsNoSave)
{
    // The user's organisation is the one loaded below, which is the condition for taking over its
    // prefix.
    DM->Login.orgid = "GZ01";
    // An edit left open before the read must not reach the record shown.
    page->EditingFlag = true;
    // With both flags set and a tick changed, the page looks as if an edit were pending. The load
    // has to drop it, or it would be saved into the record just read.
    page->ModifiedFlag = true;
    page->chkEnableAppEnroll->setChecked(true);
    page->LoadOrgFields("GZ01");

    const auto reads = titled("Interface_Org_Para_Function", "orginfo");
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].role, Role::Central);
    // The read has no functype or paraorgid; here orgid is the organisation asked for.
    EXPECT_EQ(reads[0].keys(), (std::vector<std::string>{"orgid", "userid", "mstaffid", "functionpass", "functitle"}));
    EXPECT_EQ(reads[0].value("orgid"), "GZ01");
    // Walks the table, so a column is covered as soon as it has a row there. The trace names the
    // column in a failure.
    for (const Column& c : kColumns) {
        SCOPED_TRACE(c.column);
        QWidget* control = page->findChild<QWidget*>(QString::fromLatin1(c.control));
        // Stops here when a control is missing, as the lines below use the pointer.
        ASSERT_NE(control, nullptr);
        // Ties the control to its database column. A wrong Hint would go unseen on screen, because
        // the value shown could still be right.
        EXPECT_EQ(control->property("Hint").toString(), QString::fromLatin1(c.column));
        switch (c.kind) {
        case Text:
            // An unchecked cast that relies on the kind in the table; a row with the wrong kind
            // would be undefined behaviour and not a plain failure.
            EXPECT_EQ(static_cast<QLineEdit*>(control)->text(), u8(c.shown));
            break;
        case Date:
            EXPECT_EQ(static_cast<TOptionalDateEdit*>(control)->dateText(), u8(c.shown));
            break;
        case Switch:
            // The index is turned into text so that it can be compared with the table, where -1
            // stands for no item.
            EXPECT_EQ(QString::number(static_cast<QComboBox*>(control)->currentIndex()), u8(c.shown));
            break;
        case Flag:
            EXPECT_EQ(static_cast<QCheckBox*>(control)->isChecked(), std::string(c.shown) == "1");
            break;
        }
    }
    // The prefix of the user's organisation is remembered by the load. Adding an organisation puts
    // it in front of the new id.
    EXPECT_EQ(page->OwnOrgPrefix, "GZ");
    EXPECT_TRUE(saves().empty());
    EXPECT_FALSE(page->EditingFlag);
    EXPECT_FALSE(page->ModifiedFlag);
    EXPECT_FALSE(page->LoadingFlag);
    // Each load locks both panels again, whatever state they were in before.
    EXPECT_FALSE(page->plOrgPara_Admin->isEnabled());
    EXPECT_FALSE(page->plOrgPara->isEnabled());
    // The switch items of the function mode, in their order.
    ASSERT_EQ(page->cmbOrgFuncType->count(), 10);
    // The stored number is used as the item index, so inserting or moving an entry would change
    // the meaning of saved records. These checks pin both ends of the list.
    EXPECT_EQ(page->cmbOrgFuncType->itemText(1), u8("仅赛事管理（报名+成绩处理）功能"));
    EXPECT_EQ(page->cmbOrgFuncType->itemText(9), u8("公开赛事类别"));
    EXPECT_EQ(page->cmbStatus->itemText(1), u8("正常"));

    // Another organisation leaves the own prefix alone; a failed read keeps the page.
    server().answer(Role::Central, "Interface_Org_Para_Function",
                    Reply::rows(parsedJson(R"([{"OrgID":"FS","OrgPrefix":"FS"}])"), 8), "orginfo");
    // FS is not the user's organisation, so the prefix stays GZ although the reply has another.
    // The reply lacks OrgName, and the field is emptied and does not keep the previous name.
    page->LoadOrgFields("FS");
    EXPECT_EQ(page->OwnOrgPrefix, "GZ");
    EXPECT_EQ(page->edtOrgName->text(), "");
    server().answer(Role::Central, "Interface_Org_Para_Function", Reply::error(-5, "机构不存在"), "orginfo");
    // A marker set by hand: if the refused load touched the fields, this text would be gone.
    page->edtOrgName->setText(u8("留下"));
    page->LoadOrgFields("XX");
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("机构不存在"));
    // The id still belongs to the last record that was read, so later saves would go to FS and not
    // to XX.
    EXPECT_EQ(page->edtOrgID->text(), "FS");
    EXPECT_EQ(page->edtOrgName->text(), u8("留下"));
}

TEST_F(ParaOrgTest, AReadWithoutARowEmptiesTheRecordAndNothingIsSavedToIt)
{
    // A full record is shown first, so that the empty fields below prove a reset and not just an
    // untouched form.
    page->LoadOrgFields("GZ01");
    server().answer(Role::Central, "Interface_Org_Para_Function", Reply::rows(parsedJson("[]"), 8), "orginfo");
    page->LoadOrgFields("NONE");
    for (const Column& c : kColumns) {
        SCOPED_TRACE(c.column);
        QWidget* control = page->findChild<QWidget*>(QString::fromLatin1(c.control));
        if (c.kind == Text) {
            EXPECT_EQ(static_cast<QLineEdit*>(control)->text(), "");
        } else if (c.kind == Switch) {
            // A switch goes back to its first item and not to -1.
            EXPECT_EQ(static_cast<QComboBox*>(control)->currentIndex(), 0);
        } else if (c.kind == Flag) {
            EXPECT_FALSE(static_cast<QCheckBox*>(control)->isChecked());
        }
    }
    // The date is the one kind the loop leaves out, so it is checked here.
    EXPECT_TRUE(page->edtExpiringDate->isEmpty());
    page->Control_OrgInfo->setCurrentWidget(page->tabOrgs);
    // Enables the panels by hand, so that what stops the saves is the missing record and not a
    // locked control.
    page->plOrgPara_Admin->setEnabled(true);
    page->plOrgPara->setEnabled(true);
    typeInto("edtOrgName", u8("新名"));
    pressEnter("edtOrgName");
    clickTick("chkEnableAppEnroll");
    // With no organisation id shown a save would have no target, so typing and ticking send
    // nothing.
    EXPECT_TRUE(saves().empty());
    EXPECT_FALSE(page->EditingFlag);
}

TEST_F(ParaOrgTest, EachKindOfFieldSavesItsColumnOnThePlatform)
{
    showUnlocked();
    // An edit: Enter sends once, leaving afterwards sends nothing more.
    typeInto("edtOrgName", u8("  新的名称 "));
    // The name is typed with blanks around it and has to arrive trimmed. Leaving the field after
    // Enter must not send it a second time.
    pressEnter("edtOrgName");
    leaveField("edtOrgName");
    // The date, a switch and a rule flag.
    pickDate("edtExpiringDate", QDate(2028, 1, 2));
    // The record was loaded with status 1 and an unticked EnableAppEnroll, so both steps are real
    // changes.
    chooseItem("cmbStatus", 0);
    clickTick("chkEnableAppEnroll");

    const auto sent = saves();
    // Stops on another count, since the loop below indexes the four expected pairs by the number
    // of saves.
    ASSERT_EQ(sent.size(), 4u);
    const std::pair<const char*, const char*> expected[] = {
        {"OrgName", "新的名称"}, {"ExpiringDate", "2028-01-02"}, {"Status", "0"}, {"EnableAppEnroll", "1"}};
    for (std::size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(sent[i].role, Role::Central);
        EXPECT_EQ(sent[i].keys(), kSaveKeys);
        EXPECT_EQ(sent[i].value("fieldname"), expected[i].first);
        EXPECT_EQ(sent[i].value("fieldvalue"), expected[i].second);
        // GZ01 is the record being changed, ORG1 the organisation of the user who changes it.
        EXPECT_EQ(sent[i].value("paraorgid"), "GZ01");
        EXPECT_EQ(sent[i].value("orgid"), "ORG1");
        EXPECT_EQ(sent[i].value("functype"), "1");
        EXPECT_EQ(sent[i].value("fieldtitle"), "");
    }

    // Entering and leaving unchanged, and choosing the item shown, send nothing.
    enterField("edtOrgKey");
    // Item 0 of the status was already chosen above. The count stays at 4, so neither a visit
    // without a change nor choosing the same item is a save.
    leaveField("edtOrgKey");
    chooseItem("cmbStatus", 0);
    EXPECT_EQ(saves().size(), 4u);

    // A refusal is shown; the typed value stays and the edit is closed.
    server().answer(Role::Central, "Interface_Org_Para_Function", Reply::error(-2, "无权修改"), "setorg");
    // The edit is closed even though the save failed. The typed text stays visible, but leaving
    // the field again would not send it a second time.
    typeInto("edtOrgKey", "K2");
    leaveField("edtOrgKey");
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("无权修改"));
    EXPECT_EQ(page->edtOrgKey->text(), "K2");
    EXPECT_FALSE(page->ModifiedFlag);
    EXPECT_FALSE(page->EditingFlag);
    // The load in showUnlocked was cleared from the log, so this shows that neither a save nor a
    // refusal reads the record again.
    EXPECT_EQ(titled("Interface_Org_Para_Function", "orginfo").size(), 0u);
}

TEST_F(ParaOrgTest, ListByLevelWithExpiryAndFunctionMode)
{
    // Three cases for the list text: a known mode with an expiry date, a mode beyond the last
    // entry, and no mode at all.
    server().answerSql(Role::Central, "from Info_Org", rowsJson(R"([
        {"OrgID":"A1","OrgName":"甲","OrgFuncType":"8","APP_Server_Address":"h","ExpiringDate":"2026-01-01"},
        {"OrgID":"B2","OrgName":"乙","OrgFuncType":"12","APP_Server_Address":"h","ExpiringDate":""},
        {"OrgID":"C3","OrgName":"丙","OrgFuncType":"","APP_Server_Address":"h","ExpiringDate":""}])"));
    struct Case {
        int power;
        bool narrowed;
    };
    // The limit lies between 188 and 189: up to 188 a user sees his organisation and those
    // directly under it, from 189 on the list is not narrowed.
    for (const Case c : {Case{9, true}, Case{188, true}, Case{189, false}, Case{199, false}}) {
        SCOPED_TRACE(c.power);
        DM->Login.userpower = c.power;
        // The quote has to be doubled in both conditions of the narrowed query.
        DM->Login.orgid = "O'1";
        // Set again in each pass, so the check at the end of the pass shows that every load clears
        // the earlier choice.
        page->SelectedUnitID = "7";
        page->LoadOrganisations(page->ListOrgs);
        const auto queries = server().requests("APP_Open_Sql");
        ASSERT_FALSE(queries.empty());
        EXPECT_EQ(queries.back().role, Role::Central);
        const std::string sql = queries.back().sqlText;
        EXPECT_TRUE(Contains(sql, "from Info_Org where OrgType<8")) << sql;
        EXPECT_EQ(Contains(sql, " and (OrgID='O''1' or ParentOrgID='O''1') and Status>0"), c.narrowed) << sql;
        EXPECT_TRUE(Contains(sql, "order by OrgNo desc,OrgID")) << sql;
        EXPECT_TRUE(page->SelectedUnitID.isEmpty());
    }
    ASSERT_EQ(page->ListOrgs->count(), 3);
    // The expiry is added to the name only when there is one; the second organisation shows its
    // bare name.
    EXPECT_EQ(page->ListOrgs->item(0)->text(), u8("甲（2026-01-01到期）"));
    EXPECT_EQ(TDM::ListItemDetail(page->ListOrgs->item(0)), u8("运动员注册+赛事报名及成绩处理功能"));
    EXPECT_EQ(page->ListOrgs->item(1)->text(), u8("乙"));
    // Mode 12 and the empty mode both fall back to the last entry of the list of modes.
    EXPECT_EQ(TDM::ListItemDetail(page->ListOrgs->item(1)), u8("公开赛事类别"));
    EXPECT_EQ(TDM::ListItemDetail(page->ListOrgs->item(2)), u8("公开赛事类别"));
    EXPECT_EQ(TDM::ListItemData(page->ListOrgs->item(1), "orgid"), "B2");
    // Loading selects nothing, so the double-click that follows has no organisation to show.
    EXPECT_EQ(page->ListOrgs->currentItem(), nullptr);
    EXPECT_TRUE(titled("Interface_Org_Para_Function", "orginfo").empty());

    // A double-click shows the chosen organisation; with none chosen, nothing.
    page->ListOrgsDblClick();
    EXPECT_TRUE(titled("Interface_Org_Para_Function", "orginfo").empty());
    // Row 1 is B2, and its id from the item data is what the read has to ask for.
    page->ListOrgs->setCurrentRow(1);
    page->ListOrgsDblClick();
    const auto reads = titled("Interface_Org_Para_Function", "orginfo");
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].value("orgid"), "B2");
    // Another organisation's pictures come from the platform.
    const auto logos = server().requests("Interface_Game_Info_Func");
    // Showing an organisation asks for three pictures, with phototype 1, 2 and 3 in this order.
    // Earlier steps asked for none, so the log needs no clearing.
    ASSERT_EQ(logos.size(), 3u);
    for (std::size_t i = 0; i < logos.size(); ++i) {
        EXPECT_EQ(logos[i].role, Role::Central);
        EXPECT_EQ(logos[i].value("phototype"), std::to_string(i + 1));
    }
}

TEST_F(ParaOrgTest, OpeningTheTabShowsTheOwnRecordAndListsFromLevel99)
{
    // The record is shown at both levels, the list is loaded at 99 but not at 9.
    for (const int power : {9, 99}) {
        SCOPED_TRACE(power);
        DM->Login.userpower = power;
        // The log is cleared in each pass, otherwise the second would count the read and the
        // pictures of the first.
        server().clearRequests();
        page->btnParaOrgsClick();
        EXPECT_EQ(page->lbFormTitle->text(), u8("管理机构参数设置"));
        EXPECT_EQ(page->Control_OrgInfo->currentWidget(), page->tabOrgs);
        const auto reads = titled("Interface_Org_Para_Function", "orginfo");
        ASSERT_EQ(reads.size(), 1u);
        EXPECT_EQ(reads[0].value("orgid"), "ORG1");
        const auto logos = server().requests("Interface_Game_Info_Func");
        ASSERT_EQ(logos.size(), 3u);
        // The user's organisation gets its pictures from its own server, unlike a chosen one,
        // whose pictures come from the central server.
        EXPECT_EQ(logos[0].role, Role::Org);
        bool listed = false;
        // Looks at all queries and not just the last, because opening the tab may run others after
        // the list.
        for (const std::string& sql : SqlTexts(server()))
            listed = listed || Contains(sql, "from Info_Org where OrgType<8");
        EXPECT_EQ(listed, power >= 99);
    }
}

TEST_F(ParaOrgTest, NewOrganisationNeedsItsFieldsAsksAndShowsTheNewRecord)
{
    // The reply names the id the server gave the new organisation. The page has to load this one
    // and not the id it sent.
    server().answer(Role::Central, "Interface_Org_Para_Function", rowsJson(R"([{"orgid":"GZ07"}])"), "neworg");
    server().answerSql(Role::Central, "from Info_Org", rowsJson("[]"));
    DM->Login.userpower = 188;
    DM->Login.orgid = "GZ01";
    // This load has to come while the user's organisation is GZ01, or no prefix would be
    // remembered for the new id.
    page->LoadOrgFields("GZ01");  // the own prefix "GZ"
    server().clearRequests();
    DialogService::ClearShownTexts();
    // Any of the three empty: nothing asked, nothing sent.
    page->edtNewOrgID->setText("07");
    // Id and name are filled but the code is still empty, so the click ends without a word.
    page->edtNewOrgName->setText(u8("新机构"));
    page->btnAddOrgClick();
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    page->edtNewOrgCode->setText(u8("新"));
    // The address is typed with blanks and has to be sent without them.
    page->edtServerAddress->setText(" 10.1.1.1 ");
    DialogService::PushAnswer(DialogService::No);
    page->btnAddOrgClick();
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("是否确定添加该赛事管理机构？")});
    EXPECT_TRUE(titled("Interface_Org_Para_Function", "neworg").empty());

    struct Case {
        int power;
        const char* id;
    };
    // At 188 the prefix is put in front, so 07 is sent as GZ07. At 199 the id goes out as typed.
    // The inputs are not filled again between the passes, so a successful add leaves them as they
    // were.
    for (const Case c : {Case{188, "GZ07"}, Case{199, "07"}}) {
        SCOPED_TRACE(c.power);
        DM->Login.userpower = c.power;
        server().clearRequests();
        DialogService::PushAnswer(DialogService::Yes);
        click("btnAddOrg");
        const auto adds = titled("Interface_Org_Para_Function", "neworg");
        ASSERT_EQ(adds.size(), 1u);
        EXPECT_EQ(adds[0].role, Role::Central);
        EXPECT_EQ(adds[0].keys(), (std::vector<std::string>{"orgid", "mstaffid", "functype", "neworgid", "orgname",
                                                             "shortname", "serverip", "paratype", "userid",
                                                             "functionpass", "functitle"}));
        EXPECT_EQ(adds[0].value("neworgid"), c.id);
        EXPECT_EQ(adds[0].value("functype"), "9");
        EXPECT_EQ(adds[0].value("shortname"), "新");
        EXPECT_EQ(adds[0].value("serverip"), "10.1.1.1");
        // The new record is read and shown, then the list again.
        const auto reads = titled("Interface_Org_Para_Function", "orginfo");
        // Both passes read GZ07, also the one that sent 07, which shows that the id comes from the
        // reply.
        ASSERT_EQ(reads.size(), 1u);
        EXPECT_EQ(reads[0].value("orgid"), "GZ07");
        // The list query has to be the last one, so that the new organisation can appear in it.
        EXPECT_TRUE(Contains(SqlTexts(server()).back(), "from Info_Org where OrgType<8"));
    }
    server().answer(Role::Central, "Interface_Org_Para_Function", Reply::error(-3, "代码重复"), "neworg");
    DialogService::PushAnswer(DialogService::Yes);
    page->btnAddOrgClick();
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("代码重复"));
    // After a refusal the inputs stay, so the user can correct the id and try again.
    EXPECT_EQ(page->edtNewOrgID->text(), "07");
    EXPECT_EQ(page->edtNewOrgCode->text(), u8("新"));
}

TEST_F(ParaOrgTest, PicturesAreSetByKindAndFileType)
{
    // Kind 1 takes a JPG, while kind 2 asks first and then refuses it with a message. The two
    // spellings of the extension for kind 3 show that upper and lower case do not matter.
    struct Case {
        const char* image;
        int kind;
        const char* file;
        bool sent;
        const char* question;
    };
    const Case cases[] = {
        {"imgOrg_Title", 1, "logo.jpg", true, "是否设置机构标题图片？"},
        {"imgInterface_Title", 2, "logo.png", true, "是否设置客户端动画标题图片？"},
        {"imgInterface_Title", 2, "logo.jpg", false, "是否设置客户端动画标题图片？"},
        {"imgOrg_Logo", 3, "logo.Png", true, "是否设置客户端机构徽标图片？"},
        {"imgOrg_Logo", 3, "logo.PNG", true, "是否设置客户端机构徽标图片？"},
    };
    server().answer(Role::Org, "Interface_Org_Para_Function", Reply(), "setorglogo");
    DM->Login.orgid = "GZ01";
    showUnlocked();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto* image = control<QLabel>(c.image);
        // With no picture shown the question asks whether to set one; with a picture it would ask
        // whether to replace it, and the expected text would not match.
        image->clear();
        server().clearRequests();
        DialogService::ClearShownTexts();
        DialogService::PushAnswer(DialogService::Yes);
        // Both answers are prepared before the double-click: the queued Yes for the question, and
        // the timer that fills in the dialog.
        answerFileDialog(picture(c.file));
        QTest::mouseDClick(image, Qt::LeftButton);
        QStringList shown{u8(c.question)};
        if (!c.sent)
            shown << u8("只支持PNG格式图片");
        EXPECT_EQ(DialogService::ShownTexts(), shown);
        const auto stores = titled("Interface_Org_Para_Function", "setorglogo");
        // A refused file type sends no request, so the checks of its values are limited to the
        // cases that are sent.
        ASSERT_EQ(stores.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            // The own organisation's pictures live on its own server.
            EXPECT_EQ(stores[0].role, Role::Org);
            // The kind in the table is the phototype of the request; mixing them up would store a
            // picture in another one's place.
            EXPECT_EQ(stores[0].value("phototype"), std::to_string(c.kind));
            EXPECT_EQ(stores[0].value("orgid"), "GZ01");
            EXPECT_EQ(stores[0].value("userorgid"), "GZ01");
            // After a store the picture is read back once, so the page shows what the server
            // holds.
            EXPECT_EQ(server().requests("Interface_Game_Info_Func").size(), 1u);
        }
    }
    // The last case was the logo, and the dialog is left with the third filter. The title picture
    // further down selects the first.
    EXPECT_EQ(page->OpenDialog1->selectedNameFilter(), page->OpenDialog1->nameFilters().value(2));

    // A picture shown asks to replace it; a cancelled dialog sends nothing.
    page->imgOrg_Title->setPixmap(QPixmap(3, 3));
    server().clearRequests();
    DialogService::ClearShownTexts();
    DialogService::PushAnswer(DialogService::Yes);
    // An empty path makes the prepared answer cancel the dialog.
    answerFileDialog(QString());
    QTest::mouseDClick(page->imgOrg_Title, Qt::LeftButton);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("是否更换机构标题图片？")});
    EXPECT_EQ(page->OpenDialog1->selectedNameFilter(), page->OpenDialog1->nameFilters().value(0));
    EXPECT_TRUE(titled("Interface_Org_Para_Function", "setorglogo").empty());
    // Cancelling must not have emptied the label, although the user had agreed to replace the
    // picture.
    EXPECT_FALSE(page->imgOrg_Title->pixmap().isNull());

    // Another organisation's pictures go to the platform; a refusal empties the
    // picture, shows the text and reloads what the server holds.
    page->edtOrgID->setText("FS");
    // The id field now shows FS while the user belongs to GZ01, so the page treats the record as
    // another organisation's. The refusal and the picture are therefore scripted for the central
    // role.
    server().answer(Role::Central, "Interface_Org_Para_Function", Reply::error(-4, "图片过大"), "setorglogo");
    server().answer(Role::Central, "Interface_Game_Info_Func", logo());
    server().clearRequests();
    DialogService::ClearShownTexts();
    DialogService::PushAnswer(DialogService::Yes);
    answerFileDialog(picture("big.png"));
    QTest::mouseDClick(page->imgOrg_Logo, Qt::LeftButton);
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("图片过大"));
    const auto stores = titled("Interface_Org_Para_Function", "setorglogo");
    ASSERT_EQ(stores.size(), 1u);
    EXPECT_EQ(stores[0].role, Role::Central);
    // orgid names the owner of the picture and userorgid the organisation of the user. In the
    // cases above both were GZ01, so this is where a mix-up would show.
    EXPECT_EQ(stores[0].value("orgid"), "FS");
    EXPECT_EQ(stores[0].value("userorgid"), "GZ01");
    // The refusal had emptied the label, so a picture here can only come from the reload.
    EXPECT_FALSE(page->imgOrg_Logo->pixmap().isNull());

    // A file that cannot be read is refused before anything is sent.
    server().clearRequests();
    DialogService::ClearShownTexts();
    DialogService::PushAnswer(DialogService::Yes);
    // The file is deleted between the choice and the reading, which makes the read fail without
    // depending on file permissions.
    answerFileDialog(picture("gone.png"), true);
    page->imgOrg_LogoDblClick();
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("文件读入错误！"));
    EXPECT_TRUE(titled("Interface_Org_Para_Function", "setorglogo").empty());
    // The reload also follows a failed read, so the label does not stay on a file that was never
    // stored.
    EXPECT_EQ(server().requests("Interface_Game_Info_Func").size(), 1u);

    // No is no: nothing opens and nothing is sent.
    server().clearRequests();
    // No answer is prepared for the file dialog, as the No has to end the step before one opens.
    DialogService::PushAnswer(DialogService::No);
    page->imgOrg_LogoDblClick();
    EXPECT_TRUE(titled("Interface_Org_Para_Function", "setorglogo").empty());
}

TEST_F(ParaOrgTest, PicturesAreDeletedFromTheirCaptionOnlyWhenShown)
{
    // Accepts the deletes until the refusal is scripted further down. They go to the
    // organisation's own server, like its stored pictures.
    server().answer(Role::Org, "Interface_Org_Para_Function", Reply(), "clearorglogo");
    DM->Login.orgid = "GZ01";
    showUnlocked();
    struct Case {
        const char* image;
        const char* caption;
        const char* question;
    };
    const Case cases[] = {
        {"imgOrg_Title", "lbOrgTitle", "是否删除机构标题图片？"},
        {"imgInterface_Title", "lbInterfaceTitle", "是否删除客户端动画标题图片？"},
        {"imgOrg_Logo", "lbOrgLogo", "是否删除客户端机构徽标图片？"},
    };
    // Counts up with the cases and serves twice: as the expected phototype, so the cases must stay
    // in the order 1, 2, 3, and as the number of deletes sent so far.
    int kind = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        ++kind;
        auto* image = control<QLabel>(c.image);
        auto* caption = control<QLabel>(c.caption);
        image->clear();
        DialogService::ClearShownTexts();
        QTest::mouseDClick(caption, Qt::LeftButton);
        // With no picture there is nothing to delete, so the caption does not even ask.
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
        image->setPixmap(QPixmap(5, 5));
        DialogService::PushAnswer(DialogService::No);
        QTest::mouseDClick(caption, Qt::LeftButton);
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8(c.question)});
        // The No leaves the picture in place; the next double-click can then ask again.
        EXPECT_FALSE(image->pixmap().isNull());
        DialogService::PushAnswer(DialogService::Yes);
        QTest::mouseDClick(caption, Qt::LeftButton);
        EXPECT_TRUE(image->pixmap().isNull());
        const auto clears = titled("Interface_Org_Para_Function", "clearorglogo");
        // The log is not cleared between the cases, so the count grows by one each time. This also
        // shows that the No above sent nothing.
        ASSERT_EQ(clears.size(), static_cast<std::size_t>(kind));
        EXPECT_EQ(clears.back().value("phototype"), std::to_string(kind));
        EXPECT_EQ(clears.back().value("orgid"), "GZ01");
    }
    // A refusal keeps the picture; a locked panel takes no double-click.
    server().answer(Role::Org, "Interface_Org_Para_Function", Reply::error(-6, "删除失败"), "clearorglogo");
    // The label is filled again, since the loop has just deleted this picture and an empty one
    // would not be asked about.
    page->imgOrg_Logo->setPixmap(QPixmap(5, 5));
    DialogService::PushAnswer(DialogService::Yes);
    page->lbOrgLogoDblClick();
    EXPECT_EQ(DialogService::ShownTexts().last(), u8("删除失败"));
    // The label is emptied only after the server agreed, so the page keeps showing what is still
    // stored.
    EXPECT_FALSE(page->imgOrg_Logo->pixmap().isNull());
    // Qt does not deliver mouse events to disabled widgets, and disabling the panel disables its
    // children. Caption and picture are both tried, and neither may ask anything.
    page->plOrgPara->setEnabled(false);
    DialogService::ClearShownTexts();
    QTest::mouseDClick(page->lbOrgLogo, Qt::LeftButton);
    QTest::mouseDClick(page->imgOrg_Logo, Qt::LeftButton);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
}

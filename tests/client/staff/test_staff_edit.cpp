// Add, modify, save, close and delete: the requests key by key, the checks,
// the refresh, and what a failed or doubled command leaves.
#include "StaffTestSupport.h"
#include "DuringHeldCall.h"

#include "ComboEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

namespace {

// Keys that a coach registration adds after the common ones. The order counts, because the keys
// are compared as one string.
const char* kCoachBlock = "politics politicstime nation native school major education degree graduatetime teacherage "
                          "post professional professionaltime email remark";
// The judge's counterpart. Like the coach block it ends in email and remark, so remark occurs
// twice in either request.
const char* kJudgeBlock = "judgecardno judgecarddate judgeorg height weight shirtsize pantssize shoesize nation email remark";

// Builds the expected key string of a registration: the common keys, the block of the function if
// it has one, and functitle last.
std::string newKeys(const char* block, const char* title)
{
    std::string keys = "orgid staffid mstaffid stafftype functionpass unit sport name idcard adress department duty "
                       "mobile postalcode power coachtype isforeign gender birthday unittime dutytime dutytype "
                       "dutylevel remark class";
    // Competition staff have no block. Skipping the empty one avoids a double space, which would
    // make the comparison fail.
    if (*block)
        keys += std::string(" ") + block;
    return keys + " functitle";
}

// Every pair of the request's key, in order.
std::vector<std::string> valuesOf(const devserver::RecordedRequest& r, const std::string& key)
{
    // The pairs are walked by index because a key can occur more than once; a lookup by key gives
    // one value and would hide the second remark.
    std::vector<std::string> out;
    for (std::size_t i = 0; i < r.json->size(); ++i)
        if (r.json->keyAt(i) == key)
            out.push_back(r.json->at(i).valueText());
    return out;
}

}  // namespace

class StaffEditTest : public StaffTest {
protected:
    // Leaves a new record filled but unsaved. The coach type stays open, so a caller who wants the
    // coach save to pass must choose one first. The page has to be opened with adding allowed.
    void typeNew(const char* name, const char* idcard)
    {
        PageDrive::click(page->btnAddStaff);
        PageDrive::type(page->edtName_Staff, u8(name));
        PageDrive::type(page->edtIDCard_Staff, QString::fromLatin1(idcard));
        PageDrive::type(page->edtTele_Staff, "13900000000");
        // A manager's page opens with no unit chosen, so the first one is picked here.
        page->cmbUnit_Staff->setCurrentIndex(0);
        // The sport is found by its text; a text that is not in the list gives -1 and leaves the
        // sport unchosen.
        page->cmbSport_Staff->setCurrentIndex(page->cmbSport_Staff->findText(u8("田径")));
    }

    std::vector<devserver::RecordedRequest> saves(const char* method, const char* title)
    {
        return titled(method, title);
    }
};

TEST_F(StaffEditTest, NewCoachJudgeAndStaffRequests)
{
    const struct {
        int mode, type;
        const char* method;
        const char* title;
        const char* block;
    } cases[] = {
        {1, 23, "Interface_Coach_Function", "coachreg", kCoachBlock},
        {2, 27, "Interface_Coach_Function", "coachreg", kJudgeBlock},
        {10, 26, "Interface_Staff_Function", "staffreg", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title + std::to_string(c.mode));
        open(c.type, c.mode, true);
        // Each case uses its own identity number, since all three are saved in the same database
        // and the server refuses a number that is already registered.
        typeNew("新人", c.mode == 1 ? "110101199001011237" : c.mode == 2 ? "110101199001012344" : "110101199001013451");
        // The second entry is code 2, which the request must carry as coachtype.
        page->cmbCoachType->setCurrentIndex(1);
        // Judges and coaches have separate remark fields, and the one that belongs to the mode is
        // filled.
        if (c.mode == 2)
            page->edtRemark2->setText(u8("裁判备注"));
        else if (c.mode == 1)
            page->edtRemark->setText(u8("教练备注"));
        EXPECT_TRUE(page->edtName_Staff->hasFocus());
        EXPECT_TRUE(page->EditState->NewRecord());
        // Requests of the opening and of earlier cases are dropped, so that exactly one
        // registration can be expected.
        server().clearRequests();
        PageDrive::click(page->btnSave_Coach);
        const auto sent = saves(c.method, c.title);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(keysOf(sent[0]), newKeys(c.block, c.title));
        // A registration has no userid, while a modification sends one.
        EXPECT_TRUE(sent[0].value("userid").empty());
        // A new record has no id of its own yet, so staffid holds the signed-in manager. In a
        // modification the same key names the edited record.
        EXPECT_EQ(sent[0].value("staffid"), "S0001");
        EXPECT_EQ(sent[0].value("stafftype"), std::to_string(c.type));
        EXPECT_EQ(sent[0].value("coachtype"), "2");
        // Power and gender go out as empty values with their keys present, as the key string above
        // requires.
        EXPECT_EQ(sent[0].value("power"), "");
        EXPECT_EQ(sent[0].value("gender"), "");
        const std::vector<std::string> remarks = valuesOf(sent[0], "remark");
        // One field feeds both remark keys, the common one and the one in the block, so the same
        // text is expected twice.
        if (c.mode == 1)
            EXPECT_EQ(remarks, (std::vector<std::string>{"教练备注", "教练备注"}));
        else if (c.mode == 2) {
            EXPECT_EQ(remarks, (std::vector<std::string>{"裁判备注", "裁判备注"}));
        }
        // Saved: listed as new, shown, read-only.
        EXPECT_FALSE(page->EditState->Pending());
        // The saved record is appended, so it is the last item. On an empty list the index would
        // be -1 and the item null, which the next check catches.
        QListWidgetItem* last = page->ListAthletes->item(page->ListAthletes->count() - 1);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->text(), u8("新人\t\t新添加"));
        EXPECT_EQ(TDM::ListItemData(last, "statusint"), "1");
        EXPECT_EQ(page->ShownName, u8("新人"));
        EXPECT_TRUE(page->edtName_Staff->isReadOnly());
    }
}

TEST_F(StaffEditTest, ModifyRequestSendsEveryFieldAndTheStoredGender)
{
    signIn(22, 9);
    open(-40, 0, false, -2);
    // No query is run first: the opening with start -2 has already filled the list.
    show("S0502");
    PageDrive::click(page->btnModify_Staff);
    EXPECT_TRUE(page->EditState->Changing());
    PageDrive::type(page->edtDept_Staff, u8("体育科"));
    page->cmbUserPower_Staff->setCurrentIndex(1);
    server().clearRequests();
    PageDrive::click(page->btnSave_Coach);
    const auto sent = saves("Interface_Staff_Function", "infomodify");
    ASSERT_EQ(sent.size(), 1u);
    // Compared with a registration, userid and impowertime are added, and stafftype and isforeign
    // are gone.
    EXPECT_EQ(keysOf(sent[0]), "orgid userid mstaffid staffid unit sport name idcard adress department duty mobile "
                               "postalcode power coachtype gender birthday unittime dutytime dutytype dutylevel remark "
                               "class impowertime functionpass functitle");
    EXPECT_EQ(sent[0].value("staffid"), "S0502");
    EXPECT_EQ(sent[0].value("department"), "体育科");
    // Start and end of the period travel in one value, joined by a bar.
    EXPECT_EQ(sent[0].value("impowertime"), "2024-05-01 08:00:00|2024-05-01 12:00:00");
    EXPECT_EQ(page->edtDept_Staff->text(), u8("体育科"));
    EXPECT_TRUE(page->btnSave_Coach->isHidden());

    // Without a power chosen no power goes; a coach keeps its birthday though not foreign.
    open(23, 1, false);
    page->cmbSport->setCurrentIndex(page->cmbSport->findText(u8("田径")));
    page->RunStaffQuery();
    show("S0002");
    PageDrive::click(page->btnModify_Staff);
    // The birthday field is locked for this coach, yet its value must still be sent, or the save
    // would lose the stored date.
    EXPECT_FALSE(page->edtBirthday->isEnabled());
    server().clearRequests();
    PageDrive::click(page->btnSave_Coach);
    const auto coach = saves("Interface_Coach_Function", "infomodify");
    ASSERT_EQ(coach.size(), 1u);
    // The key itself is missing here. That differs from a registration, which sends power with an
    // empty value.
    EXPECT_FALSE(coach[0].json->find("power"));
    EXPECT_EQ(coach[0].value("birthday"), "1982-07-21");
    // A record without a period still sends the bar, with nothing on either side.
    EXPECT_EQ(coach[0].value("impowertime"), "|");
}

TEST_F(StaffEditTest, SaveChecksInOrder)
{
    open(23, 1, true);
    PageDrive::click(page->btnAddStaff);
    server().clearRequests();
    // Every save stops at its first failed check and shows one text. The steps below mend one
    // field at a time, so three saves give three texts in the order of the checks.
    PageDrive::click(page->btnSave_Coach);
    page->cmbSport_Staff->setCurrentIndex(0);
    PageDrive::click(page->btnSave_Coach);
    page->cmbCoachType->setCurrentIndex(0);
    // The combo takes free text; a title that is not one of its entries counts as not chosen.
    page->cmbProfessional->setEditText(u8("自创职称"));
    PageDrive::click(page->btnSave_Coach);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList({u8("请选择注册项目"), u8("请选择教练类别"), u8("请选择职称职级")}));
    EXPECT_TRUE(saves("Interface_Coach_Function", "coachreg").empty());
    // Refused saves send nothing and leave the new record open for input.
    EXPECT_TRUE(page->EditState->NewRecord());

    // The answer must be queued before the opening, because the switch to another function asks
    // about the pending record at once.
    DialogService::PushAnswer(DialogService::Yes);  // the new record goes
    open(-40, 0, false, -2);
    show("S0502");
    PageDrive::click(page->btnModify_Staff);
    // For an account the power is required, while a coach may be saved without one.
    page->cmbUserPower_Staff->setCurrentIndex(-1);
    // Cleared after the page switch, so that the earlier texts do not mix with the one expected
    // next.
    DialogService::ClearShownTexts();
    PageDrive::click(page->btnSave_Coach);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("请选择用户权限")});
}

TEST_F(StaffEditTest, RefreshAfterModifyShowsTheEditedRecord)
{
    open(23, 1, false);
    page->cmbSport->setCurrentIndex(page->cmbSport->findText(u8("田径")));
    page->RunStaffQuery();
    show("S0203");
    PageDrive::click(page->btnModify_Staff);
    // The scripted reply asks for a refresh, which the page must answer with a new list query.
    server().answerOnce(devserver::Role::Org, "Interface_Coach_Function",
                        devserver::Reply::rows(parsedJson(R"([{"needrefresh":"1"}])"), 8), "infomodify");
    // Drops the query made above, so that the one stafflist counted below is the refresh.
    server().clearRequests();
    PageDrive::click(page->btnSave_Coach);
    EXPECT_EQ(titled("Interface_Staff_Function", "stafflist").size(), 1u);
    EXPECT_EQ(page->ShownStaffId, "S0203");
    // The item is looked up again after the save, since the refresh fills the list anew. The
    // edited record must be the current item and not just the shown one.
    EXPECT_EQ(page->ListAthletes->currentItem(), listed("S0203"));
}

TEST_F(StaffEditTest, FailedSavesKeepEverythingAndTheRetrySendsTheSame)
{
    open(23, 1, true);
    typeNew("重试", "110101199202021116");
    page->cmbCoachType->setCurrentIndex(0);
    // Three ways to fail: the server refuses, the reply comes too late, and the reply arrives
    // without the staffid that a registration needs.
    const devserver::Reply failures[] = {
        devserver::Reply::error(-7, "服务器拒绝"),
        [] {
            devserver::Reply r = devserver::Reply::rows(parsedJson(R"([{"staffid":"S8888"}])"), 8);
            // The content of this reply is valid, so the delay alone makes it fail: 1500 ms
            // against the 400 ms set for the second round.
            r.delayMs = 1500;  // past the client's time-out
            return r;
        }(),
        devserver::Reply::rows(parsedJson(R"([{"other":"1"}])"), 8),
    };
    // The empty text marks the time-out, whose wording is not compared; one message is still
    // required.
    const QStringList texts = {u8("服务器拒绝"), QString(), u8("无效的接口数据！")};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The short limit applies to the second round alone. The others get 5000 ms, so that they
        // fail by their reply and not by time.
        DM->InterfaceClient->SetRequestTimeout(i == 1 ? 400 : 5000);
        server().answerOnce(devserver::Role::Org, "Interface_Coach_Function", failures[i], "coachreg");
        DialogService::ClearShownTexts();
        PageDrive::click(page->btnSave_Coach);
        ASSERT_EQ(DialogService::ShownTexts().size(), 1);
        if (!texts[i].isEmpty()) {
            EXPECT_EQ(DialogService::ShownTexts().front(), texts[i]);
        }
        // After each failure the input, the new-record flag, the editable fields and the save
        // button must all remain, and the panel must be usable again. Otherwise the user could not
        // retry.
        EXPECT_EQ(page->edtName_Staff->text(), u8("重试"));
        EXPECT_TRUE(page->EditState->NewRecord());
        EXPECT_FALSE(page->edtName_Staff->isReadOnly());
        EXPECT_FALSE(page->btnSave_Coach->isHidden());
        EXPECT_TRUE(page->plFunc_Athlete->isEnabled());
    }
    // The scripted replies are used up, so this save reaches the demo methods and really registers
    // the record.
    DM->InterfaceClient->SetRequestTimeout(5000);
    PageDrive::click(page->btnSave_Coach);
    // The three failed attempts are on record as well, which makes the retry the fourth request,
    // at index 3.
    ASSERT_TRUE(waitUntil([&] { return saves("Interface_Coach_Function", "coachreg").size() == 4u; }, 3000));
    const auto sent = saves("Interface_Coach_Function", "coachreg");
    EXPECT_EQ(keysOf(sent[3]), keysOf(sent[0]));
    EXPECT_EQ(sent[3].value("idcard"), sent[0].value("idcard"));
    EXPECT_FALSE(page->EditState->NewRecord());
    // The server refuses the same identity number again.
    typeNew("重试", "110101199202021116");
    page->cmbCoachType->setCurrentIndex(0);
    DialogService::ClearShownTexts();
    PageDrive::click(page->btnSave_Coach);
    // The retry stored this number, so a second registration with it is refused, and the server's
    // text is shown as it came.
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("该身份证号已注册！")});
}

TEST_F(StaffEditTest, DoubleClickOnSaveSendsOneRegistration)
{
    open(23, 1, true);
    typeNew("双击", "110101199303031110");
    page->cmbCoachType->setCurrentIndex(0);
    devserver::Reply slow = devserver::Reply::rows(parsedJson(R"([{"staffid":"S7777"}])"), 8);
    // The reply is held back so that the first save is still waiting when the second click
    // arrives.
    slow.held = true;
    server().answerOnce(devserver::Role::Org, "Interface_Coach_Function", slow, "coachreg");
    // The second click comes while the first waits for its reply.
    const TDuringHeldCall second(server(), [this] { QTest::mouseClick(page->btnSave_Coach, Qt::LeftButton); });
    PageDrive::click(page->btnSave_Coach);
    // Handles any click still queued before the requests are counted; a late second save would
    // otherwise be missed.
    QCoreApplication::processEvents();
    // Without this check a second click that never happened would also give a count of one.
    EXPECT_TRUE(second.ran());
    EXPECT_EQ(saves("Interface_Coach_Function", "coachreg").size(), 1u);
    QListWidgetItem* last = page->ListAthletes->item(page->ListAthletes->count() - 1);
    ASSERT_NE(last, nullptr);
    // The new item takes its id from the reply.
    EXPECT_EQ(TDM::ListItemData(last, "staffid"), "S7777");
}

TEST_F(StaffEditTest, CloseAsksPerFlagAndDeleteRemovesOnlyAfterTheServerAgreed)
{
    open(23, 1, true);
    page->cmbSport->setCurrentIndex(page->cmbSport->findText(u8("田径")));
    page->RunStaffQuery();
    PageDrive::click(page->btnAddStaff);
    // The list keeps an unsaved new record.
    clickItem(page->ListAthletes, page->ListAthletes->item(1));
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("未保存新添加的资料，请先保存！")});
    // No keeps the new record, Yes drops it. Each answer is queued before the click that asks.
    DialogService::PushAnswer(DialogService::No);
    PageDrive::click(page->btnClose);
    EXPECT_TRUE(page->EditState->NewRecord());
    DialogService::PushAnswer(DialogService::Yes);
    PageDrive::click(page->btnClose);
    EXPECT_FALSE(page->EditState->NewRecord());
    // With the new record dropped, the panel returns to the record of the current list item.
    EXPECT_EQ(page->ShownStaffId, TDM::ListItemData(page->ListAthletes->currentItem(), "staffid"));

    // A record in change mode whose fields the user edited is kept too.
    signIn(99, 99);
    open(23, 1, true);
    page->cmbSport->setCurrentIndex(page->cmbSport->findText(u8("田径")));
    page->RunStaffQuery();
    show("S0203");
    PageDrive::click(page->btnModify_Staff);
    PageDrive::type(page->edtDuty_Staff, u8("领队"));
    // Removes the texts of the closing questions, so that the list below holds the refusal alone.
    DialogService::ClearShownTexts();
    clickItem(page->ListAthletes, listed("S0002"));
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("未保存修改的资料，请先保存或主动放弃！")});
    EXPECT_EQ(page->ShownStaffId, "S0203");

    // Delete: refused keeps the item; agreed removes it and clears the panel.
    EXPECT_FALSE(page->btnDelete_Coach->isHidden());
    // The first delete is refused once; the second finds no scripted reply left and is carried out
    // by the demo methods.
    server().answerOnce(devserver::Role::Org, "Interface_Staff_Function", devserver::Reply::error(-2, "不能删除"),
                        "infodelete");
    DialogService::PushAnswer(DialogService::Yes);
    PageDrive::click(page->btnDelete_Coach);
    EXPECT_NE(listed("S0203"), nullptr);
    EXPECT_EQ(page->ShownStaffId, "S0203");
    // The question comes with every delete, so a second answer is needed.
    DialogService::PushAnswer(DialogService::Yes);
    PageDrive::click(page->btnDelete_Coach);
    const auto deletes = titled("Interface_Staff_Function", "infodelete");
    // The refused request counts too, hence two. The keys are read from the second, which
    // succeeded.
    ASSERT_EQ(deletes.size(), 2u);
    EXPECT_EQ(keysOf(deletes[1]), "orgid userid mstaffid staffid functionpass functitle");
    EXPECT_EQ(listed("S0203"), nullptr);
    EXPECT_TRUE(page->ShownStaffId.isEmpty());
    EXPECT_TRUE(page->edtName_Staff->text().isEmpty());
}

TEST_F(StaffEditTest, AddRefusedWithoutAStaffType)
{
    open(-35, 0, true);
    // The page type -35 is no type a record can be registered under, so the add stops before a new
    // record is started.
    PageDrive::click(page->btnAddStaff);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{u8("类别不明，无法添加！")});
    EXPECT_FALSE(page->EditState->NewRecord());
}

TEST_F(StaffEditTest, PageSwitchKeepsOrAsksForThePendingRecord)
{
    open(23, 1, true);
    // The record is complete but unsaved, so every opening below meets pending input.
    typeNew("切换", "110101199404041115");
    // Hidden and opened again with the same function: everything stays.
    page->LayoutForm->hide();
    open(23, 1, true);
    EXPECT_TRUE(page->EditState->NewRecord());
    EXPECT_EQ(page->edtName_Staff->text(), u8("切换"));
    // Another function asks; No keeps the page and its context.
    DialogService::PushAnswer(DialogService::No);
    open(27, 2, false);
    // Mode and type must both stay with the old function. If the refused switch changed them, the
    // kept record would be saved under the wrong one.
    EXPECT_EQ(page->FunctionMode, 1);
    EXPECT_EQ(page->StaffType, 23);
    EXPECT_EQ(page->edtName_Staff->text(), u8("切换"));
    EXPECT_EQ(page->lbFormTitle->text(), u8("教练员注册管理"));
    DialogService::PushAnswer(DialogService::Yes);
    open(27, 2, false);
    EXPECT_EQ(page->FunctionMode, 2);
    EXPECT_FALSE(page->EditState->Pending());
    EXPECT_TRUE(page->edtName_Staff->text().isEmpty());
    // A new session drops the input without a question.
    open(27, 2, true);
    typeNew("换人", "11010119950505111X");
    // Only the session changes: the function opened next is the same as before, which within one
    // session would have kept the input.
    signIn(20, 9, "S0501");
    DialogService::ClearShownTexts();
    open(27, 2, false);
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());
    EXPECT_FALSE(page->EditState->Pending());
    // The list goes as well, so the next user does not see records found by the last one.
    EXPECT_EQ(page->ListAthletes->count(), 0);
}

// The count says what the list holds: a deleted record leaves it, a saved new
// one joins it, down to an empty list and up again.
TEST_F(StaffEditTest, TheCountFollowsTheListThroughDeleteAndAdd)
{
    // A login of this power is offered the delete on a coach record.
    signIn(99, 99);
    open(23, 1, true);
    PageDrive::type(page->edtName_Search, u8("周文斌"));
    PageDrive::click(page->btnQuery);
    ASSERT_EQ(page->ListAthletes->count(), 1);
    EXPECT_EQ(page->lbAthleteCounts->text(), u8("共有：1 人"));
    // The query shows the first record found, so no click on the list is needed.
    ASSERT_EQ(page->ShownStaffId, "S0101");
    // The delete button is looked for in change mode, as it is offered on modify.
    PageDrive::click(page->btnModify_Staff);
    ASSERT_FALSE(page->btnDelete_Coach->isHidden());
    DialogService::PushAnswer(DialogService::Yes);
    PageDrive::click(page->btnDelete_Coach);
    EXPECT_EQ(page->ListAthletes->count(), 0);
    EXPECT_EQ(page->lbAthleteCounts->text(), u8("共有：0 人"));

    // The list is empty at this point, so the save must add the first item and raise the count
    // from 0 to 1.
    typeNew("新人", "110101199001011237");
    PageDrive::chooseItem(page->cmbCoachType, 1);
    PageDrive::click(page->btnSave_Coach);
    // If the save was refused, the texts shown to the user explain the failure.
    ASSERT_EQ(page->ListAthletes->count(), 1) << DialogService::ShownTexts().join('|').toStdString();
    EXPECT_EQ(page->lbAthleteCounts->text(), u8("共有：1 人"));
}

// Who may delete a record on modify: by function mode, the login's role and
// power, and the shown record's type and power.
TEST_F(StaffEditTest, ModifyOffersTheDeleteByModeRoleAndRecord)
{
    // Many rows come in pairs on either side of a limit. Role 22 with power 9 may delete S0507 at
    // record power 8 but not at 9; for the coach S0201 in mode 1, login power 99 is enough and 98
    // is not. Mode 3 refuses the same record even at 99.
    const struct {
        int mode, pageType;  // the page's set-up
        int flag, power;     // the login's role and power
        const char* staffId;
        const char* mobile;  // the record is found by its mobile number
        int recordPower;     // written to the record first; -1 keeps it
        bool deletable;
    } cases[] = {
        // Account modes, power 9 or more: a manager deletes unit, competing-unit and second-level unit accounts,
        {0, -35, 22, 9, "S0501", "13800000501", 9, true},
        {0, -35, 22, 9, "S0508", "13800000508", 9, true},
        {0, -35, 22, 9, "S0505", "13800000505", 9, true},
        {0, -35, 22, 8, "S0501", "13800000501", 9, false},
        {0, -35, 22, 9, "S0504", "13800000504", 2, false},
        // a declaring unit second-level unit accounts,
        {0, -35, 20, 9, "S0505", "13800000505", 9, true},
        {0, -35, 20, 9, "S0508", "13800000508", 2, false},
        // and each of these roles an account of its own type up to power 8.
        {0, -35, 22, 9, "S0507", "13800000507", 8, true},
        {0, -35, 22, 9, "S0507", "13800000507", 9, false},
        {0, -35, 20, 9, "S0501", "13800000501", 8, true},
        {0, -35, 20, 9, "S0501", "13800000501", 9, false},
        {9, 24, 24, 9, "S0508", "13800000508", 8, true},
        {9, 24, 24, 9, "S0508", "13800000508", 9, false},
        {0, -35, 30, 9, "S0504", "13800000504", 8, true},
        {0, -35, 30, 9, "S0504", "13800000504", 9, false},
        {0, -35, 34, 9, "S0505", "13800000505", 2, false},
        // Competition staff: power 9 or more.
        {10, 26, 22, 9, "S0401", "13800000401", -1, true},
        {10, 26, 22, 8, "S0401", "13800000401", -1, false},
        // Coach and judge records: power 99 or more, and a judge among the judges.
        {1, 23, 22, 99, "S0201", "13800000201", -1, true},
        {1, 23, 22, 98, "S0201", "13800000201", -1, false},
        {1, 23, 27, 9, "S0201", "13800000201", -1, false},
        {2, 27, 22, 99, "S0301", "13800000301", -1, true},
        {2, 27, 22, 98, "S0301", "13800000301", -1, false},
        {2, 27, 27, 1, "S0301", "13800000301", -1, true},
        {3, 23, 22, 99, "S0201", "13800000201", -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " role " << c.flag << "/" << c.power << " "
                                        << c.staffId << " at " << c.recordPower);
        // Passed accounts, so that a manager's search by number finds every one.
        if (c.recordPower >= 0)
            devserver::demoQuery(database, "update Info_Staff set Status = 4, OrgUserPower = ?1 where StaffID = ?2",
                                 {std::to_string(c.recordPower), c.staffId}, true);
        // The login changes after the record is written and before the opening, which takes role
        // and staff id from the session.
        signIn(c.flag, c.power);
        open(c.pageType, c.mode, false);
        // The mobile number goes into the name search field and narrows the list to the record
        // wanted.
        PageDrive::type(page->edtName_Search, QString::fromLatin1(c.mobile));
        PageDrive::click(page->btnQuery);
        show(c.staffId);
        // Modifying is open in every case; the cases differ in the delete button alone.
        ASSERT_FALSE(page->btnModify_Staff->isHidden());
        PageDrive::click(page->btnModify_Staff);
        EXPECT_EQ(!page->btnDelete_Coach->isHidden(), c.deletable);
        DialogService::PushAnswer(DialogService::Yes);
        PageDrive::click(page->btnClose);
        // Change mode must be over before the next case, whose opening would otherwise meet a
        // pending record.
        ASSERT_FALSE(page->EditState->Changing());
    }
}

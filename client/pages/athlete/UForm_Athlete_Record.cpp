// The record panel: one athlete read from the server and shown with the
// commands its rights allow, the cleared panel, and the fields locked or open.
#include "UForm_Athlete.h"
#include "ServerMethods.h"

#include "ComboEdit.h"
#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "DialogService.h"
#include "IDCardFmx.h"
#include "ItemListView.h"
#include "OptionalDateEdit.h"
#include "PhotoColumn.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A locked choice box keeps its text and takes no choice: an editable box's
// text is read-only, and clicks, wheel turns and keys are dropped.
class ComboLock : public QObject {
public:
    using QObject::QObject;
    // Locks or unlocks a box through one filter shared by all of them, created on first use and
    // owned by the application object, which must exist by then. The box itself stays enabled; its
    // state is also stored in the property locked.
    static void Set(QComboBox* box, bool locked)
    {
        static ComboLock* filter = nullptr;
        if (!filter)
            filter = new ComboLock(qApp);
        box->setProperty("locked", locked);
        if (box->lineEdit())
            box->lineEdit()->setReadOnly(locked);
        box->removeEventFilter(filter);
        if (box->lineEdit())
            box->lineEdit()->removeEventFilter(filter);
        if (locked) {
            box->installEventFilter(filter);
            // An editable box's line edit receives its own events, so it needs the filter as well
            // as the box.
            if (box->lineEdit())
                box->lineEdit()->installEventFilter(filter);
        }
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Tab and Shift+Tab pass, so the focus can still move through the panel; other key
            // presses are dropped, among them the arrows that would change the choice.
            return key != Qt::Key_Tab && key != Qt::Key_Backtab;
        }
        default:
            return false;
        }
    }
};

// The box shows the text, choosing the equal item (none when absent).
void showComboText(QComboBox* box, const QString& text)
{
    // The index is set before the text because setCurrentIndex rewrites the edit text. A stored
    // text that is not in the list gives index -1 and is still shown in an editable box; a box
    // that is not editable shows nothing for it.
    box->setCurrentIndex(box->findText(text, Qt::MatchExactly));
    if (box->isEditable())
        box->setEditText(text);
}

// A new control of the record panel, named, with its designed text if any.
template <typename T>
T* newControl(QWidget* parent, const char* name, const char* text = nullptr)
{
    // The parent owns the new control. The test on T is made at compile time because types such as
    // QWidget have no setText; for a type that is neither a label nor a button, a text passed in
    // is ignored.
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    if constexpr (std::is_base_of_v<QLabel, T> || std::is_base_of_v<QAbstractButton, T>)
        if (text)
            w->setText(QString::fromUtf8(text));
    return w;
}

}  // namespace

// Builds the record controls the form does not already hold, lists the fields whose changes are
// watched, and then connects the handlers. The connect calls stand at the end for a reason: a
// control that one of them uses has to exist by then, so new controls belong above them.
void TFrmAthlete::createRecordPanel()
{
    auto edit = [this](const char* name) {
        auto* e = LayoutForm->findChild<QLineEdit*>(QString::fromLatin1(name));
        // A field the form already holds under this name is taken over where it lies; a missing
        // one is made on plInfo. The name therefore decides which field is used, and a misspelt
        // one gives a new, empty field without an error.
        if (!e)
            e = newControl<QLineEdit>(plInfo, name);
        return e;
    };
    edtSchool_Athlete = edit("edtSchool_Athlete");
    edtSchoolReg = edit("edtSchoolReg");
    edtSchool_Time = edit("edtSchool_Time");
    edtTrainingTime = edit("edtTrainingTime");
    edtSchoolNum_Athlete = edit("edtSchoolNum_Athlete");
    edtPolice_Athlete = edit("edtPolice_Athlete");
    edtHousehold_Athlete = edit("edtHousehold_Athlete");
    edtNativePlace_Athlete = edit("edtNativePlace_Athlete");
    edtParantName_Athlete = edit("edtParantName_Athlete");
    edtParantTele_Athlete = edit("edtParantTele_Athlete");
    edtParantUnit_Athlete = edit("edtParantUnit_Athlete");
    edtParantAddress_Athlete = edit("edtParantAddress_Athlete");
    edtAddon = edit("edtAddon");
    edtDormRoomNo = edit("edtDormRoomNo");
    edtBedNo = edit("edtBedNo");
    edtCultureResult = edit("edtCultureResult");
    edtTrainingStart = edit("edtTrainingStart");
    edtTrainingEnd = edit("edtTrainingEnd");
    edtNationTime = edit("edtNationTime");
    edtNationTime2 = edit("edtNationTime2");
    edtGender_Athlete = edit("edtGender_Athlete");
    lbNationFlag = LayoutForm->findChild<QLabel*>(QStringLiteral("lbNationFlag"));
    lbNationFlag->setText(QStringLiteral("无注册号的点击此处标记注册"));
    lbNationFlag->setStyleSheet(QStringLiteral("color: #0000c0;"));
    lbUnitDeclare = LayoutForm->findChild<QLabel*>(QStringLiteral("lbUnitDeclare"));
    edtAddon->setPlaceholderText(QStringLiteral("不超过20字符"));
    // The save refuses a longer text: a cap on the field would cut a pasted or stored one unseen.
    for (QLineEdit* e : {edtSchool_Time, edtTrainingTime, edtNationTime, edtNationTime2})
        e->setPlaceholderText(QStringLiteral("格式:yyyy-mm"));
    for (QLineEdit* e : {edtTrainingStart, edtTrainingEnd})
        e->setPlaceholderText(QStringLiteral("格式:yyyy-mm-dd"));
    edtNationEnrollNo->setPlaceholderText(QStringLiteral("已注册无注册号填√"));

    // Name and identity number head the panel, above the unit and sport.
    auto put = [](QWidget* w, int x, int y, int width) {
        // A child added to a parent that is already on screen stays hidden until it is shown,
        // hence the call to show.
        w->setGeometry(x, y, width, 22);
        w->show();
    };
    auto* lbName = newControl<QLabel>(plInfo, "lbName_Athlete", "姓    名");
    auto* lbIdCard = newControl<QLabel>(plInfo, "lbIDCard_Athlete", "身份证号");
    auto* lbSport = newControl<QLabel>(plInfo, "lbSport_Athlete", "从训项目");
    for (QLabel* l : {lbName, lbIdCard, lbSport})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edtName_Athlete = newControl<QLineEdit>(plInfo, "edtName_Athlete");
    edtIDCard_Athlete = newControl<QLineEdit>(plInfo, "edtIDCard_Athlete");
    edtIDCard_Athlete->setPlaceholderText(QStringLiteral("18位数字，最后1位可为X"));
    // Positions are x, y and width: the name label covers 10 to 105, its field 108 to 208, the
    // number's label 216 to 278 and its field 282 to 455, so the four stand in one row without
    // overlapping.
    put(lbName, 10, 4, 95);
    put(edtName_Athlete, 108, 4, 100);
    put(lbIdCard, 216, 4, 62);
    put(edtIDCard_Athlete, 282, 4, 173);
    put(lbSport, 10, 56, 95);
    lbUnit_Athlete->setText(QStringLiteral("注册单位"));
    lbUnit_Athlete->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbAddress_Athlete->setText(QStringLiteral("出生地点"));
    lbAddress_Athlete->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The combo edits take typed text as well as a choice.
    for (QComboBox* box : {cmbUnit_Athlete, cmbSport_Athlete, cmbGrade_Athlete, cmbClassID, cmbAthleteFlag_Athlete,
                           cmbCounty, cmbQuality, cmbBoardFeelType, cmbBoardStandard, cmbDormBuildingNo,
                           cmbNationality}) {
        box->setEditable(true);
        // Typed text must not become a new item: ClassIds and AthleteFlagIds are matched to their
        // boxes by position, and an extra item would have no id.
        box->setInsertPolicy(QComboBox::NoInsert);
    }

    // The coach choice panels: the label, the list and the training team's command.
    for (auto [panel, label, combo, labelName, comboName] :
         {std::tuple{plAthlete_Coach, &lbCoach_Change, &cmbAthlete_Coach, "lbCoach_Change", "cmbAthlete_Coach"},
          {plAthlete_Coach2, &lbCoach_Change2, &cmbAthlete_Coach2, "lbCoach_Change2", "cmbAthlete_Coach2"}}) {
        // A widget takes a new layout just when it has none, so the old one is deleted first.
        // Deleting a layout leaves its widgets in place, and so the panel's own buttons are
        // deleted separately.
        delete panel->layout();
        for (QPushButton* old : panel->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
            delete old;
        auto* row = new QHBoxLayout(panel);
        row->setContentsMargins(0, 0, 0, 0);
        *label = newControl<QLabel>(panel, labelName, "带训教练");
        *combo = newControl<TComboEdit>(panel, comboName);
        row->addWidget(*label);
        row->addWidget(*combo, 1);
    }
    btnCoachFUnc = newControl<QPushButton>(plAthlete_Coach2, "btnCoachFUnc", "教练变更");
    plAthlete_Coach2->layout()->addWidget(btnCoachFUnc);
    for (QWidget* panel : {plAthlete_Coach, plAthlete_Coach2})
        panel->setFixedWidth(165);
    ListCoachHistory = newControl<TItemListView>(plCoachHistory, "ListCoachHistory");
    ListCoachHistory->setButtonWidth(40);
    // The cast is not checked: the panel's layout has to be a vertical box. The list goes in at
    // position 1 and takes the spare height.
    static_cast<QVBoxLayout*>(plCoachHistory->layout())->insertWidget(1, ListCoachHistory, 1);

    // The campus card row of the media column.
    auto* card = new QHBoxLayout(plSchoolCard);
    card->setContentsMargins(0, 0, 0, 0);
    card->addWidget(newControl<QLabel>(plSchoolCard, "lbSchoolCardNo", "关联校园卡"));
    edtSchoolCardNo = newControl<QLineEdit>(plSchoolCard, "edtSchoolCardNo");
    card->addWidget(edtSchoolCardNo, 1);
    btnStartCard = newControl<QPushButton>(plSchoolCard, "btnStartCard", "关联校园卡");
    btnDeleteCard = newControl<QPushButton>(plSchoolCard, "btnDeleteCard", "解除关联");
    card->addWidget(btnStartCard);
    card->addWidget(btnDeleteCard);

    // The school business request panel and the enrolment request panel, under the coach history.
    plRequest = newControl<QWidget>(plInfo, "plRequest");
    auto* request = new QVBoxLayout(plRequest);
    request->setContentsMargins(0, 0, 0, 0);
    lbRequestTitle = newControl<QLabel>(plRequest, "lbRequestTitle");
    lbRequestStatus = newControl<QLabel>(plRequest, "lbRequestStatus");
    request->addWidget(lbRequestTitle);
    request->addWidget(lbRequestStatus);
    // The input fields sit on a widget of their own, apart from the title, the status and the
    // decision buttons, so they can be enabled or disabled together; ClearAthletePanel disables
    // it.
    plRequestInfo = newControl<QWidget>(plRequest, "plRequestInfo");
    request->addWidget(plRequestInfo);
    auto* info = new QGridLayout(plRequestInfo);
    info->setContentsMargins(0, 0, 0, 0);
    lbStartTime = newControl<QLabel>(plRequestInfo, "lbStartTime", "开始日期");
    edtStartTime = newControl<TOptionalDateEdit>(plRequestInfo, "edtStartTime");
    lbEndTime = newControl<QLabel>(plRequestInfo, "lbEndTime", "截止日期");
    edtEndTime = newControl<TOptionalDateEdit>(plRequestInfo, "edtEndTime");
    lbRequestType = newControl<QLabel>(plRequestInfo, "lbRequestType", "类别");
    cmbRequestType = newControl<QComboBox>(plRequestInfo, "cmbRequestType");
    lbRequestRemark = newControl<QLabel>(plRequestInfo, "lbRequestRemark", "申请说明");
    edtRequestRemark = newControl<QLineEdit>(plRequestInfo, "edtRequestRemark");
    lbRequestTeam = newControl<QLabel>(plRequestInfo, "lbRequestTeam", "集训队伍");
    edtRequestTeam = newControl<QLineEdit>(plRequestInfo, "edtRequestTeam");
    btnRequestGo = newControl<QPushButton>(plRequestInfo, "btnRequestGo", "提交申请");
    int row = 0;
    for (auto [l, f] : {std::pair<QWidget*, QWidget*>{lbStartTime, edtStartTime}, {lbEndTime, edtEndTime},
                        {lbRequestType, cmbRequestType}, {lbRequestRemark, edtRequestRemark},
                        {lbRequestTeam, edtRequestTeam}}) {
        info->addWidget(l, row, 0);
        // row goes up with the second cell, so the five pairs fill rows 0 to 4 and the submit
        // button lands in row 5, under the fields.
        info->addWidget(f, row++, 1);
    }
    info->addWidget(btnRequestGo, row, 1);
    auto* decisions = new QHBoxLayout;
    request->addLayout(decisions);
    for (auto [ptr, name, text] : {std::tuple{&btnRequestApproveOK, "btnRequestApproveOK", "审核通过"},
                                   {&btnRequestApproveBack, "btnRequestApproveBack", "退回重审"},
                                   {&btnRequestApproveModify, "btnRequestApproveModify", "退回修改"},
                                   {&btnRequestApproveReturn, "btnRequestApproveReturn", "追回重审"},
                                   {&btnRequestApproveCancel, "btnRequestApproveCancel", "撤销申请"}}) {
        *ptr = newControl<QPushButton>(plRequest, name, text);
        decisions->addWidget(*ptr);
    }
    // Has to come before the loop, which places and hides plRequest2 as well as plRequest. Both
    // panels get the same rectangle.
    createEnrollRequestPanel();
    for (QWidget* panel : {plRequest, plRequest2}) {
        panel->setGeometry(10, 900, 440, 150);
        panel->hide();
    }

    // The fields whose changes reach edtName_AthleteChange. The identity number, gender, the birth
    // field and the culture result are not among them; for the culture result, ShowAthlete keeps
    // the loaded text in StoredMarks.
    RecordEdits = {edtName_Athlete, edtAddress_Athlete, edtSchool_Athlete, edtSchoolReg, edtSchool_Time,
                   edtTrainingTime, edtCoach_Athlete, edtSchoolNum_Athlete, edtPolice_Athlete, edtHousehold_Athlete,
                   edtNativePlace_Athlete, edtParantName_Athlete, edtParantTele_Athlete, edtParantUnit_Athlete,
                   edtParantAddress_Athlete, edtAddon, edtAthleteRemark, edtDormRoomNo, edtBedNo, edtTrainingStart,
                   edtTrainingEnd, edtNationEnrollNo, edtNationTime, edtNationTime2};
    // textChanged also fires when code sets a text, unlike textEdited, so filling or clearing the
    // panel runs the handler too, without any input by the user.
    for (QLineEdit* e : RecordEdits)
        connect(e, &QLineEdit::textChanged, this, [this, e] { edtName_AthleteChange(e); });
    createCommandRow();
    connectRecordKeys();
    connectCampusCard();
    connectIdentityCheck();
    connectAthleteFlags();
    connectCoaches();
    connectSchoolRequests();
    connectEnrollRequests();
}

// Puts the panel in its viewing state. Text fields become read-only but stay enabled, so their
// text can still be selected and copied; choice boxes are locked with ComboLock, apart from unit
// and sport, which are disabled outright. ClearAthletePanel ends with this call, so each newly
// loaded record starts out locked.
void TFrmAthlete::SetAthletePanelReadOnly()
{
    ModifyMode = 0;
    cmbUnit_Athlete->setEnabled(false);
    cmbSport_Athlete->setEnabled(false);
    for (QLineEdit* e : {edtName_Athlete, edtIDCard_Athlete, edtAddress_Athlete, edtSchool_Athlete, edtSchoolReg,
                         edtSchool_Time, edtCoach_Athlete, edtTrainingTime, edtSchoolNum_Athlete, edtPolice_Athlete,
                         edtHousehold_Athlete, edtParantName_Athlete, edtParantTele_Athlete, edtParantUnit_Athlete,
                         edtParantAddress_Athlete, edtNativePlace_Athlete, edtAddon, edtAthleteRemark})
        e->setReadOnly(true);
    for (QLineEdit* e : {edtName_Athlete, edtIDCard_Athlete, edtAddress_Athlete, edtSchool_Athlete, edtSchoolReg,
                         edtSchool_Time, edtCoach_Athlete, edtSchoolNum_Athlete, edtPolice_Athlete,
                         edtHousehold_Athlete, edtParantName_Athlete, edtParantTele_Athlete, edtParantUnit_Athlete,
                         edtParantAddress_Athlete, edtDormRoomNo, edtBedNo, edtTrainingStart, edtTrainingEnd})
        e->setEnabled(true);
    for (QLineEdit* e : {edtDormRoomNo, edtBedNo, edtTrainingStart, edtTrainingEnd, edtNationEnrollNo, edtNationTime,
                         edtNationTime2})
        e->setReadOnly(true);
    for (QComboBox* box : {cmbNationality, cmbGrade_Athlete, cmbCounty, cmbQuality, cmbBoardFeelType,
                           cmbBoardStandard, cmbDormBuildingNo, cmbClassID, cmbAthleteFlag_Athlete})
        ComboLock::Set(box, true);
}

// Opens the fields that SetAthletePanelReadOnly locks, apart from unit and sport, which stay
// disabled, and the coach field, which has its own rule below. ModifyMode is not touched, so a
// caller that starts an edit has to set it itself.
void TFrmAthlete::SetAthletePanelEditable()
{
    const LoginRecord& login = DM->Login;
    for (QLineEdit* e : {edtName_Athlete, edtIDCard_Athlete, edtAddress_Athlete, edtSchool_Athlete, edtSchoolReg,
                         edtSchool_Time, edtTrainingTime, edtSchoolNum_Athlete, edtPolice_Athlete,
                         edtHousehold_Athlete, edtParantName_Athlete, edtParantTele_Athlete, edtParantUnit_Athlete,
                         edtParantAddress_Athlete, edtNativePlace_Athlete, edtDormRoomNo, edtAthleteRemark, edtBedNo,
                         edtTrainingStart, edtTrainingEnd, edtAddon, edtNationEnrollNo, edtNationTime,
                         edtNationTime2})
        e->setReadOnly(false);
    for (QComboBox* box : {cmbNationality, cmbGrade_Athlete, cmbCounty, cmbQuality, cmbBoardFeelType,
                           cmbBoardStandard, cmbDormBuildingNo, cmbClassID, cmbAthleteFlag_Athlete})
        ComboLock::Set(box, false);
    // A sports school's coach is chosen through the coach panel.
    edtCoach_Athlete->setReadOnly(!NewRecordFlag && (login.orgfunctype == 6 || PageViewKind == 6));
    cmbUnitDeclare->setEnabled(login.userflag == 20 && login.userpower >= 9);
    if (shown(edtNationEnrollNo) && edtNationEnrollNo->text().isEmpty())
        lbNationFlag->show();
}

// Brings the panel back to no record: commands hidden, rights zeroed, fields emptied and locked.
// ShowAthlete calls it before each load, and a load that fails leaves the panel in this state, so
// the previous athlete's name, number and commands are gone by then.
void TFrmAthlete::ClearAthletePanel()
{
    // The guards first: resetting the controls below must never send a command.
    Guards = {};
    IdentityEnteredFlag = IdentityEditedFlag = IdentityRefused = false;
    CultureResultChanged = false;
    ScoreTypeEntered = false;
    for (QWidget* w : std::initializer_list<QWidget*>{
             btnApproveOK, btnApproveFail, btnApproveUndo, btnSave_Athlete, btnDeleteAthlete, btnDeclare,
             btnDeclareCancel, btnModify_Athlete, btnReport, plAthlete_Coach, plAthlete_Coach2, btnReturnSchool,
             btnSetNoFinger, btnMatchFinger, btnTeamManage, btnAthleteModify, btnToRecord, btnDeclareNoIDCard,
             btnRequest_School})
        w->hide();
    AthleteRecord& a = CurrentAthlete;
    // The rights go to zero with the record, so until ShowAthlete has read new ones no command can
    // rely on those of the athlete shown before.
    a.enableflag = a.enabletakefinger = a.haveidcard = a.needdiploma = a.enabletake = a.enabletakeaddon =
        a.enbalematch = 0;
    for (QComboBox* box : {cmbUnit_Athlete, cmbSport_Athlete}) {
        // A box with a single item takes it at once, as there is no other choice; with none or
        // several, nothing is chosen and typed text is emptied.
        box->setCurrentIndex(box->count() == 1 ? 0 : -1);
        if (box->count() != 1 && box->isEditable())
            box->setEditText(QString());
    }
    cmbUnitDeclare->setCurrentIndex(-1);
    cmbUnitDeclare->setEnabled(false);
    a.ScoreUnitText.clear();
    for (QLineEdit* e : {edtName_Athlete, edtIDCard_Athlete, edtAddress_Athlete, edtSchool_Athlete, edtSchoolReg,
                         edtSchool_Time, edtCoach_Athlete, edtTrainingTime, edtSchoolNum_Athlete, edtPolice_Athlete,
                         edtHousehold_Athlete, edtParantName_Athlete, edtParantTele_Athlete, edtParantUnit_Athlete,
                         edtNativePlace_Athlete, edtUnitDeclare, edtAddon, edtAthleteRemark, edtParantAddress_Athlete,
                         edtGender_Athlete, edtBirthYear, edtCultureResult})
        e->clear();
    edtUnitDeclare->setReadOnly(true);
    for (QCheckBox* c : {chkNonLocal, chkProfessional, chkAtSchool}) {
        c->setChecked(false);
        c->setEnabled(false);
    }
    for (QLineEdit* e : {edtGender_Athlete, edtBirthYear, edtCultureResult})
        e->setEnabled(false);
    for (QLabel* l : {lbStatus_Athlete, lbPhotoStatus, lbStatus_Finger, lbInfoStatus, lbEnrollID})
        l->clear();
    for (QLineEdit* e : {edtNationEnrollNo, edtNationTime, edtNationTime2})
        e->clear();
    showComboText(cmbGrade_Athlete, QString());
    if (cardFrame())
        cardFrame()->ClearCardFields();
    ClearAthleteMedia();
    for (QWidget* w : {plRemark_Athlete, plCoachHistory, static_cast<QWidget*>(btnPhotoTake),
                       static_cast<QWidget*>(btnPhotoDelete), static_cast<QWidget*>(btnPhotoMatch)})
        w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{lbStartTime, edtStartTime, lbEndTime, edtEndTime, lbRequestType,
                                                      cmbRequestType, lbRequestRemark, edtRequestRemark, lbRequestTeam,
                                                      edtRequestTeam, btnRequestGo})
        w->hide();
    // Disabled rather than hidden, so a panel shown again later brings them back unusable until
    // something enables them.
    for (QWidget* w : std::initializer_list<QWidget*>{plRequestInfo, btnRequestApproveOK, btnRequestApproveBack,
                                                      btnRequestApproveModify, btnRequestApproveReturn,
                                                      btnRequestApproveCancel, btnApproveOK2, btnApproveFail2,
                                                      btnApproveCancel})
        w->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{btnInfoEntry, btnQueryTotal, lbNationFlag, plApprove})
        w->hide();
    InfoEntryMode = 0;
    for (QComboBox* box : {cmbCounty, cmbQuality, cmbBoardFeelType, cmbBoardStandard, cmbDormBuildingNo, cmbClassID})
        showComboText(box, QString());
    for (QLineEdit* e : {edtDormRoomNo, edtBedNo, edtTrainingStart, edtTrainingEnd})
        e->clear();
    showComboText(cmbNationality, QString());
    lbRequestTitle->clear();
    lbRequestStatus->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{plRequest, plRequest2, btnRequestApplying, btnRequest,
                                                      plApproveButtons2, plBigImage})
        w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{btnStartCard, btnDeleteCard, edtSchoolCardNo})
        w->setEnabled(false);
    plSchoolCard->hide();
    plCoachTime->hide();
    CoachHistoryIndex = -1;
    SchoolRequestApprovalType = -1;
    a.approveback = a.isnonlocal = 0;
    // The id is emptied here, which is why ShowAthlete first copies the id it was given. unit is
    // not in the list and keeps its last value; QueryAthletes clears it itself when there is no
    // coach filter.
    for (QString* s : {&a.coachenroll, &a.sport, &a.athleteid, &a.name, &a.classname, &a.cardno, &a.idcard,
                       &a.schoolgrade})
        s->clear();
    AddingRecord = false;
    // Stands after the fields are emptied: emptying them fires textChanged and with it
    // edtName_AthleteChange, and what that leaves behind must not count for the next record.
    RecordState.Clear();
    SetAthletePanelReadOnly();
}

// Loads one athlete and fills the panel in a fixed order: clear, request, plain fields, status and
// rule flags, commands, then photos, requests and coaches. showCoachPanels and resetTestsForSport
// read CurrentAthlete instead of the reply, so it must be filled before they run. For user class 0
// the panel is just cleared.
void TFrmAthlete::ShowAthlete(const QString& shownId)
{
    // The id may be the current record's own, which clearing empties.
    const QString athleteId = shownId;
    ClearAthletePanel();
    if (PageUserClass == 0)
        return;
    const LoginRecord& login = DM->Login;
    JsonValue request = sessionHeadWithPass(login);
    request.add("functype", "1");
    request.add("functitle", "athleteinfo");
    request.add("athleteid", athleteId);
    request.add("infotype", QString::number(PageViewKind));
    const JsonValue* reply = DM->CallOrgBusy(kAthleteInfo, QString(), &request, false);
    QString message;
    const JsonValue* got = reply ? DM->ResultRowsMsg(reply, message) : nullptr;
    // No reply, a reply that is no array and an empty array are treated alike: the error text of
    // the call if there is one, else a fixed message, and the panel stays cleared.
    if (!got || !got->isArray() || got->size() == 0) {
        const QString error = DM->CallErrorText();
        DialogService::ShowMessage(error.isEmpty() ? QStringLiteral("没有读取到该运动员的资料！") : error);
        return;
    }
    // Other calls run between the reads below: the record reads its own copy.
    const JsonValue rowsCopy = *got;
    const JsonValue* rows = &rowsCopy;
    // The two short readers take row 0 of the copy, so the function works with one athlete even if
    // the reply holds more rows.
    auto text = [rows](const char* key) { return TDM::ArrayText(rows, 0, QString::fromLatin1(key)); };
    auto number = [rows](const char* key) { return TDM::ArrayInt(rows, 0, QString::fromLatin1(key)); };
    AthleteRecord& a = CurrentAthlete;
    const int flag = login.userflag, power = login.userpower, code = PageFunctionCode, view = PageViewKind;

    // Identity, unit and sport.
    a.athletetype = number("athletetype");
    a.enrolltype = number("enrolltype");
    a.ScoreUnitText = AthleteRecord::ScoreUnitTextOf(text("scoreunit"), text("scoreratio"), text("scoreperiod"));
    showComboText(cmbUnit_Athlete, text("unit"));
    showComboText(cmbSport_Athlete, text("sport"));
    a.schoolgrade = text("schoolgrade");
    showComboText(cmbGrade_Athlete, a.schoolgrade);
    // The record answers for the athlete asked for, should its row leave the id out.
    a.athleteid = text("athleteid").isEmpty() ? athleteId : text("athleteid");
    a.unit = text("unit");
    a.oldunit = text("oldunit");
    a.unit2 = text("unit2");
    a.sport = text("sport");
    // Takes the first athlete's sport and keeps it: later records do not replace it once it is
    // set.
    if (AthletePageSport.isEmpty())
        AthletePageSport = a.sport;
    a.enbalematch = number("enbalematch");
    a.trainingplace = text("trainingplace");
    a.name = text("name");
    a.idcard = text("idcard");
    edtName_Athlete->setText(a.name);
    edtIDCard_Athlete->setText(a.idcard);
    a.cardno = text("cardno");
    edtAddress_Athlete->setText(text("birthaddress"));

    // School and coach, by the first rule that holds.
    if (code == 1 || code == 2) {
        // Under these two codes the coach comes from curcoach, while the branches below read
        // coach. User flag 30 sees school here, other users curschool.
        edtSchool_Athlete->setText(flag == 30 ? text("school") : text("curschool"));
        edtSchool_Time->setText(text("schoolstarttime"));
        edtCoach_Athlete->setText(text("curcoach"));
    } else if (view == 2 && a.athletetype == 12 && (flag == 23 || flag == 30 || !PageSchoolId.isEmpty())) {
        edtSchool_Athlete->setText(text("school"));
        edtSchool_Time->setText(text("schoolstarttime"));
        edtCoach_Athlete->setText(text("coach"));
    } else {
        edtSchool_Athlete->setText(text("curschool"));
        edtSchool_Time->setText(text("schoolstarttime"));
        edtCoach_Athlete->setText(text("coach"));
    }
    edtSchoolReg->setText(text("schoolreg"));
    a.coachenroll = text("coachenroll");
    edtTrainingTime->setText(text("trainingtime"));
    edtAddon->setText(text("addoninfo"));
    showComboText(cmbNationality, text("nationality"));
    edtAthleteRemark->setText(text("athleteremark"));
    // The rules are reset as a whole before the new values go in, so a flag not read below cannot
    // keep the last athlete's value. fingerstatus is set right after, and a reset placed further
    // down would lose it.
    ShownRules = {};
    ShownRules.fingerstatus = text("fingerstatus");

    // Sports-school and family fields.
    auto family = [&] {
        edtSchoolNum_Athlete->setText(text("schoolid"));
        edtPolice_Athlete->setText(text("policestation"));
        edtHousehold_Athlete->setText(text("householdno"));
        edtParantName_Athlete->setText(text("parentname"));
        edtParantTele_Athlete->setText(text("parenttele"));
        edtParantUnit_Athlete->setText(text("parentunit"));
        edtParantAddress_Athlete->setText(text("familyaddress"));
    };
    // The first layout that fits decides which fields are filled. Sports schools get the coach
    // history in place of the family fields. The tests overlap, so their order counts: view 1 on a
    // page with PageSchoolId set takes the second branch and gets the family fields alone.
    if (login.orgfunctype == 6 || view == 6) {
        HistoryListKind = 0;
        showComboText(cmbCounty, text("fromcounty"));
        showComboText(cmbQuality, text("quality"));
        fillCoachHistory(TDM::ArrayJson(rows, 0, QStringLiteral("schoolcoachlist")));
    } else if (view == 1 || code == 1 || code == 2) {
        family();
    } else if (view == 2 || (a.athletetype == 12 && (flag == 30 || (flag == 23 && login.isschoolcoach)))
               || !PageSchoolId.isEmpty()) {
        cmbClassID->setCurrentIndex(ClassIds.indexOf(text("classid")));
        family();
        // setEditText changes the text and not the index, so these boxes show the stored value
        // without an item being chosen; their index says nothing about the record.
        cmbCounty->setEditText(text("fromcounty"));
        cmbQuality->setEditText(text("quality"));
        cmbBoardFeelType->setEditText(text("boardfeetype"));
        cmbBoardStandard->setEditText(text("boardstandard"));
        cmbDormBuildingNo->setEditText(text("dormbuildingno"));
        edtDormRoomNo->setText(text("dormroomno"));
        a.classname = text("classname");
        edtCultureResult->setText(text("cultureresult"));
        edtBedNo->setText(text("bedno"));
    } else if (view == 3 || a.athletetype == 22 || a.athletetype == 25) {
        edtSchoolNum_Athlete->setText(text("schoolid"));
    } else {
        family();
    }
    edtNativePlace_Athlete->setText(text("nativeplace"));
    a.gender = text("gender");
    edtGender_Athlete->setText(a.gender);
    a.birthyear = text("birthyear");
    edtNationEnrollNo->setText(text("enrollid_state"));
    edtNationTime->setText(text("enrolltime_state"));
    edtNationTime2->setText(text("enrolltime_state2"));

    // The birth field: age, or date of birth for passports and sports-school athletes.
    if ((view != 2 && view != 6) || a.athletetype != 12) {
        const QString prefix = a.idcard.toUpper().left(2);
        if (a.birthyear.isEmpty()
            && (prefix == QLatin1String("P-") || prefix == QLatin1String("M-") || prefix == QLatin1String("H-"))) {
            lbBirthYear->setText(QStringLiteral("出生年月"));
            edtBirthYear->setPlaceholderText(QStringLiteral("无出生年月"));
            edtBirthYear->setText(QStringLiteral("[") + a.birthyear);
        } else {
            lbBirthYear->setText(QStringLiteral("参赛年龄"));
            edtBirthYear->setPlaceholderText(QStringLiteral("无参赛年龄"));
            edtBirthYear->setText(a.birthyear);
        }
    } else {
        // Type 12 in view 2 or 6 shows the full date of birth, and this branch alone fills the
        // athlete flag and the training dates.
        lbBirthYear->setText(QStringLiteral("出生年月"));
        edtBirthYear->setPlaceholderText(QStringLiteral("无出生年月"));
        edtBirthYear->setText(text("birthday"));
        cmbAthleteFlag_Athlete->setCurrentIndex(AthleteFlagIds.indexOf(text("athleteflag")));
        edtTrainingStart->setText(text("trainingstart"));
        edtTrainingEnd->setText(text("trainingend"));
    }

    // Status.
    a.statusint = number("statusint");
    a.schoolstatusint = number("schoolstatusint");
    a.currentrequestid = number("currentrequestid");
    a.enableflag = number("enableflag");
    a.approveback = number("approveback");
    a.needdiploma = number("needdiploma");
    a.enabletake = number("enabletake");
    a.enabletakeaddon = number("enabletakeaddon");
    a.enabletakefinger = number("enabletakefinger");
    ShownRules.fingercounts = number("fingercounts");
    ShownRules.nofingerflag = text("nofingerflag");
    ShownRules.hasidcard = number("hasidcard");
    ShownRules.status = text("status");
    // Each pair names a RecordRules field and the column it is read from, so a new rule needs one
    // more pair and no further code here. The fields must share one type, since the list takes its
    // type from the first pair.
    for (auto [field, key] : {std::pair{&RecordRules::enablemodify, "enablemodify"},
                              {&RecordRules::enabledeclare, "enabledeclare"},
                              {&RecordRules::enabledeclareundo, "enabledeclareundo"},
                              {&RecordRules::enableapprove, "enableapprove"},
                              {&RecordRules::enableapproveundo, "enableapproveundo"},
                              {&RecordRules::enableattachenroll, "enableattachenroll"},
                              {&RecordRules::enablerequestenroll, "enablerequestenroll"},
                              {&RecordRules::enablerequest, "enablerequest"},
                              {&RecordRules::enablerequestapprove, "enablerequestapprove"},
                              {&RecordRules::changedeclare, "changedeclare"},
                              {&RecordRules::changetype, "changetype"}})
        ShownRules.*field = number(key);
    const int nonLocal = number("isnonlocal");
    // Negative values count as local: -1 becomes 0, while 2 stays 2. The box below shows the yes
    // or no; isnonlocal keeps the number.
    a.isnonlocal = nonLocal < 1 ? 0 : nonLocal;
    chkNonLocal->setChecked(a.isnonlocal > 0);
    chkProfessional->setChecked(number("isprofessional") > 0);
    if (shown(chkAtSchool))
        chkAtSchool->setChecked(number("fromschoolflag") > 0);
    lbStatus_Athlete->setText(ShownRules.status);
    const QString photoStatus = text("photostatus");
    lbPhotoStatus->setText(photoStatus.isEmpty() ? QStringLiteral("尚未录入图片资料") : photoStatus);
    a.haveidcard = number("haveidcard") >= 1 ? 1 : 0;
    lbStatus_Finger->setText((a.haveidcard ? QStringLiteral("已关联身份证") : QStringLiteral("未关联身份证"))
                             + (ShownRules.fingerstatus.isEmpty() ? QStringLiteral("...未采集指纹")
                                                                  : QStringLiteral("...") + ShownRules.fingerstatus));

    // The registration line.
    auto registrationLine = [&] {
        QString line = QStringLiteral("注册号:") + text("enrollid") + QStringLiteral(" ");
        if (!a.cardno.isEmpty() && power >= 6)
            line += QStringLiteral(" 注册证号:") + a.cardno + QStringLiteral(" ");
        lbEnrollID->setText(line);
        if (shown(lbInfoStatus))
            lbInfoStatus->setText(text("infostatus"));
    };
    // The calls that show this record's commands lie between this Reset and the Finish near the
    // end, so a further group of commands has to be shown between the two as well.
    CommandBar.Reset();
    // Code 8 shows the registration line alone, code 35 has its own commands and code 25 gets
    // neither; the remaining codes go through the full set.
    if (code == 8) {
        registrationLine();
    } else if (code == 35) {
        ShowFunction35Commands();
    } else if (code != 25) {
        ShowCaptureCommands();
        registrationLine();
        if (view == 2 && flag == 30 && power >= 5 && login.schooladminmode > 0) {
            edtSchoolCardNo->setText(text("schoolcardno"));
            const bool empty = edtSchoolCardNo->text().trimmed().isEmpty();
            // The two buttons exclude each other: a stored card number can be released, an empty
            // one can be linked. A number made of blanks counts as empty.
            btnStartCard->setEnabled(empty);
            btnDeleteCard->setEnabled(!empty);
            plSchoolCard->show();
        }
        // The second-level unit.
        if (shown(cmbUnitDeclare)) {
            const JsonValue* units = TDM::ArrayJson(rows, 0, QStringLiteral("unitdeclarelist"));
            if (a.unit != DeclareUnitsFor && units && units->isArray()) {
                cmbUnitDeclare->clear();
                for (int i = 0, n = static_cast<int>(units->size()); i < n; ++i)
                    cmbUnitDeclare->addItem(TDM::ArrayText(units, i, QStringLiteral("unitname")));
                DeclareUnitsFor = a.unit;
            }
            cmbUnitDeclare->setCurrentIndex(cmbUnitDeclare->findText(a.unit2, Qt::MatchExactly));
            edtUnitDeclare->clear();
            const bool chooses = power >= 9 && PageEditMode == 3;
            cmbUnitDeclare->setEnabled(chooses);
            if (lbUnitDeclare)
                lbUnitDeclare->setStyleSheet(chooses ? QStringLiteral("color: rgb(0,128,0);")
                                                     : QStringLiteral("color: rgb(0,0,0);"));
        } else if (shown(edtUnitDeclare)) {
            edtUnitDeclare->setText(a.unit2);
        } else {
            cmbUnitDeclare->setCurrentIndex(-1);
            edtUnitDeclare->clear();
        }
        ShowRecordCommands();
        // Shown for types below 20 and for 29: type 12 has the card frame, type 22 does not.
        myIDCardFrame->setVisible(a.athletetype < 20 || a.athletetype == 29);
        ShowRequestCommands();
    }
    // Enrolment business requests: the latest one, read-only (not in the registration review).
    if (code != 2)
        ShowEnrollRequest(rows);

    // Photo kinds of the record's type, taken once per type.
    const JsonValue* kinds = TDM::ArrayJson(rows, 0, QStringLiteral("phototitles"));
    // The kinds depend on the athlete's type and are kept while the type stays the same, so moving
    // through athletes of one type does not refill the box.
    if (a.athletetype != PhotoTitlesType && kinds && kinds->isArray()) {
        TPhotoKinds::Fill(cmbPhotoTitles, PhotoTitleIds, PhotoTitleWidths, PhotoTitleHeights, kinds);
        PhotoTitlesType = a.athletetype;
        // The added kind goes into the box and into the lists of ids, widths and heights, which
        // belong together by position; leaving one out would shift the values of later entries.
        if (flag == 22 && (code == 3 || code == 9)) {
            cmbPhotoTitles->addItem(QStringLiteral("骨龄采集照片"));
            PhotoTitleIds << QStringLiteral("92");
            PhotoTitleWidths << QStringLiteral("0");
            PhotoTitleHeights << QStringLiteral("0");
        }
    }
    cmbPhotoTitles->setCurrentIndex(-1);
    ShowAthleteMedia(rows);
    if (code != 8)
        ShowReportCommands();
    ShowNoIDCardCommand();
    // The open school request, whose approval type the further modify rules read.
    if (code != 1 && code != 2 && code != 8 && code != 35)
        ShowSchoolRequest(text("schoolid"));
    if (code != 1 && code != 2 && code != 8 && code != 35)
        ShowFurtherModifyCommands();
    // The coach panels and the tests come after CurrentAthlete is filled, as both go by its sport;
    // showCoachPanels also looks at the history list that fillCoachHistory filled above.
    if (code != 8) {
        showCoachPanels(text("coachstaffname"), text("schoolcoach"));
        resetTestsForSport();
    }
    if (code == 42)
        showGunSection();
    CommandBar.Finish();
    // Taken last, once the boxes have their loaded values, as the state against which a later
    // change can be told.
    StoredMarks = {chkNonLocal->isChecked(), chkProfessional->isChecked(), chkAtSchool->isChecked(),
                   edtCultureResult->text()};
}

void TFrmAthlete::fillCoachHistory(const JsonValue* coaches)
{
    TItemListView::Fill fill(ListCoachHistory);
    if (!coaches || !coaches->isArray())
        return;
    for (int i = 0, n = static_cast<int>(coaches->size()); i < n; ++i) {
        auto v = [&](const char* key) { return TDM::ArrayText(coaches, i, QString::fromLatin1(key)); };
        // Just the text 0 means no, so an empty or missing value counts as head coach, and
        // likewise as in charge.
        const bool head = v("ismain") != QLatin1String("0");
        const bool inCharge = v("isduty") != QLatin1String("0");
        JsonValue data = JsonValue::object();
        for (const char* key : {"staffid", "ismain", "isduty", "id", "startdate", "enddate"})
            data.add(key, v(key));
        // Example: ismain 1 and isduty 0 give a head coach marked 【已解除】, and the row's button
        // reads 恢复; a coach still in charge gets 解除. The button thus names the change away from
        // the current state.
        ListCoachHistory->AddItem(v("name") + (head ? QStringLiteral("\t主教练") : QStringLiteral("\t次教练"))
                                      + (inCharge ? QStringLiteral("\t【在教】") : QStringLiteral("\t【已解除】")),
                                  QStringLiteral("起始时间:") + v("startdate") + QStringLiteral("\t截止时间:")
                                      + v("enddate"),
                                  std::move(data), inCharge ? QStringLiteral("解除") : QStringLiteral("恢复"));
    }
}

// Picks the coach panel that fits the page, loads its list when the sport has changed, selects the
// athlete's coach and decides whether the choice is open. It relies on ClearAthletePanel having
// hidden both panels, since a branch that shows one leaves the other as it is.
void TFrmAthlete::showCoachPanels(const QString& coachStaffName, const QString& schoolCoach)
{
    const LoginRecord& login = DM->Login;
    const int power = login.userpower, view = PageViewKind;
    const AthleteRecord& a = CurrentAthlete;
    // Example: type 12 in view 2 for user class 30 is a school view; type 16 is not, unless the
    // user class is 23 with power 3, for which the type does not matter.
    const bool schoolView = (view == 2 || view == 6)
                            && ((a.athletetype == 12
                                 && (PageUserClass == 30 || PageUserClass == 22 || PageUserClass == 20))
                                || (PageUserClass == 23 && power == 3));
    auto mayChange = [&](int userClass) {
        // Powers 2, 6 and 9 upward may change the coach; 7 and 8 may not, so this is not a simple
        // threshold. It also needs edit mode 3.
        return PageEditMode == 3 && PageUserClass == userClass && (power == 2 || power == 6 || power >= 9);
    };
    auto loadCoaches = [&](const char* title, std::initializer_list<QComboBox*> boxes) {
        for (QComboBox* box : boxes)
            box->clear();
        // The ids are emptied with the boxes and filled in the same loop, so a box's index is also
        // the index of the coach's staff id.
        CoachStaffIdList.clear();
        JsonValue request = sessionHeadWithPass(login);
        request.add("functitle", title);
        // Wrapped in a QByteArray so that the letters are compared; == on two const char pointers
        // would compare addresses.
        if (QByteArray(title) == "coachlistunit") {
            request.add("unit", a.unit);
            request.add("schoolid", "");
        } else {
            request.add("schoolid", PageSchoolId);
        }
        request.add("status", "-1");
        request.add("sport", a.sport);
        request.add("addon", " a.Status in (0,2,4) ");
        if (const JsonValue* reply = DM->CallOrg(kSchool, QString(), &request)) {
            for (int i = 0, n = DM->RowCount(reply); i < n; ++i) {
                for (QComboBox* box : boxes)
                    box->addItem(DM->ValueText(reply, i, QStringLiteral("name")));
                CoachStaffIdList << DM->ValueText(reply, i, QStringLiteral("staffid"));
            }
        }
        // Adding the first item to an empty box chooses it, so the choice is taken back here;
        // otherwise the first coach would appear as the athlete's.
        for (QComboBox* box : boxes)
            box->setCurrentIndex(-1);
        CoachListSport = a.sport;
    };
    auto label = [](QLabel* l, QWidget* panel, bool change) {
        l->setText(change ? QStringLiteral("变更带训教练") : QStringLiteral("带训教练"));
        panel->setEnabled(change);
    };
    if (!schoolView) {
        if (a.athletetype == 12 || (PageUserClass != 22 && PageUserClass != 20) || view == 3 || view == 5) {
            plAthlete_Coach->hide();
            plAthlete_Coach2->hide();
            return;
        }
        // True while code, not the user, changes the boxes. A return added between here and the
        // reset has to reset it too.
        CoachListLoading = true;
        if (a.sport != CoachListSport)
            loadCoaches("coachlistunit", {cmbAthlete_Coach});
        const bool change = mayChange(30) || mayChange(20);
        if (view == 6) {
            // The training team's panel lists the same coaches.
            if (cmbAthlete_Coach2->count() != cmbAthlete_Coach->count()) {
                cmbAthlete_Coach2->clear();
                for (int i = 0; i < cmbAthlete_Coach->count(); ++i)
                    cmbAthlete_Coach2->addItem(cmbAthlete_Coach->itemText(i));
            }
            plAthlete_Coach2->show();
            cmbAthlete_Coach2->setCurrentIndex(cmbAthlete_Coach2->findText(coachStaffName, Qt::MatchExactly));
            label(lbCoach_Change2, plAthlete_Coach2, change);
        } else {
            plAthlete_Coach->show();
            cmbAthlete_Coach->setCurrentIndex(cmbAthlete_Coach->findText(coachStaffName, Qt::MatchExactly));
            // The position of the stored coach, -1 if the list does not have the name. It is kept
            // apart because the box's own index moves with the user's choice.
            ShownCoachIndex = cmbAthlete_Coach->currentIndex();
            label(lbCoach_Change, plAthlete_Coach, change);
        }
        CoachListLoading = false;
        return;
    }
    CoachListLoading = true;
    if (a.sport != CoachListSport)
        loadCoaches("coachlist", {cmbAthlete_Coach, cmbAthlete_Coach2});
    if (view == 6 || login.orgfunctype == 6) {
        edtCoach_Athlete->setText(schoolCoach);
        cmbAthlete_Coach2->setCurrentIndex(-1);
        if (mayChange(30)) {
            plAthlete_Coach2->show();
            label(lbCoach_Change2, plAthlete_Coach2, true);
            // label enables the whole panel, and the button is set separately after it: user class
            // 30 changes the coach through the box, while class 23 with power 3 gets the button as
            // well.
            btnCoachFUnc->setEnabled(false);
        } else if (PageEditMode == 3 && PageUserClass == 23 && power == 3) {
            plAthlete_Coach2->show();
            label(lbCoach_Change2, plAthlete_Coach2, true);
            btnCoachFUnc->setEnabled(true);
        } else {
            plAthlete_Coach2->hide();
            label(lbCoach_Change2, plAthlete_Coach2, false);
            btnCoachFUnc->setEnabled(false);
        }
        // Counts the rows that fillCoachHistory added earlier in ShowAthlete, so that call must
        // come first; an empty history keeps its panel hidden.
        if (ListCoachHistory->count() > 0)
            plCoachHistory->show();
    } else {
        plAthlete_Coach->show();
        cmbAthlete_Coach->setCurrentIndex(cmbAthlete_Coach->findText(coachStaffName, Qt::MatchExactly));
        ShownCoachIndex = cmbAthlete_Coach->currentIndex();
        // A power of 10 or more is enough here by itself, without edit mode 3 or user class 30.
        label(lbCoach_Change, plAthlete_Coach, mayChange(30) || power >= 10);
    }
    CoachListLoading = false;
}

void TFrmAthlete::resetTestsForSport()
{
    const QString sport = CurrentAthlete.sport;
    // Records of the same sport keep the chosen test type and the ticks, so the user can go from
    // athlete to athlete without choosing them again.
    if (sport == TestTypesSport)
        return;
    cmbTestTypes->setCurrentIndex(-1);
    TestTypesSport = sport;
    for (QCheckBox* c : TestChecks + OutlineChecks) {
        c->setChecked(false);
        c->hide();
    }
    // With another tab open the checks stay hidden and no types are fetched here.
    if (TabControl1->currentWidget() == tabOutlineResult)
        LoadOutlineTypes();
}

void TFrmAthlete::showGunSection()
{
    const QString unit = CurrentAthlete.unit;
    if (shown(plAthlete_Guns) && unit != DeclareUnitsFor) {
        DeclareUnitsFor = unit;
        cmbAthlete_Guns->clear();
        // Organisation and unit go through QuotedSql because they are put into the SQL as text; a
        // quote in a unit's name would otherwise end the literal.
        const QString sql = QStringLiteral("select GunID, GunType from Info_Guns where OrgID=")
                            + TInterfaceFunc::QuotedSql(DM->Login.orgid) + QStringLiteral(" and UnitName=")
                            + TInterfaceFunc::QuotedSql(unit) + QStringLiteral(" order by GunType, GunID");
        // A failed query gives null and leaves the box empty. An item holds the type, a bar and
        // the id, so type A with id 7 reads A|7.
        if (const JsonValue* guns = DM->QuerySql(QStringLiteral("GunID;GunType"), sql))
            for (int i = 0, n = static_cast<int>(guns->size()); i < n; ++i)
                cmbAthlete_Guns->addItem(TDM::ArrayText(guns, i, QStringLiteral("GunType")) + QStringLiteral("|")
                                         + TDM::ArrayText(guns, i, QStringLiteral("GunID")));
        cmbAthlete_Guns->setCurrentIndex(-1);
    }
    plCoachHistory->show();
    LoadAthleteGuns(CurrentAthlete.athleteid);
}

// Adds a new athlete to the list without another query and opens it through the click handler. The
// data carries part of the keys that fillAthleteList writes, under the same names; idcard,
// birthyear, gender, coach, requestid and enrolltype are missing until the list is queried again.
void TFrmAthlete::AddAthleteListItem(const QString& athleteId, const QString& name, const QString& unit,
                                     const QString& sport, int athleteType)
{
    // Cleared before the handler below runs and before a further query, because btnQueryClick
    // refuses to start while it is set.
    NewRecordFlag = false;
    JsonValue data = JsonValue::object();
    data.add("athleteid", athleteId);
    data.add("name", name);
    data.add("athletetype", QString::number(athleteType));
    data.add("unit", unit);
    data.add("sport", sport);
    data.add("statusint", "1");
    QListWidgetItem* item = ListAthletes->AddItem(name + "\t\t新添加", unit + "\t" + sport, std::move(data));
    ListAthletes->setCurrentItem(item);
    // setCurrentItem does not raise a click, so the handler is called directly, with a null first
    // argument.
    ListAthletesItemClick(nullptr, item);
}

// The national-team training records of the school's athletes and coaches:
// the list of one sport and person kind, the entry with its save, the end of
// a training and the row menu.
#include "UForm_Athlete.h"

#include "CaptionedControls.h"
#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "ItemListView.h"
#include "LocalClock.h"
#include "OptionalDateEdit.h"
#include "RecordPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The values each list item keeps, under the reply's names.
const char* const kNationalTrainingRowKeys[] = {"schoolid", "trainingid", "type", "trainingtype", "groupsport",
                                                "trainingyear", "teamname", "athleteid", "name", "address",
                                                "startdate", "enddate", "remark", "isfinished"};

// The category preselected for a new record, provided the category box has it in its list.
QString nationalTeamCategory()
{
    return QStringLiteral("国家队集训");
}

// A coach of the tree; the group mark "XX" names a whole group, no coach.
bool nationalTrainingCoachChosen(const TFrmAthlete& page)
{
    return !page.CoachFilter.isEmpty() && page.CoachFilter != QLatin1String("XX");
}

// The category box shows the row's text even when the code lists lack it, so
// a changed save never blanks a record's category.
void showNationalTrainingCategory(QComboBox* box, const QString& text)
{
    // The order matters: in an editable box setCurrentIndex also rewrites the edit text. A
    // category missing from the list gives index -1 and an empty text, and only then does
    // setEditText put the row's own text back. The box must be editable, which
    // createTrainingControls sees to.
    box->setCurrentIndex(box->findText(text));
    box->setEditText(text);
}

// A command from a menu leaves the focus where it was: the field that holds
// it counts as entered, so the user's next change there is tracked.
bool nationalTrainingFieldFocused(const QWidget* entry)
{
    // There may be no focus widget at all, for example while another program is in front; that
    // counts as not focused.
    const QWidget* focus = QApplication::focusWidget();
    return focus && entry->isAncestorOf(focus);
}

}  // namespace

// Builds the training tab around two controls that already exist, ListTraining and
// cmbTrainingType, and wires their events. It must run before any other training method, since
// those use the fields created here, and only once, since each run would add another set of
// controls.
void TFrmAthlete::createTrainingControls()
{
    ListTraining = pageList("ListTraining");
    // The cast is not checked at run time: the tab's layout has to be a QVBoxLayout that already
    // contains ListTraining.
    auto* tab = static_cast<QVBoxLayout*>(tabTraining->layout());

    lbTitle_Training = captionedLabel(QString(), tabTraining, "lbTitle_Training");
    // The title, the buttons and the entry panel are inserted at 0, 1 and 2, which pushes what the
    // layout already held below them.
    tab->insertWidget(0, lbTitle_Training);
    auto* buttons = new QHBoxLayout;
    tab->insertLayout(1, buttons);
    btnAdd_Training_Athlete = captionedButton(tabTraining, "btnAdd_Training_Athlete", "添加运动员集训");
    btnAdd_Training_Coach = captionedButton(tabTraining, "btnAdd_Training_Coach", "添加教练员集训");
    btnSave_Training = captionedButton(tabTraining, "btnSave_Training", "保存资料");
    buttons->addStretch(1);
    for (QPushButton* b : {btnAdd_Training_Athlete, btnAdd_Training_Coach, btnSave_Training})
        buttons->addWidget(b);

    plTrainingInfo = named(new QWidget(tabTraining), "plTrainingInfo");
    tab->insertWidget(2, plTrainingInfo);
    auto* grid = new QGridLayout(plTrainingInfo);
    grid->setContentsMargins(0, 0, 0, 0);
    auto lineEdit = [this](const char* name) { return named(new QLineEdit(plTrainingInfo), name); };
    auto dateEdit = [this](const char* name) {
        auto* date = named(new TOptionalDateEdit(plTrainingInfo), name);
        date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        // Today's date is only the starting value; starting a new record clears both date boxes,
        // and a row click writes the row's dates.
        date->setDate(LocalClock::Today());
        return date;
    };
    edtTraining_Name = lineEdit("edtTraining_Name");
    edtTraining_Name->setEnabled(false);
    // The box is moved into the panel rather than created. NoInsert keeps a typed category from
    // becoming a list entry, and the box starts disabled, so it shows the category without taking
    // input.
    cmbTrainingType->setParent(plTrainingInfo);
    cmbTrainingType->setEditable(true);
    cmbTrainingType->setInsertPolicy(QComboBox::NoInsert);
    cmbTrainingType->setEnabled(false);
    edtTeamName = lineEdit("edtTeamName");
    edtTraining_Address = lineEdit("edtTraining_Address");
    edtTraining_StartDate = dateEdit("edtTraining_StartDate");
    edtTraining_EndDate = dateEdit("edtTraining_EndDate");
    edtTraining_Remark = lineEdit("edtTraining_Remark");
    chkTraining_Finished = named(new QCheckBox(QStringLiteral("标记完成返回"), plTrainingInfo), "chkTraining_Finished");
    auto caption = [this](const char* text) { return captionedLabel(QString::fromUtf8(text), plTrainingInfo); };
    grid->addWidget(caption("姓名"), 0, 0);
    grid->addWidget(edtTraining_Name, 0, 1);
    grid->addWidget(caption("集训类别"), 0, 2);
    grid->addWidget(cmbTrainingType, 0, 3);
    grid->addWidget(caption("集训队名称"), 1, 0);
    grid->addWidget(edtTeamName, 1, 1, 1, 3);
    grid->addWidget(caption("集训地点"), 2, 0);
    grid->addWidget(edtTraining_Address, 2, 1, 1, 3);
    grid->addWidget(caption("起始日期"), 3, 0);
    grid->addWidget(edtTraining_StartDate, 3, 1);
    grid->addWidget(caption("截止日期"), 3, 2);
    grid->addWidget(edtTraining_EndDate, 3, 3);
    grid->addWidget(caption("备注及集训说明"), 4, 0);
    grid->addWidget(edtTraining_Remark, 4, 1, 1, 3);
    grid->addWidget(chkTraining_Finished, 5, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    plTrainingList = named(new QWidget(tabTraining), "plTrainingList");
    auto* listColumn = new QVBoxLayout(plTrainingList);
    listColumn->setContentsMargins(0, 0, 0, 0);
    // replaceWidget returns the layout item of the widget it took out, and the caller owns that
    // item, so it is deleted here. ListTraining itself lives on and moves into the new column on
    // the next line.
    delete tab->replaceWidget(ListTraining, plTrainingList);
    listColumn->addWidget(ListTraining);
    tab->setStretchFactor(plTrainingList, 1);
    ListTraining->setButtonWidth(40);

    // Nothing is open until a command, an Add or a row click.
    setTrainingFieldsWritable(false);
    chkTraining_Finished->setEnabled(false);
    btnSave_Training->setEnabled(false);

    connect(btnAdd_Training_Athlete, &QPushButton::clicked, this,
            [this] { btnAdd_Training_AthleteClick(btnAdd_Training_Athlete); });
    connect(btnAdd_Training_Coach, &QPushButton::clicked, this,
            [this] { btnAdd_Training_CoachClick(btnAdd_Training_Coach); });
    ConnectRecordCommand(btnSave_Training, tabTraining, [this] { btnSave_TrainingClick(btnSave_Training); });
    connect(ListTraining, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ListTrainingItemClick(ListTraining, item); });
    connect(ListTraining, &TItemListView::buttonClicked, this,
            [this](QListWidgetItem* item) { ListTrainingButtonClick(ListTraining, item); });
    // Item views receive their mouse events on the viewport, so the watch is set there and not on
    // the list itself.
    new DoubleClickWatch(ListTraining->viewport(), [this] { ListTrainingDblClick(ListTraining); },
                         DoubleClickWatch::PassOn);
    TrackListPointer(ListTraining);
    // 21 is the delete kind of training records. The row button and the double-click pass the same
    // number, so all three ways lead to the same kind of deletion.
    AttachDeleteContextMenu(ListTraining, [] { return 21; });

    // Each field reports entering, changing and leaving to the same three handlers, which together
    // decide when Save opens. The lambdas capture the pointer by value because the loop variable
    // is gone when they run.
    for (QLineEdit* edit : {edtTeamName, edtTraining_Address, edtTraining_Remark}) {
        EditEvents events;
        events.entered = [this, edit] { cmbTrainingTypeEnter(edit); };
        events.changed = [this, edit] { cmbTrainingTypeChange(edit); };
        events.left = [this, edit] { cmbTrainingTypeExit(edit); };
        new EditRelay(edit, std::move(events));
    }
    for (TOptionalDateEdit* date : {edtTraining_StartDate, edtTraining_EndDate}) {
        DateEvents events;
        events.entered = [this, date] { cmbTrainingTypeEnter(date); };
        events.changed = [this, date] { cmbTrainingTypeChange(date); };
        events.left = [this, date] { cmbTrainingTypeExit(date); };
        new DateRelay(date, std::move(events));
    }
    ComboEvents categoryEvents;
    categoryEvents.entered = [this] { cmbTrainingTypeEnter(cmbTrainingType); };
    categoryEvents.changed = [this] { cmbTrainingTypeChange(cmbTrainingType); };
    categoryEvents.left = [this] { cmbTrainingTypeExit(cmbTrainingType); };
    new ComboRelay(cmbTrainingType, std::move(categoryEvents));
    // textEdited fires only for the user's typing, not for text set by the program, so filling the
    // category box does not count as a change through this path.
    connect(cmbTrainingType->lineEdit(), &QLineEdit::textEdited, this,
            [this] { cmbTrainingTypeChange(cmbTrainingType); });
    new CheckRelay(chkTraining_Finished, [this] { chkTraining_FinishedClick(chkTraining_Finished); },
                   [this](bool) { chkTraining_FinishedChange(chkTraining_Finished); });
}

QString TFrmAthlete::TrainingSport() const
{
    // The chosen group's sport goes first; the current athlete's sport is used only when no group
    // sport is set. The result may be empty, and the list is not loaded then.
    return GroupSport.isEmpty() ? CurrentAthlete.sport : GroupSport;
}

void TFrmAthlete::setTrainingFieldsWritable(bool writable)
{
    // The date boxes are line edits too and are cast so that the list has one element type.
    // Read-only fields can still be focused and copied from, unlike disabled ones. The category
    // box and the finished box are not covered here: their callers enable or disable them.
    for (QLineEdit* edit : {edtTeamName, edtTraining_Address, static_cast<QLineEdit*>(edtTraining_StartDate),
                            static_cast<QLineEdit*>(edtTraining_EndDate), edtTraining_Remark})
        edit->setReadOnly(!writable);
}

void TFrmAthlete::ClearNationalTrainingForm()
{
    // Clearing the fields raises the same change events as typing. While this flag is set,
    // cmbTrainingTypeChange and chkTraining_FinishedChange ignore them; the earlier value comes
    // back on every way out, so nested fills work too.
    const QScopedValueRollback filling(FillingTrainingEntry, true);
    showNationalTrainingCategory(cmbTrainingType, QString());
    for (QLineEdit* edit : {edtTraining_Name, edtTeamName, edtTraining_Address, edtTraining_Remark})
        edit->clear();
    edtTraining_StartDate->clearDate();
    edtTraining_EndDate->clearDate();
    chkTraining_Finished->setChecked(false);
}

// ---- the list ------------------------------------------------------------------

void TFrmAthlete::LoadNationalTrainings(int mode, const QString& sport, const QString& resultYear)
{
    // Without a sport nothing happens at all: the rows, the open record and the button states
    // stay. Callers that need a clean state must set it themselves, as the save does.
    if (sport.isEmpty())
        return;
    // The open record is forgotten before the rows are replaced. With the person id empty,
    // btnSave_TrainingClick returns at once, even if the request below fails.
    SelectedTrainingId = -1;
    TrainingPersonId.clear();
    {
        TItemListView::Fill fill(ListTraining);
        const LoginRecord& login = DM->Login;
        JsonValue request = JsonValue::object();
        request.add("orgid", login.orgid);
        request.add("schoolid", PageSchoolId);
        request.add("mode", QString::number(mode));
        request.add("sport", sport);
        request.add("resultyear", resultYear);
        request.add("functionpass", login.functionpass);
        request.add("userid", login.userid);
        request.add("mstaffid", login.staffid);
        request.add("functitle", "traininglist");
        if (const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_School_Athlete_Function"), QString(), &request)) {
            QString message;
            for (int i = 0, n = DM->RowCountMsg(reply, message); i < n; ++i) {
                auto value = [&](const char* key) { return DM->ValueText(reply, i, QString::fromLatin1(key)); };
                JsonValue data = JsonValue::object();
                // The whole row is kept with the item, so a later click fills the entry and the
                // end of a training builds its request without asking the server again.
                for (const char* key : kNationalTrainingRowKeys)
                    data.add(key, value(key));
                ListTraining->AddItem(value("title"), value("details"), std::move(data), QStringLiteral("操作"));
            }
        }
    }
    btnAdd_Training_Athlete->setEnabled(PageEditMode != 4);
    btnAdd_Training_Coach->setEnabled(PageEditMode != 4);
    // Mode 0 lists athletes and mode 1 coaches, the same numbers as TrainingPersonKind. Another
    // mode would leave the title unchanged.
    if (mode == 0)
        lbTitle_Training->setText(sport + QStringLiteral(" 国家队集训情况(运动员)"));
    else if (mode == 1)
        lbTitle_Training->setText(sport + QStringLiteral(" 国家队集训情况(教练员)"));
    // The entry keeps showing what it showed, but no record is open in it any more:
    // nothing typed there could be saved.
    EditEntered = false;
    EditChanged = false;
    btnSave_Training->setEnabled(false);
    setTrainingFieldsWritable(false);
    chkTraining_Finished->setEnabled(false);
}

// ---- the two commands --------------------------------------------------------------

void TFrmAthlete::mTraining_NationClick(QObject* Sender)
{
    if (CurrentAthlete.athleteid.isEmpty()) {
        DialogService::ShowMessage(QStringLiteral("请先选择运动员！"));
        return;
    }
    // The entry is emptied below: unsaved changes go only when the user says so.
    if (EditChanged && !TRecordEditState::ConfirmDiscardEdit())
        return;
    // This must be cleared before finishTrainingCommand runs: the Add handlers called from there
    // refuse to start a record while EditChanged is set.
    EditChanged = false;
    ClearNationalTrainingForm();
    // 0 means an athlete and 1 a coach. The kind decides which Add handler finishTrainingCommand
    // calls, and it is later sent as the "mode" of the save.
    TrainingPersonKind = 0;
    // The list is loaded only when the tab comes to the front. When it is already showing, the
    // command just empties the entry and keeps the rows.
    if (TabControl1->currentWidget() != tabTraining) {
        TabControl1->setCurrentWidget(tabTraining);
        if (!CurrentAthlete.sport.isEmpty())
            LoadNationalTrainings(0, CurrentAthlete.sport, QString());
    }
    finishTrainingCommand(Sender);
}

void TFrmAthlete::mTraining_CoachClick(QObject* Sender)
{
    if (!nationalTrainingCoachChosen(*this)) {
        DialogService::ShowMessage(QStringLiteral("请先选择教练员！"));
        return;
    }
    if (EditChanged && !TRecordEditState::ConfirmDiscardEdit())
        return;
    EditChanged = false;
    TrainingPersonKind = 1;
    // Unlike the athlete command, this one asks TrainingSport for the sport, so a chosen group's
    // sport takes precedence over that of the current athlete.
    if (TabControl1->currentWidget() != tabTraining) {
        TabControl1->setCurrentWidget(tabTraining);
        if (!TrainingSport().isEmpty())
            LoadNationalTrainings(1, TrainingSport(), QString());
    }
    finishTrainingCommand(Sender);
}

void TFrmAthlete::finishTrainingCommand(QObject* Sender)
{
    // A changeable page starts a new record of the command's kind at once.
    if (PageEditMode == 3) {
        if (TrainingPersonKind == 1)
            btnAdd_Training_CoachClick(Sender);
        else
            btnAdd_Training_AthleteClick(Sender);
    } else {
        // Loading the list enables both Add buttons for every page mode but 4. This runs
        // afterwards and turns them off again for each mode other than 3, so the order of the two
        // calls matters.
        btnAdd_Training_Athlete->setEnabled(false);
        btnAdd_Training_Coach->setEnabled(false);
    }
    btnSave_Training->setEnabled(false);
    cmbTrainingType->setEnabled(false);
    // This has to follow the Add handlers, which reset EditEntered to false. If the cursor already
    // stands in an entry field, no new enter event will come, and the next typing there would not
    // be tracked.
    EditEntered = nationalTrainingFieldFocused(plTrainingInfo);
    EditChanged = false;
}

// ---- new records -----------------------------------------------------------------------

void TFrmAthlete::startNationalTraining(const QString& personName)
{
    // -1 means that the entry shows no stored record. The save sends it as trainingid "-1", while
    // a clicked row sends its own id.
    SelectedTrainingId = -1;
    ClearNationalTrainingForm();
    {
        // The guard inside ClearNationalTrainingForm ended when that method returned, so these
        // writes need one of their own.
        const QScopedValueRollback filling(FillingTrainingEntry, true);
        showNationalTrainingCategory(cmbTrainingType, cmbTrainingType->findText(nationalTeamCategory()) >= 0
                                                  ? nationalTeamCategory()
                                                  : QString());
        edtTraining_Name->setText(personName);
    }
    cmbTrainingType->setEnabled(false);
    chkTraining_Finished->setEnabled(false);
}

void TFrmAthlete::btnAdd_Training_AthleteClick(QObject* /*Sender*/)
{
    // Unsaved changes block a new record outright; nothing is emptied until the user has saved.
    if (EditChanged) {
        DialogService::ShowMessage(QStringLiteral("请先保存已修改信息！"));
        return;
    }
    TrainingPersonKind = 0;
    startNationalTraining(CurrentAthlete.name);
    const bool nobody = CurrentAthlete.athleteid.isEmpty();
    TrainingPersonId = CurrentAthlete.athleteid;
    // With an athlete the button goes off, since the new record is already open. With nobody
    // chosen it stays on, so the user can pick an athlete and press it again.
    btnAdd_Training_Athlete->setEnabled(nobody);
    // A record of nobody could never be saved: nothing is typed in vain.
    setTrainingFieldsWritable(!nobody);
    btnAdd_Training_Coach->setEnabled(false);
    btnSave_Training->setEnabled(false);
    EditEntered = false;
    EditChanged = false;
}

void TFrmAthlete::btnAdd_Training_CoachClick(QObject* /*Sender*/)
{
    if (EditChanged) {
        DialogService::ShowMessage(QStringLiteral("请先保存已修改信息！"));
        return;
    }
    // The record is the chosen coach's, saved under the coach's staff id.
    if (!nationalTrainingCoachChosen(*this)) {
        DialogService::ShowMessage(QStringLiteral("请先选择教练员！"));
        return;
    }
    TrainingPersonKind = 1;
    TrainingPersonId = CoachFilter;
    startNationalTraining(CoachName);
    setTrainingFieldsWritable(true);
    // The other kind stays available: while nothing has been typed, the user can still switch from
    // a coach's record to an athlete's.
    btnAdd_Training_Athlete->setEnabled(true);
    btnAdd_Training_Coach->setEnabled(false);
    btnSave_Training->setEnabled(false);
    EditEntered = false;
    EditChanged = false;
}

// ---- saving -------------------------------------------------------------------------------

void TFrmAthlete::btnSave_TrainingClick(QObject* /*Sender*/)
{
    // An empty person id means that no record is open, as after a list load or a finished save.
    if (TrainingPersonId.isEmpty())
        return;
    // Done before the request is built, because functionpass is copied into it further down.
    DM->RefreshFunctionPass();
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("athleteid", TrainingPersonId);
    // The id comes from the record opened last: for a row with id 57 it sends "57", for a new
    // record "-1".
    request.add("trainingid", QString::number(SelectedTrainingId));
    request.add("trainingtype", EnteredText(cmbTrainingType));
    request.add("teamname", EnteredText(edtTeamName));
    request.add("startdate", edtTraining_StartDate->dateText().trimmed());
    request.add("enddate", edtTraining_EndDate->dateText().trimmed());
    request.add("address", EnteredText(edtTraining_Address));
    request.add("remark", EnteredText(edtTraining_Remark));
    request.add("functionpass", login.functionpass);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functitle", "settraining");
    request.add("mode", QString::number(TrainingPersonKind));
    if (!DM->CallOrg(QStringLiteral("Interface_School_Athlete_Function"), QString(), &request)) {
        // The entry stays as typed, so the user can correct it and save again.
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    // These resets are not left to the reload at the end, because LoadNationalTrainings returns at
    // once when TrainingSport is empty.
    btnSave_Training->setEnabled(false);
    btnAdd_Training_Athlete->setEnabled(true);
    btnAdd_Training_Coach->setEnabled(true);
    EditEntered = false;
    EditChanged = false;
    // Saved, even where no sport lets the list reload: a second Save must not store it twice.
    SelectedTrainingId = -1;
    TrainingPersonId.clear();
    setTrainingFieldsWritable(false);
    chkTraining_Finished->setEnabled(false);
    // The kind just saved decides which list appears, so after saving a coach's record the coaches
    // are listed, even if athletes were shown before.
    LoadNationalTrainings(TrainingPersonKind, TrainingSport(), QString());
}

// ---- a row --------------------------------------------------------------------------------

void TFrmAthlete::ListTrainingItemClick(QObject* /*Sender*/, QListWidgetItem* item)
{
    if (!item)
        return;
    // The entry keeps the record being edited, although the click may have moved the list's
    // current row. The current row and the open record can therefore differ, which is why
    // SelectedTrainingId is tracked separately.
    if (EditChanged) {
        DialogService::ShowMessage(QStringLiteral("请先保存已修改信息！"));
        return;
    }
    auto data = [item](const char* key) { return TDM::ListItemData(item, key); };
    SelectedTrainingId = WholeNumberOr(data("trainingid"), -1);
    TrainingPersonId = data("athleteid");
    // Anything other than "0" counts as finished, an empty value included, so a row without a
    // clear state cannot be ended from here.
    const bool finished = data("isfinished") != QLatin1String("0");
    {
        const QScopedValueRollback filling(FillingTrainingEntry, true);
        showNationalTrainingCategory(cmbTrainingType, data("trainingtype"));
        edtTraining_Name->setText(data("name"));
        edtTeamName->setText(data("teamname"));
        edtTraining_Address->setText(data("address"));
        edtTraining_StartDate->setDateText(data("startdate"));
        edtTraining_EndDate->setDateText(data("enddate"));
        edtTraining_Remark->setText(data("remark"));
        chkTraining_Finished->setChecked(finished);
    }
    // The kind comes from the row, not from the list's title, so a later save goes out under the
    // record's own kind. Athlete is the fallback.
    TrainingPersonKind = WholeNumberOr(data("type"), 0);
    btnSave_Training->setEnabled(false);
    // Only page mode 3 allows changes. In the other modes a row click still fills the entry for
    // reading, with the fields read-only and both Add buttons off.
    const bool editable = PageEditMode == 3;
    setTrainingFieldsWritable(editable);
    btnAdd_Training_Athlete->setEnabled(editable);
    btnAdd_Training_Coach->setEnabled(editable);
    // A finished record cannot be reopened here.
    chkTraining_Finished->setEnabled(editable && !finished);
    EditEntered = false;
    EditChanged = false;
}

void TFrmAthlete::ListTrainingButtonClick(QObject* /*Sender*/, QListWidgetItem* /*item*/)
{
    OfferRowDelete(ListTraining, 21);
}

void TFrmAthlete::ListTrainingDblClick(QObject* /*Sender*/)
{
    OfferRowDelete(ListTraining, 21);
}

// ---- edit tracking and the end of a training -------------------------------------------------

void TFrmAthlete::cmbTrainingTypeEnter(QObject* Sender)
{
    // Entering a field is handled by the handler of the results page's fields, so both pages share
    // one way of tracking edits.
    edtResult_GameName1Enter(Sender);
}

void TFrmAthlete::cmbTrainingTypeChange(QObject* Sender)
{
    // What the page writes into the entry is no change of the user's; a
    // disabled field (the category box) takes no input.
    const auto* field = qobject_cast<const QWidget*>(Sender);
    if (FillingTrainingEntry || (field && !field->isEnabled()))
        return;
    // A change counts only after the field was entered, so every path that opens a record resets
    // EditEntered as well as EditChanged.
    if (EditEntered && !EditChanged)
        EditChanged = true;
}

void TFrmAthlete::cmbTrainingTypeExit(QObject* /*Sender*/)
{
    // Whether this exit is the one that opens Save must be read before the next call, which is
    // handed the Save button. LeaveTrackedField gets only the athlete Add button, so the coach
    // button is turned off here.
    const bool opensSave = EditChanged && !btnSave_Training->isEnabled();
    LeaveTrackedField(btnSave_Training, btnAdd_Training_Athlete);
    if (opensSave)
        btnAdd_Training_Coach->setEnabled(false);
}

void TFrmAthlete::chkTraining_FinishedClick(QObject* /*Sender*/)
{
    // The click only arms the change handler below, which does nothing while EditEntered is false.
    // When a field was already entered, the flag is set and EditChanged must keep its value, or
    // typed text would no longer count as unsaved.
    if (EditEntered)
        return;
    EditEntered = true;
    EditChanged = false;
}

void TFrmAthlete::chkTraining_FinishedChange(QObject* /*Sender*/)
{
    if (FillingTrainingEntry || !EditEntered)
        return;
    // The flag is used up at once, so one click leads to at most one question and one request.
    EditEntered = false;
    // Only a tick ends a training; taking the tick away again sends nothing.
    if (!chkTraining_Finished->isChecked())
        return;
    // The record shown in the entry, not whichever row a row button made current.
    QListWidgetItem* shown = nullptr;
    // The id test in the loop condition stops the search at once when no stored record is open.
    // Without it, -1 would match the first row whose trainingid is no whole number.
    for (int i = 0; i < ListTraining->count() && SelectedTrainingId != -1; ++i)
        if (WholeNumberOr(TDM::ListItemData(ListTraining->item(i), "trainingid"), -1) == SelectedTrainingId) {
            shown = ListTraining->item(i);
            break;
        }
    if (!shown)
        return;
    // Ending a training cannot be undone, so any answer but Yes leaves before a request is built.
    if (TDM::ConfirmDialog(QStringLiteral("继续操作将设置结束该项集训，返回本单位！\r\r操作以后不可恢复，请谨慎操作！\r\r是否继续操作？"))
        != DialogService::Yes)
        return;
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    // The school comes from the row itself, not from PageSchoolId, and the training's id travels
    // under the key "resultid".
    request.add("schoolid", TDM::ListItemData(shown, "schoolid"));
    request.add("resultid", TDM::ListItemData(shown, "trainingid"));
    request.add("functionpass", login.functionpass);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functitle", "endtraining");
    if (!DM->CallOrg(QStringLiteral("Interface_School_Athlete_Function"), QString(), &request)) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    // The reload brings the row's new state and also closes the entry, since LoadNationalTrainings
    // clears the open record and disables the finished box.
    LoadNationalTrainings(TrainingPersonKind, TrainingSport(), QString());
}

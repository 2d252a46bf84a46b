// Sports grades, training history and family: the tabs, their lists and
// entries.
#include "UForm_Athlete.h"

#include "AthleteRecordRows.h"
#include "ComboEdit.h"
#include "DataModule.h"
#include "DataModule_MediaRequests.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "Interface_Function.h"
#include "ItemListView.h"
#include "LocalClock.h"
#include "OptionalDateEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A caption and its new field at the end of an entry panel's row.
template <typename T>
T* recordEntryField(QWidget* panel, QHBoxLayout* row, const char* caption, const char* name)
{
    // The caption keeps its natural width and the field gets stretch 1, so the fields of a row
    // share the remaining width evenly.
    row->addWidget(new QLabel(QString::fromUtf8(caption), panel));
    auto* field = new T(panel);
    field->setObjectName(QString::fromLatin1(name));
    row->addWidget(field, 1);
    return field;
}

QHBoxLayout* recordEntryRow(QVBoxLayout* rows)
{
    // Made without a parent; addLayout takes it over.
    auto* row = new QHBoxLayout;
    rows->addLayout(row);
    return row;
}

QPushButton* recordTabButton(QWidget* host, const char* name, const char* text)
{
    auto* button = new QPushButton(QString::fromUtf8(text), host);
    button->setObjectName(QString::fromLatin1(name));
    // The first button gives the host its layout, and later ones are added to the same layout in
    // call order.
    if (!host->layout())
        new QHBoxLayout(host);
    host->layout()->addWidget(button);
    return button;
}

// Puts the tab's list into its own panel and a new entry panel above it.
QWidget* recordEntryPanel(QWidget* tab, TItemListView* list, const char* entryName, const char* listPanelName,
                          QWidget** listPanel)
{
    // The tab must already have a QVBoxLayout that contains the list; the cast does not check it.
    auto* layout = static_cast<QVBoxLayout*>(tab->layout());
    auto* panel = new QWidget(tab);
    panel->setObjectName(QString::fromLatin1(listPanelName));
    auto* inner = new QVBoxLayout(panel);
    inner->setContentsMargins(0, 0, 0, 0);
    // replaceWidget puts the panel where the list was and returns the list's old layout item,
    // which now belongs to the caller. Deleting that item leaves the list itself alive, and the
    // next line moves it into the panel.
    delete layout->replaceWidget(list, panel);
    inner->addWidget(list);
    // The list panel takes the spare height, while the entry panel keeps to what its rows need.
    layout->setStretchFactor(panel, 1);
    auto* entry = new QWidget(tab);
    entry->setObjectName(QString::fromLatin1(entryName));
    // Inserting at the panel's own index pushes the panel down by one, so the entry ends up
    // directly above it.
    layout->insertWidget(layout->indexOf(panel), entry);
    *listPanel = panel;
    return entry;
}

TOptionalDateEdit* todayDateField(QWidget* panel, QHBoxLayout* row, const char* caption, const char* name)
{
    auto* date = recordEntryField<TOptionalDateEdit>(panel, row, caption, name);
    date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // Today is just the starting value; the add handlers clear the date before a new record is
    // typed.
    date->setDate(LocalClock::Today());
    return date;
}

// Return leaves the field as Tab would.
void leaveFieldOnReturn(QLineEdit* edit)
{
    QObject::connect(edit, &QLineEdit::returnPressed, edit, [edit] {
        // The focus chain is a ring, so the walk ends at the field itself when nothing else can
        // take the focus, and the focus then stays. Disabled, hidden and non-Tab widgets are
        // passed over, such as the appellation while it is locked.
        QWidget* next = edit->nextInFocusChain();
        while (next != edit
               && !(next->isEnabled() && next->isVisible() && (next->focusPolicy() & Qt::TabFocus) != 0))
            next = next->nextInFocusChain();
        if (next != edit)
            next->setFocus(Qt::TabFocusReason);
    });
}

QString fieldText(const QLineEdit* edit)
{
    // Used both for the checks that enable a save and for the values sent, so the two agree on
    // what counts as empty.
    return edit->text().trimmed();
}

}  // namespace

void TFrmAthlete::loadRecordList(const QString& athleteId, const char* title, const char* listName, QLabel* caption,
                                 const char* captionText, std::initializer_list<const char*> keys)
{
    // Tests the current athlete and not the parameter, since the caption below is made from the
    // current athlete's name.
    if (CurrentAthlete.athleteid.isEmpty())
        return;
    TItemListView* list = pageList(listName);
    {
        // The braces end fill once the rows are in, before the caption is set and before the
        // caller locks the entry.
        TItemListView::Fill fill(list);
        JsonValue request = sessionHeadWithPass(DM->Login);
        request.add("functitle", title);
        request.add("schoolid", PageSchoolId);
        request.add("athleteid", athleteId);
        const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_School_Function"), QString(), &request);
        // A null reply counts as zero rows; the caption is set all the same.
        for (int i = 0, n = reply ? DM->RowCount(reply) : 0; i < n; ++i) {
            auto v = [&](const char* key) { return DM->ValueText(reply, i, QString::fromLatin1(key)); };
            // Each row carries the values named by keys as its data and gets a delete button of
            // its own. The keys differ from list to list, for example resumeid for the training
            // history and appellation for the family.
            list->AddItem(v("title"), v("details"), recordRowData(v, keys), QStringLiteral("删除"));
        }
    }
    // The caption texts begin with a blank, which separates them from the name.
    caption->setText(CurrentAthlete.name + QString::fromUtf8(captionText));
}

void TFrmAthlete::lockRecordEntry(QWidget* entry, QPushButton* save, QPushButton* add)
{
    // State after each load: nothing can be typed or saved until the add button opens the entry
    // again. Since a successful save ends in a reload, it comes back to this state too.
    entry->setEnabled(false);
    save->setEnabled(false);
    // Edit mode 4 keeps the add button off, so with the entry locked no new record can be started
    // from the tab.
    add->setEnabled(PageEditMode != 4);
}

void TFrmAthlete::LoadAthleteLevels(const QString& athleteId)
{
    // loadRecordList makes the same test, but its return would not stop the lock below, which
    // could enable the add button with no athlete chosen.
    if (CurrentAthlete.athleteid.isEmpty())
        return;
    loadRecordList(athleteId, "levellist", "ListLevel", lbTitle_Level, " 已登记的运动等级评定记录",
                   {"schoolid", "athleteid", "levelname", "levelevent", "approvestatus"});
    lockRecordEntry(plLevelEntry, btnSave_Level, btnAdd_Level);
}

void TFrmAthlete::LoadAthleteResume(const QString& athleteId)
{
    // Tested here as well as in loadRecordList, so that without an athlete the lock step is
    // skipped too.
    if (CurrentAthlete.athleteid.isEmpty())
        return;
    loadRecordList(athleteId, "resumelist", "ListResume", lbTitle_Resume, " 已登记的从训简历列表",
                   {"orgid", "athleteid", "resumeid"});
    lockRecordEntry(plResumeEntry, btnSave_Resume, btnAdd_Resume);
}

void TFrmAthlete::LoadAthleteFamily(const QString& athleteId)
{
    if (CurrentAthlete.athleteid.isEmpty())
        return;
    loadRecordList(athleteId, "familylist", "ListFamily", lbTitle_Family, " 已登记的家长资料列表",
                   {"schoolid", "athleteid", "appellation"});
    // The three load methods share one signature because saveRecordEntry gets one of them as its
    // reload step.
    lockRecordEntry(plFamilyEntry, btnSave_Family, btnAdd_Family);
}

// ---- opening ------------------------------------------------------------------

void TFrmAthlete::mInfo_AthleteLevelClick(QObject* /*Sender*/)
{
    if (CurrentAthlete.athleteid.isEmpty())
        return;
    // Makes a later save send approvestatus "9". mRequest_AthleteLevelClick opens the same tab
    // with kind 0 instead.
    LevelEntryKind = 9;
    // The tab is changed only if another one is in front, but the list is loaded in either case,
    // so choosing the item again refreshes it.
    if (TabControl1->currentWidget() != tabLevel)
        TabControl1->setCurrentWidget(tabLevel);
    LoadAthleteLevels(CurrentAthlete.athleteid);
}

void TFrmAthlete::mInfo_AthleteResumeClick(QObject* /*Sender*/)
{
    if (CurrentAthlete.athleteid.isEmpty())
        return;
    if (TabControl1->currentWidget() != tabResume)
        TabControl1->setCurrentWidget(tabResume);
    LoadAthleteResume(CurrentAthlete.athleteid);
}

void TFrmAthlete::mInfo_AthleteFamilyClick(QObject* /*Sender*/)
{
    if (CurrentAthlete.athleteid.isEmpty())
        return;
    if (TabControl1->currentWidget() != tabFamily)
        TabControl1->setCurrentWidget(tabFamily);
    LoadAthleteFamily(CurrentAthlete.athleteid);
}

// ---- a new record -------------------------------------------------------------

void TFrmAthlete::btnAdd_LevelClick(QObject* /*Sender*/)
{
    if (CurrentAthlete.athleteid.isEmpty())
        return;
    // Comes first because a disabled panel's fields can't take the focus, which is set further
    // down.
    plLevelEntry->setEnabled(true);
    // Setting the index in code does not emit activated, so cmbLevelsChange does not run while the
    // entry is being cleared.
    cmbLevels->setCurrentIndex(-1);
    for (QLineEdit* e : {edtLevel_Event, edtLevel_Game, edtLevel_Result, edtLevel_Org, edtLevel_Remark})
        e->clear();
    edtLevel_Date->clearDate();
    edtLevel_Rank->setCurrentIndex(-1);
    // The rank can be typed as well as chosen, so its text is emptied besides its choice.
    edtLevel_Rank->setEditText(QString());
    cmbLevels->setFocus();
    // An entry filled in before but not saved may have enabled the button. With the fields now
    // empty it has to be earned again through the checks below.
    btnSave_Level->setEnabled(false);
}

void TFrmAthlete::btnAdd_ResumeClick(QObject* /*Sender*/)
{
    if (CurrentAthlete.athleteid.isEmpty())
        return;
    plResumeEntry->setEnabled(true);
    edtResume_Startdate->clearDate();
    edtResume_Enddate->clearDate();
    for (QLineEdit* e :
         {edtResume_Event, edtResume_Unit, edtResume_Place, edtResume_Coach, edtResume_Result, edtResume_Remark})
        e->clear();
    // Comes on again in edtResume_EventExit, once both event and unit are filled in.
    btnSave_Resume->setEnabled(false);
}

void TFrmAthlete::btnAdd_FamilyClick(QObject* /*Sender*/)
{
    if (CurrentAthlete.athleteid.isEmpty())
        return;
    plFamilyEntry->setEnabled(true);
    cmbFamilyType->setCurrentIndex(-1);
    for (QLineEdit* e : {edtAppellation, edtFamily_Name, edtFamily_Birthday, edtFamily_Unit, edtFamily_Tele,
                         edtFamily_Duty, edtFamily_Height, edtFamily_Weight, edtFamily_Healthy})
        e->clear();
    // The kind comes first, since choosing it fills or opens the appellation and sends the focus
    // on.
    cmbFamilyType->setFocus();
    btnSave_Family->setEnabled(false);
    // The appellation comes from the kind choice first.
    edtAppellation->setEnabled(false);
}

// ---- enabling the save ----------------------------------------------------------
// These only ever enable it. Required texts count without their blanks, since
// they are sent trimmed.

void TFrmAthlete::cmbLevelsChange(QObject* /*Sender*/)
{
    // A grade and an event are both required, and the user may fill them in either order. That is
    // why the choice of a grade and the leaving of the event field run the same test.
    if (cmbLevels->currentIndex() >= 0 && !fieldText(edtLevel_Event).isEmpty())
        btnSave_Level->setEnabled(true);
}

void TFrmAthlete::edtLevel_EventExit(QObject* Sender)
{
    cmbLevelsChange(Sender);
}

void TFrmAthlete::edtResume_EventExit(QObject* /*Sender*/)
{
    // Run on leaving either of the two fields, so whichever is filled last enables the save.
    if (!fieldText(edtResume_Event).isEmpty() && !fieldText(edtResume_Unit).isEmpty())
        btnSave_Resume->setEnabled(true);
}

void TFrmAthlete::edtFamily_NameExit(QObject* /*Sender*/)
{
    // Run on leaving the name. cmbFamilyTypeChange sends the focus there for father and mother, so
    // the check follows a change of kind as soon as the user moves on.
    if (!fieldText(edtAppellation).isEmpty() && !fieldText(edtFamily_Name).isEmpty())
        btnSave_Family->setEnabled(true);
}

void TFrmAthlete::cmbFamilyTypeChange(QObject* /*Sender*/)
{
    const int kind = cmbFamilyType->currentIndex();
    if (kind < 0)
        return;
    // Index 2 is 其他, the last of the three entries added in createLevelControls. Only there is the
    // appellation typed by hand; a changed order of the entries needs a change here.
    if (kind == 2) {
        edtAppellation->clear();
        edtAppellation->setEnabled(true);
        edtAppellation->setFocus();
        return;
    }
    // Father and mother are their own appellation: the entry's text is copied and the field
    // locked, so the two can't differ.
    edtAppellation->setText(cmbFamilyType->currentText());
    edtAppellation->setEnabled(false);
    edtFamily_Name->setFocus();
}

// ---- saving -----------------------------------------------------------------------

void TFrmAthlete::saveRecordEntry(const char* title, std::initializer_list<std::pair<const char*, QString>> fields,
                                  QPushButton* save, void (TFrmAthlete::*reload)(const QString&))
{
    if (CurrentAthlete.athleteid.isEmpty())
        return;
    // Has to come before functionpass is added to the request, or the request would carry the
    // earlier value.
    DM->RefreshFunctionPass();
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("athleteid", CurrentAthlete.athleteid);
    // The caller's fields go between the common head and the login values, so the three save
    // handlers differ only in title, fields, button and reload.
    for (const auto& [key, value] : fields)
        request.add(key, value);
    request.add("functionpass", login.functionpass);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functitle", title);
    if (!DM->CallOrg(QStringLiteral("Interface_School_Athlete_Function"), QString(), &request)) {
        // The entry stays as typed, so the user can correct it and save again.
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    // Switched off before the reload, which asks for the list again, so the new record is shown
    // from the reply and not from the typed fields.
    save->setEnabled(false);
    (this->*reload)(CurrentAthlete.athleteid);
}

void TFrmAthlete::btnSave_LevelClick(QObject* /*Sender*/)
{
    // The rank goes through EnteredText, as it may be typed or chosen. approvestatus depends on
    // how the tab was opened: kind 9 gives "9", kind 0 gives "0".
    saveRecordEntry("setlevel",
                    {{"levelname", cmbLevels->currentText()},
                     {"levelevent", fieldText(edtLevel_Event)},
                     {"leveldate", edtLevel_Date->dateText()},
                     {"levelgame", fieldText(edtLevel_Game)},
                     {"levelresult", fieldText(edtLevel_Result)},
                     {"levelorg", fieldText(edtLevel_Org)},
                     {"levelrank", EnteredText(edtLevel_Rank)},
                     {"remark", fieldText(edtLevel_Remark)},
                     {"approvestatus", LevelEntryKind != 0 ? QStringLiteral("9") : QStringLiteral("0")}},
                    btnSave_Level, &TFrmAthlete::LoadAthleteLevels);
}

void TFrmAthlete::btnSave_ResumeClick(QObject* /*Sender*/)
{
    // Event and unit are the two fields the save button waited for; the others may be sent empty.
    saveRecordEntry("setresume",
                    {{"starttime", edtResume_Startdate->dateText()},
                     {"endtime", edtResume_Enddate->dateText()},
                     {"trainingevent", fieldText(edtResume_Event)},
                     {"trainingunit", fieldText(edtResume_Unit)},
                     {"trainingplace", fieldText(edtResume_Place)},
                     {"teachername", fieldText(edtResume_Coach)},
                     {"result", fieldText(edtResume_Result)},
                     {"remark", fieldText(edtResume_Remark)}},
                    btnSave_Resume, &TFrmAthlete::LoadAthleteResume);
}

void TFrmAthlete::btnSave_FamilyClick(QObject* /*Sender*/)
{
    // The appellation is read from its field and not from the kind box, because for 其他 the box
    // holds no usable form of address.
    saveRecordEntry("setfamily",
                    {{"appellation", fieldText(edtAppellation)},
                     {"name", fieldText(edtFamily_Name)},
                     {"birthday", fieldText(edtFamily_Birthday)},
                     {"unit", fieldText(edtFamily_Unit)},
                     {"telephone", fieldText(edtFamily_Tele)},
                     {"duty", fieldText(edtFamily_Duty)},
                     {"height", fieldText(edtFamily_Height)},
                     {"weight", fieldText(edtFamily_Weight)},
                     {"healthy", fieldText(edtFamily_Healthy)}},
                    btnSave_Family, &TFrmAthlete::LoadAthleteFamily);
}

// ---- rows and the delete menu ---------------------------------------------------------

void TFrmAthlete::ListLevelEnter(QObject* /*Sender*/)
{
    // The delete kinds are 7 for grades, 8 for family and 9 for training history. Entering a list
    // sets its number, and the row handlers below pass the same one; the numbers have to agree in
    // both places.
    SetDeleteKind(7);
}

void TFrmAthlete::ListFamilyEnter(QObject* /*Sender*/)
{
    SetDeleteKind(8);
}

void TFrmAthlete::ListResumeEnter(QObject* /*Sender*/)
{
    SetDeleteKind(9);
}

void TFrmAthlete::ListLevelButtonClick(QObject* /*Sender*/, QListWidgetItem* /*Item*/)
{
    // The list is passed along and not the clicked item, so this handler and the double click make
    // the very same call.
    OfferRowDelete(pageList("ListLevel"), 7);
}

void TFrmAthlete::ListFamilyButtonClick(QObject* /*Sender*/, QListWidgetItem* /*Item*/)
{
    OfferRowDelete(pageList("ListFamily"), 8);
}

void TFrmAthlete::ListResumeButtonClick(QObject* /*Sender*/, QListWidgetItem* /*Item*/)
{
    OfferRowDelete(pageList("ListResume"), 9);
}

void TFrmAthlete::ListLevelDblClick(QObject* /*Sender*/)
{
    // A double click on a grade offers the same deletion as the row's button. The family list
    // works alike, with kind 8.
    OfferRowDelete(pageList("ListLevel"), 7);
}

void TFrmAthlete::ListFamilyDblClick(QObject* /*Sender*/)
{
    OfferRowDelete(pageList("ListFamily"), 8);
}

// ---- controls -------------------------------------------------------------------------

void TFrmAthlete::createLevelControls()
{
    // The lists are fetched first because recordEntryPanel moves them into new panels.
    TItemListView* levels = pageList("ListLevel");
    TItemListView* resumes = pageList("ListResume");
    TItemListView* families = pageList("ListFamily");

    // Sports grades: grade and event, the game, date, result and rank, the approving unit and the remark.
    auto* levelButtons = tabLevel->findChild<QWidget*>(QStringLiteral("plLevelButtons"));
    btnAdd_Level = recordTabButton(levelButtons, "btnAdd_Level", "添加资料");
    btnSave_Level = recordTabButton(levelButtons, "btnSave_Level", "保存资料");
    // Moves the list into plLevelList and returns the empty entry panel, which the rows below
    // fill.
    plLevelEntry = recordEntryPanel(tabLevel, levels, "plLevelEntry", "plLevelList", &plLevelList);
    auto* levelRows = new QVBoxLayout(plLevelEntry);
    QHBoxLayout* row = recordEntryRow(levelRows);
    row->addWidget(new QLabel(QStringLiteral("运动等级类别"), plLevelEntry));
    // cmbLevels exists before this method; adding it to the row moves it into the entry panel, so
    // it is locked and opened together with the new fields.
    row->addWidget(cmbLevels, 1);
    edtLevel_Event = recordEntryField<QLineEdit>(plLevelEntry, row, "申报等级项目", "edtLevel_Event");
    row = recordEntryRow(levelRows);
    edtLevel_Game = recordEntryField<QLineEdit>(plLevelEntry, row, "参加赛事名称", "edtLevel_Game");
    row = recordEntryRow(levelRows);
    edtLevel_Date = todayDateField(plLevelEntry, row, "比赛时间", "edtLevel_Date");
    edtLevel_Result = recordEntryField<QLineEdit>(plLevelEntry, row, "获得成绩", "edtLevel_Result");
    edtLevel_Rank = recordEntryField<TComboEdit>(plLevelEntry, row, "获得名次", "edtLevel_Rank");
    // Offers 第1名 to 第8名; other ranks can be typed.
    for (int place = 1; place <= 8; ++place)
        edtLevel_Rank->addItem(QStringLiteral("第%1名").arg(place));
    // Adding the first item to an empty combo box selects it, so the choice is taken back.
    // Otherwise a first place would stand there unasked.
    edtLevel_Rank->setCurrentIndex(-1);
    row = recordEntryRow(levelRows);
    edtLevel_Org = recordEntryField<QLineEdit>(plLevelEntry, row, "等级批准单位", "edtLevel_Org");
    edtLevel_Remark = recordEntryField<QLineEdit>(plLevelEntry, row, "备注", "edtLevel_Remark");

    // Training history.
    auto* resumeButtons = tabResume->findChild<QWidget*>(QStringLiteral("plResumeButtons"));
    // The training history is built in the same order as the grades: buttons, panels, then rows,
    // since each row needs the entry panel to exist.
    btnAdd_Resume = recordTabButton(resumeButtons, "btnAdd_Resume", "添加资料");
    btnSave_Resume = recordTabButton(resumeButtons, "btnSave_Resume", "保存资料");
    plResumeEntry = recordEntryPanel(tabResume, resumes, "plResumeEntry", "plResumeList", &plResumeList);
    auto* resumeRows = new QVBoxLayout(plResumeEntry);
    row = recordEntryRow(resumeRows);
    edtResume_Startdate = todayDateField(plResumeEntry, row, "开始时间", "edtResume_Startdate");
    edtResume_Enddate = todayDateField(plResumeEntry, row, "结束时间", "edtResume_Enddate");
    row = recordEntryRow(resumeRows);
    edtResume_Event = recordEntryField<QLineEdit>(plResumeEntry, row, "训练项目", "edtResume_Event");
    edtResume_Unit = recordEntryField<QLineEdit>(plResumeEntry, row, "训练单位", "edtResume_Unit");
    row = recordEntryRow(resumeRows);
    edtResume_Place = recordEntryField<QLineEdit>(plResumeEntry, row, "训练地点", "edtResume_Place");
    edtResume_Coach = recordEntryField<QLineEdit>(plResumeEntry, row, "带训教练", "edtResume_Coach");
    row = recordEntryRow(resumeRows);
    edtResume_Result = recordEntryField<QLineEdit>(plResumeEntry, row, "成  绩", "edtResume_Result");
    edtResume_Remark = recordEntryField<QLineEdit>(plResumeEntry, row, "备  注", "edtResume_Remark");

    // Parents and guardians, the units note below their fields.
    auto* familyButtons = tabFamily->findChild<QWidget*>(QStringLiteral("plFamilyButtons"));
    btnAdd_Family = recordTabButton(familyButtons, "btnAdd_Family", "添加资料");
    btnSave_Family = recordTabButton(familyButtons, "btnSave_Family", "保存资料");
    plFamilyEntry = recordEntryPanel(tabFamily, families, "plFamilyEntry", "plFamilyList", &plFamilyList);
    auto* familyRows = new QVBoxLayout(plFamilyEntry);
    row = recordEntryRow(familyRows);
    cmbFamilyType = recordEntryField<QComboBox>(plFamilyEntry, row, "选择家长类别", "cmbFamilyType");
    cmbFamilyType->addItems({QStringLiteral("父亲"), QStringLiteral("母亲"), QStringLiteral("其他")});
    // Again undoes the automatic choice of the first item; cmbFamilyTypeChange ignores an index
    // below 0.
    cmbFamilyType->setCurrentIndex(-1);
    edtAppellation = recordEntryField<QLineEdit>(plFamilyEntry, row, "称呼", "edtAppellation");
    edtFamily_Name = recordEntryField<QLineEdit>(plFamilyEntry, row, "姓名", "edtFamily_Name");
    row = recordEntryRow(familyRows);
    edtFamily_Birthday = recordEntryField<QLineEdit>(plFamilyEntry, row, "生日", "edtFamily_Birthday");
    edtFamily_Birthday->setPlaceholderText(QStringLiteral("格式：yyyy-mm-dd"));
    edtFamily_Unit = recordEntryField<QLineEdit>(plFamilyEntry, row, "工作单位", "edtFamily_Unit");
    row = recordEntryRow(familyRows);
    edtFamily_Tele = recordEntryField<QLineEdit>(plFamilyEntry, row, "电话号码", "edtFamily_Tele");
    edtFamily_Duty = recordEntryField<QLineEdit>(plFamilyEntry, row, "单位职务", "edtFamily_Duty");
    row = recordEntryRow(familyRows);
    edtFamily_Height = recordEntryField<QLineEdit>(plFamilyEntry, row, "身高", "edtFamily_Height");
    edtFamily_Weight = recordEntryField<QLineEdit>(plFamilyEntry, row, "体重", "edtFamily_Weight");
    edtFamily_Healthy = recordEntryField<QLineEdit>(plFamilyEntry, row, "健康状况", "edtFamily_Healthy");
    familyRows->addWidget(new QLabel(QStringLiteral("身高的单位为CM，体重单位为KG"), plFamilyEntry));
    // Return moves on in the family fields only. Leaving the name this way also moves the focus,
    // so it reaches edtFamily_NameExit just as Tab does.
    for (QLineEdit* e : {edtAppellation, edtFamily_Name, edtFamily_Birthday, edtFamily_Unit, edtFamily_Tele,
                         edtFamily_Duty, edtFamily_Height, edtFamily_Weight, edtFamily_Healthy})
        leaveFieldOnReturn(e);

    // The return buttons of the two tabs without one.
    for (auto [ptr, tab, buttons, name] : {std::tuple{&btnBackEntry, tabResume, resumeButtons, "btnBackEntry"},
                                           {&btnToEntry7, tabFamily, familyButtons, "btnToEntry7"}}) {
        // The loop holds the address of each button member and stores the new button through it.
        auto* back = new QPushButton(QStringLiteral("返回资料界面"), tab);
        back->setObjectName(QString::fromLatin1(name));
        auto* layout = static_cast<QVBoxLayout*>(tab->layout());
        // One place after the button bar, so the return button stands directly below it.
        layout->insertWidget(layout->indexOf(buttons) + 1, back);
        *ptr = back;
        connect(back, &QPushButton::clicked, this, [this, back] { btnToEntryClick(back); });
    }

    // Locked until "添加资料".
    for (auto [entry, save] : {std::pair{plLevelEntry, btnSave_Level}, {plResumeEntry, btnSave_Resume},
                               {plFamilyEntry, btnSave_Family}}) {
        // The same locked state that lockRecordEntry sets after a load, needed here because
        // nothing has been loaded yet.
        entry->setEnabled(false);
        save->setEnabled(false);
    }

    for (auto [name, handler] :
         {std::pair{"mInfo_AthleteLevel", &TFrmAthlete::mInfo_AthleteLevelClick},
          {"mInfo_AthleteResume", &TFrmAthlete::mInfo_AthleteResumeClick},
          {"mInfo_AthleteFamily", &TFrmAthlete::mInfo_AthleteFamilyClick}}) {
        // The items are found by name in the school menu, so that menu has to be built before this
        // method runs.
        QAction* item = pmInfoEntry_School->findChild<QAction*>(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this, [this, item, handler] { (this->*handler)(item); });
    }
    using Click = void (TFrmAthlete::*)(QObject*);
    for (auto [button, handler] :
         {std::pair<QPushButton*, Click>{btnAdd_Level, &TFrmAthlete::btnAdd_LevelClick},
          {btnAdd_Resume, &TFrmAthlete::btnAdd_ResumeClick}, {btnAdd_Family, &TFrmAthlete::btnAdd_FamilyClick},
          {btnSave_Level, &TFrmAthlete::btnSave_LevelClick}, {btnSave_Resume, &TFrmAthlete::btnSave_ResumeClick},
          {btnSave_Family, &TFrmAthlete::btnSave_FamilyClick}}) {
        QPushButton* b = button;
        connect(b, &QPushButton::clicked, this, [this, b, handler] { (this->*handler)(b); });
    }
    // The user's choices only: a refill of the grades is no choice.
    connect(cmbLevels, &QComboBox::activated, this, [this] { cmbLevelsChange(cmbLevels); });
    // activated is not emitted by setCurrentIndex, so the reset in btnAdd_FamilyClick does not set
    // off the change handler and its focus moves.
    connect(cmbFamilyType, &QComboBox::activated, this, [this] { cmbFamilyTypeChange(cmbFamilyType); });
    // FocusRelay takes an action for entering and one for leaving; here only leaving matters, when
    // the event's text is complete. The lists below use the entering side instead.
    new FocusRelay(edtLevel_Event, {}, [this] { edtLevel_EventExit(edtLevel_Event); });
    for (QLineEdit* e : {edtResume_Event, edtResume_Unit})
        new FocusRelay(e, {}, [this, e] { edtResume_EventExit(e); });
    new FocusRelay(edtFamily_Name, {}, [this] { edtFamily_NameExit(edtFamily_Name); });

    using Enter = void (TFrmAthlete::*)(QObject*);
    using Button = void (TFrmAthlete::*)(QObject*, QListWidgetItem*);
    for (auto [list, enter, button] : {std::tuple<TItemListView*, Enter, Button>{levels, &TFrmAthlete::ListLevelEnter,
                                                                                  &TFrmAthlete::ListLevelButtonClick},
                                       {resumes, &TFrmAthlete::ListResumeEnter, &TFrmAthlete::ListResumeButtonClick},
                                       {families, &TFrmAthlete::ListFamilyEnter, &TFrmAthlete::ListFamilyButtonClick}}) {
        TItemListView* l = list;
        // Room for the delete caption that loadRecordList gives each row.
        l->setButtonWidth(40);
        // Sets the delete kind as soon as the list gets the focus, so that it fits the list the
        // user is working in.
        new FocusRelay(l, [this, l, enter] { (this->*enter)(l); }, {});
        connect(l, &TItemListView::buttonClicked, this,
                [this, l, button](QListWidgetItem* item) { (this->*button)(l, item); });
        TrackListPointer(l);
    }
    // Item views receive their mouse events on the viewport, so the watch is put there and not on
    // the list.
    new DoubleClickWatch(levels->viewport(), [this, levels] { ListLevelDblClick(levels); }, DoubleClickWatch::PassOn);
    new DoubleClickWatch(families->viewport(), [this, families] { ListFamilyDblClick(families); },
                         DoubleClickWatch::PassOn);
    // A right click on the grades offers the delete item in every edit mode; the row delete refuses
    // it in query mode.
    AttachDeleteContextMenu(levels, [] { return 7; });
}

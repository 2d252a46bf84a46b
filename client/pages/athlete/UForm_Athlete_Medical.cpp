// Medical records: the list of an athlete's records, the six sections of
// the chosen one and their saves.
#include "UForm_Athlete.h"

#include "AthleteRecordRows.h"
#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "ItemListView.h"
#include "LocalClock.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <iterator>

namespace {

// The set-up shows the date box only to those who may add; its caption goes with it.
class MedicalDateCaption : public QObject {
public:
    // The filter is parented to the box it watches, so it is deleted with the box and its creator
    // need keep no pointer to it.
    MedicalDateCaption(QWidget* box, QLabel* caption) : QObject(box), Caption(caption)
    {
        // From here the box's events pass through eventFilter() before the box itself sees them.
        box->installEventFilter(this);
    }

protected:
    // Qt sends ShowToParent and HideToParent when the widget's own show or hide is called, even
    // while an ancestor is hidden. Plain Show and Hide events also come when the tab is switched,
    // and would make the caption follow the tab instead of the set-up's choice.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            Caption->setVisible(event->type() == QEvent::ShowToParent);
        // The base class returns false, so the box still handles the event after the caption has
        // followed it.
        return QObject::eventFilter(watched, event);
    }

private:
    // Borrowed, not owned: the label must live as long as the box keeps sending events.
    QLabel* Caption;
};

// A memo's lines as a section stores them: an empty memo has none.
QStringList medicalMemoLines(const QTextEdit* memo)
{
    const QString text = memo->toPlainText();
    // Splitting an empty string would give a list holding one empty line, hence the separate case.
    // Blank lines inside a text are kept: "a\n\nb" gives three lines, the middle one empty.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

}  // namespace

// Without a chosen athlete nothing happens, not even the change of tab, so the page never turns to
// a medical list that belongs to nobody.
void TFrmAthlete::mInfo_AthleteMedicalClick(QObject* /*Sender*/)
{
    if (CurrentAthlete.athleteid.isEmpty())
        return;
    TabControl1->setCurrentWidget(tabMedical);
    LoadMedicalRecords(CurrentAthlete.athleteid);
}

// Starts the tab afresh for one athlete: memos emptied, saves disabled, the list refilled and no
// record chosen. It also runs after a record is added, so a section open at that moment is closed.
void TFrmAthlete::LoadMedicalRecords(const QString& athleteId)
{
    // Emptying a memo that holds text fires textChanged, which enables its save button through
    // medicalSectionChanged(). The buttons are therefore disabled after this loop, not before it.
    for (QTextEdit* memo : MedicalTexts)
        memo->clear();
    for (QPushButton* save : MedicalSaveButtons)
        save->setEnabled(false);
    const LoginRecord& login = DM->Login;
    TItemListView* list = pageList("ListMedical");
    {
        TItemListView::Fill fill(list);
        JsonValue request = JsonValue::object();
        request.add("orgid", login.orgid);
        request.add("athleteid", athleteId);
        request.add("schoolid", PageSchoolId);
        request.add("addon", "");
        request.add("functionpass", login.functionpass);
        request.add("userid", login.userid);
        request.add("mstaffid", login.staffid);
        request.add("functitle", "medicallist");
        // A null reply counts as zero rows: the list then gets no items, and this method shows no
        // message of its own.
        const JsonValue* reply = DM->CallOrg(QStringLiteral("Interface_School_Athlete_Function"), QString(), &request);
        for (int i = 0, n = reply ? DM->RowCount(reply) : 0; i < n; ++i) {
            auto v = [&](const char* key) { return DM->ValueText(reply, i, QString::fromLatin1(key)); };
            // The athleteid and trainingdate stored with the row are what ListMedicalItemClick()
            // reads back as the record's key, so dropping either from the list of keys would break
            // opening a record.
            list->AddItem(QStringLiteral("医疗日期：") + v("trainingdate"), v("details"),
                          recordRowData(v, {"orgid", "schoolid", "athleteid", "trainingdate"}), QStringLiteral("删除"));
        }
    }
    // With the flag down saveMedicalSection() returns at once, so text typed while no record is
    // chosen cannot reach the one shown before.
    MedicalRecordShown = false;
    MedicalAthleteId.clear();
    MedicalRecordDate.clear();
    // The name comes from CurrentAthlete and not from the parameter, so a caller sets
    // CurrentAthlete before it loads.
    lbMedical->setText(CurrentAthlete.name + QStringLiteral(" 医疗记录列表"));
}

// Only page mode 4 restricts changes, and there only userflag 30 with power 1 passes. In mode 4 a
// user with flag 30 and power 9 is refused; in mode 3 the same user is allowed. The refusal is
// shown here, so callers simply return on false.
bool TFrmAthlete::medicalChangeAllowed(const QString& refusal) const
{
    const LoginRecord& login = DM->Login;
    if (PageEditMode != 4 || (login.userflag == 30 && login.userpower == 1))
        return true;
    DialogService::ShowMessage(refusal);
    return false;
}

void TFrmAthlete::btnAddMedicalClick(QObject* /*Sender*/)
{
    // A blank typed around the date would become part of the record's key.
    const QString date = edtMedicalDate->text().trimmed();
    if (date.isEmpty() || CurrentAthlete.athleteid.isEmpty())
        return;
    if (!medicalChangeAllowed(QStringLiteral("查询模式，不能添加")))
        return;
    // The refresh comes before the request is built, because the request takes login.functionpass
    // as it stands at that moment.
    DM->RefreshFunctionPass();
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("athleteid", CurrentAthlete.athleteid);
    request.add("trainingdate", date);
    request.add("pageno", "0");
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functionpass", login.functionpass);
    request.add("functitle", "savemedical");
    // Success reloads the list so that the new date appears in it, and leaves no record chosen. A
    // failure leaves the list and the memos as they were and shows the reason.
    if (DM->CallOrgWithData(QStringLiteral("Interface_School_Athlete_Function"), QString(), &request, QString(), false))
        LoadMedicalRecords(CurrentAthlete.athleteid);
    else
        DialogService::ShowMessage(DM->CallErrorText());
}

// Makes the clicked row the current record and loads its sections one by one. The key is kept in
// MedicalAthleteId and MedicalRecordDate, which later saves use instead of CurrentAthlete, so text
// goes back to the record it was read from.
void TFrmAthlete::ListMedicalItemClick(QObject* /*Sender*/, QListWidgetItem* Item)
{
    if (!Item)
        return;
    MedicalAthleteId = TDM::ListItemData(Item, "athleteid");
    MedicalRecordDate = TDM::ListItemData(Item, "trainingdate");
    MedicalRecordShown = true;
    for (QTextEdit* memo : MedicalTexts)
        memo->clear();
    // Pages count from 1 and memos from 0: page 3 fills MedicalTexts[2].
    for (int page = 1; page <= MedicalTexts.size(); ++page) {
        // A fresh list for each page, so that one section's lines cannot carry over into the next.
        QStringList lines;
        DM->LoadMedicalImage(MedicalAthleteId, MedicalRecordDate, page, &lines);
        MedicalTexts[page - 1]->setPlainText(lines.join(QLatin1Char('\n')));
    }
    // Filling the memos is no change to save.
    for (QPushButton* save : MedicalSaveButtons)
        save->setEnabled(false);
}

void TFrmAthlete::ListMedicalButtonClick(QObject* /*Sender*/, QListWidgetItem* /*Item*/)
{
    // The kind is set before the menu opens, so that it is in place when a delete is chosen there.
    SetDeleteKind(6);
    const LoginRecord& login = DM->Login;
    const int power = login.userpower;
    // Flag 30 needs power 1 or at least 9, while power 99 or more is enough under any flag. Flag
    // 30 with power 5 gets no menu; flag 23 with power 99 does.
    if ((login.userflag == 30 && (power == 1 || power >= 9)) || power >= 99)
        PopupDeleteMenu(ListMedical);
}

// Writes one section, page 1 to 6, of the record last clicked. Both the save button and leaving
// the memo end here, so the checks stand in one place.
void TFrmAthlete::saveMedicalSection(int page)
{
    if (!MedicalRecordShown)
        return;
    // A refusal leaves the save button enabled, so the section still counts as unsaved and leaving
    // its memo asks again.
    if (!medicalChangeAllowed(QStringLiteral("查询模式，不能修改")))
        return;
    const QStringList lines = medicalMemoLines(MedicalTexts[page - 1]);
    // A failed save (its message shown already) keeps the button: leaving the memo again retries.
    if (DM->SaveMedicalRecord(MedicalAthleteId, MedicalRecordDate, page, &lines) == 0)
        MedicalSaveButtons[page - 1]->setEnabled(false);
}

// Runs on every change of the text, including those made by code. An enabled save button is the
// only mark of unsaved text, which is why code that fills or empties the memos has to disable the
// buttons afterwards.
void TFrmAthlete::medicalSectionChanged(int page)
{
    QPushButton* save = MedicalSaveButtons[page - 1];
    if (!save->isEnabled())
        save->setEnabled(true);
}

// Saves only what was changed: walking through the six memos without typing sends nothing.
void TFrmAthlete::medicalSectionLeft(int page)
{
    if (MedicalSaveButtons[page - 1]->isEnabled())
        saveMedicalSection(page);
}

// The fixed numbers in these handlers are the one-based places of the sections. They have to agree
// with the order of MedicalTexts and of the table in createMedicalControls(): page 4 means index 3
// in both.
void TFrmAthlete::btnSaveDescribedClick(QObject*) { saveMedicalSection(1); }
void TFrmAthlete::btnSaveCheckedClick(QObject*) { saveMedicalSection(2); }
void TFrmAthlete::btnSaveSpecialClick(QObject*) { saveMedicalSection(3); }
void TFrmAthlete::btnSavePhysiologicalClick(QObject*) { saveMedicalSection(4); }
void TFrmAthlete::btnSaveDiagnoseClick(QObject*) { saveMedicalSection(5); }
void TFrmAthlete::btnSaveAdvicedClick(QObject*) { saveMedicalSection(6); }
void TFrmAthlete::edtDescribedChangeTracking(QObject*) { medicalSectionChanged(1); }
void TFrmAthlete::edtCheckedChangeTracking(QObject*) { medicalSectionChanged(2); }
void TFrmAthlete::edtSpecialChangeTracking(QObject*) { medicalSectionChanged(3); }
void TFrmAthlete::edtPhysiologicalChangeTracking(QObject*) { medicalSectionChanged(4); }
void TFrmAthlete::edtDiagnoseChangeTracking(QObject*) { medicalSectionChanged(5); }
void TFrmAthlete::edtAdvicedChangeTracking(QObject*) { medicalSectionChanged(6); }
void TFrmAthlete::edtDescribedExit(QObject*) { medicalSectionLeft(1); }
void TFrmAthlete::edtCheckedExit(QObject*) { medicalSectionLeft(2); }
void TFrmAthlete::edtSpecialExit(QObject*) { medicalSectionLeft(3); }
void TFrmAthlete::edtPhysiologicalExit(QObject*) { medicalSectionLeft(4); }
void TFrmAthlete::edtDiagnoseExit(QObject*) { medicalSectionLeft(5); }
void TFrmAthlete::edtAdvicedExit(QObject*) { medicalSectionLeft(6); }

// Rebuilds the tab around memos that already exist: MedicalTexts must be filled before this runs,
// since the section loop goes over it and creates only labels and buttons.
void TFrmAthlete::createMedicalControls()
{
    ListMedical = pageList("ListMedical");
    ListMedical->setButtonText(QStringLiteral("删除"));
    ListMedical->setButtonWidth(40);
    btnAddMedical->setText(QStringLiteral("添加新的医疗记录"));
    edtMedicalDate->setText(LocalClock::Today().toString(QStringLiteral("yyyy-MM-dd")));
    edtMedicalDate->setPlaceholderText(QStringLiteral("yyyy-mm-dd"));

    // The record list at the left, the six sections beside it, two by two.
    auto* column = static_cast<QVBoxLayout*>(tabMedical->layout());
    // Deleting a layout item does not delete the widget it placed, so the existing controls
    // survive and are laid out again below.
    while (QLayoutItem* item = column->takeAt(0))
        delete item;
    auto* back = new QHBoxLayout;
    back->addWidget(btnToEntry9);
    back->addStretch(1);
    column->addLayout(back);
    auto* body = new QHBoxLayout;
    column->addLayout(body, 1);

    plMedical = new QWidget(tabMedical);
    plMedical->setObjectName(QStringLiteral("plMedical"));
    // Narrow enough that the six sections keep their room beside a school's coach tree and list;
    // narrower still on a laptop's window.
    plMedical->setMinimumWidth(210);
    plMedical->setMaximumWidth(240);
    auto* left = new QVBoxLayout(plMedical);
    left->setContentsMargins(0, 0, 0, 0);
    lbMedical->setWordWrap(true);
    left->addWidget(lbMedical);
    auto* dateRow = new QHBoxLayout;
    lbMedicalDate = new QLabel(QStringLiteral("选择医疗日期"), plMedical);
    lbMedicalDate->setObjectName(QStringLiteral("lbMedicalDate"));
    dateRow->addWidget(lbMedicalDate);
    dateRow->addWidget(edtMedicalDate, 1);
    left->addLayout(dateRow);
    new MedicalDateCaption(edtMedicalDate, lbMedicalDate);
    left->addWidget(btnAddMedical);
    left->addWidget(ListMedical, 1);
    body->addWidget(plMedical);

    plMedicalSections = new QWidget(tabMedical);
    plMedicalSections->setObjectName(QStringLiteral("plMedicalSections"));
    auto* grid = new QGridLayout(plMedicalSections);
    grid->setContentsMargins(0, 0, 0, 0);
    body->addWidget(plMedicalSections, 1);

    using Handler = void (TFrmAthlete::*)(QObject*);
    // One row for each section. The member pointer tells which field of the form receives the new
    // button, and the three handlers already carry their page number.
    struct Section {
        const char* label;
        const char* labelName;
        const char* button;
        QPushButton* TFrmAthlete::*member;
        Handler save, change, leave;
    };
    // The row order is the page order: the first row is paired with MedicalTexts[0] and its
    // handlers save page 1. Moving a row alone would make a memo's handlers save another section.
    const Section sections[] = {
        {"主  诉：", "lbDescribed", "btnSaveDescribed", &TFrmAthlete::btnSaveDescribed,
         &TFrmAthlete::btnSaveDescribedClick, &TFrmAthlete::edtDescribedChangeTracking, &TFrmAthlete::edtDescribedExit},
        {"检  查：", "lbChecked", "btnSaveChecked", &TFrmAthlete::btnSaveChecked, &TFrmAthlete::btnSaveCheckedClick,
         &TFrmAthlete::edtCheckedChangeTracking, &TFrmAthlete::edtCheckedExit},
        {"特殊检查：", "lbSpecial", "btnSaveSpecial", &TFrmAthlete::btnSaveSpecial, &TFrmAthlete::btnSaveSpecialClick,
         &TFrmAthlete::edtSpecialChangeTracking, &TFrmAthlete::edtSpecialExit},
        {"生化检查：", "lbPhysiological", "btnSavePhysiological", &TFrmAthlete::btnSavePhysiological,
         &TFrmAthlete::btnSavePhysiologicalClick, &TFrmAthlete::edtPhysiologicalChangeTracking,
         &TFrmAthlete::edtPhysiologicalExit},
        {"    诊断及处理意见：", "lbDiagnose", "btnSaveDiagnose", &TFrmAthlete::btnSaveDiagnose,
         &TFrmAthlete::btnSaveDiagnoseClick, &TFrmAthlete::edtDiagnoseChangeTracking, &TFrmAthlete::edtDiagnoseExit},
        {"    对训练的建议：", "lbAdviced", "btnSaveAdviced", &TFrmAthlete::btnSaveAdviced,
         &TFrmAthlete::btnSaveAdvicedClick, &TFrmAthlete::edtAdvicedChangeTracking, &TFrmAthlete::edtAdvicedExit},
    };
    // Stops at the shorter of the two lists, so neither is read past its end.
    for (int i = 0; i < MedicalTexts.size() && i < static_cast<int>(std::size(sections)); ++i) {
        const Section& s = sections[i];
        QTextEdit* memo = MedicalTexts[i];
        // Lifts any height limit set earlier, so that the memo can grow with its grid cell.
        memo->setMaximumHeight(QWIDGETSIZE_MAX);
        // Only plain text is stored, so formatting is not accepted in the first place.
        memo->setAcceptRichText(false);
        auto* label = new QLabel(QString::fromUtf8(s.label), plMedicalSections);
        label->setObjectName(QString::fromLatin1(s.labelName));
        auto* save = new QPushButton(QStringLiteral("提交保存"), plMedicalSections);
        save->setObjectName(QString::fromLatin1(s.button));
        // A click saves without taking the focus, so the memo's leaving does not save a second time.
        save->setFocusPolicy(Qt::TabFocus);
        save->setEnabled(false);
        this->*s.member = save;
        // Labels and buttons are appended in page order, which is what lets the other methods find
        // a button at page - 1.
        MedicalLabels << label;
        MedicalSaveButtons << save;
        auto* head = new QHBoxLayout;
        head->addWidget(label);
        head->addStretch(1);
        head->addWidget(save);
        auto* box = new QVBoxLayout;
        box->addLayout(head);
        box->addWidget(memo, 1);
        // Two sections to a row: the fourth, i = 3, goes to row 1, column 1.
        grid->addLayout(box, i / 2, i % 2);

        // Copied out of the table because s refers to a local array that is gone when the handlers
        // run.
        const Handler saveHandler = s.save, change = s.change, leave = s.leave;
        // With MedicalContext as the receiver these connections end when it is destroyed, even if
        // the button or memo lives on.
        connect(save, &QPushButton::clicked, &MedicalContext, [this, save, saveHandler] { (this->*saveHandler)(save); });
        connect(memo, &QTextEdit::textChanged, &MedicalContext, [this, memo, change] { (this->*change)(memo); });
        // This callback is no signal connection, so destroying MedicalContext does not cut it off.
        // The QPointer turns null at that moment, and a memo that loses the focus later saves
        // nothing.
        new FocusRelay(memo, nullptr, [this, memo, leave, alive = QPointer<QObject>(&MedicalContext)] {
            if (alive)
                (this->*leave)(memo);
        });
    }
    for (int row = 0; row < 3; ++row)
        grid->setRowStretch(row, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    connect(btnAddMedical, &QPushButton::clicked, &MedicalContext, [this] { btnAddMedicalClick(btnAddMedical); });
    connect(ListMedical, &QListWidget::itemClicked, &MedicalContext,
            [this](QListWidgetItem* item) { ListMedicalItemClick(ListMedical, item); });
    connect(ListMedical, &TItemListView::buttonClicked, &MedicalContext,
            [this](QListWidgetItem* item) { ListMedicalButtonClick(ListMedical, item); });
    TrackListPointer(ListMedical);
}

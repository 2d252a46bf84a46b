// The athlete's coaches: the coach commands of the record tab, the dates of a
// coach period in the history, the history's item button (a gun holding's
// menu in the gun view), and the record's lists marking the record changed
// when they close.
#include "UForm_Athlete.h"

#include "DataModule.h"
#include "DialogService.h"
#include "Interface_Function.h"
#include "ComboEdit.h"
#include "FormHelpers.h"
#include "ItemListView.h"
#include "OptionalDateEdit.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <utility>

namespace {

const QString kCoachQuestion = QStringLiteral("继续操作将修改该运动员的带训教练设置。\r请谨慎操作！\r是否要继续修改？");

}  // namespace

void TFrmAthlete::endRecordEditing()
{
    if (ChangedFlag)
        return;
    SetAthletePanelReadOnly();
    btnSave_Athlete->hide();
    EditingFlag = false;
}

QString TFrmAthlete::chosenCoachId(QComboBox* box) const
{
    const int i = box->currentIndex();
    return i >= 0 && i < CoachStaffIdList.size() ? CoachStaffIdList.at(i) : QString();
}

void TFrmAthlete::cmbAthlete_Coach2ClosePopup(QObject* /*Sender*/)
{
    if (cmbAthlete_Coach2->currentIndex() >= 0)
        btnCoachFUnc->setEnabled(true);
}

void TFrmAthlete::btnCoachFUncClick(QObject* /*Sender*/)
{
    if (CurrentAthlete.athleteid.isEmpty() || cmbAthlete_Coach2->currentIndex() < 0)
        return;
    pmCoachFunc->popup(plAthlete_Coach2->mapToGlobal(QPoint(40, 60)));
}

void TFrmAthlete::coachMenuCommand(const char* dutyFlag)
{
    if (CurrentAthlete.athleteid.isEmpty() || cmbAthlete_Coach2->currentIndex() < 0)
        return;
    if (TDM::ConfirmDialog(kCoachQuestion) != DialogService::Yes)
        return;
    if (!SendAthleteFlag(6, "coach", chosenCoachId(cmbAthlete_Coach2), QString(), QString::fromLatin1(dutyFlag)))
        return;
    endRecordEditing();
    btnCoachFUnc->setEnabled(false);
    ShowAthlete(CurrentAthlete.athleteid);
}

void TFrmAthlete::mCoach_MainClick(QObject* /*Sender*/)
{
    coachMenuCommand("0");
}

void TFrmAthlete::mCoach_SecondaryClick(QObject* /*Sender*/)
{
    coachMenuCommand("2");
}

void TFrmAthlete::mCoach_CancelClick(QObject* /*Sender*/)
{
    coachMenuCommand("-1");
}

void TFrmAthlete::cmbAthlete_CoachClosePopup(QObject* /*Sender*/)
{
    if (CoachListLoading || CurrentAthlete.athleteid.isEmpty() || cmbAthlete_Coach->currentIndex() < 0)
        return;
    // A declined change puts back the coach shown before.
    auto restore = [this] {
        CoachListLoading = true;
        cmbAthlete_Coach->setCurrentIndex(ShownCoachIndex);
        CoachListLoading = false;
    };
    if (TDM::ConfirmDialog(kCoachQuestion) != DialogService::Yes) {
        restore();
        return;
    }
    if (PageUserClass != 30
        && TDM::ConfirmDialog(QStringLiteral("变更带训教练请再次确认！\r是否要继续修改？")) != DialogService::Yes) {
        restore();
        return;
    }
    if (!SendAthleteFlag(6, "coach", chosenCoachId(cmbAthlete_Coach), QString(), QStringLiteral("0"))) {
        restore();
        return;
    }
    ShownCoachIndex = cmbAthlete_Coach->currentIndex();
    endRecordEditing();
}

void TFrmAthlete::ListCoachHistoryItemClick(QObject* /*Sender*/, QListWidgetItem* item)
{
    if (!item || DM->Login.orgfunctype == 10 || HistoryListKind == 1)
        return;
    Guards.coachTime = false;
    bool ok = false;
    const int id = TDM::ListItemData(item, "id").trimmed().toInt(&ok);
    CoachHistoryIndex = ok ? id : -1;
    edtCoachStart->setDateText(TDM::ListItemData(item, "startdate"));
    edtCoachEnd->setDateText(TDM::ListItemData(item, "enddate"));
    edtCoachStart->setEnabled(true);
    edtCoachEnd->setEnabled(TDM::ListItemData(item, "isduty").trimmed() == QLatin1String("0"));
    Guards.coachTime = false;
    if (plCoachTime->isHidden())
        plCoachTime->show();
}

void TFrmAthlete::coachDateChanged(TOptionalDateEdit* edit, const char* itemKey, const char* column)
{
    QListWidgetItem* item = ListCoachHistory->currentItem();
    if (!item || CoachHistoryIndex < 0 || !Guards.coachTime)
        return;
    const QString date = edit->dateText();
    // The stored date changes only once the server has it.
    const LoginRecord& login = DM->Login;
    const QString sql = QStringLiteral("update Info_Athlete_Staff set ") + QString::fromLatin1(column) + QStringLiteral("=")
                        + TInterfaceFunc::QuotedSql(date) + QStringLiteral(" where ID=")
                        + QString::number(CoachHistoryIndex) + QStringLiteral(" and OrgID=")
                        + TInterfaceFunc::QuotedSql(login.orgid);
    if (DM->ExecuteOrgSql(sql) != 0) {
        DialogService::ShowMessage(DM->CallErrorText());
        Guards.coachTime = false;
        edit->setDateText(TDM::ListItemData(item, itemKey));
        Guards.coachTime = true;
        return;
    }
    JsonValue data = item->data(TDM::ListDataRole).value<JsonValue>();
    data.set(itemKey, JsonValue::string(date));
    item->setData(TDM::ListDataRole, QVariant::fromValue(data));
    ListCoachHistory->beginUpdate();
    item->setData(TDM::ListDetailRole, QStringLiteral("起始时间:") + TDM::ListItemData(item, "startdate")
                                     + QStringLiteral("\t截止时间:") + TDM::ListItemData(item, "enddate"));
    ListCoachHistory->endUpdate();
}

void TFrmAthlete::ListCoachHistoryButtonClick(QObject* /*Sender*/, QListWidgetItem* item)
{
    // A coach is released through the coach menu; only a gun holding in force has a menu.
    if (!item || HistoryListKind != 1)
        return;
    if (TDM::ListItemData(item, "isinduty").trimmed().toInt() == 0 || PageEditMode != 3 || DM->Login.userflag != 20)
        return;
    pmGunCancel->popup(ListCoachHistory->viewport()->mapToGlobal(ListResultMouse));
}

void TFrmAthlete::ListResultMouseMove(QObject* /*Sender*/, const QPoint& At)
{
    ListResultMouse = At;
}

void TFrmAthlete::markRecordChanged()
{
    if (!EditingFlag || ChangedFlag)
        return;
    ChangedFlag = true;
    if (!btnSave_Athlete->isEnabled())
        btnSave_Athlete->setEnabled(true);
}

void TFrmAthlete::cmbDormBuildingNoClosePopup(QObject* /*Sender*/)
{
    markRecordChanged();
}

void TFrmAthlete::cmbUnit_AthleteClosePopup(QObject* Sender)
{
    const auto* box = qobject_cast<const QComboBox*>(Sender);
    if (box && box->currentIndex() >= 0)
        markRecordChanged();
}

void TFrmAthlete::cmbClassIDClosePopup(QObject* /*Sender*/)
{
    if (!EditingFlag && !ChangedFlag)
        return;
    markRecordChanged();
    // Every class, the first included, brings its grade.
    const int i = cmbClassID->currentIndex();
    if (i < 0 || i >= ClassGrades.size())
        return;
    cmbGrade_Athlete->setCurrentIndex(TDM::IndexOfComboEditText(cmbGrade_Athlete, ClassGrades.at(i)));
}

void TFrmAthlete::connectCoaches()
{
    btnCoachFUnc->setText(QStringLiteral("选择教练后点击"));
    pmCoachFunc = new QMenu(this);
    pmCoachFunc->setObjectName(QStringLiteral("pmCoachFunc"));
    for (auto [ptr, name, text] : {std::tuple{&mCoach_Main, "mCoach_Main", "替换设置为主教练"},
                                   {&mCoach_Secondary, "mCoach_Secondary", "添加为次教练"},
                                   {&mCoach_Cancel, "mCoach_Cancel", "解除教练关系"}}) {
        *ptr = pmCoachFunc->addAction(QString::fromUtf8(text));
        (*ptr)->setObjectName(QString::fromLatin1(name));
    }
    connect(mCoach_Main, &QAction::triggered, this, [this] { mCoach_MainClick(mCoach_Main); });
    connect(mCoach_Secondary, &QAction::triggered, this, [this] { mCoach_SecondaryClick(mCoach_Secondary); });
    connect(mCoach_Cancel, &QAction::triggered, this, [this] { mCoach_CancelClick(mCoach_Cancel); });
    connect(btnCoachFUnc, &QPushButton::clicked, this, [this] { btnCoachFUncClick(btnCoachFUnc); });
    if (auto* box = qobject_cast<TComboEdit*>(cmbAthlete_Coach))
        connect(box, &TComboEdit::popupClosed, this, [this] { cmbAthlete_CoachClosePopup(cmbAthlete_Coach); });
    if (auto* box = qobject_cast<TComboEdit*>(cmbAthlete_Coach2))
        connect(box, &TComboEdit::popupClosed, this, [this] { cmbAthlete_Coach2ClosePopup(cmbAthlete_Coach2); });
    connect(ListCoachHistory, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ListCoachHistoryItemClick(ListCoachHistory, item); });
    connect(ListCoachHistory, &TItemListView::buttonClicked, this,
            [this](QListWidgetItem* item) { ListCoachHistoryButtonClick(ListCoachHistory, item); });
    new PointerRelay(ListCoachHistory->viewport(),
                     [this](const QPoint& at) { ListResultMouseMove(ListCoachHistory, at); });
    createGunCancelMenu();

    // The period's dates under the history.
    auto* row = new QHBoxLayout(plCoachTime);
    row->setContentsMargins(0, 0, 0, 0);
    for (auto [ptr, labelName, labelText, editName] :
         {std::tuple{&edtCoachStart, "lbCoachStart", "调整任教开始时间", "edtCoachStart"},
          {&edtCoachEnd, "lbCoachEnd", "调整任教截止时间", "edtCoachEnd"}}) {
        auto* l = new QLabel(QString::fromUtf8(labelText), plCoachTime);
        l->setObjectName(QString::fromLatin1(labelName));
        *ptr = new TOptionalDateEdit(plCoachTime);
        (*ptr)->setObjectName(QString::fromLatin1(editName));
        (*ptr)->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        row->addWidget(l);
        row->addWidget(*ptr);
        TOptionalDateEdit* edit = *ptr;
        connect(edit, &TOptionalDateEdit::focusEntered, this, [this] { Guards.coachTime = true; });
    }
    connect(edtCoachStart, &TOptionalDateEdit::dateChanged, this,
            [this] { coachDateChanged(edtCoachStart, "startdate", "StartDate"); });
    connect(edtCoachEnd, &TOptionalDateEdit::dateChanged, this,
            [this] { coachDateChanged(edtCoachEnd, "enddate", "EndDate"); });

    // Closing a record list marks the record changed, whether or not the choice
    // changed; a class brings its grade.
    using ClosePopupHandler = void (TFrmAthlete::*)(QObject*);
    const std::pair<ClosePopupHandler, QList<QComboBox*>> closers[] = {
        {&TFrmAthlete::cmbDormBuildingNoClosePopup,
         {cmbGrade_Athlete, cmbCounty, cmbQuality, cmbBoardFeelType, cmbDormBuildingNo, cmbBoardStandard,
          cmbAthleteFlag_Athlete, cmbNationality}},
        {&TFrmAthlete::cmbClassIDClosePopup, {cmbClassID}},
        {&TFrmAthlete::cmbUnit_AthleteClosePopup, {cmbUnit_Athlete, cmbSport_Athlete}}};
    for (const auto& [handler, boxes] : closers)
        for (QComboBox* box : boxes)
            new ComboRelay(box, ComboEvents{{}, {}, {}, [this, handler, box] { (this->*handler)(box); }, {}});
}

// Teams of a game: the list with its search, the single, typed and all-units
// adds, the delete, and the field and switch saves of the shown team.
#include "UForm_Para.h"
#include "ServerMethods.h"

#include "DataModule.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "ItemListView.h"
#include "RecordPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A list tag shows a switch that is on; "0" and blanks are off.
bool switchOn(const QString& text)
{
    const QString t = text.trimmed();
    return !t.isEmpty() && t != QLatin1String("0") && t.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

}  // namespace

JsonValue TFrmPara::GameWriteRequest(int gameId)
{
    DM->RefreshFunctionPass();
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functionpass", login.functionpass);
    request.add("gameid", QString::number(gameId));
    return request;
}

void TFrmPara::createTeamControls()
{
    auto edit = [](QWidget* parent, QLineEdit*& member, const char* name) {
        member = new QLineEdit(parent);
        member->setObjectName(QString::fromLatin1(name));
        parent->layout()->addWidget(member);
    };
    auto button = [](QWidget* parent, QPushButton*& member, const char* name, const char* caption) {
        member = new QPushButton(QString::fromUtf8(caption), parent);
        member->setObjectName(QString::fromLatin1(name));
        parent->layout()->addWidget(member);
    };
    button(plAddDelegationEnroll, btnAddDelegationEnroll, "btnAddDelegationEnroll", "添加选择的注册单位");
    button(plAddDelegationEnroll, btnAllDelegationEnroll, "btnAllDelegationEnroll", "自动添加全部注册单位");
    if (!plAddDelegation->layout())
        new QVBoxLayout(plAddDelegation);
    edit(plAddDelegation, edtDelegationNameNew, "edtDelegationNameNew");
    edtDelegationNameNew->setPlaceholderText(QStringLiteral("输入注册单位名称"));
    edtDelegationNameNew->setToolTip(
        QStringLiteral("参赛队伍与注册单位使用相同名称的，\r可以只填注册单位名称，不填参赛队伍名称"));
    edit(plAddDelegation, edtTeamName, "edtTeamName");
    edtTeamName->setPlaceholderText(QStringLiteral("输入参赛队伍名称"));
    edtTeamName->setToolTip(QStringLiteral("参赛队伍与注册单位使用相同名称的，可以不填写"));
    button(plAddDelegation, btnDelegationNew, "btnDelegationNew", "添加输入的参赛队伍");

    auto* outer = static_cast<QVBoxLayout*>(plDelegationInfo->layout());
    plDelegationInfoEntry = new QWidget(plDelegationInfo);
    plDelegationInfoEntry->setObjectName(QStringLiteral("plDelegationInfoEntry"));
    auto* form = new QFormLayout(plDelegationInfoEntry);
    struct Field {
        QLineEdit*& member;
        const char* name;
        const char* hint;
        const char* label;
        bool saved;
    };
    const Field fields[] = {
        {edtDelegationID, "edtDelegationID", "DelegationID", "队伍代码", false},
        {edtDelegationName, "edtDelegationName", "DelegationName", "队伍名称", true},
        {edtDelegationEnroll, "edtDelegationEnroll", "DelegationEnroll", "注册单位", false},
        {edtShortNameDelgation, "edtShortNameDelgation", "ShortName", "队伍简称", true},
        {edtShowOrderDelegation, "edtShowOrderDelegation", "ShowOrder", "显示顺序号", true},
        {edtAdminUnit, "edtAdminUnit", "AdminUnit", "管辖单位", true},
    };
    for (const Field& f : fields) {
        f.member = new QLineEdit(plDelegationInfoEntry);
        f.member->setObjectName(QString::fromLatin1(f.name));
        f.member->setProperty("Hint", QString::fromLatin1(f.hint));
        f.member->setEnabled(f.saved);
        form->addRow(QString::fromUtf8(f.label), f.member);
        QLineEdit* e = f.member;
        if (f.saved)
            bindEdit(e, [this, e] { edtDelegationNameExit(e); }, [this, e] { edtDelegationNameExit(e); });
    }
    struct Switch {
        QCheckBox*& member;
        const char* name;
        const char* hint;
        const char* caption;
    };
    const Switch switches[] = {
        {chkNoScorePlace, "chkNoScorePlace", "NoScorePlace", "该队伍不参与团体总分排名"},
        {chkAutoDoubleScore, "chkAutoDoubleScore", "AutoDoubleScore", "该队伍运动员自动与双计分"},
        {chkAutoDoubleMedal, "chkAutoDoubleMedal", "AutoDoubleMedal", "该队伍运动员自动双计牌"},
    };
    for (const Switch& s : switches) {
        s.member = new QCheckBox(QString::fromUtf8(s.caption), plDelegationInfoEntry);
        s.member->setObjectName(QString::fromLatin1(s.name));
        s.member->setProperty("Hint", QString::fromLatin1(s.hint));
        form->addRow(s.member);
        QCheckBox* box = s.member;
        bindCheck(box, [this, box] { chkAutoDoubleScoreChange(box); });
    }
    outer->insertWidget(outer->indexOf(listDelegations), plDelegationInfoEntry);

    plDelegationList = new QWidget(plDelegationInfo);
    plDelegationList->setObjectName(QStringLiteral("plDelegationList"));
    new QVBoxLayout(plDelegationList);
    edit(plDelegationList, edtSearchDelegation, "edtSearchDelegation");
    edtSearchDelegation->setPlaceholderText(QStringLiteral("此处输入队伍名称（全名称或名称关键字），回车查询"));
    outer->insertWidget(outer->indexOf(listDelegations), plDelegationList);
    EditEvents search;
    search.validated = [this](CommitCause) { edtSearchDelegationValidate(); };
    new EditRelay(edtSearchDelegation, std::move(search));

    outer->setStretchFactor(listDelegations, 1);
    ConnectRecordCommand(btnAddDelegationEnroll, LayoutForm, [this] { btnAddDelegationEnrollClick(); });
    ConnectRecordCommand(btnAllDelegationEnroll, LayoutForm, [this] { btnAllDelegationEnrollClick(); });
    ConnectRecordCommand(btnDelegationNew, LayoutForm, [this] { btnDelegationNewClick(); });
    connect(listDelegations, &QListWidget::itemClicked, this, &TFrmPara::listDelegationsItemClick);
    connect(listDelegations, &TItemListView::buttonClicked, this, [this](QListWidgetItem* item) {
        TRecordCommand::Run(LayoutForm, [this, item] { listDelegationsButtonClick(item); });
    });
}

void TFrmPara::LoadDelegations(TItemListView* List, int GameID, const QString& Condition)
{
    SelectedUnitID.clear();
    SelectedUnitName.clear();
    LoadingFlag = true;
    {
        TItemListView::Fill fill(List);
        QString sql = QStringLiteral("select a.OrgID,a.GameID,a.DelegationID,a.DelegationName,a.DelegationEnroll,a.ShortName,"
                                     "a.ShowOrder,a.AutoDoubleScore,a.AutoDoubleMedal,a.NoScorePlace,a.Status from "
                                     "Info_Game_Delegations a where a.orgid=") +
                      TInterfaceFunc::QuotedSql(DM->Login.orgid) + QStringLiteral(" and a.GameID=") +
                      QString::number(GameID);
        if (!Condition.trimmed().isEmpty())
            sql += QStringLiteral(" and ") + Condition;
        sql += QStringLiteral(" order by a.DelegationEnroll,a.DelegationName");
        const JsonValue* rows = DM->QuerySql(
            QStringLiteral("OrgID;GameID;DelegationID;DelegationName;DelegationEnroll;ShortName;ShowOrder;"
                           "AutoDoubleScore;AutoDoubleMedal;NoScorePlace;Status"),
            sql);
        const int count = rows && rows->isArray() ? static_cast<int>(rows->size()) : 0;
        for (int i = 0; i < count; ++i) {
            auto text = [rows, i](const char* key) { return TDM::ArrayText(rows, i, QString::fromLatin1(key)); };
            QString title;
            if (TDM::ArrayInt(rows, i, QStringLiteral("ShowOrder")) > 0)
                title = text("ShowOrder") + QStringLiteral("-");
            title += text("DelegationName");
            if (!text("ShortName").isEmpty())
                title += QStringLiteral("【") + text("ShortName") + QStringLiteral("】");
            if (TDM::ArrayInt(rows, i, QStringLiteral("Status")) > 0)
                title += QStringLiteral("※");
            QString detail = text("DelegationEnroll");
            if (switchOn(text("NoScorePlace")))
                detail += QStringLiteral("\t不参与总分排名");
            if (switchOn(text("AutoDoubleScore")))
                detail += QStringLiteral("\t自动双计分");
            if (switchOn(text("AutoDoubleMedal")))
                detail += QStringLiteral("\t自动双计牌");
            JsonValue data = JsonValue::object();
            for (const char* key : {"OrgID", "GameID", "DelegationID"})
                data.add(key, text(key));
            List->AddItem(title, detail, std::move(data));
        }
    }
    ModifiedFlag = false;
    EditingFlag = false;
    // The emptied panel names no team: a field typed now must not land in the last one.
    CurrentDelegationId.clear();
    cmbDelegationEnroll->setCurrentIndex(-1);
    for (QLineEdit* e : {edtDelegationNameNew, edtTeamName, edtDelegationID, edtDelegationEnroll, edtDelegationName,
                         edtShortNameDelgation, edtShowOrderDelegation})
        e->clear();
    for (QCheckBox* box : {chkNoScorePlace, chkAutoDoubleScore, chkAutoDoubleMedal})
        box->setChecked(false);
    LoadingFlag = false;
}

void TFrmPara::LoadAllDelegations(TItemListView* List, int GameID)
{
    LoadDelegations(List, GameID, QString());
}

void TFrmPara::LoadDelegationFields(const QString& /*OrgID*/, const QString& GameID, const QString& DelegationID)
{
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("functitle", "delegationinfo");
    request.add("orgid", login.orgid);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functionpass", login.functionpass);
    request.add("gameid", GameID);
    request.add("delegationid", DelegationID);
    const JsonValue* reply = DM->CallOrgBusy(kGamePara, QString(), &request, false);
    if (!reply) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    ModifiedFlag = false;
    EditingFlag = false;
    LoadingFlag = true;
    for (QLineEdit* e : {edtDelegationID, edtDelegationEnroll, edtDelegationName, edtShortNameDelgation,
                         edtShowOrderDelegation, edtAdminUnit})
        e->setText(DM->ValueText(reply, 0, e->property("Hint").toString()));
    for (QCheckBox* box : {chkNoScorePlace, chkAutoDoubleScore, chkAutoDoubleMedal})
        box->setChecked(DM->ValueInt(reply, 0, box->property("Hint").toString()) != 0);
    LoadingFlag = false;
}

void TFrmPara::listDelegationsItemClick(QListWidgetItem* item)
{
    if (!item)
        return;
    CurrentDelegationId = TDM::ListItemData(item, "DelegationID");
    LoadDelegationFields(DM->Login.orgid, QString::number(CurrentGameID), CurrentDelegationId);
}

void TFrmPara::listDelegationsButtonClick(QListWidgetItem* item)
{
    if (!item || CurrentGameID <= 0)
        return;
    if (TDM::ConfirmDialog(QStringLiteral("删除操作有风险，请谨慎操作。\r\r是否真的删除该参赛队伍？")) != DialogService::Yes)
        return;
    JsonValue request = GameWriteRequest(CurrentGameID);
    request.add("functitle", "setdelegation");
    request.add("functype", "26");
    request.add("paratype", "9");
    request.add("delegationid", TDM::ListItemData(item, "DelegationID"));
    request.add("fieldname", "");
    request.add("fieldvalue", "");
    request.add("fieldtitle", "");
    if (DM->CallOrgBusy(kGamePara, QString(), &request, false))
        LoadAllDelegations(listDelegations, CurrentGameID);
    else
        DialogService::ShowMessage(DM->CallErrorText());
}

void TFrmPara::edtSearchDelegationValidate()
{
    const QString text = edtSearchDelegation->text().trimmed();
    if (text.isEmpty())
        return;
    LoadDelegations(listDelegations, CurrentGameID,
                    QStringLiteral("DelegationName like ") +
                        TInterfaceFunc::QuotedSql(QStringLiteral("%") + text + QStringLiteral("%")));
    edtSearchDelegation->clear();
}

namespace {

// One "newdelegation" request; false with the error shown.
bool addTeam(int gameId, const QString& unit, const QString& team)
{
    JsonValue request = TFrmPara::GameWriteRequest(gameId);
    request.add("functitle", "newdelegation");
    request.add("delegationenroll", unit);
    request.add("delegationname", team);
    request.add("shortname", "");
    if (DM->CallOrgBusy(kGamePara, QString(), &request, false))
        return true;
    DialogService::ShowMessage(DM->CallErrorText());
    return false;
}

}  // namespace

void TFrmPara::btnAddDelegationEnrollClick()
{
    if (CurrentGameID <= 0 || cmbDelegationEnroll->currentIndex() < 0)
        return;
    if (TDM::ConfirmDialog(QStringLiteral("继续操作将添加选择的注册单位作为参赛队伍，请谨慎操作。\r\r是否真的添加该参赛队伍？")) !=
        DialogService::Yes)
        return;
    if (addTeam(CurrentGameID, cmbDelegationEnroll->currentText(), QString()))
        LoadAllDelegations(listDelegations, CurrentGameID);
}

void TFrmPara::btnAllDelegationEnrollClick()
{
    if (CurrentGameID <= 0 || cmbDelegationEnroll->count() < 1)
        return;
    if (TDM::ConfirmDialog(QStringLiteral("该操作将自动清除原有参赛队伍，具有较大风险，请谨慎操作。\r\r是否真的清除以后再添加？")) !=
            DialogService::Yes ||
        TDM::ConfirmDialog(QStringLiteral("该操作将自动清除原有参赛队伍，具有较大风险，请谨慎操作。\r\r请再次确认！")) !=
            DialogService::Yes)
        return;
    DM->RefreshFunctionPass();
    // Adding over teams that could not be deleted would double them.
    if (DM->ExecuteOrgSql(QStringLiteral("delete from Info_Game_Delegations where OrgID=") +
                          TInterfaceFunc::QuotedSql(DM->Login.orgid) + QStringLiteral(" and GameID=") +
                          QString::number(CurrentGameID)) < 0) {
        DialogService::ShowMessage(DM->CallErrorText());
        return;
    }
    {
        TItemListView::Fill fill(listDelegations);
    }
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    listDelegations->setFocus();
    listDelegations->setCursor(Qt::WaitCursor);
    for (int i = 0; i < cmbDelegationEnroll->count(); ++i)
        addTeam(CurrentGameID, cmbDelegationEnroll->itemText(i), QString());
    listDelegations->unsetCursor();
    LoadAllDelegations(listDelegations, CurrentGameID);
}

void TFrmPara::btnDelegationNewClick()
{
    const QString unit = edtDelegationNameNew->text().trimmed();
    if (CurrentGameID <= 0 || unit.isEmpty())
        return;
    if (TDM::ConfirmDialog(QStringLiteral("继续操作将添加输入的参赛队伍，请谨慎操作。\r\r是否真的添加该参赛队伍？")) !=
        DialogService::Yes)
        return;
    if (addTeam(CurrentGameID, unit, edtTeamName->text().trimmed()))
        LoadAllDelegations(listDelegations, CurrentGameID);
}

void TFrmPara::edtDelegationNameExit(QLineEdit* edit)
{
    if (CurrentGameID <= 0 || CurrentDelegationId.isEmpty())
        return;
    SaveField(ParaFamily::Team, ParaCommit::EditExit, edit);
}

void TFrmPara::chkAutoDoubleScoreChange(QCheckBox* box)
{
    // A switch of no team would be written to none.
    if (CurrentGameID <= 0 || CurrentDelegationId.isEmpty())
        return;
    SaveField(ParaFamily::Team, ParaCommit::CheckChange, box);
}

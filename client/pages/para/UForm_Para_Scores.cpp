// Ranking scores and age bands of a game: the score types with their place
// scores, the age bands of a sport's groups and the bands of single teams.
// Their inputs are saved by buttons, not field by field.
#include "UForm_Para.h"
#include "ServerMethods.h"

#include "DataModule.h"
#include "DataModule_TreeBuild.h"
#include "DialogService.h"
#include "FormHelpers.h"
#include "RecordPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Returns true only when the call brings back a reply. On failure the server's error text has
// already been shown, so a caller just returns and leaves its inputs and trees as they are, ready
// for another try.
bool sent(const JsonValue& request)
{
    // The reply's content is not read here: a non-null result alone counts as success. The write
    // handlers refill their tree afterwards instead of taking new values from this reply.
    if (DM->CallOrgBusy(kGamePara, QString(), &request, false))
        return true;
    DialogService::ShowMessage(DM->CallErrorText());
    return false;
}

// A loader's request: functitle and login keys first, then its own keys.
const JsonValue* loadRecord(const char* functitle, std::initializer_list<std::pair<const char*, QString>> keys)
{
    // The organisation comes from the login, which is why the Load methods accept an OrgID
    // argument but leave it unnamed and unused.
    const LoginRecord& login = DM->Login;
    JsonValue request = JsonValue::object();
    request.add("functitle", functitle);
    request.add("orgid", login.orgid);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    request.add("functionpass", login.functionpass);
    // The loader's own keys are QString pairs, so numbers such as a game id must be turned into
    // text by the caller. They are added in the order listed.
    for (const auto& [key, value] : keys)
        request.add(key, value);
    const JsonValue* reply = DM->CallOrgBusy(kGamePara, QString(), &request, false);
    if (!reply)
        DialogService::ShowMessage(DM->CallErrorText());
    return reply;
}

}  // namespace

// Builds both panels in one pass: the inputs, then the change watchers, then the button and tree
// handlers. The order matters because the watchers take pointers to inputs and buttons that must
// exist by then, and because filling the combos before they are watched cannot count as a user's
// change.
void TFrmPara::createScoreControls()
{
    // The cast is unchecked, so plRankScore must already own a QVBoxLayout when this method runs.
    // The same holds for plGroupAgeInfo further down.
    auto* rank = static_cast<QVBoxLayout*>(plRankScore->layout());
    rank->setStretchFactor(treeScoreTypes, 1);
    treeScoreTypes->setHeaderHidden(true);
    // Creates a line edit, stores it in the given member and returns it, so that a call can be
    // wrapped in LimitInput or followed by setPlaceholderText. Names and hints are plain ASCII and
    // go through fromLatin1. Labels hold Chinese text and need fromUtf8, or each byte would become
    // a character of its own.
    auto edit = [](QWidget* parent, QFormLayout* form, QLineEdit*& member, const char* name, const char* hint,
                   const char* label) {
        member = new QLineEdit(parent);
        member->setObjectName(QString::fromLatin1(name));
        // The hint is more than a tooltip text: the loaders use it as the field name to read from
        // the reply, and btnSaveScoreTypeClick lower-cases it into the request key. Renaming a
        // hint therefore changes what is read and, for the score type inputs, what is sent.
        member->setProperty("Hint", QString::fromLatin1(hint));
        form->addRow(QString::fromUtf8(label), member);
        return member;
    };
    // The order of the items is part of the data for the score combos, because their index is
    // loaded and saved as a number. For cmbTiedScoreType the second item travels as 1, so
    // inserting an item before it would change the meaning of stored settings.
    auto combo = [](QWidget* parent, QFormLayout* form, QComboBox*& member, const char* name, const char* hint,
                    const char* label, std::initializer_list<const char*> items) {
        member = new QComboBox(parent);
        member->setObjectName(QString::fromLatin1(name));
        member->setProperty("Hint", QString::fromLatin1(hint));
        for (const char* item : items)
            member->addItem(QString::fromUtf8(item));
        // A QComboBox selects its first item as soon as one is added to an empty box. Going back
        // to -1 keeps "nothing chosen" apart from item 0.
        member->setCurrentIndex(-1);
        form->addRow(QString::fromUtf8(label), member);
    };
    auto button = [](QWidget* parent, QPushButton*& member, const char* name, const char* caption) {
        member = new QPushButton(QString::fromUtf8(caption), parent);
        member->setObjectName(QString::fromLatin1(name));
        parent->layout()->addWidget(member);
    };
    // The type inputs and the place inputs each enable their own save button.
    auto markType = [this](QPushButton* save) {
        // Both flags are needed: LoadingFlag keeps the setText calls of a loader from counting as
        // changes, and EditingFlag, which each successful load clears, ties the marking to an edit
        // begun by the user.
        if (EditingFlag && !LoadingFlag) {
            save->setEnabled(true);
            ModifiedFlag = true;
        }
    };
    // Takes the address of the button member and reads it only when a change arrives. The pointer
    // must stay valid as long as the relay can fire, so pass a member of the form and never a
    // local variable.
    auto watchEdit = [this, markType](QLineEdit* e, QPushButton** save) {
        EditEvents events;
        events.entered = [this] { BeginEdit(); };
        events.changed = [markType, save] { markType(*save); };
        new EditRelay(e, std::move(events));
    };
    // A combo can be changed through its drop-down list as well as by focus, so opening the list
    // also calls BeginEdit before the change is reported.
    auto watchCombo = [this, markType](QComboBox* c, QPushButton** save) {
        ComboEvents events;
        events.entered = [this] { BeginEdit(); };
        events.opened = [this] { BeginEdit(); };
        events.changed = [markType, save] { markType(*save); };
        new ComboRelay(c, std::move(events));
    };

    // The new name has its own input outside plScoreTypeEntry, so it stays usable while that panel
    // is disabled because no score type is chosen.
    auto* addRow = new QWidget(plRankScore);
    new QVBoxLayout(addRow);
    edtScoreTypeNameNew = new QLineEdit(addRow);
    edtScoreTypeNameNew->setObjectName(QStringLiteral("edtScoreTypeNameNew"));
    edtScoreTypeNameNew->setPlaceholderText(QStringLiteral("输入新的计分类别名称"));
    addRow->layout()->addWidget(edtScoreTypeNameNew);
    button(addRow, btnAddScoreType, "btnAddScoreType", "添加新的计分类别");
    rank->addWidget(addRow);

    plScoreTypeEntry = new QWidget(plRankScore);
    plScoreTypeEntry->setObjectName(QStringLiteral("plScoreTypeEntry"));
    auto* typeForm = new QFormLayout(plScoreTypeEntry);
    edit(plScoreTypeEntry, typeForm, edtScoreTypeName, "edtScoreTypeName", "ScoreTypeName", "计分类别名称")
        ->setPlaceholderText(QStringLiteral("输入计分类别名称"));
    // The pattern accepts digits and also empty text, so a field can be cleared while typing. It
    // leaves no way to type a minus sign.
    LimitInput(edit(plScoreTypeEntry, typeForm, edtMaxRank, "edtMaxRank", "MaxRank", "最大计分名次"), "[0-9]*", 2);
    LimitInput(edit(plScoreTypeEntry, typeForm, edtScoreRank1, "edtScoreRank1", "ScoreRank1", "第1名计分值"), "[0-9]*", 2);
    LimitInput(edit(plScoreTypeEntry, typeForm, edtScoreDiff1, "edtScoreDiff1", "ScoreDiff1", "1-2名名次分差"), "[0-9]*", 2);
    LimitInput(edit(plScoreTypeEntry, typeForm, edtScoreDiff2, "edtScoreDiff2", "ScoreDiff2", "2名以后名次分差"), "[0-9]*",
               2);
    LimitInput(edit(plScoreTypeEntry, typeForm, edtScoreMulti, "edtScoreMulti", "ScoreMulti", "计分倍率（倍）"), "[0-9]*", 1);
    LimitInput(edit(plScoreTypeEntry, typeForm, edtMedalRatio, "edtMedalRatio", "MedalRatio", "计牌比例（%）"), "[0-9]*", 3);
    combo(plScoreTypeEntry, typeForm, cmbTiedScoreType, "cmbTiedScoreType", "TiedScoreType", "并列名次计分方式",
          {"后续名次平均分", "全部计本名次分"});
    combo(plScoreTypeEntry, typeForm, cmbAgreementScoreType, "cmbAgreementScoreType", "AgreementScoreType",
          "协议计分模式", {"按运动员信息中的协议比例", "按本处设定的固定比列"});
    LimitInput(edit(plScoreTypeEntry, typeForm, edtAgreementScore, "edtAgreementScore", "AgreementScore",
                    "协议计分比例（%）"),
               "[0-9]*", 2);
    LimitInput(edit(plScoreTypeEntry, typeForm, edtAgreementMedal, "edtAgreementMedal", "AgreementMedal",
                    "协议计牌比例（%）"),
               "[0-9]*", 2);
    combo(plScoreTypeEntry, typeForm, cmbDoubleScoreType, "cmbDoubleScoreType", "DoubleScoreType", "双计分模式",
          {"按参赛人数平均", "每项固定比列计分", "每人固定比例"});
    LimitInput(edit(plScoreTypeEntry, typeForm, edtDoubleScore, "edtDoubleScore", "DoubleScore", "双计分比例（%）"),
               "[0-9]*", 2);
    LimitInput(edit(plScoreTypeEntry, typeForm, edtDoubleMedal, "edtDoubleMedal", "DoubleMedal", "双计牌比例（%）"),
               "[0-9]*", 2);
    rank->addWidget(plScoreTypeEntry);
    auto* typeButtons = new QWidget(plRankScore);
    new QVBoxLayout(typeButtons);
    button(typeButtons, btnSaveScoreType, "btnSaveScoreType", "保存计分类别并生成名次计分明细");
    button(typeButtons, btnDeleteScoreType, "btnDeleteScoreType", "删除该类名次计分");
    rank->addWidget(typeButtons);

    auto* place = new QWidget(plRankScore);
    place->setObjectName(QStringLiteral("plScorePlaceEntry"));
    auto* placeForm = new QFormLayout(place);
    LimitInput(edit(place, placeForm, edtPlace, "edtPlace", "Place", "名次"), "[0-9]*", 2);
    // The place is the key of the record being edited. It is filled by LoadScorePlaceFields and
    // sent back by btnSaveScorePlaceClick, and locking it keeps a save from landing on another
    // place.
    edtPlace->setEnabled(false);
    // Unlike the type inputs, the score and the medal amount of a place accept a decimal point, so
    // a shared place can carry a value such as 4.5.
    LimitInput(edit(place, placeForm, edtScore, "edtScore", "Score", "计分值"), "[0-9.]*", 4);
    combo(place, placeForm, cmbMedalType, "cmbMedalType", "MedalType", "计牌类别",
          {"默认方式", "计金牌", "计银牌", "计铜牌"});
    LimitInput(edit(place, placeForm, edtMedalAmount, "edtMedalAmount", "MedalAmount", "计牌数"), "[0-9.]*", 4);
    button(place, btnSaveScorePlace, "btnSaveScorePlace", "保存名次计分设置");
    rank->addWidget(place);

    // These inputs enable the type's save button, while the place inputs below enable
    // btnSaveScorePlace. Keep each new input in the matching list, or its changes will leave the
    // right button disabled. edtPlace is in neither list because it cannot be edited.
    for (QLineEdit* e : {edtScoreTypeName, edtMaxRank, edtScoreRank1, edtScoreDiff1, edtScoreDiff2, edtScoreMulti,
                         edtMedalRatio, edtAgreementScore, edtAgreementMedal, edtDoubleScore, edtDoubleMedal})
        watchEdit(e, &btnSaveScoreType);
    for (QComboBox* c : {cmbTiedScoreType, cmbAgreementScoreType, cmbDoubleScoreType})
        watchCombo(c, &btnSaveScoreType);
    for (QLineEdit* e : {edtScore, edtMedalAmount})
        watchEdit(e, &btnSaveScorePlace);
    watchCombo(cmbMedalType, &btnSaveScorePlace);
    // The clicked item is not passed on. The handler reads the tree's current item instead, which
    // is why it also deals with there being none.
    connect(treeScoreTypes, &QTreeWidget::itemClicked, this, [this] { treeScoreTypesClick(); });
    ConnectRecordCommand(btnAddScoreType, LayoutForm, [this] { btnAddScoreTypeClick(); });
    ConnectRecordCommand(btnSaveScoreType, LayoutForm, [this] { btnSaveScoreTypeClick(); });
    ConnectRecordCommand(btnSaveScorePlace, LayoutForm, [this] { btnSaveScorePlaceClick(); });
    ConnectRecordCommand(btnDeleteScoreType, LayoutForm, [this] { btnDeleteScoreTypeClick(); });

    // Age bands.
    auto* ages = static_cast<QVBoxLayout*>(plGroupAgeInfo->layout());
    treeGroupAges = new QTreeWidget(plGroupAgeInfo);
    treeGroupAges->setObjectName(QStringLiteral("treeGroupAges"));
    treeGroupAges->setHeaderHidden(true);
    ages->addWidget(treeGroupAges, 1);
    plGroupAgeEntry = new QWidget(plGroupAgeInfo);
    plGroupAgeEntry->setObjectName(QStringLiteral("plGroupAgeEntry"));
    auto* bandForm = new QFormLayout(plGroupAgeEntry);
    // The gender is exchanged as the text of the item, not as its index: LoadGroupAgeFields looks
    // the reply's text up in this list and the requests send currentText. These captions must
    // match the server's words exactly.
    combo(plGroupAgeEntry, bandForm, cmbGroupAge_Gender, "cmbGroupAge_Gender", "GenderTitle", "性别",
          {"男子", "女子", "混合"});
    edit(plGroupAgeEntry, bandForm, edtGroupAge_Name, "edtGroupAge_Name", "GroupName", "年龄组名称")
        ->setPlaceholderText(QStringLiteral("年龄组名称"));
    LimitInput(edit(plGroupAgeEntry, bandForm, edtGroupAge_Start, "edtGroupAge_Start", "StartBirthYear", "起始年份"),
               "[0-9]*", 4);
    LimitInput(edit(plGroupAgeEntry, bandForm, edtGroupAge_End, "edtGroupAge_End", "EndBirthYear", "截止年份"), "[0-9]*",
               4);
    // Only digits can be typed here. The value -1, which stands for "no entry allowed", is
    // produced by chkGroupAge_NoEntry when the band is sent.
    LimitInput(edit(plGroupAgeEntry, bandForm, edtGroupAge_Athletes, "edtGroupAge_Athletes", "AthletesLimited",
                    "本组限报人数（人）"),
               "[0-9]*", 2);
    LimitInput(edit(plGroupAgeEntry, bandForm, edtGroupAge_Percent, "edtGroupAge_Percent", "AthletesPercent",
                    "限制人数比例（%）"),
               "[0-9]*", 2);
    LimitInput(edit(plGroupAgeEntry, bandForm, edtGroupAge_AthletesEvent, "edtGroupAge_AthletesEvent",
                    "EventAthletesLimited", "每项限报人数（人/项）"),
               "[0-9]*", 1);
    LimitInput(edit(plGroupAgeEntry, bandForm, edtGroupAge_Events, "edtGroupAge_Events", "EventsLimited",
                    "每人限报项数（项/人）"),
               "[0-9]*", 3);
    LimitInput(edit(plGroupAgeEntry, bandForm, edtGroupAge_AthletesTeam, "edtGroupAge_AthletesTeam", "AthletesTeam",
                    "每队限报人数（人）"),
               "[0-9]*", 2);
    // This is a restriction within the band and is separate from the band's own gender in
    // cmbGroupAge_Gender: one is read from "Gender", the other from "GenderTitle". The pattern
    // allows one of the two characters or nothing.
    LimitInput(edit(plGroupAgeEntry, bandForm, edtGroupAge_AthleteGender, "edtGroupAge_AthleteGender", "Gender",
                    "该限制仅针对（男或女）子运动员"),
               "[男女]?", 1);
    edtGroupAge_AthleteGender->setPlaceholderText(QStringLiteral("男或女"));
    chkGroupAge_NoEntry = new QCheckBox(QStringLiteral("限制该年龄段运动员不能报名"), plGroupAgeEntry);
    chkGroupAge_NoEntry->setObjectName(QStringLiteral("chkGroupAge_NoEntry"));
    bandForm->addRow(chkGroupAge_NoEntry);
    button(plGroupAgeEntry, btnGroupAgeNew, "btnGroupAgeNew", "添加年龄段设置");
    button(plGroupAgeEntry, btnGroupAgeDelete, "btnGroupAgeDelete", "删除该年龄段设置");
    ages->addWidget(plGroupAgeEntry);

    plGroupAgeDelegation = new QWidget(plGroupAgeInfo);
    plGroupAgeDelegation->setObjectName(QStringLiteral("plGroupAgeDelegation"));
    auto* teamForm = new QFormLayout(plGroupAgeDelegation);
    // The team panel uses some of the same hints as the band panel, such as StartBirthYear. They
    // do not clash, because each loader walks its own list of inputs over its own reply.
    LimitInput(edit(plGroupAgeDelegation, teamForm, edtGroupAge_D_Start, "edtGroupAge_D_Start", "StartBirthYear",
                    "起始年份"),
               "[0-9]*", 4);
    LimitInput(edit(plGroupAgeDelegation, teamForm, edtGroupAge_D_End, "edtGroupAge_D_End", "EndBirthYear", "截止年份"),
               "[0-9]*", 4);
    edit(plGroupAgeDelegation, teamForm, edtGroupAge_D_Name, "edtGroupAge_D_Name", "DelegationName", "代表队名称")
        ->setPlaceholderText(QStringLiteral("代表队名称"));
    LimitInput(edit(plGroupAgeDelegation, teamForm, edtGroupAge_D_Athletes, "edtGroupAge_D_Athletes",
                    "AthletesLimited", "限报人数（人）"),
               "[0-9]*", 2);
    button(plGroupAgeDelegation, btnGroupAgeNew_D, "btnGroupAgeNew_D", "添加代表队年龄段设置");
    button(plGroupAgeDelegation, btnGroupAgeDelete_D, "btnGroupAgeDelete_D", "删除该年龄段设置");
    ages->addWidget(plGroupAgeDelegation);
    // The band inputs share the type panel's change marking.
    for (QLineEdit* e : {edtGroupAge_Name, edtGroupAge_Start, edtGroupAge_End, edtGroupAge_Athletes,
                         edtGroupAge_Percent, edtGroupAge_AthletesEvent, edtGroupAge_Events,
                         edtGroupAge_AthleteGender, edtGroupAge_AthletesTeam, edtGroupAge_D_Start, edtGroupAge_D_End,
                         edtGroupAge_D_Name, edtGroupAge_D_Athletes})
        watchEdit(e, &btnSaveScoreType);
    watchCombo(cmbGroupAge_Gender, &btnSaveScoreType);

    ConnectRecordCommand(btnGroupAgeInfo, LayoutForm, [this] { btnGroupAgeInfoClick(); });
    connect(treeGroupAges, &QTreeWidget::itemClicked, this, [this] { treeGroupAgesClick(); });
    ConnectRecordCommand(btnGroupAgeNew, LayoutForm, [this] { btnGroupAgeNewClick(); });
    ConnectRecordCommand(btnGroupAgeDelete, LayoutForm, [this] { btnGroupAgeDeleteClick(); });
    ConnectRecordCommand(btnGroupAgeNew_D, LayoutForm, [this] { btnGroupAgeNew_DClick(); });
    ConnectRecordCommand(btnGroupAgeDelete_D, LayoutForm, [this] { btnGroupAgeDelete_DClick(); });
}

void TFrmPara::LoadScoreTypeFields(const QString& /*OrgID*/, const QString& GameID, const QString& ScoreTypeNo)
{
    // The reply is fetched before any flag or input is touched, so a failed call leaves the shown
    // values and the unsaved state unchanged.
    const JsonValue* reply = loadRecord("scoretypeinfo", {{"gameid", GameID}, {"scoretype", ScoreTypeNo}});
    if (!reply)
        return;
    ModifiedFlag = false;
    EditingFlag = false;
    // While this is set, markType ignores the changes made below. Without it, filling the inputs
    // could be taken for an edit and enable the save button.
    LoadingFlag = true;
    for (QLineEdit* e : {edtScoreTypeName, edtMaxRank, edtScoreRank1, edtScoreDiff1, edtScoreDiff2, edtScoreMulti,
                         edtMedalRatio, edtAgreementScore, edtAgreementMedal, edtDoubleScore, edtDoubleMedal})
        e->setText(DM->ValueText(reply, 0, e->property("Hint").toString()));
    // The stored number is used directly as the item index, the reverse of the save, which sends
    // currentIndex.
    for (QComboBox* c : {cmbTiedScoreType, cmbAgreementScoreType, cmbDoubleScoreType})
        TDM::SetComboIndex(c, DM->ValueInt(reply, 0, c->property("Hint").toString()));
    LoadingFlag = false;
    // The inputs now equal the stored record, so there is nothing to save until the user changes
    // one.
    btnSaveScoreType->setEnabled(false);
}

void TFrmPara::LoadScorePlaceFields(const QString& /*OrgID*/, const QString& GameID, const QString& ScoreTypeNo,
                                    const QString& Place)
{
    const JsonValue* reply =
        loadRecord("scoreplaceinfo", {{"gameid", GameID}, {"scoretype", ScoreTypeNo}, {"place", Place}});
    if (!reply)
        return;
    ModifiedFlag = false;
    EditingFlag = false;
    LoadingFlag = true;
    for (QLineEdit* e : {edtPlace, edtScore, edtMedalAmount})
        e->setText(DM->ValueText(reply, 0, e->property("Hint").toString()));
    // The index is the stored value here too: 0 is the default way of counting and 1 to 3 are
    // gold, silver and bronze, in the order the items were added.
    TDM::SetComboIndex(cmbMedalType, DM->ValueInt(reply, 0, QStringLiteral("MedalType")));
    // Recorded only after a successful load, so it names the type whose place is really in the
    // inputs. If the call fails, the old place and its old type number stay together.
    ShownScoreTypeNo = ScoreTypeNo.toInt();
    LoadingFlag = false;
    btnSaveScorePlace->setEnabled(false);
}

void TFrmPara::LoadGroupAgeFields(const QString& /*OrgID*/, const QString& GameID, const QString& SportID,
                                  const QString& GroupID, const QString& StartYear)
{
    // A band is looked up by sport, group and start year together, since one group can hold
    // several bands that differ in their start year.
    const JsonValue* reply = loadRecord(
        "groupageinfo", {{"gameid", GameID}, {"sportid", SportID}, {"groupid", GroupID}, {"startyear", StartYear}});
    if (!reply)
        return;
    ModifiedFlag = false;
    EditingFlag = false;
    LoadingFlag = true;
    for (QLineEdit* e : {edtGroupAge_Name, edtGroupAge_Start, edtGroupAge_End, edtGroupAge_Athletes,
                         edtGroupAge_Percent, edtGroupAge_AthletesEvent, edtGroupAge_Events,
                         edtGroupAge_AthleteGender, edtGroupAge_AthletesTeam})
        e->setText(DM->ValueText(reply, 0, e->property("Hint").toString()));
    // findText returns -1 when the text is not in the list, which leaves the combo without a
    // choice instead of showing a wrong gender.
    cmbGroupAge_Gender->setCurrentIndex(cmbGroupAge_Gender->findText(DM->ValueText(reply, 0, QStringLiteral("GenderTitle"))));
    bool whole = false;
    // A negative limit means that athletes of this band may not enter. For example "-1" ticks the
    // box, while "12" clears it, and so does an empty or non-numeric text because the conversion
    // fails.
    const int limit = DM->ValueText(reply, 0, QStringLiteral("AthletesLimited")).trimmed().toInt(&whole);
    chkGroupAge_NoEntry->setChecked(whole && limit < 0);
    // Gender, name and start year identify the band in the requests. They stay locked while a
    // stored band is shown, so that a deletion names the band that was loaded. ClearGroupAgeInputs
    // unlocks them.
    for (QWidget* key : {static_cast<QWidget*>(cmbGroupAge_Gender), static_cast<QWidget*>(edtGroupAge_Name),
                         static_cast<QWidget*>(edtGroupAge_Start)})
        key->setEnabled(false);
    btnGroupAgeDelete->setEnabled(true);
    LoadingFlag = false;
}

void TFrmPara::LoadDelegationAgeFields(const QString& /*OrgID*/, const QString& GameID, const QString& SportID,
                                       const QString& DelegationID, const QString& StartYear)
{
    // Team bands are keyed by the delegation's id when loading, whereas adding and deleting them
    // send the delegation's name.
    const JsonValue* reply = loadRecord("groupagedelegation", {{"gameid", GameID},
                                                               {"sportid", SportID},
                                                               {"delegationid", DelegationID},
                                                               {"startyear", StartYear}});
    if (!reply)
        return;
    ModifiedFlag = false;
    EditingFlag = false;
    LoadingFlag = true;
    for (QLineEdit* e : {edtGroupAge_D_Start, edtGroupAge_D_End, edtGroupAge_D_Name, edtGroupAge_D_Athletes})
        e->setText(DM->ValueText(reply, 0, e->property("Hint").toString()));
    // The start year and team name are sent to identify the band when it is deleted, so they must
    // keep their loaded values. The end year and the limit stay open.
    edtGroupAge_D_Start->setEnabled(false);
    edtGroupAge_D_Name->setEnabled(false);
    btnGroupAgeDelete_D->setEnabled(true);
    LoadingFlag = false;
}

// The level of the item decides what happens: level 1 empties the type inputs, level 2 loads a
// score type, and deeper items load a single place. The chosen number is kept in
// CurrentScoreTypeNo, which the save and delete handlers check before they act.
void TFrmPara::treeScoreTypesClick()
{
    QTreeWidgetItem* item = treeScoreTypes->currentItem();
    const int level = TreeBuild::ItemLevel(item);
    const int chosenType = item ? TreeBuild::NodeText(item, "ScoreTypeNo").toInt() : -1;
    // Changed inputs of the shown type are dropped only on the user's word.
    if (level == 2 && chosenType != CurrentScoreTypeNo && CurrentScoreTypeNo > 0 && ModifiedFlag &&
        btnSaveScoreType->isEnabled() &&
        TDM::ConfirmDialog(QStringLiteral("当前计分类别的修改尚未保存。\r\r是否放弃这些修改？")) != DialogService::Yes)
        return;
    // Cleared before the branches, so that a click on level 1 or on no item leaves no type chosen
    // and the save and delete handlers return at once.
    CurrentScoreTypeNo = -1;
    if (!item)
        return;
    const QString gameId = QString::number(CurrentGameID);
    if (level == 1) {
        for (QLineEdit* e : {edtScoreTypeName, edtMaxRank, edtScoreRank1, edtScoreDiff1, edtScoreDiff2, edtScoreMulti,
                             edtMedalRatio, edtAgreementScore, edtAgreementMedal, edtDoubleScore, edtDoubleMedal})
            e->clear();
        for (QComboBox* c : {cmbTiedScoreType, cmbAgreementScoreType, cmbDoubleScoreType})
            c->setCurrentIndex(-1);
        btnSaveScoreType->setEnabled(false);
        btnDeleteScoreType->setEnabled(false);
        plScoreTypeEntry->setEnabled(false);
    } else if (level == 2) {
        CurrentScoreTypeNo = chosenType;
        LoadScoreTypeFields(DM->Login.orgid, gameId, QString::number(CurrentScoreTypeNo));
        // On success the loader has done this already. It matters when the load fails, because the
        // loader then returns before it reaches the button.
        btnSaveScoreType->setEnabled(false);
        btnDeleteScoreType->setEnabled(true);
        plScoreTypeEntry->setEnabled(true);
    } else {
        btnSaveScoreType->setEnabled(false);
        btnDeleteScoreType->setEnabled(false);
        // A place item carries the number of its type as well, which makes that type the current
        // one. btnSaveScorePlaceClick needs it to be above 0.
        CurrentScoreTypeNo = chosenType;
        LoadScorePlaceFields(DM->Login.orgid, gameId, QString::number(CurrentScoreTypeNo),
                             TreeBuild::NodeText(item, "Place"));
        // Only the place is loaded here, so the type inputs may still show another type. The panel
        // and the type's two buttons are disabled to keep those values from being saved or deleted
        // under the new number.
        plScoreTypeEntry->setEnabled(false);
    }
}

// A score type's keys after the game's, as the add (number -1) and the save send them.
static void addScoreTypeKeys(JsonValue& request, const QString& name, int typeNo)
{
    request.add("functitle", "newscoretype");
    // The same functitle serves three requests: funcmode "0" writes the type itself, "1" writes
    // one of its places, and the deletion sends functype "9" instead of a funcmode.
    request.add("funcmode", "0");
    request.add("scoretypename", name);
    request.add("scoretypeno", QString::number(typeNo));
}

void TFrmPara::btnAddScoreTypeClick()
{
    const QString name = edtScoreTypeNameNew->text().trimmed();
    // A blank name ends the action silently, before the user is asked to confirm anything.
    if (CurrentGameID <= 0 || name.isEmpty())
        return;
    if (TDM::ConfirmDialog(QStringLiteral("继续操作将添加新的名次计分类别，请谨慎操作。\r\r是否真的添加？")) !=
        DialogService::Yes)
        return;
    JsonValue request = GameWriteRequest(CurrentGameID);
    addScoreTypeKeys(request, name, -1);
    if (sent(request))
        DM->FillScoreTypeTree(treeScoreTypes, DM->Login.orgid, CurrentGameID);
}

void TFrmPara::btnSaveScoreTypeClick()
{
    const QString name = edtScoreTypeName->text().trimmed();
    // Without a chosen type the number is -1, which is exactly what the add request sends. This
    // test keeps a save from turning into the creation of a new type.
    if (CurrentGameID <= 0 || name.isEmpty() || CurrentScoreTypeNo <= 0)
        return;
    if (TDM::ConfirmDialog(QStringLiteral("继续操作将修改该计分类别设置，请谨慎操作。\r\r是否保存修改？")) !=
        DialogService::Yes)
        return;
    JsonValue request = GameWriteRequest(CurrentGameID);
    addScoreTypeKeys(request, name, CurrentScoreTypeNo);
    // Each key is the hint in lower case, so "MaxRank" is sent as "maxrank". edtScoreTypeName is
    // left out because addScoreTypeKeys has already added the name, in its trimmed form.
    for (QLineEdit* e : {edtMaxRank, edtScoreRank1, edtScoreDiff1, edtScoreDiff2, edtScoreMulti, edtMedalRatio,
                         edtAgreementScore, edtAgreementMedal, edtDoubleScore, edtDoubleMedal})
        request.add(e->property("Hint").toString().toLower().toStdString(), e->text().trimmed());
    // An unset combo is sent as "-1", and the first item as "0".
    for (QComboBox* c : {cmbTiedScoreType, cmbAgreementScoreType, cmbDoubleScoreType})
        request.add(c->property("Hint").toString().toLower().toStdString(), QString::number(c->currentIndex()));
    if (sent(request))
        DM->FillScoreTypeTree(treeScoreTypes, DM->Login.orgid, CurrentGameID);
}

void TFrmPara::btnSaveScorePlaceClick()
{
    // The place goes under the type it was loaded from, not the one chosen since.
    if (CurrentGameID <= 0 || CurrentScoreTypeNo <= 0 || ShownScoreTypeNo <= 0)
        return;
    if (TDM::ConfirmDialog(QStringLiteral("继续操作将修改该计分类别设置，请谨慎操作。\r\r是否保存修改？")) !=
        DialogService::Yes)
        return;
    JsonValue request = GameWriteRequest(CurrentGameID);
    request.add("functitle", "newscoretype");
    request.add("funcmode", "1");
    // With place 2 of type 3 loaded and type 5 clicked afterwards, CurrentScoreTypeNo is 5 while
    // the inputs still belong to type 3, and 3 is the number sent.
    request.add("scoretypeno", QString::number(ShownScoreTypeNo));
    request.add("place", edtPlace->text().trimmed());
    request.add("score", edtScore->text().trimmed());
    request.add("medalamount", edtMedalAmount->text().trimmed());
    request.add("medaltype", QString::number(cmbMedalType->currentIndex()));
    if (sent(request))
        DM->FillScoreTypeTree(treeScoreTypes, DM->Login.orgid, CurrentGameID);
}

void TFrmPara::btnDeleteScoreTypeClick()
{
    if (CurrentGameID <= 0 || CurrentScoreTypeNo <= 0)
        return;
    if (TDM::ConfirmDialog(QStringLiteral("删除操作有风险，请谨慎操作。\r\r是否真的删除该类名次计分？")) !=
        DialogService::Yes)
        return;
    // The number is kept apart because CurrentScoreTypeNo is reset before it is compared with
    // ShownScoreTypeNo.
    const int deleted = CurrentScoreTypeNo;
    JsonValue request = GameWriteRequest(CurrentGameID);
    request.add("functitle", "newscoretype");
    request.add("functype", "9");
    request.add("scoretypeno", QString::number(deleted));
    if (!sent(request))
        return;
    // The deleted type can be neither saved nor deleted again.
    CurrentScoreTypeNo = -1;
    // A place shown from another type stays valid and can still be saved once a type is chosen
    // again, so only a match is cleared.
    if (ShownScoreTypeNo == deleted)
        ShownScoreTypeNo = -1;
    btnSaveScoreType->setEnabled(false);
    btnDeleteScoreType->setEnabled(false);
    DM->FillScoreTypeTree(treeScoreTypes, DM->Login.orgid, CurrentGameID);
}

// Empties the band inputs and unlocks the three key inputs that showing a stored band had locked,
// without which no new band could be entered. It leaves the remembered group and start year alone;
// treeGroupAgesClick sets those.
void TFrmPara::ClearGroupAgeInputs()
{
    cmbGroupAge_Gender->setCurrentIndex(-1);
    for (QLineEdit* e : {edtGroupAge_Name, edtGroupAge_Start, edtGroupAge_End, edtGroupAge_Athletes,
                         edtGroupAge_Events, edtGroupAge_AthletesEvent, edtGroupAge_Percent,
                         edtGroupAge_AthleteGender, edtGroupAge_AthletesTeam})
        e->clear();
    chkGroupAge_NoEntry->setChecked(false);
    for (QWidget* w : {static_cast<QWidget*>(cmbGroupAge_Gender), static_cast<QWidget*>(edtGroupAge_Name),
                       static_cast<QWidget*>(edtGroupAge_Start)})
        w->setEnabled(true);
}

// The counterpart for a team's band: it clears the four inputs and unlocks the start year and the
// team name.
void TFrmPara::ClearDelegationAgeInputs()
{
    for (QLineEdit* e : {edtGroupAge_D_Start, edtGroupAge_D_Name, edtGroupAge_D_End, edtGroupAge_D_Athletes})
        e->clear();
    edtGroupAge_D_Start->setEnabled(true);
    edtGroupAge_D_Name->setEnabled(true);
}

void TFrmPara::btnGroupAgeInfoClick()
{
    // When the panel is already open the click does nothing, so a half-entered band is not wiped
    // by ClearGroupAgeInputs.
    if (CurrentGameID <= 0 || CurrentGroupID.isEmpty() || plGroupAgeInfo->isVisible())
        return;
    plGroupAgeInfo->show();
    plGroupAgeInfo->raise();
    DM->FillGroupAgeTree(treeGroupAges, DM->Login.orgid, CurrentGameID, CurrentSportID);
    ClearGroupAgeInputs();
}

// Levels 1 and 2 prepare the inputs for a new band, level 3 shows a band of a group and deeper
// items show the band of a single team. The remembered ids are set along with it, and the two
// delete handlers refuse to run while theirs are empty.
void TFrmPara::treeGroupAgesClick()
{
    QTreeWidgetItem* item = treeGroupAges->currentItem();
    if (!item)
        return;
    const int level = TreeBuild::ItemLevel(item);
    const QString gameId = QString::number(CurrentGameID);
    if (level <= 2) {
        // The clearing has to come before the group's name and gender are filled in below, as it
        // would wipe them.
        ClearGroupAgeInputs();
        ClearDelegationAgeInputs();
        AgeBandGroupId = level == 2 ? TreeBuild::NodeText(item, "GroupID") : QString();
        // With no start year remembered, no band is selected for deletion. For the team's band
        // these empty values are the actual guard, since its delete button is not disabled here.
        AgeBandStartYear.clear();
        TeamBandStartYear.clear();
        CurrentDelegationId.clear();
        if (level == 2) {
            // A click on a group prepares a new band for it: name and gender are taken over, so
            // only the years and at least one limit remain to be entered.
            edtGroupAge_Name->setText(TreeBuild::NodeText(item, "GroupName"));
            cmbGroupAge_Gender->setCurrentIndex(cmbGroupAge_Gender->findText(TreeBuild::NodeText(item, "GenderTitle")));
        }
        btnGroupAgeDelete->setEnabled(false);
        plGroupAgeEntry->setEnabled(true);
    } else if (level == 3) {
        ClearDelegationAgeInputs();
        AgeBandGroupId = TreeBuild::NodeText(item, "GroupID");
        AgeBandStartYear = TreeBuild::NodeText(item, "StartBirthYear");
        TeamBandStartYear.clear();
        CurrentDelegationId.clear();
        // Locked before the load as well as inside it, so the key inputs are closed to typing even
        // if the call fails.
        for (QWidget* w : {static_cast<QWidget*>(cmbGroupAge_Gender), static_cast<QWidget*>(edtGroupAge_Name),
                           static_cast<QWidget*>(edtGroupAge_Start)})
            w->setEnabled(false);
        btnGroupAgeDelete->setEnabled(true);
        plGroupAgeEntry->setEnabled(true);
        edtGroupAge_D_Start->setEnabled(true);
        edtGroupAge_D_Name->setEnabled(true);
        LoadGroupAgeFields(DM->Login.orgid, gameId, CurrentSportID, AgeBandGroupId, AgeBandStartYear);
    } else {
        AgeBandGroupId = TreeBuild::NodeText(item, "GroupID");
        CurrentDelegationId = TreeBuild::NodeText(item, "DelegationID");
        TeamBandStartYear = TreeBuild::NodeText(item, "StartBirthYear");
        // Disabling the panel also disables its add and delete buttons, which are its children. A
        // group's band therefore cannot be changed while a team's band is selected.
        plGroupAgeEntry->setEnabled(false);
        edtGroupAge_D_Start->setEnabled(false);
        edtGroupAge_D_Name->setEnabled(false);
        LoadDelegationAgeFields(DM->Login.orgid, gameId, CurrentSportID, CurrentDelegationId, TeamBandStartYear);
    }
}

void TFrmPara::btnGroupAgeNewClick()
{
    if (CurrentGameID <= 0 || CurrentSportID.isEmpty())
        return;
    // The tests run from top to bottom and only the first failure is reported. The last one wants
    // at least one limit or the ticked no-entry box; a gender entered in edtGroupAge_AthleteGender
    // is not enough, since it only narrows a limit.
    const char* refusal = nullptr;
    if (cmbGroupAge_Gender->currentIndex() < 0)
        refusal = "请先选择年龄组性别！";
    else if (edtGroupAge_Name->text().isEmpty())
        refusal = "请输入年龄组名称！";
    else if (edtGroupAge_Start->text().isEmpty())
        refusal = "请输入起始年份！";
    // Blanks alone would send the delete form of this request.
    else if (edtGroupAge_End->text().trimmed().isEmpty())
        refusal = "请输入截止年份！";
    else if (!chkGroupAge_NoEntry->isChecked() && edtGroupAge_Athletes->text().isEmpty() &&
             edtGroupAge_Events->text().isEmpty() && edtGroupAge_AthletesEvent->text().isEmpty() &&
             edtGroupAge_Percent->text().isEmpty() && edtGroupAge_AthletesTeam->text().isEmpty())
        refusal = "请至少输入一个控制数据！";
    if (refusal) {
        DialogService::ShowMessage(QString::fromUtf8(refusal));
        return;
    }
    JsonValue request = GameWriteRequest(CurrentGameID);
    request.add("sportid", CurrentSportID);
    request.add("functitle", "newgroupage");
    request.add("gender", cmbGroupAge_Gender->currentText());
    request.add("groupname", edtGroupAge_Name->text().trimmed());
    request.add("startyear", edtGroupAge_Start->text().trimmed());
    request.add("endyear", edtGroupAge_End->text().trimmed());
    // The ticked box wins over any number typed in the input. The -1 sent here is what
    // LoadGroupAgeFields later turns back into a ticked box.
    request.add("athleteslimited",
                chkGroupAge_NoEntry->isChecked() ? QStringLiteral("-1") : edtGroupAge_Athletes->text().trimmed());
    request.add("eventslimited", edtGroupAge_Events->text().trimmed());
    request.add("athleteslimitedevent", edtGroupAge_AthletesEvent->text().trimmed());
    request.add("athletespercent", edtGroupAge_Percent->text().trimmed());
    request.add("athletegender", edtGroupAge_AthleteGender->text().trimmed());
    request.add("athletesteam", edtGroupAge_AthletesTeam->text().trimmed());
    // A failed call leaves the inputs filled, so the user can correct them and send again.
    if (!sent(request))
        return;
    DM->FillGroupAgeTree(treeGroupAges, DM->Login.orgid, CurrentGameID, CurrentSportID);
    ClearGroupAgeInputs();
}

void TFrmPara::btnGroupAgeDeleteClick()
{
    // The group id and start year only prove that a band was chosen in the tree. The request
    // itself identifies the band by gender, name and start year from the inputs.
    if (CurrentGameID <= 0 || CurrentSportID.isEmpty() || AgeBandGroupId.isEmpty() || AgeBandStartYear.isEmpty())
        return;
    if (TDM::ConfirmDialog(QStringLiteral("继续操作将修改删除该项年龄组分段设置！\r\r\r请谨慎操作！\n\n是否继续执行？")) !=
        DialogService::Yes)
        return;
    JsonValue request = GameWriteRequest(CurrentGameID);
    request.add("sportid", CurrentSportID);
    request.add("functitle", "newgroupage");
    request.add("gender", cmbGroupAge_Gender->currentText());
    request.add("groupname", edtGroupAge_Name->text().trimmed());
    request.add("startyear", edtGroupAge_Start->text().trimmed());
    // The empty end year is what makes this a deletion: the functitle is the same as for adding a
    // band, which is why btnGroupAgeNewClick insists on an end year.
    request.add("endyear", "");
    for (const char* key : {"athleteslimited", "eventslimited", "athleteslimitedevent", "athletespercent"})
        request.add(key, "0");
    request.add("athletegender", "");
    if (!sent(request))
        return;
    DM->FillGroupAgeTree(treeGroupAges, DM->Login.orgid, CurrentGameID, CurrentSportID);
    ClearGroupAgeInputs();
    ClearDelegationAgeInputs();
}

void TFrmPara::btnGroupAgeNew_DClick()
{
    if (CurrentGameID <= 0 || CurrentSportID.isEmpty())
        return;
    // The end year is tested after trimming, because a blank one would be sent as empty text, the
    // form btnGroupAgeDelete_DClick uses to delete. A team's band has a single limit, so that
    // input is required.
    const char* refusal = nullptr;
    if (edtGroupAge_D_Start->text().isEmpty())
        refusal = "请输入起始年份！";
    else if (edtGroupAge_D_End->text().trimmed().isEmpty())
        refusal = "请输入截止年份！";
    else if (edtGroupAge_D_Name->text().isEmpty())
        refusal = "请输入代表队名称！";
    else if (edtGroupAge_D_Athletes->text().isEmpty())
        refusal = "请至少限报数量！";
    if (refusal) {
        DialogService::ShowMessage(QString::fromUtf8(refusal));
        return;
    }
    JsonValue request = GameWriteRequest(CurrentGameID);
    request.add("sportid", CurrentSportID);
    request.add("functitle", "newgroupagedelegation");
    request.add("delegationname", edtGroupAge_D_Name->text().trimmed());
    request.add("startyear", edtGroupAge_D_Start->text().trimmed());
    request.add("endyear", edtGroupAge_D_End->text().trimmed());
    request.add("athleteslimited", edtGroupAge_D_Athletes->text().trimmed());
    if (!sent(request))
        return;
    DM->FillGroupAgeTree(treeGroupAges, DM->Login.orgid, CurrentGameID, CurrentSportID);
    ClearGroupAgeInputs();
    ClearDelegationAgeInputs();
}

void TFrmPara::btnGroupAgeDelete_DClick()
{
    // Both values are set by a click on a team's band and emptied by a click on any higher level,
    // so a deletion needs such a band to be the current choice.
    if (CurrentGameID <= 0 || CurrentSportID.isEmpty() || CurrentDelegationId.isEmpty() || TeamBandStartYear.isEmpty())
        return;
    if (TDM::ConfirmDialog(
            QStringLiteral("继续操作将修改删除该项代表队年龄分段设置！\r\r\r请谨慎操作！\n\n是否继续执行？")) !=
        DialogService::Yes)
        return;
    JsonValue request = GameWriteRequest(CurrentGameID);
    request.add("sportid", CurrentSportID);
    request.add("functitle", "newgroupagedelegation");
    // The team is named by the locked input that LoadDelegationAgeFields filled, not by
    // CurrentDelegationId.
    request.add("delegationname", edtGroupAge_D_Name->text().trimmed());
    request.add("startyear", edtGroupAge_D_Start->text().trimmed());
    // As with the group bands, an empty end year under the shared functitle asks for deletion, and
    // the limits are sent as "0".
    request.add("endyear", "");
    request.add("athleteslimited", "0");
    request.add("eventslimited", "0");
    if (!sent(request))
        return;
    DM->FillGroupAgeTree(treeGroupAges, DM->Login.orgid, CurrentGameID, CurrentSportID);
    ClearGroupAgeInputs();
    ClearDelegationAgeInputs();
}

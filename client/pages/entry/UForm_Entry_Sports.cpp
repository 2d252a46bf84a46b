// The entry page's sport choice: the sport's entry parameters, the captions of
// its quota kinds and what each entry mode loads for it.
#include "UForm_Entry.h"
#include "UForm_Entry_Requests.h"

#include "ComboEdit.h"
#include "ItemListView.h"
#include "datamodule/DataModule.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// Turns a click on a sport into the state of the whole entry page. The handler copies the sport's
// ids, name and integer parameters from the list item, clears what belonged to the previous event
// or person, and then branches on EntryMode. Modes 2 and 3 load judge duties and the judge list,
// mode 5 loads the staff list, and the remaining modes load groups and athletes. The parameters
// must be stored before the branch, because the judge modes take their game id from them.
constexpr const char* kIntegerParameters[] = {
    "gameid",       "gameclassid", "enablenonquota", "enablespecial", "enableprepare", "teams",
    "needschoolgrade", "needschool", "needshirtno",  "needboatno",    "needweight",    "needgoalkeeper",
    "needgeneralno", "needrank",   "needbibid",      "needresult",    "needposition",  "needleftright",
    "needhitno",    "needhandletype", "feeflag",     "inentrytime",   "enablenationalrank",
};

// The menu item's and the box's caption of a quota kind from its word.
void quotaCaptions(const QString& word, const QString& emptyMenu, const QString& emptyBox, QAction* menu, QCheckBox* box)
{
    // An empty word takes the given defaults. Otherwise 名额 is added only if the word lacks it, so
    // "特增" and "特增名额" both give the menu text "特增名额报名" and the box text "特增名额".
    if (word.isEmpty()) {
        menu->setText(emptyMenu);
        box->setText(emptyBox);
    } else if (!word.contains(QStringLiteral("名额"))) {
        menu->setText(word + QStringLiteral("名额报名"));
        box->setText(word + QStringLiteral("名额"));
    } else {
        menu->setText(word + QStringLiteral("报名"));
        box->setText(word);
    }
}

}  // namespace

int TFrmEntry::SportParameter(const char* key) const
{
    // A key that was not stored reads as 0, so callers can't tell a missing parameter from a
    // stored 0.
    return SportParameters.value(QString::fromLatin1(key), 0);
}

void TFrmEntry::ListSportsItemClick(QListWidgetItem* Item)
{
    // The staff tab's close button passes the list's current item straight in, and that is null
    // when no sport is current.
    if (!Item)
        return;
    auto value = [Item](const char* key) { return TDM::ListItemData(Item, key); };
    ImageSport->setPixmap(Item->icon().pixmap(ImageSport->size()));
    Layout_Entry->hide();
    Layout_Result->hide();
    lbFeeStatus->clear();
    CurSportId = value("sportid");
    CurSportName = value("sportname");
    CurSportEnroll = value("sportenroll");
    // The judge modes have no game chosen beforehand: the sport item supplies the game name here
    // and the game id further down.
    if (EntryMode == 2 || EntryMode == 3)
        CurGameName = CurSportName;
    clearBigImage();
    edtMsg->clear();
    plEntry_Msg->hide();
    EntryMessageNames.clear();
    CurEventTitle.clear();
    EventGroupId.clear();
    CurEventId.clear();
    TreeGroupId.clear();
    TreeEventId.clear();

    SportParameters.clear();
    for (const char* key : kIntegerParameters) {
        bool ok = false;
        // Text that is not a whole number is stored as 0: " 12 " gives 12, while "" and "1.5" give
        // 0.
        const int number = value(key).trimmed().toInt(&ok);
        SportParameters.insert(QString::fromLatin1(key), ok ? number : 0);
    }
    quotaCaptions(value("nonquotatitle"), QStringLiteral("自费或预留名额报名"), QStringLiteral("自费或预留名额"),
                  mEntryNonquota, chkNonQuota);
    quotaCaptions(value("specialtitle"), QStringLiteral("特增名额报名"), QStringLiteral("特增名额"), mEntrySpecial,
                  chkSpecial);

    if (EntryMode == 2 || EntryMode == 3) {
        JudgeGameId = SportParameter("gameid");
        CurGameId = JudgeGameId;
        CurStaffId.clear();
        cmbJudgeEntryType->clear();
        JudgeDutyIdList.clear();
        // Duty ids and captions are added in the same loop, so a combo index is also the index
        // into JudgeDutyIdList. Without a reply both stay empty.
        JsonValue request = EntryPageRequest("29", "judgedutylist");
        request.add("sport", CurSportEnroll);
        request.add("gameid", QString::number(JudgeGameId));
        request.add("queryflag", "0");
        const JsonValue* reply = CallEntryFunction(request);
        for (int i = 0; reply && i < DM->RowCount(reply); ++i) {
            JudgeDutyIdList << DM->ValueText(reply, i, QStringLiteral("dutyid"));
            cmbJudgeEntryType->addItem(DM->ValueText(reply, i, QStringLiteral("dutyname")));
        }
        // An empty combo box selects the first item added to it, so the selection is removed again
        // to make the user choose a duty.
        cmbJudgeEntryType->setCurrentIndex(-1);
        { TItemListView::Fill fill(ListJudges); }
        LoadJudgeList(CurGameId, CurSportId);
        lbFormTitle->setText(CurGameName + (EntryMode == 2 ? QStringLiteral("--裁判员推荐【") : QStringLiteral("--裁判员指派【")) +
                             CurSportName + QStringLiteral("】"));
        return;
    }
    JudgeGameId = -1;
    CurStaffId.clear();
    treeEntryAthletes->clear();
    EditTrackingOn = false;
    EditChanged = false;
    if (EntryMode == 5) {
        Tab_Entry->setCurrentWidget(tabStaffEntry);
        lbFormTitle->setText(CurGameName + QStringLiteral("--工作人员参赛报名【") + CurSportName + QStringLiteral("】"));
        LoadStaffList(CurGameId, CurSportId);
        return;
    }
    Tab_Entry->setCurrentWidget(tabAthleteEntry);
    QString title = CurGameName + QStringLiteral("--运动员参赛报名【") + CurSportName + QStringLiteral("】");
    if (EntryDataSet == 1)
        title += QStringLiteral("--测试");
    else if (EntryDataSet == 9)
        title += QStringLiteral("--成绩处理");
    lbFormTitle->setText(title);
    cmbEntryGroups->setCurrentIndex(-1);
    // isHidden reports an explicit hide, whereas isVisible would also be false while the page
    // itself is not on screen yet.
    if (!cmbEntryGroups->isHidden()) {
        cmbEntryGroups->clear();
        JsonValue request = EntryPageRequest("1", "grouplist");
        request.add("stafftype", QString::number(UserClass));
        request.add("gameid", QString::number(CurGameId));
        request.add("sportid", CurSportId);
        request.add("groupbyname", "0");
        const JsonValue* reply = CallEntryFunction(request);
        for (int i = 0; reply && i < DM->RowCount(reply); ++i)
            cmbEntryGroups->addItem(DM->ValueText(reply, i, QStringLiteral("grouptitle")));
        cmbEntryGroups->setCurrentIndex(-1);
    }
    LoadAthleteList(CurGameId, CurSportId);
    for (QWidget* w : {Layout_Result, Layout_Entry, Layout_EntryDelete, Layout_Delegation, Layout_AthleteInfo,
                       Layout_PairingList, static_cast<QWidget*>(lbFuncRemark)})
        w->hide();
    ComboSaveArmed = false;
}

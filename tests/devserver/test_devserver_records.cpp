// Every demo record as its register shows it: each demo account opens every
// register page its function buttons offer, brings up each person listed
// (under each sport, unit and game where a list asks for a choice first),
// presses "修改资料" and saves without a change. No record is refused for a
// value the user never touched, and each reads back as it was shown.
#include "MainWindowTestSupport.h"

#include "ComboEdit.h"
#include "DialogService.h"
#include "ItemListView.h"
#include "PageTestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <set>
#include <vector>

namespace {

struct RecordAccount {
    const char* mobile;
    const char* role;                   // the login window's role box, when one is ticked
    std::vector<const char*> registers;  // only these function buttons; empty: every one offered
};

void PrintTo(const RecordAccount& a, std::ostream* os) { *os << a.mobile << (a.role ? a.role : ""); }

const RecordAccount kRecordAccounts[] = {
    {"13800000001", nullptr, {}},
    {"13800000002", nullptr, {}},
    {"13800000002", "chkAsCoach", {}},
    {"13800000003", nullptr, {}},
    {"13800000003", "chkAsJudge", {}},
    {"13800000004", nullptr, {}},
    {"13800000005", nullptr, {}},
    // The other manager's registers are the first one's, and the schools'.
    {"13800000006", nullptr, {"btnSchool_Athlete_Query", "btnSchool_Coach_Query"}},
    {"13800000007", nullptr, {}},
};

// A register page as its function button left it: its list, its filters,
// the record's fields and the buttons of the record.
struct RecordRegister {
    TItemListView* list = nullptr;
    QPushButton *query = nullptr, *modify = nullptr, *save = nullptr, *close = nullptr;
    QList<TComboEdit*> filters;  // in the order they are walked; the last one is never cleared
    QWidget* record = nullptr;
    const char* idKey = nullptr;
    bool athletes = false;
};

// The record's fields as the page shows them, by name.
QStringList shownFields(QWidget* record)
{
    QStringList fields;
    for (QLineEdit* e : record->findChildren<QLineEdit*>())
        if (e->isVisibleTo(record) && !e->objectName().isEmpty() && !qobject_cast<QComboBox*>(e->parentWidget()))
            fields << e->objectName() + QLatin1Char('=') + e->text();
    for (QComboBox* c : record->findChildren<QComboBox*>())
        if (c->isVisibleTo(record))
            fields << c->objectName() + QLatin1Char('=') + c->currentText();
    return fields;
}

class DemoRecordsTest : public DemoAccountTest, public ::testing::WithParamInterface<RecordAccount> {
protected:
    RecordRegister shownRegister() const
    {
        QWidget* page = window->CurrentLayout;
        if (page && page == athlete->LayoutForm)
            return {athlete->ListAthletes, athlete->btnQuery, athlete->btnModify_Athlete, athlete->btnSave_Athlete,
                    athlete->btnClose, {athlete->cmbSport, athlete->cmbUnit, athlete->cmbEntryGame},
                    athlete->plAthlete_Info, "athleteid", true};
        if (page && page == staff->LayoutForm)
            return {staff->ListAthletes, staff->btnQuery, staff->btnModify_Staff, staff->btnSave_Coach,
                    staff->btnClose, {staff->cmbSport, staff->cmbUnit}, staff->plCoach_Info, "staffid", false};
        return {};
    }

    // A person is saved once for each kind of page that checks his record:
    // the checks follow the page's athlete type and view, or its staff type
    // and function mode.
    QString pageKey() const
    {
        if (window->CurrentLayout == athlete->LayoutForm)
            return QStringLiteral("athlete %1 %2 ").arg(athlete->PageAthleteType).arg(athlete->PageViewKind);
        return QStringLiteral("staff %1 %2 ").arg(staff->StaffType).arg(staff->FunctionMode);
    }

    // An athlete record's save opens at the first change: a blank typed at
    // the end of an open field and taken back leaves every value as shown.
    bool touchAthleteRecord()
    {
        for (QLineEdit* field : {athlete->edtAddress_Athlete, athlete->edtParantAddress_Athlete,
                                 athlete->edtPolice_Athlete, athlete->edtHousehold_Athlete,
                                 athlete->edtParantName_Athlete, athlete->edtSchool_Athlete, athlete->edtAddon,
                                 athlete->edtName_Athlete}) {
            if (!field->isVisible() || !field->isEnabled() || field->isReadOnly())
                continue;
            field->setFocus();
            QTest::keyClick(field, Qt::Key_End);
            QTest::keyClick(field, Qt::Key_Space);
            QTest::keyClick(field, Qt::Key_Backspace);
            return true;
        }
        return false;
    }

    // Each person of the list not met before on this kind of page: shown,
    // opened for a change and saved as shown.
    void saveListed(const RecordRegister& r, const std::string& where)
    {
        for (int i = 0; i < r.list->count(); ++i) {
            QListWidgetItem* item = r.list->item(i);
            const QString id = TDM::ListItemData(item, r.idKey);
            if (id.isEmpty() || !met.insert(pageKey() + id).second)
                continue;
            const std::string who = where + " " + item->text().simplified().toStdString();
            DialogService::ClearShownTexts();
            r.list->scrollToItem(item);
            const QRect place = r.list->visualItemRect(item);
            QTest::mouseClick(r.list->viewport(), Qt::LeftButton, {}, QPoint(place.left() + 20, place.center().y()));
            if (!r.modify->isVisible() || !r.modify->isEnabled())
                continue;
            const QStringList before = shownFields(r.record);
            QTest::mouseClick(r.modify, Qt::LeftButton);
            if (r.athletes && !r.save->isEnabled() && !touchAthleteRecord())
                continue;
            if (!r.save->isVisible() || !r.save->isEnabled()) {
                ADD_FAILURE() << who << ": no 保存资料 after 修改资料";
                DialogService::PushAnswer(DialogService::Yes);
                QTest::mouseClick(r.close, Qt::LeftButton);
                continue;
            }
            QTest::mouseClick(r.save, Qt::LeftButton);
            ++saved;
            EXPECT_TRUE(DialogService::ShownTexts().isEmpty())
                << who << ": " << DialogService::ShownTexts().join('|').toStdString();
            // A refused save stays open: dropped, so that the next person can be shown.
            if (!r.save->isHidden()) {
                ADD_FAILURE() << who << ": the save stays open";
                DialogService::PushAnswer(DialogService::Yes);
                QTest::mouseClick(r.close, Qt::LeftButton);
                continue;
            }
            const QStringList after = shownFields(r.record);
            QStringList changed;
            for (qsizetype f = 0; f < std::max(before.size(), after.size()); ++f)
                if (before.value(f) != after.value(f))
                    changed << before.value(f) + QStringLiteral(" → ") + after.value(f);
            EXPECT_TRUE(changed.isEmpty()) << who << ": " << changed.join(QLatin1String(", ")).toStdString();
        }
    }

    void query(const RecordRegister& r)
    {
        DialogService::ClearShownTexts();
        QTest::mouseClick(r.query, Qt::LeftButton);
    }

    // The register's people: the list the page opens with, or, where it asks
    // for a choice first, the list under each of its choices in turn; a
    // choice walked is cleared by a double-click before the next filter's.
    void walkRegister(const RecordRegister& r, const std::string& where)
    {
        if (r.list->count() == 0 && r.query->isVisible())
            query(r);
        ASSERT_NO_FATAL_FAILURE(saveListed(r, where));
        if (r.list->count() > 0 || !r.query->isVisible())
            return;
        for (TComboEdit* filter : r.filters) {
            if (!filter->isVisible())
                continue;
            for (int i = 0; i < filter->count(); ++i) {
                PageDrive::chooseItem(filter, i);
                query(r);
                ASSERT_NO_FATAL_FAILURE(saveListed(r, where + " " + filter->itemText(i).toStdString()));
            }
            if (filter == r.filters.last())
                continue;
            QTest::mouseDClick(filter->isEditable() ? static_cast<QWidget*>(filter->lineEdit()) : filter,
                               Qt::LeftButton);
            while (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            ASSERT_EQ(filter->currentText(), QString()) << where << " " << filter->objectName().toStdString();
        }
    }

    std::set<QString> met;
    int saved = 0;
};

TEST_P(DemoRecordsTest, EveryRecordOfEveryRegisterSavesUnchanged)
{
    const RecordAccount& account = GetParam();
    if (account.role)
        login->findChild<QCheckBox*>(QString::fromLatin1(account.role))->setChecked(true);
    logIn(account.mobile);
    for (QPushButton* b : window->FunctionButtons()) {
        if (b->isHidden() || !b->isEnabled() || !window->plFuncButtons->isAncestorOf(b))
            continue;
        const std::string name = b->objectName().toStdString();
        if (!account.registers.empty()
            && std::none_of(account.registers.begin(), account.registers.end(),
                            [&](const char* r) { return name == r; }))
            continue;
        press(b);
        const RecordRegister r = shownRegister();
        if (r.list)
            ASSERT_NO_FATAL_FAILURE(walkRegister(r, name));
    }
    EXPECT_GT(saved, 0);
}

INSTANTIATE_TEST_SUITE_P(DemoAccounts, DemoRecordsTest, ::testing::ValuesIn(kRecordAccounts),
                         [](const auto& info) {
                             return std::string("m") + info.param.mobile
                                    + (info.param.role ? std::string("_") + (info.param.role + 5) : std::string());
                         });

}  // namespace

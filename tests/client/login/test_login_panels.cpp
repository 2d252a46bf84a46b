// The login window's self-registration and password panels driven as a user
// drives them, against the stand-in's central platform: what each variant
// shows, the checks in their order, the requests' keys and values, and the
// success and failure paths.
#include "LoginTestSupport.h"

#include "DialogService.h"
#include "FrmMainNew.h"
#include "ULogin.h"

#include "WaitUntil.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <map>

using devserver::Reply;
using devserver::Role;

namespace {

using Keys = std::vector<std::string>;

// Uses the client's own digest function, so these tests compare which text was digested, trimmed
// or not, and do not prove the digest itself.
std::string md5(const char* text)
{
    return TInterfaceFunc::Md5Hex(QString::fromUtf8(text), true).toStdString();
}

// Encodes the bytes of the literal independently of the client. The requests carry the user id and
// the registration's verification code in this form.
std::string base64(const char* text)
{
    return QByteArray(text).toBase64().toStdString();
}

using Link = QPushButton* TLoginForm::*;

// What a user would call broken in the shown controls under root: a control
// outside root, two controls over each other, a text cut short.
QStringList layoutFaults(QWidget* root)
{
    // Lets pending layout and resize events run first, since the sizes measured below could
    // otherwise be those from before the panel opened.
    QApplication::processEvents();
    QList<QWidget*> shown;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        // Frames and other plain containers are left out, because they are meant to lie under the
        // controls.
        const bool control = qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                             qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QGroupBox*>(w);
        // isVisibleTo asks whether the control would show when root does, so the fields a variant
        // hides are not measured. Controls without a name are skipped, as a fault could not say
        // which one it means.
        if (control && !w->objectName().isEmpty() && w->isVisibleTo(root))
            shown.append(w);
    }
    QStringList faults;
    // Positions are turned into root's coordinates, because controls with different parents could
    // not be compared otherwise.
    const auto rectOf = [root](QWidget* w) { return QRect(w->mapTo(root, QPoint(0, 0)), w->size()); };
    for (QWidget* w : shown) {
        const QString name = w->objectName();
        if (!root->rect().contains(rectOf(w)))
            faults << name + " leaves the panel";
        // Only labels are tested for cut text. A wrapping label needs the height its text takes at
        // the present width. One that does not wrap needs both the height and the width of its
        // size hint: 100 pixels for a text that needs 120 is a fault.
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
            if (label->height() < needed || (!label->wordWrap() && label->width() < label->sizeHint().width()))
                faults << name + " is cut short";
        }
    }
    // Starting j at i + 1 looks at each pair once. A control inside another, such as a field in a
    // group box, is not an overlap. Neighbours may touch: a rectangle at x 0 with width 10 ends at
    // 9 and does not intersect one starting at 10.
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            if (!shown[i]->isAncestorOf(shown[j]) && !shown[j]->isAncestorOf(shown[i]) &&
                rectOf(shown[i]).intersects(rectOf(shown[j])))
                faults << shown[i]->objectName() + " lies over " + shown[j]->objectName();
    return faults;
}

// The place of w in root's coordinates. mapTo needs root to be a parent of w, directly or further
// up.
QRect rectIn(QWidget* w, QWidget* root)
{
    return QRect(w->mapTo(root, QPoint(0, 0)), w->size());
}

}  // namespace

class PanelsTest : public LoginWindowTest {
protected:
    void SetUp() override
    {
        LoginWindowTest::SetUp();
        // The two settings are fixed here so that the tests can compare them with the adminuserid
        // and adminpassword that the registration and password requests carry.
        DeploySettings::Override("Admin", "UserId", "svcadmin");
        DeploySettings::Override("Admin", "Password", "246810");
        DialogService::ClearShownTexts();
        // Opening the window may have left dialogs and requests behind. The tests compare whole
        // lists of texts and count requests, so both records start empty.
        server().clearRequests();
    }

    // Types as the user does; texts beyond Latin-1 arrive as one committed
    // input, as from an input method.
    static void type(QLineEdit* field, const QString& text)
    {
        field->clear();
        // An empty text stays on the key-click path and types nothing, so type(field, "") simply
        // empties the field. One character from 128 upwards sends the whole text the other way.
        bool latin = true;
        for (QChar c : text)
            latin = latin && c.unicode() < 128;
        if (latin) {
            QTest::keyClicks(field, text);
        } else {
            // One key event carrying the whole text, which the line edit inserts at once. It is
            // sent to the field directly, so the field need not have the focus.
            QKeyEvent commit(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
            QApplication::sendEvent(field, &commit);
        }
    }

    static void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Registration, sending a code and setting a password share this interface and differ by their
    // functitle, so the list holds all three kinds.
    std::vector<devserver::RecordedRequest> userRequests() { return server().requests("Interface_User_Function"); }

    // The defaults pass the checks of a registration without a chosen type, so a case changes just
    // the field it is about. Unit and sport start empty, because some types ask for them and
    // others hide them.
    struct Fields {
        QString mobile = "13800000009", code = "4321", name = "张三", idCard = "110101199001011234";
        QString password = "qx7Lm9Tz", password2 = "qx7Lm9Tz", orgKey = "示范市", unit, sport;
    };

    // Call it after the link click and the choice of a type: opening the panel empties the fields,
    // and choosing a type empties unit and sport, so texts typed earlier would be lost.
    void fill(const Fields& f)
    {
        type(form->edtUserID, f.mobile);
        type(form->edtVerifyCode, f.code);
        type(form->edtUserName, f.name);
        type(form->edtIDCard, f.idCard);
        type(form->edtPassWord, f.password);
        type(form->edtPassWord2, f.password2);
        type(form->edtOrgKey1, f.orgKey);
        if (!f.unit.isEmpty())
            type(form->edtUserUnit, f.unit);
        if (!f.sport.isEmpty())
            type(form->edtUserSport, f.sport);
    }

    // An item that is not in the list gives index -1, which clears the choice instead of failing.
    // The combo box reports only a change of index, so choosing the current item again does not
    // run the type's rules.
    void chooseType(const QString& item) { form->cmbStaffType->setCurrentIndex(form->cmbStaffType->findText(item)); }

};

// ---- What the user sees -----------------------------------------------------

TEST_F(PanelsTest, InputHintsSitBesideTheirFieldsAndGoOnceTheUserTypes)
{
    struct Case {
        QWidget* field;   // gets the focus
        QWidget* typing;  // takes the keys
        QString hint;
        int top;
    } cases[] = {
        {form->edtuser->lineEdit(), form->edtuser->lineEdit(), "请输入用户手机号", 150},
        {form->edtpwd, form->edtpwd, "请输入用密码", 190},
        {form->edtOrgKey->lineEdit(), form->edtOrgKey->lineEdit(), "请输入机构关键字改变登录机构（可选项，可不输）", 110},
    };
    for (const Case& c : cases) {
        const std::string name = c.hint.toStdString();
        // The focus event has to be what shows the note, so it must not still be up from the
        // previous case.
        form->plMsg->hide();
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(c.field, &in);
        QApplication::processEvents();
        // The geometry checks that follow mean nothing for a hidden note, so the test stops here
        // if it did not appear.
        ASSERT_TRUE(form->plMsg->isVisible()) << name;
        EXPECT_EQ(form->InputMsg->text(), c.hint);
        EXPECT_EQ(form->plMsg->y(), c.top) << name;
        // Whole, on the window, beside every field and not over one.
        const QRect hint = rectIn(form->plMsg, form->rcmain);
        EXPECT_TRUE(form->rcmain->rect().contains(hint)) << name;
        EXPECT_GE(hint.left(), 8) << name;
        for (QWidget* field : {static_cast<QWidget*>(form->edtuser), static_cast<QWidget*>(form->edtpwd),
                               static_cast<QWidget*>(form->edtOrgKey)}) {
            EXPECT_FALSE(hint.intersects(rectIn(field, form->rcmain))) << name << " " << field->objectName().toStdString();
            // The note has to end left of all three fields, not just of its own, so that it covers
            // none of them whichever one it explains.
            EXPECT_LE(hint.right(), rectIn(field, form->rcmain).left()) << name;
        }
        // The text wraps, so the label must be as high as the text needs at its present width. The
        // next check makes sure that the label in turn lies wholly within the note.
        EXPECT_GE(form->InputMsg->height(), form->InputMsg->heightForWidth(form->InputMsg->width())) << name;
        EXPECT_TRUE(form->plMsg->rect().contains(QRect(form->InputMsg->pos(), form->InputMsg->size()))) << name;
        // Opaque: the note's own colour, not what lies below it.
        const QImage shot = form->grab().toImage();
        EXPECT_EQ(shot.pixelColor(form->plMsg->mapTo(form.get(), QPoint(10, 3))), QColor(0xff, 0xf8, 0xdc)) << name;

        // A single key is enough to close the note, while the field still has the focus.
        QTest::keyClicks(c.typing, "1");
        EXPECT_FALSE(form->plMsg->isVisible()) << name;

        // This is the mouse pointer entering the field, not the Enter key. The pointer brings the
        // note back after typing has closed it, and leaving the field takes it away again.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(c.field, &enter);
        EXPECT_TRUE(form->plMsg->isVisible()) << name;
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(c.field, &leave);
        EXPECT_FALSE(form->plMsg->isVisible()) << name;
    }
    EXPECT_EQ(layoutFaults(form->rcmain), QStringList{});
}

// Opens each panel from its link while the other one is showing, then cancels it. At no time may
// both panels be up, or a panel together with the login form.
TEST_F(PanelsTest, OnePanelAtATimeInPlaceOfTheLoginForm)
{
    // How many of the login form's fields and its emblem show.
    const auto loginFormShown = [&] {
        // Counting tells a half-hidden form from a hidden one: the checks accept exactly 4 with no
        // panel open and 0 with one, so a single widget left behind is noticed.
        int shown = 0;
        for (QWidget* w : {static_cast<QWidget*>(form->edtuser), static_cast<QWidget*>(form->edtpwd),
                           static_cast<QWidget*>(form->edtOrgKey), static_cast<QWidget*>(form->Image2)})
            shown += w->isVisible() ? 1 : 0;
        return shown;
    };
    EXPECT_EQ(loginFormShown(), 4);
    const struct Case {
        const char* name;
        Link link;
        QFrame* TLoginForm::*open;
        QFrame* TLoginForm::*closed;
        QPushButton* TLoginForm::*cancel;
    } cases[] = {
        {"new user", &TLoginForm::lbRegNew, &TLoginForm::Reg_Layout, &TLoginForm::plChangePass, &TLoginForm::btnCancelReg},
        {"unit", &TLoginForm::lbRegUnit, &TLoginForm::Reg_Layout, &TLoginForm::plChangePass, &TLoginForm::btnCancelReg},
        {"school", &TLoginForm::lbRegSchool, &TLoginForm::Reg_Layout, &TLoginForm::plChangePass, &TLoginForm::btnCancelReg},
        {"password", &TLoginForm::lbPassword, &TLoginForm::plChangePass, &TLoginForm::Reg_Layout, &TLoginForm::btnCancelPass},
    };
    for (const Case& c : cases) {
        // The other panel is open first: opening this one closes it.
        (form.get()->*c.closed)->show();
        click(form.get()->*c.link);
        EXPECT_TRUE((form.get()->*c.open)->isVisible()) << c.name;
        EXPECT_FALSE((form.get()->*c.closed)->isVisible()) << c.name;
        EXPECT_EQ(loginFormShown(), 0) << c.name;
        EXPECT_FALSE(form->plMsg->isVisible()) << c.name;
        EXPECT_EQ(layoutFaults(form.get()->*c.open), QStringList{}) << c.name;
        // Cancel has to bring back all four widgets and put the focus into the user field, so that
        // the user can type at once.
        click(form.get()->*(c.cancel));
        EXPECT_EQ(loginFormShown(), 4) << c.name;
        EXPECT_EQ(form->focusWidget(), form->edtuser) << c.name;
    }
    // The registration panel takes the full width of rcmain from y 100 down to its lower edge:
    // with an rcmain 500 high it would be 400 high.
    EXPECT_EQ(form->Reg_Layout->geometry(), QRect(0, 100, form->rcmain->width(), form->rcmain->height() - 100));
    EXPECT_EQ(form->plChangePass->pos(), QPoint(35, 140));

    // The password panel that a -134 refusal opens takes any panel's place.
    form->edtuser->setEditText("13800000001");
    form->edtpwd->setText("abc123");
    // The other panel is opened before the refusal arrives, so the checks below show that -134
    // closes it as well as opening its own.
    form->Reg_Layout->show();
    server().answer(Role::Central, "Interface_User_Login", Reply::error(-134, "请先修改密码"));
    form->btnLoginClick();
    EXPECT_TRUE(form->plChangePass->isVisible());
    EXPECT_FALSE(form->Reg_Layout->isVisible());
}

TEST_F(PanelsTest, RegistrationFieldsShowWholeWithTheCreditCodeAboveTheButtons)
{
    const struct Case {
        const char* name;
        Link link;
        QString type;  // chosen after opening, "" for none
    } cases[] = {
        {"new user", &TLoginForm::lbRegNew, ""},
        {"county unit", &TLoginForm::lbRegNew, "县区二级申报用户"},
        {"coach", &TLoginForm::lbRegNew, "教练用户"},
        {"competing unit", &TLoginForm::lbRegUnit, ""},
        {"school", &TLoginForm::lbRegSchool, ""},
    };
    // The cases run one after another without closing the panel, so each layout must also come out
    // right when changing over from the previous variant.
    for (const Case& c : cases) {
        click(form.get()->*c.link);
        if (!c.type.isEmpty())
            chooseType(c.type);
        EXPECT_EQ(layoutFaults(form->Reg_Layout), QStringList{}) << c.name;
        // Only some variants show the credit code. For the others its position is of no interest
        // and is not checked.
        if (form->edtCreditNo->isVisible()) {
            const int buttonsTop = rectIn(form->btnUserReg, form->Reg_Layout).top();
            EXPECT_LT(rectIn(form->edtCreditNo, form->Reg_Layout).bottom(), buttonsTop) << c.name;
            EXPECT_LT(rectIn(form->lbCreditNo, form->Reg_Layout).bottom(), buttonsTop) << c.name;
        }
        // The organisation-key rule keeps its three lines.
        EXPECT_EQ(form->lbOrgKeyRule->text().count('\n'), 2) << c.name;
    }
}

TEST_F(PanelsTest, SettingsButtonTurnsThePanelAndComesBack)
{
    click(form->btnsetting);
    // The button stays disabled until the turn is over.
    EXPECT_FALSE(form->btnsetting->isEnabled());
    EXPECT_FALSE(form->rcmain->isVisible());  // its picture turns in its place
    // The turn runs in the event loop, so the test waits up to 5000 ms for both signs of its end,
    // the panel being back and the button usable.
    EXPECT_TRUE(waitUntil([&] { return form->rcmain->isVisible() && form->btnsetting->isEnabled(); }, 5000));
    EXPECT_TRUE(form->edtuser->isVisible());
}

// Each link presets the panel: the new-user link leaves the type open, while the unit and school
// links fix it and lock the list. The school link asks for a full and a short name, where choosing
// the same type from the list shows one name field, as UserTypeTableAppliesToThePanel has it.
TEST_F(PanelsTest, VariantsShowTheirFieldsAndStartEmpty)
{
    struct Case {
        const char* name;
        Link link;
        int userType, power;
        bool listEnabled;
        QString listText;
        QString unitLabel;  // "" = hidden
        QString sportLabel;
        QString sportPrompt;
        bool creditNo;
    } cases[] = {
        {"new user", &TLoginForm::lbRegNew, 0, 0, true, "", "", "", "输入注册项目", false},
        {"unit", &TLoginForm::lbRegUnit, 24, 2, false, "参赛单位用户", "参赛单位全称", "参赛单位简称", "作为用户申报单位关键字", true},
        {"school", &TLoginForm::lbRegSchool, 30, 2, false, "体校（基地）用户", "体校全称", "体校简称", "作为体校关键字", false},
        // Opening a second time runs the preset choice again.
        {"school again", &TLoginForm::lbRegSchool, 30, 2, false, "体校（基地）用户", "体校全称", "体校简称", "作为体校关键字", false},
    };
    for (const Case& c : cases) {
        // Hidden so that the link really opens the panel each time. For the second school case the
        // list already stands on its item, so no change of index is reported and the link itself
        // must see to the fields.
        form->Reg_Layout->hide();
        // Started so that the check after the click proves that opening a panel stops it.
        form->CheckVersion_Timer->start();
        // Every one of these fields gets a text first, since a field empty from the start would
        // not show whether the link clears it.
        for (QLineEdit* f : {form->edtUserID, form->edtUserName, form->edtPassWord, form->edtPassWord2, form->edtIDCard,
                             form->edtOrgKey1, form->edtVerifyCode, form->edtCreditNo})
            f->setText("x1");
        click(form.get()->*c.link);
        EXPECT_TRUE(form->Reg_Layout->isVisible()) << c.name;
        EXPECT_FALSE(form->CheckVersion_Timer->isActive()) << c.name;
        for (QLineEdit* f : {form->edtUserID, form->edtUserName, form->edtPassWord, form->edtPassWord2,
                             form->edtIDCard, form->edtOrgKey1, form->edtUserUnit, form->edtUserSport})
            EXPECT_EQ(f->text(), "") << c.name << " " << f->objectName().toStdString();
        // The verification code is the one text that survives opening the panel. The credit code
        // is looked at further down, only where it is shown.
        EXPECT_EQ(form->edtVerifyCode->text(), "x1") << c.name;
        EXPECT_EQ(form->RegUserType, c.userType) << c.name;
        EXPECT_EQ(form->RegPowerCode, c.power) << c.name;
        EXPECT_EQ(form->cmbStaffType->isEnabled(), c.listEnabled) << c.name;
        EXPECT_EQ(form->cmbStaffType->currentText(), c.listText) << c.name;
        EXPECT_EQ(form->lbUserUnit->isVisible(), !c.unitLabel.isEmpty()) << c.name;
        EXPECT_EQ(form->edtUserUnit->isVisible(), !c.unitLabel.isEmpty()) << c.name;
        if (!c.unitLabel.isEmpty()) {
            EXPECT_EQ(form->lbUserUnit->text(), c.unitLabel) << c.name;
        }
        EXPECT_EQ(form->lbUserSport->isVisible(), !c.sportLabel.isEmpty()) << c.name;
        EXPECT_EQ(form->edtUserSport->isVisible(), !c.sportLabel.isEmpty()) << c.name;
        if (!c.sportLabel.isEmpty()) {
            EXPECT_EQ(form->lbUserSport->text(), c.sportLabel) << c.name;
        }
        EXPECT_EQ(form->edtUserSport->placeholderText(), c.sportPrompt) << c.name;
        EXPECT_EQ(form->edtCreditNo->isVisible(), c.creditNo) << c.name;
        EXPECT_EQ(form->lbCreditNo->isVisible(), c.creditNo) << c.name;
        if (c.creditNo) {
            EXPECT_EQ(form->edtCreditNo->text(), "") << c.name;
        }
        // 0 for the open new-user form and 1 for the two preset ones, the same values the requests
        // in RegistrationRequestAndSuccess carry as mode.
        EXPECT_EQ(form->RegShortName, c.listEnabled ? 0 : 1) << c.name;
        EXPECT_TRUE(form->lbOrgKey->isVisible() && form->edtOrgKey1->isVisible() && form->lbOrgKeyRule->isVisible());
        EXPECT_EQ(form->focusWidget(), form->edtUserID) << c.name;
    }

    click(form->btnCancelReg);
    EXPECT_FALSE(form->Reg_Layout->isVisible());
    EXPECT_EQ(form->focusWidget(), form->edtuser);

    // A start organisation fixes the organisation: no keyword to type.
    DM->StartOrgId = "020";
    click(form->lbRegNew);
    EXPECT_FALSE(form->lbOrgKey->isVisible());
    EXPECT_FALSE(form->edtOrgKey1->isVisible());
    EXPECT_FALSE(form->lbOrgKeyRule->isVisible());
}

TEST_F(PanelsTest, UserTypeTableAppliesToThePanel)
{
    struct Case {
        QString item;
        int type, power;
        QString unitLabel, sportLabel;  // "" = hidden
        bool creditNo;
    } cases[] = {
        {"机构管理用户", 22, 6, "", "", false},
        {"申报单位用户", 20, 2, "注册单位", "", false},
        {"体校（基地）用户", 30, 2, "体校名称", "", false},
        {"参赛单位用户", 24, 2, "单位名称", "", true},
        {"教练用户", 23, 0, "注册单位或体校", "用户项目", false},
        {"注册裁判用户", 27, 0, "注册单位", "用户项目", false},
        {"家长用户", 29, 0, "", "", false},
        {"县区二级申报用户", 34, 2, "所属单位", "县区/二级单位", false},
        {"裁判管理用户", 39, 7, "", "用户项目", false},
    };
    click(form->lbRegNew);
    // The loop below reads the table by the list's index, so the test stops if the two differ in
    // length. The order of the items is checked as well.
    ASSERT_EQ(form->cmbStaffType->count(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(form->cmbStaffType->itemText(i), cases[i].item);
    for (const Case& c : cases) {
        // Both fields are filled before each choice, to show that a change of type empties them
        // even when it hides them.
        form->edtUserUnit->setText("u");
        form->edtUserSport->setText("s");
        chooseType(c.item);
        EXPECT_EQ(form->RegUserType, c.type) << c.item.toStdString();
        EXPECT_EQ(form->RegPowerCode, c.power) << c.item.toStdString();
        EXPECT_EQ(form->edtUserUnit->isVisible(), !c.unitLabel.isEmpty()) << c.item.toStdString();
        EXPECT_EQ(form->lbUserUnit->isVisible(), !c.unitLabel.isEmpty()) << c.item.toStdString();
        if (!c.unitLabel.isEmpty()) {
            EXPECT_EQ(form->lbUserUnit->text(), c.unitLabel) << c.item.toStdString();
        }
        EXPECT_EQ(form->edtUserSport->isVisible(), !c.sportLabel.isEmpty()) << c.item.toStdString();
        if (!c.sportLabel.isEmpty()) {
            EXPECT_EQ(form->lbUserSport->text(), c.sportLabel) << c.item.toStdString();
        }
        EXPECT_EQ(form->edtCreditNo->isVisible(), c.creditNo) << c.item.toStdString();
        EXPECT_EQ(form->edtUserUnit->text(), "") << c.item.toStdString();
        EXPECT_EQ(form->edtUserSport->text(), "") << c.item.toStdString();
        EXPECT_TRUE(form->edtIDCard->isEnabled()) << c.item.toStdString();
    }
    // No item: the type goes back to 0, the power code stays.
    form->cmbStaffType->setCurrentIndex(-1);
    EXPECT_EQ(form->RegUserType, 0);
    EXPECT_EQ(form->RegPowerCode, 7);
}

// Each case fails one check or several, and exactly one message may appear, with the focus on the
// field it names. A case with two gaps fixes the order: without code and name the code is asked
// for first.
TEST_F(PanelsTest, RegistrationChecksInOrder)
{
    struct Case {
        const char* name;
        Link link;
        QString item;  // "" = no type chosen
        Fields fields;
        QString message;
        QLineEdit* TLoginForm::*focus;
    };
    // Hands out the valid defaults with one change applied, so the table shows only what differs.
    // It takes auto because each lambda has a type of its own.
    auto with = [](auto change) {
        Fields f;
        change(f);
        return f;
    };
    // Which fields are required depends on the type: coach and judge need a sport, the declaring
    // unit a unit name, and the county user both, the parent unit first. The last case has eight
    // characters, letters and digits, and still fails because of the run 1234.
    const Case cases[] = {
        {"all empty", &TLoginForm::lbRegNew, "", with([](Fields& f) { f.mobile = f.code = f.name = f.idCard = f.password = f.password2 = f.orgKey = ""; }),
         "请输入用户手机号码！", &TLoginForm::edtUserID},
        {"blank mobile", &TLoginForm::lbRegNew, "", with([](Fields& f) { f.mobile = "   "; }), "请输入用户手机号码！", &TLoginForm::edtUserID},
        {"code", &TLoginForm::lbRegNew, "", with([](Fields& f) { f.code = ""; f.name = ""; }), "请输入手机验证码！", &TLoginForm::edtVerifyCode},
        {"name", &TLoginForm::lbRegNew, "", with([](Fields& f) { f.name = ""; }), "请输入用户姓名！", &TLoginForm::edtUserName},
        {"password", &TLoginForm::lbRegNew, "", with([](Fields& f) { f.password = " "; }), "请输入用户登录密码！", &TLoginForm::edtPassWord},
        {"repeat", &TLoginForm::lbRegNew, "", with([](Fields& f) { f.password2 = ""; }), "请重复输入用户登录密码！", &TLoginForm::edtPassWord2},
        {"differ", &TLoginForm::lbRegNew, "", with([](Fields& f) { f.password2 = "qx7Lm9Ty"; }),
         "两次输入的用户密码不一致，请重新输入！", &TLoginForm::edtPassWord},
        {"org key", &TLoginForm::lbRegNew, "", with([](Fields& f) { f.orgKey = ""; }), "请输入赛事机构关键字！", &TLoginForm::edtOrgKey1},
        {"id card with a type", &TLoginForm::lbRegNew, "家长用户", with([](Fields& f) { f.idCard = ""; }), "请输入身份证号！", &TLoginForm::edtIDCard},
        {"coach sport", &TLoginForm::lbRegNew, "教练用户", Fields{}, "请输入执教项目！", &TLoginForm::edtUserSport},
        {"judge sport", &TLoginForm::lbRegNew, "注册裁判用户", Fields{}, "请输入执裁项目！", &TLoginForm::edtUserSport},
        {"declarer unit", &TLoginForm::lbRegNew, "申报单位用户", Fields{}, "请输入单位名称！", &TLoginForm::edtUserUnit},
        {"unit full name", &TLoginForm::lbRegUnit, "", with([](Fields& f) { f.sport = "简称"; }), "请输入单位名称！", &TLoginForm::edtUserUnit},
        {"county parent first", &TLoginForm::lbRegNew, "县区二级申报用户", Fields{}, "请输入所属单位名称！", &TLoginForm::edtUserUnit},
        {"county second level", &TLoginForm::lbRegNew, "县区二级申报用户", with([](Fields& f) { f.unit = "示范县体育局"; }),
         "请输入二级单位名称！", &TLoginForm::edtUserSport},
        {"weak: letters only, short", &TLoginForm::lbRegNew, "", with([](Fields& f) { f.password = f.password2 = "abcxyz"; }),
         "纯数字密码不能少于8位！", &TLoginForm::edtPassWord},
        {"weak: run", &TLoginForm::lbRegNew, "", with([](Fields& f) { f.password = f.password2 = "qx1234Tz"; }),
         "用户密码太过简单！", &TLoginForm::edtPassWord},
    };
    for (const Case& c : cases) {
        DialogService::ClearShownTexts();
        // Shown by hand to prove that opening the panel or submitting it takes the input note
        // away.
        form->plMsg->show();
        click(form.get()->*c.link);
        if (!c.item.isEmpty())
            chooseType(c.item);
        fill(c.fields);
        click(form->btnUserReg);
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{c.message}) << c.name;
        EXPECT_EQ(form->focusWidget(), form.get()->*c.focus) << c.name;
        EXPECT_FALSE(form->plMsg->isVisible()) << c.name;
        EXPECT_TRUE(form->Reg_Layout->isVisible()) << c.name;
    }
    // Checked once for all the cases: a registration that fails a check must not reach the server.
    EXPECT_TRUE(userRequests().empty());
}

TEST_F(PanelsTest, RegistrationRequestAndSuccess)
{
    server().answer(Role::Central, "Interface_User_Function", Reply::rows(parsedJson("[]"), 8), "userreg");
    // The fourteen keys that start a registration request, in the order they are sent. The type of
    // user decides the keys that follow.
    const Keys keyed = {"userid", "username", "verifycode", "password", "adminuserid", "adminpassword", "orgid",
                        "orgkey1", "orgkey2", "passmode", "stafftype", "unit", "idcard", "power"};
    auto keysWith = [&](Keys tail, bool startOrg) {
        Keys k = keyed;
        // With a start organisation the two keyword keys are not sent. They stand at index 7 and
        // 8, so the range from 7 up to but not including 9 removes them and keeps orgid at 6. A
        // key added before them would shift these numbers.
        if (startOrg)
            k.erase(k.begin() + 7, k.begin() + 9);
        k.insert(k.end(), tail.begin(), tail.end());
        return k;
    };
    struct Case {
        const char* name;
        Link link;
        QString item;
        QString startOrg;
        Fields fields;
        Keys keys;
        // Only the values of interest for a case are listed. The complete set of keys is compared
        // separately, so a key missing here is still checked for its presence.
        std::map<std::string, std::string> values;
    };
    // The blanks must be gone from what is sent. The two passwords have theirs at different ends
    // and are still accepted, so registration trims before it compares, unlike the password panel
    // in PasswordSetChecks.
    Fields spaced;
    spaced.mobile = " 13800000009 ";
    spaced.code = " 4321 ";
    spaced.password = " qx7Lm9Tz";
    spaced.password2 = "qx7Lm9Tz ";
    spaced.orgKey = " 示范市 ";
    Fields unit;
    unit.unit = "示范市第一中学";
    Fields coach;
    coach.sport = "田径";
    const Case cases[] = {
        {"new user, no type, blanks trimmed", &TLoginForm::lbRegNew, "", "", spaced, keysWith({"sport", "mode", "functitle"}, false),
         {{"userid", base64("13800000009")}, {"username", "张三"}, {"verifycode", base64("4321")},
          {"password", md5("qx7Lm9Tz")}, {"adminuserid", "svcadmin"}, {"adminpassword", "246810"}, {"orgid", ""},
          {"orgkey1", "示范市"}, {"orgkey2", ""}, {"passmode", "7"}, {"stafftype", "0"}, {"unit", ""},
          {"idcard", "110101199001011234"}, {"power", "0"}, {"sport", ""}, {"mode", "0"}, {"functitle", "userreg"}}},
        {"coach", &TLoginForm::lbRegNew, "教练用户", "", coach, keysWith({"sport", "mode", "functitle"}, false),
         {{"stafftype", "23"}, {"power", "0"}, {"sport", "田径"}, {"mode", "0"}}},
        {"unit with credit code", &TLoginForm::lbRegUnit, "", "", unit, keysWith({"shortname", "mode", "creditno", "functitle"}, false),
         {{"stafftype", "24"}, {"power", "2"}, {"unit", "示范市第一中学"}, {"shortname", ""}, {"mode", "1"}, {"creditno", ""}}},
        {"school, no names, start organisation", &TLoginForm::lbRegSchool, "", "020", Fields{},
         keysWith({"shortname", "mode", "functitle"}, true), {{"orgid", "020"}, {"stafftype", "30"}, {"power", "2"}, {"mode", "1"}}},
    };
    for (const Case& c : cases) {
        DialogService::ClearShownTexts();
        server().clearRequests();
        // Set before the link is clicked, as opening the panel reads it to show or hide the key
        // fields.
        DM->StartOrgId = c.startOrg;
        // The login form gets known texts first, so that the checks below prove that a success
        // writes the new mobile number into the user field and empties the password.
        form->edtuser->setEditText("");
        form->edtpwd->setText("old");
        click(form.get()->*c.link);
        if (!c.item.isEmpty())
            chooseType(c.item);
        fill(c.fields);
        click(form->btnUserReg);
        const auto sent = userRequests();
        // A count other than one stops the test before sent[0] is read, and the dialogs printed
        // with it tell which check held the request back.
        ASSERT_EQ(sent.size(), 1u) << c.name << " " << DialogService::ShownTexts().join("|").toStdString();
        EXPECT_EQ(sent[0].keys(), c.keys) << c.name;
        for (const auto& [key, value] : c.values)
            EXPECT_EQ(sent[0].value(key), value) << c.name << " " << key;
        EXPECT_EQ(sent[0].mode, 2) << c.name;
        EXPECT_TRUE(DialogService::ShownTexts().isEmpty()) << c.name;
        EXPECT_FALSE(form->Reg_Layout->isVisible()) << c.name;
        EXPECT_EQ(form->edtuser->currentText(), "13800000009") << c.name;
        EXPECT_EQ(form->edtpwd->text(), "") << c.name;
        EXPECT_EQ(form->focusWidget(), form->edtpwd) << c.name;
    }

    // The power code of the last type chosen travels with a later "no type".
    server().clearRequests();
    DM->StartOrgId.clear();
    click(form->lbRegNew);
    chooseType("裁判管理用户");
    // Opening the panel again drops the chosen type, so stafftype goes back to 0, while the power
    // code 7 of that type remains.
    click(form->lbRegNew);
    fill(Fields{});
    click(form->btnUserReg);
    ASSERT_EQ(userRequests().size(), 1u);
    EXPECT_EQ(userRequests()[0].value("stafftype"), "0");
    EXPECT_EQ(userRequests()[0].value("power"), "7");
}

TEST_F(PanelsTest, RegistrationFailureKeepsThePanel)
{
    server().answer(Role::Central, "Interface_User_Function", Reply::error(-17, "验证码错误！"), "userreg");
    click(form->lbRegNew);
    fill(Fields{});
    // Disabled as it is after a code was sent, so that the check below shows the failure enabling
    // it again.
    form->btnVerifyCode->setEnabled(false);
    click(form->btnUserReg);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"验证码错误！"});
    EXPECT_TRUE(form->Reg_Layout->isVisible());
    // The refused code is removed and a new one can be asked for, while the other fields keep
    // their texts, so the user need not type everything again.
    EXPECT_EQ(form->edtVerifyCode->text(), "");
    EXPECT_TRUE(form->btnVerifyCode->isEnabled());
    EXPECT_EQ(form->edtUserID->text(), "13800000009");
    EXPECT_EQ(form->edtPassWord->text(), "qx7Lm9Tz");
}

TEST_F(PanelsTest, VerificationCodeButton)
{
    click(form->lbRegNew);
    type(form->edtUserID, "  ");
    click(form->btnVerifyCode);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"请先输入手机号码"});
    EXPECT_TRUE(server().requests("Interface_SMS_Function").empty());

    DialogService::ClearShownTexts();
    // Answers one request only. The first attempt is refused and leaves the button usable, and the
    // reply set further down then serves the second.
    server().answerOnce(Role::Central, "Interface_SMS_Function", Reply::error(-3, "发送过于频繁"));
    type(form->edtUserID, " 13800000009 ");
    click(form->btnVerifyCode);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"发送过于频繁"});
    EXPECT_TRUE(form->btnVerifyCode->isEnabled());

    server().answer(Role::Central, "Interface_SMS_Function", Reply{});
    click(form->btnVerifyCode);
    const auto sms = server().requests("Interface_SMS_Function");
    // The refused request counts too, so the accepted one is at index 1. A blank number sent
    // nothing.
    ASSERT_EQ(sms.size(), 2u);
    EXPECT_EQ(sms[1].keys(), (Keys{"mobile", "functype", "functitle", "passmode"}));
    // Trimmed, but sent as plain digits, unlike the encoded userid of the registration.
    EXPECT_EQ(sms[1].value("mobile"), "13800000009");
    // Once a code has been sent the button stays disabled, and opening the unit or school form
    // does not change that.
    EXPECT_FALSE(form->btnVerifyCode->isEnabled());

    // Only "新用户注册" or a failed submission enables it again.
    click(form->lbRegUnit);
    EXPECT_FALSE(form->btnVerifyCode->isEnabled());
    click(form->lbRegSchool);
    EXPECT_FALSE(form->btnVerifyCode->isEnabled());
    click(form->lbRegNew);
    EXPECT_TRUE(form->btnVerifyCode->isEnabled());
}

TEST_F(PanelsTest, RegistrationEnterKeys)
{
    click(form->lbRegNew);
    // Each pair names the field that gets the key and the field the focus must move to. The chain
    // ends at the organisation key, where the next step depends on the type.
    const std::pair<QLineEdit*, QLineEdit*> moves[] = {
        {form->edtUserID, form->edtVerifyCode}, {form->edtVerifyCode, form->edtUserName},
        {form->edtUserName, form->edtIDCard},   {form->edtIDCard, form->edtPassWord},
        {form->edtPassWord, form->edtPassWord2}, {form->edtPassWord2, form->edtOrgKey1},
    };
    for (const auto& [from, to] : moves) {
        QTest::keyClick(from, Qt::Key_Return);
        EXPECT_EQ(form->focusWidget(), to) << from->objectName().toStdString();
    }
    // A coach has both the unit and the sport field, and Enter goes to the sport. The declaring
    // unit has only the unit field, so the focus goes there. Key_Enter is the keypad's key and
    // must work like Key_Return.
    chooseType("教练用户");
    QTest::keyClick(form->edtOrgKey1, Qt::Key_Enter);
    EXPECT_EQ(form->focusWidget(), form->edtUserSport);
    chooseType("申报单位用户");
    QTest::keyClick(form->edtOrgKey1, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), form->edtUserUnit);
    // Up to here Enter has only moved the focus. A submission would have shown a message, because
    // the fields are empty.
    EXPECT_TRUE(DialogService::ShownTexts().isEmpty());

    // Neither field shown: Enter submits; the unit, sport and credit fields submit too.
    chooseType("家长用户");
    QTest::keyClick(form->edtOrgKey1, Qt::Key_Return);
    // The message of the first check is the sign that Enter submitted the form, since the mobile
    // number is empty.
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"请输入用户手机号码！"});
    click(form->lbRegUnit);
    for (QLineEdit* field : {form->edtUserUnit, form->edtUserSport, form->edtCreditNo}) {
        DialogService::ClearShownTexts();
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{"请输入用户手机号码！"}) << field->objectName().toStdString();
    }
}

// Opening the panel takes over the trimmed user id from the login form and empties the new
// password. The focus goes to the first field still to be filled: the old password when an id is
// known, otherwise the id itself.
TEST_F(PanelsTest, PasswordPanelOpensPrefilled)
{
    form->edtuser->setEditText(" 13800000001 ");
    form->edtNewPass->setText("old");
    click(form->lbPassword);
    EXPECT_TRUE(form->plChangePass->isVisible());
    EXPECT_EQ(form->edtNewUserID->text(), "13800000001");
    EXPECT_EQ(form->edtNewPass->text(), "");
    EXPECT_EQ(form->focusWidget(), form->edtOldPass);

    click(form->btnCancelPass);
    EXPECT_FALSE(form->plChangePass->isVisible());
    EXPECT_EQ(form->focusWidget(), form->edtuser);

    form->edtuser->setEditText("  ");
    click(form->lbPassword);
    EXPECT_EQ(form->edtNewUserID->text(), "");
    EXPECT_EQ(form->focusWidget(), form->edtNewUserID);
}

TEST_F(PanelsTest, PasswordSendCode)
{
    click(form->lbPassword);
    type(form->edtNewUserID, " 13800000001 ");
    // The row names a masked number, and the message below must show that one, not the id the user
    // typed.
    server().answerOnce(Role::Central, "Interface_User_Function", Reply::rows(parsedJson(R"([{"mobile":"138****0001"}])"), 8),
                        "passwordinit");
    click(form->btnSendVC);
    auto sent = userRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].keys(), (Keys{"userid", "smsmode", "passmode", "functitle"}));
    EXPECT_EQ(sent[0].value("userid"), base64("13800000001"));
    EXPECT_EQ(sent[0].value("smsmode"), "1");
    EXPECT_EQ(sent[0].value("passmode"), "6");
    EXPECT_EQ(sent[0].value("functitle"), "passwordinit");
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"验证密码已发送到用户手机号【138****0001】。\r\r请输入左侧输入框。"});
    // Unlike the registration's code button, this one stays usable after a success, so the second
    // request follows at once.
    EXPECT_TRUE(form->btnSendVC->isEnabled());

    DialogService::ClearShownTexts();
    server().answerOnce(Role::Central, "Interface_User_Function", Reply::error(-5, "用户不存在！"), "passwordinit");
    click(form->btnSendVC);
    // The server's reason is put behind the panel's own opening words, whereas the registration
    // panel shows the reason alone.
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"获取验证密码失败，因为：用户不存在！"});
}

// The two entries are compared as typed, so a blank at the end of one is a difference. Strength
// comes after that: two empty entries are equal and fail only for their length. 7777 breaks the
// length rule too, but the message of the later rule is the one shown. A run counts downwards as
// well, as in 9876.
TEST_F(PanelsTest, PasswordSetChecks)
{
    struct Case {
        const char* name;
        QString newPass, newPass2, message;
    } cases[] = {
        {"trailing blank differs", "qx7Lm9Tz", "qx7Lm9Tz ", "两次输入的密码不一致，请重新输入！"},
        {"seven with letters", "a1b2c3d", "a1b2c3d", "纯数字密码不能少于8位！"},
        {"digits only", "95173", "95173", "纯数字密码不能少于8位！"},
        {"last failing rule", "7777", "7777", "用户密码过于简单！"},
        {"descending run", "qx9876Tz", "qx9876Tz", "用户密码太过简单！"},
        {"empty", "", "", "纯数字密码不能少于8位！"},
    };
    click(form->lbPassword);
    for (const Case& c : cases) {
        DialogService::ClearShownTexts();
        type(form->edtNewPass, c.newPass);
        type(form->edtNewPass2, c.newPass2);
        click(form->btnChangePassword);
        EXPECT_EQ(DialogService::ShownTexts(), QStringList{c.message}) << c.name;
        EXPECT_EQ(form->focusWidget(), form->edtNewPass) << c.name;
        EXPECT_TRUE(form->plChangePass->isVisible()) << c.name;
    }
    // Not one of these entries may have sent a request.
    EXPECT_TRUE(userRequests().empty());
}

TEST_F(PanelsTest, PasswordSetRequestSuccessAndFailure)
{
    form->edtuser->setEditText("13800000001");
    click(form->lbPassword);
    type(form->edtOldPass, " 583920 ");
    // Both entries have the same leading blank, so they pass the comparison of the texts as typed.
    // The digest sent below is that of the password without it.
    type(form->edtNewPass, " qx7Lm9Tz");
    type(form->edtNewPass2, " qx7Lm9Tz");

    server().answerOnce(Role::Central, "Interface_User_Function", Reply::error(-6, "验证码错误！"), "passwordset");
    click(form->btnChangePassword);
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"验证码错误！"});
    EXPECT_TRUE(form->plChangePass->isVisible());
    // After a refusal the texts stay just as typed, blanks included, and the second attempt sends
    // them again without retyping.
    EXPECT_EQ(form->edtOldPass->text(), " 583920 ");

    DialogService::ClearShownTexts();
    server().clearRequests();
    server().answerOnce(Role::Central, "Interface_User_Function", Reply::rows(parsedJson("[]"), 8), "passwordset");
    // Given a text so that the check at the end proves the success emptied it, leaving the user id
    // in place and the focus on the password.
    form->edtpwd->setText("typed");
    QTest::keyClick(form->edtNewPass2, Qt::Key_Return);  // Enter confirms as the button does
    const auto sent = userRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].keys(), (Keys{"userid", "oldpassword", "newpassword", "adminuserid", "adminpassword", "passmode",
                                    "functitle"}));
    EXPECT_EQ(sent[0].value("userid"), base64("13800000001"));
    // The digest is taken from the trimmed text, although the field still shows its blanks.
    EXPECT_EQ(sent[0].value("oldpassword"), md5("583920"));
    EXPECT_EQ(sent[0].value("newpassword"), md5("qx7Lm9Tz"));
    EXPECT_EQ(sent[0].value("adminuserid"), "svcadmin");
    EXPECT_EQ(sent[0].value("adminpassword"), "246810");
    EXPECT_EQ(sent[0].value("passmode"), "7");
    EXPECT_EQ(sent[0].value("functitle"), "passwordset");
    EXPECT_EQ(DialogService::ShownTexts(), QStringList{"密码修改成功，请重新登录！"});
    EXPECT_FALSE(form->plChangePass->isVisible());
    EXPECT_EQ(form->edtpwd->text(), "");
    EXPECT_EQ(form->focusWidget(), form->edtpwd);
    EXPECT_EQ(form->edtuser->currentText(), "13800000001");
}

TEST_F(PanelsTest, PasswordEnterKeys)
{
    click(form->lbPassword);
    // The chain stops at the repeated password, because Enter there submits, which
    // PasswordSetRequestSuccessAndFailure covers.
    const std::pair<QLineEdit*, QLineEdit*> moves[] = {
        {form->edtNewUserID, form->edtOldPass}, {form->edtOldPass, form->edtNewPass}, {form->edtNewPass, form->edtNewPass2}};
    for (const auto& [from, to] : moves) {
        QTest::keyClick(from, Qt::Key_Return);
        EXPECT_EQ(form->focusWidget(), to) << from->objectName().toStdString();
    }
}

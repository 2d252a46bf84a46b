#pragma once
// TFrmPersonal: the user centre. Created once at start-up, lives until the
// program ends; the main window hosts its LayoutForm.

#include "Json.h"
#include "LoginRecord.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class TfrrmImage;

class TFrmPersonal : public QWidget {
    Q_OBJECT

public:
    explicit TFrmPersonal(QWidget* parent = nullptr);
    ~TFrmPersonal() override;

    // The main window re-parents LayoutForm into its own content area and
    // gives RectBtClose its click handler; the page gives it none.
    QWidget* LayoutForm = nullptr;
    QWidget* TopToolBar = nullptr;
    QPushButton* RectBtClose = nullptr;
    QLabel* lbFormTitle = nullptr;

    // ---- page fields --------------------------------------------------------
    bool RolesLoaded = false;
    bool FillingRoleList = false;
    QStringList RoleIdList, OrgIdList, SchoolIdList, LinkRoleIdList;
    int PanelRole = 0;
    bool NewStaffFlag = false;
    bool ConvertFlag = false;
    QString KeyText;
    int KeyNumber = 0;
    int OpenCount = 0;  // how often the main window opened the page

    // ---- opening, roles and photo -------------------------------------------
    void FormCreate();
    void OpenPersonalCenter(QObject* Sender = nullptr);
    void LoadRoleLists(int Role);
    void btnChangePhotoClick();
    void btnLogOutClick();
    void plPersonalLeft1Resize();

    // ---- organisation switch --------------------------------------------------
    void btnChangeOrgClick();
    void cmbOrgListChange();

    // ---- registration panel ----------------------------------------------------
    void ShowRoleRegistration(int Role);
    void LoadStaffInfo(int Role, const QString& StaffId);
    void btnSave_CoachClick();
    void btnCloseClick();
    void ShowOwnRecord(int Role);  // the query buttons of the role panels
    void StartRoleRegistration(int Role);  // the role buttons of plCommon
    void btnChangeSchoolClick();

    // ---- link panel ------------------------------------------------------------
    void ShowLinkPanel(int Role, bool Unlink);
    void btnStaff_LinkClick();
    void btnStaff_UnlinkClick();
    void btnStopLinkClick();

    // ---- school link, key, password, function users ---------------------------
    void btnLinkSchoolClick();
    void btnGetSchoolListClick();
    void cmbSchoolListChange();
    void btnSchoolLinkGoClick();
    void btnStopLinkSchoolClick();
    void btnUserKeyLinkGoClick();
    void btnStopIkeyClick();
    void btnChangePassClick();
    void edtPassword_NewChange();
    void btnChangePassGoClick();
    void btnClosePassClick();
    void btnFuncUserRegClick();
    void cmbUserFlagChange();
    void btnFuncUserLinkClick();
    void cmbUserFlag1Change();
    void btnFuncUserCancelClick();
    void btnFuncUserInfoClick();


    // ---- controls ----------------------------------------------------------------
    QScrollArea* plPersonalLeft1 = nullptr;
    QWidget* plPersonalLeft = nullptr;
    QWidget* plPersonal1 = nullptr;
    QWidget* plPersonal = nullptr;
    QLabel* imgPhoto = nullptr;
    QPushButton* btnChangePhoto = nullptr;
    QWidget* Layout1 = nullptr;
    QLabel* Label25 = nullptr;
    QLineEdit* edtOrgName = nullptr;
    QLabel* Label24 = nullptr;
    QComboBox* edtOrgKey1 = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* edtOrgKey2 = nullptr;
    QPushButton* btnChangeOrg = nullptr;
    QComboBox* cmbOrgList = nullptr;
    QLabel* lbLinkSchool = nullptr;
    QComboBox* cmbSportsSchool = nullptr;
    QPushButton* btnLinkKey = nullptr;
    QPushButton* btnLinkSchool = nullptr;
    QPushButton* btnChangePass = nullptr;
    QPushButton* btnLogOut = nullptr;
    QLabel* lbUserPower = nullptr;

    QWidget* plAppDownload = nullptr;
    QWidget* plPhoto = nullptr;
    TfrrmImage* frrmImage1 = nullptr;

    QWidget* plCommon = nullptr;
    QWidget* plCoach = nullptr;
    QWidget* plManage = nullptr;
    QWidget* plSportsSchool = nullptr;
    QWidget* plDeclare = nullptr;
    QWidget* plAthlete = nullptr;
    QWidget* plPublic = nullptr;

    // Registration panel
    QWidget* Coach_Layout = nullptr;
    QComboBox* cmbUserFlag = nullptr;
    QPushButton* btnClose = nullptr;
    QWidget* plCoach_Info = nullptr;
    QComboBox* cmbUnit_Staff = nullptr;
    QComboBox* cmbSport_Staff = nullptr;
    QLineEdit* edtName_Staff = nullptr;
    QLineEdit* edtIDCard_Staff = nullptr;
    QLineEdit* edtDept_Staff = nullptr;
    QLineEdit* edtTele_Staff = nullptr;
    QLineEdit* edtPassword_Staff = nullptr;
    QComboBox* cmbUserPower_Staff = nullptr;
    QLabel* lbStatus_Staff = nullptr;
    QPushButton* btnSave_Coach = nullptr;

    // Link panel
    QWidget* Link_Layout = nullptr;
    QComboBox* cmbUserFlag1 = nullptr;
    QPushButton* btnStopLink = nullptr;
    QWidget* plLink = nullptr;
    QLineEdit* edtName_Link = nullptr;
    QLineEdit* edtIDCard_Link = nullptr;
    QLabel* lbPassword = nullptr;
    QLineEdit* edtPassword_Link = nullptr;
    QPushButton* btnStaff_Link = nullptr;
    QPushButton* btnStaff_Unlink = nullptr;

    // School panel
    QWidget* School_Layout = nullptr;
    QLineEdit* edtKey = nullptr;
    QPushButton* btnGetSchoolList = nullptr;
    QComboBox* cmbSchoolList = nullptr;
    QLineEdit* edtSchoolPass = nullptr;
    QComboBox* cmbUserPower = nullptr;
    QPushButton* btnSchoolLinkGo = nullptr;
    QPushButton* btnStopLinkSchool = nullptr;

    // Key panel
    QWidget* UserKey_Layout = nullptr;
    QLineEdit* edtKeyUser = nullptr;
    QLineEdit* edtKeyPassword = nullptr;
    QPushButton* btnReadKey = nullptr;
    QPushButton* btnUserKeyLinkGo = nullptr;
    QPushButton* btnStopIkey = nullptr;

    // Password panel
    QWidget* ChangePass_Layout = nullptr;
    QLineEdit* edtPassword_Old = nullptr;
    QLineEdit* edtPassword_New = nullptr;
    QLineEdit* edtPassword_New2 = nullptr;
    QPushButton* btnChangePassGo = nullptr;
    QPushButton* btnClosePass = nullptr;

private:
    void createControls();
    void createRolePanels(class QBoxLayout* layout);
    void createRegistrationPanel(class QBoxLayout* layout);
    void createLinkPanel(class QBoxLayout* layout);
    void createAccountPanels(class QBoxLayout* layout);
    void ClearRoleFields(LoginRecord& login);
    // False when the answer's userflag is not a number.
    bool ReadSwitchAnswerBase(const JsonValue* reply);
    void LookUpUnitServer();
    // The session's user takes the found record; false when the link failed.
    bool LinkRecordToUser(const QString& foundRole, const QString& foundId);
    QString UnitServerPort;  // the port of the previous unit lookup
};

extern TFrmPersonal* FrmPersonal;

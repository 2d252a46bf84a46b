#pragma once
// The login window, the application's main form: the login and session
// start, the module update check and download, and the panels for
// self-registration and password change.

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPropertyAnimation;
class QPushButton;
class QTimer;
class TDownloadFile;
class JsonValue;

class TLoginForm : public QWidget {
    Q_OBJECT

public:
    explicit TLoginForm(QWidget* parent = nullptr);
    ~TLoginForm() override;

    // Controls (objectName = member name)
    QFrame* rcmain = nullptr;
    QComboBox* edtuser = nullptr;
    QLineEdit* edtpwd = nullptr;
    QComboBox* edtOrgKey = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* chkAsCoach = nullptr;
    QCheckBox* chkAsJudge = nullptr;
    QCheckBox* chkAsDeclare = nullptr;
    QCheckBox* chkAsGame = nullptr;
    QCheckBox* chkAsSchool = nullptr;
    QCheckBox* chkAsOrg = nullptr;
    QCheckBox* chkSaveUserPass = nullptr;
    QPushButton* btnLogin = nullptr;
    QPushButton* btnclose = nullptr;
    QPushButton* btnmin = nullptr;
    QPushButton* btnsetting = nullptr;
    QLabel* lbVersion = nullptr;
    QPushButton* lbUpgrade = nullptr;
    QPushButton* lbRegNew = nullptr;
    QPushButton* lbRegUnit = nullptr;
    QPushButton* lbRegSchool = nullptr;
    QPushButton* lbPassword = nullptr;
    QFrame* plMsg = nullptr;
    QLabel* InputMsg = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QFrame* plUpgrade = nullptr;
    QLabel* lbTitle = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTimer* CheckVersion_Timer = nullptr;
    // Self-registration panel (ULogin_Register.cpp)
    QFrame* Reg_Layout = nullptr;
    QLabel* lbOrgKeyRule = nullptr;
    // ---- registration members
    QFrame* plUserReg = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* edtUserID = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* edtVerifyCode = nullptr;
    QPushButton* btnVerifyCode = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* edtUserName = nullptr;
    QLabel* Label12 = nullptr;
    QLineEdit* edtIDCard = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* edtPassWord = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* edtPassWord2 = nullptr;
    QLabel* lbOrgKey = nullptr;
    QLineEdit* edtOrgKey1 = nullptr;
    QLabel* Label11 = nullptr;
    QComboBox* cmbStaffType = nullptr;
    QLabel* lbUserUnit = nullptr;
    QLineEdit* edtUserUnit = nullptr;
    QLabel* lbUserSport = nullptr;
    QLineEdit* edtUserSport = nullptr;
    QLabel* lbCreditNo = nullptr;
    QLineEdit* edtCreditNo = nullptr;
    QPushButton* btnUserReg = nullptr;
    QPushButton* btnCancelReg = nullptr;
    int RegUserType = 0;   // 0 = none chosen
    int RegPowerCode = 0;  // of the last type chosen since creation
    int RegShortName = 0;  // 1: edtUserSport holds a short name
    void cmbStaffTypeChange();
    void btnVerifyCodeClick();
    void btnUserRegClick();
    void btnCancelRegClick();
    // Enter (released) moves on; key is the released key's code.
    void edtUserIDKeyUp(int key);
    void edtVerifyCodeKeyUp(int key);
    void edtUserNameKeyUp(int key);
    void edtIDCardKeyUp(int key);
    void edtPassWordKeyUp(int key);
    void edtPassWord2KeyUp(int key);
    void edtOrgKey1KeyUp(int key);
    void edtUserUnitKeyUp(int key);

    // Password panel (ULogin_Password.cpp)
    QFrame* plChangePass = nullptr;
    QLineEdit* edtOldPass = nullptr;
    // ---- password members
    QFrame* Rectangle1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* edtNewUserID = nullptr;
    QPushButton* btnSendVC = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* edtNewPass = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* edtNewPass2 = nullptr;
    QPushButton* btnChangePassword = nullptr;
    QPushButton* btnCancelPass = nullptr;
    void btnSendVCClick();
    void btnChangePasswordClick();
    void btnCancelPassClick();
    void edtNewUserIDKeyUp(int key);
    void edtOldPassKeyUp(int key);
    void edtNewPassKeyUp(int key);
    void edtNewPass2KeyUp(int key);

    // Handlers
    void FormCreate();
    void FormShow();
    void FormActivate();
    void btnLoginClick();
    void edtOrgKeyDblClick();
    void chkSaveUserPassClick();
    void chkSaveUserPassChange();
    void btncloseClick();
    void btnminClick();
    void btnsettingClick();
    void FormHide();
    void RoleBoxEnter();
    void RoleBoxChange(QCheckBox* box);
    void ShowInputHint(QWidget* field);
    void HideInputHint();

    // Session record
    void ResetLoginRecord();
    void FillLoginRecord(const JsonValue* row);

    // Self-registration and password change (the panels' other handlers
    // are declared with their members above)
    void lbRegNewClick();
    void lbRegUnitClick();
    void lbRegSchoolClick();
    void lbPasswordClick();

    // Module update
    void CheckVersion();
    void CheckVersion_TimerTimer();
    void lbUpgradeClick();
    void DownloadUpdates();
    void OnDownloadStart(int sizeKb, const QString& text);
    void OnDownloadProgress(int receivedKb, const QString& text);
    void OnDownloadMessage(const QString& text);
    void OnDownloadFailed();
    void OnModuleDownloaded(int tag, const QString& localPath, const QString& version, const QString& targetPath);
    void OnUpdateDownloaded(int tag, const QString& localPath, const QString& version, const QString& targetPath);
    void RecordModuleVersion(int tag, const QString& version);

    // Update state
    QString downloadBaseUrl;
    QString serverProgramVersion, serverDactyraVersion, serverTabulonVersion;
    bool updateAvailable = false;
    std::unique_ptr<TDownloadFile> download;
    // Why the last update install was refused ("" when none was).
    QString updateRefusal;

    // Window state
    bool roleBoxesArmed = false;
    bool saveOptionTouched = false;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    // Build the panels' own controls into Reg_Layout and plChangePass.
    void createRegistrationControls();
    void createPasswordControls();
    QCheckBox* roleBox(int order) const;
    QString roleStaffType() const;
    void startSession(const JsonValue* reply);
    void refreshLogos(const QString& previousOrgId);

public:
    // The program update's hand-over: start the copier in the program folder
    // (no shell, its folder as working folder), then end the application.
    // Tests replace both so that nothing starts or quits.
    static std::function<bool(const QString& program, const QStringList& arguments)> StartUpdateCopier;
    static std::function<void()> EndApplication;
    // The one step that puts a staged file in place: a rename in one folder.
    // False with the target as it was when the rename fails.
    static bool SwapInStaged(const QString& staged, const QString& target);

private:
    QWidget* loginControls = nullptr;  // the login form, hidden while a panel takes its place
    // An update run waits on its downloads; runs never overlap, and no login
    // starts during one (the program's update ends the client).
    bool updateRunning = false;

    QPropertyAnimation* FloatAnimation2 = nullptr;  // fold and unfold of the panel
    QPropertyAnimation* imgant = nullptr;           // the logo gliding to and fro
    bool closing = false;
};

extern TLoginForm* LoginForm;

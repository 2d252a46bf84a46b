#pragma once
// The working window: the function list of fifteen groups, the tool bars and
// the content rectangle that hosts one module page at a time.

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;
class QVBoxLayout;

class TNewMainForm : public QWidget {
    Q_OBJECT

public:
    explicit TNewMainForm(QWidget* parent = nullptr);
    ~TNewMainForm() override;

    // The program's pages, made by the window in the system's order (those
    // that do not exist yet). A logout renews them: the next session starts
    // from fresh pages that hold nothing of the last user's. Pages made
    // elsewhere are never touched.
    void CreatePages();
    void RenewPages();

    // Window size for a screen of the given size (the creation rule).
    static QSize WindowSizeForScreen(const QSize& screen);

    // Operations the login, the pages and the user centre use.
    void ApplyMenuRights();
    void HideFunctionList();
    void UpdateFunctionButtons();
    void UpdateMainTitle();
    void ClearGameQrCode();
    void ShowGameQrCode(const QString& text, const QString& caption, const QString& fileTitle);

    void btnTestInterfaceClick(QWidget* sender);
    void OpenFunctionByButton(QWidget* button);
    void OnPageCloseClick();
    void OpenGameRules(int gameId);
    void OpenGameEntryPage(int gameId, const QString& gameTitle);
    void OpenUnitPapersPage(int staffType, const QString& queryAddon, int ownRecord);
    void HideAllPages();

    void btnHomeClick();
    void btnPersonalClick();
    void btnChangeStateClick();
    void gbAthleteClick(QWidget* group);
    void imgLogo_QuorvaneDblClick();
    void EllipseShadowMenuDblClick();
    void imgGameQRCode1DblClick();
    void InterfaceTimerTimer();  // one idle tick

    // Work callbacks of the data module: plain functions on the one window.
    static void ShowWaitPanel();
    static void HideWaitPanel();
    static void ShowWaitSeconds(int seconds);
    void OnFingerWindowShown();
    void OnFingerWindowHidden();

    // The function button or group of that member name; null when unknown.
    QPushButton* FunctionButton(const QString& name) const;
    QWidget* FunctionGroup(const QString& name) const;
    bool GroupExpanded(QWidget* group) const;
    QList<QPushButton*> FunctionButtons() const { return buttons; }

    // Controls
    QWidget* LayoutMain = nullptr;
    QFrame* TopToolBar = nullptr;
    QPushButton* btnChangeState = nullptr;
    QPushButton* btnPersonal = nullptr;
    QLabel* lbTitle = nullptr;
    QPushButton* btnHome = nullptr;
    QPushButton* btnClose = nullptr;
    QFrame* BottomToolBar = nullptr;
    QLabel* imgLogo_Quorvane = nullptr;
    QLabel* lbVersion = nullptr;
    QLabel* lbCompany = nullptr;
    QLabel* lbMsg = nullptr;
    QWidget* EllipseShadowMenu = nullptr;
    QLabel* plMsg = nullptr;
    QScrollArea* VBFuncList = nullptr;
    QWidget* plMainFunc = nullptr;
    QWidget* plDisabledButtons = nullptr;
    QWidget* plFuncButtons = nullptr;
    QWidget* plGameQRCode = nullptr;
    QLabel* imgGameQRCode1 = nullptr;
    QLabel* lbGameQRCode1 = nullptr;
    QScrollArea* Viewport3DForm = nullptr;
    QWidget* Panel1 = nullptr;
    QFrame* plWaitingMsg = nullptr;
    QLabel* lbWaiting = nullptr;
    QLabel* lbWaitingSeconds = nullptr;
    QWidget* RectForm = nullptr;
    QTimer* InterfaceTimer = nullptr;

    // Hosting state
    QWidget* CurrentLayout = nullptr;
    QWidget* CurrentButton = nullptr;
    bool HomeRefreshActive = false;
    bool CallbacksRegistered = false;
    QWidget* OpenGroup = nullptr;
    QWidget* FingerLockedLayout = nullptr;
    int WaitSeconds = 0;
    bool FunctionListHidden = false;
    // The notice the unit-papers opener hands to the staff page.
    QString UnitPapersHint;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Group {
        QGroupBox* box = nullptr;
        QPushButton* header = nullptr;  // none for the plain test group
        QWidget* grid = nullptr;
    };

    void createControls();
    void createGroups();
    void RegisterCallbacks();
    void FormShow();
    void PassWindowRect();
    template <typename Page>
    bool HostPage(Page* page);

    void moveToFunctions(const char* group);
    void setExpanded(QWidget* group, bool expanded);
    void setEnabled(const char* button, bool enabled);
    void setShown(const char* button, bool shown);
    void applyRoleRow();
    bool gameVerifyAllowed() const;
    bool gameResultAllowed() const;
    bool gameVrsShown() const;
    static int ScreenWidth();

    struct OwnedPage {
        std::unique_ptr<QWidget> page;
        std::function<void()> handBackLayout;  // out of RectForm, back to the page
        std::function<void()> forget;          // the page's global pointer
        bool renewed = true;
    };
    template <typename Page>
    void ownPage(Page*& global, bool renewed = true);

    std::vector<OwnedPage> ownedPages;
    QList<QPointer<QWidget>> retiredPages;
    QList<Group> groups;
    QList<QPushButton*> buttons;
    QHash<QString, QPushButton*> buttonsByName;
    QVBoxLayout* funcLayout = nullptr;
    QVBoxLayout* disabledLayout = nullptr;
    QPoint dragOffset;
    bool dragging = false;
};

extern TNewMainForm* NewMainForm;

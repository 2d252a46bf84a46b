#pragma once
// TFrmInterfaceTest: created once at start-up, lives until the program ends.
// An administrator's console that calls any server method by hand through a
// REST client of its own, and tries the vehicle-inspection library.

#include "Json.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TInterfaceFunc;
class TfrrmImage;

class TFrmInterfaceTest : public QWidget {
    Q_OBJECT

public:
    explicit TFrmInterfaceTest(QWidget* parent = nullptr);
    ~TFrmInterfaceTest() override;

    // The main window re-parents LayoutForm into its own content area and
    // gives RectBtClose its click handler; the page gives it none.
    QWidget* LayoutForm = nullptr;
    QWidget* TopToolBar = nullptr;
    QPushButton* RectBtClose = nullptr;
    QLabel* lbFormTitle = nullptr;

    using WorkCallback = std::function<void()>;

    void FormCreate();
    void FormDestroy();
    // The wait feedback of the console's own calls, handed to its REST client.
    void SetTestWorkStart(WorkCallback Callback);
    void SetTestWorkEnd(WorkCallback Callback);
    void OpenInterfaceTest();
    // Nothing in the program opens the library panel; tests do.
    void OpenLibraryTest();
    void BindInspectionLibrary();
    bool InspectionLibraryBound() const;

    void btnNewInterfaceClick();
    void btnAddPairClick();
    void btnAddPicClick();
    void btnPostInterfaceClick();
    void btnSqlQueryClick();
    void edtJsonTitleKeyUp(int Key);
    void edtJsonValueKeyUp(int Key);
    void memoParaEnter();
    void memoParaChangeTracking();
    void memoParaExit();
    void OnPictureTaken(const QString& PictureBase64);

    // Lines as a memo counts them: none for an empty text, no empty last
    // line after a final line break.
    static QStringList MemoLines(const QPlainTextEdit* memo);
    // The text of a Vehicle_Status result; empty above the named range.
    static QString VehicleStatusText(int status);

    WorkCallback TestWorkStart;
    WorkCallback TestWorkEnd;
    int OpenCount = 0;

    std::unique_ptr<TInterfaceFunc> TestClient;
    // None after the body's first line was edited into text that is no JSON.
    std::optional<JsonValue> RequestPairs;
    QString LoginUserId, LoginOrgId, LoginStaffId, LoginFunctionPass;
    bool MemoEntered = false;
    bool MemoChanged = false;

    // Interface test panel
    QWidget* plTest_Interface = nullptr;
    QLineEdit* edtServerIP = nullptr;
    QLineEdit* edtServerPort = nullptr;
    QLineEdit* edtFunction_Name = nullptr;
    QLineEdit* edtUrlPara = nullptr;
    QPlainTextEdit* memoPara = nullptr;
    QLineEdit* edtJsonTitle = nullptr;
    QLineEdit* edtJsonValue = nullptr;
    QPushButton* btnAddPair = nullptr;
    QPushButton* btnNewInterface = nullptr;
    QPlainTextEdit* memoPhoto = nullptr;
    QPushButton* btnAddPic = nullptr;
    QLineEdit* edtInterfaceRet = nullptr;
    QLineEdit* edtInterfaceMag = nullptr;
    QPlainTextEdit* memoData = nullptr;
    QPushButton* btnPostInterface = nullptr;
    QPushButton* btnSqlQuery = nullptr;
    QCheckBox* chkAesEncode = nullptr;
    QCheckBox* chkAesPublic = nullptr;
    QCheckBox* chkInterfaceOld = nullptr;
    QCheckBox* chkAutoUser = nullptr;
    QCheckBox* chkAutoLogin = nullptr;
    QCheckBox* chkOnlySqlExcute = nullptr;
    QLabel* imgPhoto = nullptr;
    QLabel* imgPhotoShow = nullptr;
    QWidget* plPhoto = nullptr;
    TfrrmImage* frrmImage1 = nullptr;

    // Library test panel
    QWidget* plTest_DLL = nullptr;
    QLineEdit* edtUserID = nullptr;
    QLineEdit* edtPassword = nullptr;
    QLineEdit* edtLineCode = nullptr;
    QLineEdit* edtPlateNumber = nullptr;
    QLineEdit* edtItemID = nullptr;
    QPlainTextEdit* edtPackage = nullptr;
    QPushButton* btnTest_Login = nullptr;
    QPushButton* btnVehicleInfo = nullptr;
    QPushButton* btnVehicleStatus = nullptr;
    QPushButton* btnCheckData = nullptr;
    QPushButton* btnCalibration = nullptr;
    QPushButton* btnStart = nullptr;
    QPushButton* btnPackage = nullptr;
    QPushButton* btnVehicleREsult = nullptr;
    QPushButton* btnEnd = nullptr;

    void btnTest_LoginClick();
    void btnVehicleInfoClick();
    void btnVehicleStatusClick();
    void btnCheckDataClick();
    void btnCalibrationClick();
    void btnStartClick();
    void btnPackageClick();
    void btnVehicleREsultClick();
    void btnEndClick();

private:
    // The library's handle and entry table, complete only in the library unit.
    struct InspectionBinding;
    struct InspectionBindingDeleter {
        void operator()(InspectionBinding* binding) const;
    };
    std::unique_ptr<InspectionBinding, InspectionBindingDeleter> Inspection;

    void createControls();
    QWidget* createInterfacePanel(QWidget* parent);
    QWidget* createLibraryPanel(QWidget* parent);
    void PreparePhotoFrame();
    void StartRequestWith(const QString& userId, const QString& orgId, const QString& staffId,
                          const QString& functionPass);
    void ShowRequestPairs();
    // Server kind and encryption mode by the check boxes, first match wins.
    void ChosenKindAndMode(int& kind, int& mode) const;
    // Output of a finished call; the login capture only for the method named.
    void ShowCallResult(bool lookForLogo, bool captureLogin);
    void ShowOutcome(const QString& text, bool success);
    // The package memo's first line, or a message and false when it is empty.
    bool PackageLine(QString& line);
    int ItemNumber() const;
};

extern TFrmInterfaceTest* FrmInterfaceTest;

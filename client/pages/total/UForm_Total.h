#pragma once
// TFrmTotal: created once at start-up, lives until the program ends.

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TFileDropArea;
class TOptionalDateEdit;
class TfrmStringGrid;

class TFrmTotal : public QWidget {
    Q_OBJECT

public:
    explicit TFrmTotal(QWidget* parent = nullptr);

    // The main window re-parents LayoutForm into its own content area and
    // gives RectBtClose its click handler; the page gives it none.
    QWidget* LayoutForm = nullptr;
    QWidget* TopToolBar = nullptr;
    QPushButton* RectBtClose = nullptr;
    QLabel* lbFormTitle = nullptr;

    void ShowAthleteStatistics();

    int QueryMode = 0;  // 1 athlete registration statistics
    int OpenCount = 0;

    // The page's grid of athlete lists.
    TfrmStringGrid* frmTotalSheet = nullptr;
    // (page members)

    // The athlete list engine: the list type's columns, the year, the
    // organisation and the role's scope around the condition.
    void QueryAthleteList(int listType, const QString& title, const QString& condition);
    // The athlete query panel at the right of the sheet area, hidden until
    // a manager opens it.
    QWidget* plFunction = nullptr;
    // Whether the grid took the last list the engine queried.
    bool ListTaken = false;

    // The candidate query panel's controls, top to bottom.
    QLabel* Label5 = nullptr;
    QComboBox* cmbEnrollType = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* cmbGender = nullptr;
    QLabel* Label3 = nullptr;
    TOptionalDateEdit* edtStartDate = nullptr;
    QCheckBox* chkAthleteNew = nullptr;
    QCheckBox* chkNoneBoneage = nullptr;
    QCheckBox* chkApproveOK = nullptr;
    QCheckBox* chkIsLocal = nullptr;
    QCheckBox* chkIsNonLocal = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* cmbNationalEnrollType = nullptr;
    QLabel* Label283 = nullptr;
    QLineEdit* edtGameEventRank = nullptr;
    QLabel* Label284 = nullptr;
    QPushButton* btnAthleteQuery = nullptr;
    QPushButton* btnSetBonage = nullptr;
    QLabel* lbCounts = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* btnFuncClose = nullptr;
    TFileDropArea* dtResultDoc2 = nullptr;

    // Set when a candidate query's list is in the grid; the competition-age
    // batch runs only on such a list.
    bool SettingListReady = false;
    int DropIsWorkbook = 0;

    void btnAthleteQueryClick();
    void btnFuncCloseClick();
    void plFunctionDblClick();
    void btnSetBonageClick();
    // (query members)

private:
    void createControls();
    // Fills plFunction with the candidate query's controls.
    void createQueryPanel();
};

extern TFrmTotal* FrmTotal;

#pragma once
// TFrmTotal: created once at start-up, lives until the program ends.

#include <QString>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class TComboEdit;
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
    void SetQueryMode(int mode);
    void FillQueryFilters();

    int QueryMode = 0;  // 1 athlete registration statistics
    int OpenCount = 0;

    // The page's grid of athlete lists.
    TfrmStringGrid* frmTotalSheet = nullptr;

    // The filter panels of the toolbar, each a caption over its box.
    QWidget* plEnrollYear = nullptr;
    QComboBox* cmbEnrollYear = nullptr;
    QWidget* plQuery_Unit = nullptr;
    TComboEdit* cmbUnit = nullptr;
    QWidget* plQuery_Unit_Declare = nullptr;
    TComboEdit* cmbUnitDeclare_Title = nullptr;
    QWidget* plQuery_Sport = nullptr;
    TComboEdit* cmbSport = nullptr;
    QWidget* plQuery_School = nullptr;
    QWidget* plQueryGame = nullptr;
    QWidget* plBtnQuery = nullptr;
    QPushButton* btnListQuery = nullptr;
    QWidget* plBtnRepoort = nullptr;
    QPushButton* btnReport = nullptr;
    QWidget* plReportType = nullptr;
    QCheckBox* chkReportXls = nullptr;
    QCheckBox* chkReportServer = nullptr;
    QWidget* plSheet = nullptr;

    QMenu* pmList_Athlete_Enroll = nullptr;
    QMenu* pmReport_Athlete_Enroll = nullptr;

    // Set by the candidate query when its list is in the grid; the
    // competition-age batch runs only on such a list.
    bool SettingListReady = false;
    int DropIsWorkbook = 0;

    void cmbUnitClosePopup(QObject* Sender);
    // The year box's handler; the query panel's gender and registration-type
    // boxes share it: each clears the box it came from.
    void cmbEnrollYearDblClick(QObject* Sender);
    void cmbUnitDblClick(QObject* Sender);
    void cmbUnitDeclare_TitleDblClick(QObject* Sender);
    void cmbSportDblClick(QObject* Sender);
    void btnListQueryClick(QObject* Sender);
    void btnReportClick(QObject* Sender);
    void pmReport_Athlete_EnrollPopup(QObject* Sender);
    void pmList_Athlete_EnrollPopup(QObject* Sender);
    void TopToolBarDblClick(QObject* Sender);

    // The report menu: most entries by their Tag, the school-group entries
    // by the administrative unit.
    void mListApproveOKClick(QObject* Sender);
    void MenuItem6Click(QObject* Sender);
    // The statistics the menu lists but the library does not build.
    void ReportNotOfferedClick(QObject* Sender);
    // (page members)

    // List menus: every entry of the list menu with a command runs its row
    // of one table through this runner.
    void ListMenuClick(QObject* Sender);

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
    // The drop area's judge: only the first file counts; a workbook gives a copy.
    void dtResultDoc2DragOver(QObject* Sender, const QStringList& Files, Qt::DropAction& Operation);
    // A dropped workbook goes to the import its file name chooses.
    void dtResultDoc2DragDrop(QObject* Sender, const QStringList& Files);

    void btnAthleteQueryClick();
    void btnFuncCloseClick();
    void plFunctionDblClick();
    void btnSetBonageClick();
    // (query members)

private:
    void createControls();
    void createToolBar(QWidget* layoutForm);
    void createMenus();
    // Fills plFunction with the candidate query's controls.
    void createQueryPanel();
    // The report entries' common road; condition is the extra SQL condition.
    void showTotalReport(QObject* Sender, const QString& unit, const QString& condition);
    // The second-level unit the reports narrow to, as an SQL part.
    QString unitDeclareCondition() const;
    // List menus
    void connectListMenus();
    QString ListMenuLackDocsCondition();
    int ListMenuCanDeclareYear();
};

extern TFrmTotal* FrmTotal;

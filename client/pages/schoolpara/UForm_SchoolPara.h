#pragma once
// TFrmSchoolPara: the organisation's sports schools and each school's own
// catalogues (teams, grades and classes, categories, sending units, centres,
// training groups, test and outline items, courses, departments, awards) and
// basic details. Created once at start-up, lives until the program ends.

#include <QString>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidgetItem;
class QPushButton;
class QScrollArea;
class QTabWidget;
class TComboEdit;
class TItemListView;
class TOptionalDateEdit;

class TFrmSchoolPara : public QWidget {
    Q_OBJECT

public:
    explicit TFrmSchoolPara(QWidget* parent = nullptr);
    ~TFrmSchoolPara() override;

    // ---- page and schools ---------------------------------------------------------------
    // The main window re-parents LayoutForm into its own content area and
    // gives RectBtClose its click handler; the page gives it none.
    QWidget* LayoutForm = nullptr;
    QWidget* TopToolBar = nullptr;
    QPushButton* RectBtClose = nullptr;
    QLabel* lbFormTitle = nullptr;
    QComboBox* cmbSchools = nullptr;
    QWidget* plLeft_School = nullptr;
    QPushButton* btnSchoolPara = nullptr;
    QPushButton* btnSchoolPara2 = nullptr;
    QPushButton* btnSchoolPara3 = nullptr;
    QPushButton* btnSchoolPara4 = nullptr;
    QPushButton* btnSchoolPara5 = nullptr;
    QPushButton* btnSchoolPara6 = nullptr;
    QTabWidget* TabControl1 = nullptr;
    QWidget* tabSchoolPara1 = nullptr;
    QWidget* tabSchoolPara2 = nullptr;
    QWidget* tabSchoolPara3 = nullptr;
    QWidget* tabSchoolPara4 = nullptr;
    QWidget* tabSchoolPara5 = nullptr;
    QWidget* tabSchoolPara6 = nullptr;
    TItemListView* ListSchools = nullptr;
    QWidget* plAddSchool = nullptr;
    QLineEdit* edtSchoolName_Add = nullptr;
    QComboBox* cmbSchoolType = nullptr;
    QComboBox* cmbUnit_Add = nullptr;
    QPushButton* btnSave_School = nullptr;
    QWidget* plEditSchool = nullptr;
    QLineEdit* edtSchoolName = nullptr;
    QComboBox* cmbUnit = nullptr;
    QPushButton* btnDeleteSchool = nullptr;
    // Base lists, filled at opening, read by the add panels.
    QComboBox* cmbTeam_Base = nullptr;
    QComboBox* cmbGrade_Base = nullptr;
    QComboBox* cmbGrade = nullptr;
    QComboBox* cmbTestType = nullptr;

    QStringList SchoolIDs;
    QString SelectedSchoolID;
    QString EditSchoolID;
    bool EditEntered = false;
    bool NameChanged = false;
    bool DetailEntered = false;
    bool DetailChanged = false;
    int OpenCount = 0;

    void OpenSchoolPara(QObject* Sender = nullptr);
    void FormCreate();
    void FormDestroy();
    void LayoutInfoResize();
    void cmbSchoolsChange();
    void btnSchoolParaClick();
    void TabControl1Change();
    void ListSchoolsItemClick(QListWidgetItem* Item);
    void edtSchoolNameEnter();
    void edtSchoolNameChange();
    void edtSchoolNameExit();
    void cmbUnitEnter();
    void cmbUnitChange();
    void btnSave_SchoolClick();
    void btnDeleteSchoolClick();

    // ---- school details ---------------------------------------------------------------------
    QWidget* plSchoolDetails = nullptr;
    QLineEdit* edtSchoolName_Details = nullptr;
    QLineEdit* edtSchool_Address = nullptr;
    QLineEdit* edtSchool_PostCode = nullptr;
    QLineEdit* edtSchool_Tele = nullptr;
    QLineEdit* edtSchool_Org = nullptr;
    QLineEdit* edtSchool_Date = nullptr;
    QLineEdit* edtSchool_Scale = nullptr;
    QLineEdit* edtSchool_Area = nullptr;
    QLineEdit* edtSchool_Building = nullptr;
    QLineEdit* edtSchool_Teachers = nullptr;
    QCheckBox* chkBase_ZJ = nullptr;
    QCheckBox* chkBase_ZX = nullptr;
    QCheckBox* chkBase_SJ = nullptr;

    void LoadSchoolDetails();
    void edtSchool_AddressEnter();
    void chkBase_ZJEnter();
    void edtSchool_AddressChangeTracking();
    void chkBase_ZJChange();
    // The exits of the nine edits and three marks: one save by control.
    void SaveSchoolDetail(QWidget* Control);

    // ---- catalogue lists -------------------------------------------------------------------
    TItemListView* ListTeams = nullptr;
    TItemListView* ListGrades = nullptr;
    TItemListView* ListClasses = nullptr;
    TItemListView* ListQuality = nullptr;
    TItemListView* ListCounty = nullptr;
    TItemListView* ListUnit2 = nullptr;
    TItemListView* ListCoachGroup = nullptr;
    TItemListView* ListTrainingGroup = nullptr;
    TItemListView* ListTest = nullptr;
    TItemListView* ListOutLine = nullptr;
    TItemListView* ListCourse = nullptr;
    TItemListView* ListDeptment = nullptr;
    TItemListView* ListAward = nullptr;
    QComboBox* cmbTeam_CoachGroup = nullptr;
    QComboBox* cmbTeam_TrainingGroup = nullptr;
    QComboBox* cmbTeam_Outline = nullptr;
    QComboBox* cmbTeam_Test = nullptr;
    QScrollArea* HorzScrollBox1 = nullptr;
    QWidget* plInfo2 = nullptr;

    void LoadParaList(TItemListView* List, int ParaType, const QString& Addon);

    // ---- adding parameters ------------------------------------------------------------------
    QPushButton* btnAddSport = nullptr;
    QPushButton* btnAddGrade0 = nullptr;
    QPushButton* btnAddGrade1 = nullptr;
    QPushButton* btnAddGrade2 = nullptr;
    QPushButton* btnAddGrade3 = nullptr;
    QPushButton* btnAddGrade4 = nullptr;
    QPushButton* btnAddGrade5 = nullptr;
    QPushButton* btnAddGrade6 = nullptr;
    QPushButton* btnAddGrade = nullptr;
    QLineEdit* edtClassName = nullptr;
    QPushButton* btnAddClass = nullptr;
    QWidget* Panel11 = nullptr;  // "添加选送单位或招收地区"
    QLineEdit* edtFromCounty = nullptr;
    QPushButton* btnAddFromCounty = nullptr;
    QWidget* Panel14 = nullptr;  // "添自定义的学生类别"
    QLineEdit* edtQuality = nullptr;
    QPushButton* btnAddQuality = nullptr;
    QLineEdit* edtSubUnit = nullptr;
    QPushButton* btnAddSubUnit = nullptr;
    QLineEdit* edtTrainingGroup = nullptr;
    QPushButton* btnAddTrainingGroup = nullptr;
    QLineEdit* edtCoachGroup = nullptr;
    QPushButton* btnAddCoachGroup = nullptr;
    QLineEdit* edtName_Test = nullptr;
    QLineEdit* edtUnit_Test = nullptr;
    QPushButton* btnAddTest = nullptr;
    QComboBox* cmbTrainingGroup = nullptr;
    QLineEdit* edtName_Outline = nullptr;
    QLineEdit* edtUnit_Outline = nullptr;
    QPushButton* btnAddOutline = nullptr;
    QLineEdit* edtCourse = nullptr;
    QPushButton* btnAddCourse = nullptr;
    QLineEdit* edtName_Dept = nullptr;
    QLineEdit* edtLeader_Dept = nullptr;
    QLineEdit* edtTele_Dept = nullptr;
    QPushButton* btnAddDeptment = nullptr;
    QLineEdit* edtAwardContent = nullptr;
    QLineEdit* edtAwardOrg = nullptr;
    TOptionalDateEdit* edtAwardDate = nullptr;
    QPushButton* btnAddAward = nullptr;

    void btnAddSportClick();
    void btnAddGrade1Click(QPushButton* Pressed);
    void btnAddGradeClick();
    void btnAddClassClick();
    void btnAddFromCountyClick();
    void btnAddQualityClick();
    void btnAddSubUnitClick();
    void btnAddTrainingGroupClick();
    void btnAddCoachGroupClick();
    void btnAddTestClick();
    void btnAddOutlineClick();
    void btnAddCourseClick();
    void btnAddDeptmentClick();
    void btnAddAwardClick();
    void cmbTestTypeChange();
    void cmbTeam_TestChange();
    void cmbTeam_OutlineChange();
    void cmbTeam_CoachGroupDblClick();
    void ListCoachGroupDblClick();
    void ListClassesDeleteItem();
    void btnSchoolPara2Click();
    void btnSchoolPara3Click();
    void btnSchoolPara4Click();
    void btnSchoolPara5Click();
    void btnSchoolPara6Click();
    void HorzScrollBox1Resize();

    // ---- deleting parameters -----------------------------------------------------------------
    void ListQualityButtonClick(QListWidgetItem* Item);
    void ListCountyButtonClick(QListWidgetItem* Item);
    void ListUnit2ButtonClick(QListWidgetItem* Item);
    void ListTeamsButtonClick(QListWidgetItem* Item);
    void ListGradesButtonClick(QListWidgetItem* Item);
    void ListClassesButtonClick(QListWidgetItem* Item);
    void ListCoachGroupButtonClick(QListWidgetItem* Item);
    void ListTrainingGroupButtonClick(QListWidgetItem* Item);
    void ListTestButtonClick(QListWidgetItem* Item);
    void ListOutLineButtonClick(QListWidgetItem* Item);
    void ListCourseButtonClick(QListWidgetItem* Item);
    void ListDeptmentButtonClick(QListWidgetItem* Item);
    void ListAwardButtonClick(QListWidgetItem* Item);

    // ---- categories and counties taken from athlete data --------------------------------------
    void Panel14DblClick();
    void Panel11DblClick();

private:
    void createControls();
    // Each topic builds its own controls and binds its own handlers.
    void createSchoolControls();
    void createCatalogueControls();
    void createDetailControls();
    void connectParaDeletes();
    void connectAthleteDataAdds();
};

extern TFrmSchoolPara* FrmSchoolPara;

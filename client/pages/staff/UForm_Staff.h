#pragma once
// TFrmStaff: created once at start-up, lives until the program ends.

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

class TFrmStaff : public QWidget {
    Q_OBJECT

public:
    explicit TFrmStaff(QWidget* parent = nullptr);

    // The main window re-parents LayoutForm into its own content area and
    // gives RectBtClose its click handler; the page gives it none.
    QWidget* LayoutForm = nullptr;
    QWidget* TopToolBar = nullptr;
    QPushButton* RectBtClose = nullptr;
    QLabel* lbFormTitle = nullptr;

    // Filters the coach tree by one school.
    void SetStaffSchool(const QString& SchoolId, const QString& SchoolName);
    void SetStaffContext(int UserFlag, const QString& StaffId, const QString& QueryAddon, int FunctionMode,
                         int StaffType);
    void SetStaffContextEx(int UserFlag, const QString& StaffId, int KeptFlag, int AddFlag, const QString& QueryAddon,
                           int FunctionMode, int StaffType);
    // RecordToOpen: 0 none, -2 run the query at once; OwnRecord: the query selects the user's own record.
    void SetStaffContextAt(int UserFlag, const QString& StaffId, int RecordToOpen, int OwnRecord, int KeptFlag,
                           int AddFlag, const QString& QueryAddon, int FunctionMode, int StaffType);
    void OpenStaffPage(QObject* Sender = nullptr);
    void SetWideStaffLayout();
    void HideStaffQueryPanels();
    void ShowStaffNotice(const QString& Text);

    QLabel* lbSchool = nullptr;  // the notice line

    int UserClass = 0;
    QString OwnStaffId;
    QString QueryAddon;
    int FunctionMode = -1;
    int StaffType = -1;  // 23 coaches, 27 judges, 26 competition staff, 30 school users, negative: accounts
    int KeptFlag = 0;
    bool CanAdd = false;
    int AccessLevel = 0;  // 3 edit, 4 query only
    bool OwnRecordOnly = false;
    int StartOption = -1;  // -2: run the query when the page opens
    QString SchoolId;
    QString SchoolName;
    bool WideLayout = false;
    bool QueryPanelsHidden = false;
    bool Reconfigure = false;
    int OpenCount = 0;
    int LoadCount = 0;
    int QueryRunCount = 0;

private:
    void createControls();
};

extern TFrmStaff* FrmStaff;

#pragma once
// TFrmAthlete: created once at start-up, lives until the program ends.

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

class TFrmAthlete : public QWidget {
    Q_OBJECT

public:
    explicit TFrmAthlete(QWidget* parent = nullptr);

    // The main window re-parents LayoutForm into its own content area and
    // gives RectBtClose its click handler; the page gives it none.
    QWidget* LayoutForm = nullptr;
    QWidget* TopToolBar = nullptr;
    QPushButton* RectBtClose = nullptr;
    QLabel* lbFormTitle = nullptr;

    // Context of the page; the set-up operations fill it, OpenAthletePage reads it.
    void SetAthleteContext(int UserFlag, const QString& StaffId, int OwnerOption, int FunctionCode,
                           quint8 EditFlag, quint8 AddFlag, quint8 QueryFlag, const QString& QueryAddon,
                           int GameId, int AthleteType);
    // As SetAthleteContext, the third argument granting change access.
    void SetAthleteAccessContext(int UserFlag, const QString& StaffId, int AccessFlag, int FunctionCode,
                                 quint8 EditFlag, quint8 AddFlag, quint8 QueryFlag, const QString& QueryAddon,
                                 int GameId, int AthleteType);
    void SetBatchEntryAllowed(quint8 Allowed);
    void SetViewKind(int ViewKind);
    void OpenAthletePage(QObject* Sender = nullptr);

    int PageUserClass = 0;
    QString PageStaffId;
    int OwnerOption = -1;
    int PageFunctionCode = 0;
    bool EditAllowed = false;
    bool AddAllowed = false;
    bool UnfilteredListAllowed = false;  // the query flag
    QString PageListAddon;
    int PageGameId = 0;
    int PageAthleteType = 0;       // as passed
    int EffectiveAthleteType = 0;  // a negative type resolved by the user flag
    int PageEditMode = 4;          // 3 may change, 4 query only
    bool BatchEntryAllowed = false;
    int PageViewKind = 1;
    bool ReloadNeeded = false;
    int OpenCount = 0;
    int LoadCount = 0;

private:
    void createControls();
    void storeContext(int UserFlag, const QString& StaffId, int FunctionCode, quint8 EditFlag, quint8 AddFlag,
                      quint8 QueryFlag, const QString& QueryAddon, int GameId, int AthleteType);
};

extern TFrmAthlete* FrmAthlete;

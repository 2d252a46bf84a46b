#pragma once
// TFrmEntry: created once at start-up, lives until the program ends.

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

class TFrmEntry : public QWidget {
    Q_OBJECT

public:
    explicit TFrmEntry(QWidget* parent = nullptr);

    // The main window re-parents LayoutForm into its own content area and
    // gives RectBtClose its click handler; the page gives it none.
    QWidget* LayoutForm = nullptr;
    QWidget* TopToolBar = nullptr;
    QPushButton* RectBtClose = nullptr;
    QLabel* lbFormTitle = nullptr;

    void SetEntryContext(int UserFlag, const QString& StaffId, int DataSet, int EntryMode, const QString& GameTitle,
                         int GameId);
    // As SetEntryContext, with the scope of the game list given (1 = the second-level unit's games).
    void SetJudgeEntryContext(int UserFlag, const QString& StaffId, int UnitGameScope, int DataSet, int EntryMode,
                              const QString& GameTitle, int GameId);
    void OpenEntryPage(int Mode = 0);

    int UserClass = 0;
    QString StaffId;
    int EntryDataSet = 0;  // 0 normal, 1 test, 9 publishing tables
    int EntryMode = 0;
    QString GameName;
    int GameId = 0;
    int GameListScope = 0;  // -1 none
    bool ReloadMark = false;
    int OpenCount = 0;
    int LoadCount = 0;

private:
    void createControls();
    void storeContext(int UserFlag, const QString& StaffId, int UnitGameScope, int DataSet, int EntryMode,
                      const QString& GameTitle, int GameId);
};

extern TFrmEntry* FrmEntry;

#pragma once
// TFrmTotal: created once at start-up, lives until the program ends.

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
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
    // (query members)

private:
    void createControls();
    // Fills plFunction with the candidate query's controls.
    void createQueryPanel();
};

extern TFrmTotal* FrmTotal;

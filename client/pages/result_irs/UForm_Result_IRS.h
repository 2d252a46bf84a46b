#pragma once
// TFrmResult_IRS: created once at start-up, lives until the program ends.

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

class TFrmResult_IRS : public QWidget {
    Q_OBJECT

public:
    explicit TFrmResult_IRS(QWidget* parent = nullptr);

    // The main window re-parents LayoutForm into its own content area and
    // gives RectBtClose its click handler; the page gives it none.
    QWidget* LayoutForm = nullptr;
    QWidget* TopToolBar = nullptr;
    QPushButton* RectBtClose = nullptr;
    QLabel* lbFormTitle = nullptr;

    void OpenResultPublishing();
    void OpenResultQuery();
    // The sport picture's action, shared with the on-site page: a review and
    // organisation manager above power 8 opens the game's competition rules.
    static void SportPictureAction(int gameId);

    int PageMode = 0;  // 3 manage, 4 query
    bool PageOpened = false;
    int OpenCount = 0;

private:
    void createControls();
    void openResultDocuments(int mode, const QString& title);
};

extern TFrmResult_IRS* FrmResult_IRS;

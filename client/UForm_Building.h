#pragma once
// TFrmBuilding: the placeholder page for functions without a page of their
// own; created once at start-up, lives until the program ends.

#include <QWidget>

class QLabel;
class QPushButton;

class TFrmBuilding : public QWidget {
    Q_OBJECT

public:
    explicit TFrmBuilding(QWidget* parent = nullptr);

    QWidget* LayoutForm = nullptr;
    QWidget* TopToolBar = nullptr;
    QPushButton* RectBtClose = nullptr;
    QLabel* lbFormTitle = nullptr;
    QLabel* lbBuildingMsg = nullptr;

private:
    void createControls();
};

extern TFrmBuilding* FrmBuilding;

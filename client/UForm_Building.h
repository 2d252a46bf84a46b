#pragma once
// TFrmBuilding: created once at start-up, lives until the program ends.

#include <QWidget>

class TFrmBuilding : public QWidget {
    Q_OBJECT

public:
    explicit TFrmBuilding(QWidget* parent = nullptr);
};

extern TFrmBuilding* FrmBuilding;

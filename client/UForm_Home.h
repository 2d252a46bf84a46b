#pragma once
// TFrmHome: created once at start-up, lives until the program ends.

#include <QWidget>

class TFrmHome : public QWidget {
    Q_OBJECT

public:
    explicit TFrmHome(QWidget* parent = nullptr);
};

extern TFrmHome* FrmHome;

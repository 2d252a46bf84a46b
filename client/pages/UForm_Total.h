#pragma once
// TFrmTotal: created once at start-up, lives until the program ends.

#include <QWidget>

class TFrmTotal : public QWidget {
    Q_OBJECT

public:
    explicit TFrmTotal(QWidget* parent = nullptr);
};

extern TFrmTotal* FrmTotal;

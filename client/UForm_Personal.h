#pragma once
// TFrmPersonal: created once at start-up, lives until the program ends.

#include <QWidget>

class TFrmPersonal : public QWidget {
    Q_OBJECT

public:
    explicit TFrmPersonal(QWidget* parent = nullptr);
};

extern TFrmPersonal* FrmPersonal;

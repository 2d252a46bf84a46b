#pragma once
// TFrmAthlete: created once at start-up, lives until the program ends.

#include <QWidget>

class TFrmAthlete : public QWidget {
    Q_OBJECT

public:
    explicit TFrmAthlete(QWidget* parent = nullptr);
};

extern TFrmAthlete* FrmAthlete;

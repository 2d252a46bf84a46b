#pragma once
// TFrmStaff: created once at start-up, lives until the program ends.

#include <QWidget>

class TFrmStaff : public QWidget {
    Q_OBJECT

public:
    explicit TFrmStaff(QWidget* parent = nullptr);
};

extern TFrmStaff* FrmStaff;

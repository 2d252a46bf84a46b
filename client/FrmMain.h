#pragma once
// TFrmMainForm: created once at start-up, lives until the program ends.

#include <QWidget>

class TFrmMainForm : public QWidget {
    Q_OBJECT

public:
    explicit TFrmMainForm(QWidget* parent = nullptr);
};

extern TFrmMainForm* FrmMainForm;

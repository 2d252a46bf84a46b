#pragma once
// TFrmPara: created once at start-up, lives until the program ends.

#include <QWidget>

class TFrmPara : public QWidget {
    Q_OBJECT

public:
    explicit TFrmPara(QWidget* parent = nullptr);
};

extern TFrmPara* FrmPara;

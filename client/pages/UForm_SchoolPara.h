#pragma once
// TFrmSchoolPara: created once at start-up, lives until the program ends.

#include <QWidget>

class TFrmSchoolPara : public QWidget {
    Q_OBJECT

public:
    explicit TFrmSchoolPara(QWidget* parent = nullptr);
};

extern TFrmSchoolPara* FrmSchoolPara;

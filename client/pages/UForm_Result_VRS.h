#pragma once
// TFrmResult_VRS: created once at start-up, lives until the program ends.

#include <QWidget>

class TFrmResult_VRS : public QWidget {
    Q_OBJECT

public:
    explicit TFrmResult_VRS(QWidget* parent = nullptr);
};

extern TFrmResult_VRS* FrmResult_VRS;

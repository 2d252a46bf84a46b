#pragma once
// TFrmResult_IRS: created once at start-up, lives until the program ends.

#include <QWidget>

class TFrmResult_IRS : public QWidget {
    Q_OBJECT

public:
    explicit TFrmResult_IRS(QWidget* parent = nullptr);
};

extern TFrmResult_IRS* FrmResult_IRS;

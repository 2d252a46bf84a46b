#pragma once
// TFrmResult: created once at start-up, lives until the program ends.

#include <QWidget>

class TFrmResult : public QWidget {
    Q_OBJECT

public:
    explicit TFrmResult(QWidget* parent = nullptr);
};

extern TFrmResult* FrmResult;

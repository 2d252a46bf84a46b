#pragma once
// TFrmInterfaceTest: created once at start-up, lives until the program ends.

#include <QWidget>

class TFrmInterfaceTest : public QWidget {
    Q_OBJECT

public:
    explicit TFrmInterfaceTest(QWidget* parent = nullptr);
};

extern TFrmInterfaceTest* FrmInterfaceTest;

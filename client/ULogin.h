#pragma once
// TLoginForm: created once at start-up, lives until the program ends.

#include <QWidget>

class TLoginForm : public QWidget {
    Q_OBJECT

public:
    explicit TLoginForm(QWidget* parent = nullptr);
};

extern TLoginForm* LoginForm;

#pragma once
// TNewMainForm: created once at start-up, lives until the program ends.

#include <QWidget>

class TNewMainForm : public QWidget {
    Q_OBJECT

public:
    explicit TNewMainForm(QWidget* parent = nullptr);
};

extern TNewMainForm* NewMainForm;

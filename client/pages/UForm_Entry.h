#pragma once
// TFrmEntry: created once at start-up, lives until the program ends.

#include <QWidget>

class TFrmEntry : public QWidget {
    Q_OBJECT

public:
    explicit TFrmEntry(QWidget* parent = nullptr);
};

extern TFrmEntry* FrmEntry;

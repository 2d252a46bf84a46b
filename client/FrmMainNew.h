#pragma once
// The working window: hosts the module pages after the login.

#include <QString>
#include <QWidget>

class TNewMainForm : public QWidget {
    Q_OBJECT

public:
    explicit TNewMainForm(QWidget* parent = nullptr);

    // Operations the login and the user centre hand over with.
    void ApplyMenuRights();
    void HideFunctionList();
    void OpenUnitPapersPage(int staffType, const QString& title, int flag);
    void HideAllPages();

    bool FunctionListHidden = false;
    QString UnitPapersHint;
};

extern TNewMainForm* NewMainForm;

#pragma once
// One description per record tab of the staff page (coach resume, training,
// research, judge resume): what the shared open, load, clear, choose, add,
// save and delete steps need of it.

#include "Json.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TItemListView;
class TOptionalDateEdit;
class TPictureLabel;

struct TStaffRecordTab {
    QWidget* page = nullptr;
    QLabel* title = nullptr;
    QWidget* entry = nullptr;
    TItemListView* list = nullptr;
    QPushButton *save = nullptr, *add = nullptr, *remove = nullptr;
    // The entry's picture (training and research).
    TPictureLabel* image = nullptr;
    QPushButton *addPicture = nullptr, *clearPicture = nullptr;
    int photoType = 0;

    QString openTitle, countTitle, emptyTitle, removeQuestion;
    const char* loadTitle = "";
    const char* newTitle = "";
    const char* deleteTitle = "";
    const char* idKey = "";  // the row's entry id
    // The checks in their order: the field and its message.
    QList<QPair<QWidget*, QString>> checks;
    // The new request's keys after staffid, in order, and their fields.
    QList<QPair<const char*, QWidget*>> sent;
    // Filled from a chosen row: field and row key.
    QList<QPair<QWidget*, const char*>> filled;
    QStringList dataKeys;
    std::function<QString(const JsonValue* rows, int row)> mainLine, detailLine;
    QList<QWidget*> datePresets;  // set to today by the add
    // Leaving one of these fields offers the save once a key field is filled.
    QList<QWidget*> exitFields, keyFields;
    // The coach resume writes its years from the dates when the end date is left.
    TOptionalDateEdit *yearsStart = nullptr, *yearsEnd = nullptr;
    QLineEdit* years = nullptr;
    bool addDisablesItself = true;
    QWidget* addFocus = nullptr;
    bool judge = false;
    QString* currentId = nullptr;  // shared by the coach and judge resumes
    int* count = nullptr;
};

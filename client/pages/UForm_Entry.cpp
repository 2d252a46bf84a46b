#include "UForm_Entry.h"

TFrmEntry* FrmEntry = nullptr;

TFrmEntry::TFrmEntry(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmEntry"));
}

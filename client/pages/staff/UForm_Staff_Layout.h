#pragma once
// What the two builders of the staff page's controls share
// (UForm_Staff_Controls.cpp and UForm_Staff_Tabs.cpp): the row pitch of their
// field grids and the maker of named controls.

#include "CaptionedControls.h"

#include <QString>
#include <QWidget>

namespace StaffLayout {

// One field row of a record group or of a record tab's entry.
inline constexpr int kRow = 25;

// A new control, named so tests find it.
template <typename T>
T* make(QWidget* parent, const char* name)
{
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

}  // namespace StaffLayout

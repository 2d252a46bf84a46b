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

// The record groups' two columns of captions and fields.
inline constexpr int kLabelWidth = 110;
inline constexpr int kFieldWidth = 190;
inline constexpr int kGroupSecondColumn = 318;
// Both columns whole: below this width the second stands under the first.
inline constexpr int kTwoColumnWidth = kGroupSecondColumn + kLabelWidth + 2 + kFieldWidth + 4;
inline constexpr int kPanelWidth = 760;  // the record panel and its action bar as designed

// A new control, named so tests find it.
template <typename T>
T* make(QWidget* parent, const char* name)
{
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

}  // namespace StaffLayout

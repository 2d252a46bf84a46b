#pragma once
// The coach categories: the code a staff row's CoachType holds and its name.
// The registration paper prints the name of the code; the coach-type list a
// staff record is chosen from offers the named codes in code order, so that
// the list's position and the stored code name the same category.

#include <QString>
#include <QStringList>

namespace CoachTypes {

constexpr int kCodeCount = 22;  // codes 0 to 21; 0 is no category

// The name of a code, empty for 0, the unused codes and any code outside 0 to 21.
QString Name(int code);

// The names a coach-type list offers, one per named code, in code order.
QStringList ListNames();

// The code a list position stands for (0 for none), and the position of a
// code in the list (-1 for a code the list does not offer).
int CodeAt(int position);
int PositionOf(int code);

}  // namespace CoachTypes

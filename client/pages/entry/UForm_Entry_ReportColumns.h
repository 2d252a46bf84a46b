#pragma once
// SQL columns and clauses that several entry lists share: the athlete's name with its
// marks, the group name, the remark column, the registration number, the
// gender column and the unit restriction of unit users.

#include <QString>

// a.Name and its marks, read from the athlete details `a`; the score type
// is the expression given (the register's or the details').
QString EntryNameMarksColumn(const QString& scoreType);
// The group's name after the gender of the group `f`.
QString EntryGroupNameColumn();
// Shirt number, position, side, grip, hitting order and goalkeeper of `a`.
QString EntryRemarkColumn();
// The register's number in a traditional-school game, else the entry's.
QString EntryEnrollIdColumn(bool traditionalSchool);
// "女子" or "男子" of a gender column, as Gender1.
QString EntryGenderColumn(const QString& column);

// Roles whose lists name their unit: 20 and 30.
bool EntryRoleNamesUnit(int role);
// " and column='unit' " for the session's unit.
QString EntryUnitEquals(const QString& column);
// The unit filter for the session's role, empty for the other roles.
QString EntryUnitFilterForRole();
// The same for the lists of people, which a coach and a judge get of their own unit only.
QString EntryPeopleFilterForRole();
// "单位：" and the unit for the roles that name it, else empty.
QString EntryUnitSubtitleForRole();

#pragma once
// What the card-production tables and photo folders share: the card
// folder tree, the photo name and the filter of each group of persons, and
// the judge game of the page's game and sport.

#include <QString>
#include <QStringList>

class TFrmEntry;

// The SQL of a group's photo name, over the aliases of its rows.
QString CardsAthletePhotoName();
QString CardsStaffPhotoName();
QString CardsDelegationPhotoName();
QString CardsJudgePhotoName();
QString CardsRegistrantPhotoName();

// select + the group's from and where, without an order.
QString CardsAthleteRows(const TFrmEntry& page, const QString& select);
QString CardsStaffRows(const TFrmEntry& page, const QString& select);
QString CardsDelegationRows(const TFrmEntry& page, const QString& select);
QString CardsJudgeRows(int judgeGameId, const QString& select);
QString CardsRegistrantRows(const TFrmEntry& page, const QString& select);

// The folder made one level at a time below the Documents folder; each level
// made a bare name. Empty, after the failure message, when a level cannot be
// made or the path would leave the Documents folder.
QString CardsMakeFolder(const QStringList& levels, const QString& failure);
QStringList CardsEntryLevels(const TFrmEntry& page, const QStringList& group);
QStringList CardsJudgeLevels(const TFrmEntry& page, const QString& judgeGameName);
QStringList CardsRegistrantLevels(const TFrmEntry& page);  // with today's date folder
bool CardsRegistrantGate();

// False, after its message, when no judge game matches.
bool CardsResolveJudgeGame(const TFrmEntry& page, int& judgeGameId, QString& judgeGameName);

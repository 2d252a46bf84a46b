#pragma once
// What the window and its capture frames share: the template list and the
// handlers they give each other. Texts are QStrings inside the library; the
// export modules turn them into their boundary form.

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

struct FingerTemplateEntry {
    QString AthleteID;
    QString FingerName;
    int FingerType = 0;
    int EngineType = 0;
    bool Loaded = false;
    QByteArray TemplateData;
};

using FingerTemplateList = std::vector<FingerTemplateEntry>;

// A take is complete: 0 stored, anything else refused (the window has told the user).
using FingerTakeHandler =
    std::function<int(int device, const QString& athleteId, const QString& fingerName, const QByteArray& templ,
                      const QByteArray* picture)>;
// After a stored live enrolment.
using FingerWorkHandler = std::function<void(int first, int number, const QString& fingerName)>;
// The end of a work: the window closes.
using FingerCloseHandler = std::function<void(int active)>;
// A match outcome for the host: device (1 ZKFinger, 0 YA202), athlete id, finger name.
using FingerMatchHandler = std::function<void(int device, const QString& athleteId, const QString& fingerName)>;

// Hands a take to the window; when it is stored (0) the list holds this one
// template only. -1 without a handler.
int HandOverTake(const FingerTakeHandler& take, FingerTemplateList* list, int device, const QString& athleteId,
                 const QString& fingerName, const QByteArray& templ, const QByteArray& picture, int fingerType,
                 int engineType);

// The ten fingers of the hands and the ten of the feet, in the order of the finger lists.
const QStringList& FingerNames();
// The number 1 to 20 of the first finger whose limb and finger words both occur in the name; 0 for none.
int FingerNumber(const QString& name);

// Prompt sounds: played only when the file lies in the program's folder,
// its name looked up without regard to case.
void PlayFingerSound(const QString& name);
// Stops the cue still playing.
void StopFingerSound();

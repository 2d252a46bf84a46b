/*
 * Helpers for the window and its capture frames: they hand a finished take to its handler,
 * translate between finger names and numbers, and play cues from the program's folder. The name at
 * index i of FingerNames has the number i + 1 in FingerNumber, so the word tables in both must
 * keep the same order.
 */
#include "FingerTypes.h"

#include "PromptSound.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

int HandOverTake(const FingerTakeHandler& take, FingerTemplateList* list, int device, const QString& athleteId,
                 const QString& fingerName, const QByteArray& templ, const QByteArray& picture, int fingerType,
                 int engineType)
{
    const int result = take ? take(device, athleteId, fingerName, templ, &picture) : -1;
    // A refused take, or one without a handler, leaves the earlier list untouched.
    if (result == 0 && list) {
        list->clear();
        list->push_back({athleteId, fingerName, fingerType, engineType, true, templ});
    }
    return result;
}

const QStringList& FingerNames()
{
    static const QStringList names = [] {
        QStringList out;
        for (const char* limb : {"左手", "右手", "左脚", "右脚"})
            for (const char* finger : {"大拇指", "食指", "中指", "无名指", "小拇指"})
                out << QString::fromUtf8(limb) + QString::fromUtf8(finger);
        return out;
    }();
    return names;
}

// 右手中指 matches limb 1 and finger 2, giving 1 * 5 + 2 + 1 = 8. Extra text around the words does no
// harm.
int FingerNumber(const QString& name)
{
    static const char* limbs[] = {"左手", "右手", "左脚", "右脚"};
    static const char* fingers[] = {"大拇指", "食指", "中指", "无名指", "小拇指"};
    for (int l = 0; l < 4; ++l)
        for (int f = 0; f < 5; ++f)
            if (name.contains(QString::fromUtf8(limbs[l])) && name.contains(QString::fromUtf8(fingers[f])))
                return l * 5 + f + 1;
    return 0;
}

void PlayFingerSound(const QString& name)
{
    const QDir folder(QCoreApplication::applicationDirPath());
    const QStringList files = folder.entryList(QDir::Files);
    for (const QString& file : files) {
        if (file.compare(name, Qt::CaseInsensitive) == 0) {
            PromptSound::Play(folder.filePath(file));
            return;
        }
    }
}

void StopFingerSound()
{
    PromptSound::Stop();
}

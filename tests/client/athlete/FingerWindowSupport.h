#pragma once
// The real fingerprint library in a client test: its window on screen, the
// simulated sensor over a replay list of the test's own, and the library's
// message boxes, which no test script answers.

#include "DataModule.h"
#include "LibraryLoader.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

// The library's window while it is on screen.
inline QWidget* ShownFingerWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("FingerForm") && w->isVisible())
            return w;
    return nullptr;
}

// A replay list in a temporary folder, named to the library through the
// environment while this object lives. Pictures go to FilePath(name) first.
class FingerReplayFolder {
public:
    QString FilePath(const QString& name) const { return folder.filePath(name); }
    // The list's lines; false when the folder or the list cannot be written.
    bool Use(const QStringList& lines)
    {
        QFile list(folder.filePath(QStringLiteral("replay.txt")));
        if (!folder.isValid() || !list.open(QIODevice::WriteOnly))
            return false;
        for (const QString& line : lines)
            list.write(line.toUtf8() + "\n");
        list.close();
        qputenv("QV_FINGER_SENSOR", "simulated");
        qputenv("QV_FINGER_REPLAY", list.fileName().toLocal8Bit());
        return true;
    }
    ~FingerReplayFolder()
    {
        qunsetenv("QV_FINGER_SENSOR");
        qunsetenv("QV_FINGER_REPLAY");
    }

private:
    QTemporaryDir folder;
};

// Closes every modal box the library opens and keeps its text.
class LibraryMessageBoxes {
public:
    LibraryMessageBoxes()
    {
        QObject::connect(&watch, &QTimer::timeout, [this] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                    Texts << label->text();
                box->close();
            }
        });
        watch.start(50);
    }
    QStringList Texts;

private:
    QTimer watch;
};

// A client test over the real library beside the program, its sensor
// replaying the test's presses; a message box of the library fails the test.
template <class Base>
class RealFingerLibraryTest : public Base {
protected:
    // The replay list's lines, their pictures written to replay.FilePath() first.
    virtual QStringList Presses() = 0;

    void SetUp() override
    {
        const QStringList lines = Presses();
        ASSERT_FALSE(lines.isEmpty());
        ASSERT_TRUE(replay.Use(lines));
        Base::SetUp();
        LibraryLoader::UseFolder(QCoreApplication::applicationDirPath());
    }

    void TearDown() override
    {
        EXPECT_TRUE(boxes.Texts.isEmpty()) << boxes.Texts.join('|').toStdString();
        DM->QuitFingerModule();
        LibraryLoader::UseFolder(QString());
        Base::TearDown();
    }

    FingerReplayFolder replay;
    LibraryMessageBoxes boxes;
};

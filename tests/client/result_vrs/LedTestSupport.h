#pragma once
// The image LED frame's tests: a private working folder (its "Log",
// "LEDFiles" and "Images" folders), the two screens on the stand-in's screen
// peers on free ports of 127.0.0.1, short reply and connect waits, and the
// connection logs read back.

#include "CodePage.h"
#include "DeploySettings.h"
#include "DialogService.h"
#include "LedScreenPeer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class LedWorkFolder {
public:
    LedWorkFolder()
    {
        previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
    }
    ~LedWorkFolder()
    {
        QDir::setCurrent(previous);
        DeploySettings::ClearOverrides();
    }

    QString path(const QString& relative = QString()) const { return QDir(folder.path()).filePath(relative); }

    // Every line of the logs whose names start with the name, without number and time.
    QStringList logLines(const QString& name) const
    {
        QStringList lines;
        const QDir logs(path("Log"));
        for (const QString& file : logs.entryList({name + "-*.log"}, QDir::Files, QDir::Name)) {
            QFile f(logs.filePath(file));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            for (const QByteArray& raw : f.readAll().split('\n')) {
                const QString line = FromAnsi(raw.trimmed().constData());
                if (line.isEmpty())
                    continue;
                // "n<tab>time<tab>text".
                lines << line.section(QLatin1Char('\t'), 2);
            }
        }
        return lines;
    }

    // A small opaque picture under "Images".
    void picture(const QString& name, QRgb colour) const
    {
        QDir().mkpath(path("Images"));
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(path("Images/" + name), "PNG"));
    }

    // Points both screens of the frame at the peers; the waits are far above
    // any load unless a test waits for one to pass.
    static void useScreens(const devserver::LedScreenPeer& one, const devserver::LedScreenPeer* two, int replyMs = 5000)
    {
        const auto set = [](const char* key, int value) {
            DeploySettings::Override("LED", key, QString::number(value));
        };
        set("Screen1ContentPort", one.contentPort());
        set("Screen1RunningTimePort", one.runningTimePort());
        if (two) {
            set("Screen2ContentPort", two->contentPort());
            set("Screen2RunningTimePort", two->runningTimePort());
        }
        set("ReplyTimeoutMs", replyMs);
        set("ConnectTimeoutMs", 5000);
    }

    QTemporaryDir folder;
    QString previous;
};

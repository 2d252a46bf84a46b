#pragma once
// The tests' side of a recording stand-in: the same file the data module
// loads (the same path gives the same loaded instance), its recorded lines
// and its test-only exports.

#include <QLibrary>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

class RecorderLibrary {
public:
    // folder under the test libraries' folder; name as the client loads it.
    RecorderLibrary(const QString& folder, const QString& name)
        : library(QStringLiteral(TESTLIBS_DIR "/") + folder + QLatin1Char('/') + name)
    {
        EXPECT_TRUE(library.load()) << library.errorString().toStdString();
        reset();
    }

    static QString folder(const QString& variant) { return QStringLiteral(TESTLIBS_DIR "/") + variant; }

    // The lines recorded since the last take.
    QStringList take()
    {
        using Take = const char* (*)();
        const auto call = entry<Take>("Recorder_Take");
        return call ? QString::fromUtf8(call()).split(QLatin1Char('\n'), Qt::SkipEmptyParts) : QStringList();
    }

    void reset()
    {
        if (const auto call = entry<void (*)()>("Recorder_Reset"))
            call();
    }

    void throwOn(const char* name)
    {
        if (const auto call = entry<void (*)(const char*)>("Recorder_ThrowOn"))
            call(name);
    }

    template <typename Fn>
    Fn entry(const char* name)
    {
        const auto address = reinterpret_cast<Fn>(library.resolve(name));
        EXPECT_NE(address, nullptr) << name;
        return address;
    }

private:
    QLibrary library;
};

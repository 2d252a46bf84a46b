#pragma once
// The tests' side of a recording stand-in, reached by its file through
// QLibrary. A pinned one stays loaded while the helper lives (the same path
// gives the instance the client loads); an unpinned one is loaded only around
// each look-up, so that the code under test alone decides when it unloads.

#include "TestPaths.h"

#include <QDir>
#include <QLibrary>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <type_traits>

class RecorderLibrary {
public:
    enum class Hold { Pinned, Unpinned };

    // variant: a folder under the test libraries' folder; name as the client loads it.
    RecorderLibrary(const QString& variant, const QString& name, Hold hold = Hold::Pinned)
        : library(filePath(variant, name)), hold(hold)
    {
        if (hold == Hold::Unpinned)
            return;
        EXPECT_TRUE(library.load()) << library.errorString().toStdString();
        reset();
    }

    static QString folder(const QString& variant) { return BuildPath(QStringLiteral("../testlibs/") + variant); }
    static QString filePath(const QString& variant, const QString& name)
    {
        return QDir(folder(variant)).filePath(QStringLiteral("lib") + name + ".so");
    }

    bool loaded() const { return library.isLoaded(); }

    // The lines recorded since the last take; Char is the library's text unit.
    template <class Char = char>
    QStringList take()
    {
        QStringList lines;
        if (!acquire())
            return lines;
        if (const auto call = resolved<const Char* (*)()>("Recorder_Take")) {
            if constexpr (std::is_same_v<Char, char16_t>)
                lines = QString::fromUtf16(call()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            else
                lines = QString::fromUtf8(call()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        }
        release();
        return lines;
    }

    // Empties the record and whatever the library keeps.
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

    // An export (a test failure when missing). Unpinned: valid only while
    // the code under test holds the library.
    template <typename Fn>
    Fn entry(const char* name)
    {
        if (!acquire())
            return nullptr;
        const Fn address = resolved<Fn>(name);
        release();
        return address;
    }

private:
    bool acquire() { return hold == Hold::Pinned ? library.isLoaded() : library.load(); }

    void release()
    {
        if (hold == Hold::Unpinned)
            library.unload();
    }

    template <typename Fn>
    Fn resolved(const char* name)
    {
        const auto address = reinterpret_cast<Fn>(library.resolve(name));
        EXPECT_NE(address, nullptr) << name;
        return address;
    }

    QLibrary library;
    Hold hold;
};

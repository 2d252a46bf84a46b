/*
 * Checks reading, defaults and write-back of ini files through TIniFile, then the lookups
 * DeploySettings builds on such a file. DeploySettings is called without an object, so its file
 * and overrides are shared by the whole process: its tests note FilePath first and hand it back to
 * UseFile at the end. A lookup sees an override before the file, and a key of the overlay named by
 * QUORVANE_SETTINGS_OVERLAY before the same key in the main file.
 */
#include "DeploySettings.h"
#include "IniFile.h"
#include "TestPaths.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    // Opened without Text mode, so the line ends in bytes reach the disk unchanged on Windows too.
    // The file is closed, and so complete, when f goes out of scope.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

TEST(IniFile, ReadsWindowsLayoutWithoutRegardToCase)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("VersionInfo.ini");
    writeAll(path, "; kept\r\n[Versions]\r\nDactyraVersion = 1.2.3.4\r\n\r\n[Flags]\r\nAutoShowPhoto=1\r\n");

    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("versions", "dactyraversion"), "1.2.3.4");
    EXPECT_EQ(ini.ReadInteger("FLAGS", "AutoShowPhoto", 0), 1);
    EXPECT_EQ(ini.ReadString("Versions", "Missing", "1.1.2016.0101"), "1.1.2016.0101");
    EXPECT_EQ(ini.ReadInteger("Versions", "DactyraVersion", 7), 7);  // not an integer
    EXPECT_EQ(ini.ReadSection("Versions"), QStringList{"DactyraVersion"});
}

TEST(IniFile, WriteBackKeepsOtherLinesAndUsesCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("VersionInfo.ini");
    writeAll(path, "; kept\n[Versions]\nDactyraVersion=1\n\n[Flags]\nAutoShowPhoto=0\n");

    TIniFile ini(path);
    ini.WriteString("versions", "DactyraVersion", "2");
    // A new key goes behind the last key of its section, ahead of the blank line, while a new
    // section is added at the end after a blank line of its own.
    ini.WriteString("Versions", "TabulonVersion", "3");
    ini.WriteInteger("Flags", "AutoShowPhoto", 1);
    ini.WriteString("New", "Key", "v");
    ASSERT_TRUE(ini.Save());

    EXPECT_EQ(readAll(path),
              "; kept\r\n[Versions]\r\nDactyraVersion=2\r\nTabulonVersion=3\r\n\r\n[Flags]\r\nAutoShowPhoto=1\r\n"
              "\r\n[New]\r\nKey=v\r\n");
}

TEST(IniFile, MissingFileReadsEmptyAndSaveFailsInMissingFolder)
{
    TIniFile ini("/nonexistent-folder/x.ini");
    EXPECT_FALSE(ini.Exists());
    EXPECT_EQ(ini.ReadString("a", "b"), "");
    ini.WriteString("a", "b", "c");
    // Save doesn't create the missing folder, though the reads and WriteString before it work
    // without a file.
    EXPECT_FALSE(ini.Save());
}

TEST(DeploySettings, FileThenOverrides)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Quorvane.ini");
    writeAll(path, "[Interface]\r\nClientKey=abc\r\nRequestTimeoutMs=12\r\n");

    const QString previous = DeploySettings::FilePath();
    DeploySettings::UseFile(path);
    EXPECT_EQ(DeploySettings::Value("interface", "clientkey"), "abc");
    EXPECT_EQ(DeploySettings::IntValue("Interface", "RequestTimeoutMs", 5), 12);
    EXPECT_EQ(DeploySettings::IntValue("Interface", "Missing", 5), 5);
    DeploySettings::Override("Interface", "ClientKey", "xyz");
    EXPECT_EQ(DeploySettings::Value("Interface", "ClientKey"), "xyz");
    DeploySettings::ClearOverrides();
    EXPECT_EQ(DeploySettings::Value("Interface", "ClientKey"), "abc");
    DeploySettings::UseFile(previous);
}

// The demo lays its simulated devices over the shipped file; keys the overlay
// lacks still come from the file, and the shipped file names no simulated device.
TEST(DeploySettings, OverlayWinsForItsKeysOnly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Quorvane.ini");
    const QString overlay = dir.filePath("Quorvane.demo.ini");
    writeAll(path, "[IdCard]\r\nReader=\r\n[Interface]\r\nClientKey=abc\r\n");
    writeAll(overlay, "[IdCard]\r\nReader=simulated:demo/idcards.txt\r\n");

    const QString previous = DeploySettings::FilePath();
    // The variable is changed before a UseFile call each time, here and when it is unset, so that
    // the lookups after the call follow the change.
    qputenv("QUORVANE_SETTINGS_OVERLAY", overlay.toUtf8());
    DeploySettings::UseFile(path);
    EXPECT_EQ(DeploySettings::Value("IdCard", "Reader"), "simulated:demo/idcards.txt");
    EXPECT_EQ(DeploySettings::Value("Interface", "ClientKey"), "abc");
    qunsetenv("QUORVANE_SETTINGS_OVERLAY");
    DeploySettings::UseFile(path);
    EXPECT_EQ(DeploySettings::Value("IdCard", "Reader"), "");
    DeploySettings::UseFile(previous);

    // Read through TIniFile, so neither overlay nor overrides can affect what the shipped file
    // shows.
    TIniFile shipped(SourcePath(QStringLiteral("config/Quorvane.ini")));
    EXPECT_EQ(shipped.ReadString("IdCard", "Reader"), "");
    EXPECT_EQ(shipped.ReadString("Camera", "SimulatedPictures"), "");
}

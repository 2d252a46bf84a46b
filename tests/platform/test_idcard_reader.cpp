// The card reader layer: the record's fields within their rooms, the
// simulated reader's card file, and a reader library that is missing.
#include "IdCardReader.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

// The record is one flat byte block, so a field's text ends at its first zero byte or, when there
// is none, where its room ends.
TEST(IdCardReaderTest, RecordFieldsStopAtTheirZeroOrTheirRoom)
{
    ReaderCardRecord record;
    std::memset(record.bytes, 'x', sizeof record.bytes);  // no zero anywhere
    EXPECT_EQ(record.Raw(ReaderCardRecord::Sex).size(), 6);
    // ValidTo is the last field and starts at 236. With no zero in the record its text runs to the
    // record's end.
    EXPECT_EQ(record.Raw(ReaderCardRecord::ValidTo).size(), ReaderCardRecord::Size - 236);
    // Name has 32 bytes of room. Of the 40 bytes put, 31 stay and the last byte of the room is the
    // closing zero, so Sex at offset 32 keeps its x bytes.
    record.Put(ReaderCardRecord::Name, QByteArray(40, 'n'));  // longer than its room
    EXPECT_EQ(record.Raw(ReaderCardRecord::Name), QByteArray(31, 'n'));
    EXPECT_EQ(record.Raw(ReaderCardRecord::Sex), QByteArray(6, 'x'));
    struct Case {
        ReaderCardRecord::Field field;
        int offset, room;
    };
    // The fields lie without gaps, each offset being the previous offset plus its room: 0 + 32 =
    // 32, 32 + 6 = 38, and so on to 236 + 712 = 948. A changed room shifts the fields after it.
    const Case cases[] = {{ReaderCardRecord::Name, 0, 32},       {ReaderCardRecord::Sex, 32, 6},
                          {ReaderCardRecord::Nation, 38, 20},    {ReaderCardRecord::BirthDate, 58, 18},
                          {ReaderCardRecord::Address, 76, 72},   {ReaderCardRecord::IdNumber, 148, 38},
                          {ReaderCardRecord::Authority, 186, 32}, {ReaderCardRecord::ValidFrom, 218, 18},
                          {ReaderCardRecord::ValidTo, 236, 712}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.field.offset, c.offset);
        EXPECT_EQ(c.field.room, c.room);
    }
}

TEST(IdCardReaderTest, TheSimulatedReaderReplaysItsFileInGbk)
{
    QTemporaryDir folder;
    QFile photo(QDir(folder.path()).filePath("p1.jpg"));
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    photo.write("JPEGDATA");
    photo.close();
    QFile cards(QDir(folder.path()).filePath("cards.txt"));
    ASSERT_TRUE(cards.open(QIODevice::WriteOnly));
    // The first card has ten tab-separated fields, the photo's file name last. The line starting
    // with # and the line of two fields are not counted, which is why CardCount is 1.
    cards.write(QString::fromUtf8("# demo cards\n李明\t男\t汉\t20050101\t示范路1号\t110101200501010011\t示范市公安局\t20200101\t20300101\tp1.jpg\n"
                                  "short\tline\n")
                    .toUtf8());
    cards.close();
    SimulatedIdCardReader reader;
    ASSERT_TRUE(reader.LoadFile(cards.fileName()));
    EXPECT_EQ(reader.CardCount(), 1);
    const QByteArray folderText = (folder.path() + "/").toLocal8Bit();
    reader.Syn_SetPhotoPath(1, folderText.constData());
    unsigned char manage[8] = {};
    ReaderCardRecord record;
    // Syn_StartFindIDCard, Syn_SelectIDCard and Syn_ReadMsg return 0 on success. A card must be
    // laid before the search succeeds.
    EXPECT_NE(reader.Syn_StartFindIDCard(1001, manage, 0), 0);  // nothing laid
    reader.LayNextCard();
    EXPECT_EQ(reader.Syn_StartFindIDCard(1001, manage, 0), 0);
    EXPECT_EQ(reader.Syn_SelectIDCard(1001, manage, 0), 0);
    EXPECT_EQ(reader.Syn_ReadMsg(1001, 0, &record), 0);
    QStringEncoder gbk("GBK");
    EXPECT_EQ(record.Raw(ReaderCardRecord::Name), QByteArray(gbk(QString::fromUtf8("李明"))));
    EXPECT_EQ(record.Raw(ReaderCardRecord::IdNumber), "110101200501010011");
    // Reading the message also writes the card's photo as tmp.JPG into the folder given to
    // Syn_SetPhotoPath.
    QFile written(QDir(folder.path()).filePath("tmp.JPG"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "JPEGDATA");
    EXPECT_NE(reader.Syn_ReadMsg(1001, 0, &record), 0);  // the card was taken away
}

TEST(IdCardReaderTest, AMissingLibraryFindsNoReader)
{
    for (const char* setting : {"", "NoSuchReaderLibrary"}) {
        auto reader = IdCardReader::Open(QString::fromLatin1(setting));
        ASSERT_NE(reader, nullptr);
        // Here 0 means that no reader was found, the opposite sense to Syn_OpenPort, where 0 is
        // success.
        EXPECT_EQ(reader->Syn_FindReader(), 0) << setting;
        EXPECT_NE(reader->Syn_OpenPort(1), 0);
    }
    // A simulated reader is found even when its card file does not exist.
    auto simulated = IdCardReader::Open("simulated:no-such-file.txt");
    EXPECT_NE(simulated->Syn_FindReader(), 0);
}

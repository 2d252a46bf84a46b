#pragma once
// The resident identity-card reader behind a small interface of ours: the
// calls the card frame makes, in the order it makes them, and the 948-byte
// record the reader fills. A reader is either a site's reader library (a
// Linux build exporting these calls, named in the settings) or a simulated
// reader that replays card records and photos from a file.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <memory>

// The record Syn_ReadMsg fills: zero-terminated code-page-936 texts at fixed
// offsets, each within its room.
struct ReaderCardRecord {
    static constexpr int Size = 948;
    struct Field {
        int offset, room;
    };
    static constexpr Field Name{0, 32}, Sex{32, 6}, Nation{38, 20}, BirthDate{58, 18}, Address{76, 72},
        IdNumber{148, 38}, Authority{186, 32}, ValidFrom{218, 18}, ValidTo{236, Size - 236};
    char bytes[Size] = {};

    // The field's bytes up to its zero or the end of its room, whichever comes first.
    QByteArray Raw(Field field) const;
    // Writes the text (truncated to the room less its zero).
    void Put(Field field, const QByteArray& text);
};

class IdCardReader {
public:
    virtual ~IdCardReader() = default;
    // 0 = no reader; otherwise the port the reader answers on.
    virtual int Syn_FindReader() = 0;
    virtual int Syn_SetPhotoType(int type) = 0;
    virtual int Syn_SetPhotoName(int kind) = 0;
    virtual int Syn_SetPhotoPath(int mode, const char* folder) = 0;
    virtual int Syn_SetSexType(int type) = 0;
    virtual int Syn_SetNationType(int type) = 0;
    virtual int Syn_SetBornType(int type) = 0;
    virtual int Syn_SetUserLifeBType(int type) = 0;
    virtual int Syn_SetUserLifeEType(int type, int mode) = 0;
    virtual int Syn_OpenPort(int port) = 0;
    virtual int Syn_SetMaxRFByte(int port, unsigned char bytes, int block) = 0;
    virtual int Syn_StartFindIDCard(int port, unsigned char* manage, int block) = 0;
    virtual int Syn_SelectIDCard(int port, unsigned char* manage, int block) = 0;
    // 0 = the record is filled and the photo written as "tmp.JPG" in the photo folder.
    virtual int Syn_ReadMsg(int port, int block, ReaderCardRecord* record) = 0;

    // The reader the setting names: "simulated:<card file>" (relative to the
    // program folder) or a library's bare name; a reader that finds nothing
    // when the setting is empty or the library is missing.
    static std::unique_ptr<IdCardReader> Open(const QString& setting);
};

// One card of the simulated reader.
struct SimulatedCard {
    QString name, sex, nation, birthDate, address, idNumber, authority, validFrom, validTo;
    QByteArray photo;  // the photo file's bytes
};

// Replays cards: each card is laid once and taken away after its read; the
// test or demo queues what the reader sees next.
class SimulatedIdCardReader : public IdCardReader {
public:
    enum class Next { Card, NoCard, ReadError };

    SimulatedIdCardReader() = default;
    // Cards from a tab-separated file: name, sex, nation, birth date,
    // address, identity number, authority, valid from, valid to, photo file
    // (beside the card file); lines starting with "#" are notes. False when
    // the file cannot be read.
    bool LoadFile(const QString& path);
    void AddCard(const SimulatedCard& card);
    // Lays the next card of the list (cycling) for the next read attempt.
    void LayNextCard();
    void LayCard(const SimulatedCard& card);
    void FailNextRead();
    // Without a card laid: lay the cards of the list by themselves, each once
    // and every third attempt (the demo), or wait for LayNextCard (tests).
    void SetAutoLay(bool on) { autoLay = on; }
    void SetReaderPresent(bool present) { readerPresent = present; }
    int CardCount() const { return cards.size(); }
    // Calls made, by name, in order (tests).
    QStringList Calls;

    int Syn_FindReader() override;
    int Syn_SetPhotoType(int type) override;
    int Syn_SetPhotoName(int kind) override;
    int Syn_SetPhotoPath(int mode, const char* folder) override;
    int Syn_SetSexType(int type) override;
    int Syn_SetNationType(int type) override;
    int Syn_SetBornType(int type) override;
    int Syn_SetUserLifeBType(int type) override;
    int Syn_SetUserLifeEType(int type, int mode) override;
    int Syn_OpenPort(int port) override;
    int Syn_SetMaxRFByte(int port, unsigned char bytes, int block) override;
    int Syn_StartFindIDCard(int port, unsigned char* manage, int block) override;
    int Syn_SelectIDCard(int port, unsigned char* manage, int block) override;
    int Syn_ReadMsg(int port, int block, ReaderCardRecord* record) override;

private:
    QList<SimulatedCard> cards;
    int nextCard = 0;
    bool laid = false, failRead = false, autoLay = false, readerPresent = true;
    int idleAttempts = 0;
    qsizetype autoLaid = 0;
    SimulatedCard current;
    QString photoFolder;
};

/*
 * Reads identity cards through a reader library loaded at run time, or through a simulated reader
 * that lays cards from a text list. Open picks between them by the setting, and both answer the
 * same set of calls, so callers need not know which they hold. A read goes from finding a card to
 * selecting it to reading its message, which fills a record of fixed-size text fields. The
 * simulated reader also notes its calls in order and writes the card's photo into the folder set
 * beforehand.
 */
#include "IdCardReader.h"

#include "LibraryLoader.h"
#include "TargetFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include <cstring>

// Gives the field's bytes up to the first zero, or its whole room when there is none. A library
// may fill a field to the last byte, so the search must not run on into the next one.
QByteArray ReaderCardRecord::Raw(Field field) const
{
    const char* start = bytes + field.offset;
    const void* zero = std::memchr(start, 0, static_cast<std::size_t>(field.room));
    const int length = zero ? static_cast<int>(static_cast<const char*>(zero) - start) : field.room;
    return QByteArray(start, length);
}

void ReaderCardRecord::Put(Field field, const QByteArray& text)
{
    // Clearing the whole room first removes the rest of a longer former text. At most room - 1
    // bytes are then copied, so a zero always ends the field: 12 bytes put into a room of 8 keep
    // 7.
    std::memset(bytes + field.offset, 0, static_cast<std::size_t>(field.room));
    std::memcpy(bytes + field.offset, text.constData(), static_cast<std::size_t>(qMin<qsizetype>(text.size(), field.room - 1)));
}

namespace {

// A site's reader library with the same calls; without it no reader is found.
class LibraryIdCardReader : public IdCardReader {
public:
    explicit LibraryIdCardReader(const QString& name) : library(LibraryLoader::Load(name))
    {
        // Without the library the function pointers stay null, and this flag keeps the calls from
        // using them.
        complete = library != nullptr;
        if (!library)
            return;
        auto resolve = [this](auto& slot, const char* symbol) {
            // The cast takes the slot's declared type on trust: nothing compares it with the
            // library's real function, so the declarations below must match that library exactly.
            slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(library->resolve(symbol));
            // One missing symbol turns the whole reader off, so a library that offers only some of
            // the calls is never used halfway.
            complete = complete && slot;
        };
        resolve(findReader, "Syn_FindReader");
        resolve(setPhotoType, "Syn_SetPhotoType");
        resolve(setPhotoName, "Syn_SetPhotoName");
        resolve(setPhotoPath, "Syn_SetPhotoPath");
        resolve(setSexType, "Syn_SetSexType");
        resolve(setNationType, "Syn_SetNationType");
        resolve(setBornType, "Syn_SetBornType");
        resolve(setLifeB, "Syn_SetUserLifeBType");
        resolve(setLifeE, "Syn_SetUserLifeEType");
        resolve(openPort, "Syn_OpenPort");
        resolve(setMaxRF, "Syn_SetMaxRFByte");
        resolve(startFind, "Syn_StartFindIDCard");
        resolve(selectCard, "Syn_SelectIDCard");
        resolve(readMsg, "Syn_ReadMsg");
    }

    // Here 0 stands for no reader, whereas the other calls report an unusable library as -1.
    int Syn_FindReader() override { return complete ? findReader() : 0; }
    int Syn_SetPhotoType(int type) override { return complete ? setPhotoType(type) : -1; }
    int Syn_SetPhotoName(int kind) override { return complete ? setPhotoName(kind) : -1; }
    int Syn_SetPhotoPath(int mode, const char* folder) override { return complete ? setPhotoPath(mode, folder) : -1; }
    int Syn_SetSexType(int type) override { return complete ? setSexType(type) : -1; }
    int Syn_SetNationType(int type) override { return complete ? setNationType(type) : -1; }
    int Syn_SetBornType(int type) override { return complete ? setBornType(type) : -1; }
    int Syn_SetUserLifeBType(int type) override { return complete ? setLifeB(type) : -1; }
    int Syn_SetUserLifeEType(int type, int mode) override { return complete ? setLifeE(type, mode) : -1; }
    int Syn_OpenPort(int port) override { return complete ? openPort(port) : -1; }
    int Syn_SetMaxRFByte(int port, unsigned char bytes, int block) override
    {
        return complete ? setMaxRF(port, bytes, block) : -1;
    }
    int Syn_StartFindIDCard(int port, unsigned char* manage, int block) override
    {
        return complete ? startFind(port, manage, block) : -1;
    }
    int Syn_SelectIDCard(int port, unsigned char* manage, int block) override
    {
        return complete ? selectCard(port, manage, block) : -1;
    }
    int Syn_ReadMsg(int port, int block, ReaderCardRecord* record) override
    {
        // The library gets the bare bytes of the record and writes into them itself, so the
        // record's field offsets have to agree with the library's layout.
        return complete ? readMsg(port, block, record->bytes) : -1;
    }

private:
    std::unique_ptr<QLibrary> library;
    // True only when the library was loaded and every symbol below was found; each call checks it
    // before using its pointer.
    bool complete = true;
    int (*findReader)() = nullptr;
    int (*setPhotoType)(int) = nullptr;
    int (*setPhotoName)(int) = nullptr;
    int (*setPhotoPath)(int, const char*) = nullptr;
    int (*setSexType)(int) = nullptr;
    int (*setNationType)(int) = nullptr;
    int (*setBornType)(int) = nullptr;
    int (*setLifeB)(int) = nullptr;
    int (*setLifeE)(int, int) = nullptr;
    int (*openPort)(int) = nullptr;
    int (*setMaxRF)(int, unsigned char, int) = nullptr;
    int (*startFind)(int, unsigned char*, int) = nullptr;
    int (*selectCard)(int, unsigned char*, int) = nullptr;
    int (*readMsg)(int, int, char*) = nullptr;
};

// The record holds its texts as GBK bytes, so field rooms count bytes and not characters; a
// Chinese character takes two.
QByteArray gbk(const QString& text)
{
    QStringEncoder encoder("GBK", QStringConverter::Flag::Default);
    return encoder(text);
}

// Relative paths start at the program's own folder, not at the current directory, which depends on
// how the program was started.
QString programFolderPath(const QString& path)
{
    if (QFileInfo(path).isAbsolute())
        return path;
    return QDir(QCoreApplication::applicationDirPath()).filePath(path);
}

}  // namespace

std::unique_ptr<IdCardReader> IdCardReader::Open(const QString& setting)
{
    const QString value = setting.trimmed();
    // The prefix is matched with its case and is 10 characters long: "simulated:cards.txt" loads
    // "cards.txt". Any other value, an empty one included, is taken as a library name.
    if (value.startsWith(QLatin1String("simulated:"))) {
        auto reader = std::make_unique<SimulatedIdCardReader>();
        // The result is not looked at: a list that cannot be opened still gives a reader, one with
        // no cards to lay.
        reader->LoadFile(programFolderPath(value.mid(10).trimmed()));
        reader->SetAutoLay(true);
        return reader;
    }
    return std::make_unique<LibraryIdCardReader>(value);
}

// Adds the list's cards to those already there. A line needs at least nine tab-separated columns;
// shorter ones, blank ones and those starting with "#" are passed over. False means only that the
// file could not be opened, so a list without a usable line still gives true.
bool SimulatedIdCardReader::LoadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QDir folder = QFileInfo(path).dir();
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() < 9)
            continue;
        // The columns fill the card by position, so their order is tied to the order in which
        // SimulatedCard declares its members.
        SimulatedCard card{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], {}};
        if (f.size() > 9 && !f[9].trimmed().isEmpty()) {
            // Only the name part of the tenth column is used, so "pics/a.jpg" is looked for as
            // "a.jpg" beside the list. A photo that cannot be opened leaves the card without one,
            // and the card is still added.
            QFile photo(folder.filePath(QFileInfo(f[9].trimmed()).fileName()));
            if (photo.open(QIODevice::ReadOnly))
                card.photo = photo.readAll();
        }
        cards << card;
    }
    return true;
}

void SimulatedIdCardReader::AddCard(const SimulatedCard& card)
{
    cards << card;
}

void SimulatedIdCardReader::LayNextCard()
{
    // Also keeps the remainder below from dividing by zero.
    if (cards.isEmpty())
        return;
    LayCard(cards.at(nextCard));
    // Starts over after the last card: with three cards the positions run 0, 1, 2, 0.
    nextCard = (nextCard + 1) % cards.size();
}

void SimulatedIdCardReader::LayCard(const SimulatedCard& card)
{
    // Takes the place of a card still lying unread. The copy keeps the card independent of later
    // changes to the list.
    current = card;
    laid = true;
}

void SimulatedIdCardReader::FailNextRead()
{
    // Stays set until a card is actually read; attempts with no card laid do not use it up.
    failRead = true;
}

int SimulatedIdCardReader::Syn_FindReader()
{
    Calls << QStringLiteral("Syn_FindReader");
    return readerPresent ? 1001 : 0;
}

int SimulatedIdCardReader::Syn_SetPhotoType(int type)
{
    Calls << QStringLiteral("Syn_SetPhotoType %1").arg(type);
    return 0;
}

int SimulatedIdCardReader::Syn_SetPhotoName(int kind)
{
    Calls << QStringLiteral("Syn_SetPhotoName %1").arg(kind);
    return 0;
}

int SimulatedIdCardReader::Syn_SetPhotoPath(int mode, const char* folder)
{
    Calls << QStringLiteral("Syn_SetPhotoPath %1").arg(mode);
    // Kept for Syn_ReadMsg, which writes the photo there, so this call has to come before the
    // read. The noted call carries the mode without the folder.
    photoFolder = QString::fromLocal8Bit(folder);
    return 0;
}

int SimulatedIdCardReader::Syn_SetSexType(int type)
{
    Calls << QStringLiteral("Syn_SetSexType %1").arg(type);
    return 0;
}

int SimulatedIdCardReader::Syn_SetNationType(int type)
{
    Calls << QStringLiteral("Syn_SetNationType %1").arg(type);
    return 0;
}

int SimulatedIdCardReader::Syn_SetBornType(int type)
{
    Calls << QStringLiteral("Syn_SetBornType %1").arg(type);
    return 0;
}

int SimulatedIdCardReader::Syn_SetUserLifeBType(int type)
{
    Calls << QStringLiteral("Syn_SetUserLifeBType %1").arg(type);
    return 0;
}

int SimulatedIdCardReader::Syn_SetUserLifeEType(int type, int mode)
{
    Calls << QStringLiteral("Syn_SetUserLifeEType %1 %2").arg(type).arg(mode);
    return 0;
}

int SimulatedIdCardReader::Syn_OpenPort(int port)
{
    Calls << QStringLiteral("Syn_OpenPort %1").arg(port);
    return readerPresent ? 0 : -1;
}

int SimulatedIdCardReader::Syn_SetMaxRFByte(int port, unsigned char bytes, int block)
{
    Calls << QStringLiteral("Syn_SetMaxRFByte %1 %2 %3").arg(port).arg(bytes).arg(block);
    return 0;
}

int SimulatedIdCardReader::Syn_StartFindIDCard(int port, unsigned char* /*manage*/, int block)
{
    Calls << QStringLiteral("Syn_StartFindIDCard %1 %2").arg(port).arg(block);
    // Left alone, the cards come one by one, a few attempts apart, once each.
    if (!laid && autoLay && autoLaid < cards.size() && ++idleAttempts >= 3) {
        idleAttempts = 0;
        // Counts the cards laid by themselves, apart from the position in LayNextCard, which
        // wraps. This is what ends the automatic laying after as many cards as the list holds.
        ++autoLaid;
        LayNextCard();
    }
    return laid ? 0 : -1;
}

int SimulatedIdCardReader::Syn_SelectIDCard(int port, unsigned char* /*manage*/, int block)
{
    Calls << QStringLiteral("Syn_SelectIDCard %1 %2").arg(port).arg(block);
    // Selecting leaves the card where it is; only a read takes it away.
    return laid ? 0 : -1;
}

int SimulatedIdCardReader::Syn_ReadMsg(int port, int block, ReaderCardRecord* record)
{
    Calls << QStringLiteral("Syn_ReadMsg %1 %2").arg(port).arg(block);
    if (!laid)
        return -1;
    // Cleared before the failure test, so a failed read uses up the card as well and it must be
    // laid again. The results differ: -1 for no card, -2 for a read that failed.
    laid = false;  // one read per laid card
    if (failRead) {
        failRead = false;
        return -2;
    }
    // Put clears just its own field; this also blanks whatever lies outside the fields filled
    // below, so nothing of a former card remains.
    std::memset(record->bytes, 0, sizeof record->bytes);
    record->Put(ReaderCardRecord::Name, gbk(current.name));
    record->Put(ReaderCardRecord::Sex, gbk(current.sex));
    record->Put(ReaderCardRecord::Nation, gbk(current.nation));
    record->Put(ReaderCardRecord::BirthDate, gbk(current.birthDate));
    record->Put(ReaderCardRecord::Address, gbk(current.address));
    record->Put(ReaderCardRecord::IdNumber, gbk(current.idNumber));
    record->Put(ReaderCardRecord::Authority, gbk(current.authority));
    record->Put(ReaderCardRecord::ValidFrom, gbk(current.validFrom));
    record->Put(ReaderCardRecord::ValidTo, gbk(current.validTo));
    QString error;
    // The file name is the same for each card, so a caller has to take the picture before reading
    // the next one. A card without a photo writes nothing.
    if (!current.photo.isEmpty())
        TTargetFile::WriteWhole(QDir(photoFolder).filePath(QStringLiteral("tmp.JPG")), current.photo, error);
    return 0;
}

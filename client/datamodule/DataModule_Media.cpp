// Pictures of the data module: stored photos read into labels, streams and
// files, the pages of the medical record, and Base64 pictures shown in labels.
#include "DataModule.h"
#include "DataModule_MediaRequests.h"

#include "DialogService.h"
#include "TargetFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// Exchanges stored pictures and medical record pages with the server. Each photo fetch builds a
// request for readStoredPicture, which resets the stream and label, makes the call and decodes the
// photo text of the first row; the methods that save to a file run such a fetch through
// saveFetchedPicture and write out the stream's bytes. Medical pages leave as Base64 of GBK text
// and come back through medicalText as lines. A page number from 1 to 6 indexes both tables here
// as page - 1, so their entries must stay in the same order.
const char* const kMedicalColumns[] = {"Described", "Checked", "Special", "Physiological", "Diagnose", "Adviced"};
// The sections as the medical tab captions them, page order.
const char* const kMedicalSectionNames[] = {"主诉", "检查", "特殊检查", "生化检查", "诊断及处理意见", "对训练的建议"};

// The first character of the text that code page 936 cannot hold, "" when none.
QString firstCharacterOutsideGbk(const QString& text)
{
    // The step is 2 for a surrogate pair, so a character above U+FFFF is tested and returned
    // whole; a lone surrogate is tested by itself.
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        const QString character = text.mid(i, n);
        // A new encoder for each character keeps its error state from carrying over, so hasError
        // speaks of this character alone.
        QStringEncoder one("GBK");
        const QByteArray encoded = one(character);
        if (one.hasError())
            return character;
        i += n;
    }
    return QString();
}

// Leaves the buffer open, empty and at position 0, so a reused stream keeps no bytes of an earlier
// picture. A buffer that is already open keeps its mode, which must allow writing.
void emptyStream(QBuffer* stream)
{
    if (!stream->isOpen())
        stream->open(QIODevice::ReadWrite);
    stream->buffer().clear();
    stream->seek(0);
}

void clearPicture(QLabel* image)
{
    if (image)
        image->setPixmap(QPixmap());
}

// MIME Base64 may carry line breaks; the decoder skips them.
QByteArray pictureBytes(const QString& base64)
{
    return QByteArray::fromBase64(base64.toLatin1());
}

// Medical pages: code page 936 unless a byte-order mark says otherwise.
QString medicalText(const QByteArray& bytes)
{
    // The marks are tested before the GBK fallback, which would decode their bytes as text. mid(3)
    // drops the three mark bytes.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        // Utf16 takes the byte order from the mark itself, so one decoder serves both FF FE and FE
        // FF.
        QStringDecoder decoder(QStringConverter::Utf16);
        return decoder(bytes);
    }
    QStringDecoder decoder("GBK");
    return decoder(bytes);
}

// The shared steps of every stored-picture read: the picture text of the
// first reply row decoded into the stream, then shown.
int readStoredPicture(TDM& dm, const QString& method, const JsonValue& request, QBuffer* stream, QLabel* image,
                      QString* photoText = nullptr)
{
    // Stream and label are emptied before the call, so a failed request or a missing photo cannot
    // leave the previous person's picture in place.
    emptyStream(stream);
    clearPicture(image);
    const JsonValue* reply = dm.CallOrg(method, QString(), &request);
    if (!reply)
        return dm.CallErrorCode();
    // FirstRowText reads the REST client's current rows and not the pointer passed, so it must run
    // before another call is made.
    const QString photo = dm.FirstRowText(reply, QStringLiteral("photo"));
    if (photoText)
        *photoText = photo;
    // No photo is a success with an empty stream, and "0" counts as none. A caller tells the case
    // apart by the stream's size, as saveFetchedPicture does.
    if (photo.isEmpty() || photo == QLatin1String("0"))
        return 0;
    stream->write(pictureBytes(photo));
    stream->seek(0);
    if (image) {
        QPixmap picture;
        // Bytes that Qt cannot load as a picture leave the label blank, yet they stay in the
        // stream and the result is still 0.
        if (picture.loadFromData(stream->data()))
            image->setPixmap(picture);
    }
    return 0;
}

// Serves both game photo fetches, whose requests differ only in photoType: "0" for
// FetchAthleteGamePhoto, "11" for FetchRefreshedGamePhoto.
JsonValue gamePhotoRequest(const LoginRecord& login, const QString& athleteId, const char* photoType)
{
    JsonValue request = recordRequest(login, "athleteid", athleteId);
    request.add("functitle", "gamephoto");
    request.add("phototype", photoType);
    return request;
}

using Fetch = int (TDM::*)(const QString&, QBuffer*, QLabel*);

// The fetch comes as a member pointer, so the Save methods below share these steps and add none of
// their own. The fetch fills the label, so the picture is shown even when writing the file then
// fails.
int saveFetchedPicture(TDM& dm, Fetch fetch, const QString& id, const QString& path, QLabel* image)
{
    QBuffer stream;
    const int code = (dm.*fetch)(id, &stream, image);
    if (code != 0)
        return code;
    // A person without a stored photo gets no file, not an empty one.
    if (stream.data().isEmpty())
        return TDM::NoPictureStored;
    QString error;
    if (!TTargetFile::WriteWhole(path, stream.data(), error))
        return TDM::PictureNotWritten;
    return 0;
}

}  // namespace

int TDM::LoadAthletePhoto(const QString& athleteId, int photoType, QLabel* image)
{
    JsonValue request = recordRequest(Login, "athleteid", athleteId);
    request.add("functitle", "photo");
    request.add("phototype", QString::number(photoType));
    QBuffer stream;
    QString photo;
    const int code = readStoredPicture(*this, QStringLiteral("Interface_Athlete_Info_Function"), request, &stream,
                                       image, &photo);
    // Only a successful read changes CurrentAthletePhoto: type 0 stores the photo text as
    // received, which may be empty or "0", and another type empties it.
    if (code == 0)
        CurrentAthletePhoto = photoType == 0 ? photo : QString();
    return code;
}

int TDM::FetchAthleteGamePhoto(const QString& athleteId, QBuffer* stream, QLabel* image)
{
    // The stream is required and the label optional; without a stream nothing is sent.
    if (!stream)
        return NoPictureStream;
    return readStoredPicture(*this, QStringLiteral("Interface_Athlete_Info_Function"),
                             gamePhotoRequest(Login, athleteId, "0"), stream, image);
}

int TDM::FetchRefreshedGamePhoto(const QString& athleteId, QBuffer* stream, QLabel* image)
{
    if (!stream)
        return NoPictureStream;
    return readStoredPicture(*this, QStringLiteral("Interface_Athlete_Info_Function"),
                             gamePhotoRequest(Login, athleteId, "11"), stream, image);
}

int TDM::LoadStaffPhotoByType(const QString& staffId, QLabel* image, int photoType, const QString& photoId)
{
    JsonValue request = recordRequest(Login, "staffid", staffId);
    request.add("phototype", QString::number(photoType));
    request.add("photoid", photoId);
    request.add("functitle", "photo");
    // The bytes end with this local buffer, so the label is the only place the picture reaches.
    QBuffer stream;
    return readStoredPicture(*this, QStringLiteral("Interface_Coach_Function"), request, &stream, image);
}

int TDM::FetchStaffPhoto(const QString& staffId, QBuffer* stream, QLabel* image)
{
    if (!stream)
        return NoPictureStream;
    JsonValue request = recordRequest(Login, "staffid", staffId);
    request.add("functitle", "photo");
    request.add("phototype", "20");
    request.add("phototid", "0");  // so spelled on the wire
    return readStoredPicture(*this, QStringLiteral("Interface_Coach_Function"), request, stream, image);
}

int TDM::FetchGameStaffPhoto(const QString& staffId, QBuffer* stream, QLabel* image)
{
    if (!stream)
        return NoPictureStream;
    JsonValue request = recordRequest(Login, "staffid", staffId);
    request.add("functitle", "getphoto");
    return readStoredPicture(*this, QStringLiteral("Interface_Game_Staff_Function"), request, stream, image);
}

int TDM::SaveAthleteGamePhotoToFile(const QString& athleteId, const QString& path, QLabel* image)
{
    return saveFetchedPicture(*this, &TDM::FetchAthleteGamePhoto, athleteId, path, image);
}

int TDM::SaveRefreshedGamePhotoToFile(const QString& athleteId, const QString& path, QLabel* image)
{
    return saveFetchedPicture(*this, &TDM::FetchRefreshedGamePhoto, athleteId, path, image);
}

int TDM::SaveStaffPhotoToFile(const QString& staffId, const QString& path, QLabel* image)
{
    return saveFetchedPicture(*this, &TDM::FetchStaffPhoto, staffId, path, image);
}

int TDM::SaveGameStaffPhotoToFile(const QString& staffId, const QString& path, QLabel* image)
{
    return saveFetchedPicture(*this, &TDM::FetchGameStaffPhoto, staffId, path, image);
}

// Gives 0 when stored, -1 for missing lines or a page outside 1 to 6, -2 for text that GBK cannot
// hold, otherwise the code of the failed call. The user sees a message for the last two, none for
// -1.
int TDM::SaveMedicalRecord(const QString& athleteId, const QString& recordDate, int page, const QStringList* lines)
{
    if (!lines || page < 1 || page > 6)
        return -1;
    QString text;
    // Every line gets a CR LF, the last one too: "a" and "b" become "a\r\nb\r\n". LoadMedicalImage
    // drops the empty entry this final break yields when the text is split.
    for (const QString& line : *lines)
        text += line + QStringLiteral("\r\n");
    QStringEncoder encoder("GBK");
    const QByteArray bytes = encoder(text);
    // The encoder would store "?" in place of such a character: nothing is sent (-2), the user changes it first.
    if (encoder.hasError()) {
        DialogService::ShowMessage(QStringLiteral("【") + QString::fromUtf8(kMedicalSectionNames[page - 1])
                                   + QStringLiteral("】中含有不能保存的字符“") + firstCharacterOutsideGbk(text)
                                   + QStringLiteral("”，请修改后再提交保存！"));
        return -2;
    }
    const QString data = QString::fromLatin1(bytes.toBase64());

    // Must come before the request is built, because sessionHeadWithPass copies Login.functionpass
    // at that moment.
    RefreshFunctionPass();
    JsonValue request = sessionHeadWithPass(Login);
    request.add("page", QString::number(page));
    request.add("testdate", recordDate);
    request.add("athleteid", athleteId);
    request.add("functitle", "savemedical");
    if (CallOrgWithData(QStringLiteral("Interface_School_Athlete_Function"), QString(), &request, data, false))
        return 0;
    DialogService::ShowMessage(CallErrorText());
    return CallErrorCode();
}

int TDM::LoadMedicalImage(const QString& athleteId, const QString& recordDate, int page, QStringList* lines)
{
    if (!lines)
        return -1;
    // Emptied before the page check, so a refused page or a failed call leaves no lines of an
    // earlier page.
    lines->clear();
    if (page < 1 || page > 6)
        return -1;
    const QString addon = QStringLiteral(" OrgID=") + TInterfaceFunc::QuotedSql(Login.orgid) + QStringLiteral(" ")
        + QStringLiteral(" and AthleteID=") + TInterfaceFunc::QuotedSql(athleteId) + QStringLiteral(" ")
        + QStringLiteral(" and TrainingDate=") + TInterfaceFunc::QuotedSql(recordDate) + QStringLiteral(" ");
    JsonValue request = JsonValue::object();
    request.add("functype", "0");
    request.add("orgid", Login.orgid);
    request.add("userid", Login.userid);
    request.add("mstaffid", Login.staffid);
    request.add("functionpass", Login.functionpass);
    request.add("tablename", "tbAthlete_Medical");
    // The page chooses the column and the addon condition the row: page 3 reads Special for the
    // given organisation, athlete and date.
    request.add("imagefield", kMedicalColumns[page - 1]);
    request.add("addon", addon);
    const JsonValue* reply = CallOrgBusy(QStringLiteral("Interface_Image_Func"), QString(), &request, false);
    if (!reply)
        return CallErrorCode();
    QString photo = FirstRowText(reply, QStringLiteral("photo"));
    // The strict decoding below rejects any character outside the Base64 alphabet, so line breaks
    // have to go first.
    photo.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    if (photo.isEmpty())
        return 0;
    const auto bytes = QByteArray::fromBase64Encoding(photo.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        return 0;
    // CR LF stands first in the pattern, so it counts as one break; with a single \r tried first,
    // "a\r\nb" would give an empty line between the two.
    QStringList read = medicalText(bytes.decoded).split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    // Only one trailing empty entry is dropped, so blank lines the user left at the end of a page
    // survive a save and a load.
    if (!read.isEmpty() && read.last().isEmpty())
        read.removeLast();
    *lines = read;
    return 0;
}

void TDM::ShowBase64Image(const QString& text, QLabel* image)
{
    // Empty or unreadable text leaves the label's present picture, unlike readStoredPicture, which
    // blanks it first.
    if (!image || text.isEmpty())
        return;
    QPixmap picture;
    if (picture.loadFromData(pictureBytes(text)))
        image->setPixmap(picture);
}

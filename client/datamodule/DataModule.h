#pragma once
// The application-wide data module: configuration, the session record, the
// one REST client and the call, reading, session, list and text services
// that every page uses.

#include "Interface_Function.h"
#include "LoginRecord.h"

#include <QDate>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QIODevice;
class QTreeWidget;
class QTreeWidgetItem;

// Round names by the round number of a schedule item, read by the LED output.
// The two tables are not aligned entry by entry; each is read by its own index.
extern const std::array<QString, 15> RoundNamesCn;
extern const std::array<QString, 15> RoundNamesEn;

class TDM : public QObject {
    Q_OBJECT

public:
    // The first command-line parameter (the start buffer keeps 19 characters).
    explicit TDM(const QString& startParameter = QString(), QObject* owner = nullptr);
    ~TDM() override;

    void DataModuleCreate(QObject* sender = nullptr);
    // The window title before a login gives the system's name.
    static QString DefaultAppTitle();
    void DataModuleDestroy(QObject* sender = nullptr);

    QString GetSignKey() const { return SignKeyText; }
    QString GetAesKey() const { return AesKeyText; }
    QString GetOpenSignKey() const { return OpenSignKeyText; }
    QString GetOpenAesKey() const { return OpenAesKeyText; }
    static int LocalHostAddress(QString& address, QString& hostName);
    int ProbePlatformHosts();
    void SaveLoginDefaults();
    void SaveVersionInfo();

    // ---- call services --------------------------------------------------
    const JsonValue* CallOrg(const QString& method, const QString& suffix, const JsonValue* json);
    const JsonValue* CallOrgBusy(const QString& method, const QString& suffix, const JsonValue* json, bool busy);
    const JsonValue* CallOrgWithData(const QString& method, const QString& suffix, const JsonValue* json,
                                     const QString& data, bool busy);
    // The data already in UTF-8 (an upload's Base64), sent without a UTF-16 copy.
    const JsonValue* CallOrgWithUtf8Data(const QString& method, const QString& suffix, const JsonValue* json,
                                         const QByteArray& dataUtf8, bool busy);
    // The same with the file's Base64 as the data, written straight into the
    // request; `unreadable` tells a file that could not be read from a failed call.
    const JsonValue* CallOrgWithFileBase64(const QString& method, const QString& suffix, const JsonValue* json,
                                           const QString& path, bool busy, bool& unreadable);
    const JsonValue* CallPlatform(const QString& method, const QString& suffix, const JsonValue* json);
    const JsonValue* CallPlatformBusy(const QString& method, const QString& suffix, const JsonValue* json,
                                      bool busy);
    const JsonValue* CallPlatformWithData(const QString& method, const QString& suffix, const JsonValue* json,
                                          const QString& data, bool busy);
    const JsonValue* CallPlatformApp(const QString& method, const QString& suffix);
    const JsonValue* PostPlatformApp(const QString& method, const QString& suffix, const JsonValue* json);
    const JsonValue* CallOrgApp(const QString& method, const QString& suffix);
    const JsonValue* CallOrgAppNoUser(const QString& method, const QString& suffix);
    const JsonValue* PostOrgApp(const QString& method, const QString& suffix, const JsonValue* json);
    const JsonValue* CallParentApp(const QString& method, const QString& suffix);

    const JsonValue* SendPlatformAppUser(const QString& method, const QString& suffix, bool busy);
    const JsonValue* SendPlatformApp(const QString& method, const QString& suffix, const JsonValue* json, bool busy);
    const JsonValue* SendOrgAppUser(const QString& method, const QString& suffix, bool busy);
    const JsonValue* SendOrgApp(const QString& method, const QString& suffix, bool busy);
    const JsonValue* SendOrgAppUserBody(const QString& method, const QString& suffix, const JsonValue* json,
                                        bool busy);
    const JsonValue* CallOrgServer(const QString& method, const QString& suffix, const JsonValue* json,
                                   const QByteArray& dataUtf8, int mode, bool busy);
    const JsonValue* CallPlatformServer(const QString& method, const QString& suffix, const JsonValue* json,
                                        const QByteArray& dataUtf8, int mode, bool busy);

    const JsonValue* ParseMessage(const QString& text);
    const JsonValue* SendParseMessage(const QString& text, bool busy);

    int CallErrorCode() const;
    QString CallErrorText() const;
    void SetLastError(int code, const QString& text);

    QString PlatformHost() const;      // the host the probe chose
    QString PlatformPortText() const;

    // ---- reply readers ----------------------------------------------------
    int RowCount(const JsonValue* reply) const;
    int RowCountMsg(const JsonValue* reply, QString& message) const;
    const JsonValue* FirstRow(const JsonValue* reply) const;
    QString FirstRowText(const JsonValue* reply, const QString& key) const;
    QString FirstRowTextMsg(const JsonValue* reply, const QString& key, QString& message) const;
    QString ValueText(const JsonValue* reply, int row, const QString& key) const;
    QString ValueTextMsg(const JsonValue* reply, int row, const QString& key, QString& message) const;
    int ValueInt(const JsonValue* reply, int row, const QString& key) const;
    int ValueIntMsg(const JsonValue* reply, int row, const QString& key, QString& message) const;
    double ValueFloat(const JsonValue* reply, int row, const QString& key) const;
    const JsonValue* ValueObject(const JsonValue* reply, int row, const QString& key) const;
    const JsonValue* ValueJson(const JsonValue* reply, int row, const QString& key) const;
    const JsonValue* ValueJsonMsg(const JsonValue* reply, int row, const QString& key, QString& message) const;
    const JsonValue* ResultRows(const JsonValue* reply);
    const JsonValue* ResultRowsMsg(const JsonValue* reply, QString& message);
    const JsonValue* FirstRowOf(const JsonValue* reply, QString& message);
    QString ResultKeyText(const JsonValue* reply, const QString& key) const;
    const JsonValue* LastRows();

    static QString ArrayText(const JsonValue* array, int row, const QString& key);
    static QString ArrayTextMsg(const JsonValue* array, int row, const QString& key, QString& message);
    static bool ArrayHasText(const JsonValue* array, int row, const QString& key);
    static int ArrayInt(const JsonValue* array, int row, const QString& key);
    static double ArrayFloat(const JsonValue* array, int row, const QString& key);
    static const JsonValue* ArrayJson(const JsonValue* array, int row, const QString& key);
    static QString ObjectText(const JsonValue* object, const QString& key);
    static QString ObjectTextMsg(const JsonValue* object, const QString& key, QString& message);
    static int ObjectInt(const JsonValue* object, const QString& key);
    // A whole reply envelope; InterfaceCode::InvalidData for a Ret that is
    // not an integer.
    static int ReadRetMsg(const JsonValue* envelope, QString& message);

    // ---- documents through the on-site results client ---------------------
    // 0 on success; -999 for a refused argument or a failed binding (after its
    // message); otherwise the client's code, readable through CallErrorText.
    // An empty path clears the stored document of that kind.
    int UploadSportDocument(int docType, const QString& path, const QString& orgId, const QString& gameId,
                            const QString& sportId);
    int UploadGameDocument(int docType, const QString& path, const QString& orgId, const QString& gameId);
    int UploadResultDocument(const QString& path, const QString& gameId, const QString& sportId, int& scheduleId);

    // Entry change lists from a workbook, one on-site client per call: 0 on
    // success, -999 when the client cannot be bound to the game, else the
    // sheet upload's code (after its message).
    int UploadExamSiteList(const QString& path, const QString& gameId);
    int UploadGradeList(const QString& path, const QString& gameId);
    int UploadCancelList(const QString& path, const QString& gameId);
    // A game's special entry list from a workbook.
    int ImportGameSpecialLists(const QString& path, const QString& orgId, class QLabel* progress, int listKind,
                               bool whiteList, int athleteType, const QString& sportId, int gameId);

    const JsonValue* QuerySql(const QString& fields, const QString& sql);
    const JsonValue* QueryPlatformSql(const QString& fields, const QString& sql);
    int ExecuteOrgSql(const QString& sql);
    int ExecutePlatformSql(const QString& sql);

    static QString StreamToBase64(QIODevice* stream);
    // A file's Base64, read and encoded piece by piece so a large upload is
    // never held as bytes and as text at once; false when it cannot be read.
    static bool FileToBase64(const QString& path, QByteArray& base64);
    // Appends; false where the file cannot be read whole.
    static bool AppendFileBase64(const QString& path, QByteArray& out);
    static bool AppendFileBase64(const QString& path, TRequestBody& out);
    static qsizetype Base64Size(qint64 bytes);
    static int ConfirmDialog(const QString& question);

    // ---- session services -------------------------------------------------
    static int CheckPasswordStrength(const QString& password, QString& message);
    QString ServerDateText(QChar separator);
    QString ServerDateTimeText(const QString& format);
    QString RefreshFunctionPass();
    QString ReadFunctionPass(const QString& orgId, const QString& staffId);
    void SetOrgServerHost(const QString& host);
    void SetOrgServerAddress(const QString& host, int port);
    void SetOrgServerUrl(const QString& host, const QString& port);
    void SetParentServerUrl(const QString& host, const QString& port);
    void SetUnitServerUrl(const QString& host, const QString& port);
    void SetPlatformServerUrl();
    static QString EncodeBase64Text(const QString& text);
    static QString DecodeBase64Text(const QString& text);
    int RequestSmsCode(const QString& mobile);
    QString GetPlatformWebAddress();
    bool RestartWindows();

    // ---- list, text and date helpers ----------------------------------------
    int FillStringsFromSql(QStringList& list, const QString& column, const QString& sql, bool append);
    int FillComboFromSql(QComboBox* combo, const QString& column, const QString& sql, bool append);
    int FillComboFromSqlWithIds(QComboBox* combo, const QString& column, const QString& sql, bool append,
                                const QString& idColumn, QStringList* ids);
    int FillComboEditFromSql(QComboBox* combo, const QString& column, const QString& sql, bool append);
    int FillComboEditFromSqlWithIds(QComboBox* combo, const QString& column, const QString& sql, bool append,
                                    const QString& idColumn, QStringList* ids);
    static int FillComboEditFromArray(QComboBox* combo, const QString& column, const JsonValue* rows, bool append);
    static int FillComboEditFromArrayWithIds(QComboBox* combo, const QString& column, const JsonValue* rows,
                                             bool append, const QString& idColumn, QStringList* ids);
    static int FillComboFromArrayWithIds(QComboBox* combo, const QString& column, const JsonValue* rows,
                                         bool append, const QString& idColumn, QStringList* ids);
    static void FillComboFromStrings(QComboBox* combo, const QStringList& list);

    static int IndexOfComboText(QComboBox* combo, const QString& text);
    static int IndexOfComboEditText(QComboBox* combo, const QString& text);
    static int SelectComboText(QComboBox* combo, const QString& text);
    static int SelectComboEditText(QComboBox* combo, const QString& text);
    static int IndexOfText(const QStringList* list, const QString& text);
    static int SelectComboById(QComboBox* combo, const QStringList& ids, const QString& id);
    static int SelectComboEditById(QComboBox* combo, const QStringList& ids, const QString& id);
    static void SetComboIndex(QComboBox* combo, int index);
    static void SetCheckBox(QCheckBox* box, int value);

    // ok is false for a part after the first that is not an integer.
    static double VersionNumber(const QString& text, bool* ok = nullptr);
    static QString SubText(const QString& text, int start, int count);
    static void SplitText(const QString& text, const QString& separator, QStringList& list);
    void SplitToSharedList(const QString& text, const QString& separator);
    static QString ReplaceText(const QString& text, const QString& oldText, const QString& newText);
    static QString ReplaceInText(const QString& text, const QString& oldText, const QString& newText);

    using WorkCallback = std::function<void()>;
    using ProgressCallback = std::function<void(int)>;
    void SetOnWorkStart(WorkCallback cb);
    void SetOnWorkEnd(WorkCallback cb);
    void SetOnWorkProgress(ProgressCallback cb);
    void NotifyWorkStart();
    void NotifyWorkEnd();
    void NotifyWorkProgress(int item);

    static QString TodayText(int mode);
    static QString EnglishDateOfText(const QString& text, bool noWeekday);
    static QString EnglishDateText(bool noWeekday, const QDate& date);

    // ---- organisation logos ------------------------------------------------
    // Picture types: 2 the client title picture, 3 the client emblem. Always 0.
    int FetchOrgLogoToFile(const QString& orgId, int pictureType, QString& filePath);

    // ---- QR pictures -----------------------------------------------------------
    // The picture goes into the label's pixmap; an empty text only whitens it.
    void ShowQrCode(const QString& text, class QLabel* image);
    void DrawQrCode(const QString& text, int moduleSize, class QLabel* image);
    static void DrawQrModule(class QImage& bitmap, int left, int top, int size, bool dark);

    // ---- face service --------------------------------------------------------
    QString RefreshFaceToken();

    // ---- report library ------------------------------------------------------
    // Bound on the first wrapper call; every wrapper does nothing while the
    // library or its export is missing.
    void LoadReportModule();
    void CloseReportModule();
    void SetMainWindowRect(int left, int top, int width, int height);
    static void OpenExportedFile(const QString& path);
    // A file the client wrote, opened with the desktop's viewer; where none
    // opens it, or it took a free name beside a file the user made or changed
    // (renamed), the user is told where it lies. False when not opened.
    static bool OpenWrittenFile(const QString& path, bool renamed = false);
    // What a folder held before an export wrote into it: each entry's name
    // with its kind, size and times.
    struct TFolderMark {
        QString Folder;
        QSet<QString> Entries;
    };
    static TFolderMark MarkFolder(const QString& folder);
    // The folder opened for the user. Where nothing opens it, the user hears
    // where the files were saved, but only when something was written into
    // it since the mark: an export that saved nothing (an empty table, a
    // cancelled dialog, no photo) is never announced as saved.
    static bool OpenWrittenFolder(const TFolderMark& before);
    bool ReportModuleBound() const;

    // ---- what the libraries hold about the session ----------------------------
    // Every bound library (report, fingerprint, the plug-in host's) is told
    // the session again: the signed-in values at every login and change of
    // role, an empty session at a logout, which also closes the report window
    // with the last user's paper. A library bound later takes the same values.
    enum class LibrarySession { SignedIn, SignedOut };
    void TellLibrariesSession(LibrarySession session = LibrarySession::SignedIn);
    // The record the libraries are told: the login's, or after a logout an
    // empty one (no server, user, role or unit).
    const LoginRecord& LibrarySessionRecord() const;

    void ShowReportForm();
    void SetReportPrintTitle(const QString& title);
    void SetReportOrientation(int orientation);
    void InitReportPaper(const QString& title);
    void AddReportTextLine(const QString& text, int textStyle, int paragraphStyle);
    void InitReportTable(const QString& title, const QString& columnSpec, int cellTextStyle, int borderWidth,
                         int cellBorderMode);
    void AddReportTableRow(const QStringList& row, quint8 verticalAlignment);
    void WriteReportTable(int headingRows);
    void AddReportPageBreak();
    void FinishReportPaper();
    void SaveReportToExcel();
    void SaveReportToExcelDir(const QString& folder);
    void ShowCommonTable(const QString& sql, const QString& fields, const QString& headers, const QString& columnSpec,
                         const QString& heading1, const QString& title, const QString& heading2,
                         const QString& heading3, int writerFlag, int orientation, int firstColumnWidth);
    void ShowCommonTableShort(const QString& sql, const QString& fields, const QString& headers,
                              const QString& columnSpec, const QString& title, const QString& heading2,
                              int orientation);
    void ShowCommonTableBrief(const QString& sql, const QString& fields, const QString& headers,
                              const QString& columnSpec, const QString& heading1, const QString& title,
                              const QString& heading2, int orientation);
    // Rows: a JSON array of row objects; the caller keeps it.
    void ExportTableToPdf(const JsonValue* rows, const QString& fields, const QString& headers,
                          const QString& columnSpec, const QString& heading1, const QString& title,
                          const QString& heading2, const QString& heading3, int writerFlag, int orientation,
                          int firstColumnWidth);
    void ExportTableToPdfShort(const JsonValue* rows, const QString& fields, const QString& headers,
                               const QString& columnSpec, const QString& title, const QString& heading2,
                               int orientation);
    void ExportTableToExcel(const JsonValue* rows, const QString& fields, const QString& headers,
                            const QString& columnSpec, const QString& heading1, const QString& title,
                            const QString& heading2, const QString& heading3, int writerFlag, int orientation,
                            int firstColumnWidth);
    void ExportTableToExcelShort(const JsonValue* rows, const QString& fields, const QString& headers,
                                 const QString& columnSpec, const QString& title, const QString& heading2,
                                 int orientation);
    void ExportQueryToPdf(const QString& sql, const QString& fields, const QString& headers,
                          const QString& columnSpec, const QString& heading1, const QString& title,
                          const QString& heading2, const QString& heading3, int writerFlag, int orientation,
                          int firstColumnWidth);
    void ExportQueryToPdfShort(const QString& sql, const QString& fields, const QString& headers,
                               const QString& columnSpec, const QString& title, const QString& heading2,
                               int orientation);
    void ShowJumpTableReport(const QString& text1, const QString& text2, const QString& text3,
                             const QString& text4, const QString& text5, const QString& text6,
                             const QString& text7, const QString& text8, int number, const QString& text9);
    void ShowDetailsPaperReport(const QString& text1, const QString& text2, const QString& text3,
                                const QString& text4, const QString& text5, const QString& text6,
                                const QString& text7, int detailsOrientation);
    void ExportTextPaper(const QString& title, const QString& text);
    void ExportTextDoc(const QString& title, const QString& text);
    void ExportAthleteList(const QString& orgId, const QString& unitName, const QString& sportName,
                           const QString& extraCondition, const QString& enrollYear, const QString& title,
                           int kindSelector, int layoutType);
    void ShowAthleteListReport(const QString& orgId, const QString& unitName, const QString& sportName,
                               const QString& extraCondition, const QString& enrollYear, const QString& title,
                               int kindSelector, int layoutType, const QString& groupFields);
    void ShowGameReport(int reportType, const QString& orgId, int gameId, const QString& sportId, int dataSet);
    void ShowLogTotalReport(int reportType, const QString& text1, const QString& text2, const QString& text3,
                            const QString& text4, const QString& text5);
    void ShowAthleteTotalReport(int reportType, const QString& orgId, const QString& enrollYear,
                                const QString& unit, const QString& sport, const QString& extraCondition);
    // The same report written to a file: a type above 2000 asks for a workbook.
    void ExportAthleteTotalReport(int reportType, const QString& orgId, const QString& enrollYear,
                                  const QString& unit, const QString& sport, const QString& extraCondition);
    void ShowCoachTotalReport(int reportType, const QString& text1, const QString& text2, const QString& text3,
                              const QString& text4, const QString& text5, const QString& text6);
    void ShowAthleteCoachReport(int reportType, const QString& orgId, const QString& personId);
    void ExportVrsReportPdf(int reportType, const QString& orgId, int gameId, const QString& sportId,
                            int scheduleId, int heatNumber);
    static int ReducedReportType(int reportType);

    // ---- fingerprint library ---------------------------------------------------
    // Callbacks are kept here and handed to the library while binding, or at
    // once when it is bound already.
    using FingerFormEvent = std::function<void()>;
    using FingerWorkEnd = std::function<void(int result)>;
    using FingerMatch = std::function<void(int deviceKind, const QString& athleteId, const QString& fingerName)>;
    void SetFingerAfterMatchFail(FingerMatch callback);
    void SetFingerAfterMatchOK(FingerMatch callback);
    void SetFingerAfterWorkEnd(FingerWorkEnd callback);
    void SetFingerAfterFormShow(FingerFormEvent callback);
    void SetFingerAfterFormHide(FingerFormEvent callback);
    void StartFingerMatch(const QString& athleteId, const QString& title);
    void StartFingerTake(const QString& athleteId, const QString& title, int slot);
    // A bound library is no failure: returns without a change or a message.
    void LoadFingerModule();
    void QuitFingerModule();
    bool FingerModuleBound() const;

    // ---- pictures, photos, logos, documents, sounds, identity cards ------------
    // Decodes a Base64 (MIME) picture into the label; an empty text leaves it.
    static void ShowBase64Image(const QString& text, class QLabel* image);
    // (media services: declared below this line)

    // Local result codes of the picture, upload and document services.
    static constexpr int PictureNotWritten = -91;  // file could not be written
    static constexpr int PictureFileUnreadable = -92;
    static constexpr int FaceNotCompared = -93;    // the face service gave no score
    static constexpr int PictureFileTooLarge = -94;
    static constexpr int NoPictureStream = -96;
    static constexpr int NoPictureStored = -97;  // the server holds no photo: no file written
    // Picture files are read whole into memory and sent in one request.
    static constexpr qint64 MaxPictureFileBytes = 10 * 1024 * 1024;
    // The whole file as Base64: 0, PictureFileUnreadable or PictureFileTooLarge.
    static int ReadPictureFileBase64(const QString& path, QString& base64);

    // Face comparison: 0 the faces match (score 80 or more), -999 they do not,
    // FaceNotCompared when the service gave no usable score (an outage is not
    // a mismatch); the service's code and text stay in CallErrorCode/Text.
    // Mode 1 compares with an identity-card photo, any other with a live one.
    int CompareFaces(const QString& livePhoto, const QString& referencePhoto, int mode);
    int CompareFaceToIdCard(const QString& livePhoto, const QString& cardPhoto);
    int CompareLiveFaces(const QString& livePhoto, const QString& registeredPhoto);
    const JsonValue* CallFace(const QString& method, const JsonValue& array);
    const JsonValue* PostFace(const QString& method, const JsonValue& array);
    const JsonValue* CallFaceBusy(const QString& method, const JsonValue& array, bool busy);
    const JsonValue* PostFaceBusy(const QString& method, const JsonValue& array, bool busy);

    // Photo uploads from files: 0, PictureFileUnreadable, PictureFileTooLarge
    // or the failed call's code; each shows its own message.
    int ImportStaffPhotoFile(const QString& path, const QString& orgId, const QString& schoolId,
                             const QString& athleteId, int staffType);
    int ImportGameAthletePhotoFile(const QString& path, const QString& orgId, const QString& gameId);
    int ImportAthletePhotoFile(const QString& path, const QString& orgId, const QString& schoolId, int athleteType);

    // Stored pictures. The image may be null; the stream is the caller's and
    // keeps the decoded bytes. 0 also when nothing is stored.
    int LoadAthletePhoto(const QString& athleteId, int photoType, class QLabel* image);
    int FetchAthleteGamePhoto(const QString& athleteId, class QBuffer* stream, class QLabel* image);
    int FetchRefreshedGamePhoto(const QString& athleteId, class QBuffer* stream, class QLabel* image);
    int LoadStaffPhotoByType(const QString& staffId, class QLabel* image, int photoType, const QString& photoId);
    int FetchStaffPhoto(const QString& staffId, class QBuffer* stream, class QLabel* image);
    int FetchGameStaffPhoto(const QString& staffId, class QBuffer* stream, class QLabel* image);
    int SaveAthleteGamePhotoToFile(const QString& athleteId, const QString& path, class QLabel* image);
    int SaveRefreshedGamePhotoToFile(const QString& athleteId, const QString& path, class QLabel* image);
    int SaveStaffPhotoToFile(const QString& staffId, const QString& path, class QLabel* image);
    int SaveGameStaffPhotoToFile(const QString& staffId, const QString& path, class QLabel* image);
    // Medical record pages 1..6; -1 without a list or for another page.
    int SaveMedicalRecord(const QString& athleteId, const QString& recordDate, int page, const QStringList* lines);
    int LoadMedicalImage(const QString& athleteId, const QString& recordDate, int page, QStringList* lines);
    // The standard photo (type 0) of the athlete LoadAthletePhoto last loaded.
    QString CurrentAthletePhoto;

    // Organisation, game and sport pictures. Loads always return 0; sets and
    // clears hand the failure text back in errorText.
    int LoadOrgLogo(const QString& orgId, int pictureType, class QLabel* image);
    int SetOrgLogo(const QString& orgId, const QString& userOrgId, const QString& path, int pictureType,
                   QString& errorText);
    int ClearOrgLogo(const QString& orgId, int pictureType, QString& errorText);
    int SetGameLogo(const QString& orgId, const QString& gameId, const QString& path, int pictureType,
                    QString& errorText);
    int ClearGameLogo(const QString& orgId, const QString& gameId, int pictureType, QString& errorText);
    int SetSportLogo(const QString& orgId, const QString& gameId, const QString& sportId, const QString& path,
                     QString& errorText);
    int ClearSportLogo(const QString& orgId, const QString& gameId, const QString& sportId, QString& errorText);
    int LoadSportLogo(const QString& orgId, const QString& gameId, const QString& sportId, class QLabel* image);
    int LoadGameLogo(const QString& orgId, const QString& gameId, int pictureType, class QLabel* image);

    // Documents and prompt sounds. A document reaches the user only as a
    // file this client wrote under a bare name, or as an http/https address.
    // The path of the complete download, opened or, where nothing opens it,
    // announced with where it lies; "" when no file arrived.
    QString DownloadAndOpenFile(const QString& address, const QString& fileName);
    // 0, PictureNotWritten for a document that could not be written or
    // opened, or the failed call's code; shows its own messages.
    int FetchReportDocument(int gameId, const QString& sportId, int reportType);
    // The reply of a report document call: the document written and opened,
    // or its address opened; results and messages as FetchReportDocument.
    int OpenReportDocument(const JsonValue* reply);
    const JsonValue* FetchResultDocument(int gameId, const QString& sportId, int scheduleId, int docType,
                                         int returnDoc, int mode);
    static QString DocumentExtension(int docType);
    // The bytes of a document the server sends as Base64: line breaks
    // between its lines are skipped; any other character outside Base64, or
    // nothing to decode, is no document (false, bytes empty).
    static bool DocumentBytes(const QString& content, QByteArray& bytes);
    // The program's own folder under Documents for the documents the server
    // sends, so that none replaces a file of the user's; "" without Documents.
    QString ServerDocumentsFolder() const;
    // The bytes written whole into folder (made, and taken as the client's
    // own) under the server's name reduced to a bare document name and cut to
    // what the file system takes, its extension kept; the client's own
    // untouched earlier file of that name is replaced, one the user made or
    // changed stays and the bytes take the first free name "name(2).ext" …
    // (renamed set), one with the same bytes is kept as it is (TTargetFile,
    // kept as there). The path they are found under, or "" after the refusal
    // has been shown. An owner-only file is readable by the user alone from
    // its first byte.
    QString SaveServerDocument(const QString& folder, const QString& fileName, const QByteArray& bytes,
                               bool ownerOnly = false, bool* renamed = nullptr,
                               const QStringList& kept = {}) const;
    // The one writer of files the client makes for the user: written by
    // SaveServerDocument into ServerDocumentsFolder(), then opened, or where
    // nothing opens it the user is told where it lies; the path written, or ""
    // after the refusal has been shown.
    QString SaveAndOpenDocument(const QString& fileName, const QByteArray& bytes, bool ownerOnly = false) const;
    // A QR picture saved as PNG under fileName by SaveAndOpenDocument; an
    // empty picture saves nothing. False when nothing was written.
    bool SaveQrPicture(const class QLabel* image, const QString& fileName) const;
    void PlaySoundFile(const QString& fileName);
    QString WorkingFolder() const;
    QString DocumentsFolderPath() const;

    // Identity-card records of the card frame.
    int RegisterAthleteFromIdCard(struct IDCardDataStru& card, int athleteType, QString& athleteId,
                                  const QString& sport, const QString& unit);
    int SaveIdCardInfo(struct IDCardDataStru& card, const QString& athleteId);
    int ReadStoredIdCard(const QString& athleteId, struct IDCardDataStru& card, QString& message);
    int DeclareNewAthlete(const QString& athleteId);

    // Workbook imports of the pages' drop areas: -1 when the workbook was
    // refused, 0 once its rows were run or the user declined. Progress and
    // the summary go into the label (may be null). The card-number,
    // national-registration, bone-age, culture and physical-test imports are
    // still to come: each says so and returns -1.
    int ImportCardNumbers(const QString& path, const QString& orgId, class QLabel* progress, const QString& schoolId);
    int ImportNationalRegistration(const QString& path, const QString& orgId, class QLabel* progress);
    int ImportBoneAge(const QString& path, const QString& orgId, class QLabel* progress);
    int ImportCultureResults(const QString& path, const QString& orgId, class QLabel* progress);
    int ImportFitnessResults(const QString& path, const QString& orgId, class QLabel* progress);
    // Registration, training-camp entry or withdrawal, by the file name.
    int ImportAthleteRegistration(const QString& path, const QString& orgId, class QLabel* progress,
                                  const QString& schoolId, int athleteType);
    // The frame every workbook import runs with its rules.
    int RunWorkbookImport(const QString& path, const struct TImportRules& rules, class QLabel* progress);
    // One import at a time: the frame runs rows with events processed.
    bool WorkbookImportRunning() const { return ImportRunning; }
    // The start marker of the imports: 0 after every start (no spreadsheet
    // program is started).
    int OleStartCode = 0;

Q_SIGNALS:
    // An import started (true) or ended (false): pages disable their drop areas.
    void WorkbookImportRunningChanged(bool running);

public:

    // ---- tree and list builders --------------------------------------------------
    // (builders: declared below this line)
    // Tree builders rebuild the whole control in one call; the node data of an
    // item (TreeNodeData) is read back with TreeItemJson by exact key.
    // Entry tree: root, group, event, team, entry, athlete (level 6, node data).
    void FillEntryTree(QTreeWidget* tree, const QString& orgId, int gameId, const QString& sportId,
                       const QString& groupId, const QString& eventId, const QString& unitName, int dataSet);
    // Black (whiteList false) or white list of one type; extraCondition is
    // appended to the conditions as it stands.
    void FillIdCardListTree(QTreeWidget* tree, const QString& orgId, int gameId, bool whiteList, int listType,
                            const QString& extraCondition);
    void FillScoreTypeTree(QTreeWidget* tree, const QString& orgId, int gameId);
    void FillGroupAgeTree(QTreeWidget* tree, const QString& orgId, int gameId, const QString& sportId);

    static QString RegistrationStatusText(int athleteType, int enrollType, int status);
    int SportGroupCount(const QString& orgId, int gameId, const QString& sportId);
    // gameOrGroupNo: the collection group number for check type 38, else the game id.
    int SendVerifyResult(const QString& athleteId, int gameOrGroupNo, int verifyType, int verifyMode,
                         const QString& method, bool passed);
    int SendGroupVerify(const QString& athleteId, int groupNo, const QString& method);
    int ReadStaffGroupNo();

    // Rule tree: the game item, then sports, age groups, events; returns the
    // game item and sets level to 4 when built.
    QTreeWidgetItem* FillGameRuleTree(QTreeWidget* tree, const QString& orgId, int gameId, int& level);
    static JsonValue TreeItemJson(const QTreeWidgetItem* item);
    static QTreeWidgetItem* FindGameTreeItem(QTreeWidget* tree, const QString& gameId, const QString& sportId,
                                             const QString& groupId);
    static QTreeWidgetItem* SelectGameTreeItemByIds(QTreeWidget* tree, const QString& gameId,
                                                    const QString& sportId, const QString& groupId);
    static QTreeWidgetItem* SelectGameTreeItem(QTreeWidget* tree, const QString& gameId, const QString& sportId);

    // ---- schedule, document, award, coach, staff and lookup lists ---------------
    // (lists builders: declared below this line)
    // List-view items: Text is the item's text; Detail, ButtonText and the
    // named data values (an object of texts) ride on these roles.
    static constexpr int ListDetailRole = Qt::UserRole + 40;
    static constexpr int ListButtonTextRole = Qt::UserRole + 41;
    static constexpr int ListDataRole = Qt::UserRole + 42;
    static QString ListItemDetail(const class QListWidgetItem* item);
    static QString ListItemButtonText(const class QListWidgetItem* item);
    static QString ListItemData(const class QListWidgetItem* item, const char* name);
    // A whole decimal number for SQL text; false leaves sql untouched.
    static bool SqlIntegerText(const QString& text, QString& sql);

    void FillScheduleTree(QTreeWidget* tree, const QString& orgId, int gameId, const QString& sportId, int& level);
    void FillProcessingDocs(class QListWidget* list, const QString& orgId, const QString& gameId,
                            const QString& sportId, const QString& scheduleId, int mode);
    void FillAwardEvents(class QListWidget* list, const QString& orgId, const QString& gameId,
                         const QString& sportId);
    void FillRankLists(class QListWidget* list, const QString& orgId, const QString& gameId, const QString& sportId,
                       const QString& scheduleId, int docType);
    int FillCoachTree(QTreeWidget* tree, const QString& schoolId, const QString& caption, int& level);
    int FillGameResultTree(QTreeWidget* tree, const QString& schoolId, const QString& caption, int& level);
    int FillStaffStatisticsTree(QTreeWidget* tree, const QString& schoolId, const QString& caption, int& level);
    // The class rank (1-9) of a game class text as SQL, on the given column.
    static QString GameClassRankSql(const QString& column);

    // A timer tick shows a failure only once until a call succeeds again.
    int RecalcSchoolScore(const QString& orgId, const QString& gameId, bool timerTick = false);
    int SumSportScore(const QString& orgId, const QString& gameId, const QString& sportId);
    bool SchoolScoreFailureShown = false;

    // The result pages' game list (Interface_Get_GameList of the login):
    // the names fill the box, the ids, organisations and web addresses the
    // lists beside it, all emptied first.
    void FillResultGameList(QComboBox* combo, const QString& functitle, const QString& listmode, QStringList& ids,
                            QStringList& orgIds, QStringList& webAddresses);
    const JsonValue* OrgSportsList();
    const JsonValue* AthleteSportList(int athleteType, int gameId);
    const JsonValue* AthleteSportListOfSchool(int athleteType, int gameId, const QString& schoolId);
    const JsonValue* DelegationList(int athleteType, int gameId);
    const JsonValue* SchoolList(const QString& name);
    const JsonValue* PortalList(const QString& subCommand);
    const JsonValue* PlatformPortalList(const QString& subCommand);
    const JsonValue* CoachDelegationList();
    const JsonValue* CoachSportList();
    const JsonValue* PhotoTitleList(int staffType);
    const JsonValue* SchoolPowerList(const QString& schoolId);
    const JsonValue* UserPowerList(int staffType);

    // ---- members ---------------------------------------------------------------
    std::unique_ptr<TInterfaceFunc> InterfaceClient;
    LoginRecord Login;
    QList<QIcon> ImageList1;  // the shared pictures, by index
    // The icon-theme name behind an index of ImageList1; empty for an index
    // that shows no picture.
    static QString ImageThemeName(int index);
    static QList<QIcon> BuildImageList();

    QString StartOrgId;
    QString ProgramVersion = QStringLiteral("9.0.2024.0401");
    QString DactyraVersion, TabulonVersion, SchoolVersion, EnrollVersion, ResultVersion, SpareModuleVersion;
    // Stored copies: Dactyra, Tabulon, School, Enroll, Result.
    std::array<QString, 5> SavedVersions;
    bool AutoShowPhoto = false;
    QString ProgramFolder;
    QString DocumentsFolder;
    QString VersionsFilePath;
    QString RegistryKeyPath;
    QString LocalIp = QStringLiteral("127.0.0.1");
    QString PlatformText = QStringLiteral("WIN32");
    std::array<QString, 10> PlatformHosts;
    int PlatformHostIndex = 0;
    int PlatformPort = 6818;
    std::array<int, 4> PluginPorts{6859, 6858, 6809, 6808};
    struct Rect {
        int left = 0, top = 0, width = 800, height = 600;
    } MainWindowRect;
    QString CurOrgID;
    int SaveUserPass = 0;
    QString Saved_UserID;
    QString Saved_Password;
    QStringList ChangeLog;
    QStringList WorkList;
    WorkCallback OnWorkStart, OnWorkEnd;
    ProgressCallback OnWorkProgress;
    int IdleCount = 0;
    int HomeRefreshCount = 0;
    int GameToOpen = -1;
    QString GameOrgId;
    QString AthletePhotoText;

    // Base addresses of the designed REST components (they send nothing).
    QString RESTClient_Org, RESTClient_Parent, RESTClient_Unit, RESTClient_Quorvane;

private:
    // The report and fingerprint libraries' handles and entry tables.
    struct ReportBinding;
    struct FingerBinding;
    std::unique_ptr<ReportBinding> Report;
    std::unique_ptr<FingerBinding> Finger;
    bool LibrariesSignedOut = false;
    bool ImportRunning = false;

    void FillChangeLog();
    QString OrgPortText() const { return Login.serverporttext; }

    QString SignKeyText, AesKeyText, OpenSignKeyText, OpenAesKeyText;
};

extern TDM* DM;

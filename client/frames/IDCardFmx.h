/*
 * Holds one card record, one reader and the flags of the reading cycle in a widget that a page
 * drives through setters, start and stop calls and callbacks. The target, work mode and callbacks
 * are set first, then StartReading begins the cycle. The inline getters read the same record and
 * flags directly, so their answers change as the cycle moves on.
 */
#pragma once
// TIDCard_Frame: the client's frame for the resident identity-card reader.
// A page embeds one, sets it up, starts it and gets each card laid on the
// reader: as a bare identity number through a callback, or through the
// frame's own server step by work mode (register, declare, link, update).

#include "IDCard_Frame.h"

#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>
#include <memory>

class IdCardReader;
class QLabel;
class QPushButton;
class QTimer;

struct IDCardWorkFlags {
    qint32 state = 0;
};

class TIDCard_Frame : public QWidget {
    Q_OBJECT

public:
    explicit TIDCard_Frame(QWidget* parent = nullptr);
    // Defined out of line because reader is a unique_ptr to a class this header merely
    // forward-declares: deleting it needs the full class, which the source file must include.
    ~TIDCard_Frame() override;

    using RegisteredCallback = std::function<void(const QString& athleteId, const QString& name, const QString& unit,
                                                  const QString& sport)>;
    using AthleteCallback = std::function<void(const QString& athleteId)>;
    using IdNumberCallback = std::function<void(const QString& idNumber)>;
    using EventCallback = std::function<void()>;

    // ---- host interface ------------------------------------------------------
    void SetupReaderFrame(int athleteType, const QString& unit, const QString& sport, int fieldFontSize, int flag,
                          QWidget* hostPanel);
    void SetRegistrationTarget(int athleteType, const QString& unit, const QString& sport);
    void SetRegistrationTargetWithSchool(int athleteType, const QString& unit, const QString& sport,
                                         const QString& schoolId);
    void SetReaderWorkMode(int mode);
    void SetAuxMode(int value);
    void SetMaxReadFailures(int limit);
    void SetHostPanel(QWidget* panel);
    void SetFieldFontSize(int size);
    void DisableAutoClose();
    // Each of these setters replaces the callback held before, so one listener per event is kept.
    // An empty function leaves the member empty; calling an empty std::function throws, so test
    // the member before a call.
    void SetAfterRegistered(RegisteredCallback callback) { afterRegistered = std::move(callback); }
    void SetAfterCardSaved(AthleteCallback callback) { afterCardSaved = std::move(callback); }
    void SetAfterDeclared(AthleteCallback callback) { afterDeclared = std::move(callback); }
    void SetAfterCardUpdated(AthleteCallback callback) { afterCardUpdated = std::move(callback); }
    void SetOnIdNumberRead(IdNumberCallback callback) { onIdNumberRead = std::move(callback); }
    void SetAfterReaderStarted(EventCallback callback) { afterStarted = std::move(callback); }
    void SetAfterReaderStopped(EventCallback callback) { afterStopped = std::move(callback); }
    void SetAfterCardCleared(EventCallback callback) { afterCleared = std::move(callback); }
    void StartReading(bool continuous);
    void StopReading(int clear);
    void CloseReader();
    void SuspendReading();
    void ResumeReading();
    bool IsReading() const { return reading; }
    void ResetReadFailures() { card.ReadFailCount = 0; }
    void ClearCardFields();
    QString GetCardName() const { return card.Name; }
    QString GetCardGender() const { return card.Sex; }
    QString GetCardPhotoBase64();
    // Answers from the cardShown flag, not from the fields, so whatever fills or empties the
    // record has to keep the flag in step.
    bool HasCardData() const { return cardShown; }
    void ShowStoredCard(const QString& athleteId);
    // Nine texts of one type stand in a row, so two swapped arguments still compile; keep to the
    // order name, sex, nation, birth date, address, number, authority, validity, photo.
    void ShowCardInfo(const QString& name, const QString& sex, const QString& nation, const QString& birthDate,
                      const QString& address, const QString& idNumber, const QString& authority,
                      const QString& validity, const QString& photoBase64);
    void ShowCardFields(const QString& name, const QString& sex, const QString& nation, const QString& birthDate,
                        const QString& address, const QString& idNumber, const QString& authority,
                        const QString& validity, QIODevice* photo);

    // ---- reading cycle ---------------------------------------------------------
    int ReadIdCard();
    void ClearCardData();
    void ShowReadCard();
    void ProcessIdCard(const QString& idNumber);
    // The timer and click handlers are not declared as slots, so connect them by member pointer or
    // lambda; the string form SLOT() would not find them at run time.
    void ReadIDCardTimerTimer();
    void AutoCloseTimerTimer();
    void btnCloseClick();
    void btnStopClick();
    void btnCancelIDCardClick();

    // The address as shown: broken into two lines after 29 or 28 GBK bytes.
    static QString SplitAddress(const QString& address);
    // The reader the settings name; tests and the demo give a simulated one.
    void SetReader(std::unique_ptr<IdCardReader> reader);
    IdCardReader* Reader();

    int WorkMode() const { return workMode; }
    int AuxMode() const { return auxMode; }
    int State() const { return work.state; }
    int AthleteType() const { return athleteType; }
    QString Unit() const { return unit; }
    QString Sport() const { return sport; }
    QString SchoolId() const { return schoolId; }
    // A reference to the live record, which cannot be copied as a whole. A later read can change
    // it under the holder, so copy the texts that must last.
    const IDCardDataStru& Card() const { return card; }

    // ---- controls ------------------------------------------------------------
    QWidget* IDCard_Layout1 = nullptr;
    QWidget* plButtons = nullptr;
    QPushButton* btnClose = nullptr;
    QLabel* lbStatus = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* ImageID = nullptr;
    QLabel *lbName = nullptr, *lbGender = nullptr, *lbNation = nullptr, *lbBirthDay = nullptr, *lbAddress = nullptr,
           *lbID = nullptr, *lbOrg = nullptr, *lbTerm = nullptr, *lbError = nullptr;
    QTimer* ReadIDCardTimer = nullptr;
    QTimer* AutoCloseTimer = nullptr;

protected:
    // Qt sends these events also when the window system minimises or restores the window, not just
    // when a page is switched; event->spontaneous() tells the two apart.
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void runReadTimer();
    QString photoFolder();
    void deleteLeftovers();
    void failedAttempt();
    bool outdated(const QString& storedValidity, const QString& storedAuthority, const IDCardDataStru& copy) const;

    int port = 0;
    bool reading = false;
    bool continuous = false;
    bool autoCloseAllowed = true;
    quint32 autoCloseInterval = 10000;
    quint32 autoCloseTickLimit = 10;
    quint32 autoCloseTicks = 0;
    int failedReadLimit = 30;
    int workMode = 0;
    int auxMode = 0;
    int athleteType = 0;
    QString unit, sport, schoolId;
    QWidget* hostPanel = nullptr;
    bool frameShowedHostPanel = false;
    bool cardShown = false;
    // Hidden with its page: cards are read again only once it shows.
    bool hiddenByHost = false;
    bool resumeWhenShown = false;
    int frameFlag = 0;
    RegisteredCallback afterRegistered;
    AthleteCallback afterCardSaved, afterDeclared, afterCardUpdated;
    IdNumberCallback onIdNumberRead;
    EventCallback afterStarted, afterStopped, afterCleared;
    // Its constructor opens Photo for reading and writing. A QBuffer has one position for both, so
    // after a write go back to 0 before reading, or take data().
    IDCardDataStru card;
    IDCardWorkFlags work;
    std::unique_ptr<IdCardReader> reader;
    // QTemporaryDir removes its folder when destroyed unless told otherwise, so files in it last
    // no longer than this object.
    std::unique_ptr<QTemporaryDir> photos;
};

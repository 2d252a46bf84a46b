#pragma once
// The identity-card frame's card record: what one read of a resident
// identity card gives, and what the data module's card services fill from the
// server. One record per frame, owned by it; the card reader itself is the
// frame's own.

#include <QBuffer>
#include <QString>

struct IDCardDataStru {
    IDCardDataStru() { Photo.open(QIODevice::ReadWrite); }
    IDCardDataStru(const IDCardDataStru&) = delete;
    IDCardDataStru& operator=(const IDCardDataStru&) = delete;

    QString AthleteID;
    QString Name;
    QString Sex;
    QString Nation;
    QString Birthday;
    QString Address;
    QString IDNumber;
    QString Department;  // issuing authority
    QString Validity;
    QString Message;     // the last error text of a failed read
    qint32 ReadFailCount = 0;
    QBuffer Photo;       // the card photo's image file bytes
    qint32 ReadStatus = 0;
};

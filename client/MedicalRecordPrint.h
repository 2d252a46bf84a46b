#pragma once
// The medical record print component of the plug-in host's third slot. The
// athlete page hands it an athlete's record dates; it writes each record's
// six sections into a paper of the report library's window.

#include <QRect>
#include <QString>

// The slot's entry points; each is empty until the host binds the component.
struct MedicalPrintEntries {
    void (*SetOrgServer)(const QString& host, int port) = nullptr;
    void (*SetPosition)(int left, int top, int width, int height) = nullptr;
    void (*ShowForm)() = nullptr;
    // newDocument 1 starts the paper with this record; 0 appends it.
    void (*MedicalPaper)(const QString& orgId, const QString& athleteId, const QString& recordDate,
                         int newDocument) = nullptr;
};

class TMedicalRecordPrint {
public:
    static MedicalPrintEntries Entries();

    // What the last set-up calls gave.
    static QString OrgServerHost();
    static int OrgServerPort();
    static QRect WindowPosition();

private:
    static void SetOrgServer(const QString& host, int port);
    static void SetPosition(int left, int top, int width, int height);
    static void ShowForm();
    static void MedicalPaper(const QString& orgId, const QString& athleteId, const QString& recordDate,
                             int newDocument);
};

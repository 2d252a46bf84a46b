/*
 * Saves a document once as ODF, converts a tiny file to get the profile set up, then times three
 * conversions of the saved file and keeps the least. Each conversion is a separate soffice
 * process, so its start-up is part of the time. Failures come back as a reason in the figure.
 */
#pragma once
// LibreOffice headless as the peer of a PDF export: the document a build
// left in the report window, written as ODF, converted with a profile of
// the benchmark's own; the best of three, the profile's set-up not counted.

#include <QFile>
#include <QFileInfo>
#include <QPdfDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTextDocumentWriter>

#include <chrono>

// A PDF that cannot be loaded counts as 0 pages.
inline int BenchPdfPages(const QString& path)
{
    QPdfDocument pdf;
    return pdf.load(path) == QPdfDocument::Error::None ? pdf.pageCount() : 0;
}

// Returns true only when a PDF came out. The time is written after a failed run too, so a caller
// must check the result before using it; a null ms skips the timing.
inline bool BenchRunSoffice(const QString& soffice, const QString& profile, const QString& input, const QString& outDir,
                            double* ms)
{
    const QString output = outDir + "/" + QFileInfo(input).completeBaseName() + ".pdf";
    // Repeated runs write to the same name. Without this removal, an earlier run's PDF would pass
    // the existence test below.
    QFile::remove(output);
    const auto start = std::chrono::steady_clock::now();
    QProcess peer;
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + profile, QStringLiteral("--headless"),
                         QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), outDir,
                         input});
    // Waits up to ten minutes; a process that never started also gives false here.
    const bool finished = peer.waitForFinished(600000);
    if (ms)
        *ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return finished && peer.exitStatus() == QProcess::NormalExit && peer.exitCode() == 0 && QFile::exists(output);
}

struct LibreOfficeFigure {
    double ms = -1;  // -1: no figure; why is in Missing
    int pages = 0;
    const char* Missing = "";
};

// document is written to folder/<name>.odt and converted there.
inline LibreOfficeFigure BenchLibreOfficeTime(const QString& folder, const QString& name, const QTextDocument* document)
{
    LibreOfficeFigure figure;
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        figure.Missing = "LibreOffice (soffice) is missing";
        return figure;
    }
    const QString odf = folder + "/" + name + ".odt";
    QTextDocumentWriter writer(odf, "odf");
    if (!document || !writer.write(document)) {
        figure.Missing = "the ODF document could not be written";
        return figure;
    }
    const QString profile = folder + QStringLiteral("/profile");
    const QString warm = folder + QStringLiteral("/warm.odt");
    QTextDocument small;
    small.setPlainText(QStringLiteral("报名名单"));
    // The result is ignored: if this run fails, the set-up falls into a timed run, and the least
    // of three can still pass over it.
    if (QTextDocumentWriter(warm, "odf").write(&small))
        BenchRunSoffice(soffice, profile, warm, folder, nullptr);
    for (int i = 0; i < 3; ++i) {
        double ms = 0;
        // The negative start value lets the first success in, and later ones must be faster: 900,
        // 700 and 800 ms leave 700. One success is enough for a figure.
        if (BenchRunSoffice(soffice, profile, odf, folder, &ms) && (figure.ms < 0 || ms < figure.ms))
            figure.ms = ms;
    }
    if (figure.ms < 0)
        figure.Missing = "LibreOffice did not convert the document";
    else
        figure.pages = BenchPdfPages(folder + "/" + name + ".pdf");
    return figure;
}

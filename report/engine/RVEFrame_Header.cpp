// The competition report's header band: the event read from the on-site
// arrangement interface, the document's title, the cached logos and the
// 3 x 3 band table in the header view.
#include "RVEFrame.h"

#include "VRS_Function.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>

#include <cmath>
#include <memory>
#include <set>

namespace {

// An id as a bare file-name part: no separators, dots or control characters.
QString bareNamePart(const QString& id)
{
    // Letters of any script, digits, "_" and "-" stay, and everything else is dropped without a
    // substitute: "A.3/x" becomes "A3x". An id with none of these characters gives an empty part.
    QString out;
    for (const QChar ch : id)
        if (ch.isLetterOrNumber() || ch == QLatin1Char('_') || ch == QLatin1Char('-'))
            out += ch;
    return out;
}

// The bindings whose logos were fetched since the library was loaded; a
// changed logo reaches the first band of each binding in a run.
std::set<QString>& fetchedLogos()
{
    static std::set<QString> keys;
    return keys;
}

// Reads one field of the client's current reply as a number. Blanks around it are ignored, and an
// empty or non-numeric text gives 0, so a missing flag reads as not set.
int intOf(TSQLServerFunc& client, const char* key)
{
    bool ok = false;
    const int value = client.ResultField(QLatin1String(key))->AsString().trimmed().toInt(&ok);
    return ok ? value : 0;
}

}  // namespace

// Mode 0 also turns off what depends on the band: HasPageNote becomes false, and printed pages
// carry the title line again. The view is made writable only while it is emptied.
void TRVE_Frame::LeaveHeaderBandMode()
{
    HeaderBandMode = 0;
    rveHeader->SetReadOnly(false);
    rveHeader->Clear();
    rveHeader->Format();
    rveHeader->SetReadOnly(true);
    rveHeader->hide();
}

QString TRVE_Frame::LogoFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/logos");
}

// Adds to what the cell already holds, so several calls for one cell build up its lines in call
// order. A missing table or an index outside it is ignored without a message.
void TRVE_Frame::WriteCellText(const QString& text, int row, int col, int textStyle, int paraStyle)
{
    if (!CurrentTable.Item || row < 0 || col < 0 || row >= CurrentTable.Item->RowCount()
        || col >= CurrentTable.Item->ColCount())
        return;
    CurrentTable.Item->Cell(row, col).AddTextNLA(text, textStyle, paraStyle, paraStyle);
}

// A blank name, a file that does not exist, a bad cell index or an image that cannot be decoded
// leaves the cell without a picture and reports nothing, so a missing logo never stops the header.
void TRVE_Frame::WriteCellPicture(const QString& fileName, int row, int col, int paraStyle)
{
    const QString name = fileName.trimmed();
    if (name.isEmpty() || !QFileInfo::exists(name) || !CurrentTable.Item || row < 0 || col < 0
        || row >= CurrentTable.Item->RowCount() || col >= CurrentTable.Item->ColCount())
        return;
    QImageReader reader(name, "jpeg");
    QImage picture = reader.read();
    if (picture.isNull())
        return;
    // In band mode the picture is forced to 80 x 80 pixels, even if that distorts it, so the size
    // of the logo file cannot change the layout of the band.
    if (HeaderBandMode == 1)
        picture = picture.scaled(80, 80, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    CurrentTable.Item->Cell(row, col).AddPicture(QStringLiteral("photo"), picture, paraStyle);
}

// Returns 0 when the band is built, -999 without a client, -997 without a bound sport, and -998
// without a bound organisation, without rows in the reply or when the table cannot be started. Any
// other value is the code of GetEventSchedule, passed on unchanged.
int TRVE_Frame::LoadReportHeader(int scheduleId, int heatNo, const QString& kindText)
{
    if (!DataClient1)
        return -999;
    TSQLServerFunc& client = *DataClient1;
    if (!client.IsOrgBound())
        return -998;
    const QString orgName = client.GetOrgName();
    if (!client.IsSportBound()) {
        NewTitledTextPaper(orgName, QStringLiteral("请先指定报表赛事！"));
        return -997;
    }
    // The mode has to be set before the logos are written, because WriteCellPicture scales them
    // only in mode 1.
    HeaderBandMode = 1;
    // 12 mm is the base margin: the page layouts take (BottomMarginMM - 12) * 24 as the extra room
    // over the footer, so this value gives none.
    BottomMarginMM = 12;
    PageNoteText.clear();
    LanguageType = client.GetLanguageType();
    // These are text style numbers, not point sizes. Language 0, the Chinese one, has its own
    // pair, and all other languages share the second.
    const int large = LanguageType == 0 ? 8 : 25;
    const int small = LanguageType == 0 ? 29 : 24;
    rveHeader->setFixedHeight(160);
    rveHeader->show();

    // One binding has one pair of logo files. Ids "12", "A.3" and "SK" give the key "12-A3-SK" and
    // the left file "12-A3-SK-LeftPic.Jpg".
    const QString key = bareNamePart(client.GetOrgId()) + QLatin1Char('-') + bareNamePart(client.GetGameId())
                        + QLatin1Char('-') + bareNamePart(client.GetSportId());
    QDir().mkpath(LogoFolder());
    const QString leftLogo = LogoFolder() + QLatin1Char('/') + key + QStringLiteral("-LeftPic.Jpg");
    const QString rightLogo = LogoFolder() + QLatin1Char('/') + key + QStringLiteral("-RightPic.Jpg");

    // The fields read below belong to this call's reply, so it has to come first.
    const int code = client.GetEventSchedule(scheduleId, heatNo);
    if (code != 0) {
        NewTitledTextPaper(orgName, client.ErrorText());
        return code;
    }
    // A reply without a row has no event to show.
    const JsonValue* rows = client.GetResultRows();
    if (!rows || !rows->isArray() || rows->empty()) {
        NewTitledTextPaper(orgName, QStringLiteral("无效的接口返回值！"));
        return -998;
    }
    auto text = [&client](const char* field) { return client.ResultField(QLatin1String(field))->AsString(); };
    EventSportEnroll = text("sportenroll");
    EventIsHeight = intOf(client, "isheight");
    EventIsDistance = intOf(client, "isdistance");
    EventNeedLap = intOf(client, "needlap");
    EventIsRelay = intOf(client, "isrelay");
    EventDistance = intOf(client, "eventdistance");
    EventIsAllRound = intOf(client, "isallround");
    // For an all-round result the overall event title is used and the class is left empty, which
    // drops the class from both the document title and the band's last row.
    const bool allRound = kindText.contains(QStringLiteral("全能成绩"));
    const QString eventTitle = allRound ? text("alleventtitle") : text("eventtitle");
    const QString eventClass = allRound ? QString() : text("eventclass");
    const QString round = text("round");
    const QString venue = text("venue");
    const QString gameDate = text("gamedate");
    const QString startTime = text("starttime");

    const QString gameName = client.GetGameName();
    const QString sportName = client.GetSportName();
    const QString heatText = heatNo > 0 ? QStringLiteral("第") + QString::number(heatNo) + QStringLiteral("组") : QString();
    QString title = gameName;
    // The sport is added only when the game's name does not already contain it, so it is not said
    // twice. An empty sport name counts as contained.
    if (!gameName.contains(sportName))
        title += sportName;
    title += eventTitle + kindText + QLatin1Char('-');
    if (!eventClass.isEmpty())
        title += eventClass;
    // The time is cut by position, hours at 0 and minutes at 3, so "09:30" gives "0930". The date
    // is copied before its dashes are removed, because the band shows it with them later.
    title += round + heatText + QLatin1Char('-') + QString(gameDate).remove(QLatin1Char('-')) + QLatin1Char('-')
             + startTime.mid(0, 2) + startTime.mid(3, 2);
    SetReportTitle(title);

    // The logos are fetched when either file is missing or this binding was not fetched in this
    // run. The key is recorded whatever the fetch brought, but a missing file still causes another
    // try at the next load.
    if (!QFileInfo::exists(leftLogo) || !QFileInfo::exists(rightLogo) || !fetchedLogos().count(key)) {
        client.GetReportLogos(leftLogo, rightLogo);
        fetchedLogos().insert(key);
    }

    // The band goes into the header view: the body's fresh row write would
    // clear it from the body.
    rveHeader->SetReadOnly(false);
    rveHeader->Clear();
    rveHeader->Format();
    if (!StartEmptyTable(QStringLiteral("180L;260C;180R"), 3, 3, 3, 1, 0, 20))
        return -998;
    if (QFileInfo::exists(leftLogo))
        WriteCellPicture(leftLogo, 0, 0, 0);
    if (QFileInfo::exists(rightLogo))
        WriteCellPicture(rightLogo, 0, 2, 2);
    // The four texts stack in the middle cell of the first row: a spacer, the game, a spacer and
    // the kind of report. Their order here is their order on the page.
    WriteCellText(QStringLiteral(" "), 0, 1, 18, 1);
    WriteCellText(gameName, 0, 1, large, 1);
    WriteCellText(QStringLiteral(" "), 0, 1, small, 1);
    WriteCellText(kindText, 0, 1, large, 1);
    WriteCellText(sportName, 1, 0, small, 0);
    WriteCellText(gameDate + QLatin1Char(' ') + startTime, 1, 2, small, 2);
    WriteCellText(eventTitle, 2, 0, small, 0);
    // Class "A", round "Final" and heat 2 give "A-Final-第2组". Without a class the text starts at
    // the round, and without a heat it ends there.
    QString stage = eventClass.trimmed().isEmpty() ? round : eventClass + QLatin1Char('-') + round;
    if (heatNo > 0)
        stage += QLatin1Char('-') + heatText;
    WriteCellText(stage, 2, 1, small, 1);
    WriteCellText(venue, 2, 2, small, 2);
    TRVTableItemInfo& table = *CurrentTable.Item;
    for (int c = 0; c < 3; ++c) {
        TRVTableCellData& cell = table.Cell(2, c);
        cell.BorderColor = Qt::black;
        cell.VisibleBorders = TRVCellBorders{false, false, false, true};
    }
    table.HeadingRowCount = 0;
    rveHeader->InsertItem(table);
    rveHeader->ApplyTextStyle(18);
    rveHeader->ApplyParaStyle(0);
    rveHeader->InsertText(QStringLiteral("  "));
    rveHeader->Change();
    rveHeader->MoveCaretToStart();
    rveHeader->SetReadOnly(true);
    // 160 pixels hold the band's three rows only in the system's fonts; the
    // view grows until the venue line is not hidden behind a scroll bar.
    // The band's own height, laid out apart from the view at the band's width.
    const std::unique_ptr<QTextDocument> band(rveHeader->document()->clone());
    // The height is measured on a copy so that the live view is not laid out anew. The width is at
    // least 640, because a narrow or not yet sized viewport would wrap the texts and make the band
    // look too tall.
    band->setTextWidth(std::max(640, rveHeader->viewport()->width()));
    // The layout height is rounded up, then the frame on both sides and 2 spare pixels are added.
    // With a frame of 1, a height of 171.3 gives 172 + 2 + 2 = 176, which replaces 160; a height
    // of 120 leaves 160.
    const int bandHeight = static_cast<int>(std::ceil(band->documentLayout()->documentSize().height()))
                           + 2 * rveHeader->frameWidth() + 2;
    rveHeader->setFixedHeight(std::max(160, bandHeight));
    // The body starts empty for the new event, in portrait, and is locked again once the current
    // styles are refreshed.
    rve->SetReadOnly(false);
    ClearDocument();
    if (!btnModify->isHidden())
        btnModify->setEnabled(true);
    PageOrientation = 0;
    rveCurTextStyleChanged();
    rveCurParaStyleChanged();
    rve->SetReadOnly(true);
    return 0;
}

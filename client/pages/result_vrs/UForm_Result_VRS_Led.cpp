// The LED panel: connecting the screens, the opening screen, the match
// schedule in pages of eight lines, the swimming event introduction, and the
// log of every screen shown.
#include "UForm_Result_VRS.h"

#include "CodePage.h"
#include "DataModule.h"
#include "IniFile.h"
#include "LED_Image_Frame.h"
#include "LogFunction.h"
#include "VRS_Function.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstring>

namespace {

// Paints a label as a round status light. QColor::name() gives only the red, green and blue parts,
// so 0xFFCD853F becomes #cd853f and the alpha byte has no effect.
void lamp(QLabel* label, QRgb colour)
{
    label->setStyleSheet(QStringLiteral("background-color: %1; border-radius: 8px; border: 1px solid gray;")
                             .arg(QColor::fromRgba(colour).name()));
}

// Width of a text in the system code page, where a Chinese character takes two places.
int ansiWidth(const QString& text)
{
    // Counts bytes and not characters: two Chinese characters have a QString size of 2 but take 4
    // places on a code page that stores each in two bytes. Column alignment on the panel relies on
    // this.
    return static_cast<int>(std::strlen(AnsiText(text).c_str()));
}

// "%-Ns": the text followed by blanks up to N places of the code page.
QString leftAligned(const QString& text, int places)
{
    // Pads but never cuts. A text longer than its places comes back whole and pushes the columns
    // after it to the right.
    return text + QString(std::max(0, places - ansiWidth(text)), QLatin1Char(' '));
}

// Reads the client's current record without testing for rows, so the callers check AtEnd() first.
// A missing field gives an empty string.
QString resultFieldText(TSQLServerFunc& client, const char* key)
{
    TSQLFieldFunc* field = client.ResultField(QLatin1String(key));
    return field ? field->AsString() : QString();
}

// A missing field gives 0, which the caller cannot tell from a stored 0.
int resultFieldInt(TSQLServerFunc& client, const char* key)
{
    TSQLFieldFunc* field = client.ResultField(QLatin1String(key));
    return field ? field->AsInteger() : 0;
}

QString roundName(int number, bool english)
{
    // Numbers outside 0 to 10 give an empty name, which keeps at() from throwing on a bad round
    // number. Both name tables need at least 11 entries.
    if (number < 0 || number > 10)
        return QString();
    return english ? RoundNamesEn.at(static_cast<std::size_t>(number))
                   : RoundNamesCn.at(static_cast<std::size_t>(number));
}

}  // namespace

// ---- connections -------------------------------------------------------------------------

void TFrmResult_VRS::btnLEDStartClick()
{
    // The two screens connect independently; a cleared box or an empty address skips that screen.
    // Screen 1 reports to methods that also switch the start and stop buttons, while screen 2
    // changes only its own lamp, so the buttons follow screen 1 alone.
    const QString ip1 = edtLEDIP1->text().trimmed();
    if (chkLED1->isChecked() && !ip1.isEmpty())
        frmLED->ConnectScreen1(
            ip1, [this](QObject*) { LED1ContentConnected(); }, [this](QObject*) { LED1RunningTimeConnected(); },
            [this](QObject*) { LED1ContentLost(); });
    const QString ip2 = edtLEDIP2->text().trimmed();
    if (chkLED2->isChecked() && !ip2.isEmpty())
        frmLED->ConnectScreen2(
            ip2, [this](QObject*) { lamp(IsOKLED2, 0xFFCD853F); }, [this](QObject*) { lamp(IsOKLED2, 0xFF008000); },
            [this](QObject*) { lamp(IsOKLED2, 0xFFF8F8FF); });
}

// First of two stages for screen 1: the content link is up, so stopping becomes possible and
// starting does not. The lamp turns green only when LED1RunningTimeConnected follows.
void TFrmResult_VRS::LED1ContentConnected()
{
    btnLEDStart->setEnabled(false);
    btnLEDStop->setEnabled(true);
    lamp(IsOKLED1, 0xFFCD853F);
}

void TFrmResult_VRS::LED1RunningTimeConnected()
{
    lamp(IsOKLED1, 0xFF008000);
}

// Undoes both connection stages at once: the buttons return to their state before connecting and
// the lamp goes pale.
void TFrmResult_VRS::LED1ContentLost()
{
    btnLEDStart->setEnabled(true);
    btnLEDStop->setEnabled(false);
    lamp(IsOKLED1, 0xFFF8F8FF);
}

void TFrmResult_VRS::btnLEDStopClick()
{
    // Neither buttons nor lamps are changed here; for screen 1 that happens in LED1ContentLost.
    frmLED->DisconnectScreens();
}

void TFrmResult_VRS::chkLEDModeChange()
{
    frmLED->SetForceFullHd(chkLEDMode->isChecked());
}

void TFrmResult_VRS::plLEDResize()
{
    // Keeps the preview at 16:9. Four pixels are taken off the height before scaling and added to
    // the width afterwards: a height of 544 gives 540 * 1920 / 1080 = 960, plus 4 = 964.
    plmyLED->setFixedWidth(static_cast<int>((plLED->height() - 4) * 1920.0 / 1080.0) + 4);
}

// ---- the opening screen -------------------------------------------------------------------------

void TFrmResult_VRS::btnLED_MatchInfoClick()
{
    if (CurScheduleId == -1 || LedBusy)
        return;
    // The flag covers the whole composition, including the server call. Until it is cleared, other
    // screen buttons and page turns that test it return at once, so two screens are not composed
    // over each other.
    LedBusy = true;
    if (OnsiteClient->GetMatchesList(QString::number(CurMatchId)) == 0 && !OnsiteClient->AtEnd()) {
        // Both texts are copied out of the current record before composing starts.
        const QString match = resultFieldText(*OnsiteClient, "matchname");
        const QString venue = resultFieldText(*OnsiteClient, "venue");
        frmLED->show();
        frmLED->HideRollTime();
        const QString file = ComposeOpeningScreen(match, venue);
        LedLog->WriteLogLine(QStringLiteral("显示开场信息屏：") + file);
        frmLED->PushTimedImageToScreens(file);
        frmLED->StartClock();
    }
    LedBusy = false;
}

QString TFrmResult_VRS::ComposeOpeningScreen(const QString& match, const QString& venue)
{
    const int language = OnsiteClient->GameLanguageType();
    // Paging ends first, so that a schedule page does not turn up over the new screen.
    StopLedPaging();
    frmLED->ShowWelcomeScreen();
    // Each pair is a vertical position and its text. The gap between 320 and 780 leaves room for
    // the clock, which is placed at 520.
    const std::pair<int, QString> lines[] = {{80, CurGameName}, {200, CurSportCaption}, {320, match},
                                             {780, TDM::TodayText(language == 1 ? 1 : 0)}, {920, venue}};
    for (const auto& [y, text] : lines)
        frmLED->DrawTextAt(0, y, LedTextSize, LedTextColor, text, 1);
    frmLED->StartClockAt(0, 520);
    return frmLED->SaveAndShowScreen();
}

// ---- the match schedule ---------------------------------------------------------------------------

QString TFrmResult_VRS::ComposeScheduleScreen(int page)
{
    const bool english = OnsiteClient->GameLanguageType() == 1;
    QString title1 = CurGameName;
    // The sport is added only if the game's name does not contain it already, so it is not shown
    // twice. The Chinese suffix goes with language 0 only, although every language other than 1
    // gets the Chinese headers below.
    if (!title1.contains(CurSportCaption)) {
        title1 += CurSportCaption;
        if (OnsiteClient->GameLanguageType() == 0)
            title1 += QStringLiteral("比赛");
    }
    StopLedPaging();
    if (OnsiteClient->GetMatchesList(QString::number(CurMatchId)) != 0 || OnsiteClient->AtEnd())
        return QString();
    QString title2;
    if (english) {
        title2 = QStringLiteral("Daily Program of ")
                 + TDM::EnglishDateOfText(resultFieldText(*OnsiteClient, "gamedate"), false);
        const int session = resultFieldInt(*OnsiteClient, "matchsession");
        if (session == 1)
            title2 += QStringLiteral(" Morning");
        else if (session == 2)
            title2 += QStringLiteral(" Afternoon");
        else if (session == 3)
            title2 += QStringLiteral(" Evening");
    } else {
        // The second title must be finished here: GetSchedulesList below uses the same client, and
        // its reply takes the place of the match record.
        title2 = QStringLiteral("竞赛日程：") + resultFieldText(*OnsiteClient, "matchname");
    }
    const QString badgeHeader = english ? QStringLiteral("No") : QStringLiteral("序号");
    const QString lineHeader = english ? leftAligned(QStringLiteral(" Program"), 44) + QLatin1Char(' ')
                                             + leftAligned(QStringLiteral("Heats"), 5) + QLatin1Char(' ')
                                             + leftAligned(QStringLiteral("Startime"), 5)
                                       : leftAligned(QStringLiteral(" 项      目"), 44) + QLatin1Char(' ')
                                             + leftAligned(QStringLiteral("组 数"), 5) + QLatin1Char(' ')
                                             + leftAligned(QStringLiteral("时 间"), 5);

    OnsiteClient->GetSchedulesList(CurMatchName);
    const int n = OnsiteClient->ResultCount();
    // Rounds up to full pages of eight: 8 lines give 1 page, 9 give 2 and 17 give 3. No lines give
    // 0, which turnSchedulePage tests before dividing.
    LedPageCount = (n + 7) / 8;
    // A list that fits on one page has no later page, so an empty name is returned and nothing is
    // drawn.
    if (n <= 8 && page >= 1)
        return QString();
    if (page * 8 >= n)
        page = 0;
    // Stored after the correction above, so the next turn counts from the page really shown. Kind
    // 1 marks the schedule as the paged screen, and turnSchedulePage acts on no other kind.
    LedPageIndex = page;
    LedPageKind = 1;
    frmLED->InitResultScreen(LedBackColor, title1, title2, badgeHeader, lineHeader);
    OnsiteClient->MoveFirst();
    for (int j = 0; !OnsiteClient->AtEnd(); ++j, OnsiteClient->MoveNext()) {
        if (j < page * 8 || j >= page * 8 + 8)
            continue;
        frmLED->DrawListRow(0, j - page * 8, leftAligned(QString::number(j + 1), 2), ScheduleLineText(english));
    }
    // The timer and the page buttons are needed only when there is more than one page.
    if (n > 8) {
        Timer_NextPage->start();
        btnLedPagePrior->show();
        btnLedPageNext->show();
        lbPageNo->setText(QStringLiteral("第%1页，共%2页").arg(page + 1).arg(LedPageCount));
    }
    return frmLED->SaveAndShowScreen();
}

// Builds one line from the client's current record, so the caller's loop decides which event it
// describes. The result uses the same places as the header: 44, 5 and 5, with single blanks
// between.
QString TFrmResult_VRS::ScheduleLineText(bool english)
{
    QString base;
    const int round = resultFieldInt(*OnsiteClient, "Roundno");
    if (english) {
        const QString gender = resultFieldText(*OnsiteClient, "gender").trimmed();
        const QString event = resultFieldText(*OnsiteClient, "eventname").trimmed();
        // The gender word is left out if the event's name already has it, in any letter case. With
        // gender F, "100m Freestyle" gets " Women " in front, while "Women's 100m Freestyle" gets
        // only a blank.
        const QString upper = event.toUpper();
        QString word;
        if (gender == QLatin1String("F"))
            word = upper.contains(QLatin1String("WOMEN")) ? QStringLiteral(" ") : QStringLiteral(" Women ");
        else if (gender == QLatin1String("M"))
            word = upper.contains(QLatin1String("MEN")) ? QStringLiteral(" ") : QStringLiteral(" Men ");
        else
            word = upper.contains(QLatin1String("MIX")) ? QStringLiteral(" ") : QStringLiteral(" Mixed ");
        base = word + resultFieldText(*OnsiteClient, "groupname").trimmed() + event + QLatin1Char(' ')
               + roundName(round, true);
    } else {
        base = resultFieldText(*OnsiteClient, "eventtitle").trimmed() + roundName(round, false);
    }
    QString time = resultFieldText(*OnsiteClient, "starttime").trimmed();
    if (time.isEmpty())
        time = QStringLiteral("--:--");
    // Both forms fill exactly five places, so the time stays in its column: 3 heats give a blank,
    // the digit and three blanks, and 0 heats give five blanks.
    const int heats = resultFieldInt(*OnsiteClient, "heatcounts");
    const QString heatText = heats != 0 ? QStringLiteral("%1").arg(heats, 2) + QStringLiteral("   ")
                                        : leftAligned(QStringLiteral(" "), 5);
    return leftAligned(base, 44) + QLatin1Char(' ') + heatText + QLatin1Char(' ') + leftAligned(time, 5);
}

void TFrmResult_VRS::btnLED_ScheduleClick()
{
    if (CurScheduleId == -1 || LedBusy)
        return;
    LedBusy = true;
    const QString file = ComposeScheduleScreen(0);
    LedLog->WriteLogLine(QStringLiteral("显示本场日程屏：") + file);
    frmLED->HideRollTime();
    frmLED->PushImageToScreens(file);
    LedBusy = false;
}

// Used for page turns. The page counts from 0, so the log line adds 1 to match the page label.
void TFrmResult_VRS::showSchedulePage(int page, const char* logText)
{
    LedBusy = true;
    const QString file = ComposeScheduleScreen(page);
    LedLog->WriteLogLine(QString::fromUtf8(logText) + QString::number(page + 1));
    frmLED->PushImageToScreens(file);
    LedBusy = false;
}

// The page count is added before the remainder is taken, so a step back from the first page stays
// positive: with 3 pages, 0 - 1 + 3 = 2 is the last page, and 2 + 1 + 3 = 6 leaves 0. The check
// for a page count of 0 prevents a division by zero.
void TFrmResult_VRS::turnSchedulePage(int step, const char* logText)
{
    if (LedPageKind != 1 || LedBusy || LedPageCount <= 0)
        return;
    // The pages wrap around at both ends.
    const int page = (LedPageIndex + step + LedPageCount) % LedPageCount;
    showSchedulePage(page, logText);
}

void TFrmResult_VRS::Timer_NextPageTimer()
{
    // A tick during a server call would start another on the same client.
    if (OnsiteClient->RestClient()->IsCallRunning())
        return;
    turnSchedulePage(1, "本场日程自动翻屏：");
}

void TFrmResult_VRS::btnLedPagePriorClick()
{
    turnSchedulePage(-1, "本场日程受控前翻屏：");
}

void TFrmResult_VRS::btnLedPageNextClick()
{
    turnSchedulePage(1, "本场日程受控后翻屏：");
}

// ---- the event introduction --------------------------------------------------------------------

void TFrmResult_VRS::LoadQualifyRules()
{
    // The defaults are set before the file is looked for, so a missing file leaves usable numbers
    // and not those of an earlier call. A single missing key falls back to the same values.
    QHeatsCount = 16;
    QSemFinalCount = 8;
    QMinusCount = 8;
    HeatsFinal = 0;
    TIniFile rules(QDir(StartFolder).filePath(QStringLiteral("game_rules.ini")));
    if (!rules.Exists())
        return;
    rules.Load();
    const QString section = QStringLiteral("EventQum");
    QHeatsCount = rules.ReadInteger(section, QStringLiteral("QHeatsCount"), 16);
    QSemFinalCount = rules.ReadInteger(section, QStringLiteral("QSemFinalCount"), 8);
    QMinusCount = rules.ReadInteger(section, QStringLiteral("QMinusCount"), 8);
    HeatsFinal = rules.ReadInteger(section, QStringLiteral("HeatsFinal"), 0);
    // With no semifinal the heats lead straight to the final, so the number advancing from the
    // heats is the one otherwise used for the semifinal: 8 by default in place of 16.
    if (HeatsFinal == 1)
        QHeatsCount = QSemFinalCount;
}

// Returns the title alone, or the title and one line on who advances, which exists only for rounds
// 0 and 7. It uses the counts from LoadQualifyRules, which must run first. With the defaults, 6
// heats in round 0 give "6 Heats,Best 16 athletes progress to the semifinals".
QStringList TFrmResult_VRS::EventIntroLines(const QString& title, int heats, int round, int eventType,
                                            bool english) const
{
    QStringList lines{title};
    const QString who = eventType < 4 ? QStringLiteral(" athletes") : QStringLiteral(" teams");
    if (round == 0) {
        if (english)
            lines << QString::number(heats) + QStringLiteral(" Heats,Best ") + QString::number(QHeatsCount) + who
                         + (HeatsFinal == 1 ? QStringLiteral(" progress to the final")
                                            : QStringLiteral(" progress to the semifinals"));
        else
            lines << QStringLiteral("共%1组,前%2").arg(heats).arg(QHeatsCount)
                         + (HeatsFinal == 1 ? QStringLiteral("名晋级决赛") : QStringLiteral("名晋级半决赛"));
    } else if (round == 7) {
        if (english)
            lines << QString::number(heats) + QStringLiteral(" Heats,Best ") + QString::number(QSemFinalCount) + who
                         + QStringLiteral(" progress to the final");
        else
            lines << QStringLiteral("共%1组,前%2名晋级决赛").arg(heats).arg(QSemFinalCount);
    }
    return lines;
}

// Both server reads come before paging is stopped and anything is drawn, so a failed read returns
// an empty name and leaves the present screen alone.
QString TFrmResult_VRS::ComposeEventScreen()
{
    const bool english = OnsiteClient->GameLanguageType() == 1;
    if (OnsiteClient->GetMatchesList(QString::number(CurMatchId)) != 0 || OnsiteClient->AtEnd())
        return QString();
    // Copied now because the next request on the same client replaces the match record.
    const QString match = resultFieldText(*OnsiteClient, "matchname");
    const QString venue = resultFieldText(*OnsiteClient, "venue");
    if (OnsiteClient->GetSchedulesList(QString::number(CurScheduleId)) != 0 || OnsiteClient->AtEnd())
        return QString();
    const QString title = resultFieldText(*OnsiteClient, "eventtitle");
    const int heats = resultFieldInt(*OnsiteClient, "heatcounts");
    const int round = resultFieldInt(*OnsiteClient, "roundno");
    const int eventType = resultFieldInt(*OnsiteClient, "eventtype");

    StopLedPaging();
    frmLED->ShowWelcomeScreenColor(LedBackColor);
    frmLED->DrawTextAt(0, 60, LedTextSize, LedTextColor, CurGameName, 1);
    frmLED->DrawTextAt(0, 180, LedTextSize, LedTextColor, CurSportCaption, 1);
    LoadQualifyRules();
    frmLED->DrawTextAt(0, 300, LedTextSize, LedTextColor, match, 1);

    const QStringList lines = EventIntroLines(title, heats, round, eventType, english);
    // With two lines the block starts higher and uses the fixed size 60; the title alone starts at
    // 500 in the common text size.
    if (lines.size() == 2)
        frmLED->DrawTextLines(460, 100, 60, QColor::fromRgba(0xFF000000), lines, 1);
    else
        frmLED->DrawTextLines(500, 100, LedTextSize, QColor::fromRgba(0xFF000000), lines, 1);
    frmLED->DrawTextAt(0, 740, LedTextSize, LedTextColor, TDM::TodayText(english ? 1 : 0), 1);
    frmLED->DrawTextAt(0, 880, LedTextSize, LedTextColor, venue, 1);
    return frmLED->SaveAndShowScreen();
}

void TFrmResult_VRS::btnLED_EventInfoClick()
{
    if (CurSportName != QStringLiteral("游泳") || LedBusy)
        return;
    LedBusy = true;
    const QString file = ComposeEventScreen();
    LedLog->WriteLogLine(QStringLiteral("显示项目介绍屏：") + file);
    // An empty name means nothing was composed. The attempt is still logged, but the screens keep
    // what they show.
    if (!file.isEmpty()) {
        frmLED->HideRollTime();
        frmLED->PushImageToScreens(file);
    }
    LedBusy = false;
}

void TFrmResult_VRS::btnLED_StartListClick()
{
    if (CurScheduleId == -1 || CurHeatNo <= 0)
        return;
    LedLog->WriteLogLine(QStringLiteral("显示出场秩序屏："));
    frmLED->HideRollTime();
}

// The LED panel of the on-site results tab: the screen size, the show file,
// the screen connections and the on-site content put on the screen.
#include "UForm_Result.h"

#include "DataModule.h"
#include "DialogService.h"
#include "FileDialogService.h"
#include "FormHelpers.h"
#include "Frame_LED.h"
#include "VRS_Function.h"

#include <QCheckBox>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace {

// A connection-state circle; its fill is kept in the "fill" property so the
// state can be read back like any other control's.
class TLedStateCircle : public QWidget {
public:
    TLedStateCircle(QWidget* parent, const QColor& fill) : QWidget(parent)
    {
        setFixedSize(16, 16);
        // The class declares no Q_PROPERTY for "fill", so setProperty stores it as a dynamic
        // property and asks for no repaint. That is why setLedCircleFill has to call update() as
        // well.
        setProperty("fill", fill);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor(0x80, 0x80, 0x80));
        painter.setBrush(property("fill").value<QColor>());
        // The 16 by 16 square is drawn in by one pixel on each side, so the smoothed outline of
        // the ellipse is not cut off at the widget's edge.
        painter.drawEllipse(rect().adjusted(1, 1, -1, -1));
    }
};

// The connection callbacks pass a QPointer here, which turns null once the circle is destroyed. A
// null circle is therefore a normal case and is ignored.
void setLedCircleFill(QWidget* circle, QRgb argb)
{
    if (!circle)
        return;
    circle->setProperty("fill", QColor::fromRgba(argb));
    circle->update();
}

// The colours are written as 0xAARRGGBB and go through QColor::fromRgba, which keeps the alpha
// byte. A new colour needs FF in front; with 00 the circle would be filled with a transparent
// brush.
constexpr QRgb LedContentOpen = 0xFFCD853F;
constexpr QRgb LedRunningTimeOpen = 0xFF008000;
constexpr QRgb LedContentClosed = 0xFFF8F8FF;

// Builds a one-line input limited in length and characters. The patterns passed in end in a star,
// so an empty field is valid and the handlers must test for it themselves. Four digits keep a size
// at 9999 or below, so toInt cannot overflow, and 15 characters hold the longest dotted IPv4
// address, 255.255.255.255.
QLineEdit* ledPanelEdit(QWidget* parent, const char* name, const QString& prompt, int length, const QString& pattern)
{
    auto* edit = named(new QLineEdit(parent), name);
    edit->setPlaceholderText(prompt);
    edit->setMaxLength(length);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    return edit;
}

// One cell of a row: a numbered field keeps its column as that many blanks
// when blank; any other blank field goes as one blank, so that the builder
// does not drop it and the cells after it keep their columns.
struct TLedCell {
    const char* Key;
    // Zero stands for a field without a width of its own, so {"laneno"} needs no number, while
    // {"result", 8} puts eight blanks where there is no result.
    int Blanks = 0;
};

QString ledFieldText(TSQLServerFunc& client, const QString& key)
{
    TSQLFieldFunc* field = client.ResultField(key);
    return field ? field->AsString() : QString();
}

QString ledCellText(TSQLServerFunc& client, const TLedCell& cell)
{
    const QString text = ledFieldText(client, QString::fromLatin1(cell.Key));
    // Trimming serves this test alone; text with a visible character is passed on untrimmed.
    if (!text.trimmed().isEmpty())
        return text;
    if (cell.Blanks > 0)
        return QString(cell.Blanks, QLatin1Char(' '));
    // Text made of blanks is enough to hold the column and is kept as it is; an empty text is
    // raised to a single blank.
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

// The rows of the last list call, from its first row to its end.
void collectLedRows(TSQLServerFunc& client, int callResult, std::initializer_list<TLedCell> cells, QStringList& rows)
{
    // A negative result means that the list call failed, so the client's rows are not read. The
    // handlers still build the show file, then without rows.
    if (callResult < 0)
        return;
    // The list call is written as an argument or run just before, so it has finished by now. The
    // loop leaves the cursor past the last row; code that wants to read a row afterwards must call
    // MoveFirst again, as the height results do.
    client.MoveFirst();
    while (!client.AtEnd()) {
        QStringList row;
        for (const TLedCell& cell : cells)
            row << ledCellText(client, cell);
        // Example with the lap columns: a row that holds lane 4, delegation A and lap 2 and
        // nothing else becomes "4| |A|2|        | ", with one blank for the name, eight for the
        // result and one for the remark.
        rows << row.join(QLatin1Char('|'));
        client.MoveNext();
    }
}

// The on-site lists go to the arrangement interface under the user's session.
void prepareLedClient(TSQLServerFunc& client)
{
    client.SetArrangeMode(1);
    if (DM) {
        const LoginRecord& login = DM->Login;
        client.SetUserSession(login.orgid, login.userid, login.staffid, login.functionpass);
    }
}

// The first results client bound for a screen show, the last show's rows
// dropped and the table fonts set.
TSQLServerFunc& startLedTable(TFrmResult& page)
{
    // This has to run before the list call, which goes out with the mode and session set here. The
    // handlers call startLedTable after their checks on schedule, heat and document type, so a
    // refused click leaves the rows of the last show as they were.
    prepareLedClient(*page.ResultsClient1);
    page.LedRows.clear();
    page.myLED->SetLedFontSizes(page.LedFontName, 13, 11);
    return *page.ResultsClient1;
}

// Track results (6, 7) and field results (12, 13) are the lists the screens show.
bool ledShowsResults(int docType)
{
    // The switch in btnLED_ResultClick has a case for each of these four types and no default. A
    // type added here without a case there would reach BuildLedShowFile with an empty template
    // name and no rows.
    return docType == 6 || docType == 7 || docType == 12 || docType == 13;
}

// Gives the sport in brackets for the title, unless the game's name already contains it: "全国田径锦标赛"
// with "田径" gives nothing, "全国运动会" with "田径" gives "【田径】". An empty sport name counts as
// contained, so no empty brackets appear.
QString ledSportMark(const QString& gameName, const QString& sportName)
{
    return gameName.contains(sportName) ? QString() : QStringLiteral("【") + sportName + QStringLiteral("】");
}

QString ledHeatText(int heat)
{
    return QStringLiteral("第") + QString::number(heat) + QStringLiteral("组");
}

// Shown by the three result handlers when ledShowsResults refuses the document type; a missing
// schedule or heat makes them return without a message.
const QString LedUnsupported = QStringLiteral("暂不支持");

}  // namespace

// Builds the preview, the settings and the show buttons from left to right and connects them.
// TabControl1 must already exist. The loop over "buttons" fills the button members, and the table
// of handlers copies those pointers, so the table has to come after the loop.
void TFrmResult::createLedPanel()
{
    LedFontName = QStringLiteral("微软雅黑");
    // -1 stands for no schedule. The show handlers return at once while the id is negative, so
    // clicks before SetLedSchedule do nothing.
    LedScheduleId = -1;

    tabResultVRS = named(new QWidget, "tabResultVRS");
    TabControl1->addTab(tabResultVRS, QString());
    auto* tabLayout = new QVBoxLayout(tabResultVRS);
    tabLayout->setContentsMargins(4, 4, 4, 4);

    // The panel scrolls in a narrow window instead of widening the whole page.
    auto* scroller = new QScrollArea(tabResultVRS);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setFixedHeight(220);
    plLED = named(new QWidget, "plLED");
    scroller->setWidget(plLED);
    tabLayout->addWidget(scroller);
    tabLayout->addStretch(1);
    auto* ledLayout = new QHBoxLayout(plLED);
    ledLayout->setContentsMargins(0, 0, 0, 0);

    plmyLED = named(new QWidget(plLED), "plmyLED");
    plmyLED->setFixedSize(400, 200);
    auto* screenLayout = new QVBoxLayout(plmyLED);
    screenLayout->setContentsMargins(0, 0, 0, 0);
    myLED = named(new TfrmLED(plmyLED), "myLED");
    screenLayout->addWidget(myLED);
    ledLayout->addWidget(plmyLED, 0, Qt::AlignLeft | Qt::AlignTop);

    auto* settings = new QWidget(plLED);
    // The show-file label stands level with the bottom of the preview.
    settings->setFixedHeight(200);
    auto* settingsLayout = new QGridLayout(settings);
    settingsLayout->setContentsMargins(6, 0, 6, 0);
    edtLEDWidth = ledPanelEdit(settings, "edtLEDWidth", QStringLiteral("大屏宽度像素点"), 4, QStringLiteral("[0-9]*"));
    edtLEDHeight = ledPanelEdit(settings, "edtLEDHeight", QStringLiteral("大屏高度像素点"), 4, QStringLiteral("[0-9]*"));
    btnSetLEDSize = named(new QPushButton(QStringLiteral("设置大屏尺寸"), settings), "btnSetLEDSize");
    chkLED1 = named(new QCheckBox(QStringLiteral("大屏1："), settings), "chkLED1");
    chkLED2 = named(new QCheckBox(QStringLiteral("大屏2："), settings), "chkLED2");
    edtLEDIP1 = ledPanelEdit(settings, "edtLEDIP1", QStringLiteral("大屏1IP地址（含滚动时间）"), 15,
                             QStringLiteral("[0-9.]*"));
    edtLEDIP2 = ledPanelEdit(settings, "edtLEDIP2", QStringLiteral("大屏2的IP地址"), 15, QStringLiteral("[0-9.]*"));
    IsOKLED1 = named(new TLedStateCircle(settings, QColor(0xCD, 0x85, 0x3F)), "IsOKLED1");    // Peru
    IsOKLED2 = named(new TLedStateCircle(settings, QColor(0xF8, 0xF8, 0xFF)), "IsOKLED2");    // GhostWhite
    btnLEDStart = named(new QPushButton(QStringLiteral("连通大屏"), settings), "btnLEDStart");
    btnLEDStop = named(new QPushButton(QStringLiteral("终止连接"), settings), "btnLEDStop");
    lbLEDFileName = named(new QLabel(QStringLiteral("大屏接口文件"), settings), "lbLEDFileName");
    auto* fade = new QGraphicsOpacityEffect(lbLEDFileName);
    fade->setOpacity(0.75);
    lbLEDFileName->setGraphicsEffect(fade);
    // A label's own minimum width follows its text. Setting it to 1 lets the layout cut off a long
    // file path instead of widening the panel.
    lbLEDFileName->setMinimumWidth(1);
    edtLEDIP1->setMinimumWidth(170);
    edtLEDIP2->setMinimumWidth(170);

    settingsLayout->addWidget(edtLEDWidth, 0, 0);
    settingsLayout->addWidget(edtLEDHeight, 0, 1);
    settingsLayout->addWidget(btnSetLEDSize, 0, 2, 1, 2);
    settingsLayout->addWidget(chkLED1, 1, 0);
    settingsLayout->addWidget(edtLEDIP1, 1, 1, 1, 2);
    settingsLayout->addWidget(IsOKLED1, 1, 3, Qt::AlignCenter);
    settingsLayout->addWidget(chkLED2, 2, 0);
    settingsLayout->addWidget(edtLEDIP2, 2, 1, 1, 2);
    settingsLayout->addWidget(IsOKLED2, 2, 3, Qt::AlignCenter);
    settingsLayout->addWidget(btnLEDStart, 3, 0);
    settingsLayout->addWidget(btnLEDStop, 3, 1);
    // Row 4 holds no control and takes the spare height, which pushes the file label in row 5 to
    // the bottom.
    settingsLayout->setRowStretch(4, 1);
    settingsLayout->addWidget(lbLEDFileName, 5, 0, 1, 4);
    ledLayout->addWidget(settings, 1);

    GridLayout1 = named(new QWidget(plLED), "GridLayout1");
    auto* grid = new QGridLayout(GridLayout1);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    const std::pair<QPushButton**, std::pair<const char*, const char*>> buttons[] = {
        {&btnLED_MatchInfo, {"btnLED_MatchInfo", "开场信息"}},   {&btnLED_Schedule, {"btnLED_Schedule", "本场日程"}},
        {&btnLED_EventInfo, {"btnLED_EventInfo", "项目介绍"}},   {&btnLED_StartList, {"btnLED_StartList", "上场信息"}},
        {&btnLED_Result, {"btnLED_Result", "即时成绩"}},         {&btnLED_ResultList, {"btnLED_ResultList", "确认成绩"}},
        {&btnLED_ResultRank, {"btnLED_ResultRank", "成绩排序"}}, {&btnLED_RankList, {"btnLED_RankList", "颁奖信息"}},
        {&btnLED_EndInfo, {"btnLED_EndInfo", "结束信息"}},       {&btnLED_OtherInfo, {"btnLED_OtherInfo", "其他信息"}},
    };
    int at = 0;
    for (const auto& [member, texts] : buttons) {
        auto* button = named(new QPushButton(QString::fromUtf8(texts.second), GridLayout1), texts.first);
        button->setFixedSize(90, 40);
        // Five buttons to a row: the eighth entry has at = 7 and lands in row 7 / 5 = 1, column 7
        // % 5 = 2. Inserting an entry shifts those after it.
        grid->addWidget(button, at / 5, at % 5);
        *member = button;
        ++at;
    }
    ledLayout->addWidget(GridLayout1, 0, Qt::AlignRight | Qt::AlignTop);

    connect(btnSetLEDSize, &QPushButton::clicked, this, [this] { btnSetLEDSizeClick(); });
    new DoubleClickWatch(lbLEDFileName, [this] { lbLEDFileNameDblClick(); });
    connect(btnLEDStart, &QPushButton::clicked, this, [this] { btnLEDStartClick(); });
    connect(btnLEDStop, &QPushButton::clicked, this, [this] { btnLEDStopClick(); });
    const std::pair<QPushButton*, void (TFrmResult::*)()> handlers[] = {
        {btnLED_MatchInfo, &TFrmResult::btnLED_MatchInfoClick},   {btnLED_Schedule, &TFrmResult::btnLED_ScheduleClick},
        {btnLED_StartList, &TFrmResult::btnLED_StartListClick},   {btnLED_Result, &TFrmResult::btnLED_ResultClick},
        {btnLED_ResultList, &TFrmResult::btnLED_ResultListClick}, {btnLED_ResultRank, &TFrmResult::btnLED_ResultRankClick},
        {btnLED_RankList, &TFrmResult::btnLED_RankListClick},
    };
    // The lambda takes its own copy of the handler, since the table is gone once this method
    // returns. The spelling "handler = handler" is needed because C++17 does not let a structured
    // binding be captured by name.
    for (const auto& [button, handler] : handlers)
        connect(button, &QPushButton::clicked, this, [this, handler = handler] { (this->*handler)(); });
}

// The names are kept for the titles, and the show handlers read them at the next click. The
// preview belongs to myLED, so createLedPanel must have run first.
void TFrmResult::SetLedGameSport(const QString& GameName, const QString& SportName)
{
    LedGameName = GameName;
    LedSportName = SportName;
    myLED->ShowLedSettingsPreview();
}

// Replaces the whole description of the schedule in one go, so that values of two schedules are
// not mixed. The handlers read it at the click: the document type picks list call, columns and
// template, the heat, lap and trial round are passed to the list calls, and the round number
// decides whether a rank list is shown.
void TFrmResult::SetLedSchedule(int ScheduleId, const QString& MatchId, const QString& MatchName,
                                const QString& EventTitle, const QString& Round, int RoundNumber, int DocType,
                                int HeatNumber, int LapNumber, int TrialRound)
{
    LedScheduleId = ScheduleId;
    LedMatchId = MatchId;
    LedMatchName = MatchName;
    LedEventTitle = EventTitle;
    LedRound = Round;
    LedRoundNumber = RoundNumber;
    LedDocType = DocType;
    LedHeatNumber = HeatNumber;
    LedLapNumber = LapNumber;
    LedTrialRound = TrialRound;
    myLED->ShowLedSettingsPreview();
}

void TFrmResult::btnSetLEDSizeClick()
{
    const QString width = edtLEDWidth->text().trimmed();
    const QString height = edtLEDHeight->text().trimmed();
    // Width and height go together: with one of them blank nothing is set, and the typed one stays
    // in its field.
    if (width.isEmpty() || height.isEmpty())
        return;
    myLED->SetLedScreenSize(width.toInt(), height.toInt());
    edtLEDWidth->clear();
    edtLEDHeight->clear();
}

void TFrmResult::lbLEDFileNameDblClick()
{
    TFileDialogSpec OpenDialog2;
    OpenDialog2.Filter = QStringLiteral("TXT文件 (*.txt)|*.txt|");
    OpenDialog2.DefaultExt = QStringLiteral("txt");
    const FileDialogService::TAnswer answer = FileDialogService::OpenFile(this, OpenDialog2);
    if (!answer.Accepted || answer.Path.isEmpty())
        return;
    // The label and the preview frame get the same path. A cancelled dialog has returned above, so
    // both keep the previous file.
    lbLEDFileName->setText(answer.Path);
    myLED->SetLedInterfaceFile(answer.Path);
}

// Opens a link for each ticked screen that has an address; a tick without an address is passed
// over. Each connect call takes three callbacks, which colour the circle for an open content link,
// an open running-time link and a closed link.
void TFrmResult::btnLEDStartClick()
{
    // The handlers may come after the page's controls are gone (the frame
    // closes its links while it is destroyed).
    QPointer<QPushButton> start = btnLEDStart;
    QPointer<QPushButton> stop = btnLEDStop;
    QPointer<QWidget> circle1 = IsOKLED1;
    QPointer<QWidget> circle2 = IsOKLED2;
    const QString host1 = edtLEDIP1->text().trimmed();
    if (chkLED1->isChecked() && !host1.isEmpty())
        myLED->ConnectLedScreen1(
            host1,
            [start, stop, circle1] {
                // The start and stop buttons follow screen 1: its first callback swaps them and
                // its last one swaps them back. The callbacks hold QPointer copies and not the
                // page, so each control must be tested before use.
                if (start)
                    start->setEnabled(false);
                if (stop)
                    stop->setEnabled(true);
                setLedCircleFill(circle1, LedContentOpen);
            },
            [circle1] { setLedCircleFill(circle1, LedRunningTimeOpen); },
            [start, stop, circle1] {
                if (start)
                    start->setEnabled(true);
                if (stop)
                    stop->setEnabled(false);
                setLedCircleFill(circle1, LedContentClosed);
            });
    const QString host2 = edtLEDIP2->text().trimmed();
    if (chkLED2->isChecked() && !host2.isEmpty())
        myLED->ConnectLedScreen2(
            host2, [circle2] { setLedCircleFill(circle2, LedContentOpen); },
            [circle2] { setLedCircleFill(circle2, LedRunningTimeOpen); },
            [circle2] { setLedCircleFill(circle2, LedContentClosed); });
}

void TFrmResult::btnLEDStopClick()
{
    myLED->DisconnectLedScreens();
}

// This show sets fonts of its own, so it does not go through startLedTable and has to prepare the
// client and clear LedRows itself. The rows stay empty; the text comes from the name arguments.
void TFrmResult::btnLED_MatchInfoClick()
{
    if (LedScheduleId < 0)
        return;
    TSQLServerFunc& client = *ResultsClient1;
    prepareLedClient(client);
    LedRows.clear();
    myLED->SetLedFonts(LedFontName, 20, 255, 16, 65535);
    QString matchName;
    // Only the first match's name is used. If the call fails or the list is empty, the name stays
    // empty and the show file is still built.
    if (client.GetMatchesList(LedMatchId) >= 0) {
        client.MoveFirst();
        if (!client.AtEnd())
            matchName = ledFieldText(client, QStringLiteral("matchname"));
    }
    myLED->BuildLedShowFile(LedGameName, LedSportName, matchName, QString(), QString(),
                            QStringLiteral("ShowMatchInfo.lbl"), 0, LedRows);
}

// The rows are built here and not by collectLedRows, because the first column is a counter and the
// second is put together from three fields.
void TFrmResult::btnLED_ScheduleClick()
{
    if (LedScheduleId < 0)
        return;
    TSQLServerFunc& client = startLedTable(*this);
    if (client.GetSchedulesList(LedMatchName) >= 0) {
        client.MoveFirst();
        int number = 0;
        while (!client.AtEnd()) {
            QString event = ledFieldText(client, QStringLiteral("eventtitle")) + ledFieldText(client, QStringLiteral("round"));
            const QString eventClass = ledFieldText(client, QStringLiteral("eventclass"));
            if (!eventClass.isEmpty())
                event += QStringLiteral("（") + eventClass + QStringLiteral("）");
            // Example: title "男子100米", round "决赛", class "甲组", 3 heats and start 09:30 in the
            // first row give "1|男子100米决赛（甲组）|3|09:30". Without a class the brackets are left out;
            // an event without any text becomes one blank, so the later columns keep their places.
            QStringList row{QString::number(++number), event.isEmpty() ? QStringLiteral(" ") : event,
                            ledCellText(client, {"heatcounts"}), ledCellText(client, {"starttime"})};
            LedRows << row.join(QLatin1Char('|'));
            client.MoveNext();
        }
    }
    myLED->BuildLedShowFile(LedGameName, QString(),
                            ledSportMark(LedGameName, LedSportName) + LedMatchName + QStringLiteral("竞赛日程"),
                            QString(), QString(), QStringLiteral("ShowProgram.lbl"), 0, LedRows);
}

void TFrmResult::btnLED_StartListClick()
{
    if (LedScheduleId < 0 || LedHeatNumber <= 0)
        return;
    TSQLServerFunc& client = startLedTable(*this);
    collectLedRows(client, client.GetEventStartList(LedScheduleId, LedHeatNumber, QString(), QString(), QString()),
                   {{"laneno"}, {"athletenumbers"}, {"athletenames"}, {"delegation"}}, LedRows);
    myLED->BuildLedShowFile(LedGameName, QString(), ledSportMark(LedGameName, LedSportName) + LedEventTitle + LedRound,
                            ledHeatText(LedHeatNumber), QString(), QStringLiteral("ShowStartList.lbl"), 8, LedRows);
}

// Shows the results of the current heat. Each case of the switch has to fill LedRows and set
// templateName; subTitle stays the plain heat text, such as "第3组", unless the case replaces it.
void TFrmResult::btnLED_ResultClick()
{
    if (LedScheduleId < 0 || LedHeatNumber < 1)
        return;
    // The lap number is used by type 7 alone, so a negative one blocks just that type. Lap 0 is
    // let through.
    if (LedDocType == 7 && LedLapNumber < 0)
        return;
    if (!ledShowsResults(LedDocType)) {
        DialogService::ShowMessage(LedUnsupported);
        return;
    }
    TSQLServerFunc& client = startLedTable(*this);
    const QString heat = ledHeatText(LedHeatNumber);
    QString subTitle = heat;
    QString templateName;
    switch (LedDocType) {
    case 7:
        collectLedRows(client,
                       client.GetLapResultList(LedScheduleId, LedHeatNumber, LedLapNumber, QString(), QString(), QString()),
                       {{"laneno"}, {"athletenames"}, {"delegation"}, {"lapno"}, {"result", 8}, {"remark"}}, LedRows);
        templateName = QStringLiteral("ShowResultLap.lbl");
        break;
    case 6:
        collectLedRows(client, client.GetEventStartList(LedScheduleId, LedHeatNumber, QString(), QString(), QString()),
                       {{"laneno"}, {"athletenames"}, {"delegation"}, {"result", 8}, {"reactiontime", 8},
                        {"heatplace", 4}, {"remark"}},
                       LedRows);
        templateName = QStringLiteral("ShowResultHeat.lbl");
        break;
    case 12: {
        const int called =
            client.GetHeightStartList(LedScheduleId, LedHeatNumber, LedTrialRound, QString(), QString(), QString());
        collectLedRows(client, called,
                       {{"laneno"}, {"athletenumbers"}, {"athletenames"}, {"delegation"}, {"trial1", 4}, {"trial2", 4},
                        {"trial3", 4}, {"allowcount", 2}, {"trialcount", 2}, {"failcount", 2}},
                       LedRows);
        QString heightNo, height;
        if (called >= 0) {
            // collectLedRows left the cursor at the end, so it is moved back to read the height
            // from the first row. Both texts stay empty when the call failed or gave no rows.
            client.MoveFirst();
            if (!client.AtEnd()) {
                heightNo = ledFieldText(client, QStringLiteral("heightno"));
                height = ledFieldText(client, QStringLiteral("height"));
            }
        }
        // Heat 2 with heightno 3 and height 1.85 gives "第2组-试跳成绩（第3轮试跳，当前高度:1.85）".
        subTitle = heat + QStringLiteral("-试跳成绩") + QStringLiteral("（第") + heightNo + QStringLiteral("轮试跳，")
                   + QStringLiteral("当前高度:") + height + QStringLiteral("）");
        templateName = QStringLiteral("ShowResultHeightTrail.lbl");
        break;
    }
    case 13: {
        const int called =
            client.GetDistanceStartList(LedScheduleId, LedHeatNumber, LedTrialRound, QString(), QString(), QString());
        // Trial round 1 shows trials 1 to 3, any other value trials 4 to 6. The template below is
        // chosen by the same test, so the two must be changed together.
        if (LedTrialRound == 1)
            collectLedRows(client, called,
                           {{"laneno"}, {"athletenumbers"}, {"athletenames"}, {"delegation"}, {"trial1", 6},
                            {"trial2", 6}, {"trial3", 6}, {"result", 8}, {"remark"}},
                           LedRows);
        else
            collectLedRows(client, called,
                           {{"laneno"}, {"athletenumbers"}, {"athletenames"}, {"delegation"}, {"trial4", 6},
                            {"trial5", 6}, {"trial6", 6}, {"result", 8}, {"remark"}},
                           LedRows);
        // The heading speaks of jumps when the title has "远", as in "跳远", or "jump" in any letter
        // case, as in "Triple Jump"; other titles are headed as throws.
        const bool jump = LedEventTitle.contains(QStringLiteral("远"))
                          || LedEventTitle.toLower().contains(QStringLiteral("jump"));
        subTitle = heat + (jump ? QStringLiteral("-试跳成绩") : QStringLiteral("-试掷成绩"))
                   + (LedTrialRound == 1   ? QStringLiteral("（前3轮）")
                      : LedTrialRound == 2 ? QStringLiteral("（第4-5轮）")
                                           : QStringLiteral("（第6轮）"));
        templateName = LedTrialRound == 1 ? QStringLiteral("ShowResultDistanceTrail1.lbl")
                                          : QStringLiteral("ShowResultDistanceTrail2.lbl");
        break;
    }
    }
    myLED->BuildLedShowFile(LedGameName, QString(), ledSportMark(LedGameName, LedSportName) + LedEventTitle + LedRound,
                            subTitle, QString(), templateName, 8, LedRows);
}

void TFrmResult::btnLED_ResultListClick()
{
    if (LedScheduleId < 0 || LedHeatNumber < 1)
        return;
    if (!ledShowsResults(LedDocType)) {
        DialogService::ShowMessage(LedUnsupported);
        return;
    }
    const bool track = LedDocType == 6 || LedDocType == 7;
    TSQLServerFunc& client = startLedTable(*this);
    // A track list is fetched for the current heat and led by heatplace. A field list is fetched
    // with -1 for the heat and led by place; it carries athlete numbers instead of lanes and has
    // no reaction time.
    if (track)
        collectLedRows(client, client.GetEventResultList(LedScheduleId, LedHeatNumber, QString(), QString(), QString()),
                       {{"heatplace", 4}, {"laneno"}, {"athletenames"}, {"delegation"}, {"reactiontime", 8},
                        {"result", 8}, {"resultdiff", 4}, {"remark"}},
                       LedRows);
    else
        collectLedRows(client, client.GetEventResultList(LedScheduleId, -1, QString(), QString(), QString()),
                       {{"place", 4}, {"athletenumbers"}, {"athletenames"}, {"delegation"}, {"result", 8},
                        {"resultdiff", 4}, {"remark"}},
                       LedRows);
    myLED->BuildLedShowFile(LedGameName, QString(), ledSportMark(LedGameName, LedSportName) + LedEventTitle + LedRound,
                            ledHeatText(LedHeatNumber) + QStringLiteral("-成绩公告"), QString(),
                            track ? QStringLiteral("ShowResultList.lbl") : QStringLiteral("ShowResultHeight.lbl"),
                            track ? 8 : 6, LedRows);
}

void TFrmResult::btnLED_ResultRankClick()
{
    if (LedScheduleId < 0)
        return;
    if (!ledShowsResults(LedDocType)) {
        DialogService::ShowMessage(LedUnsupported);
        return;
    }
    const bool track = LedDocType == 6 || LedDocType == 7;
    TSQLServerFunc& client = startLedTable(*this);
    // The heat number is not checked in this handler because it is not used: -1 goes in its place
    // for track and field alike. Track rows therefore carry heatno beside laneno, which tells
    // equal lanes of different heats apart.
    const int called = client.GetEventResultList(LedScheduleId, -1, QString(), QString(), QString());
    if (track)
        collectLedRows(client, called,
                       {{"place", 4}, {"heatno"}, {"laneno"}, {"athletenames"}, {"delegation"}, {"reactiontime", 8},
                        {"result", 8}, {"resultdiff", 4}, {"remark"}},
                       LedRows);
    else
        collectLedRows(client, called,
                       {{"place", 4}, {"athletenumbers"}, {"athletenames"}, {"delegation"}, {"result", 8},
                        {"resultdiff", 4}, {"remark"}},
                       LedRows);
    myLED->BuildLedShowFile(LedGameName, QString(), ledSportMark(LedGameName, LedSportName) + LedEventTitle + LedRound,
                            QStringLiteral("成绩排序"), QString(),
                            track ? QStringLiteral("ShowResultRank.lbl") : QStringLiteral("ShowResultHeight.lbl"), 6,
                            LedRows);
}

void TFrmResult::btnLED_RankListClick()
{
    // The rank list is shown for round numbers 8 and 9 alone; other rounds return without a
    // message. The document type is not tested, since one set of columns and one template serve
    // every event here, and the title leaves out LedRound.
    if (LedScheduleId < 0 || (LedRoundNumber != 8 && LedRoundNumber != 9))
        return;
    TSQLServerFunc& client = startLedTable(*this);
    collectLedRows(client, client.GetEventRankList(LedScheduleId, QString()),
                   {{"place", 4}, {"delegation"}, {"athletenames"}, {"result", 8}, {"remark"}}, LedRows);
    myLED->BuildLedShowFile(LedGameName, QString(), ledSportMark(LedGameName, LedSportName) + LedEventTitle,
                            QStringLiteral("名次公告"), QString(), QStringLiteral("ShowRankList.lbl"), 8, LedRows);
}

// The frame: its form, state, construction and the operations the report
// window and the builders call; the text papers and the copy button.
#include "RVEFrame.h"

#include "DeploySettings.h"
#include "DialogService.h"
#include "LocalClock.h"
#include "PreviewFrm.h"
#include "VRS_Function.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace {

// Builds the report frame and keeps the state of the document in it. The constructor creates the
// controls, locks them for viewing and sets up two data clients and the work folder. A text paper
// runs from StartNewPaper, which unlocks and empties the document and sets its title, through
// AddPaperLine to FinishPaper, which locks it again. ReportTitle ties the steps together: it names
// the export file through ExportBaseName and is announced through OnTitleChanged. The cell text
// list keeps many strings in one buffer, found by their end offsets.
QFrame* newPanel(QWidget* parent, const char* name)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    return panel;
}

}  // namespace

TRVE_Frame::TRVE_Frame(QWidget* parent) : QFrame(parent)
{
    TRVStyle::InstallFontSubstitutions();
    ReportTitle = QStringLiteral("查询报表");
    // The calls below use the controls through plain pointers that are null until this has run.
    createControls();
    rveHeader->hide();
    HideSaveButtons();
    HideEditPanels();
    LockDocumentView();

    DataServerPort = 6818;
    DataServerHost = DeploySettings::Value(QStringLiteral("Report"), QStringLiteral("DataServerHost"));
    SessionUserId = QStringLiteral("Anonymous");

    const QString signKey = DeploySettings::Value(QStringLiteral("Interface"), QStringLiteral("SignKey"));
    const QString aesKey = DeploySettings::Value(QStringLiteral("Interface"), QStringLiteral("AesKey"));
    DataClient1 = std::make_unique<TSQLServerFunc>();
    DataClient2 = std::make_unique<TSQLServerFunc>();
    // Both clients get the same keys and mode, so a request can go through either. No address is
    // handed over here; SetServerAddress does that.
    for (TSQLServerFunc* client : {DataClient1.get(), DataClient2.get()}) {
        client->SetSignatureKey(signKey);
        client->SetEncryptionKey(aesKey);
        client->SetDataMode(9);
    }
    DefaultStaffKeyText = DataClient1->DefaultStaffId();

    // Row loops on this platform always keep the window painted (with user
    // input held back), as the system did on Windows 10.
    IsWindows10 = 1;
    // The PDF printer probe wrote into another program's settings: not done.
    HasPdfCreatorCom = 0;
    HasPdfCreatorQueue = 0;

    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    WorkFolder = documents + QStringLiteral("/myReport");
    // mkpath creates missing parent folders as well and leaves an existing folder as it is.
    QDir().mkpath(WorkFolder);
    // The save dialog is the user's pick: it starts among their own files,
    // not in the folder the exports name their files in.
    SaveDialog1.InitialDir = documents;
    TemplateFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/template");
    btnToPDF->show();
    btnToPDF_Details->show();
}

TCellTextList& TCellTextList::operator=(const QStringList& texts)
{
    clear();
    for (const QString& text : texts)
        append(text);
    return *this;
}

// Gives the memory back as well: clear() on the vector would keep its capacity, so an empty vector
// is swapped in.
void TCellTextList::clear()
{
    Chars = QString();
    std::vector<qsizetype>().swap(Ends);
}

// With 1000 characters held, a 10 character text that does not fit reserves 1000 + 10 + 250 + 256
// = 1516. The text must not be a view into this list, because the reserve can move the buffer.
void TCellTextList::append(QStringView text)
{
    // Grown by a quarter: a doubled buffer of a long list would be half empty.
    if (Chars.capacity() < Chars.size() + text.size())
        Chars.reserve(Chars.size() + text.size() + Chars.size() / 4 + 256);
    if (Ends.capacity() == Ends.size())
        Ends.reserve(Ends.size() + Ends.size() / 4 + 64);
    Chars.append(text);
    // The end is taken after the characters are added: "ab", "" and "cde" give the buffer "abcde"
    // and the ends 2, 2, 5. An empty text thus keeps its own entry.
    Ends.push_back(Chars.size());
}

// Replaces one text in place; i must be an existing index, which is not checked. For "ab", "c",
// "de" with ends 2, 3, 5, setting entry 1 to "xyz" replaces 1 character at 2, giving "abxyzde" and
// ends 2, 5, 7.
void TCellTextList::set(qsizetype i, const QString& text)
{
    const qsizetype start = i == 0 ? 0 : Ends[static_cast<std::size_t>(i - 1)];
    const qsizetype old = Ends[static_cast<std::size_t>(i)] - start;
    Chars.replace(start, old, text);
    const qsizetype shift = text.size() - old;
    // Starts at entry i itself, since its own end moves along with all later ones. The cost grows
    // with the number of entries behind it.
    for (auto it = Ends.begin() + i; it != Ends.end(); ++it)
        *it += shift;
}

QStringList TCellTextList::mid(qsizetype pos, qsizetype length) const
{
    QStringList out;
    // A negative length means up to the end. The end is worked out before pos is raised to 0, so
    // mid(-1, 3) gives entries 0 and 1. A pos past the end gives an empty list.
    const qsizetype end = length < 0 ? size() : std::min(size(), pos + length);
    for (qsizetype i = std::max<qsizetype>(pos, 0); i < end; ++i)
        out.append(at(i));
    return out;
}

bool TCellTextList::operator==(const QStringList& other) const
{
    if (other.size() != size())
        return false;
    // The sizes are equal here, so both indexes stay in range; comparing views avoids building a
    // string for each entry.
    for (qsizetype i = 0; i < size(); ++i)
        if (View(i) != other[i])
            return false;
    return true;
}

// Members such as PrinterDevice are destroyed after this body, and child widgets later still in
// the base class. Whatever reaches back into the frame must therefore be cut off or deleted here
// first.
TRVE_Frame::~TRVE_Frame()
{
    // Focus moves while the base class deletes the children; this frame is gone by then.
    disconnect(DetailsFocusWatch);
    // The preview paints this frame's document and uses its printer.
    delete PreviewForm;
    TableCellTexts.clear();
    DetailsCellTexts.clear();
    DataClient2.reset();
    DataClient1.reset();
}

// The hint serves as both caption and tooltip. The button joins its parent's layout only if that
// layout already exists, so createControls sets the layout up before adding buttons.
QPushButton* TRVE_Frame::newButton(QWidget* parent, const char* name, const QString& hint)
{
    auto* button = new QPushButton(hint, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(hint);
    // A click must not take the focus away from the editor the button acts on.
    button->setFocusPolicy(Qt::NoFocus);
    if (parent->layout())
        parent->layout()->addWidget(button);
    return button;
}

// Creates the whole form in code, top to bottom: button bar, header band, body with the details
// panel below it, and the foot bar. Signals are connected last, once the controls they name exist.
void TRVE_Frame::createControls()
{
    setObjectName(QStringLiteral("RVE_Frame"));
    resize(744, 497);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    Panel1 = newPanel(this, "Panel1");
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setFrameShadow(QFrame::Sunken);
    outer->addWidget(Panel1);
    auto* body = new QVBoxLayout(Panel1);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);

    Panel3 = newPanel(Panel1, "Panel3");
    Panel3->setFixedHeight(35);
    auto* bar = new QHBoxLayout(Panel3);
    bar->setContentsMargins(2, 2, 2, 2);
    plEditButtons = newPanel(Panel3, "plEditButtons");
    plEditButtons->setFixedSize(329, 30);
    plPrnButtons = newPanel(Panel3, "plPrnButtons");
    auto* prn = new QHBoxLayout(plPrnButtons);
    prn->setContentsMargins(0, 0, 0, 0);
    prn->setSpacing(2);
    btnSaveAs = newButton(plPrnButtons, "btnSaveAs", QStringLiteral("转换为Word、Excel、Htm"));
    btnToExcel = newButton(plPrnButtons, "btnToExcel", QStringLiteral("保存为EXCEL"));
    btnCopyToWord = newButton(plPrnButtons, "btnCopyToWord", QStringLiteral("复制到Word"));
    btnCopy = newButton(plPrnButtons, "btnCopy", QStringLiteral("拷贝到剪辑版"));
    btnPreview = newButton(plPrnButtons, "btnPreview", QStringLiteral("打印预览"));
    btnPrn = newButton(plPrnButtons, "btnPrn", QStringLiteral("打印"));
    btnToPDF = newButton(plPrnButtons, "btnToPDF", QStringLiteral("转换为PDF"));
    btnModify = newButton(plPrnButtons, "btnModify", QStringLiteral("修改内容"));
    plFonts = newPanel(Panel3, "plFonts");
    plFonts->setFixedWidth(165);
    bar->addWidget(plEditButtons);
    bar->addWidget(plPrnButtons);
    bar->addStretch(1);
    bar->addWidget(plFonts);
    body->addWidget(Panel3);

    // The three editors share the one style sheet rvs, so a text or paragraph style number means
    // the same in each, and a change to rvs reaches them all.
    rveHeader = new TRichViewEdit(&rvs, Panel1);
    rveHeader->setObjectName(QStringLiteral("rveHeader"));
    rveHeader->KeepQtLayout();
    rveHeader->setFixedHeight(69);
    body->addWidget(rveHeader);

    spDetails = new QSplitter(Qt::Vertical, Panel1);
    spDetails->setObjectName(QStringLiteral("spDetails"));
    // A QSplitter takes in child widgets by itself, so no addWidget is needed; creating rve before
    // plDetails puts the body on top.
    rve = new TRichViewEdit(&rvs, spDetails);
    rve->setObjectName(QStringLiteral("rve"));
    plDetails = newPanel(spDetails, "plDetails");
    plDetails->setMinimumHeight(41);
    auto* details = new QVBoxLayout(plDetails);
    details->setContentsMargins(0, 0, 0, 0);
    plButtons_Details = newPanel(plDetails, "plButtons_Details");
    // The panel opens at half the frame's width; its buttons must not hold it wider.
    plButtons_Details->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* detailButtons = new QHBoxLayout(plButtons_Details);
    detailButtons->setContentsMargins(0, 0, 0, 0);
    btnToExcel_Details = newButton(plButtons_Details, "btnToExcel_Details", QStringLiteral("保存为EXCEL"));
    btnCopyToWord_Details = newButton(plButtons_Details, "btnCopyToWord_Details", QStringLiteral("复制到Word"));
    btnCopy_Details = newButton(plButtons_Details, "btnCopy_Details", QStringLiteral("拷贝到剪辑版"));
    btnPreview_Details = newButton(plButtons_Details, "btnPreview_Details", QStringLiteral("打印预览"));
    btnPrn_Details = newButton(plButtons_Details, "btnPrn_Details", QStringLiteral("打印"));
    btnToPDF_Details = newButton(plButtons_Details, "btnToPDF_Details", QStringLiteral("转换为PDF"));
    detailButtons->addStretch(1);
    details->addWidget(plButtons_Details);
    rveDetails = new TRichViewEdit(&rvs, plDetails);
    rveDetails->setObjectName(QStringLiteral("rveDetails"));
    details->addWidget(rveDetails);
    plDetails->hide();
    body->addWidget(spDetails, 1);

    Panel4 = newPanel(Panel1, "Panel4");
    Panel4->setFixedHeight(31);
    auto* foot = new QHBoxLayout(Panel4);
    foot->setContentsMargins(2, 2, 2, 2);
    btnSaveRVE = newButton(Panel4, "btnSaveRVE", QStringLiteral("提交保存"));
    btnNewDoc = newButton(Panel4, "btnNewDoc", QStringLiteral("重新生成"));
    // Loops over the addresses of the members, so that the new labels are stored in the members
    // and not in copies.
    for (QLabel** image : {&Image1, &Image2, &Image3}) {
        *image = new QLabel(Panel4);
        foot->addWidget(*image);
    }
    Image1->setObjectName(QStringLiteral("Image1"));
    Image2->setObjectName(QStringLiteral("Image2"));
    Image3->setObjectName(QStringLiteral("Image3"));
    for (QLabel* image : {Image1, Image2, Image3})
        image->hide();
    foot->addStretch(1);
    body->addWidget(Panel4);

    fd = new QFontDialog(this);
    fd->setObjectName(QStringLiteral("fd"));
    cd = new QColorDialog(this);
    cd->setObjectName(QStringLiteral("cd"));

    // Joins signal to signal: a change in any of the three editors leaves the frame as one
    // documentChanged, without telling which editor it was.
    for (TRichViewEdit* editor : {rve, rveHeader, rveDetails})
        connect(editor, &TRichViewEdit::contentChanged, this, &TRVE_Frame::documentChanged);
    createToolbar();
    connect(btnCopy, &QPushButton::clicked, this, &TRVE_Frame::btnCopyClick);
    connect(btnToPDF, &QPushButton::clicked, this, &TRVE_Frame::btnToPDFClick);
    connect(btnPreview, &QPushButton::clicked, this, &TRVE_Frame::btnPreviewClick);
    connect(btnPrn, &QPushButton::clicked, this, &TRVE_Frame::btnPrnClick);
    connect(btnPreview_Details, &QPushButton::clicked, this, &TRVE_Frame::btnPreview_DetailsClick);
    connect(btnPrn_Details, &QPushButton::clicked, this, &TRVE_Frame::btnPrn_DetailsClick);
    connect(btnToPDF_Details, &QPushButton::clicked, this, &TRVE_Frame::btnToPDF_DetailsClick);
    connect(btnSaveAs, &QPushButton::clicked, this, &TRVE_Frame::btnSaveAsClick);
    connect(btnToExcel, &QPushButton::clicked, this, &TRVE_Frame::btnToExcelClick);
    connect(btnCopyToWord, &QPushButton::clicked, this, &TRVE_Frame::btnCopyToWordClick);
    connect(btnToExcel_Details, &QPushButton::clicked, this, &TRVE_Frame::btnToExcel_DetailsClick);
    connect(btnCopy_Details, &QPushButton::clicked, this, &TRVE_Frame::btnCopy_DetailsClick);
    connect(btnCopyToWord_Details, &QPushButton::clicked, this, &TRVE_Frame::btnCopyToWord_DetailsClick);
    // The band shares the body's handler; tags are always read from the body.
    for (TRichViewEdit* editor : {rve, rveHeader})
        connect(editor, &TRichViewEdit::jump, this, &TRVE_Frame::rveJump);
}

// Keeps the address in the frame and passes it to both clients, the port as text, so that the two
// never point to different servers through this call.
void TRVE_Frame::SetServerAddress(const QString& host, int port)
{
    DataServerHost = host;
    DataServerPort = port;
    for (TSQLServerFunc* client : {DataClient1.get(), DataClient2.get()})
        if (client)
            client->SetDataServer(host, QString::number(port));
}

void TRVE_Frame::BindGameOnDataClient(const QString& orgId, const QString& gameId, const QString& sportId)
{
    // Only the first client is bound; the second keeps whatever binding it has.
    if (DataClient1)
        DataClient1->BindOrgGameSportById(orgId, gameId, sportId);
}

std::function<void(const QString&)> TRVE_Frame::SetOnTitleChanged(std::function<void(const QString&)> fn)
{
    OnTitleChanged = std::move(fn);
    // Gives back the handler just stored, not the one it replaced.
    return OnTitleChanged;
}

void TRVE_Frame::SetShownTitle(const QString& text)
{
    TableDefinition.Title = text;
    if (OnTitleChanged)
        OnTitleChanged(ReportTitle);
}

void TRVE_Frame::ClearDocument()
{
    rve->Clear();
    rve->Format();
    ExportStatus = 0;
    // The exports read the table flags, not the document: a paper left with
    // the last report's flags would be exported as a table it does not hold.
    HasTable = 0;
    HasTableRows = 0;
    ClearTableCells();
}

// Goes further than ClearDocument: orientation, details texts and export flags return to their
// defaults too. A landscape report must therefore store its orientation after this call.
// ReportTitle is left alone, and StartNewPaper sets it next.
void TRVE_Frame::NewReport()
{
    LeaveHeaderBandMode();
    ClearDocument();
    PageOrientation = 0;
    DetailsCellTexts.clear();
    ExportByButton = 0;
    // A medical card switched the page texts off for its own document only.
    NoPageDecoration = 0;
}

void TRVE_Frame::SetReportTitle(const QString& title)
{
    QString text = title;
    // The title also becomes a file name. "A/B: 50%" turns into "A/B__50%" here, and the removals
    // below leave "AB__50".
    text.replace(QLatin1Char(':'), QLatin1Char('_'));
    text.replace(QLatin1Char(' '), QLatin1Char('_'));
    for (const QChar removed : {u'%', u'\\', u'"', u'\'', u';', u','})
        text.remove(removed);
    // A "/" or a control character would send the export into a folder that
    // does not exist, or make no file name at all.
    text.remove(QLatin1Char('/'));
    QString clean;
    for (const QChar ch : text)
        if (ch.category() != QChar::Other_Control)
            clean += ch;
    ReportTitle = clean;
    // The sheet title follows the report title, so a different one has to be set after this call.
    SheetTitle = ReportTitle;
    if (OnTitleChanged)
        OnTitleChanged(ReportTitle);
}

void TRVE_Frame::HideEditPanels()
{
    // FinishDocument looks at whether plEditButtons is hidden, so this call also decides that
    // finished documents become read-only.
    plEditButtons->hide();
    plFonts->hide();
}

void TRVE_Frame::HideSaveButtons()
{
    btnSaveRVE->hide();
    btnNewDoc->hide();
    Panel4->hide();
}

void TRVE_Frame::LockDocumentView()
{
    rve->SetReadOnly(true);
    // Follows the state just set: with the body read-only the button is disabled as well as
    // hidden.
    btnModify->setEnabled(!rve->IsReadOnly());
    btnModify->hide();
}

void TRVE_Frame::MakeRect(QRect& rect, int left, int top, int right, int bottom)
{
    // QRect counts the right and bottom edges as inside: left 0 and right 9 give a width of 10.
    rect.setCoords(left, top, right, bottom);
}

namespace {

// Compares whole titles exactly. They are checked against ReportTitle after SetReportTitle has
// cleaned it, so a title listed here must contain none of the characters that method replaces or
// removes.
bool IsMessagePaperTitle(const QString& title)
{
    return title == QStringLiteral("无法生成报表") || title == QStringLiteral("报表参数错误")
           || title == QStringLiteral("岚拓衡屿报表服务");
}

}  // namespace

void TRVE_Frame::StartNewPaper(const QString& title)
{
    // Read before SetReportTitle overwrites the old title. If "成绩表" was being built and "报表参数错误"
    // replaces it, the paper stands for "成绩表". When the old title was itself a message, or the new
    // one is an ordinary report, the text stays empty.
    const QString standsFor =
        IsMessagePaperTitle(title) && !IsMessagePaperTitle(ReportTitle) ? ReportTitle : QString();
    rve->SetReadOnly(false);
    NewReport();
    HasTableRows = 0;
    SetReportTitle(title);
    MessagePaperStandsFor = standsFor;
}

QString TRVE_Frame::ExportBaseName()
{
    // The made-up name is stored in ReportTitle, so later calls return the same name.
    if (ReportTitle.isEmpty())
        ReportTitle = NewUniqueName().toLower();
    if (!IsMessagePaperTitle(ReportTitle))
        return ReportTitle;
    // One refusal never replaces the file of another.
    const QString standsFor = MessagePaperStandsFor.trimmed();
    // For the example in StartNewPaper this gives "报表参数错误-成绩表". With no report to stand for, the
    // time down to the millisecond tells the files apart.
    return ReportTitle + QLatin1Char('-')
           + (standsFor.isEmpty() ? LocalClock::Now().toString(QStringLiteral("yyyyMMdd-hhmmss-zzz")) : standsFor);
}

void TRVE_Frame::AddPaperLine(const QString& text, int textStyle, int paraStyle)
{
    // Lines can also be added to a finished paper: it is unlocked here and stays so until
    // FinishPaper or FinishDocument.
    if (rve->IsReadOnly())
        rve->SetReadOnly(false);
    // The styles are chosen before the insertion because they apply to the text inserted next. The
    // trailing carriage return ends the paragraph, so each call makes a line of its own.
    rve->ApplyTextStyle(textStyle);
    rve->ApplyParaStyle(paraStyle);
    rve->InsertText(text + QLatin1Char('\r'));
    rve->Change();
}

void TRVE_Frame::FinishPaper()
{
    rve->Change();
    // Locks in every case, whereas FinishDocument leaves the document open while the edit buttons
    // are in use.
    rve->SetReadOnly(true);
}

void TRVE_Frame::NewTitledTextPaper(const QString& title, const QString& text)
{
    // Must come first, since it empties the document and resets the state that the lines below
    // fill.
    StartNewPaper(title);
    AddPaperLine(title, 2, 1);
    AddPaperLine(text, 1, 0);
    StorePageOrientation(0);
    FinishPaper();
}

void TRVE_Frame::FinishDocument()
{
    rve->Change();
    // isHidden tells whether the panel itself was hidden. isVisible would also be false while the
    // window as a whole is not shown, and an editable document would then be locked.
    if (plEditButtons->isHidden())
        rve->SetReadOnly(true);
}

void TRVE_Frame::InsertDocPageBreak()
{
    // As in AddPaperLine, the document is left unlocked, so a finishing call has to follow.
    if (rve->IsReadOnly())
        rve->SetReadOnly(false);
    rve->InsertPageBreak();
}

void TRVE_Frame::MoveDocCaretToTop()
{
    rve->MoveCaretToStart();
}

void TRVE_Frame::btnCopyClick()
{
    // The fragment below is taken from the cursor's selection, so everything is selected first;
    // the selection remains afterwards.
    rve->SelectAllItems();
    QMimeData* data = new QMimeData;
    const QTextDocumentFragment fragment = rve->textCursor().selection();
    // Both forms go onto the clipboard, so a program that takes no HTML can still paste the plain
    // text.
    data->setHtml(fragment.toHtml());
    data->setText(fragment.toPlainText());
    // The clipboard takes ownership of the data object, so it must not be deleted here.
    QApplication::clipboard()->setMimeData(data);
    DialogService::ShowMessage(QStringLiteral("所有内容已复制到剪辑版！"));
}

/*
 * Implements the report window: a frameless form with a title bar above the TRVE_Frame that does
 * the report work. Most methods hand their arguments to that frame; the table writers do so inside
 * Bracketed, which surrounds them with the host's work hooks. Session data is stored in the frame
 * and passed to its two data clients. Title changes come back through a plain function and the
 * global CurrentReportForm, so one form at a time receives them. Showing, hiding and closing call
 * the host's form hooks if they are set.
 */
#include "Report_Form_VCL.h"

#include "CoachTypes.h"
#include "RVEFrame.h"
#include "Tabulon_Text.h"
#include "VRS_Function.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// The form that receives title changes, or null. The newest form takes this place,
// SetActiveReportForm can change it, and a form's destructor gives it up.
TReportForm* CurrentReportForm = nullptr;

namespace {

const QStringList& sumFieldNames()
{
    // Built on the first call and shared afterwards. Names count from 1 and slots from 0, so slot
    // 0 holds "SumField1" and slot 29 "SumField30".
    static const QStringList names = [] {
        QStringList n(kSumFieldCount);
        for (int i = 0; i < 30; ++i)
            n[i] = QStringLiteral("SumField%1").arg(i + 1);
        return n;
    }();
    return names;
}

}  // namespace

QString CoachCategoryName(int index)
{
    return CoachTypes::Name(index);
}

// An index outside the list gives a null string, so callers need no range check of their own.
QString SumFieldName(int index)
{
    return index >= 0 && index < kSumFieldCount ? sumFieldNames()[index] : QString();
}

// Null is accepted: title changes are then dropped until a form is set again. The argument is
// returned unchanged.
TReportForm* SetActiveReportForm(TReportForm* window)
{
    CurrentReportForm = window;
    return window;
}

// A free function has no form of its own, so it finds the label through CurrentReportForm.
void OnFrameTitleChanged(const QString& title)
{
    if (CurrentReportForm)
        CurrentReportForm->SetTitleLabel(title);
}

TReportForm::TReportForm(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    // Closing deletes the form, so it must be created with new, and pointers to it are not to be
    // used after a close.
    setAttribute(Qt::WA_DeleteOnClose);
    // The controls come first because the other methods reach the frame and the label without
    // checking for null.
    createControls();
    AfterFormShow = AfterFormHide = AfterWorkStart = AfterWorkEnd = nullptr;
    CurrentReportForm = nullptr;
    FormCreate();
}

// Only the current form clears the pointer; destroying an older form must not detach a newer one.
TReportForm::~TReportForm()
{
    if (CurrentReportForm == this)
        CurrentReportForm = nullptr;
}

// Builds the window from outside in: Panel1 fills the form, and inside it plTitle keeps a height
// of 25 while the report frame takes the remaining space.
void TReportForm::createControls()
{
    setObjectName(QStringLiteral("ReportForm"));
    setWindowTitle(QStringLiteral("报表管理模块"));
    resize(690, 413);
    auto* outer = new QVBoxLayout(this);
    // The border width of the window.
    outer->setContentsMargins(2, 2, 2, 2);
    // The host's bounds hold, also below what the tool bars would like.
    outer->setSizeConstraint(QLayout::SetNoConstraint);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    outer->addWidget(Panel1);
    auto* body = new QVBoxLayout(Panel1);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);

    plTitle = new QFrame(Panel1);
    plTitle->setObjectName(QStringLiteral("plTitle"));
    plTitle->setFixedHeight(25);
    plTitle->setFrameShape(QFrame::Panel);
    plTitle->setFrameShadow(QFrame::Sunken);
    auto* bar = new QHBoxLayout(plTitle);
    bar->setContentsMargins(1, 1, 1, 1);
    bar->setSpacing(0);
    lbTitle = new QLabel(plTitle);
    lbTitle->setObjectName(QStringLiteral("lbTitle"));
    lbTitle->setAlignment(Qt::AlignCenter);
    lbTitle->setWordWrap(true);
    QFont font(QStringLiteral("黑体"));
    font.setPixelSize(16);
    lbTitle->setFont(font);
    QPalette palette = lbTitle->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lbTitle->setPalette(palette);
    // Mouse events on the label are sent through eventFilter, which makes the title text a drag
    // handle and catches the double click.
    lbTitle->installEventFilter(this);
    bar->addWidget(lbTitle, 1);
    btnHide = new QPushButton(plTitle);
    btnHide->setObjectName(QStringLiteral("btnHide"));
    btnHide->setFixedSize(31, 23);
    btnHide->setIcon(style()->standardIcon(QStyle::SP_TitleBarMinButton));
    btnHide->setToolTip(QStringLiteral("隐藏"));
    // Clicking the button leaves the keyboard focus where it was.
    btnHide->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(btnHide);
    body->addWidget(plTitle);

    myRVE = new TRVE_Frame(Panel1);
    myRVE->setObjectName(QStringLiteral("myRVE"));
    myRVE->btnSaveAs->setText(QStringLiteral("另存为"));
    myRVE->btnToPDF->setText(QStringLiteral("Change Options"));
    myRVE->btnToPDF_Details->setText(QStringLiteral("Change Options"));
    body->addWidget(myRVE, 1);

    connect(btnHide, &QPushButton::clicked, this, &TReportForm::btnHideClick);
}

// Makes the new form the current one, as the last step of the constructor.
void TReportForm::FormCreate()
{
    CurrentReportForm = this;
}

// Runs one table writer between the host's work hooks. The writers below pass a lambda that
// captures by reference, which is sound because op runs before this call returns.
template <typename Op>
void TReportForm::Bracketed(Op&& op)
{
    // The start hook runs only if an end hook is set too, so the host is never told of a start
    // that has no end. An end hook without a start hook still runs.
    if (AfterWorkEnd && AfterWorkStart)
        AfterWorkStart();
    {
        // The inner block destroys this object before AfterWorkEnd is called, so the hook runs
        // with the writing scope already closed.
        const TRichViewEdit::TWriting writing(*myRVE->rve);
        op();
    }
    if (AfterWorkEnd)
        AfterWorkEnd();
}

// Passes the query, column definitions and titles on unchanged; the hooks around the call are what
// this method adds.
void TReportForm::ShowStandardTable(const QString& sql, const QString& fields, const QString& headers,
                                    const QString& colSpec, const QString& extraFields, const QString& title,
                                    const QString& subtitle, const QString& heading3, int append, int orientation,
                                    int keyColumnWidth)
{
    Bracketed([&] {
        myRVE->WriteStandardTable(sql, fields, headers, colSpec, extraFields, title, subtitle, heading3, append,
                                  orientation, keyColumnWidth);
    });
}

void TReportForm::ShowStandardTableEx(const QString& sql, const QString& fields, const QString& headers,
                                      const QString& colSpec, const QString& extraFields, const QString& title,
                                      const QString& subtitle, const QString& heading3, int append,
                                      int orientation, int keyColumnWidth, unsigned char flag)
{
    Bracketed([&] {
        myRVE->WriteStandardTableEx(sql, fields, headers, colSpec, extraFields, title, subtitle, heading3, append,
                                    orientation, keyColumnWidth, flag);
    });
}

// Takes no key column width, unlike the other table writers.
void TReportForm::ShowStandardTableNarrowKey(const QString& sql, const QString& fields, const QString& headers,
                                             const QString& colSpec, const QString& extraFields,
                                             const QString& title, const QString& subtitle,
                                             const QString& heading3, int append, int orientation)
{
    Bracketed([&] {
        myRVE->WriteStandardTableNarrowKey(sql, fields, headers, colSpec, extraFields, title, subtitle, heading3,
                                           append, orientation);
    });
}

void TReportForm::ShowJumpTable(const QString& sql, const QString& fields, const QString& headers,
                                const QString& colSpec, const QString& extraFields, const QString& title,
                                const QString& subtitle, const QString& heading3, int append, int orientation,
                                int keyColumnWidth, int kind, const QString& jumpText)
{
    Bracketed([&] {
        myRVE->WriteJumpTable(sql, fields, headers, colSpec, extraFields, title, subtitle, heading3, append,
                              orientation, keyColumnWidth, kind, jumpText);
    });
}

// Takes rows the caller already has, where the other table writers take an SQL text. The pointer
// is passed on as it is, so the rows must live until the call returns.
void TReportForm::ShowRowsTable(const JsonValue* rows, const QString& fields, const QString& headers,
                                const QString& colSpec, const QString& extraFields, const QString& title,
                                const QString& subtitle, const QString& heading3, int append, int orientation,
                                int keyColumnWidth)
{
    Bracketed([&] {
        myRVE->WriteRowsTable(rows, fields, headers, colSpec, extraFields, title, subtitle, heading3, append,
                              orientation, keyColumnWidth);
    });
}

// Goes straight to the frame, without the work hooks.
void TReportForm::ShowDetailsPaper(const QString& fields, const QString& headers, const QString& colSpec,
                                   const QString& detailsSql, const QString& orderClause, const QString& title,
                                   const QString& subtitle)
{
    myRVE->DefineDetailsPaper(fields, headers, colSpec, detailsSql, orderClause, title, subtitle);
}

// Writes a whole paper in one call: the title as a line in text style 2 and the centred paragraph
// style 1, then the text in styles 0 and 0. The orientation is stored before the paper is
// finished.
void TReportForm::NewTextPaperPage(const QString& title, const QString& text)
{
    myRVE->StartNewPaper(title);
    myRVE->AddPaperLine(title, 2, 1);
    myRVE->AddPaperLine(text, 0, 0);
    myRVE->StorePageOrientation(0);
    myRVE->FinishPaper();
}

void TReportForm::StartPaper(const QString& title)
{
    myRVE->StartNewPaper(title);
}

void TReportForm::AddPaperLineOnForm(const QString& text, int textStyle, int paraStyle)
{
    myRVE->AddPaperLine(text, textStyle, paraStyle);
}

// Callers cannot choose the frame's last argument; it is fixed at 0 here.
void TReportForm::StartEmptyTableOnForm(const QString& colSpec, int rows, int cols, int textStyle, int borderWidth,
                                        int cellBorderMode)
{
    myRVE->StartEmptyTable(colSpec, rows, cols, textStyle, borderWidth, cellBorderMode, 0);
}

void TReportForm::StartTitledTableOnForm(const QString& headers, const QString& colSpec, int textStyle,
                                         int borderWidth, int cellBorderMode)
{
    myRVE->StartTitledTable(headers, colSpec, textStyle, borderWidth, cellBorderMode);
}

// The frame receives the address of the caller's list, not a copy, so the list has to stay
// unchanged during the call. AppendTableRowOnForm does the same without a row index.
void TReportForm::WriteTableRowOnForm(const QStringList& row, int rowIndex, unsigned char valign)
{
    myRVE->WriteTableRow(&row, rowIndex, valign);
}

void TReportForm::AppendTableRowOnForm(const QStringList& row, unsigned char valign)
{
    myRVE->AppendTableRow(&row, valign);
}

void TReportForm::PlaceTableOnForm(int headingRows)
{
    myRVE->PlaceTable(headingRows);
}

void TReportForm::FinishReportOnForm()
{
    myRVE->FinishDocument();
}

void TReportForm::AddPageBreakToReport()
{
    myRVE->InsertDocPageBreak();
}

void TReportForm::MoveCaretToTop()
{
    myRVE->MoveDocCaretToTop();
}

void TReportForm::SetPrnTitle(const QString& title)
{
    myRVE->SetReportTitle(title);
}

// Returns whatever the frame's call returns; the details orientation below goes through a separate
// call.
int TReportForm::SetOrientation(int orientation)
{
    return myRVE->StorePageOrientation(orientation);
}

int TReportForm::SetDetailsOrientation(int orientation)
{
    return myRVE->StoreDetailsOrientation(orientation);
}

void TReportForm::ExportPdf()
{
    myRVE->ExportPdfFile();
}

void TReportForm::ExportDoc()
{
    myRVE->ExportDocFile();
}

void TReportForm::ExportExcel()
{
    myRVE->ExportExcelFile();
}

void TReportForm::ExportExcelToDir(const QString& folder)
{
    myRVE->ExportExcelToFolder(folder);
}

int TReportForm::GetExportStatus() const
{
    return myRVE->ExportStatus;
}

// Gives the path only while the export status is 9 and a null string otherwise, so a path left
// from an earlier export is not reported under another status.
QString TReportForm::GetResultFileName() const
{
    return myRVE->ExportStatus == 9 ? myRVE->ResultFilePath : QString();
}

// Back to the default arrow: every level of the override cursor goes, not
// only the top one.
static void ResetReportFormCursor()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// Hides without closing: the form and its document stay in memory and can be shown again.
// hideEvent then calls the host's hook.
void TReportForm::HideReport()
{
    ResetReportFormCursor();
    hide();
}

// Puts the frame's document title back on the label, replacing a text set through SetTitleLabel.
// The frame's title itself is not changed by either method.
void TReportForm::ShowDocumentTitle()
{
    lbTitle->setText(myRVE->ReportTitle);
}

void TReportForm::SetTitleLabel(const QString& text)
{
    lbTitle->setText(text);
}

// Without a progress hook the text is dropped.
void TReportForm::ShowProgressText(const QString& text)
{
    if (ProgressTextCall)
        ProgressTextCall(text);
}

// The window has no system frame, so these bounds cover all of it, title bar included.
void TReportForm::SetWindowBounds(int left, int top, int width, int height)
{
    move(left, top);
    resize(width, height);
}

// Both data clients must hold the same pair of keys, so a change always goes to the two together.
void TReportForm::SetCipherKeys(const QString& signatureKey, const QString& aesKey)
{
    for (TSQLServerFunc* client : {myRVE->DataClient1.get(), myRVE->DataClient2.get()}) {
        client->SetSignatureKey(signatureKey);
        client->SetEncryptionKey(aesKey);
    }
}

// The frame keeps the address, and the clients that exist now receive it as well, with the port as
// text. A null client is skipped.
void TReportForm::ApplyOrgServer(const QString& host, int port)
{
    myRVE->SetServerAddress(host, port);
    for (TSQLServerFunc* client : {myRVE->DataClient1.get(), myRVE->DataClient2.get()})
        if (client)
            client->SetDataServer(host, QString::number(port));
}

// Like SetUserIdentity, but the function pass is the frame's default text. Both methods overwrite
// the same four session fields, so the later call decides.
void TReportForm::SetDefaultUser(const QString& orgId, const QString& userId, const QString& staffId)
{
    myRVE->SessionOrgId = orgId;
    myRVE->SessionUserId = userId;
    myRVE->SessionStaffId = staffId;
    myRVE->SessionFunctionPass = myRVE->DefaultStaffKeyText;
    for (TSQLServerFunc* client : {myRVE->DataClient1.get(), myRVE->DataClient2.get()})
        if (client)
            client->SetUserSession(orgId, userId, staffId, myRVE->SessionFunctionPass);
}

// The frame's fields and both clients are set together; setting only one side would let the stored
// session and the one used by the clients differ.
void TReportForm::SetUserIdentity(const QString& orgId, const QString& userId, const QString& staffId,
                                  const QString& functionPass)
{
    myRVE->SessionOrgId = orgId;
    myRVE->SessionUserId = userId;
    myRVE->SessionStaffId = staffId;
    myRVE->SessionFunctionPass = functionPass;
    for (TSQLServerFunc* client : {myRVE->DataClient1.get(), myRVE->DataClient2.get()})
        if (client)
            client->SetUserSession(orgId, userId, staffId, functionPass);
}

// Kept on the form alone; neither the frame nor the data clients are told.
void TReportForm::SetUserRole(int userFlag, const QString& unit)
{
    SessionUserFlag = userFlag;
    SessionUnit = unit;
}

// Leads through closeEvent to the deletion of the form, so the caller must drop its pointer.
void TReportForm::QuitReportForm()
{
    close();
}

void TReportForm::SetEnrollYearOnForm(const QString& year)
{
    myRVE->SetEnrollYear(year);
}

void TReportForm::ShowTitleString(const QString& text)
{
    myRVE->SetShownTitle(text);
    // The label shows the text until the next document title replaces it.
    SetTitleLabel(text);
}

// The game is bound first because the header call names only the schedule, the heat and the title;
// it has no organisation, game or sport of its own.
void TReportForm::BuildGameReportWithTitles(const QString& orgId, const QString& gameId, const QString& sportId,
                                            const QString& documentTitle, int scheduleId, int heatNo)
{
    myRVE->BindGameOnDataClient(orgId, gameId, sportId);
    myRVE->LoadReportHeader(scheduleId, heatNo, documentTitle);
}

void TReportForm::ShowKeyCellsOn()
{
    myRVE->SetKeyCellsShown();
}

void TReportForm::ShowKeyCellsOff()
{
    myRVE->SetKeyCellsHidden();
}

// Qt also sends this event when the window system restores a minimised window, so the hook can run
// several times for one form.
void TReportForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (AfterFormShow) {
        // Registered before the hook runs, so a title set inside the hook can already reach the
        // label. Without a show hook the callback is not registered here.
        myRVE->SetOnTitleChanged(&OnFrameTitleChanged);
        AfterFormShow();
    }
}

// Also reached when the window is minimised, not only through HideReport and the hide button.
void TReportForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (AfterFormHide)
        AfterFormHide();
}

// The hook runs while the form and its controls still exist. The event is accepted in every case,
// so the hook cannot keep the window open.
void TReportForm::closeEvent(QCloseEvent* event)
{
    if (AfterFormClose)
        AfterFormClose();
    event->accept();
}

void TReportForm::btnHideClick()
{
    ResetReportFormCursor();
    hide();
}

void TReportForm::lbTitleDblClick()
{
    // Only the answer 6 closes the form; with another one nothing changes.
    if (AskYesNo(QStringLiteral("是否确认关闭退出？")) == 6)
        close();
}

// Handles the title label's mouse events on behalf of the form. The double click is consumed;
// presses, moves and releases go on to the label after the drag state has been updated.
bool TReportForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lbTitle && event->type() == QEvent::MouseButtonDblClick) {
        lbTitleDblClick();
        return true;
    }
    // The title bar moves the frameless window.
    if (watched == lbTitle) {
        if (event->type() == QEvent::MouseButtonPress) {
            // The event's local position belongs to the label, but the handlers read only global
            // positions, so it can be passed on unconverted.
            mousePressEvent(static_cast<QMouseEvent*>(event));
        } else if (event->type() == QEvent::MouseMove) {
            mouseMoveEvent(static_cast<QMouseEvent*>(event));
        } else if (event->type() == QEvent::MouseButtonRelease) {
            Dragging = false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TReportForm::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        Dragging = true;
        // Keeps the distance from the window's corner to the mouse: a window at (100, 50) pressed
        // at (130, 60) gives (30, 10). Moving the mouse to (200, 100) then puts the corner at
        // (170, 90).
        DragFrom = event->globalPosition().toPoint() - frameGeometry().topLeft();
    }
}

void TReportForm::mouseMoveEvent(QMouseEvent* event)
{
    // The button is tested as well because Dragging is cleared only by a release on the label; a
    // flag still set must not move the window once the button is up.
    if (Dragging && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - DragFrom);
}

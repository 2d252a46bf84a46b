// The editing tool bar, the style conversions it asks for, the caret-style
// events that keep it in step, and the view events of the details panel.
#include "RVEFrame.h"

#include <QApplication>
#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>

#include <algorithm>

namespace {

// The parent must have its layout already, since the button is added to it here; createToolbar
// therefore creates the row's layout before the first call. Without a focus policy a click leaves
// the keyboard focus where it was, in the editor or the details panel.
QPushButton* toolButton(QWidget* parent, const char* name, const QString& text, bool checkable)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setCheckable(checkable);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedWidth(28);
    parent->layout()->addWidget(button);
    return button;
}

}  // namespace

void TRVE_Frame::createToolbar()
{
    auto* edit = new QHBoxLayout(plEditButtons);
    edit->setContentsMargins(0, 0, 0, 0);
    edit->setSpacing(1);
    btnLeft = toolButton(plEditButtons, "btnLeft", QStringLiteral("左"), true);
    btnCenter = toolButton(plEditButtons, "btnCenter", QStringLiteral("中"), true);
    btnRight = toolButton(plEditButtons, "btnRight", QStringLiteral("右"), true);
    btnJustify = toolButton(plEditButtons, "btnJustify", QStringLiteral("齐"), true);
    btnIdentDec = toolButton(plEditButtons, "btnIdentDec", QStringLiteral("◂"), false);
    btnIdentInc = toolButton(plEditButtons, "btnIdentInc", QStringLiteral("▸"), false);
    btnBold = toolButton(plEditButtons, "btnBold", QStringLiteral("B"), true);
    btnItalic = toolButton(plEditButtons, "btnItalic", QStringLiteral("I"), true);
    btnUnderline = toolButton(plEditButtons, "btnUnderline", QStringLiteral("U"), true);
    btnFont = toolButton(plEditButtons, "btnFont", QStringLiteral("F"), false);
    btnFontColor = toolButton(plEditButtons, "btnFontColor", QStringLiteral("A"), false);
    auto* fonts = new QHBoxLayout(plFonts);
    fonts->setContentsMargins(0, 0, 0, 0);
    lbFont = new QLabel(QStringLiteral("字体:"), plFonts);
    lbFont->setObjectName(QStringLiteral("lbFont"));
    cmbFont = new QComboBox(plFonts);
    cmbFont->setObjectName(QStringLiteral("cmbFont"));
    cmbFont->setMaxVisibleItems(20);
    // The filter lets eventFilter see the box gain focus, which is when cmbFontEnter fills its
    // list.
    cmbFont->installEventFilter(this);
    cmbFontSize = new QComboBox(plFonts);
    cmbFontSize->setObjectName(QStringLiteral("cmbFontSize"));
    cmbFontSize->setEditable(true);
    cmbFontSize->setMaxVisibleItems(20);
    cmbFontSize->addItems({"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"});
    for (QWidget* w : std::initializer_list<QWidget*>{lbFont, cmbFont, cmbFontSize})
        fonts->addWidget(w);

    // One alignment at a time: the clicked button is the one the conversion
    // reads, so any of them can change a paragraph of another alignment.
    auto* alignments = new QButtonGroup(plEditButtons);
    alignments->setExclusive(true);
    for (QPushButton* b : {btnLeft, btnCenter, btnRight, btnJustify}) {
        alignments->addButton(b);
        // The clicked signal comes after the check state has changed, so the conversion reads the
        // new state. It is not sent by setChecked, so rveCurParaStyleChanged can set these buttons
        // without converting the paragraph again.
        connect(b, &QPushButton::clicked, this, [this] { ApplyParaConversion(1); });
    }
    connect(btnIdentInc, &QPushButton::clicked, this, [this] { ApplyParaConversion(2); });
    connect(btnIdentDec, &QPushButton::clicked, this, [this] { ApplyParaConversion(3); });
    connect(btnBold, &QPushButton::clicked, this, [this] { ApplyTextConversion(1); });
    connect(btnItalic, &QPushButton::clicked, this, [this] { ApplyTextConversion(2); });
    connect(btnUnderline, &QPushButton::clicked, this, [this] { ApplyTextConversion(3); });
    connect(btnFont, &QPushButton::clicked, this, &TRVE_Frame::btnFontClick);
    connect(btnFontColor, &QPushButton::clicked, this, &TRVE_Frame::btnFontColorClick);
    connect(cmbFont, &QComboBox::activated, this, &TRVE_Frame::cmbFontClick);
    connect(cmbFontSize, &QComboBox::activated, this, &TRVE_Frame::cmbFontSizeClick);
    connect(btnModify, &QPushButton::clicked, this, &TRVE_Frame::btnModifyClick);
    connect(btnSaveRVE, &QPushButton::clicked, this, &TRVE_Frame::OnSaveClick);
    for (TRichViewEdit* editor : {rve, rveHeader, rveDetails}) {
        connect(editor, &QTextEdit::cursorPositionChanged, this, &TRVE_Frame::rveCurTextStyleChanged);
        connect(editor, &QTextEdit::cursorPositionChanged, this, &TRVE_Frame::rveCurParaStyleChanged);
        connect(editor, &TRichViewEdit::contentChanged, this, &TRVE_Frame::rveChange);
    }
    // Returning to the report closes the details panel; entering it enlarges it.
    for (TRichViewEdit* view : {rve, rveHeader}) {
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
        // Scrolling either view by its bars closes the details panel too, also when the scrolling
        // is done by code, as valueChanged does not tell the two apart.
        for (QScrollBar* bar : {view->verticalScrollBar(), view->horizontalScrollBar()})
            connect(bar, &QScrollBar::valueChanged, this, &TRVE_Frame::HideDetailsPanel);
    }
    rveDetails->installEventFilter(this);
    // The signal belongs to the whole application, so the lambda picks out the moves that leave
    // plDetails. Moves between two widgets inside the panel are ignored; a null new widget, as
    // when the window loses focus, counts as leaving.
    DetailsFocusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (old && plDetails->isAncestorOf(old) && !(now && plDetails->isAncestorOf(now)))
            HideDetailsPanel();
    });
}

bool TRVE_Frame::eventFilter(QObject* watched, QEvent* event)
{
    // The viewports are watched along with the views because a scroll area's wheel events arrive
    // at its viewport.
    const bool mainView = watched == rve || watched == rveHeader || watched == rve->viewport()
                          || watched == rveHeader->viewport();
    if (mainView && (event->type() == QEvent::FocusIn || event->type() == QEvent::Wheel))
        HideDetailsPanel();
    if (watched == rveDetails && event->type() == QEvent::FocusIn)
        EnlargeDetailsPanel();
    if (watched == cmbFont && event->type() == QEvent::FocusIn)
        cmbFontEnter();
    // No event is consumed here: the panel changes are side effects, and the watched widget still
    // handles its focus or wheel event.
    return QFrame::eventFilter(watched, event);
}

void TRVE_Frame::HideDetailsPanel()
{
    // isHidden tells an explicit hide, so a panel whose window is not shown yet still gets hidden.
    if (plDetails->isHidden())
        return;
    plDetails->hide();
    // The bar goes at once, not on the splitter's next layout pass.
    if (QSplitterHandle* bar = spDetails->handle(spDetails->indexOf(plDetails)))
        bar->hide();
}

// Only ever grows the panel. With a bottom panel, a Panel1 height of 500 gives a target of 300, so
// sizes of 400 and 100 become 200 and 300. A panel already at the target or beyond keeps the size
// the user gave it. The panel has to be the splitter's second widget, as its size is read from
// sizes[1].
void TRVE_Frame::EnlargeDetailsPanel()
{
    if (plDetails->isHidden())
        return;
    const bool bottom = DetailsOrientation != 0;
    const int target = bottom ? Panel1->height() * 3 / 5 : Panel1->width() * 2 / 3;
    QList<int> sizes = spDetails->sizes();
    if (sizes.size() < 2 || sizes[1] >= target)
        return;
    const int whole = sizes[0] + sizes[1];
    // When the target exceeds both sizes together, the report's share stops at 0 instead of going
    // negative.
    spDetails->setSizes({std::max(0, whole - target), target});
}

// Returns the number of a style equal to styleNo's with the change named by code. The change is
// made on a copy, because other text may use the same style number; an equal style is reused, and
// only a new combination is appended. With 5 styles in the list, the appended one gets number 5.
// The new values come from the buttons, the dialogs or ChosenFontName and ChosenFontSize, so these
// must be set before the call.
int TRVE_Frame::TextStyleConversion(int styleNo, int code)
{
    TFontInfo style = rvs.TextStyle(styleNo);
    switch (code) {
    case 1:
        style.Bold = btnBold->isChecked();
        break;
    case 2:
        style.Italic = btnItalic->isChecked();
        break;
    case 3:
        style.Underline = btnUnderline->isChecked();
        break;
    case 4:
        style.FontName = ChosenFontName;
        break;
    case 5: {
        const QFont font = fd->currentFont();
        style.FontName = font.family();
        // A font sized in pixels reports a point size of -1; the old size then stays.
        style.Size = font.pointSize() > 0 ? font.pointSize() : style.Size;
        style.Bold = font.bold();
        style.Italic = font.italic();
        style.Underline = font.underline();
        style.StrikeOut = font.strikeOut();
        break;
    }
    case 6:
        style.Size = ChosenFontSize;
        break;
    case 7:
        style.Color = cd->currentColor();
        break;
    default:
        break;
    }
    const int found = rvs.FindSuchStyle(style);
    if (found >= 0)
        return found;
    style.Standard = false;
    // A style that differs only in the standard flag is the same style.
    const int again = rvs.FindSuchStyle(style);
    if (again >= 0)
        return again;
    rvs.TextStyles.push_back(style);
    return static_cast<int>(rvs.TextStyles.size()) - 1;
}

// The paragraph counterpart of TextStyleConversion: copy, change, reuse an equal style or append
// one.
int TRVE_Frame::ParaStyleConversion(int paraNo, int code)
{
    TParaInfo style = rvs.ParaStyle(paraNo);
    switch (code) {
    case 1:
        // Justify is what remains when none of the other three buttons is checked.
        style.Alignment = btnLeft->isChecked()     ? Qt::AlignLeft
                          : btnRight->isChecked()  ? Qt::AlignRight
                          : btnCenter->isChecked() ? Qt::AlignHCenter
                                                   : Qt::AlignJustify;
        break;
    case 2:
        // Indents move in steps of 20 and stay within 0 to 200: 190 goes up to 200, not 210, and
        // in the case below 10 goes down to 0.
        style.LeftIndent = std::clamp(style.LeftIndent + 20, 0, 200);
        break;
    case 3:
        style.LeftIndent = std::clamp(style.LeftIndent - 20, 0, 200);
        break;
    default:
        break;
    }
    const int found = rvs.FindSuchParaStyle(style);
    if (found >= 0)
        return found;
    style.Standard = false;
    const int again = rvs.FindSuchParaStyle(style);
    if (again >= 0)
        return again;
    rvs.ParaStyles.push_back(style);
    return static_cast<int>(rvs.ParaStyles.size()) - 1;
}

// Works on rve. With a selection each run of text is converted from its own style, so making a
// mixed selection bold keeps each run's font, size and colour. Without one, only the format for
// text typed next at the caret changes.
void TRVE_Frame::ApplyTextConversion(int code)
{
    QTextCursor cursor = rve->textCursor();
    if (!cursor.hasSelection()) {
        const int styleNo = TextStyleConversion(rve->CaretTextStyleNo(), code);
        rve->ApplyTextStyle(styleNo);
        cursor.setCharFormat(rvs.CharFormat(styleNo));
        // textCursor() hands out a copy, so the changed cursor has to be set back for its format
        // to reach the editor.
        rve->setTextCursor(cursor);
        return;
    }
    const int start = cursor.selectionStart(), end = cursor.selectionEnd();
    // The edit block makes all the runs' changes a single undo step.
    cursor.beginEditBlock();
    // The end is exclusive: a paragraph that starts right where the selection ends is left alone.
    for (QTextBlock block = rve->document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next())
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Cuts the run to the selection: for a selection from 5 to 12 and a run from 8 to 20,
            // only 8 to 12 is converted. Runs outside the selection give from >= to and are
            // skipped.
            const int from = std::max(start, fragment.position());
            const int to = std::min(end, fragment.position() + fragment.length());
            if (from >= to)
                continue;
            const QTextCharFormat old = fragment.charFormat();
            // A run without a style number property reads as 0 and is converted from style 0.
            const int styleNo = TextStyleConversion(old.intProperty(RVProperty::TextStyleNo), code);
            QTextCharFormat format = rvs.CharFormat(styleNo);
            // setCharFormat below replaces the whole format, and the one built from the style
            // knows nothing of links, so the link is carried over by hand.
            if (old.isAnchor()) {
                format.setAnchor(true);
                format.setAnchorHref(old.anchorHref());
            }
            QTextCursor part(rve->document());
            part.setPosition(from);
            part.setPosition(to, QTextCursor::KeepAnchor);
            part.setCharFormat(format);
        }
    cursor.endEditBlock();
    // The caret may not have moved, so no cursorPositionChanged can be relied on to bring the tool
    // bar up to date.
    rveCurTextStyleChanged();
}

void TRVE_Frame::ApplyParaConversion(int code)
{
    QTextCursor cursor = rve->textCursor();
    const int start = cursor.selectionStart(), end = cursor.selectionEnd();
    cursor.beginEditBlock();
    // Unlike in ApplyTextConversion, the end is inclusive, so that with no selection, where start
    // equals end, the caret's paragraph is still converted.
    for (QTextBlock block = rve->document()->findBlock(start); block.isValid() && block.position() <= end;
         block = block.next()) {
        const QTextBlockFormat old = block.blockFormat();
        const int paraNo = ParaStyleConversion(old.intProperty(RVProperty::ParaStyleNo), code);
        QTextBlockFormat format = rvs.BlockFormat(paraNo);
        // The page break belongs to the paragraph, not to its style; as the whole block format is
        // replaced, it would be lost without this.
        format.setPageBreakPolicy(old.pageBreakPolicy());
        QTextCursor(block).setBlockFormat(format);
        // The length counts the paragraph separator. A first paragraph of 10 characters has length
        // 11: a selection ending at 10 stops here, while one ending at 11 goes on to the next
        // paragraph, whose start it touches.
        if (block.position() + block.length() > end)
            break;
    }
    cursor.endEditBlock();
    rve->ApplyParaStyle(rve->CaretParaStyleNo());
    rveCurParaStyleChanged();
}

// The dialog opens on the font at the caret, but accepting it gives every selected run the
// dialog's family, size, bold, italic, underline and strike-out together. Cancelling changes
// nothing.
void TRVE_Frame::btnFontClick()
{
    fd->setCurrentFont(rvs.FontOf(rve->CaretTextStyleNo()));
    if (fd->exec() == QDialog::Accepted)
        ApplyTextConversion(5);
}

void TRVE_Frame::btnFontColorClick()
{
    cd->setCurrentColor(rvs.TextStyle(rve->CaretTextStyleNo()).Color);
    if (cd->exec() == QDialog::Accepted)
        ApplyTextConversion(7);
}

// The families are listed once, at the first focus. Filling the box does not send activated, so no
// font gets applied by it.
void TRVE_Frame::cmbFontEnter()
{
    if (cmbFont->count() == 0)
        cmbFont->addItems(QFontDatabase::families());
}

void TRVE_Frame::cmbFontClick()
{
    // StyleSyncing is set while rveCurTextStyleChanged writes the caret's style into the boxes;
    // such a change must not be applied back to the text.
    if (cmbFont->currentIndex() >= 0 && StyleSyncing == 0) {
        ChosenFontName = cmbFont->currentText();
        ApplyTextConversion(4);
    }
    // Handing the focus to rve also closes the details panel, by way of eventFilter.
    if (isVisible())
        rve->setFocus();
}

void TRVE_Frame::cmbFontSizeClick()
{
    const QString text = cmbFontSize->currentText();
    if (!text.isEmpty() && StyleSyncing == 0) {
        bool ok = false;
        const int size = text.trimmed().toInt(&ok);
        // Text that is no whole number, such as "abc" or "10.5", falls back to size 10.
        ChosenFontSize = ok ? size : 10;
        ApplyTextConversion(6);
    }
    if (isVisible())
        rve->setFocus();
}

// Brings the tool bar in line with the style at the caret of rve, also when the signal came from
// rveHeader or rveDetails.
void TRVE_Frame::rveCurTextStyleChanged()
{
    StyleSyncing = 1;
    const TFontInfo& style = rvs.TextStyle(rve->CaretTextStyleNo());
    // A family that is not in the list, or a list not filled yet, gives -1, which leaves the box
    // without a selection.
    cmbFont->setCurrentIndex(cmbFont->findText(style.FontName));
    cmbFontSize->setEditText(QString::number(style.Size));
    btnBold->setChecked(style.Bold);
    btnItalic->setChecked(style.Italic);
    btnUnderline->setChecked(style.Underline);
    StyleSyncing = 0;
}

void TRVE_Frame::rveCurParaStyleChanged()
{
    // The mask drops vertical flags, leaving only the horizontal ones to pick a button by.
    const Qt::Alignment align = rvs.ParaStyle(rve->CaretParaStyleNo()).Alignment & Qt::AlignHorizontal_Mask;
    // In the exclusive group checking one button releases the others; a
    // paragraph without a horizontal alignment of its own is laid out left.
    QPushButton* shown = align & Qt::AlignRight     ? btnRight
                         : align & Qt::AlignHCenter ? btnCenter
                         : align & Qt::AlignJustify ? btnJustify
                                                    : btnLeft;
    shown->setChecked(true);
}

// A change in any of the three editors enables saving, provided the save button has not been
// hidden.
void TRVE_Frame::rveChange()
{
    if (!btnSaveRVE->isHidden())
        btnSaveRVE->setEnabled(true);
}

void TRVE_Frame::OnSaveClick() {}

// Entering edit mode disables the button, so the other branch runs only if the button is enabled
// while rve is editable; it then makes rve read-only again.
void TRVE_Frame::btnModifyClick()
{
    if (rve->IsReadOnly()) {
        rve->SetReadOnly(false);
        btnModify->setEnabled(false);
    } else {
        btnModify->setEnabled(true);
        rve->SetReadOnly(true);
    }
}

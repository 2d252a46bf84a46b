/*
 * Builds and styles the widgets that the capture panels share. MakeFrameControls and
 * MakeWarningPanel create child widgets at fixed pixel positions, with MakeLabel for the texts;
 * the Qt parent owns them and the returned pointers are only borrowed. ShowWorkStart later
 * rearranges the frame controls for a take or for other work. ModeStyleName and Apply together
 * turn a mode number into a panel gradient.
 */
#include "FingerStyle.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace FingerStyle {

QString ModeStyleName(int mode)
{
    static const char* names[] = {"psOffice2003Silver", "psOffice2003Blue", "psOffice2003Olive",
                                  "psOffice2007Obsidian", "psOffice2007Silver"};
    // In C++ the remainder keeps the sign of the mode, so 5 is added to stay inside the array:
    // mode -1 gives -1, then index 4, and mode 7 gives index 2.
    return QString::fromLatin1(names[((mode % 5) + 5) % 5]);
}

// The style sheet selects the panel by its object name, so the name must be set before this call.
// That selector also keeps the gradient off the child widgets. An unknown style name leaves the
// panel unchanged.
void Apply(QFrame* panel, const QString& styleName)
{
    struct Scheme {
        const char* name;
        const char* top;
        const char* bottom;
    };
    // The names must match those in ModeStyleName exactly, as the comparison is case-sensitive; a
    // mismatch would silently skip the styling.
    static const Scheme schemes[] = {
        {"psOffice2003Silver", "#f3f3f7", "#c9c9d6"},   {"psOffice2003Blue", "#e3effd", "#9ebfef"},
        {"psOffice2003Olive", "#f4f7e8", "#c6d19b"},    {"psOffice2007Obsidian", "#eef0f2", "#b5bcc4"},
        {"psOffice2007Silver", "#fbfbfc", "#d5d8de"},
    };
    for (const Scheme& s : schemes) {
        if (styleName == QLatin1String(s.name)) {
            panel->setProperty("styleName", styleName);
            panel->setStyleSheet(QStringLiteral("#%1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                                "stop:0 %2, stop:1 %3); }")
                                     .arg(panel->objectName(), QLatin1String(s.top), QLatin1String(s.bottom)));
            return;
        }
    }
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int pixels, const QColor& colour, bool bold)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font(QStringLiteral("黑体"));
    // Pixels rather than points, so the text keeps fitting the fixed geometries when the screen's
    // font resolution differs.
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

FrameControls MakeFrameControls(QFrame* panel, const QStringList& fingers, bool editable)
{
    FrameControls c;
    const QColor purple(128, 0, 128);
    c.lbTitle = MakeLabel(panel, "lbTitle", QStringLiteral("第二指纹采集"), 13, purple);
    c.lbTitle->setGeometry(0, 2, 176, 16);
    c.lbTitle->setAlignment(Qt::AlignCenter);
    c.lbTitle->setWordWrap(true);
    c.Bevel7 = new QFrame(panel);
    c.Bevel7->setObjectName(QStringLiteral("Bevel7"));
    c.Bevel7->setGeometry(18, 18, 137, 185);
    c.Bevel7->setFrameShape(QFrame::Box);
    c.Bevel7->setFrameShadow(QFrame::Sunken);
    c.myFingerPic = new QLabel(panel);
    c.myFingerPic->setObjectName(QStringLiteral("myFingerPic"));
    // Half of 256 x 360 in both directions. Scaled contents stretch without regard to proportions,
    // so a picture of another shape appears distorted.
    c.myFingerPic->setGeometry(22, 21, 128, 180);
    c.myFingerPic->setScaledContents(true);
    // The status line goes below the picture's frame, not over its lower edge.
    c.Label_Do = MakeLabel(panel, "Label_Do", QString(), 13, Qt::red);
    c.Label_Do->setGeometry(4, 206, 168, 16);
    c.lbFinger = MakeLabel(panel, "lbFinger", QStringLiteral("选择手指"), 13, purple);
    c.lbFinger->setGeometry(4, 229, 56, 16);
    c.cmbFinger = new QComboBox(panel);
    c.cmbFinger->setObjectName(QStringLiteral("cmbFinger"));
    c.cmbFinger->setEditable(editable);
    // Text typed into an editable box is not added to the list, so the indexes keep matching the
    // given fingers.
    c.cmbFinger->setInsertPolicy(QComboBox::NoInsert);
    c.cmbFinger->setGeometry(60, 226, 101, 22);
    c.cmbFinger->addItems(fingers);
    c.TrackBar = new QProgressBar(panel);
    c.TrackBar->setObjectName(QStringLiteral("TrackBar"));
    c.TrackBar->setGeometry(4, 254, 161, 12);
    c.TrackBar->setTextVisible(false);
    c.TrackBar->setRange(0, 100);
    c.TrackBar->setValue(0);
    return c;
}

void ShowWorkStart(const FrameControls& c, bool take, int slot, const QString& fingerName)
{
    // The range comes first because a progress bar ignores a value outside its current range.
    c.TrackBar->setRange(0, 100);
    c.TrackBar->setValue(0);
    c.lbFinger->setText(take ? QStringLiteral("选择手指") : fingerName);
    // Beside the finger list the label is its caption; alone it shows the
    // whole finger name across the row.
    const int rowEnd = c.cmbFinger->geometry().right();
    // With the layout of MakeFrameControls a take gives 60 - 4 = 56 pixels. Otherwise the width is
    // 160 - 4 = 156, as right() is x + width - 1.
    c.lbFinger->resize(take ? c.cmbFinger->x() - c.lbFinger->x() : rowEnd - c.lbFinger->x(), c.lbFinger->height());
    c.lbFinger->show();
    c.cmbFinger->setVisible(take);
    // A negative slot selects no item: the finger already shown stays.
    if (take && slot % 10 >= 0)
        c.cmbFinger->setCurrentIndex(slot % 10);
}

// The three reference parameters are outputs and are overwritten. The panel gets a size but no
// position, and the stop button is not connected to anything here, so both are left to the caller.
QFrame* MakeWarningPanel(QWidget* parent, const char* name, const char* first, const char* second, const char* stop,
                         const QString& text, QLabel*& firstLabel, QLabel*& secondLabel, QPushButton*& stopButton)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->resize(156, 121);
    panel->setFrameShape(QFrame::Box);
    // Selecting by object name keeps the border off the labels, which are QFrames too.
    panel->setStyleSheet(QStringLiteral("#%1 { background: #fff4d6; border: 2px solid #c00000; }").arg(panel->objectName()));
    firstLabel = MakeLabel(panel, first, QStringLiteral("警 告"), 21, Qt::red, true);
    firstLabel->setGeometry(4, 6, 148, 26);
    firstLabel->setAlignment(Qt::AlignCenter);
    secondLabel = MakeLabel(panel, second, text, 16, QColor(128, 0, 0));
    secondLabel->setGeometry(6, 34, 144, 48);
    secondLabel->setWordWrap(true);
    secondLabel->setAlignment(Qt::AlignCenter);
    stopButton = new QPushButton(QStringLiteral("停止"), panel);
    stopButton->setObjectName(QString::fromLatin1(stop));
    stopButton->setGeometry(48, 88, 60, 26);
    return panel;
}

}  // namespace FingerStyle

#pragma once
// The look the capture frames share: the panel colour schemes by style name,
// the "黑体" labels and the warning panel.

#include <QColor>
#include <QString>

class QComboBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace FingerStyle {

// What the work label shows between steps.
inline const QString kIdleText = QStringLiteral(" ");

// The style of a work mode (mode mod 5).
QString ModeStyleName(int mode);
void Apply(QFrame* panel, const QString& styleName);
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int pixels, const QColor& colour,
                  bool bold = false);
// The controls both capture frames lay out alike on their 176 x 289 panel.
struct FrameControls {
    QLabel* lbTitle = nullptr;
    QFrame* Bevel7 = nullptr;
    QLabel* myFingerPic = nullptr;
    QLabel* Label_Do = nullptr;
    QLabel* lbFinger = nullptr;
    QComboBox* cmbFinger = nullptr;
    QProgressBar* TrackBar = nullptr;
};
// The finger list holds the given fingers; the combo box is editable when asked.
FrameControls MakeFrameControls(QFrame* panel, const QStringList& fingers, bool editable);

// The start of a capture: progress at 0 of 100; a take shows the finger
// choice on the slot's finger (slot mod 10; a negative slot keeps the finger
// shown), any other work the finger's name.
void ShowWorkStart(const FrameControls& controls, bool take, int slot, const QString& fingerName);

// A hidden warning panel with "警 告", its second line and a "停止" button.
QFrame* MakeWarningPanel(QWidget* parent, const char* name, const char* first, const char* second,
                         const char* stop, const QString& text, QLabel*& firstLabel, QLabel*& secondLabel,
                         QPushButton*& stopButton);

}  // namespace FingerStyle

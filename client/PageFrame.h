#pragma once
// The frame every module page has: its top layout LayoutForm (which the main
// window re-parents), a tool bar with the title and the close button.

#include <QString>

class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// Builds the frame into the page; returns LayoutForm's layout, below the bar,
// for the page's own content.
QVBoxLayout* buildPageFrame(QWidget* page, const QString& title, QWidget*& layoutForm, QWidget*& topToolBar,
                            QPushButton*& rectBtClose, QLabel*& lbFormTitle);

// The game chooser of a result page's tool bar, just before the close button:
// the caption "选择赛事" over the choice box, in the panel plQueryGame of the
// given width. Returns the box, cmbEntryGame.
QComboBox* addGameChooser(QWidget* topToolBar, int width, QWidget*& plQueryGame);

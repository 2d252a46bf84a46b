#pragma once
// The frame every module page has: its top layout LayoutForm (which the main
// window re-parents), a tool bar with the title and the close button.

#include <QString>

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

// Builds the frame into the page; returns LayoutForm's layout, below the bar,
// for the page's own content.
QVBoxLayout* buildPageFrame(QWidget* page, const QString& title, QWidget*& layoutForm, QWidget*& topToolBar,
                            QPushButton*& rectBtClose, QLabel*& lbFormTitle);

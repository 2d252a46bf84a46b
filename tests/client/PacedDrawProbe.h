#pragma once
// Watches a batch's progress controls from its first row's progress on (a
// bar's first value, or the test's own hook): how many rows there were, how
// often each control was drawn, moved or resized, and how long the rows
// took. Controls drawn at a pace are drawn at least once, and at most once a
// pace and once more each time their layout moved them.
// Below it, a watch of what a label shows under the dialogs a batch opens.
#include "DialogService.h"
#include "PacedRepaint.h"
#include "PaintCounter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class PacedDrawProbe {
public:
    // Rows counted by Start, called by the test's own hook on each row.
    explicit PacedDrawProbe(std::vector<QWidget*> shown)
    {
        for (QWidget* widget : shown) {
            Counters.push_back(std::make_unique<PaintCounter>(widget));
            Moves.push_back(std::make_unique<GeometryCounter>(widget));
        }
        Before.resize(Counters.size());
        MovesBefore.resize(Counters.size());
    }
    // Rows counted by the bar's values.
    PacedDrawProbe(QProgressBar* bar, std::vector<QWidget*> shown) : PacedDrawProbe(std::move(shown))
    {
        QObject::connect(bar, &QProgressBar::valueChanged, &Context, [this] { Start(); });
    }

    // A row's progress: the first starts the time and the draws counted.
    void Start()
    {
        if (Values++ > 0)
            return;
        Rows.start();
        for (std::size_t i = 0; i < Counters.size(); ++i) {
            Before[i] = Counters[i]->paints;
            MovesBefore[i] = Moves[i]->changes;
        }
    }

    int values() const { return Values; }
    // Draws since the first row's value, per control in the order given.
    int draws(std::size_t control) const { return Counters[control]->paints - Before[control]; }
    int paints(std::size_t control) const { return Counters[control]->paints; }

    // Call when the batch has returned.
    void expectPaced() const
    {
        ASSERT_GT(Values, 0);
        const qint64 elapsed = Rows.elapsed();
        const qint64 most = 1 + elapsed / TPacedRepaint::kPaceMs;
        for (std::size_t i = 0; i < Counters.size(); ++i) {
            const int moved = Moves[i]->changes - MovesBefore[i];
            EXPECT_GE(draws(i), 1) << "control " << i;
            EXPECT_LE(draws(i), most + moved) << "control " << i << " in " << elapsed << " ms, moved " << moved;
        }
    }

private:
    struct GeometryCounter : QObject {
        explicit GeometryCounter(QWidget* watched) { watched->installEventFilter(this); }
        int changes = 0;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            changes += event->type() == QEvent::Move || event->type() == QEvent::Resize;
            return QObject::eventFilter(watched, event);
        }
    };

    QObject Context;
    std::vector<std::unique_ptr<PaintCounter>> Counters;
    std::vector<std::unique_ptr<GeometryCounter>> Moves;
    std::vector<int> Before, MovesBefore;
    int Values = 0;
    QElapsedTimer Rows;
};

// The real message boxes while it lives, the script off: each box a batch
// opens is answered, in turn, with the next of the answers (the last one
// again when they run out) once the watched label shows its present text or
// ten seconds have passed. For each box it keeps the box's text, the text the
// label showed under it (its text when it was last drawn) and its text then.
class ModalDrawWatch {
public:
    struct Look {
        QString Box;
        QString Shown;
        QString Text;
    };

    ModalDrawWatch(QLabel* watched, std::vector<QMessageBox::StandardButton> answers)
        : Drawn(watched), Answers(std::move(answers))
    {
        DialogService::UseScript(false);
        Poll.setInterval(5);
        QObject::connect(&Poll, &QTimer::timeout, [this] { look(); });
        Poll.start();
    }
    ~ModalDrawWatch() { DialogService::UseScript(true); }
    ModalDrawWatch(const ModalDrawWatch&) = delete;
    ModalDrawWatch& operator=(const ModalDrawWatch&) = delete;

    std::vector<Look> looks;

private:
    // The label's text at each of its paintings.
    struct DrawnText : QObject {
        explicit DrawnText(QLabel* label) : Label(label) { label->installEventFilter(this); }
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                Text = Label->text();
            return QObject::eventFilter(watched, event);
        }
        QLabel* Label;
        QString Text;
    };

    void look()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (box != Open) {
            Open = box;
            Since.start();
        }
        if (Drawn.Text != Drawn.Label->text() && Since.elapsed() < 10000)
            return;
        looks.push_back({box->text(), Drawn.Text, Drawn.Label->text()});
        const QMessageBox::StandardButton answer =
            Answers.empty() ? QMessageBox::Ok : Answers[std::min(looks.size(), Answers.size()) - 1];
        QAbstractButton* button = box->button(answer);
        if (!button)
            button = box->defaultButton();
        Open = nullptr;
        if (button)
            button->click();
        else
            box->reject();
    }

    DrawnText Drawn;
    std::vector<QMessageBox::StandardButton> Answers;
    QTimer Poll;
    QMessageBox* Open = nullptr;
    QElapsedTimer Since;
};

#pragma once
// Watches a batch's progress controls from its first row's progress on (a
// bar's first value, or the test's own hook): how many rows there were, how
// often each control was drawn, moved or resized, and how long the rows
// took. Controls drawn at a pace are drawn at least once, and at most once a
// pace and once more each time their layout moved them.
#include "PacedRepaint.h"
#include "PaintCounter.h"

#include <QElapsedTimer>
#include <QProgressBar>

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

#pragma once
// The computer's clock, read in one place so tests can set it.

#include <QDate>
#include <QDateTime>

namespace LocalClock {

QDateTime Now();
QDate Today();

// Test support: a fixed time until UseRealClock.
void SetFixed(const QDateTime& at);
void UseRealClock();

}  // namespace LocalClock

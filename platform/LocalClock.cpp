#include "LocalClock.h"

#include <optional>

namespace {

std::optional<QDateTime>& fixedTime()
{
    static std::optional<QDateTime> at;
    return at;
}

}  // namespace

namespace LocalClock {

QDateTime Now()
{
    return fixedTime() ? *fixedTime() : QDateTime::currentDateTime();
}

QDate Today()
{
    return Now().date();
}

void SetFixed(const QDateTime& at)
{
    fixedTime() = at;
}

void UseRealClock()
{
    fixedTime().reset();
}

}  // namespace LocalClock

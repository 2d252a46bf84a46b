#pragma once
// Calling into a run-time library's entry table: an export the library lacks
// is simply not called.

#include <utility>

template <class Entry, class... Args>
void CallIf(Entry entry, Args&&... args)
{
    if (entry)
        entry(std::forward<Args>(args)...);
}

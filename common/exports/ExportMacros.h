#pragma once
// How the client's run-time libraries declare their exports. Every export is
// a C function; a library defines it with QV_EXPORT after including the same
// header the client reads its entry table from, so the two cannot drift.

#define QV_EXPORT extern "C" __attribute__((visibility("default")))

// Declares one export; the entry tables take their pointer types from these.
#define QV_DECLARE_EXPORT(name, result, params) QV_EXPORT result name params;
#define QV_DECLARE_NOTHING(name)

// One pointer per export, empty until resolved.
#define QV_ENTRY_TYPED(name, result, params) result(*name) params = nullptr;
#define QV_ENTRY_UNTYPED(name) void (*name)() = nullptr;

// Resolves one entry by its export name through a QLibrary* named library.
#define QV_RESOLVE_ENTRY(name, ...) \
    entries.name = reinterpret_cast<decltype(entries.name)>(library->resolve(#name));

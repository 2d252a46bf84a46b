#pragma once
// Per-user protection of a saved secret: the desktop's secret store through
// QtKeychain. Where none is reachable nothing is stored and reads are empty.

#include <QString>

namespace SecretStore {

// False when the secret could not be stored (it is then not kept anywhere).
bool Write(const QString& service, const QString& key, const QString& secret);
QString Read(const QString& service, const QString& key);
bool Remove(const QString& service, const QString& key);

// Test support: an in-memory store in place of the desktop's, or a store
// that is unreachable.
enum class Backend { Desktop, Memory, Unreachable };
void UseBackend(Backend backend);

}  // namespace SecretStore

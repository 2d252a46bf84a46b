#pragma once
// A test database seeded as the demo seeds its own: the seed files the demo
// scenario lists, in its order, or only the ones named.

#include <QTemporaryDir>

#include <string>
#include <vector>

namespace devserver {
class Server;
}

// False with the reason in error when a file is missing or a statement fails.
bool SeedDemoDatabase(const std::string& path, std::string& error, const std::vector<std::string>& names = {});

// The demo database "demo.db" seeded in a test's private folder; its path goes
// to database. False with the reason in error.
bool SeedDemoFolder(const QTemporaryDir& folder, std::string& database, std::string& error,
                    const std::vector<std::string>& names = {});

// The organisations of a database seeded here name the servers by the demo's
// fixed ports; each becomes the port of the same role of this stand-in, so
// that a test reaches its own stand-in and never another program. Nothing to
// do for any other database. False with the reason.
bool AimDemoPortsAt(const std::string& database, const devserver::Server& server, std::string& error);

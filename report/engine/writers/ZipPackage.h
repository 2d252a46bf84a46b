#pragma once
// A zip package written with libzip: named parts added from memory, the
// whole written to a path on Close.

#include <QByteArray>
#include <QString>

#include <list>
#include <utility>

class TZipPackage {
public:
    void Add(const QString& name, QByteArray data) { Parts.emplace_back(name, std::move(data)); }
    // False with a text when the package could not be written.
    bool WriteTo(const QString& path, QString& error) const;

private:
    std::list<std::pair<QString, QByteArray>> Parts;
};

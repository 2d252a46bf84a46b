#pragma once
// The demo's whole seed as one SQL text, in the order of its scenario, for
// benchmarks that add their own rows to the demo's tables.

#include "Json.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <string>

inline QString BenchDemoFolder()
{
    const QString copied = QCoreApplication::applicationDirPath() + QStringLiteral("/demo");
    if (QFileInfo::exists(copied + QStringLiteral("/scenario.json")))
        return copied;
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../devserver/demo");
}

inline QString BenchFileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

inline std::string BenchDemoSeed()
{
    const auto scenario = JsonValue::parse(BenchFileText(BenchDemoFolder() + "/scenario.json").toStdString());
    const JsonValue* seeds = scenario ? scenario->find("seed") : nullptr;
    std::string sql;
    for (std::size_t i = 0; seeds && i < seeds->size(); ++i)
        sql += BenchFileText(BenchDemoFolder() + "/" + QString::fromStdString(seeds->at(i).valueText())).toStdString()
               + "\n";
    return sql;
}

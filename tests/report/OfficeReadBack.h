#pragma once
// Reading written office files back: the parts of a zip package through
// libzip, elements and attributes of an XML part, the lines of a file.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <zip.h>

#include <map>
#include <vector>

inline QByteArray zipPart(const QString& path, const QString& name)
{
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!zip)
        return {};
    QByteArray out;
    zip_stat_t st;
    if (zip_stat(zip, name.toUtf8().constData(), 0, &st) == 0) {
        if (zip_file_t* f = zip_fopen(zip, name.toUtf8().constData(), 0)) {
            out.resize(static_cast<qsizetype>(st.size));
            zip_fread(f, out.data(), st.size);
            zip_fclose(f);
        }
    }
    zip_close(zip);
    return out;
}

// One element of an XML part: its local name, attributes by local name and
// the texts of the w:t (or any text) below it.
struct TXmlElement {
    QString Name;
    QXmlStreamAttributes Attributes;
    QString attr(const QString& name) const
    {
        for (const QXmlStreamAttribute& a : Attributes)
            if (a.name() == name)
                return a.value().toString();
        return {};
    }
};

// Every element of the part in document order.
inline std::vector<TXmlElement> xmlElements(const QByteArray& xml)
{
    std::vector<TXmlElement> out;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            out.push_back({reader.name().toString(), reader.attributes()});
    }
    return out;
}

inline bool xmlWellFormed(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

// The texts of the w:t elements, joined; w:tab counts as TAB.
inline QString xmlRunTexts(const QByteArray& xml)
{
    QString out;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("t"))
            out += reader.readElementText();
        else if (reader.name() == QLatin1String("tab"))
            out += QLatin1Char('\t');
    }
    return out;
}

inline int countElements(const std::vector<TXmlElement>& elements, const QString& name)
{
    int n = 0;
    for (const TXmlElement& e : elements)
        n += e.Name == name;
    return n;
}

inline const TXmlElement* firstElement(const std::vector<TXmlElement>& elements, const QString& name)
{
    for (const TXmlElement& e : elements)
        if (e.Name == name)
            return &e;
    return nullptr;
}

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One cell of a written sheet as stored: its type attribute ("n" or none
// for a number, "s" or "inlineStr" for text), its stored value (the shared
// string's index for "s") and the code of its number format.
struct TSheetCell {
    QString Type;
    QString Value;
    QString Format;
    bool HasValue = false;
};

// The cells of the first sheet by reference ("A1"), with their formats
// from the style part (built-in formats 0, 1 and 2 by their codes).
inline std::map<QString, TSheetCell> sheetCells(const QString& path)
{
    std::map<int, QString> codes{{0, "General"}, {1, "0"}, {2, "0.00"}};
    std::vector<int> xfs;
    QXmlStreamReader styles(zipPart(path, "xl/styles.xml"));
    bool inXfs = false;
    while (!styles.atEnd()) {
        styles.readNext();
        if (styles.isStartElement()) {
            const auto a = styles.attributes();
            if (styles.name() == QLatin1String("numFmt"))
                codes[a.value("numFmtId").toInt()] = a.value("formatCode").toString();
            else if (styles.name() == QLatin1String("cellXfs"))
                inXfs = true;
            else if (inXfs && styles.name() == QLatin1String("xf"))
                xfs.push_back(a.value("numFmtId").toInt());
        } else if (styles.isEndElement() && styles.name() == QLatin1String("cellXfs")) {
            inXfs = false;
        }
    }
    std::map<QString, TSheetCell> cells;
    QXmlStreamReader sheet(zipPart(path, "xl/worksheets/sheet1.xml"));
    QString ref;
    while (!sheet.atEnd()) {
        sheet.readNext();
        if (!sheet.isStartElement())
            continue;
        if (sheet.name() == QLatin1String("c")) {
            ref = sheet.attributes().value("r").toString();
            TSheetCell& cell = cells[ref];
            cell.Type = sheet.attributes().value("t").toString();
            const int s = sheet.attributes().value("s").toInt();
            cell.Format = codes[s < static_cast<int>(xfs.size()) ? xfs[static_cast<std::size_t>(s)] : 0];
        } else if (sheet.name() == QLatin1String("v") || sheet.name() == QLatin1String("t")) {
            TSheetCell& cell = cells[ref];
            cell.Value = sheet.readElementText();
            cell.HasValue = true;
        }
    }
    return cells;
}

// The cells of the first sheet by reference as a reader sees their text:
// shared strings resolved, numbers as stored.
inline std::map<QString, QString> sheetTexts(const QString& path)
{
    std::vector<QString> shared;
    QXmlStreamReader strings(zipPart(path, "xl/sharedStrings.xml"));
    while (!strings.atEnd()) {
        strings.readNext();
        if (strings.isStartElement() && strings.name() == QLatin1String("si"))
            shared.emplace_back();
        else if (strings.isStartElement() && strings.name() == QLatin1String("t") && !shared.empty())
            shared.back() += strings.readElementText();
    }
    std::map<QString, QString> texts;
    for (const auto& [ref, cell] : sheetCells(path)) {
        const int index = cell.Value.toInt();
        texts[ref] = cell.Type == QLatin1String("s") && index >= 0 && index < static_cast<int>(shared.size())
                         ? shared[static_cast<std::size_t>(index)]
                         : cell.Value;
    }
    return texts;
}

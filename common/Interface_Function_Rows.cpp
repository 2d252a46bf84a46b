// Reply rows of the REST client: decoding of Data by RetArray, the cursor,
// the field accessor and the readers.
#include "Interface_Function.h"

#include "Aes_encryptor.h"
#include "Base64.h"

#include <QStringEncoder>

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Longest key whose folded forms are built on the stack.
constexpr qsizetype kShortKey = 64;

// The key in ASCII bytes, unchanged, lower or upper case; false when it is
// not ASCII or too long.
bool asciiForms(QStringView key, char (&forms)[3][kShortKey])
{
    if (key.size() > kShortKey)
        return false;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char16_t c = key[i].unicode();
        if (c >= 0x80)
            return false;
        const char b = static_cast<char>(c);
        forms[0][i] = b;
        forms[1][i] = b >= 'A' && b <= 'Z' ? char(b + 32) : b;
        forms[2][i] = b >= 'a' && b <= 'z' ? char(b - 32) : b;
    }
    return true;
}

bool sameKey(const std::string& stored, const char* key, std::size_t size)
{
    return stored.size() == size && std::memcmp(stored.data(), key, size) == 0;
}

std::string_view trimBlanks(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    return t;
}

// The value text without a copy.
std::string_view valueBytes(const JsonValue& v)
{
    switch (v.type()) {
    case JsonValue::Type::Null: return "null";
    case JsonValue::Type::False: return "false";
    case JsonValue::Type::True: return "true";
    default: return v.text();
    }
}

// Floating-point value text in the C locale; false when it is not one.
bool toDouble(std::string_view text, double& value)
{
    std::string_view t = trimBlanks(text);
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    if (t.empty())
        return false;
    double v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

// Server texts carry backslash, double quote, single quote and slash escaped.
QString unescapeServerText(QString text)
{
    if (!text.contains(QLatin1Char('~')))
        return text;
    text.replace(QLatin1String("~!~"), QLatin1String("\\"));
    text.replace(QLatin1String("~@~"), QLatin1String("\""));
    text.replace(QLatin1String("~#~"), QLatin1String("'"));
    text.replace(QLatin1String("~$~"), QLatin1String("/"));
    return text;
}

inline const JsonValue* rowAt(const JsonValue* array, int row)
{
    if (!array || !array->isArray() || row < 0 || static_cast<std::size_t>(row) >= array->size())
        return nullptr;
    return &array->at(static_cast<std::size_t>(row));
}

}  // namespace

int TInterfaceFunc::FindKeyIndex(const JsonValue* object, const QString& key, bool tryUpper)
{
    if (!object || !object->isObject())
        return -1;
    const std::size_t n = object->size();
    const int passes = tryUpper ? 3 : 2;
    char forms[3][kShortKey];
    if (asciiForms(key, forms)) {
        const std::size_t size = static_cast<std::size_t>(key.size());
        for (int f = 0; f < passes; ++f) {
            // A fold that changes nothing finds nothing new.
            bool repeated = false;
            for (int e = 0; e < f; ++e)
                repeated = repeated || std::memcmp(forms[f], forms[e], size) == 0;
            if (repeated)
                continue;
            for (std::size_t i = 0; i < n; ++i)
                if (sameKey(object->keyAt(i), forms[f], size))
                    return static_cast<int>(i);
        }
        return -1;
    }
    const QString texts[] = {key, key.toLower(), key.toUpper()};
    for (int f = 0; f < passes; ++f) {
        const QByteArray utf8 = texts[f].toUtf8();
        for (std::size_t i = 0; i < n; ++i)
            if (sameKey(object->keyAt(i), utf8.constData(), static_cast<std::size_t>(utf8.size())))
                return static_cast<int>(i);
    }
    return -1;
}

const JsonValue* TInterfaceFunc::FindKey(const JsonValue* object, const QString& key, bool tryUpper)
{
    const int at = FindKeyIndex(object, key, tryUpper);
    return at < 0 ? nullptr : &object->at(static_cast<std::size_t>(at));
}

const JsonValue* TInterfaceFunc::FindColumn(const JsonValue* row, const QString& name)
{
    // The next column of the row checked last FieldByName answers itself.
    TColumnPositions& c = ColumnPositions;
    // A row is checked once, when reading moves to it; the first one read
    // gives the positions.
    if (row != c.Checked) {
        if (!row || !row->isObject())
            return nullptr;
        if (!c.Shape) {
            c.Shape = row;
            c.Columns.clear();
            c.Next = 0;
        }
        c.Checked = row;
        c.CheckedSame = row == c.Shape || row->sameKeyOrder(*c.Shape);
    }
    if (!c.CheckedSame)
        return FindKey(row, name);

    // Callers mostly read the columns in the same order on every row.
    const std::size_t count = c.Columns.size();
    int at = -2;
    std::size_t i = c.Next < count ? c.Next : 0;
    for (std::size_t k = 0; k < count; ++k, i = i + 1 < count ? i + 1 : 0) {
        const QString& known = c.Columns[i].first;
        // Names in the code are literals, which share their characters.
        if ((known.constData() == name.constData() && known.size() == name.size()) || known == name) {
            at = c.Columns[i].second;
            c.Next = i + 1;
            break;
        }
    }
    if (at == -2) {
        at = FindKeyIndex(c.Shape, name);
        constexpr std::size_t kMostColumns = 256;
        if (count < kMostColumns) {
            c.Columns.emplace_back(name, at);
            c.Next = count + 1;
        }
    }
    return at < 0 ? nullptr : &row->at(static_cast<std::size_t>(at));
}

bool TInterfaceFunc::ToInt32(std::string_view text, int& value)
{
    std::string_view t = trimBlanks(text);
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    if (t.empty())
        return false;
    int v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v, 10);
    if (ec != std::errc() || end != t.data() + t.size())
        return false;
    value = v;
    return true;
}

// ---- field accessor -------------------------------------------------------

QByteArray TSQLFieldFunc::AsAnsiString() const
{
    QStringEncoder encoder("GBK");
    return encoder(AsString());
}

int TSQLFieldFunc::AsInteger() const
{
    int v = 0;
    return Value && TInterfaceFunc::ToInt32(valueBytes(*Value), v) ? v : 0;
}

double TSQLFieldFunc::AsFloat() const
{
    double v = 0;
    return Value && toDouble(valueBytes(*Value), v) ? v : 0.0;
}

bool TSQLFieldFunc::AsBoolean() const
{
    if (!Value)
        return false;
    const std::string_view text = valueBytes(*Value);
    const std::string_view t = trimBlanks(text);
    if (t.empty() || t == "0")
        return false;
    if (t.size() == 5) {
        std::string upper(t);
        for (char& c : upper)
            if (c >= 'a' && c <= 'z')
                c = char(c - 32);
        if (upper == "FALSE")
            return false;
    }
    int v = 0;
    if (!TInterfaceFunc::ToInt32(text, v))
        return true;
    return v != 0;
}

// ---- cursor ---------------------------------------------------------------

void TInterfaceFunc::ResetCursor()
{
    RowsPresent = false;
    AtEnd = true;
    RowCount = 0;
    CurrentRow = 0;
}

void TInterfaceFunc::DropRows()
{
    if (Field)
        Field->Value = nullptr;
    ColumnPositions = TColumnPositions();
    Rows = nullptr;
    OwnedRows.reset();
    OwnedRowsText.clear();
    ResetCursor();
}

void TInterfaceFunc::SetRowsState()
{
    if (Rows && Rows->isArray() && !Rows->empty()) {
        RowsPresent = true;
        AtEnd = false;
        RowCount = static_cast<int>(Rows->size());
        CurrentRow = 1;
    } else {
        ResetCursor();
    }
}

bool TInterfaceFunc::CursorFirst()
{
    if (!RowsPresent || RowCount <= 0)
        return false;
    CurrentRow = 1;
    AtEnd = false;
    return true;
}

bool TInterfaceFunc::CursorNext()
{
    if (!RowsPresent || RowCount <= 0 || AtEnd)
        return false;
    ++CurrentRow;
    if (CurrentRow <= RowCount)
        return true;
    AtEnd = true;
    return false;
}

bool TInterfaceFunc::CursorEof() const
{
    return RowsPresent ? AtEnd : true;
}

TSQLFieldFunc* TInterfaceFunc::FieldByNameAnywhere(const QString& name)
{
    if (!Field || !RowsPresent || RowCount == 0)
        return nullptr;
    if (AtEnd) {
        Field->Value = nullptr;
        return Field.get();
    }
    if (CurrentRow <= 0 || CurrentRow > RowCount)
        return nullptr;
    // The upper-case form is tried too, as the row-index readers do.
    Field->Value = FindColumn(rowAt(Rows, CurrentRow - 1), name);
    return Field.get();
}

QString TInterfaceFunc::CursorRowsBase64() const
{
    if (!Rows || !Rows->isArray() || Rows->empty())
        return {};
    return QString::fromLatin1(QByteArray::fromStdString(Rows->toJson()).toBase64());
}

void TInterfaceFunc::CloseQuery()
{
    if (Mode != TDataMode::QueryRows)
        return;
    DropRows();
    QueryOpen = false;
}

void TInterfaceFunc::FreeJsonArray(JsonValue*& array)
{
    delete array;
    array = nullptr;
}

void TInterfaceFunc::SetImportedRows(JsonValue rows)
{
    DropRows();
    if (!rows.isArray())
        rows = JsonValue::array();
    OwnedRows = std::make_unique<JsonValue>(std::move(rows));
    Rows = OwnedRows.get();
    Mode = TDataMode::ImportedRows;
    RowsPresent = true;
    QueryOpen = true;
    RowCount = static_cast<int>(Rows->size());
    CurrentRow = 1;
    AtEnd = RowCount == 0;
}

// ---- readers with a row index ------------------------------------------------

QString TInterfaceFunc::JsonRowText(const JsonValue* array, int row, const QString& key)
{
    const JsonValue* v = FindKey(rowAt(array, row), key);
    if (!v || v->isNull())
        return {};
    return unescapeServerText(v->valueQText());
}

QString TInterfaceFunc::JsonRowPlainText(const JsonValue* array, int row, const QString& key)
{
    const JsonValue* v = FindKey(rowAt(array, row), key, false);
    if (!v || v->isNull())
        return {};
    return v->valueQText();
}

QByteArray TInterfaceFunc::JsonRowBase64(const JsonValue* array, int row, const QString& key, bool plain)
{
    const JsonValue* v = FindKey(rowAt(array, row), key, !plain);
    if (!v || v->isNull())
        return {};
    // Base64 is ASCII, which UTF-8 keeps byte for byte: a string with no
    // escape to undo decodes from its own bytes, without two copies as text.
    if (v->isString()) {
        const std::string_view bytes = v->text();
        if (plain || bytes.find('~') == std::string_view::npos)
            return QByteArray::fromBase64(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }
    return QByteArray::fromBase64((plain ? v->valueQText() : unescapeServerText(v->valueQText())).toLatin1());
}

QByteArray TInterfaceFunc::RepairedRows(QByteArray text, bool quotesOnly)
{
    if (!quotesOnly) {
        text.replace('\\', QByteArray());
        return text;
    }
    text.replace(QByteArrayLiteral("\\\"\""), QByteArrayLiteral("\""));
    text.replace(QByteArrayLiteral("\\\\\""), QByteArrayLiteral("\""));
    text.replace(QByteArrayLiteral("\\\""), QByteArrayLiteral("\""));
    return text;
}

bool TInterfaceFunc::JsonRowHasText(const JsonValue* array, int row, const QString& key)
{
    const JsonValue* v = FindKey(rowAt(array, row), key);
    return v && !trimBlanks(valueBytes(*v)).empty();
}

int TInterfaceFunc::JsonRowInt(const JsonValue* array, int row, const QString& key)
{
    const JsonValue* v = FindKey(rowAt(array, row), key);
    int out = 0;
    return v && ToInt32(valueBytes(*v), out) ? out : 0;
}

double TInterfaceFunc::JsonRowFloat(const JsonValue* array, int row, const QString& key)
{
    const JsonValue* v = FindKey(rowAt(array, row), key);
    double out = 0;
    return v && toDouble(valueBytes(*v), out) ? out : 0.0;
}

// The escaped forms that CursorRowText turns back never stand in a number,
// so the value text is read as it is.
int TInterfaceFunc::CursorRowInt(int row, const QString& key) const
{
    return JsonRowInt(Rows, row, key);
}

double TInterfaceFunc::CursorRowFloat(int row, const QString& key) const
{
    return JsonRowFloat(Rows, row, key);
}

const JsonValue* TInterfaceFunc::CursorRowValue(int row, const QString& key) const
{
    return FindKey(rowAt(Rows, row), key);
}

const JsonValue* TInterfaceFunc::CursorRowAt(int row) const
{
    return rowAt(Rows, row);
}

// ---- readers of reply objects -------------------------------------------------

QString TInterfaceFunc::JsonObjectText(const JsonValue* object, const QString& key)
{
    if (!object || key.isEmpty())
        return {};
    const JsonValue* v = FindKey(object, key);
    if (!v || v->isNull())
        return {};
    return v->valueQText();
}

int TInterfaceFunc::ReadRet(const JsonValue* object)
{
    if (!object || object->isNull())
        return -1;
    const JsonValue* v = FindKey(object, QStringLiteral("Ret"));
    if (!v)
        return -2;
    int out = 0;
    return ToInt32(v->valueText(), out) ? out : InterfaceCode::InvalidData;
}

int TInterfaceFunc::ReplyRetArray() const
{
    if (!Reply)
        return -1;
    const JsonValue* v = FindKey(Reply, QStringLiteral("RetArray"));
    if (!v)
        return -2;
    int out = 0;
    return ToInt32(v->valueText(), out) ? out : InterfaceCode::InvalidData;
}

QString TInterfaceFunc::ReadMsg(const JsonValue* object)
{
    if (!object)
        return {};
    if (object->isNull())
        return QStringLiteral("未返回数据！");
    const JsonValue* v = FindKey(object, QStringLiteral("Msg"));
    return v ? v->valueQText() : QString();
}

QString TInterfaceFunc::ReplyValueText(const QString& key) const
{
    if (!Reply)
        return {};
    if (Reply->isNull())
        return QStringLiteral("未返回数据！");
    const JsonValue* v = Reply->find(key.toStdString());
    return v ? v->valueQText() : QString();
}

int TInterfaceFunc::ReadRetAndMsg(const JsonValue* object, QString& message)
{
    message.clear();
    if (!object || object->isNull())
        return -1;
    const JsonValue* v = FindKey(object, QStringLiteral("Ret"));
    if (!v)
        return -1;
    int ret = 0;
    if (!ToInt32(v->valueText(), ret))
        return InterfaceCode::InvalidData;
    if (ret != 0) {
        if (const JsonValue* msg = FindKey(object, QStringLiteral("Msg")))
            message = msg->valueQText();
    }
    return ret;
}

const JsonValue* TInterfaceFunc::DecodedRows()
{
    if (RowsDecoded)
        return Rows;
    return Reply ? DecodeReplyRows(Reply, false) : nullptr;
}

const JsonValue* TInterfaceFunc::DecodedRowsOpen()
{
    if (RowsDecoded)
        return Rows;
    return Reply ? DecodeReplyRows(Reply, true) : nullptr;
}

const JsonValue* TInterfaceFunc::DecodeReplyRows(const JsonValue* reply, bool useOpenKey)
{
    if (RowsDecoded)
        return Rows;
    DropRows();
    if (!reply || reply->isNull()) {
        ResetCursor();
        return nullptr;
    }
    DecodeFailed = !DecodeData(*reply, useOpenKey);
    if (DecodeFailed)
        DropRows();
    SetRowsState();
    RowsDecoded = true;
    return Rows;
}

bool TInterfaceFunc::DecodeData(const JsonValue& reply, bool useOpenKey)
{
    int retArray = 1;
    if (const JsonValue* ra = FindKey(&reply, QStringLiteral("RetArray"))) {
        if (!ToInt32(ra->valueText(), retArray))
            retArray = 1;
    }
    const JsonValue* data = FindKey(&reply, QStringLiteral("Data"));
    if (!data || data->isNull() || (data->isString() && data->text().empty()))
        return true;  // no rows

    auto adopt = [this](JsonValue rows, QByteArray text = QByteArray()) {
        if (!rows.isArray())
            return;  // a result that is not an array gives no rows
        OwnedRows = std::make_unique<JsonValue>(std::move(rows));
        OwnedRowsText = std::move(text);
        Rows = OwnedRows.get();
    };

    switch (retArray) {
    case 0: {
        if (!data->isObject())
            return true;
        JsonValue row = JsonValue::object();
        row.reserve(data->size());
        // A null stays null, so that it reads as empty as in the other forms.
        for (std::size_t i = 0; i < data->size(); ++i)
            row.add(data->keyAt(i), data->at(i).isNull() ? JsonValue() : JsonValue::string(data->at(i).valueText()));
        JsonValue rows = JsonValue::array();
        rows.append(std::move(row));
        adopt(std::move(rows));
        return true;
    }
    case 8:
    case 9: {
        // Cipher or Base64 that cannot be read is a malformed reply; the
        // reason says which step failed.
        if (!data->isString()) {
            ParseErrorDetail = QStringLiteral("数据无法解码");
            return false;
        }
        const std::string_view coded = data->text();
        QByteArray plain;
        const bool decoded = retArray == 8 ? AesEncryptor(useOpenKey ? OpenAesKey : AesKey).DecryptBase64(coded, plain)
                                           : Base64::Decode(coded, plain);
        if (!decoded) {
            // Cipher text that is Base64 failed only in the decryption (its length).
            QByteArray bytes;
            ParseErrorDetail = retArray == 8 && Base64::Decode(coded, bytes) ? QStringLiteral("数据无法解密")
                                                                             : QStringLiteral("数据无法解码");
            return false;
        }
        JsonParseError parseError;
        std::optional<JsonValue> parsed = JsonValue::parseInPlace(
            std::string_view(plain.constData(), static_cast<std::size_t>(plain.size())), &parseError);
        if (!parsed && RowsRepair != TRowsRepair::None) {
            plain = RepairedRows(plain, retArray == 8 && RowsRepair == TRowsRepair::Finger);
            parsed = JsonValue::parseInPlace(std::string_view(plain.constData(), static_cast<std::size_t>(plain.size())));
        }
        if (!parsed) {
            // The place is that of the rows as they came, before any repair.
            ParseErrorDetail = (retArray == 8 ? QStringLiteral("解密后的数据在第%1字节处无法解析")
                                              : QStringLiteral("解码后的数据在第%1字节处无法解析"))
                                   .arg(parseError.offset);
            return false;
        }
        adopt(std::move(*parsed), std::move(plain));
        return true;
    }
    default:
        if (!data->isArray())
            return true;
        // Data of this client's own reply is read in place (it lives as long
        // as the rows); a foreign reply object is copied.
        if (&reply == Reply)
            Rows = data;
        else
            adopt(*data);
        return true;
    }
}

// ---- text helpers -------------------------------------------------------------

void TInterfaceFunc::SplitToList(const QString& text, const QString& separator, QStringList& list)
{
    list.clear();
    if (separator.isEmpty()) {
        if (!text.isEmpty())
            list << text;
        return;
    }
    QString rest = text;
    int at = rest.indexOf(separator);
    while (at >= 0) {
        const QString piece = rest.left(at);
        list << (piece.isEmpty() ? QStringLiteral(" ") : piece);
        rest = rest.mid(at + separator.size());
        if (rest.isEmpty()) {
            list << QStringLiteral(" ");
            return;
        }
        at = rest.indexOf(separator);
    }
    if (!rest.isEmpty())
        list << rest;
}

QString TInterfaceFunc::ColumnTitleText(const QString& title)
{
    return QString(title).replace(QLatin1Char(';'), QStringLiteral("；"));
}

QString TInterfaceFunc::ReplaceAll(const QString& text, const QString& oldText, const QString& newText)
{
    if (oldText.isEmpty())
        return text;
    QString out = text;
    out.replace(oldText, newText, Qt::CaseSensitive);
    return out;
}

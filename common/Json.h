#pragma once
// JSON value type of the protocol. Unlike Qt's JSON it keeps objects in
// insertion order (duplicate keys included) and numbers exactly as written,
// both of which the server protocol relies on.

#include <QMetaType>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct JsonParseError {
    std::size_t offset = 0;  // byte offset where parsing stopped
    std::string message;     // short English reason, for logs and tests
};

// The bytes of a string or a number, which may live in the parsed text; turns
// into a std::string where one is needed.
class JsonText : public std::string_view {
public:
    constexpr JsonText() noexcept = default;
    constexpr JsonText(std::string_view bytes) noexcept : std::string_view(bytes) {}
    operator std::string() const { return std::string(data(), size()); }
};

// A block of the long strings of one parse(), which its values share.
struct JsonStringStore;
// The keys of an object in order. The objects of one parse that have the
// same keys in the same order, as the rows of a reply do, share one list.
struct JsonKeyList;
class JsonValue;

// The bytes of a number or a string that a value holds itself: short ones
// inline, longer ones in memory of their own. 24 bytes, so that a value
// takes 32.
class JsonOwnedText {
public:
    static constexpr std::size_t kInline = 22;

    JsonOwnedText() noexcept { raw_[kTag] = 0; }
    JsonOwnedText(JsonOwnedText&& other) noexcept
    {
        std::memcpy(raw_, other.raw_, sizeof raw_);
        other.raw_[kTag] = 0;
    }
    JsonOwnedText& operator=(JsonOwnedText&& other) noexcept
    {
        if (this != &other) {
            release();
            std::memcpy(raw_, other.raw_, sizeof raw_);
            other.raw_[kTag] = 0;
        }
        return *this;
    }
    JsonOwnedText(const JsonOwnedText&) = delete;
    JsonOwnedText& operator=(const JsonOwnedText&) = delete;
    ~JsonOwnedText() { release(); }

    // bytes may lie in this text.
    void assign(std::string_view bytes);
    std::string_view view() const noexcept
    {
        const auto tag = static_cast<unsigned char>(raw_[kTag]);
        return tag == kOnHeap ? std::string_view(heapBytes(), heapSize()) : std::string_view(raw_, tag);
    }

private:
    static constexpr std::size_t kTag = 23;
    static constexpr unsigned char kOnHeap = 0xFF;
    bool onHeap() const noexcept { return static_cast<unsigned char>(raw_[kTag]) == kOnHeap; }
    char* heapBytes() const noexcept
    {
        char* bytes;
        std::memcpy(&bytes, raw_, sizeof bytes);
        return bytes;
    }
    std::size_t heapSize() const noexcept
    {
        std::size_t size;
        std::memcpy(&size, raw_ + sizeof(char*), sizeof size);
        return size;
    }
    void release() noexcept
    {
        if (onHeap())
            ::operator delete(heapBytes());
    }

    // Inline: the bytes, their count in the last byte. On the heap: the
    // address and the size, kOnHeap in the last byte.
    alignas(8) char raw_[24];
};

// The elements of an array or the values of an object: a vector of 16 bytes.
class JsonChildren {
public:
    JsonChildren() noexcept = default;
    JsonChildren(const JsonChildren& other);
    JsonChildren(JsonChildren&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
          capacity_(std::exchange(other.capacity_, 0))
    {
    }
    JsonChildren& operator=(const JsonChildren& other);
    JsonChildren& operator=(JsonChildren&& other) noexcept;
    ~JsonChildren();

    std::size_t size() const noexcept { return size_; }
    std::size_t capacity() const noexcept { return capacity_; }
    bool empty() const noexcept { return size_ == 0; }
    JsonValue* begin() noexcept { return data_; }
    const JsonValue* begin() const noexcept { return data_; }
    inline JsonValue* end() noexcept;
    inline const JsonValue* end() const noexcept;
    inline JsonValue& operator[](std::size_t i) noexcept;
    inline const JsonValue& operator[](std::size_t i) const noexcept;

    // Room for one more; mostly there is room, which takes no call.
    void roomForOneMore()
    {
        if (size_ == capacity_) [[unlikely]]
            reserve(size_ < 4 ? 8 : 2 * std::size_t(size_));
    }
    // A null value at the end. Each value of a reply passes here.
    inline JsonValue& emplace_back();
    void push_back(JsonValue&& value);
    void reserve(std::size_t n);
    void shrink_to_fit();
    void clear() noexcept;
    // Gives the memory back without destroying the elements: only for
    // elements that hold nothing to give back.
    void forgetPlain() noexcept;
    bool operator==(const JsonChildren& other) const;

private:
    void moveTo(std::size_t capacity);

    JsonValue* data_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
};

class JsonValue {
public:
    enum class Type : unsigned char { Null, False, True, Number, String, Array, Object };

    static constexpr int kDefaultMaxDepth = 256;

    JsonValue() = default;  // null
    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(const JsonValue& other);
    JsonValue& operator=(JsonValue&& other) noexcept;
    ~JsonValue();

    static JsonValue null() { return {}; }
    static JsonValue boolean(bool v);
    // The text must be a valid JSON number; it is kept and written unchanged.
    static JsonValue numberText(std::string_view text);
    static JsonValue number(long long v);
    static JsonValue number(double v);  // shortest round-trip form, C locale
    static JsonValue string(std::string_view utf8);
    static JsonValue string(const QString& text);
    static JsonValue string(const char* utf8) { return string(std::string_view(utf8)); }
    static JsonValue string(const std::string& utf8) { return string(std::string_view(utf8)); }
    static JsonValue array();
    static JsonValue object();

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isBool() const { return type_ == Type::False || type_ == Type::True; }
    bool isNumber() const { return type_ == Type::Number; }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }

    bool boolValue() const { return type_ == Type::True; }
    // String contents (UTF-8) or number text; empty for every other type.
    JsonText text() const;

    // The protocol's value text: a string's characters, a number as written,
    // "true"/"false", "null" for null, "" for an object or an array.
    std::string valueText() const;
    QString valueQText() const;

    // Arrays and objects. size() counts elements or pairs; at(i) is element i
    // or the value of pair i, a shared null value when i is out of range.
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    const JsonValue& at(std::size_t i) const;
    JsonValue& at(std::size_t i);  // i must be in range
    void append(JsonValue v);      // arrays only; ignored on other types
    void reserve(std::size_t n);

    // Objects: pairs in insertion order. add() appends even when the key exists.
    const std::string& keyAt(std::size_t i) const;  // "" out of range or not an object
    // The same keys in the same order: key positions of one hold for the other.
    bool sameKeyOrder(const JsonValue& other) const;
    void add(std::string_view key, JsonValue v);
    void add(const QString& key, JsonValue v);
    void add(const char* key, JsonValue v) { add(std::string_view(key), std::move(v)); }
    void add(std::string_view key, const QString& text) { add(key, string(text)); }
    void add(std::string_view key, const char* text) { add(key, string(std::string_view(text))); }
    // First pair with exactly this key; nullptr when absent or not an object.
    const JsonValue* find(std::string_view key) const;
    JsonValue* find(std::string_view key);
    // Replaces the value of the first pair with this key, or appends a pair.
    void set(std::string_view key, JsonValue v);

    // Compact text, pairs in insertion order, no blanks.
    std::string toJson() const;
    void appendJson(std::string& out) const;
    // A string's JSON text, quoted and escaped as toJson writes it: a large
    // text goes straight into a request body without a tree around it.
    static void appendQuotedUtf8(std::string& out, std::string_view utf8);
    // The same, handed to `sink` in runs, for a body kept in pieces.
    static void appendQuotedUtf8(const std::function<void(const char*, std::size_t)>& sink, std::string_view utf8);
    QString toQJson() const;

    // Strict RFC 8259 parser: whole input must be one value (blanks around it
    // allowed), strings must be valid UTF-8. Never throws; nesting deeper
    // than maxDepth fails. Strings longer than a std::string holds inline
    // share blocks of memory, each kept alive by the values whose strings
    // it holds.
    static std::optional<JsonValue> parse(std::string_view text, JsonParseError* error = nullptr,
                                          int maxDepth = kDefaultMaxDepth);
    static std::optional<JsonValue> parse(const QString& text, JsonParseError* error = nullptr,
                                          int maxDepth = kDefaultMaxDepth);
    // The same for a large text that outlives the value: numbers, and strings
    // without escapes, refer to their bytes in text instead of holding a
    // copy. Copies of the value own their texts; the value itself, and
    // whatever is moved out of it, must not outlive text.
    static std::optional<JsonValue> parseInPlace(std::string_view text, JsonParseError* error = nullptr,
                                                 int maxDepth = kDefaultMaxDepth);

    bool operator==(const JsonValue& other) const;

private:
    friend class JsonParser;

    static const std::string& emptyText();
    static const JsonValue& sharedNull();
    // A null, boolean, number or string value becomes an empty container.
    void becomeContainer(Type type) noexcept;
    void destroy() noexcept;
    void construct(const JsonValue& other);
    void construct(JsonValue&& other) noexcept;

    // A string whose bytes live elsewhere: in the text of an in-place parse
    // (store null), or in a store of which it holds one reference.
    struct Borrowed {
        std::string_view bytes;
        JsonStringStore* store;
    };

    // An object's values, and one reference to its keys (null while it has
    // no pair): key i names value i.
    struct Pairs {
        JsonChildren values;
        JsonKeyList* keys = nullptr;
    };

    // A reply holds hundreds of thousands of values, so each holds only what
    // its type needs: text for every scalar (empty unless a number or a
    // string), or view for a string whose bytes it borrows, items for an
    // array, pairs for an object. type_ and view_ say which one is alive;
    // JsonValue constructs and destroys it.
    union Data {
        Data() noexcept : text() {}
        ~Data() {}
        JsonOwnedText text;
        Borrowed view;
        JsonChildren items;
        Pairs pairs;
    };

    // A fresh null value becomes a string or number that refers to bytes it
    // does not own; with a store, the reference to it that the caller took
    // passes on.
    void becomeView(std::string_view bytes, JsonStringStore* store = nullptr) noexcept;
    // Gives back the store references of the children in one step per store.
    template <typename Children, typename ValueOf>
    static void releaseChildStores(Children& children, ValueOf valueOf) noexcept;

    Data data_;
    Type type_ = Type::Null;
    bool view_ = false;
    // The text is well-formed UTF-8, as every string the parser gives is.
    bool wellFormed_ = false;
    // A container whose children may refer to a store, so that it gives their
    // references back in bulk; the others leave that to each child.
    bool storeChildren_ = false;
    // A container of an in-place parse whose children all hold nothing to
    // give back (borrowed strings and numbers, literals): it frees them
    // without visiting each. Any way to change a child clears it.
    bool plainChildren_ = false;
};

static_assert(sizeof(JsonValue) == 32, "a reply holds hundreds of thousands of values");

inline JsonValue* JsonChildren::end() noexcept { return data_ + size_; }
inline const JsonValue* JsonChildren::end() const noexcept { return data_ + size_; }
inline JsonValue& JsonChildren::operator[](std::size_t i) noexcept { return data_[i]; }
inline const JsonValue& JsonChildren::operator[](std::size_t i) const noexcept { return data_[i]; }

inline JsonValue& JsonChildren::emplace_back()
{
    roomForOneMore();
    JsonValue* const value = ::new (data_ + size_) JsonValue();
    ++size_;
    return *value;
}

// Strings borrowed from the text of an in-place parse, the bulk of a reply,
// hold nothing to give back.
inline JsonValue::~JsonValue()
{
    if (!view_ || data_.view.store)
        destroy();
}

// Every string and number of a reply becomes one: built where it is parsed.
inline void JsonValue::becomeView(std::string_view bytes, JsonStringStore* store) noexcept
{
    std::destroy_at(&data_.text);
    ::new (&data_.view) Borrowed{bytes, store};
    view_ = true;
}

inline JsonText JsonValue::text() const
{
    if (view_)
        return data_.view.bytes;
    return type_ == Type::Array || type_ == Type::Object ? std::string_view() : data_.text.view();
}

inline std::size_t JsonValue::size() const
{
    switch (type_) {
    case Type::Array: return data_.items.size();
    case Type::Object: return data_.pairs.values.size();
    default: return 0;
    }
}

inline const JsonValue& JsonValue::at(std::size_t i) const
{
    if (i >= size())
        return sharedNull();
    return type_ == Type::Object ? data_.pairs.values[i] : data_.items[i];
}

// Tree items and list entries carry their JSON object in a QVariant.
Q_DECLARE_METATYPE(JsonValue)

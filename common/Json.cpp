#include "Json.h"

#include "CodePage.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// How a byte inside a string literal is read: most bytes stand for themselves.
enum : unsigned char { kPlain = 0, kQuote, kBackslash, kControl, kHigh };

constexpr std::array<unsigned char, 256> makeStringClass()
{
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 0x20; ++c)
        table[c] = kControl;
    for (int c = 0x80; c < 0x100; ++c)
        table[c] = kHigh;
    table['"'] = kQuote;
    table['\\'] = kBackslash;
    return table;
}
constexpr std::array<unsigned char, 256> kStringClass = makeStringClass();

constexpr std::array<bool, 256> makeWriterEscape()
{
    std::array<bool, 256> table{};
    for (int c = 0; c < 0x20; ++c)
        table[c] = true;
    table['"'] = true;
    table['\\'] = true;
    return table;
}
constexpr std::array<bool, 256> kWriterEscape = makeWriterEscape();

inline unsigned char byteAt(const char* p) { return static_cast<unsigned char>(*p); }

inline bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

inline bool inRange(unsigned char c, unsigned char lo, unsigned char hi) { return c >= lo && c <= hi; }

// The same n bytes at a and b; the short keys of rows compare without a call.
inline bool sameBytes(const char* a, const char* b, std::size_t n)
{
    auto differ = [a, b](std::size_t at, auto word) {
        decltype(word) x, y;
        std::memcpy(&x, a + at, sizeof x);
        std::memcpy(&y, b + at, sizeof y);
        return x ^ y;
    };
    if (n >= 8 && n <= 16)
        return (differ(0, std::uint64_t()) | differ(n - 8, std::uint64_t())) == 0;
    if (n >= 4 && n < 8)
        return (differ(0, std::uint32_t()) | differ(n - 4, std::uint32_t())) == 0;
    return std::memcmp(a, b, n) == 0;
}

inline bool isContinuation(const char* p) { return (byteAt(p) & 0xC0) == 0x80; }

// Length of the well-formed UTF-8 sequence at p (no overlong forms, no
// surrogates, nothing above U+10FFFF), 0 when there is none. Three-byte
// sequences (Chinese text) are tested first.
inline std::size_t utf8Length(const char* p, const char* end)
{
    const unsigned char c = byteAt(p);
    const std::ptrdiff_t avail = end - p;
    if ((c & 0xF0) == 0xE0) {
        if (avail < 3 || !isContinuation(p + 2))
            return 0;
        const unsigned char lo = c == 0xE0 ? 0xA0 : 0x80;
        const unsigned char hi = c == 0xED ? 0x9F : 0xBF;
        return inRange(byteAt(p + 1), lo, hi) ? 3 : 0;
    }
    if (inRange(c, 0xC2, 0xDF))
        return avail >= 2 && isContinuation(p + 1) ? 2 : 0;
    if (inRange(c, 0xF0, 0xF4)) {
        if (avail < 4 || !isContinuation(p + 2) || !isContinuation(p + 3))
            return 0;
        const unsigned char lo = c == 0xF0 ? 0x90 : 0x80;
        const unsigned char hi = c == 0xF4 ? 0x8F : 0xBF;
        return inRange(byteAt(p + 1), lo, hi) ? 4 : 0;
    }
    return 0;
}

// Moves p over well-formed three-byte sequences (Chinese text), two in one
// eight-byte step; p is left at the first byte of any other sequence, or
// where fewer than eight bytes remain.
inline const char* skipThreeByteRun(const char* p, const char* end)
{
    // Lead 1110xxxx and two continuation bytes, twice.
    constexpr std::uint64_t kMask = 0xC0C0F0C0C0F0ull;
    constexpr std::uint64_t kForm = 0x8080E08080E0ull;
    // A code point of three bytes from 0x800 up and no surrogate (no
    // overlong form, nothing from U+D800 to U+DFFF).
    auto allowed = [](std::uint64_t w) {
        const unsigned cp =
            static_cast<unsigned>(((w & 0x0F) << 12) | (((w >> 8) & 0x3F) << 6) | ((w >> 16) & 0x3F));
        return cp >= 0x800 && (cp & 0xF800) != 0xD800;
    };
    while (end - p >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, sizeof w);
        if ((w & kMask) != kForm || !allowed(w) || !allowed(w >> 24))
            break;
        p += 6;
    }
    return p;
}

void appendUtf8(std::string& out, char32_t cp)
{
    char buf[4];
    std::size_t n;
    if (cp < 0x80) {
        buf[0] = static_cast<char>(cp);
        n = 1;
    } else if (cp < 0x800) {
        buf[0] = static_cast<char>(0xC0 | (cp >> 6));
        buf[1] = static_cast<char>(0x80 | (cp & 0x3F));
        n = 2;
    } else if (cp < 0x10000) {
        buf[0] = static_cast<char>(0xE0 | (cp >> 12));
        buf[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        buf[2] = static_cast<char>(0x80 | (cp & 0x3F));
        n = 3;
    } else {
        buf[0] = static_cast<char>(0xF0 | (cp >> 18));
        buf[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        buf[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        buf[3] = static_cast<char>(0x80 | (cp & 0x3F));
        n = 4;
    }
    out.append(buf, n);
}

// Value of four hex digits at p, -1 when one of them is not a hex digit.
int hex4(const char* p)
{
    int value = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = p[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

// Strings are the bulk of a large reply: scan them 16 bytes at a time where
// the CPU allows.
#if defined(__SSE2__)
constexpr std::ptrdiff_t kBlock = 16;

inline unsigned firstBit(unsigned mask)
{
    return mask != 0 ? static_cast<unsigned>(__builtin_ctz(mask)) : 16u;
}

// Offset of the first quote, backslash, control or non-ASCII byte in p[0..16).
inline unsigned firstSpecial(const char* p)
{
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // The signed compare also catches bytes from 0x80 up.
    const __m128i special = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('"')),
                                                      _mm_cmpeq_epi8(x, _mm_set1_epi8('\\'))),
                                         _mm_cmplt_epi8(x, _mm_set1_epi8(0x20)));
    return firstBit(static_cast<unsigned>(_mm_movemask_epi8(special)));
}
#endif

#if defined(__x86_64__)
// Moves p over plain ASCII bytes 32 a step, for long runs; p is left where
// fewer than 32 bytes remain or at the first byte that is not plain.
__attribute__((target("avx2"))) const char* skipPlainAsciiAvx2(const char* p, const char* end)
{
    const __m256i quote = _mm256_set1_epi8('"');
    const __m256i backslash = _mm256_set1_epi8('\\');
    const __m256i space = _mm256_set1_epi8(0x20);
    while (end - p >= 32) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const __m256i escapes = _mm256_or_si256(_mm256_cmpeq_epi8(x, quote), _mm256_cmpeq_epi8(x, backslash));
        // The signed compare also catches bytes from 0x80 up.
        const __m256i special = _mm256_or_si256(escapes, _mm256_cmpgt_epi8(space, x));
        const unsigned mask = static_cast<unsigned>(_mm256_movemask_epi8(special));
        if (mask != 0)
            return p + __builtin_ctz(mask);
        p += 32;
    }
    return p;
}

bool haveAvx2()
{
    static const bool avx2 = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return avx2;
}
#endif

// Moves p over bytes below 0x80 that stand for themselves in a string.
inline const char* skipPlainAscii(const char* p, const char* end)
{
#if defined(__SSE2__)
    // A run past a few blocks (the Base64 text of a ciphered reply, say)
    // goes on in wider steps where the processor has them.
#if defined(__x86_64__)
    int blocks = 0;
#endif
    while (end - p >= kBlock) {
        const unsigned n = firstSpecial(p);
        p += n;
        if (n < 16)
            return p;
#if defined(__x86_64__)
        if (++blocks == 4 && haveAvx2())
            p = skipPlainAsciiAvx2(p, end);
#endif
    }
#endif
    while (p < end && kStringClass[byteAt(p)] == kPlain)
        ++p;
    return p;
}

// Text of bytes known to be well-formed UTF-8, so decoded without checks;
// the same text as Utf8Text gives for them.
QString wellFormedUtf8Text(std::string_view utf8)
{
    if (utf8.empty())
        return Utf8Text(utf8);
    // Every byte gives at most one UTF-16 unit; the units are written into
    // fresh memory that only this string will own, with its terminator.
    const auto [header, first] = QTypedArrayData<char16_t>::allocate(static_cast<qsizetype>(utf8.size()) + 1);
    Q_CHECK_PTR(first);
    char16_t* dst = first;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const unsigned char* const end = p + utf8.size();
    // Numbers and short codes: all ASCII, one unit a byte, no block steps.
    if (utf8.size() < 16) {
        unsigned high = 0;
        for (const unsigned char* q = p; q < end; ++q)
            high |= *q;
        if (high < 0x80) {
            for (; p < end; ++p)
                *dst++ = static_cast<char16_t>(*p);
        }
    }
    while (p < end) {
#if defined(__SSE2__)
        // dst stays at or before p's offset, so 16 units fit wherever 16 bytes are left.
        while (end - p >= kBlock) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i zero = _mm_setzero_si128();
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_unpacklo_epi8(x, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 8), _mm_unpackhi_epi8(x, zero));
            const unsigned ascii = firstBit(static_cast<unsigned>(_mm_movemask_epi8(x)));
            p += ascii;
            dst += ascii;
            if (ascii < 16)
                break;
        }
        // An ASCII tail is rewritten with the ASCII bytes before it, which
        // gave one unit each, so the units already there stay the same.
        if (end - p < kBlock && utf8.size() >= 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(end - kBlock));
            if (_mm_movemask_epi8(x) == 0) {
                char16_t* const at = dst - (kBlock - (end - p));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm_unpacklo_epi8(x, _mm_setzero_si128()));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(at + 8), _mm_unpackhi_epi8(x, _mm_setzero_si128()));
                dst += end - p;
                break;
            }
        }
        if (end - p >= 8) {
            const __m128i x = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_unpacklo_epi8(x, _mm_setzero_si128()));
            const unsigned ascii = firstBit(static_cast<unsigned>(_mm_movemask_epi8(x)) | 0x100u);
            p += ascii;
            dst += ascii;
            if (ascii == 8)
                continue;
        }
        if (p == end)
            break;
#endif
        const unsigned c = *p;
        if (c < 0x80) {
            *dst++ = static_cast<char16_t>(c);
            p += 1;
        } else if (c < 0xE0) {
            *dst++ = static_cast<char16_t>(((c & 0x1F) << 6) | (p[1] & 0x3F));
            p += 2;
        } else if (c < 0xF0) {
            // Chinese text is runs of these.
            do {
                *dst++ = static_cast<char16_t>(((p[0] & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
                p += 3;
            } while (p < end && (*p & 0xF0) == 0xE0);
            // A short ASCII end (the digits after a name) needs no block steps.
            if (end - p < 16)
                while (p < end && *p < 0x80)
                    *dst++ = static_cast<char16_t>(*p++);
        } else {
            const char32_t cp = ((c & 0x07) << 18) | ((p[1] & 0x3F) << 12) | ((p[2] & 0x3F) << 6) | (p[3] & 0x3F);
            *dst++ = static_cast<char16_t>(0xD7C0 + (cp >> 10));
            *dst++ = static_cast<char16_t>(0xDC00 | (cp & 0x3FF));
            p += 4;
        }
    }
    *dst = u'\0';
    return QString(QString::DataPointer(header, first, static_cast<qsizetype>(dst - first)));
}

// Into a std::string or a sink of runs: both take a char and a run of chars.
template <typename Out>
void appendQuoted(Out& out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        const char* run = p;
        while (p < end && !kWriterEscape[byteAt(p)])
            ++p;
        out.append(run, static_cast<decltype(out.size())>(p - run));
        if (p == end)
            break;
        const unsigned char c = byteAt(p++);
        switch (c) {
        case '"': out.append("\\\"", 2); break;
        case '\\': out.append("\\\\", 2); break;
        case '\b': out.append("\\b", 2); break;
        case '\f': out.append("\\f", 2); break;
        case '\n': out.append("\\n", 2); break;
        case '\r': out.append("\\r", 2); break;
        case '\t': out.append("\\t", 2); break;
        default: {
            const char esc[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
            out.append(esc, 6);
        }
        }
    }
    out.push_back('"');
}

}  // namespace

// A block of string bytes that its strings follow, freed with the last
// value that refers to it. A string never spans two blocks, and a string
// kept from a large tree keeps only its own block.
struct JsonStringStore {
    // Bounds the memory a surviving string holds beyond itself.
    static constexpr std::size_t kBlockSize = 256 * 1024;

    std::atomic<std::size_t> refs{1};

    static JsonStringStore* create(std::size_t size)
    {
        return ::new (::operator new(sizeof(JsonStringStore) + size)) JsonStringStore;
    }
    char* bytes() { return reinterpret_cast<char*>(this + 1); }

    // Only while one thread alone can reach the block (its parse).
    void addRefUnshared() { refs.store(refs.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed); }

    void release(std::size_t n) noexcept
    {
        if (refs.fetch_sub(n, std::memory_order_acq_rel) == n) {
            this->~JsonStringStore();
            ::operator delete(this);
        }
    }
};

// The keys follow the list's header in one block, so that a built object
// costs no more blocks than its values and its keys.
struct JsonKeyList {
    std::atomic<std::size_t> refs{1};
    std::size_t count = 0;
    std::size_t room = 0;
    // Bit i: key i holds no byte that its literal must escape, so the
    // literal is the key's bytes in quotes (the first 64 keys).
    std::uint64_t literalKeys = 0;

    const std::string& at(std::size_t i) const { return keys()[i]; }
    bool literalAt(std::size_t i) const { return i < 64 && (literalKeys >> i & 1) != 0; }

    // An empty list of one reference, with room for that many keys.
    static JsonKeyList* create(std::size_t room)
    {
        auto* list = ::new (::operator new(sizeof(JsonKeyList) + room * sizeof(std::string))) JsonKeyList;
        list->room = room;
        return list;
    }

    // The first count keys of from, in a list of one reference.
    static JsonKeyList* copyOf(const JsonKeyList& from, std::size_t count, std::size_t room = 0)
    {
        JsonKeyList* list = create(std::max(count + 1, room));
        try {
            for (; list->count < count; ++list->count)
                ::new (list->keys() + list->count) std::string(from.at(list->count));
        } catch (...) {
            list->dispose();
            throw;
        }
        list->literalKeys = count >= 64 ? from.literalKeys : from.literalKeys & ((std::uint64_t(1) << count) - 1);
        return list;
    }

    // Makes list one that its holder alone refers to, holding its first keep
    // keys (all of a null list's none) and room for at least room keys.
    static void own(JsonKeyList*& list, std::size_t keep, std::size_t room)
    {
        if (!list) {
            list = create(room);
        } else if (list->shared() || list->count != keep) {
            JsonKeyList* mine = copyOf(*list, keep, room);
            list->release();
            list = mine;
        } else {
            grow(list, room);
        }
    }

    // Only on a list of one reference, which may move to a larger block.
    static void append(JsonKeyList*& list, std::string_view key)
    {
        if (list->count == list->room)
            grow(list, std::max<std::size_t>(4, 2 * list->room));
        ::new (list->keys() + list->count) std::string(key);
        if (list->count < 64 && literalKey(key))
            list->literalKeys |= std::uint64_t(1) << list->count;
        ++list->count;
    }
    static void grow(JsonKeyList*& list, std::size_t room)
    {
        if (room <= list->room)
            return;
        JsonKeyList* larger = create(room);
        for (; larger->count < list->count; ++larger->count)
            ::new (larger->keys() + larger->count) std::string(std::move(list->keys()[larger->count]));
        larger->literalKeys = list->literalKeys;
        list->dispose();
        list = larger;
    }

    void addRef() { refs.fetch_add(1, std::memory_order_relaxed); }
    bool shared() const { return refs.load(std::memory_order_acquire) != 1; }
    void release() noexcept
    {
        if (refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
            dispose();
    }

private:
    static bool literalKey(std::string_view key)
    {
        for (const char c : key)
            if (const unsigned char k = kStringClass[static_cast<unsigned char>(c)]; k != kPlain && k != kHigh)
                return false;
        return true;
    }
    std::string* keys() { return reinterpret_cast<std::string*>(this + 1); }
    const std::string* keys() const { return reinterpret_cast<const std::string*>(this + 1); }
    void dispose() noexcept
    {
        std::destroy_n(keys(), count);
        this->~JsonKeyList();
        ::operator delete(this);
    }
};
static_assert(sizeof(JsonKeyList) % alignof(std::string) == 0);

namespace {

// Replaces what held refers to, minding the references.
void holdKeys(JsonKeyList*& held, JsonKeyList* keys)
{
    // Rows of a reply mostly hold the list already held.
    if (held == keys)
        return;
    if (keys)
        keys->addRef();
    if (held)
        held->release();
    held = keys;
}

// How far ahead of the parse its text is fetched.
constexpr std::ptrdiff_t kReadAhead = 768;

}  // namespace

// Builds every value in place in its container, with an explicit stack of
// open containers, so that nesting costs heap, never call stack, and a large
// reply is not copied on its way into the tree.
class JsonParser {
public:
    JsonParser(std::string_view text, int maxDepth, bool inPlace)
        : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()), maxDepth_(maxDepth),
          inPlace_(inPlace)
    {
    }

    JsonParser(const JsonParser&) = delete;
    JsonParser& operator=(const JsonParser&) = delete;
    ~JsonParser()
    {
        if (store_)
            store_->release(1);
        for (JsonKeyList*& keys : lastKeys_)
            holdKeys(keys, nullptr);
    }

    bool run();
    JsonValue takeResult() { return std::move(root_); }
    std::size_t errorOffset() const { return static_cast<std::size_t>(errorAt_ - begin_); }
    const char* errorMessage() const { return errorMessage_; }

private:
    bool fail(const char* at, const char* message)
    {
        errorAt_ = at;
        errorMessage_ = message;
        return false;
    }
    __attribute__((always_inline)) void skipBlanks()
    {
        while (p_ < end_ && isBlank(*p_))
            ++p_;
    }
    // The colon after a key, with the blanks around it.
    __attribute__((always_inline)) bool takeColon()
    {
        if (p_ < end_ && *p_ == ':') {
            ++p_;
        } else {
            skipBlanks();
            if (p_ == end_ || *p_ != ':')
                return fail(p_, "expected ':'");
            ++p_;
        }
        skipBlanks();
        return true;
    }
    bool depthExceeded(std::size_t depth) const { return static_cast<long long>(depth) >= maxDepth_; }
    void closeContainer(JsonValue& container);
    bool parseScalar(JsonValue& value);
    JsonValue* parseKey(JsonValue& object);
    bool parseString(std::string& out);
    bool parseStringInPlace(JsonValue& value);
    bool parseStringStored(JsonValue& value);
    void keepString(JsonValue& value, const char* bytes, std::size_t size, const char* literal);
    bool parseStringRest(std::string& out);
    bool scanPlain();
    bool parseEscape(std::string& out);
    bool parseNumber(JsonValue& value);
    bool parseLiteral(const char* word, std::size_t length, JsonValue::Type type, JsonValue& value);

    const char* const begin_;
    const char* p_;
    const char* const end_;
    const int maxDepth_;
    const bool inPlace_;
    const char* errorAt_ = nullptr;
    const char* errorMessage_ = "";
    JsonValue root_;
    std::vector<JsonValue*> frames_;        // open containers, innermost last
    std::vector<std::uint32_t> lastSize_;   // size of the last container closed at each depth
    // Keys of the last object closed at each depth, one reference each: the
    // next object there shares them for as long as its keys agree.
    std::vector<JsonKeyList*> lastKeys_;
    void settleKeys(JsonValue& object, std::size_t depth);
    // Where the long strings of a copying parse go: the block filled now,
    // of which the parser holds one reference, and its room left.
    JsonStringStore* store_ = nullptr;
    char* room_ = nullptr;
    std::size_t roomLeft_ = 0;
    std::string scratch_;                   // a string with escapes, decoded
};

bool JsonParser::run()
{
    if (end_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0)
        p_ += 3;
    frames_.reserve(32);
    skipBlanks();
    JsonValue* slot = &root_;  // where the next value goes
    for (;;) {
        if (p_ == end_)
            return fail(p_, "unexpected end of input");
        const char c = *p_;
        if (c == '[' || c == '{') {
            if (depthExceeded(frames_.size()))
                return fail(p_, "nesting too deep");
            const bool object = c == '{';
            slot->becomeContainer(object ? JsonValue::Type::Object : JsonValue::Type::Array);
            slot->plainChildren_ = inPlace_;
            if (!frames_.empty())
                frames_.back()->plainChildren_ = false;
            ++p_;
            skipBlanks();
            if (p_ < end_ && *p_ == (object ? '}' : ']')) {
                ++p_;
            } else {
                // Rows of a reply have the shape of the row before them.
                const std::size_t depth = frames_.size();
                if (depth < lastSize_.size() && lastSize_[depth] != 0)
                    (object ? slot->data_.pairs.values : slot->data_.items).reserve(lastSize_[depth]);
                frames_.push_back(slot);
                // Only the innermost container grows, so the pointers to its
                // ancestors on the stack stay valid.
                slot = object ? parseKey(*slot) : &slot->data_.items.emplace_back();
                if (!slot)
                    return false;
                continue;
            }
        } else if (!parseScalar(*slot)) {
            return false;
        }

        // The value is complete: close the containers it completes, then
        // step to the next element.
        for (;;) {
            skipBlanks();
            if (frames_.empty()) {
                if (p_ != end_)
                    return fail(p_, "unexpected text after the value");
                return true;
            }
            if (p_ == end_)
                return fail(p_, "unexpected end of input");
            JsonValue& container = *frames_.back();
            const bool object = container.type_ == JsonValue::Type::Object;
            if (*p_ == ',') {
                ++p_;
                skipBlanks();
                slot = object ? parseKey(container) : &container.data_.items.emplace_back();
                if (!slot)
                    return false;
                break;
            }
            if (*p_ != (object ? '}' : ']'))
                return fail(p_, object ? "expected ',' or '}'" : "expected ',' or ']'");
            ++p_;
            closeContainer(container);
            frames_.pop_back();
        }
    }
}

void JsonParser::closeContainer(JsonValue& container)
{
    const std::size_t size = container.size();
    // A guess far too large for this one gives the memory back.
    if (container.type_ == JsonValue::Type::Object) {
        if (container.data_.pairs.values.capacity() > 2 * size + 8)
            container.data_.pairs.values.shrink_to_fit();
    } else if (container.data_.items.capacity() > 2 * size + 8) {
        container.data_.items.shrink_to_fit();
    }
    const std::size_t depth = frames_.size() - 1;
    if (lastSize_.size() <= depth)
        lastSize_.resize(depth + 1);
    lastSize_[depth] = static_cast<std::uint32_t>(std::min<std::size_t>(size, UINT32_MAX));
    if (container.type_ == JsonValue::Type::Object)
        settleKeys(container, depth);
}

// An object that agreed with the keys before it but has fewer takes the ones
// it has; its keys are those the next object at this depth is compared with.
void JsonParser::settleKeys(JsonValue& object, std::size_t depth)
{
    JsonValue::Pairs& pairs = object.data_.pairs;
    if (pairs.keys && pairs.keys->count != pairs.values.size())
        JsonKeyList::own(pairs.keys, pairs.values.size(), 0);
    if (lastKeys_.size() <= depth)
        lastKeys_.resize(depth + 1);
    holdKeys(lastKeys_[depth], pairs.keys);
}

bool JsonParser::parseScalar(JsonValue& value)
{
    switch (*p_) {
    case '"':
        value.type_ = JsonValue::Type::String;
        value.wellFormed_ = true;
        return inPlace_ ? parseStringInPlace(value) : parseStringStored(value);
    case 't': return parseLiteral("true", 4, JsonValue::Type::True, value);
    case 'f': return parseLiteral("false", 5, JsonValue::Type::False, value);
    case 'n': return parseLiteral("null", 4, JsonValue::Type::Null, value);
    default: return parseNumber(value);
    }
}

// Starts the next pair of the object; the slot for its value, or nullptr.
JsonValue* JsonParser::parseKey(JsonValue& object)
{
    if (p_ == end_ || *p_ != '"') {
        fail(p_, "expected a key string");
        return nullptr;
    }
    // A reply's text is read once, front to back, while its tree is
    // written: asking for it ahead keeps the parse off the memory's pace.
    if (end_ - p_ > kReadAhead)
        __builtin_prefetch(p_ + kReadAhead);
    JsonValue::Pairs& pairs = object.data_.pairs;
    const std::size_t i = pairs.values.size();
    const std::size_t depth = frames_.size() - 1;
    JsonKeyList* const last = depth < lastKeys_.size() ? lastKeys_[depth] : nullptr;
    if (i == 0)
        holdKeys(pairs.keys, last);
    // A row mostly has the key the row before had here: its literal is that
    // key's bytes in quotes, and the key list stays shared.
    if (last && pairs.keys == last && i < last->count && last->literalAt(i)) {
        const std::string& expected = last->at(i);
        const std::size_t n = expected.size();
        if (static_cast<std::size_t>(end_ - p_) > n + 2 && p_[n + 1] == '"' &&
            sameBytes(p_ + 1, expected.data(), n)) {
            p_ += n + 2;
            if (!takeColon())
                return nullptr;
            return &pairs.values.emplace_back();
        }
    }

    std::string_view key;
#if defined(__SSE2__)
    // Most keys are short ASCII names that end within one block.
    const unsigned plain = end_ - p_ > kBlock ? firstSpecial(p_ + 1) : 16u;
    if (plain < 16 && p_[1 + plain] == '"') {
        key = std::string_view(p_ + 1, plain);
        p_ += plain + 2;
    } else
#endif
    {
        scratch_.clear();
        if (!parseString(scratch_))
            return nullptr;
        key = scratch_;
    }
    if (!takeColon())
        return nullptr;

    // While the keys agree with those of the object closed last at this
    // depth, the object shares them; at the first that differs it takes a
    // list of its own.
    if (pairs.keys == last) {
        if (last && i < last->count && last->at(i).size() == key.size() &&
            sameBytes(last->at(i).data(), key.data(), key.size()))
            return &pairs.values.emplace_back();
        JsonKeyList::own(pairs.keys, i, std::max<std::size_t>(4, pairs.values.capacity()));
    }
    JsonKeyList::append(pairs.keys, key);
    return &pairs.values.emplace_back();
}

// Moves p_ over bytes that stand for themselves, checking UTF-8 as it goes.
bool JsonParser::scanPlain()
{
    for (;;) {
        p_ = skipPlainAscii(p_, end_);
        if (p_ == end_ || byteAt(p_) < 0x80)
            return true;
        do {
            p_ = skipThreeByteRun(p_, end_);
            if (p_ == end_ || byteAt(p_) < 0x80)
                break;
            const std::size_t length = utf8Length(p_, end_);
            if (length == 0)
                return fail(p_, "invalid UTF-8 in string");
            p_ += length;
        } while (p_ < end_ && byteAt(p_) >= 0x80);
    }
}

// out is empty; runs of plain bytes are appended whole.
bool JsonParser::parseString(std::string& out)
{
    ++p_;  // opening quote
    return parseStringRest(out);
}

// A string without escapes refers to the text; one with escapes is copied.
bool JsonParser::parseStringInPlace(JsonValue& value)
{
    const char* start = ++p_;
    if (!scanPlain())
        return false;
    if (p_ < end_ && *p_ == '"') {
        value.becomeView(std::string_view(start, static_cast<std::size_t>(p_ - start)));
        ++p_;
        return true;
    }
    scratch_.assign(start, static_cast<std::size_t>(p_ - start));
    if (!parseStringRest(scratch_))
        return false;
    value.data_.text.assign(scratch_);
    if (!frames_.empty())
        frames_.back()->plainChildren_ = false;
    return true;
}

// A short string is held inline, a long one goes to the store.
bool JsonParser::parseStringStored(JsonValue& value)
{
    const char* literal = p_;
    const char* start = ++p_;
    if (!scanPlain())
        return false;
    if (p_ < end_ && *p_ == '"') {
        keepString(value, start, static_cast<std::size_t>(p_ - start), literal);
        ++p_;
        return true;
    }
    scratch_.assign(start, static_cast<std::size_t>(p_ - start));
    if (!parseStringRest(scratch_))
        return false;
    keepString(value, scratch_.data(), scratch_.size(), literal);
    return true;
}

// Decoded, a string takes no more bytes than its literal, so the text left
// from the literal on bounds what a block can still be asked for, and a
// small text takes no more than it needs.
void JsonParser::keepString(JsonValue& value, const char* bytes, std::size_t size, const char* literal)
{
    if (size <= JsonOwnedText::kInline) {
        value.data_.text.assign(std::string_view(bytes, size));
        return;
    }
    if (size > roomLeft_) {
        const std::size_t bound = static_cast<std::size_t>(end_ - literal);
        const std::size_t blockSize = std::max(size, std::min(bound, JsonStringStore::kBlockSize));
        JsonStringStore* block = JsonStringStore::create(blockSize);
        if (store_)
            store_->release(1);
        store_ = block;
        room_ = block->bytes();
        roomLeft_ = blockSize;
    }
    char* at = room_;
    room_ += size;
    roomLeft_ -= size;
    std::memcpy(at, bytes, size);
    store_->addRefUnshared();
    value.becomeView(std::string_view(at, size), store_);
    if (!frames_.empty())
        frames_.back()->storeChildren_ = true;
}

// From inside a string to its closing quote.
bool JsonParser::parseStringRest(std::string& out)
{
    for (;;) {
        const char* run = p_;
        if (!scanPlain())
            return false;
        out.append(run, static_cast<std::size_t>(p_ - run));
        if (p_ == end_)
            return fail(p_, "unterminated string");
        switch (kStringClass[byteAt(p_)]) {
        case kQuote: ++p_; return true;
        case kBackslash:
            if (!parseEscape(out))
                return false;
            break;
        default: return fail(p_, "control character in string");
        }
    }
}

bool JsonParser::parseEscape(std::string& out)
{
    if (end_ - p_ < 2)
        return fail(p_, "unterminated string");
    char plain;
    switch (p_[1]) {
    case '"': plain = '"'; break;
    case '\\': plain = '\\'; break;
    case '/': plain = '/'; break;
    case 'b': plain = '\b'; break;
    case 'f': plain = '\f'; break;
    case 'n': plain = '\n'; break;
    case 'r': plain = '\r'; break;
    case 't': plain = '\t'; break;
    case 'u': {
        const int unit = end_ - p_ >= 6 ? hex4(p_ + 2) : -1;
        if (unit < 0)
            return fail(p_, "invalid \\u escape");
        p_ += 6;
        char32_t cp = static_cast<char32_t>(unit);
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            // A high surrogate counts only with a low one right after it.
            const int low = end_ - p_ >= 6 && p_[0] == '\\' && p_[1] == 'u' ? hex4(p_ + 2) : -1;
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
                p_ += 6;
            } else {
                cp = 0xFFFD;
            }
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            cp = 0xFFFD;
        }
        appendUtf8(out, cp);
        return true;
    }
    default: return fail(p_, "invalid escape");
    }
    out.push_back(plain);
    p_ += 2;
    return true;
}

bool JsonParser::parseNumber(JsonValue& value)
{
    const char* start = p_;
    if (*p_ == '-')
        ++p_;
    if (p_ == end_ || !isDigit(*p_))
        return fail(p_, p_ == start ? "unexpected character" : "invalid number");
    if (*p_ == '0') {
        ++p_;
    } else {
        while (p_ < end_ && isDigit(*p_))
            ++p_;
    }
    if (p_ < end_ && *p_ == '.') {
        ++p_;
        if (p_ == end_ || !isDigit(*p_))
            return fail(p_, "invalid number");
        while (p_ < end_ && isDigit(*p_))
            ++p_;
    }
    if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
        ++p_;
        if (p_ < end_ && (*p_ == '+' || *p_ == '-'))
            ++p_;
        if (p_ == end_ || !isDigit(*p_))
            return fail(p_, "invalid number");
        while (p_ < end_ && isDigit(*p_))
            ++p_;
    }
    value.type_ = JsonValue::Type::Number;
    value.wellFormed_ = true;
    const std::string_view digits(start, static_cast<std::size_t>(p_ - start));
    if (inPlace_)
        value.becomeView(digits);
    else
        value.data_.text.assign(digits);
    return true;
}

bool JsonParser::parseLiteral(const char* word, std::size_t length, JsonValue::Type type, JsonValue& value)
{
    if (static_cast<std::size_t>(end_ - p_) < length || std::memcmp(p_, word, length) != 0)
        return fail(p_, "unexpected character");
    p_ += length;
    value.type_ = type;
    return true;
}

void JsonOwnedText::assign(std::string_view bytes)
{
    const std::size_t size = bytes.size();
    // The old bytes go only after the new ones are in place.
    char* const old = onHeap() ? heapBytes() : nullptr;
    if (size <= kInline) {
        std::memmove(raw_, bytes.data(), size);
        raw_[kTag] = static_cast<char>(size);
    } else {
        char* const held = static_cast<char*>(::operator new(size));
        std::memcpy(held, bytes.data(), size);
        std::memcpy(raw_, &held, sizeof held);
        std::memcpy(raw_ + sizeof held, &size, sizeof size);
        raw_[kTag] = static_cast<char>(kOnHeap);
    }
    ::operator delete(old);
}

JsonChildren::JsonChildren(const JsonChildren& other)
{
    reserve(other.size_);
    try {
        for (const JsonValue& value : other) {
            ::new (data_ + size_) JsonValue(value);
            ++size_;
        }
    } catch (...) {
        clear();
        ::operator delete(data_);
        throw;
    }
}

JsonChildren& JsonChildren::operator=(const JsonChildren& other)
{
    if (this != &other) {
        JsonChildren copy(other);
        *this = std::move(copy);
    }
    return *this;
}

JsonChildren& JsonChildren::operator=(JsonChildren&& other) noexcept
{
    if (this != &other) {
        // other may live among these children: it is emptied before they go.
        const JsonChildren old(std::move(*this));
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

JsonChildren::~JsonChildren()
{
    clear();
    ::operator delete(data_);
}

void JsonChildren::push_back(JsonValue&& value)
{
    // value may be one of these children: moved out before they move.
    JsonValue taken(std::move(value));
    emplace_back() = std::move(taken);
}

void JsonChildren::reserve(std::size_t n)
{
    if (n > capacity_)
        moveTo(n);
}

void JsonChildren::shrink_to_fit()
{
    if (capacity_ > size_)
        moveTo(size_);
}

void JsonChildren::clear() noexcept
{
    std::destroy(begin(), end());
    size_ = 0;
}

void JsonChildren::forgetPlain() noexcept
{
    ::operator delete(data_);
    data_ = nullptr;
    size_ = 0;
    capacity_ = 0;
}

bool JsonChildren::operator==(const JsonChildren& other) const
{
    return std::equal(begin(), end(), other.begin(), other.end());
}

void JsonChildren::moveTo(std::size_t capacity)
{
    if (capacity > UINT32_MAX)
        throw std::length_error("JSON container too large");
    JsonValue* const moved = capacity ? static_cast<JsonValue*>(::operator new(capacity * sizeof(JsonValue))) : nullptr;
    for (std::uint32_t i = 0; i < size_; ++i) {
        ::new (moved + i) JsonValue(std::move(data_[i]));
        std::destroy_at(data_ + i);
    }
    ::operator delete(data_);
    data_ = moved;
    capacity_ = static_cast<std::uint32_t>(capacity);
}

JsonValue::JsonValue(const JsonValue& other)
{
    construct(other);
}

JsonValue::JsonValue(JsonValue&& other) noexcept
{
    construct(std::move(other));
}

JsonValue& JsonValue::operator=(const JsonValue& other)
{
    if (this != &other)
        *this = JsonValue(other);
    return *this;
}

JsonValue& JsonValue::operator=(JsonValue&& other) noexcept
{
    if (this == &other)
        return *this;
    // other may live inside this value: take it out before this goes.
    JsonValue taken(std::move(other));
    destroy();
    type_ = Type::Null;
    ::new (&data_.text) JsonOwnedText();
    construct(std::move(taken));
    return *this;
}

// The strings of a parsed tree mostly share one store: one atomic step for
// all of a container's children instead of one each.
template <typename Children, typename ValueOf>
void JsonValue::releaseChildStores(Children& children, ValueOf valueOf) noexcept
{
    JsonStringStore* pending = nullptr;
    std::size_t count = 0;
    for (auto& child : children) {
        JsonValue& value = valueOf(child);
        if (!value.view_ || !value.data_.view.store)
            continue;
        if (value.data_.view.store != pending) {
            if (pending)
                pending->release(count);
            pending = value.data_.view.store;
            count = 0;
        }
        ++count;
        value.data_.view.store = nullptr;
    }
    if (pending)
        pending->release(count);
}

void JsonValue::destroy() noexcept
{
    switch (type_) {
    case Type::Array:
        if (plainChildren_)
            data_.items.forgetPlain();
        else if (storeChildren_)
            releaseChildStores(data_.items, [](JsonValue& v) -> JsonValue& { return v; });
        std::destroy_at(&data_.items);
        break;
    case Type::Object:
        if (plainChildren_)
            data_.pairs.values.forgetPlain();
        else if (storeChildren_)
            releaseChildStores(data_.pairs.values, [](JsonValue& v) -> JsonValue& { return v; });
        if (data_.pairs.keys)
            data_.pairs.keys->release();
        std::destroy_at(&data_.pairs);
        break;
    default:
        if (!view_)
            std::destroy_at(&data_.text);
        else if (data_.view.store)
            data_.view.store->release(1);
        break;
    }
    view_ = false;
    wellFormed_ = false;
    storeChildren_ = false;
    plainChildren_ = false;
}

void JsonValue::becomeContainer(Type type) noexcept
{
    if (!view_)
        std::destroy_at(&data_.text);
    else if (data_.view.store)
        data_.view.store->release(1);
    view_ = false;
    wellFormed_ = false;
    storeChildren_ = false;
    plainChildren_ = false;
    type_ = type;
    if (type == Type::Object)
        ::new (&data_.pairs) Pairs();
    else
        ::new (&data_.items) JsonChildren();
}

// Called on a fresh null value.
void JsonValue::construct(const JsonValue& other)
{
    switch (other.type_) {
    case Type::Array:
        becomeContainer(Type::Array);
        data_.items = other.data_.items;
        break;
    case Type::Object:
        becomeContainer(Type::Object);
        data_.pairs.values = other.data_.pairs.values;
        holdKeys(data_.pairs.keys, other.data_.pairs.keys);
        break;
    default:
        data_.text.assign(other.text());
        type_ = other.type_;
        wellFormed_ = other.wellFormed_;
        break;
    }
}

void JsonValue::construct(JsonValue&& other) noexcept
{
    switch (other.type_) {
    case Type::Array:
        becomeContainer(Type::Array);
        data_.items = std::move(other.data_.items);
        storeChildren_ = other.storeChildren_;
        plainChildren_ = other.plainChildren_;
        break;
    case Type::Object:
        becomeContainer(Type::Object);
        data_.pairs.values = std::move(other.data_.pairs.values);
        other.data_.pairs.values.clear();
        data_.pairs.keys = std::exchange(other.data_.pairs.keys, nullptr);  // its pairs are gone
        storeChildren_ = other.storeChildren_;
        plainChildren_ = other.plainChildren_;
        break;
    default:
        if (other.view_) {
            // The reference to a store passes on; other becomes an empty string.
            becomeView(other.data_.view.bytes, other.data_.view.store);
            ::new (&other.data_.text) JsonOwnedText();
            other.view_ = false;
        } else {
            data_.text = std::move(other.data_.text);
        }
        type_ = other.type_;
        wellFormed_ = other.wellFormed_;
        break;
    }
}

const std::string& JsonValue::emptyText()
{
    static const std::string empty;
    return empty;
}

JsonValue JsonValue::boolean(bool v)
{
    JsonValue value;
    value.type_ = v ? Type::True : Type::False;
    return value;
}

JsonValue JsonValue::numberText(std::string_view text)
{
    JsonValue value;
    value.type_ = Type::Number;
    value.data_.text.assign(text);
    return value;
}

JsonValue JsonValue::number(long long v)
{
    char buf[24];
    const auto result = std::to_chars(buf, buf + sizeof buf, v);
    return numberText(std::string_view(buf, static_cast<std::size_t>(result.ptr - buf)));
}

JsonValue JsonValue::number(double v)
{
    // JSON has no spelling for NaN or infinity.
    if (!std::isfinite(v))
        return null();
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, v);
    return numberText(std::string_view(buf, static_cast<std::size_t>(result.ptr - buf)));
}

JsonValue JsonValue::string(std::string_view utf8)
{
    JsonValue value;
    value.type_ = Type::String;
    value.data_.text.assign(utf8);
    return value;
}

JsonValue JsonValue::string(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return string(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

JsonValue JsonValue::array()
{
    JsonValue value;
    value.becomeContainer(Type::Array);
    return value;
}

JsonValue JsonValue::object()
{
    JsonValue value;
    value.becomeContainer(Type::Object);
    return value;
}

std::string JsonValue::valueText() const
{
    switch (type_) {
    case Type::Null: return "null";
    case Type::False: return "false";
    case Type::True: return "true";
    case Type::Number:
    case Type::String: return std::string(text());
    case Type::Array:
    case Type::Object: break;
    }
    return {};
}

QString JsonValue::valueQText() const
{
    switch (type_) {
    case Type::Null: return QStringLiteral("null");
    case Type::False: return QStringLiteral("false");
    case Type::True: return QStringLiteral("true");
    case Type::Number:
    case Type::String: return wellFormed_ ? wellFormedUtf8Text(text()) : Utf8Text(text());
    case Type::Array:
    case Type::Object: break;
    }
    return {};
}

const JsonValue& JsonValue::sharedNull()
{
    static const JsonValue shared;
    return shared;
}

JsonValue& JsonValue::at(std::size_t i)
{
    plainChildren_ = false;
    return type_ == Type::Object ? data_.pairs.values[i] : data_.items[i];
}

void JsonValue::append(JsonValue v)
{
    if (type_ == Type::Array) {
        plainChildren_ = false;
        data_.items.push_back(std::move(v));
    }
}

void JsonValue::reserve(std::size_t n)
{
    if (type_ == Type::Array)
        data_.items.reserve(n);
    else if (type_ == Type::Object) {
        data_.pairs.values.reserve(n);
        // Keys shared with other objects stay shared until a pair is added.
        JsonKeyList*& keys = data_.pairs.keys;
        if (!keys || !keys->shared())
            JsonKeyList::own(keys, size(), n);
    }
}

const std::string& JsonValue::keyAt(std::size_t i) const
{
    return type_ == Type::Object && i < data_.pairs.values.size() ? data_.pairs.keys->at(i) : emptyText();
}

bool JsonValue::sameKeyOrder(const JsonValue& other) const
{
    if (type_ == Type::Object && other.type_ == Type::Object && data_.pairs.keys == other.data_.pairs.keys &&
        size() == other.size())
        return true;
    const std::size_t n = size();
    if (other.size() != n)
        return false;
    for (std::size_t i = 0; i < n; ++i)
        if (keyAt(i) != other.keyAt(i))
            return false;
    return true;
}

void JsonValue::add(std::string_view key, JsonValue v)
{
    if (type_ != Type::Object)
        return;
    // Both lists grow in step; keys shared with other objects are copied
    // before they change.
    plainChildren_ = false;
    JsonChildren& values = data_.pairs.values;
    values.roomForOneMore();
    JsonKeyList::own(data_.pairs.keys, values.size(), values.capacity());
    JsonKeyList::append(data_.pairs.keys, key);
    values.push_back(std::move(v));
}

void JsonValue::add(const QString& key, JsonValue v)
{
    const QByteArray utf8 = key.toUtf8();
    add(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), std::move(v));
}

const JsonValue* JsonValue::find(std::string_view key) const
{
    if (type_ != Type::Object)
        return nullptr;
    const std::size_t n = size();
    for (std::size_t i = 0; i < n; ++i) {
        if (data_.pairs.keys->at(i) == key)
            return &data_.pairs.values[i];
    }
    return nullptr;
}

JsonValue* JsonValue::find(std::string_view key)
{
    plainChildren_ = false;
    return const_cast<JsonValue*>(std::as_const(*this).find(key));
}

void JsonValue::set(std::string_view key, JsonValue v)
{
    if (JsonValue* existing = find(key))
        *existing = std::move(v);
    else
        add(key, std::move(v));
}

void JsonValue::appendQuotedUtf8(std::string& out, std::string_view utf8)
{
    appendQuoted(out, utf8);
}

void JsonValue::appendQuotedUtf8(const std::function<void(const char*, std::size_t)>& sink, std::string_view utf8)
{
    // What appendQuoted writes into, passed on to the sink.
    struct SinkOut {
        const std::function<void(const char*, std::size_t)>& sink;
        void push_back(char c) { sink(&c, 1); }
        void append(const char* data, std::size_t n)
        {
            if (n > 0)
                sink(data, n);
        }
        // Only its type is asked, for the length of a run.
        std::size_t size() const;
    } out{sink};
    appendQuoted(out, utf8);
}

std::string JsonValue::toJson() const
{
    std::string out;
    appendJson(out);
    return out;
}

void JsonValue::appendJson(std::string& out) const
{
    switch (type_) {
    case Type::Null: out.append("null", 4); return;
    case Type::False: out.append("false", 5); return;
    case Type::True: out.append("true", 4); return;
    case Type::Number: out.append(text()); return;
    case Type::String: appendQuoted(out, text()); return;
    case Type::Array:
        out.push_back('[');
        for (std::size_t i = 0; i < data_.items.size(); ++i) {
            if (i != 0)
                out.push_back(',');
            data_.items[i].appendJson(out);
        }
        out.push_back(']');
        return;
    case Type::Object:
        out.push_back('{');
        for (std::size_t i = 0; i < size(); ++i) {
            if (i != 0)
                out.push_back(',');
            appendQuoted(out, data_.pairs.keys->at(i));
            out.push_back(':');
            data_.pairs.values[i].appendJson(out);
        }
        out.push_back('}');
        return;
    }
}

QString JsonValue::toQJson() const
{
    const std::string json = toJson();
    return QString::fromUtf8(json.data(), static_cast<qsizetype>(json.size()));
}

namespace {

std::optional<JsonValue> parseWith(JsonParser& parser, JsonParseError* error)
{
    try {
        if (parser.run()) {
            if (error)
                *error = {};
            return parser.takeResult();
        }
    } catch (const std::bad_alloc&) {
        if (error)
            *error = {0, "out of memory"};
        return std::nullopt;
    }
    if (error)
        *error = {parser.errorOffset(), parser.errorMessage()};
    return std::nullopt;
}

}  // namespace

std::optional<JsonValue> JsonValue::parse(std::string_view text, JsonParseError* error, int maxDepth)
{
    JsonParser parser(text, maxDepth, false);
    return parseWith(parser, error);
}

std::optional<JsonValue> JsonValue::parseInPlace(std::string_view text, JsonParseError* error, int maxDepth)
{
    JsonParser parser(text, maxDepth, true);
    return parseWith(parser, error);
}

std::optional<JsonValue> JsonValue::parse(const QString& text, JsonParseError* error, int maxDepth)
{
    const QByteArray utf8 = text.toUtf8();
    return parse(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), error, maxDepth);
}

bool JsonValue::operator==(const JsonValue& other) const
{
    if (type_ != other.type_)
        return false;
    switch (type_) {
    case Type::Array: return data_.items == other.data_.items;
    case Type::Object: return data_.pairs.values == other.data_.pairs.values && sameKeyOrder(other);
    default: return text() == other.text();
    }
}

// Any input: the parser must not crash; what it accepts must write back to
// text that parses to the same value and writes the same text again, and the
// in-place parse must agree with it.
#include "CodePage.h"
#include "Json.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

int depthOf(const JsonValue& value)
{
    if (!value.isArray() && !value.isObject())
        return 0;
    int deepest = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const int d = depthOf(value.at(i));
        if (d > deepest)
            deepest = d;
    }
    return deepest + 1;
}

std::vector<std::string> keysOf(const JsonValue& object)
{
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < object.size(); ++i)
        keys.push_back(object.keyAt(i));
    return keys;
}

// Every text reads as the checked conversion of its bytes gives it, and
// sibling objects answer the key-order check as their keys compare.
void checkReaders(const JsonValue& value)
{
    if (value.isString() || value.isNumber()) {
        if (value.valueQText() != Utf8Text(std::string_view(value.text())))
            std::abort();
        return;
    }
    const JsonValue* previous = nullptr;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const JsonValue& child = value.at(i);
        checkReaders(child);
        if (!child.isObject())
            continue;
        if (previous && previous->sameKeyOrder(child) != (keysOf(*previous) == keysOf(child)))
            std::abort();
        previous = &child;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    JsonParseError error;
    const auto value = JsonValue::parse(text, &error);
    if (!value) {
        if (error.offset > size || error.message.empty())
            std::abort();
        JsonParseError inPlaceError;
        if (JsonValue::parseInPlace(text, &inPlaceError) || inPlaceError.offset != error.offset)
            std::abort();
        return 0;
    }

    const std::string written = value->toJson();
    const auto again = JsonValue::parse(written);
    if (!again || !(*again == *value) || again->toJson() != written)
        std::abort();

    // Parsed in place the same value, and a copy of it owns its strings.
    std::string own(text);
    auto inPlace = JsonValue::parseInPlace(own);
    if (!inPlace || !(*inPlace == *value))
        std::abort();
    checkReaders(*value);
    checkReaders(*inPlace);

    // What is moved out of a parsed tree stays valid once the tree is gone.
    const std::size_t last = value->size() - 1;
    JsonValue kept;
    {
        auto tree = JsonValue::parse(text);
        kept = std::move(tree->empty() ? *tree : tree->at(last));
    }
    if (!(kept == (value->empty() ? *value : value->at(last))))
        std::abort();
    const JsonValue copy = *inPlace;
    inPlace.reset();
    own.assign(own.size(), '\0');
    if (!(copy == *value))
        std::abort();

    // A tighter limit accepts exactly the values that fit in it.
    const int depth = depthOf(*value);
    const int limit = size > 0 ? data[0] % 8 : 0;
    const auto limited = JsonValue::parse(text, nullptr, limit);
    if (limited.has_value() != (depth <= limit))
        std::abort();
    return 0;
}

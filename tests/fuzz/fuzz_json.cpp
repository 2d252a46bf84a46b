// Any input: the parser must not crash; what it accepts must write back to
// text that parses to the same value and writes the same text again, and the
// in-place parse must agree with it.
#include "Json.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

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

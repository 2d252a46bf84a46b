// Any input: the parser must not crash; what it accepts must write back to
// text that parses to the same value and writes the same text again.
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
        return 0;
    }

    const std::string written = value->toJson();
    const auto again = JsonValue::parse(written);
    if (!again || !(*again == *value) || again->toJson() != written)
        std::abort();

    // A tighter limit accepts exactly the values that fit in it.
    const int depth = depthOf(*value);
    const int limit = size > 0 ? data[0] % 8 : 0;
    const auto limited = JsonValue::parse(text, nullptr, limit);
    if (limited.has_value() != (depth <= limit))
        std::abort();
    return 0;
}

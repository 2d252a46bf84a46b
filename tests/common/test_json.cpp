#include "Json.h"

#include "CodePage.h"

#include <QVariant>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace {

const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD

std::string nestedArrays(int depth)
{
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

std::string nestedObjects(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "{\"a\":";
    text += "1";
    text += std::string(static_cast<std::size_t>(depth), '}');
    return text;
}

JsonValue parsed(const std::string& text)
{
    auto value = JsonValue::parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value ? *value : JsonValue();
}

// Parsed text and the compact text it writes back.
struct ValidCase {
    std::string input;
    std::string written;
};

const ValidCase kValid[] = {
    {"null", "null"},
    {" \t\r\n true \n", "true"},
    {"false", "false"},
    {"0", "0"},
    {"-0", "-0"},
    {"1.50", "1.50"},
    {"12345678901234567890", "12345678901234567890"},
    {"1e5", "1e5"},
    {"-1.25E-10", "-1.25E-10"},
    {"0.0e+0", "0.0e+0"},
    {"\"\"", "\"\""},
    {"[]", "[]"},
    {"{}", "{}"},
    {"[ 1 , [ ] , { } , \"a\" ]", "[1,[],{},\"a\"]"},
    {"{ \"b\" : 1 , \"a\" : [ true , null ] }", "{\"b\":1,\"a\":[true,null]}"},
    {"{\"a\":1,\"a\":2,\"a\":3}", "{\"a\":1,\"a\":2,\"a\":3}"},
    {"{\"\":0}", "{\"\":0}"},
    {"{\"a\":{\"b\":{\"c\":[1,{\"d\":\"e\"}]}},\"f\":[[[]]]}", "{\"a\":{\"b\":{\"c\":[1,{\"d\":\"e\"}]}},\"f\":[[[]]]}"},
    // Siblings of changing shape and type at one depth.
    {"[[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20],[1],[],[1,2,3],{\"a\":1,\"b\":2},{\"c\":3}]",
     "[[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20],[1],[],[1,2,3],{\"a\":1,\"b\":2},{\"c\":3}]"},
    {"\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"", "\"\\\"\\\\/\\b\\f\\n\\r\\t\""},
    {"\"\\u0041\\u00e9\\u4E2D\"", "\"Aé中\""},
    {"\"\\ud83d\\ude00\"", "\"😀\""},
    {"\"\\uDBFF\\uDFFF\"", "\"\xF4\x8F\xBF\xBF\""},
    {"\"\\uD800\"", "\"" + kReplacement + "\""},
    {"\"\\uDC00x\"", "\"" + kReplacement + "x\""},
    {"\"\\uD800\\u0041\"", "\"" + kReplacement + "A\""},
    {"\"\\uD800\\uD800\\uDC00\"", "\"" + kReplacement + "\xF0\x90\x80\x80\""},
    {"\"\\uDE00\\uD83D\"", "\"" + kReplacement + kReplacement + "\""},
    {"\"\\u0000\"", "\"\\u0000\""},
    {"\"\\u0001\\u001F\\u007f\"", "\"\\u0001\\u001f\x7f\""},
    {"\"中文 ½ 😀\"", "\"中文 ½ 😀\""},
    {"\xEF\xBB\xBF{\"a\":1}", "{\"a\":1}"},
    // Keys that end within the first 16 bytes after their quote, or not.
    {"{\"abcdefghijklmno\":1,\"abcdefghijklmnop\":2,\"\":3,\"padding\":[]}",
     "{\"abcdefghijklmno\":1,\"abcdefghijklmnop\":2,\"\":3,\"padding\":[]}"},
    {"{\"ab\\u0041\":1,\"名\":2,\"padding-padding\":3}", "{\"abA\":1,\"名\":2,\"padding-padding\":3}"},
};

TEST(JsonParse, ValidTextsWriteBackCompact)
{
    for (const ValidCase& c : kValid) {
        SCOPED_TRACE(c.input);
        JsonParseError error;
        error.offset = 99;
        const auto value = JsonValue::parse(c.input, &error);
        ASSERT_TRUE(value.has_value()) << error.message << " at " << error.offset;
        EXPECT_EQ(value->toJson(), c.written);
        EXPECT_EQ(error.offset, 0u);
        // The written text is itself valid and reads back to the same value.
        const auto again = JsonValue::parse(c.written);
        ASSERT_TRUE(again.has_value());
        EXPECT_TRUE(*again == *value);
        // Parsed in place, the same value.
        const auto inPlace = JsonValue::parseInPlace(c.input);
        ASSERT_TRUE(inPlace.has_value());
        EXPECT_TRUE(*inPlace == *value);
        EXPECT_EQ(inPlace->toJson(), c.written);
    }
}

// Runs of plain bytes of every length up to several wide steps end at their
// first quote, escape, control or non-ASCII byte, with text after them.
TEST(JsonParse, LongRunsEndAtTheirFirstSpecialByte)
{
    const std::string tail(40, 't');
    for (std::size_t n = 0; n <= 160; ++n) {
        SCOPED_TRACE(n);
        const std::string run(n, 'r');
        for (const bool inPlace : {false, true}) {
            // An in-place value refers to its text, which is kept until the next parse.
            std::string text;
            const auto parseText = [inPlace, &text](std::string json, JsonParseError* error = nullptr) {
                text = std::move(json);
                return inPlace ? JsonValue::parseInPlace(text, error) : JsonValue::parse(text, error);
            };
            auto value = parseText("[\"" + run + "\",\"" + tail + "\"]");
            ASSERT_TRUE(value);
            EXPECT_EQ(value->at(0).text(), run);
            EXPECT_EQ(value->at(1).text(), tail);
            value = parseText("[\"" + run + "\\n" + run + "\"]");
            ASSERT_TRUE(value);
            EXPECT_EQ(value->at(0).text(), run + "\n" + run);
            value = parseText("[\"" + run + "中" + run + "\"]");
            ASSERT_TRUE(value);
            EXPECT_EQ(value->at(0).text(), run + "中" + run);
            for (const char* bad : {"\x01", "\xFF"}) {
                JsonParseError error;
                EXPECT_FALSE(parseText("[\"" + run + bad + tail + "\"]", &error));
                EXPECT_EQ(error.offset, 2 + n);
            }
        }
    }
}

TEST(JsonParse, InPlaceValuesCopiedOutliveTheirText)
{
    std::string text = R"({"plain":"a string longer than the short buffer","esc":"line\nnext","rows":[{"n":"张三"}],"k":7})";
    const std::string original = text;
    auto value = JsonValue::parseInPlace(text);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->find("plain")->text(), "a string longer than the short buffer");
    EXPECT_EQ(value->find("esc")->text(), "line\nnext");

    // Values moved inside the tree keep their strings; copies own theirs.
    JsonValue moved = std::move(*value);
    const JsonValue copy = moved;
    JsonValue row = moved.find("rows")->at(0);
    const QVariant carried = QVariant::fromValue(moved);
    std::fill(text.begin(), text.end(), 'x');
    text.clear();
    text.shrink_to_fit();
    EXPECT_EQ(copy.toJson(), parsed(original).toJson());
    EXPECT_EQ(row.find("n")->valueQText(), QStringLiteral("张三"));
    EXPECT_TRUE(carried.value<JsonValue>() == copy);
}

// Strings of a copied parse at and around the length a value keeps
// inline, plain and with escapes, must read the same as from an in-place
// parse and stay valid on their own once the tree is gone.
TEST(JsonParse, ParsedStringsOutliveTheirTree)
{
    const std::size_t inlineSize = JsonOwnedText::kInline;
    struct Case {
        std::string literal;  // between the quotes
        std::string decoded;
    };
    std::vector<Case> cases = {{"", ""}, {"\\n", "\n"}, {"张三", "张三"}};
    for (const std::size_t n : {inlineSize - 1, inlineSize, inlineSize + 1, 4 * inlineSize}) {
        cases.push_back({std::string(n, 'a'), std::string(n, 'a')});
        // An escape that shrinks the text across the inline size.
        cases.push_back({std::string(n, 'b') + "\\u4e2d", std::string(n, 'b') + "中"});
        cases.push_back({"\\\"" + std::string(n - 1, 'c'), "\"" + std::string(n - 1, 'c')});
    }
    cases.push_back({std::string(3 * 100'000, 'z') + "\\t", std::string(3 * 100'000, 'z') + "\t"});
    cases.push_back({"\xE6\xB5\x8B" + std::string(20, 'd') + "\xF0\x9F\x98\x80", "测" + std::string(20, 'd') + "😀"});

    std::string text = "[";
    for (const Case& c : cases)
        text += "{\"k\":\"" + c.literal + "\",\"a\":[\"" + c.literal + "\"]},";
    text += "\"" + std::string(40, 'e') + "\"]";

    JsonValue fromObject, fromArray, copied, loose;
    std::vector<JsonValue> values;
    {
        auto tree = JsonValue::parse(text);
        const auto inPlace = JsonValue::parseInPlace(text);
        ASSERT_TRUE(tree && inPlace);
        EXPECT_TRUE(*tree == *inPlace);
        for (std::size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(tree->at(i).find("k")->text(), cases[i].decoded);
            values.push_back(std::move(tree->at(i).at(0)));
        }
        fromObject = std::move(tree->at(1));
        fromArray = std::move(tree->at(cases.size() - 1).at(1));
        copied = tree->at(3);
        loose = std::move(tree->at(cases.size()));
        // The tree and its remaining values go here.
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(values[i].text(), cases[i].decoded);
    }
    EXPECT_EQ(fromObject.at(1).at(0).text(), cases[1].decoded);
    EXPECT_EQ(fromArray.at(0).text(), cases.back().decoded);
    EXPECT_EQ(copied.at(1).at(0).text(), cases[3].decoded);
    EXPECT_EQ(loose.text(), std::string(40, 'e'));
}

// One container holding values of several parses gives each its own back.
TEST(JsonParse, ValuesOfSeveralParsesInOneContainer)
{
    const std::string longText(40, 'x');
    JsonValue mixed = *JsonValue::parse("[\"" + longText + "0\"]");
    {
        auto first = JsonValue::parse("[\"" + longText + "1\",\"" + longText + "2\"]");
        auto second = JsonValue::parse("[\"" + longText + "3\"]");
        ASSERT_TRUE(first && second);
        mixed.append(std::move(first->at(0)));
        mixed.append(std::move(second->at(0)));
        mixed.append(JsonValue::string("short"));
        mixed.append(std::move(first->at(1)));
    }
    EXPECT_EQ(mixed.toJson(), "[\"" + longText + "0\",\"" + longText + "1\",\"" + longText + "3\",\"short\",\"" +
                                  longText + "2\"]");
    JsonValue kept = std::move(mixed.at(4));
    mixed = JsonValue();
    EXPECT_EQ(kept.text(), longText + "2");
}

// Rows of one reply mostly share their keys; whatever the parse remembers of
// that, the check must answer as a comparison of the keys does.
TEST(JsonParse, SameKeyOrderAsTheKeysCompare)
{
    const std::string text = R"([{"a":1,"b":2},{"a":3,"b":4},{"b":5,"a":6},{"a":7},{"a":8,"b":9},{},{},)"
                             R"({"a":1,"b":2,"c":3},[{"a":0,"b":0}],{"x":{"a":1,"b":2}}])";
    const auto inPlace = JsonValue::parseInPlace(text);
    const auto other = JsonValue::parseInPlace(R"([{"a":0,"b":0},{"a":0}])");
    ASSERT_TRUE(inPlace && other);
    std::vector<JsonValue> rows;
    for (std::size_t i = 0; i < inPlace->size(); ++i)
        rows.push_back(inPlace->at(i));
    rows.push_back(inPlace->at(8).at(0));
    rows.push_back(inPlace->at(9).at(0));
    rows.push_back(other->at(0));
    rows.push_back(other->at(1));
    JsonValue grown = inPlace->at(3);  // {"a":7} plus "b": now the keys of row 0
    grown.add("b", JsonValue::number(1LL));
    rows.push_back(grown);
    JsonValue shrunk = inPlace->at(0);
    JsonValue movedOut = std::move(shrunk);  // shrunk is left without its pairs
    rows.push_back(shrunk);
    rows.push_back(movedOut);

    auto keysOf = [](const JsonValue& v) {
        std::vector<std::string> keys;
        for (std::size_t i = 0; i < v.size(); ++i)
            keys.push_back(v.keyAt(i));
        return keys;
    };
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows.size(); ++j) {
            if (!rows[i].isObject() || !rows[j].isObject())
                continue;
            SCOPED_TRACE(::testing::Message() << i << " " << j);
            const bool expected = keysOf(rows[i]) == keysOf(rows[j]);
            EXPECT_EQ(rows[i].sameKeyOrder(rows[j]), expected);
            // The rows as they stand in the tree, too.
            if (i < inPlace->size() && j < inPlace->size()) {
                EXPECT_EQ(inPlace->at(i).sameKeyOrder(inPlace->at(j)), expected);
            }
        }
}

// Rows share what keys they can with the row before them; each still has
// exactly its own, and a copy that gains or changes a pair changes no row.
TEST(JsonParse, RowsKeepTheirOwnKeys)
{
    const std::string text =
        R"([{"a":1,"b":2},{"a":3},{"a":4,"b":5,"c":6},{"a":7,"x":8},{"a":9,"b":10},{"ab":11},{"a":12},{}])";
    const std::vector<std::vector<std::string>> keys = {{"a", "b"}, {"a"},  {"a", "b", "c"}, {"a", "x"},
                                                        {"a", "b"}, {"ab"}, {"a"},           {}};
    auto keysOf = [](const JsonValue& v) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < v.size(); ++i)
            out.push_back(v.keyAt(i));
        return out;
    };
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "copying");
        const auto rows = inPlace ? JsonValue::parseInPlace(text) : JsonValue::parse(text);
        ASSERT_TRUE(rows);
        ASSERT_EQ(rows->size(), keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(keysOf(rows->at(i)), keys[i]) << i;
            EXPECT_EQ(rows->at(i).keyAt(keys[i].size()), "") << i;
        }
        EXPECT_EQ(rows->at(3).find("x")->text(), "8");
        EXPECT_EQ(rows->at(3).find("b"), nullptr);
        EXPECT_EQ(rows->toJson(), text);

        JsonValue copy = rows->at(0);
        copy.add("z", JsonValue::number(1LL));
        copy.set("a", JsonValue::string("changed"));
        EXPECT_EQ(copy.toJson(), R"({"a":"changed","b":2,"z":1})");
        JsonValue other = rows->at(0);
        other.add("y", JsonValue::number(2LL));
        EXPECT_EQ(other.toJson(), R"({"a":1,"b":2,"y":2})");
        EXPECT_EQ(copy.toJson(), R"({"a":"changed","b":2,"z":1})");
        EXPECT_EQ(rows->at(0).toJson(), R"({"a":1,"b":2})");
        EXPECT_EQ(rows->at(4).toJson(), R"({"a":9,"b":10})");
        EXPECT_FALSE(copy.sameKeyOrder(rows->at(4)));
        EXPECT_TRUE(rows->at(0).sameKeyOrder(rows->at(4)));
        EXPECT_FALSE(rows->at(0).sameKeyOrder(rows->at(1)));
        EXPECT_EQ(rows->toJson(), text);
    }
}

// A key read as the row before had it must be the same decoded key; one
// written with escapes, or whose text only starts alike, is another.
TEST(JsonParse, RowKeysDecodeAsWrittenWhateverTheRowBefore)
{
    const std::string text = R"([{"ab":1,"c\"d":2,"\u4e2d":3},{"a\u0062":4,"c\"d":5,"中":6},)"
                             R"({"ab" : 7,"c\"dx":8,"中":9},{"abc":10,"a\\b":11},{"ab":12}])";
    const std::vector<std::vector<std::string>> keys = {
        {"ab", "c\"d", "中"}, {"ab", "c\"d", "中"}, {"ab", "c\"dx", "中"}, {"abc", "a\\b"}, {"ab"}};
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "copying");
        JsonParseError error;
        const auto rows = inPlace ? JsonValue::parseInPlace(text, &error) : JsonValue::parse(text, &error);
        ASSERT_TRUE(rows) << error.offset << " " << error.message;
        ASSERT_EQ(rows->size(), keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            ASSERT_EQ(rows->at(i).size(), keys[i].size()) << i;
            for (std::size_t k = 0; k < keys[i].size(); ++k)
                EXPECT_EQ(rows->at(i).keyAt(k), keys[i][k]) << i << " " << k;
        }
        EXPECT_TRUE(rows->at(0).sameKeyOrder(rows->at(1)));
        EXPECT_FALSE(rows->at(1).sameKeyOrder(rows->at(2)));
        EXPECT_EQ(rows->at(2).find("中")->text(), "9");
        EXPECT_EQ(rows->at(3).find("a\\b")->text(), "11");
    }
}

TEST(JsonParse, EscapedNulIsARealByte)
{
    const JsonValue value = parsed("\"a\\u0000b\"");
    EXPECT_EQ(value.text(), std::string("a\0b", 3));
    EXPECT_EQ(value.valueQText(), QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("b"));

    const JsonValue object = parsed("{\"k\\u0000\":1}");
    EXPECT_EQ(object.keyAt(0), std::string("k\0", 2));
    EXPECT_EQ(object.find("k"), nullptr);
    EXPECT_NE(object.find(std::string_view("k\0", 2)), nullptr);
}

TEST(JsonParse, NumbersKeepTheirText)
{
    const JsonValue value = parsed("[1.50,12345678901234567890,-0,1e5,0.10E-02]");
    const std::vector<std::string> texts = {"1.50", "12345678901234567890", "-0", "1e5", "0.10E-02"};
    ASSERT_EQ(value.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_TRUE(value.at(i).isNumber());
        EXPECT_EQ(value.at(i).text(), texts[i]);
        EXPECT_EQ(value.at(i).valueText(), texts[i]);
    }
}

TEST(JsonParse, ObjectsKeepOrderAndDuplicates)
{
    const JsonValue value = parsed("{\"z\":1,\"a\":2,\"m\":3,\"a\":4}");
    ASSERT_TRUE(value.isObject());
    ASSERT_EQ(value.size(), 4u);
    const char* keys[] = {"z", "a", "m", "a"};
    const char* texts[] = {"1", "2", "3", "4"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(value.keyAt(i), keys[i]);
        EXPECT_EQ(value.at(i).text(), texts[i]);
    }
    ASSERT_NE(value.find("a"), nullptr);
    EXPECT_EQ(value.find("a")->text(), "2");
}

// Text that must be refused and the byte offset where parsing stops.
struct InvalidCase {
    std::string input;
    std::size_t offset;
};

const InvalidCase kInvalid[] = {
    {"", 0},
    {"   ", 3},
    {"[1,]", 3},
    {"[1,,2]", 3},
    {" [\"a\",]", 6},
    {"{\"a\":1,}", 7},
    {"{,}", 1},
    {"[,1]", 1},
    {"01", 1},
    {"[01]", 2},
    {"-01", 2},
    {"-", 1},
    {"-a", 1},
    {"1.", 2},
    {"1.e5", 2},
    {".5", 0},
    {"1e", 2},
    {"1e+", 3},
    {"+1", 0},
    {"0x10", 1},
    {"NaN", 0},
    {"nan", 0},
    {"Infinity", 0},
    {"-Infinity", 1},
    {"'a'", 0},
    {"['a']", 1},
    {"// c\n1", 0},
    {"/* c */ 1", 0},
    {"1 // c", 2},
    {"[1 2]", 3},
    {"{\"a\" 1}", 5},
    {"{\"a\":1 \"b\":2}", 7},
    {"{a:1}", 1},
    {"{1:2}", 1},
    {"{\"a\":}", 5},
    {"{\"a\"}", 4},
    {"{\"a\":1,\"b\"}", 10},
    {"\"abc", 4},
    {"\"abc\\", 4},
    {"\"\\u12\"", 1},
    {"\"\\u12G4\"", 1},
    {"\"\\x\"", 1},
    {"\"\\U0041\"", 1},
    {"\"\\'\"", 1},
    {"\"a\nb\"", 2},
    {"\"a\tb\"", 2},
    {std::string("\"\0\"", 3), 1},
    {"tru", 0},
    {"True", 0},
    {"NULL", 0},
    {"truex", 4},
    {"trUe", 0},
    {"[falsE]", 1},
    {"nill", 0},
    {"1 2", 2},
    {"[]]", 2},
    {"{}}", 2},
    {"[", 1},
    {"{", 1},
    {"]", 0},
    {":", 0},
    {"\"\xC0\xAF\"", 1},              // overlong
    {"\"\xE0\x80\xAF\"", 1},          // overlong
    {"\"ab\xED\xA0\x80\"", 3},        // surrogate in UTF-8
    {"\"\xF4\x90\x80\x80\"", 1},      // above U+10FFFF
    {"\"\xF5\x80\x80\x80\"", 1},
    {"\"\x80\"", 1},                  // stray continuation byte
    {"\"\xE4\xB8\"", 1},              // truncated sequence
    {"\"\xE4\xB8", 1},
    {"\"\xFF\"", 1},
    {"\xEF\xBB\xBF", 3},              // a byte order mark alone
    {"\xEF\xBB\xBF\xEF\xBB\xBF" "1", 3},
    {"\xE4\xB8\xAD", 0},              // text outside a string
    {std::string("\0", 1), 0},
    {std::string("1\0", 2), 1},
    {"\v1", 0},
    {"\f1", 0},
    {"\xC2\xA0" "1", 0},              // no-break space is no blank
    {"{\"ab\xC0\xAF\":1,\"padding-padding\":2}", 4},
    {"{\"ab\tc\":1,\"padding-padding\":2}", 4},
    {"{\"abc\":1,\"padding-padding\"", 26},
    // Chinese text is checked two characters a step: a fault in either one,
    // or in the step after a good one, is found where it starts.
    {"\"\xE4\xB8\xAD\xE4\xB8\xAD\xE0\x80\x80\xE4\xB8\xAD\"", 7},  // overlong after a good step
    {"\"\xE4\xB8\xAD\xE0\x9F\xBF\xE4\xB8\xAD\xE4\xB8\xAD\"", 4},  // overlong as a step's second
    {"\"\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xED\xA0\x80\"", 10},  // surrogate
    {"\"\xE4\xB8\xAD\xED\xBF\xBF\xE4\xB8\xAD\xE4\xB8\xAD\"", 4},
    {"\"\xE4\xB8\xAD\xE4\xB8\x41\xE4\xB8\xAD\xE4\xB8\xAD\"", 4},  // a continuation byte missing
    {"\"\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8", 7},                  // ends inside a sequence
    {"\"\xE4\xB8\xAD\xE4\xB8\xAD\xF4\x90\x80\x80\xE4\xB8\xAD\"", 7},  // four bytes above U+10FFFF
    // A row's key compared with the row before's: a different key, an
    // escaped one, a missing colon or a text that ends there.
    {"[{\"ab\":1},{\"ab\"1}]", 15},
    {"[{\"ab\":1},{\"ab\" ", 16},
    {"[{\"ab\":1},{\"ab", 14},
    {"[{\"ab\":1},{\"a\\", 13},
};

TEST(JsonParse, InvalidTextsFailWithOffset)
{
    for (const InvalidCase& c : kInvalid) {
        SCOPED_TRACE(::testing::PrintToString(c.input));
        for (const bool inPlace : {false, true}) {
            JsonParseError error;
            const auto value = inPlace ? JsonValue::parseInPlace(c.input, &error) : JsonValue::parse(c.input, &error);
            EXPECT_FALSE(value.has_value());
            EXPECT_EQ(error.offset, c.offset) << error.message;
            EXPECT_FALSE(error.message.empty());
        }
    }
}

TEST(JsonParse, QStringInput)
{
    const auto value = JsonValue::parse(QStringLiteral("{\"名称\":\"张三\",\"n\":7}"));
    ASSERT_TRUE(value.has_value());
    ASSERT_NE(value->find("名称"), nullptr);
    EXPECT_EQ(value->find("名称")->valueQText(), QStringLiteral("张三"));
    EXPECT_EQ(value->toQJson(), QStringLiteral("{\"名称\":\"张三\",\"n\":7}"));

    JsonParseError error;
    EXPECT_FALSE(JsonValue::parse(QStringLiteral("[1,]"), &error).has_value());
    EXPECT_EQ(error.offset, 3u);
}

TEST(JsonDepth, LimitCountsNestedContainers)
{
    struct Case {
        std::string input;
        int maxDepth;
        bool ok;
    };
    const Case cases[] = {
        {nestedArrays(256), JsonValue::kDefaultMaxDepth, true},
        {nestedArrays(257), JsonValue::kDefaultMaxDepth, false},
        {nestedObjects(256), JsonValue::kDefaultMaxDepth, true},
        {nestedObjects(257), JsonValue::kDefaultMaxDepth, false},
        {nestedObjects(3), 3, true},
        {nestedObjects(4), 3, false},
        {"[{\"a\":[1]}]", 3, true},
        {"[{\"a\":[[]]}]", 3, false},
        {"[[],[],{},[[]]]", 3, true},
        {"[[],[],{},[[[]]]]", 3, false},
        {"\"deep\"", 0, true},
        {"[]", 0, false},
        {"{}", 0, false},
        {"[1,2]", 1, true},
        {"[[]]", 1, false},
        {"[{}]", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.substr(0, 40));
        SCOPED_TRACE(c.maxDepth);
        JsonParseError error;
        const auto value = JsonValue::parse(c.input, &error, c.maxDepth);
        EXPECT_EQ(value.has_value(), c.ok) << error.message;
        if (value) {
            EXPECT_EQ(value->toJson(), c.input);
        }
    }
}

TEST(JsonDepth, DeepInputStopsAtTheLimit)
{
    const std::string text(1'000'000, '[');
    JsonParseError error;
    EXPECT_FALSE(JsonValue::parse(text, &error).has_value());
    EXPECT_EQ(error.offset, 256u);
    EXPECT_EQ(error.message, "nesting too deep");

    std::string mixed;
    for (int i = 0; i < 200'000; ++i)
        mixed += "{\"a\":[";
    EXPECT_FALSE(JsonValue::parse(mixed, &error).has_value());
    EXPECT_EQ(error.offset, 128u * 6u);
}

TEST(JsonWrite, BuiltObjectKeepsInsertionOrder)
{
    JsonValue request = JsonValue::object();
    request.add("orgid", "1001");
    request.add("userid", QStringLiteral("张三"));
    request.add("functype", JsonValue::number(3LL));
    request.add("orgid", JsonValue::null());
    request.add(QStringLiteral("键"), JsonValue::boolean(true));
    JsonValue rows = JsonValue::array();
    rows.append(JsonValue::numberText("1.50"));
    rows.append(JsonValue::boolean(false));
    rows.append(JsonValue::object());
    request.add("rows", rows);
    EXPECT_EQ(request.toJson(),
              "{\"orgid\":\"1001\",\"userid\":\"张三\",\"functype\":3,\"orgid\":null,"
              "\"键\":true,\"rows\":[1.50,false,{}]}");
    std::string out = "x";
    request.at(5).appendJson(out);
    EXPECT_EQ(out, "x[1.50,false,{}]");
}

TEST(JsonWrite, StringEscaping)
{
    struct Case {
        std::string text;
        std::string written;
    };
    const Case cases[] = {
        {"plain", "\"plain\""},
        {"a\"b", "\"a\\\"b\""},
        {"a\\b", "\"a\\\\b\""},
        {"a/b", "\"a/b\""},
        {"\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
        {std::string("\0\x01\x1f", 3), "\"\\u0000\\u0001\\u001f\""},
        {"\x7f", "\"\x7f\""},
        {"中文😀é", "\"中文😀é\""},
        {"", "\"\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        EXPECT_EQ(JsonValue::string(c.text).toJson(), c.written);
        JsonValue object = JsonValue::object();
        object.add(c.text, JsonValue::null());
        EXPECT_EQ(object.toJson(), "{" + c.written + ":null}");
        const auto back = JsonValue::parse(c.written);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->text(), c.text);
    }
}

TEST(JsonWrite, DoublesShortestRoundTrip)
{
    struct Case {
        double value;
        const char* written;
    };
    const Case cases[] = {
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {100.0, "100"},
        {-0.0, "-0"},
        {2.5, "2.5"},
        {1e21, "1e+21"},
        {1.5e-7, "1.5e-07"},
        {123456789012.5, "123456789012.5"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        const JsonValue value = JsonValue::number(c.value);
        EXPECT_TRUE(value.isNumber());
        EXPECT_EQ(value.toJson(), c.written);
        EXPECT_TRUE(JsonValue::parse(value.toJson()).has_value());
        EXPECT_EQ(std::strtod(value.valueText().c_str(), nullptr), c.value);
    }
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(JsonValue::number(bad).toJson(), "null");
    }
}

TEST(JsonWrite, Integers)
{
    EXPECT_EQ(JsonValue::number(0LL).toJson(), "0");
    EXPECT_EQ(JsonValue::number(-42LL).toJson(), "-42");
    EXPECT_EQ(JsonValue::number(LLONG_MIN).toJson(), "-9223372036854775808");
    EXPECT_EQ(JsonValue::number(LLONG_MAX).toJson(), "9223372036854775807");
}

TEST(JsonValueApi, ValueText)
{
    struct Case {
        JsonValue value;
        std::string text;
    };
    const Case cases[] = {
        {JsonValue::null(), "null"},
        {JsonValue::boolean(true), "true"},
        {JsonValue::boolean(false), "false"},
        {JsonValue::numberText("1.50"), "1.50"},
        {JsonValue::string(std::string_view("中文")), "中文"},
        {JsonValue::string(QStringLiteral("张三")), "张三"},
        {parsed("[1]"), ""},
        {parsed("{\"a\":1}"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.valueText(), c.text);
        EXPECT_EQ(c.value.valueQText(), QString::fromStdString(c.text));
    }
    // Text only for strings and numbers.
    EXPECT_EQ(JsonValue::boolean(true).text(), "");
}

TEST(JsonValueApi, LeadingByteOrderMarkStaysInTheText)
{
    const QChar bom(0xFEFF);
    struct Case {
        std::string json;  // a byte order mark before the text is no part of it
        QString text;
    };
    const Case cases[] = {
        {"\"\xEF\xBB\xBF张三\"", QString(bom) + QStringLiteral("张三")},
        {"\"\xEF\xBB\xBF\"", QString(bom)},
        {"\"\xEF\xBB\xBF\xEF\xBB\xBF" "a\"", QString(bom) + bom + QStringLiteral("a")},
        {"\"\\ufeffa\"", QString(bom) + QStringLiteral("a")},
        {"\xEF\xBB\xBF\"\xEF\xBB\xBF\"", QString(bom)},
        {"\"a\xEF\xBB\xBF\"", QStringLiteral("a") + bom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        for (const bool inPlace : {false, true}) {
            const auto value = inPlace ? JsonValue::parseInPlace(c.json) : JsonValue::parse(c.json);
            ASSERT_TRUE(value.has_value());
            EXPECT_EQ(value->valueQText(), c.text);
            EXPECT_EQ(JsonValue::string(value->valueQText()), *value);
        }
    }
}

// A parsed string's text is decoded without a second check; it must equal
// the checked conversion of the same bytes, with a character of each length
// at every place around the 16-byte blocks.
TEST(JsonValueApi, ParsedTextEqualsCheckedConversion)
{
    const std::string characters[] = {"\x7F", "\xC2\x80", "\xDF\xBF", "\xE0\xA0\x80", "\xE4\xB8\xAD", "\xEF\xBF\xBF",
                                      "\xEF\xBB\xBF", "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF"};
    std::vector<std::string> texts = {"", "1", "-12.5e3", std::string(16, 'a'), std::string(33, 'b'),
                                      "\xE8\xBF\x90\xE5\x8A\xA8\xE5\x91\x98\xE5\xA7\x93\xE5\x90\x8D" "19999",
                                      "中中é中😀中" + std::string(9, 'v') + "中中中中中"};
    // Runs of Chinese text with a character of each length at every place
    // of the eight-byte steps.
    for (const std::string& character : characters)
        for (std::size_t run = 0; run <= 5; ++run) {
            std::string chinese;
            for (std::size_t i = 0; i < run; ++i)
                chinese += "\xE4\xB8\xAD";
            texts.push_back(chinese + character + "\xE5\x8A\xA8\xE5\x8A\xA8\xE5\x8A\xA8");
            texts.push_back("a" + chinese + character + "12");
        }
    for (const std::string& character : characters)
        for (std::size_t before = 0; before <= 34; ++before) {
            texts.push_back(std::string(before, 'x') + character);
            texts.push_back(std::string(before, 'y') + character + std::string(17, 'z'));
            texts.push_back(character + std::string(before, 'w') + character + character);
            texts.push_back(character + std::string(before, 'q'));
        }
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const bool number = !text.empty() && (text[0] == '-' || (text[0] >= '0' && text[0] <= '9'));
        const std::string json = number ? text : "[\"" + text + "\"]";
        for (const bool inPlace : {false, true}) {
            const auto value = inPlace ? JsonValue::parseInPlace(json) : JsonValue::parse(json);
            ASSERT_TRUE(value.has_value());
            const JsonValue& scalar = number ? *value : value->at(0);
            EXPECT_EQ(scalar.valueQText(), Utf8Text(std::string_view(text)));
        }
    }
}

TEST(JsonValueApi, OutOfRangeAccess)
{
    const JsonValue array = parsed("[1,2]");
    EXPECT_EQ(array.at(1).text(), "2");
    EXPECT_TRUE(array.at(2).isNull());
    const JsonValue other;
    EXPECT_EQ(&array.at(2), &other.at(0));  // one shared null
    EXPECT_EQ(array.keyAt(0), "");

    const JsonValue object = parsed("{\"a\":\"x\"}");
    EXPECT_EQ(object.at(0).text(), "x");
    EXPECT_TRUE(object.at(1).isNull());
    EXPECT_EQ(object.keyAt(0), "a");
    EXPECT_EQ(object.keyAt(1), "");
    EXPECT_EQ(JsonValue::string(std::string_view("s")).find("s"), nullptr);
    EXPECT_EQ(array.find("a"), nullptr);
}

TEST(JsonValueApi, SetReplacesFirstOrAppends)
{
    JsonValue object = parsed("{\"a\":1,\"b\":2,\"a\":3}");
    object.set("a", JsonValue::numberText("9"));
    object.set("c", JsonValue::string(std::string_view("new")));
    EXPECT_EQ(object.toJson(), "{\"a\":9,\"b\":2,\"a\":3,\"c\":\"new\"}");
    object.find("b")->set("x", JsonValue::null());  // not an object: ignored
    EXPECT_EQ(object.find("b")->text(), "2");
}

TEST(JsonValueApi, WrongTypeEditsAreIgnored)
{
    JsonValue object = JsonValue::object();
    object.append(JsonValue::null());
    EXPECT_TRUE(object.empty());
    JsonValue array = JsonValue::array();
    array.add("a", JsonValue::null());
    EXPECT_TRUE(array.empty());
    EXPECT_EQ(array.toJson(), "[]");
    JsonValue null;
    null.append(JsonValue::null());
    null.add("a", "b");
    EXPECT_EQ(null.toJson(), "null");
}

TEST(JsonValueApi, Equality)
{
    struct Case {
        std::string a;
        std::string b;
        bool equal;
    };
    const Case cases[] = {
        {"[1,2]", " [ 1 , 2 ] ", true},
        {"{\"a\":[1,{\"b\":null}]}", "{ \"a\" : [1, {\"b\": null}] }", true},
        {"\"\\u4e2d\"", "\"中\"", true},
        {"{\"a\":1,\"b\":2}", "{\"b\":2,\"a\":1}", false},
        {"{\"a\":1}", "{\"b\":1}", false},
        {"{\"a\":1,\"a\":1}", "{\"a\":1}", false},
        {"1", "1.0", false},
        {"\"1\"", "1", false},
        {"[]", "{}", false},
        {"true", "false", false},
        {"null", "null", true},
        {"[1,2]", "[2,1]", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " vs " + c.b);
        EXPECT_EQ(parsed(c.a) == parsed(c.b), c.equal);
    }
    EXPECT_TRUE(JsonValue::string(std::string_view("x")) == parsed("\"x\""));
}

// Containers of values grow by moving them, never by copying whole trees.
static_assert(std::is_nothrow_move_constructible_v<JsonValue>);
static_assert(std::is_nothrow_move_assignable_v<JsonValue>);

// Each value holds only its own type's data, so assignments that change the
// type must hand over and release exactly that data.
TEST(JsonValueApi, AssignmentAcrossTypes)
{
    const std::string texts[] = {"null", "true", "-1.50", "\"a string longer than the short buffer\"",
                                 "[1,\"x\",[2]]", "{\"a\":{\"b\":[1]},\"a\":\"c\"}"};
    for (const std::string& from : texts) {
        for (const std::string& to : texts) {
            SCOPED_TRACE(from + " := " + to);
            const JsonValue source = parsed(to);
            JsonValue copied = parsed(from);
            copied = source;
            EXPECT_EQ(copied.toJson(), to);
            EXPECT_TRUE(copied == source);
            JsonValue moved = parsed(from);
            JsonValue spent = source;
            moved = std::move(spent);
            EXPECT_EQ(moved.toJson(), to);
            EXPECT_EQ(moved.text(), source.text());
            EXPECT_EQ(moved.size(), source.size());
            spent = parsed(from);  // a moved-from value takes a new one
            EXPECT_EQ(spent.toJson(), from);
        }
    }
    EXPECT_EQ(parsed("[\"x\"]").text(), "");
    EXPECT_EQ(parsed("{\"a\":\"x\"}").text(), "");
}

TEST(JsonValueApi, CopiesAreIndependent)
{
    const JsonValue original = parsed("{\"rows\":[{\"name\":\"张三\",\"n\":1}],\"k\":\"v\"}");
    JsonValue copy = original;
    copy.find("rows")->at(0).set("name", JsonValue::string(std::string_view("李四")));
    copy.find("rows")->append(JsonValue::null());
    copy.add("k", "w");
    EXPECT_EQ(original.toJson(), "{\"rows\":[{\"name\":\"张三\",\"n\":1}],\"k\":\"v\"}");
    EXPECT_EQ(copy.toJson(), "{\"rows\":[{\"name\":\"李四\",\"n\":1},null],\"k\":\"v\",\"k\":\"w\"}");

    // Through a QVariant, as tree items carry it.
    const QVariant variant = QVariant::fromValue(original);
    EXPECT_TRUE(variant.value<JsonValue>() == original);
}

// The rows of an in-place parse are freed without a visit to each value:
// whatever an edit puts into them must still be given back (the sanitizer
// build finds what is not), and texts with escapes that the parse copied.
TEST(JsonValueApi, EditedRowsOfAnInPlaceParse)
{
    const std::string longText(3 * JsonOwnedText::kInline, 'q');
    const std::string text = R"([{"a":"x","b":1,"c":"an escape\n in a text longer than a value holds"},)"
                             R"({"a":"y","b":2,"c":null},{"a":"z","list":["p","q"]}])";
    using Edit = void (*)(JsonValue& rows, const std::string& longText);
    const std::pair<const char*, Edit> edits[] = {
        {"at", [](JsonValue& rows, const std::string& t) { rows.at(1).at(1) = JsonValue::string(t); }},
        {"find", [](JsonValue& rows, const std::string& t) { *rows.at(1).find("a") = *JsonValue::parse("[\"" + t + "\"]"); }},
        {"set", [](JsonValue& rows, const std::string& t) { rows.at(1).set("c", JsonValue::string(t)); }},
        {"add", [](JsonValue& rows, const std::string& t) { rows.at(1).add("d", JsonValue::string(t)); }},
        {"append", [](JsonValue& rows, const std::string& t) { rows.at(2).find("list")->append(JsonValue::string(t)); }},
        {"untouched", [](JsonValue&, const std::string&) {}},
    };
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        auto rows = JsonValue::parseInPlace(text);
        ASSERT_TRUE(rows.has_value());
        EXPECT_EQ(rows->at(0).find("c")->text(), "an escape\n in a text longer than a value holds");
        edit(*rows, longText);
        EXPECT_EQ(rows->toJson().find(longText) != std::string::npos, std::string_view(name) != "untouched");
        const JsonValue copy = *rows;
        EXPECT_TRUE(copy == *rows);
    }
}

TEST(JsonValueApi, AssigningAPartToItsWhole)
{
    JsonValue value = parsed("{\"a\":[{\"b\":\"a string longer than the short buffer\"}],\"c\":2}");
    value = value.at(0);
    EXPECT_EQ(value.toJson(), "[{\"b\":\"a string longer than the short buffer\"}]");
    value = std::move(value.at(0));
    EXPECT_EQ(value.toJson(), "{\"b\":\"a string longer than the short buffer\"}");
    value = std::move(*value.find("b"));
    EXPECT_EQ(value.text(), "a string longer than the short buffer");

    JsonValue& same = value;
    value = same;
    value = std::move(same);
    EXPECT_EQ(value.text(), "a string longer than the short buffer");
}

TEST(JsonValueApi, ReplyTableRoundTrip)
{
    JsonValue rows = JsonValue::array();
    rows.reserve(50);
    for (int r = 0; r < 50; ++r) {
        JsonValue row = JsonValue::object();
        row.reserve(20);
        for (int c = 0; c < 20; ++c) {
            const std::string key = "col" + std::to_string(c);
            if (c % 3 == 0)
                row.add(key, JsonValue::number(static_cast<long long>(r * 100 + c)));
            else if (c % 3 == 1)
                row.add(key, QStringLiteral("单位%1").arg(r));
            else
                row.add(key, JsonValue::numberText("0.50"));
        }
        rows.append(std::move(row));
    }
    const std::string text = rows.toJson();
    const JsonValue back = parsed(text);
    EXPECT_TRUE(back == rows);
    EXPECT_EQ(back.toJson(), text);
    EXPECT_EQ(back.at(49).keyAt(19), "col19");
    EXPECT_EQ(back.at(49).find("col1")->valueQText(), QStringLiteral("单位49"));
}

}  // namespace

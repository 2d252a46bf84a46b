// APP_Open_Sql on SQLite: the client writes SQL for the application
// server's dialect, so a few of its forms are rewritten before SQLite runs it.
#include "DevServer_Private.h"

#include "DemoConnections.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <mutex>
#include <regex>

namespace devserver {
namespace {

// Same length as the text, with the inside of every '...' literal blanked, so
// that the rewrites never touch a value the client quoted.
std::string maskLiterals(const std::string& sql)
{
    std::string mask = sql;
    bool inside = false;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        if (sql[i] != '\'') {
            if (inside)
                mask[i] = '~';
            continue;
        }
        if (inside && i + 1 < sql.size() && sql[i + 1] == '\'') {
            mask[i] = mask[i + 1] = '~';
            ++i;
            continue;
        }
        inside = !inside;
    }
    return mask;
}

struct Rule {
    std::regex pattern;
    std::string replacement;  // std::regex format string
};

const std::vector<Rule>& rules()
{
    static const auto flags = std::regex::ECMAScript | std::regex::icase;
    static const std::vector<Rule> list{
        {std::regex(R"(\bisnull\s*\()", flags), "ifnull("},
        // Style 23 is the date alone, yyyy-mm-dd; "getdate()-n" is n days before.
        {std::regex(R"(\bconvert\s*\(\s*varchar\s*\(\s*10\s*\)\s*,\s*getdate\s*\(\s*\)\s*-\s*(\d+)\s*,\s*23\s*\))", flags),
         "date('now','localtime','-$1 day')"},
        {std::regex(R"(\bconvert\s*\(\s*varchar\s*\(\s*10\s*\)\s*,\s*([A-Za-z_][\w.]*)\s*,\s*23\s*\))", flags),
         "substr($1,1,10)"},
        // Style 23 is the date alone, yyyy-mm-dd.
        {std::regex(R"(\bconvert\s*\(\s*varchar\s*\(\s*\d+\s*\)\s*,\s*getdate\s*\(\s*\)\s*,\s*23\s*\))", flags),
         "date('now','localtime')"},
        // Style 120 is yyyy-mm-dd hh:mi:ss, cut to the length asked.
        {std::regex(R"(\bconvert\s*\(\s*varchar\s*\(\s*(\d+)\s*\)\s*,\s*getdate\s*\(\s*\)\s*,\s*120\s*\))", flags),
         "substr(datetime('now','localtime'),1,$1)"},
        {std::regex(R"(\bgetdate\s*\(\s*\))", flags), "datetime('now','localtime')"},
        {std::regex(R"(\blen\s*\()", flags), "length("},
        // The household flag is text ('' for local, '1' for not) that the server
        // compares with numbers, converting '' to 0; SQLite would compare texts.
        {std::regex(R"(\b((?:[A-Za-z_]\w*\.)?IsNonLocal)\s*(=|<>|!=)\s*(\d+)\b)", flags), "cast($1 as integer)$2$3"},
        // Minute boundaries crossed between two times (the server counts boundaries, not whole minutes).
        {std::regex(R"(\bdatediff\s*\(\s*(?:minute|mi|n)\s*,\s*([A-Za-z_][\w.]*)\s*,\s*([A-Za-z_][\w.]*)\s*\))", flags),
         "(cast(strftime('%s',$2) as integer)/60-cast(strftime('%s',$1) as integer)/60)"},
        // Another database's table ("School..Info_School") lives in the same
        // SQLite file under a prefixed name.
        {std::regex(R"(\b([A-Za-z_]\w*)\.\.([A-Za-z_]\w*))", flags), "$1_$2"},
        // Style 120 of a column, cut to the length asked (the log's operation time).
        {std::regex(R"(\bconvert\s*\(\s*varchar\s*\(\s*(\d+)\s*\)\s*,\s*([A-Za-z_][\w.]*)\s*,\s*120\s*\))", flags),
         "substr($2,1,$1)"},
    };
    return list;
}

// "select [distinct] top n ..." becomes "select [distinct] ... limit n", the
// limit placed at the end of that select: before the ")" that closes it, a
// ";" or the end of the text.
bool rewriteOneTop(std::string& sql)
{
    static const std::regex top(R"(\bselect(\s+distinct)?(\s+top\s*(?:\(\s*(\d+)\s*\)|(\d+)\b)))",
                                std::regex::ECMAScript | std::regex::icase);
    const std::string mask = maskLiterals(sql);
    std::smatch last;
    bool found = false;
    for (auto it = std::sregex_iterator(mask.begin(), mask.end(), top); it != std::sregex_iterator(); ++it) {
        last = *it;
        found = true;
    }
    if (!found)
        return false;
    const std::string count = last[3].matched ? last[3].str() : last[4].str();
    const auto cutStart = static_cast<std::size_t>(last.position(2));
    const auto cutEnd = cutStart + static_cast<std::size_t>(last.length(2));

    std::size_t end = mask.size();
    int depth = 0;
    for (std::size_t i = cutEnd; i < mask.size(); ++i) {
        const char c = mask[i];
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (depth == 0) {
                end = i;
                break;
            }
            --depth;
        } else if (c == ';' && depth == 0) {
            end = i;
            break;
        }
    }
    while (end > cutEnd && std::isspace(static_cast<unsigned char>(sql[end - 1])))
        --end;
    sql.insert(end, " limit " + count);
    sql.erase(cutStart, cutEnd - cutStart);
    return true;
}

std::string lowerAscii(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The forms that need the text's structure: "+" between texts joins them
// (the server's operator adds numbers and joins texts, by the operands' types,
// which SQLite keeps per value: "+" becomes mssql_plus), "Name=expression"
// in a select list names the column, "select ... into T from" makes table T,
// and right(x,n) is the last n characters.
struct SqlToken {
    enum Kind { Word, Literal, Number, Open, Close, Comma, Add, Mul, Other } kind;
    std::string text;
    std::string space;  // the blanks before it
};

std::vector<SqlToken> sqlTokens(const std::string& sql)
{
    std::vector<SqlToken> out;
    std::size_t i = 0;
    const std::size_t n = sql.size();
    auto wordChar = [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '.' || c == '@' || c == '#' || c == '$' || c >= 0x80;
    };
    while (i < n) {
        const std::size_t spaceStart = i;
        while (i < n && std::isspace(static_cast<unsigned char>(sql[i])))
            ++i;
        if (i + 1 < n && sql[i] == '-' && sql[i + 1] == '-') {  // a comment to the line's end stands alone
            const std::size_t start = i;
            while (i < n && sql[i] != '\n')
                ++i;
            out.push_back({SqlToken::Other, sql.substr(start, i - start), sql.substr(spaceStart, start - spaceStart)});
            continue;
        }
        std::string space = sql.substr(spaceStart, i - spaceStart);
        if (i >= n) {
            out.push_back({SqlToken::Other, std::string(), space});
            break;
        }
        const std::size_t start = i;
        const char c = sql[i];
        SqlToken::Kind kind = SqlToken::Other;
        if (c == '\'') {
            for (++i; i < n; ++i) {
                if (sql[i] == '\'') {
                    if (i + 1 < n && sql[i + 1] == '\'') {
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
            }
            kind = SqlToken::Literal;
        } else if (c == '[' || c == '"') {
            const char close = c == '[' ? ']' : '"';
            while (i < n && sql[i] != close)
                ++i;
            i = std::min(n, i + 1);
            while (i < n && wordChar(static_cast<unsigned char>(sql[i])))
                ++i;
            kind = SqlToken::Word;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            while (i < n && (std::isalnum(static_cast<unsigned char>(sql[i])) || sql[i] == '.'))
                ++i;
            kind = SqlToken::Number;
        } else if (wordChar(static_cast<unsigned char>(c))) {
            while (i < n && wordChar(static_cast<unsigned char>(sql[i])))
                ++i;
            if (i < n && sql[i] == '*' && sql[i - 1] == '.')  // a.*
                ++i;
            else if (i < n && sql[i] == '[' && sql[i - 1] == '.') {  // a.[Match]
                while (i < n && sql[i] != ']')
                    ++i;
                i = std::min(n, i + 1);
            }
            kind = SqlToken::Word;
        } else if (c == '(') {
            ++i;
            kind = SqlToken::Open;
        } else if (c == ')') {
            ++i;
            kind = SqlToken::Close;
        } else if (c == ',') {
            ++i;
            kind = SqlToken::Comma;
        } else if (c == '+' || c == '-') {
            ++i;
            kind = SqlToken::Add;
        } else if (c == '*' || c == '/' || c == '%') {
            ++i;
            kind = SqlToken::Mul;
        } else {
            ++i;
            while (i < n && std::strchr("<>=!|", sql[i]) && std::strchr("<>=!|", c))
                ++i;
        }
        out.push_back({kind, sql.substr(start, i - start), space});
    }
    return out;
}

bool isSqlKeyword(const std::string& word)
{
    static const char* const words[] = {
        "select", "from", "where", "and", "or", "not", "as", "on", "by", "when", "then", "else", "end", "case",
        "in", "like", "is", "null", "between", "having", "union", "all", "join", "left", "right", "inner",
        "outer", "cross", "full", "order", "group", "distinct", "top", "set", "values", "into", "update", "insert",
        "delete", "exists", "asc", "desc", "create", "table", "drop", "limit", "escape", "collate", "with"};
    const std::string lower = lowerAscii(word);
    for (const char* w : words)
        if (lower == w)
            return true;
    return false;
}

struct SqlTerm {
    enum Kind { Delim, Operand, Add, Mul } kind;
    std::string text;  // with its leading blanks
    std::string word;  // a keyword or a bare name, lower case; "" otherwise
};

// The terms of one run of operands and operators with a "+" become nested
// mssql_plus calls, left to right; "-" keeps its place between them.
void joinPlusRuns(std::vector<SqlTerm>& terms)
{
    std::vector<SqlTerm> out;
    std::size_t i = 0;
    while (i < terms.size()) {
        if (terms[i].kind == SqlTerm::Delim) {
            out.push_back(terms[i++]);
            continue;
        }
        std::size_t end = i;
        bool plus = false;
        while (end < terms.size() && terms[end].kind != SqlTerm::Delim) {
            // A sign after an operand is an operator; at the run's start or after an operator, a sign.
            if (terms[end].kind == SqlTerm::Add && end > i && terms[end - 1].kind == SqlTerm::Operand
                && terms[end].text.back() == '+')
                plus = true;
            ++end;
        }
        if (!plus) {
            out.insert(out.end(), terms.begin() + i, terms.begin() + end);
            i = end;
            continue;
        }
        std::string acc, term;
        char pending = 0;
        // The blanks before the run stay before it; none inside the call.
        auto cutBlanks = [](std::string& text) {
            const std::size_t k = std::min(text.size(), text.find_first_not_of(" \t\r\n"));
            std::string blanks = text.substr(0, k);
            text.erase(0, k);
            return blanks;
        };
        auto finishTerm = [&]() {
            if (!pending) {
                acc = term;
            } else {
                const std::string blanks = cutBlanks(acc);
                cutBlanks(term);
                acc = blanks + (pending == '+' ? "mssql_plus(" + acc + "," + term + ")" : "(" + acc + "-" + term + ")");
            }
            term.clear();
        };
        for (std::size_t k = i; k < end; ++k) {
            const SqlTerm& p = terms[k];
            if (p.kind == SqlTerm::Add && k > i && terms[k - 1].kind == SqlTerm::Operand) {
                finishTerm();
                pending = p.text.back();
            } else {
                term += p.text;
            }
        }
        finishTerm();
        out.push_back({SqlTerm::Operand, acc, std::string()});
        i = end;
    }
    terms = std::move(out);
}

// In a select list, "Name=expression" becomes "expression as Name"; a
// "select ... into T from" becomes "create table T as select ... from".
void selectListForms(std::vector<SqlTerm>& terms, bool topLevel)
{
    static const char* const listEnds[] = {"from", "where", "union", "group", "order", "having", "into"};
    auto endsList = [](const std::string& w) {
        for (const char* e : listEnds)
            if (w == e)
                return true;
        return false;
    };
    std::vector<SqlTerm> out;
    bool inList = false;
    std::size_t selectAt = 0, itemStart = 0;
    auto closeItem = [&]() {
        // out[itemStart..] is one item of the list.
        if (out.size() >= itemStart + 3 && out[itemStart].kind == SqlTerm::Operand && !out[itemStart].word.empty()
            && out[itemStart + 1].kind == SqlTerm::Delim && out[itemStart + 1].text.find('=') != std::string::npos
            && out[itemStart + 1].text.find_first_not_of(" \t\r\n=") == std::string::npos) {
            const std::string name = out[itemStart].text;
            out.erase(out.begin() + static_cast<long>(itemStart), out.begin() + static_cast<long>(itemStart) + 2);
            out.back().text += " as" + (std::isspace(static_cast<unsigned char>(name.front())) ? name : " " + name);
        }
    };
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const SqlTerm& p = terms[i];
        if (p.kind == SqlTerm::Delim && p.word == "select") {
            if (inList)
                closeItem();
            out.push_back(p);
            inList = true;
            selectAt = out.size() - 1;
            itemStart = out.size();
            continue;
        }
        if (inList && p.kind == SqlTerm::Delim && (p.word == "distinct" || p.word == "top")) {
            out.push_back(p);
            itemStart = out.size();
            continue;
        }
        if (inList && p.kind == SqlTerm::Delim && p.text.find(',') != std::string::npos && p.word.empty()
            && p.text.find_first_not_of(" \t\r\n,") == std::string::npos) {
            closeItem();
            out.push_back(p);
            itemStart = out.size();
            continue;
        }
        if (inList && p.kind == SqlTerm::Delim && p.text.find(';') != std::string::npos) {
            closeItem();
            inList = false;
        }
        if (inList && p.kind == SqlTerm::Delim && endsList(p.word)) {
            closeItem();
            inList = false;
            if (p.word == "into" && topLevel && i + 1 < terms.size() && terms[i + 1].kind == SqlTerm::Operand) {
                std::string& select = out[selectAt].text;
                const std::size_t at = select.find_first_not_of(" \t\r\n");
                const std::string table = terms[i + 1].text.substr(terms[i + 1].text.find_first_not_of(" \t\r\n"));
                select.insert(at == std::string::npos ? 0 : at, "create table " + table + " as ");
                ++i;
                continue;
            }
        }
        out.push_back(p);
    }
    if (inList)
        closeItem();
    terms = std::move(out);
}

// The arguments of a call, split at the commas outside parentheses and quotes.
std::vector<std::string> callArguments(const std::string& inner)
{
    std::vector<std::string> out(1);
    int depth = 0;
    bool quoted = false;
    for (const char c : inner) {
        if (c == '\'')
            quoted = !quoted;
        else if (!quoted && c == '(')
            ++depth;
        else if (!quoted && c == ')')
            --depth;
        if (!quoted && depth == 0 && c == ',')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// Calls SQLite names otherwise: right(x,n) and left(x,n) take the last or
// first n characters; convert(varchar(n), x) is x as text, cut to n;
// convert(int, x) is x as a whole number; Year(x) is the year of a date;
// charindex(a, b) is the place of a in b, counted from 1, 0 when absent.
// name ends with the called name, inner is the text between the parentheses.
void rewriteCall(std::string& name, std::string& inner)
{
    std::size_t at = name.size();
    while (at > 0 && (std::isalnum(static_cast<unsigned char>(name[at - 1])) || name[at - 1] == '_'))
        --at;
    const std::string called = lowerAscii(name.substr(at));
    const std::vector<std::string> args = callArguments(inner);
    static const std::regex wholeNumber(R"(^\s*int\s*$)", std::regex::icase);
    if ((called == "right" || called == "left") && args.size() == 2) {
        name.replace(at, std::string::npos, "substr");
        inner = called == "right" ? args[0] + ",-(" + args[1] + ")" : args[0] + ",1," + args[1];
    } else if (called == "charindex" && args.size() == 2) {
        auto trimmed = [](const std::string& text) {
            const std::size_t from = text.find_first_not_of(" \t\r\n");
            return from == std::string::npos ? std::string() : text.substr(from, text.find_last_not_of(" \t\r\n") + 1 - from);
        };
        name.replace(at, std::string::npos, "instr");
        inner = trimmed(args[1]) + "," + trimmed(args[0]);
    } else if (called == "year" && args.size() == 1) {
        name.replace(at, std::string::npos, "cast");
        inner = "strftime('%Y'," + args[0] + ") as integer";
    } else if (called == "convert" && args.size() == 2 && std::regex_match(args[0], wholeNumber)) {
        const std::size_t start = std::min(args[1].size(), args[1].find_first_not_of(" \t\r\n"));
        name.replace(at, std::string::npos, "cast");
        inner = args[1].substr(start) + " as integer";
    } else if (called == "convert" && args.size() == 2) {
        static const std::regex varchar(R"(^\s*n?varchar\s*(?:\(\s*(\d+)\s*\))?\s*$)", std::regex::icase);
        std::smatch m;
        if (!std::regex_match(args[0], m, varchar))
            return;
        const std::size_t start = std::min(args[1].size(), args[1].find_first_not_of(" \t\r\n"));
        const std::string value = "cast(" + args[1].substr(start) + " as text)";
        if (m[1].matched) {
            name.replace(at, std::string::npos, "substr");
            inner = value + ",1," + m[1].str();
        } else {
            name.erase(at);
            inner = value;
        }
    }
}

// One level of parentheses, from tokens[i] up to its ")" (consumed by the
// caller) or the end; inside "case" up to its "end" (left to the caller).
std::string structuredLevel(const std::vector<SqlToken>& tokens, std::size_t& i, bool topLevel,
                            bool toEnd = false)
{
    std::vector<SqlTerm> terms;
    while (i < tokens.size() && tokens[i].kind != SqlToken::Close) {
        if (toEnd && tokens[i].kind == SqlToken::Word && lowerAscii(tokens[i].text) == "end")
            break;
        const SqlToken& t = tokens[i++];
        switch (t.kind) {
        case SqlToken::Open: {
            std::string inner = structuredLevel(tokens, i, false);
            const std::string closing = i < tokens.size() ? tokens[i].space + ")" : std::string();
            if (i < tokens.size())
                ++i;
            // A name before "(" calls it; "left" and "right" are join words only before "join".
            const bool call = !terms.empty() && !terms.back().word.empty()
                              && (terms.back().kind == SqlTerm::Operand || terms.back().word == "left"
                                  || terms.back().word == "right");
            if (call)
                rewriteCall(terms.back().text, inner);
            const std::string group = t.space + "(" + inner + closing;
            if (call) {
                terms.back().text += group;
                terms.back().kind = SqlTerm::Operand;
                terms.back().word.clear();
            } else {
                terms.push_back({SqlTerm::Operand, group, std::string()});
            }
            break;
        }
        case SqlToken::Word:
            if (lowerAscii(t.text) == "case") {
                // case ... end is one operand.
                std::string inner = structuredLevel(tokens, i, false, true);
                if (i < tokens.size() && tokens[i].kind == SqlToken::Word) {
                    inner += tokens[i].space + tokens[i].text;
                    ++i;
                }
                terms.push_back({SqlTerm::Operand, t.space + t.text + inner, std::string()});
            } else if (isSqlKeyword(t.text))
                terms.push_back({SqlTerm::Delim, t.space + t.text, lowerAscii(t.text)});
            else
                terms.push_back({SqlTerm::Operand, t.space + t.text,
                                  t.text.find_first_of("[\".*") == std::string::npos ? lowerAscii(t.text) : ""});
            break;
        case SqlToken::Literal:
        case SqlToken::Number:
            terms.push_back({SqlTerm::Operand, t.space + t.text, std::string()});
            break;
        case SqlToken::Add:
            terms.push_back({SqlTerm::Add, t.space + t.text, std::string()});
            break;
        case SqlToken::Mul:
            // "*" after no operand is a column list ("select *", "count(*)").
            terms.push_back({!terms.empty() && terms.back().kind == SqlTerm::Operand ? SqlTerm::Mul
                                                                                          : SqlTerm::Operand,
                              t.space + t.text, std::string()});
            break;
        default:
            terms.push_back({SqlTerm::Delim, t.space + t.text, std::string()});
            break;
        }
    }
    joinPlusRuns(terms);
    selectListForms(terms, topLevel);
    std::string out;
    for (const SqlTerm& p : terms)
        out += p.text;
    return out;
}

std::string rewriteStructure(const std::string& sql)
{
    const std::vector<SqlToken> tokens = sqlTokens(sql);
    std::string out;
    std::size_t i = 0;
    while (i < tokens.size()) {
        out += structuredLevel(tokens, i, true);
        if (i < tokens.size())  // an unmatched ")"
            out += tokens[i++].space + ")";
    }
    return out;
}

// A text that reads as no number beside a number: SQLite would add it as 0,
// the list statements mean the two texts joined.
bool plusJoinsAsText(sqlite3_value* x, sqlite3_value* y)
{
    auto wordText = [](sqlite3_value* v) {
        return sqlite3_value_type(v) == SQLITE_TEXT && sqlite3_value_numeric_type(v) == SQLITE_TEXT;
    };
    auto number = [](sqlite3_value* v) {
        return sqlite3_value_type(v) == SQLITE_INTEGER || sqlite3_value_type(v) == SQLITE_FLOAT;
    };
    return (wordText(x) && number(y)) || (number(x) && wordText(y));
}

// The server's "+": texts are joined, anything else is added; a null gives null.
void mssqlPlus(sqlite3_context* context, int, sqlite3_value** args)
{
    const int a = sqlite3_value_type(args[0]);
    const int b = sqlite3_value_type(args[1]);
    if (a == SQLITE_NULL || b == SQLITE_NULL) {
        sqlite3_result_null(context);
    } else if (((a == SQLITE_TEXT || a == SQLITE_BLOB) && (b == SQLITE_TEXT || b == SQLITE_BLOB))
               || plusJoinsAsText(args[0], args[1])) {
        std::string joined(reinterpret_cast<const char*>(sqlite3_value_text(args[0])),
                           static_cast<std::size_t>(sqlite3_value_bytes(args[0])));
        joined.append(reinterpret_cast<const char*>(sqlite3_value_text(args[1])),
                      static_cast<std::size_t>(sqlite3_value_bytes(args[1])));
        sqlite3_result_text(context, joined.c_str(), static_cast<int>(joined.size()), SQLITE_TRANSIENT);
    } else if (a == SQLITE_INTEGER && b == SQLITE_INTEGER) {
        sqlite3_result_int64(context, sqlite3_value_int64(args[0]) + sqlite3_value_int64(args[1]));
    } else {
        const double sum = sqlite3_value_double(args[0]) + sqlite3_value_double(args[1]);
        const bool whole = (a == SQLITE_INTEGER || sqlite3_value_numeric_type(args[0]) == SQLITE_INTEGER)
                           && (b == SQLITE_INTEGER || sqlite3_value_numeric_type(args[1]) == SQLITE_INTEGER);
        if (whole)
            sqlite3_result_int64(context, static_cast<sqlite3_int64>(sum));
        else
            sqlite3_result_double(context, sum);
    }
}

// One character of a T-SQL LIKE pattern: % (Many), _ (One), a literal, or a
// set in brackets ([abc], [a-z], [^0-9]).
struct MssqlLikeToken {
    enum Kind { Many, One, Literal, Set } kind = Literal;
    bool negated = false;
    std::vector<std::pair<char32_t, char32_t>> ranges;  // a literal is one range of itself
};

std::u32string mssqlLikeCodePoints(const unsigned char* text, int bytes)
{
    std::u32string out;
    for (int i = 0; i < bytes;) {
        const unsigned char lead = text[i];
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < bytes; ++k)
            c = (c << 6) | (text[i + k] & 0x3F);
        out += c;
        i += length;
    }
    return out;
}

// Letters compare without case, as the server's collation does.
char32_t mssqlLikeFold(char32_t c)
{
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

std::vector<MssqlLikeToken> mssqlLikeTokens(const std::u32string& pattern, char32_t escape, bool escaping)
{
    std::vector<MssqlLikeToken> tokens;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        MssqlLikeToken token;
        const char32_t c = pattern[i];
        const std::size_t close = c == '[' ? pattern.find(']', i + 2) : std::u32string::npos;
        if (escaping && c == escape && i + 1 < pattern.size()) {
            ++i;
            token.ranges.push_back({mssqlLikeFold(pattern[i]), mssqlLikeFold(pattern[i])});
        } else if (c == '%') {
            token.kind = MssqlLikeToken::Many;
        } else if (c == '_') {
            token.kind = MssqlLikeToken::One;
        } else if (close != std::u32string::npos) {
            token.kind = MssqlLikeToken::Set;
            std::size_t j = i + 1;
            if (pattern[j] == '^' && j + 1 < close) {
                token.negated = true;
                ++j;
            }
            for (; j < close; ++j) {
                const char32_t from = mssqlLikeFold(pattern[j]);
                if (j + 2 < close && pattern[j + 1] == '-') {
                    token.ranges.push_back({from, mssqlLikeFold(pattern[j + 2])});
                    j += 2;
                } else {
                    token.ranges.push_back({from, from});
                }
            }
            i = close;
        } else {
            token.ranges.push_back({mssqlLikeFold(c), mssqlLikeFold(c)});
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

bool mssqlLikeOne(const MssqlLikeToken& token, char32_t c)
{
    if (token.kind == MssqlLikeToken::One)
        return true;
    c = mssqlLikeFold(c);
    bool in = false;
    for (const auto& [from, to] : token.ranges)
        in = in || (c >= from && c <= to);
    return in != token.negated;
}

// Every token but % takes one character, so going back to the last % is enough.
bool mssqlLikeMatch(const std::vector<MssqlLikeToken>& tokens, const std::u32string& text)
{
    std::size_t t = 0, s = 0, starT = std::string::npos, starS = 0;
    while (s < text.size()) {
        if (t < tokens.size() && tokens[t].kind == MssqlLikeToken::Many) {
            starT = t++;
            starS = s;
        } else if (t < tokens.size() && mssqlLikeOne(tokens[t], text[s])) {
            ++t;
            ++s;
        } else if (starT != std::string::npos) {
            t = starT + 1;
            s = ++starS;
        } else {
            return false;
        }
    }
    while (t < tokens.size() && tokens[t].kind == MssqlLikeToken::Many)
        ++t;
    return t == tokens.size();
}

// The server's LIKE (SQLite calls like(pattern, text[, escape])): SQLite's own
// knows no bracket sets, so "not like '%[^0-9]%'" would hold for any text.
// A pattern without one keeps SQLite's matcher.
void mssqlLike(sqlite3_context* context, int count, sqlite3_value** args)
{
    for (int i = 0; i < count; ++i)
        if (sqlite3_value_type(args[i]) == SQLITE_NULL) {
            sqlite3_result_null(context);
            return;
        }
    const auto text = [&](int i) {
        const unsigned char* bytes = sqlite3_value_text(args[i]);
        return mssqlLikeCodePoints(bytes, bytes ? sqlite3_value_bytes(args[i]) : 0);
    };
    const std::u32string escape = count > 2 ? text(2) : std::u32string();
    if (escape.size() > 1) {
        sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
        return;
    }
    const char* pattern = reinterpret_cast<const char*>(sqlite3_value_text(args[0]));
    if (!std::strchr(pattern, '[')) {
        const char* value = reinterpret_cast<const char*>(sqlite3_value_text(args[1]));
        sqlite3_result_int(context, sqlite3_strlike(pattern, value, escape.empty() ? 0 : escape[0]) == 0 ? 1 : 0);
        return;
    }
    const auto tokens = mssqlLikeTokens(text(0), escape.empty() ? 0 : escape[0], !escape.empty());
    sqlite3_result_int(context, mssqlLikeMatch(tokens, text(1)) ? 1 : 0);
}


std::vector<std::string> splitTitles(const std::string& titles)
{
    std::vector<std::string> out;
    if (titles.empty())
        return out;
    std::size_t start = 0;
    for (auto semi = titles.find(';'); semi != std::string::npos; semi = titles.find(';', start)) {
        out.push_back(titles.substr(start, semi - start));
        start = semi + 1;
    }
    out.push_back(titles.substr(start));
    return out;
}

// The key of each result column. A server's field list names a subset of
// the columns in any order: a title that names a column (without case)
// takes it, the first such column still free; one that names none keeps its
// position when that column is free. Columns left over keep their name as the
// statement spells it, as a server's rows do.
std::vector<std::string> columnKeys(const std::vector<std::string>& columnNames,
                                    const std::vector<std::string>& titles)
{
    const std::size_t columns = columnNames.size();
    std::vector<std::string> lowerNames(columns);
    for (std::size_t c = 0; c < columns; ++c)
        lowerNames[c] = lowerAscii(columnNames[c]);
    std::vector<std::string> keys(columns);
    std::vector<bool> taken(columns, false);
    std::vector<bool> named(titles.size(), false);
    for (std::size_t t = 0; t < titles.size(); ++t) {
        if (titles[t].empty())
            continue;
        const std::string title = lowerAscii(titles[t]);
        for (std::size_t c = 0; c < columns; ++c) {
            if (lowerNames[c] != title)
                continue;
            named[t] = true;  // a second title of a taken name gets no column
            if (!taken[c]) {
                keys[c] = titles[t];
                taken[c] = true;
                break;
            }
        }
    }
    for (std::size_t t = 0; t < titles.size() && t < columns; ++t)
        if (!named[t] && !titles[t].empty() && !taken[t]) {
            keys[t] = titles[t];
            taken[t] = true;
        }
    for (std::size_t c = 0; c < columns; ++c)
        if (!taken[c])
            keys[c] = columnNames[c];
    return keys;
}

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

// The SQL Server functions the client's SQL calls, in SQLite.
void addServerFunctions(sqlite3* raw)
{
    sqlite3_create_function(raw, "mssql_plus", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &mssqlPlus, nullptr,
                            nullptr);
    for (const int arguments : {2, 3})
        sqlite3_create_function(raw, "like", arguments, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &mssqlLike,
                                nullptr, nullptr);
}

Database openDatabase(const std::string& path, int flags, std::string* error)
{
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    Database db(raw, &sqlite3_close);
    if (rc != SQLITE_OK) {
        if (error)
            *error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return Database(nullptr, &sqlite3_close);
    }
    sqlite3_busy_timeout(raw, 2000);
    addServerFunctions(raw);
    return db;
}

// Runs every statement of the text; rows of statements that return columns
// are collected under the given titles (see columnKeys), as the JSON text of
// one array of row objects: written straight from the statement, since a
// large answer's tree of values would cost more than the query.
bool runStatements(sqlite3* db, const std::string& sql, const std::vector<std::string>& titles,
                   std::string* rows, std::string* error)
{
    if (rows)
        rows->push_back('[');
    bool firstRow = true;
    const char* tail = sql.c_str();
    const char* const end = tail + sql.size();
    while (tail < end) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db, tail, static_cast<int>(end - tail), &raw, &tail) != SQLITE_OK) {
            *error = sqlite3_errmsg(db);
            return false;
        }
        if (!raw)  // blanks or a comment after the last statement
            break;
        std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> stmt(raw, &sqlite3_finalize);
        const int columns = sqlite3_column_count(raw);
        std::vector<std::string> names(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c)
            names[c] = sqlite3_column_name(raw, c);
        // Each column's key with what comes before its value: "{" or ",", the key, ":".
        std::vector<std::string> keys;
        for (const std::string& key : columnKeys(names, titles)) {
            std::string text(keys.empty() ? "{" : ",");
            JsonValue::appendQuotedUtf8(text, key);
            text.push_back(':');
            keys.push_back(std::move(text));
        }
        int rc;
        while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
            if (!rows)
                continue;
            if (!firstRow)
                rows->push_back(',');
            firstRow = false;
            if (columns == 0)
                rows->push_back('{');
            for (int c = 0; c < columns; ++c) {
                rows->append(keys[static_cast<std::size_t>(c)]);
                if (sqlite3_column_type(raw, c) == SQLITE_NULL) {
                    rows->append("null");
                } else {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, c));
                    JsonValue::appendQuotedUtf8(
                        *rows, std::string_view(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(raw, c))));
                }
            }
            rows->push_back('}');
        }
        if (rc != SQLITE_DONE) {
            *error = sqlite3_errmsg(db);
            return false;
        }
    }
    if (rows)
        rows->push_back(']');
    return true;
}

// The client's SQL stays inside the one database file: no other file attached
// (VACUUM, INTO or not, attaches its target too) and no setting changed.
int clientSqlAuthorizer(void*, int action, const char* name, const char* value, const char*, const char*)
{
    switch (action) {
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
        return SQLITE_DENY;
    case SQLITE_PRAGMA: {
        if (!value)
            return SQLITE_OK;
        static const char* const tableReads[] = {"table_info", "table_xinfo", "index_list", "index_info",
                                                 "index_xinfo", "foreign_key_list"};
        const std::string pragma = lowerAscii(name ? name : "");
        for (const char* read : tableReads)
            if (pragma == read)
                return SQLITE_OK;
        return SQLITE_DENY;
    }
    default:
        return SQLITE_OK;
    }
}

// A connection for the client's SQL: the server's functions, and the client
// kept inside the one database file.
void setUpClientConnection(sqlite3* raw)
{
    addServerFunctions(raw);
    sqlite3_limit(raw, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_set_authorizer(raw, &clientSqlAuthorizer, nullptr);
}

enum class ProcedureCall { None, LogFormat, Other };

// A command text that calls a procedure: "exec" (or "execute") as a word
// outside the quoted values anywhere in it.
ProcedureCall procedureCall(const std::string& sql)
{
    static const std::regex exec(R"((^|[^\w.])exec(ute)?\b)", std::regex::ECMAScript | std::regex::icase);
    if (!std::regex_search(maskLiterals(sql), exec))
        return ProcedureCall::None;
    static const std::regex logFormat(R"(^\s*exec\s+dbo\.ProcessLog_Format\s+'(?:[^']|'')*'\s*;?\s*$)",
                                      std::regex::ECMAScript | std::regex::icase);
    return std::regex_match(sql, logFormat) ? ProcedureCall::LogFormat : ProcedureCall::Other;
}

std::mutex& databaseMutex()
{
    static std::mutex m;
    return m;
}

}  // namespace

std::string Server::rewriteSql(const std::string& serverSql)
{
    std::string sql = serverSql;
    while (rewriteOneTop(sql)) {
    }
    for (const Rule& rule : rules()) {
        const std::string mask = maskLiterals(sql);
        std::vector<std::pair<std::size_t, std::pair<std::size_t, std::string>>> edits;
        for (auto it = std::sregex_iterator(mask.begin(), mask.end(), rule.pattern);
             it != std::sregex_iterator(); ++it)
            edits.push_back({static_cast<std::size_t>(it->position()),
                             {static_cast<std::size_t>(it->length()), it->format(rule.replacement)}});
        for (auto e = edits.rbegin(); e != edits.rend(); ++e)
            sql.replace(e->first, e->second.first, e->second.second);
    }
    return rewriteStructure(sql);
}

bool Server::seedDatabase(const std::string& path, const std::string& sqlText, std::string* error)
{
    std::lock_guard lock(databaseMutex());
    std::string message;
    Database db = openDatabase(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &message);
    bool ok = db != nullptr;
    if (ok) {
        const std::string script = "begin;\n" + sqlText + "\n;commit;";
        char* raw = nullptr;
        ok = sqlite3_exec(db.get(), script.c_str(), nullptr, nullptr, &raw) == SQLITE_OK;
        if (!ok) {
            message = raw ? raw : sqlite3_errmsg(db.get());
            sqlite3_exec(db.get(), "rollback;", nullptr, nullptr, nullptr);
        }
        sqlite3_free(raw);
    }
    if (!ok && error)
        *error = message;
    return ok;
}

namespace detail {

Reply runOpenSql(const RecordedRequest& request, const Config& config)
{
    const bool command = request.value("sqltype") == "1";
    if (config.checkQueryPass) {
        const bool passOk = request.value("functionpass") == md5HexUpper(config.keys.queryPassWord);
        const std::string encoding = request.value("encoding");
        const bool codeOk = command ? encoding == "1" : encoding == config.keys.queryAccessCode;
        if (!passOk || !codeOk)
            return Reply::error(-1, "查询口令错误！");
    }

    std::lock_guard lock(databaseMutex());
    std::string error;
    // Whatever the client's SQL leaves behind goes with its connection.
    const ConnectionLease db(config.sqliteDatabase, SQLITE_OPEN_READWRITE, &setUpClientConnection, true, &error);
    if (!db.get())
        return Reply::error(-1, "SQL执行失败：" + error);
    if (command) {
        // The server's procedures do not exist here: the log preparation is
        // accepted and changes nothing, any other call is refused.
        switch (procedureCall(request.sqlText)) {
        case ProcedureCall::LogFormat: {
            Reply reply;
            reply.ret = 0;
            return reply;
        }
        case ProcedureCall::Other:
            return Reply::error(-1, "SQL执行失败：不支持的存储过程调用");
        case ProcedureCall::None:
            break;
        }
    }
    const std::string sql = Server::rewriteSql(request.sqlText);
    if (command) {
        const int before = sqlite3_total_changes(db.get());
        if (!runStatements(db.get(), sql, {}, nullptr, &error))
            return Reply::error(-1, "SQL执行失败：" + error);
        Reply reply;
        reply.ret = sqlite3_total_changes(db.get()) - before;
        return reply;
    }
    std::string rows;
    if (!runStatements(db.get(), sql, splitTitles(request.value("titles")), &rows, &error))
        return Reply::error(-1, "SQL执行失败：" + error);
    Reply reply;
    reply.retArray = 8;
    reply.data.reset();
    reply.dataText = std::move(rows);
    return reply;
}

}  // namespace detail
}  // namespace devserver

/*
 * Translates between coach category codes, their names and their positions in a selection list.
 * One name table drives it all: a code with an empty name is left out of the list, and the names,
 * CodeAt and PositionOf share the order that results.
 */
#include "CoachTypes.h"

#include <array>
#include <vector>

namespace CoachTypes {

namespace {

const std::array<const char*, kCodeCount>& codeNames()
{
    static const std::array<const char*, kCodeCount> names = [] {
        std::array<const char*, kCodeCount> n{};
        // Value-initialised entries are null pointers, and listedCodes dereferences every entry,
        // so unused codes need a real empty string.
        n.fill("");
        n[1] = "省级运动队教练";
        n[2] = "市级运动队教练";
        n[3] = "县区级运动队教练";
        n[4] = "行业体育协会教练";
        n[5] = "体育俱乐部教练";
        n[6] = "职业联赛俱乐部教练";
        n[7] = "体育运动学校教练";
        n[8] = "高等院校教练";
        n[9] = "传统校教练";
        n[19] = "其他教练";
        return n;
    }();
    return names;
}

// Codes 1 to 9 take positions 0 to 8, and 19 follows at position 9.
const std::vector<int>& listedCodes()
{
    static const std::vector<int> codes = [] {
        std::vector<int> c;
        for (int code = 0; code < kCodeCount; ++code)
            if (*codeNames()[code])
                c.push_back(code);
        return c;
    }();
    return codes;
}

}  // namespace

QString Name(int code)
{
    return code >= 0 && code < kCodeCount ? QString::fromUtf8(codeNames()[code]) : QString();
}

QStringList ListNames()
{
    QStringList names;
    for (int code : listedCodes())
        names << Name(code);
    return names;
}

int CodeAt(int position)
{
    const std::vector<int>& codes = listedCodes();
    return position >= 0 && position < static_cast<int>(codes.size()) ? codes[position] : 0;
}

int PositionOf(int code)
{
    const std::vector<int>& codes = listedCodes();
    for (int i = 0; i < static_cast<int>(codes.size()); ++i)
        if (codes[i] == code)
            return i;
    return -1;
}

}  // namespace CoachTypes

#pragma once
// A large game for the rule-tab benchmarks: the "rulelist" reply of a game
// whose rule tree holds about the given number of items.

#include "Json.h"

#include <algorithm>
#include <string>

// Ten sports of ten age groups; the events per group make up the item count.
inline JsonValue largeGame(int items)
{
    const int perGroup = std::max(1, (items - 111) / 100);
    auto object = [](std::initializer_list<std::pair<const char*, std::string>> pairs) {
        JsonValue o = JsonValue::object();
        for (const auto& [key, value] : pairs)
            o.add(key, JsonValue::string(value));
        return o;
    };
    JsonValue game = object({{"orgid", "ORG1"}, {"gameid", "7"}, {"gametype", "21"}, {"gamename", "全市运动会"},
                             {"sportcounts", "10"}});
    JsonValue sports = JsonValue::array();
    for (int s = 0; s < 10; ++s) {
        const std::string sid = "S" + std::to_string(s);
        JsonValue sport = object({{"sportid", sid}, {"sportname", "项目" + sid}, {"sportenroll", "项目" + sid}});
        JsonValue groups = JsonValue::array();
        for (int g = 0; g < 10; ++g) {
            const std::string gid = sid + "G" + std::to_string(g);
            JsonValue group = object({{"groupid", gid}, {"groupname", "组" + gid}, {"gender", "M"}});
            JsonValue events = JsonValue::array();
            for (int e = 0; e < perGroup; ++e)
                events.append(object({{"eventid", gid + "E" + std::to_string(e)}, {"eventname", "小项" + std::to_string(e)}}));
            group.add("events", std::move(events));
            groups.append(std::move(group));
        }
        sport.add("groups", std::move(groups));
        sports.append(std::move(sport));
    }
    game.add("sports", std::move(sports));
    JsonValue rows = JsonValue::array();
    rows.append(std::move(game));
    return rows;
}


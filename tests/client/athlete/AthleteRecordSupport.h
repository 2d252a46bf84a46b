#pragma once
// The record tab against scripted "athleteinfo" answers: a plain declared
// athlete whose keys a test overrides, and the panel's controls by name.

#include "AthleteTestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>

#include <utility>

using KeyValues = std::initializer_list<std::pair<const char*, const char*>>;

// One record row: every key the panel shows, with a test's keys over them.
inline JsonValue recordRow(KeyValues overrides = {})
{
    JsonValue row = JsonValue::object();
    const std::pair<const char*, const char*> base[] = {
        {"athleteid", "A1"}, {"name", "张三"}, {"idcard", "110101200501010011"}, {"gender", "男"},
        {"athletetype", "11"}, {"enrolltype", "0"}, {"hasidcard", "1"}, {"haveidcard", "0"}, {"enrollid", "ZC01"},
        {"cardno", ""}, {"birthyear", "2005"}, {"birthaddress", "示范市"}, {"nativeplace", "示范省"},
        {"nationality", "汉族"}, {"unit", "示范县体育局"}, {"sport", "田径"}, {"unit2", ""}, {"school", "第一中学"},
        {"curschool", "第二中学"}, {"schoolstarttime", "2019-09"}, {"coach", "李卫东"}, {"curcoach", "周文斌"},
        {"schoolreg", "第一中学"}, {"schoolid", "XJ01"}, {"schoolgrade", "初一"}, {"trainingtime", "2018-03"},
        {"policestation", "示范派出所"}, {"householdno", "HK01"}, {"parentname", "张父"}, {"parenttele", "13900000000"},
        {"parentunit", "机械厂"}, {"familyaddress", "示范路1号"}, {"addoninfo", "备用"}, {"athleteremark", "无"},
        {"statusint", "2"}, {"status", "注册待审核"}, {"photostatus", ""}, {"fingerstatus", ""}, {"fingercounts", "0"},
        {"nofingerflag", "0"}, {"enableflag", "1"}};
    for (const auto& [k, v] : base)
        row.add(k, JsonValue::string(v));
    for (const auto& [k, v] : overrides)
        row.set(k, JsonValue::string(v));
    return row;
}

inline devserver::Reply recordReply(KeyValues overrides = {})
{
    JsonValue rows = JsonValue::array();
    rows.append(recordRow(overrides));
    return devserver::Reply::rows(std::move(rows), 8);
}

class AthleteRecordTest : public AthleteTest {
protected:
    void SetUp() override
    {
        AthleteTest::SetUp();
        server().answer(devserver::Role::Org, "Interface_Athlete_Info_Function", replyRows("[]"), "athletelist");
        server().answer(devserver::Role::Org, "Interface_School_Function", replyRows("[]"));
    }

    // The page of a user class and function, with the record shown as the server gives it.
    void showRecord(int userClass, int code, KeyValues overrides = {}, int type = 11, int view = 1)
    {
        open(userClass, type, code, false, -1, view);
        server().answer(devserver::Role::Org, "Interface_Athlete_Info_Function", recordReply(overrides),
                        "athleteinfo");
        page->ShowAthlete("A1");
    }

    QLineEdit* edit(const char* name) const { return control<QLineEdit>(name); }
    QPushButton* button(const char* name) const { return control<QPushButton>(name); }
    bool offered(const char* name) const { return !button(name)->isHidden(); }
};

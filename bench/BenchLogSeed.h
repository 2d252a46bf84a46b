/*
 * Builds a single SQL text that creates the tables and fills them for every organisation passed
 * in. The C++ loop writes only a few rows per organisation. The log itself is written by one
 * insert that joins a recursive counter with Bench_Log_Org, so the text stays short however many
 * log rows it makes. Bench_Log_Org carries each organisation's size and kind from the loop to that
 * insert.
 */
#pragma once
// The stand-in's database of the user operation log benchmarks: organisations
// each with one user U1 and a log of a given size. A log of one field holds
// only changes of 联系电话 by function 12 in one unit, the operations one count
// of the statistics stands for, and has no staff row.

#include <string>
#include <vector>

struct TLogOrg {
    std::string Id, Name;
    int Rows = 0;
    bool OneField = false;
};

inline std::string OperationLogSeed(const std::vector<TLogOrg>& orgs)
{
    std::string seed = R"SQL(
create table Info_Org (OrgID text, OrgName text, OrgSystemName text, NonLocal_Title text);
create table Info_Staff (OrgID text, StaffID text, Name text, Unit text, Sport text, StaffType integer,
  OrgSchoolID text, FunctionPass text);
create table School_Info_School (SchoolID text, SchoolName text, OrgID text);
create table Info_Function_Type (TypeID integer primary key, TypeName text);
create table Info_Function (FuncID integer primary key, FuncTypeID integer, FuncName text);
insert into Info_Function_Type values (1, '注册管理');
insert into Info_Function values (11, 1, '运动员注册'), (12, 1, '运动员资料修改');
create table tbAthlete_ProcessLog (ID integer primary key autoincrement, OrgID text not null, UserID text,
  UserName text, StaffID text, fGLID text, ModifyTime text, FuncID integer, FieldName text, OldValue text,
  NewValue text, EnrollYear text, IsSchool integer default 0, LocalIP text, Remark text default '');
create table tbAthlete_ProcessLog_info (ID integer primary key, Name text, Unit text, Sport text, UserUnit text,
  UserType text);
create table Bench_Log_Org (org text, size integer, oneField integer);
)SQL";
    // The counter is shared by all organisations, so it must reach the largest size. With sizes
    // 1000 and 25000 it runs to 25000, and "i <= size" stops the smaller log at 1000.
    int largest = 0;
    for (const TLogOrg& org : orgs) {
        seed += "insert into Info_Org values ('" + org.Id + "', '" + org.Name + "', '', '');\n";
        seed += "insert into Bench_Log_Org values ('" + org.Id + "', " + std::to_string(org.Rows) + ", "
                + (org.OneField ? "1" : "0") + ");\n";
        if (!org.OneField)
            seed += "insert into Info_Staff values ('" + org.Id + "', 'U1', '操作员', '示范市第一中学', '', 22, '', 'F');\n";
        largest = org.Rows > largest ? org.Rows : largest;
    }
    // The clause is left open here: the insert that opens the next literal is the statement it
    // belongs to. The counter yields 1 even when every size is 0, and "i <= size" then drops that
    // row.
    seed += "with recursive n(i) as (select 1 union all select i + 1 from n where i < " + std::to_string(largest) + ")";
    // Values derive from i alone, so each run seeds the same log. For i = 25 the time is
    // 2024-02-26 01:25:00, the function 12 and the field 字段7; days stop at 28, so every month's
    // dates are valid. The second insert copies each log row's ID, pairing the two tables one to
    // one.
    seed += R"SQL(
insert into tbAthlete_ProcessLog (OrgID, UserID, UserName, StaffID, fGLID, ModifyTime, FuncID, FieldName, OldValue,
  NewValue, EnrollYear, IsSchool, LocalIP, Remark)
select org, '13800000001', '操作员', 'U1', printf('A%05d', i),
  printf('2024-%02d-%02d %02d:%02d:00', i % 12 + 1, i % 28 + 1, i % 24, i % 60),
  case when oneField then 12 else 11 + i % 2 end, case when oneField then '联系电话' else '字段' || (i % 9) end,
  printf('139%08d', i), printf('138%08d', i), '2024', 0, '192.168.1.10', ''
  from n, Bench_Log_Org where i <= size;
insert into tbAthlete_ProcessLog_info select ID, '运动员' || ID, '示范市第一中学', '田径', '示范市第一中学', '11'
  from tbAthlete_ProcessLog;
)SQL";
    return seed;
}

// The year's declarations of the registration athletes (types below 20), as
// each athlete's own registration state has them: the record, the lists and
// the declaration papers read one truth.
#include "DemoMethods.h"

#include <string>
#include <vector>

namespace devserver {

void alignDemoDeclarations(const std::string& database, const std::string& year, const std::string& athletes,
                           const std::vector<std::string>& params)
{
    const std::string table = "tbAthlete_Declared_" + year;
    if (demoQuery(database, "select name from sqlite_master where type = 'table' and name = ?1", {table}).empty())
        return;
    const DemoDatabase db(database, true);
    // Declared (2 waiting, 3 returned, 4 passed): a row of the year, of the
    // kind the athlete's registration is (1 a yearly confirmation, else a
    // first registration).
    db.query("insert into " + table + " (OrgID, fGLID, EnrollYear, ftype, OP_Flag, fDeclared, fOK, spjg) "
             "select a.OrgID, a.fGlid, '" + year + "', case when a.fType = 1 then 1 else 0 end, 0, 0, 0, '' "
             "from tbAthlete_Info a where " + athletes + " and a.AthleteType < 20 and a.Status in (2, 3, 4) "
             "and not exists (select 1 from " + table + " b where b.OrgID = a.OrgID and b.fGLID = a.fGlid)",
             params);
    // Not declared (0) and frozen (1) are no declaration; a return keeps its
    // reason, a pass its verdict.
    db.query("update " + table + " set "
             "OP_Flag = case x.s when 2 then 1 when 3 then 11 when 4 then 11 else 0 end, "
             "fDeclared = case when x.s in (2, 3, 4) then 1 else 0 end, "
             "fOK = case when x.s = 4 then 1 else 0 end, "
             "spjg = case x.s "
             "  when 3 then case when trim(ifnull(spjg, '')) in ('', '审核通过', '合格') then '资料不全，退回补充' "
             "    else spjg end "
             "  when 4 then case when fOK <> 0 and trim(ifnull(spjg, '')) <> '' then spjg else '审核通过' end "
             "  else '' end "
             "from (select a.OrgID as o, a.fGlid as g, a.Status as s from tbAthlete_Info a where " + athletes +
                 " and a.AthleteType < 20) x "
             "where " + table + ".OrgID = x.o and " + table + ".fGLID = x.g",
             params);
}

}  // namespace devserver

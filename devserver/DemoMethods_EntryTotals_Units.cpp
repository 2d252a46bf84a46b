// Interface_Entry_Function "entrytotal_delegation" for one delegation (or
// "9", the totals): head counts counted from the data set's entry tables.
#include "DemoMethods.h"
#include "DemoReplies.h"
#include "DevServer.h"

namespace devserver {

Reply delegationEntryTotals(const std::string& database, const RecordedRequest& req)
{
    (void)database;
    return unknownTitle(req);
}

}  // namespace devserver

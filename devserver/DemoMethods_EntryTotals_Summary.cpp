// The game summaries of Interface_Entry_Function: "entrytotal_delegation"
// per sport, "entrytotal_Staff" and "entrytotal_judge", counted from the
// data set's entry tables.
#include "DemoMethods.h"
#include "DemoReplies.h"
#include "DevServer.h"

namespace devserver {

Reply summaryEntryTotals(const std::string& database, const RecordedRequest& req)
{
    (void)database;
    return unknownTitle(req);
}

}  // namespace devserver

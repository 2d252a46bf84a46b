// The coach plan tree and lists of Interface_School_Function, and the
// remarks of Interface_CoachPlan_Function.
#include "DemoMethods.h"
#include "DemoReplies.h"

#include "DevServer.h"

namespace devserver {

bool coachPlanListAnswer(const std::string& /*database*/, const RecordedRequest& /*req*/, Reply& /*out*/)
{
    return false;
}

bool coachPlanRemarkAnswer(const std::string& /*database*/, const RecordedRequest& /*req*/, Reply& /*out*/)
{
    return false;
}

void registerCoachPlanMethods(Server& server)
{
    server.handle(Role::Org, "Interface_CoachPlan_Function", [&server](const RecordedRequest& req) {
        Reply out;
        if (coachPlanFileAnswer(server.config().sqliteDatabase, req, out))
            return out;
        if (coachPlanRemarkAnswer(server.config().sqliteDatabase, req, out))
            return out;
        return unknownTitle(req);
    });
}

}  // namespace devserver

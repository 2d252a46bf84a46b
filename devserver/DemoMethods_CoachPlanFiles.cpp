// The coach plan documents of Interface_CoachPlan_Function: the naming-rule
// check, the upload, the view and the delete.
#include "DemoMethods.h"
#include "DemoReplies.h"

namespace devserver {

bool coachPlanFileAnswer(const std::string& /*database*/, const RecordedRequest& /*req*/, Reply& /*out*/)
{
    return false;
}

}  // namespace devserver

// The national-team trainings of the athlete page.
#include "DemoMethods.h"

#include "DemoReplies.h"
#include "DevServer.h"

namespace devserver {

bool athleteTrainingAnswer(const std::string& /*database*/, const RecordedRequest& /*req*/, Reply& /*out*/)
{
    return false;
}

}  // namespace devserver

// The line-ups of the athlete page.
#include "DemoMethods.h"

#include "DemoReplies.h"
#include "DevServer.h"

namespace devserver {

bool athleteLineUpAnswer(const std::string& /*database*/, const RecordedRequest& /*req*/, Reply& /*out*/)
{
    return false;
}

}  // namespace devserver

// The competition results of the athlete page: the coach link ("setcoach").
#include "DemoMethods.h"

namespace devserver {

bool athleteResultsAnswer(const std::string& /*database*/, const RecordedRequest& /*req*/, Reply& /*out*/)
{
    return false;
}

}  // namespace devserver

// Culture-test, course, physical-test and outline results: their writes and lists.
#include "DemoMethods.h"

namespace devserver {

bool athleteSubjectsAnswer(const std::string& /*database*/, const RecordedRequest& /*req*/, Reply& /*out*/)
{
    return false;
}

}  // namespace devserver

// Sports grades, training history and family rows: their writes and lists.
#include "DemoMethods.h"

namespace devserver {

bool athleteLevelsAnswer(const std::string& /*database*/, const RecordedRequest& /*req*/, Reply& /*out*/)
{
    return false;
}

}  // namespace devserver

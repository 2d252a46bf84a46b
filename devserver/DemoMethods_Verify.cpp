// The identity check's lookups: the athlete by card, number or name, the
// venue games, and the staff member's bone-age group.
#include "DemoMethods.h"
#include "DemoReplies.h"

namespace devserver {

bool verifyInfoAnswer(const std::string& /*database*/, const RecordedRequest& /*req*/, Reply& /*out*/)
{
    return false;
}

Reply verifyGameList(const std::string& /*database*/, const RecordedRequest& req)
{
    return unknownTitle(req);
}

Reply staffGroupNo(const std::string& /*database*/, const RecordedRequest& req)
{
    return unknownTitle(req);
}

}  // namespace devserver

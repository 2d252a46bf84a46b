// The identity check's reports: passes and failures into the verification
// log, and the numbered passes of the bone-age collection.
#include "DemoMethods.h"
#include "DemoReplies.h"

#include "DevServer.h"

namespace devserver {

bool verifyFlagAnswer(const std::string& /*database*/, const RecordedRequest& /*req*/, Reply& /*out*/)
{
    return false;
}

void registerVerifyMethods(Server& /*server*/) {}

}  // namespace devserver

// The sports-school parameter page's catalogues: the lists by parameter type
// and the adds.
#include "DemoMethods.h"
#include "DemoReplies.h"

namespace devserver {

bool schoolCatalogueAnswer(const std::string& /*database*/, const RecordedRequest& /*req*/, Reply& /*out*/)
{
    return false;
}

}  // namespace devserver

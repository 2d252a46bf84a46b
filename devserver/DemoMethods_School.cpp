// The sports-school parameter page's schools: the list and the new school.
#include "DemoMethods.h"
#include "DemoReplies.h"

namespace devserver {

bool schoolParaAnswer(const std::string& database, const RecordedRequest& req, Reply& out)
{
    return schoolCatalogueAnswer(database, req, out);
}

}  // namespace devserver

// The competition results the batch entry and the single-result entry write ("gamenew").
#include "DemoMethods.h"

namespace devserver {

bool athleteBatchAnswer(const std::string& /*database*/, const RecordedRequest& /*req*/, Reply& /*out*/)
{
    return false;
}

}  // namespace devserver

// The medical records' writes and section reads beyond the list.
#include "DemoMethods.h"

namespace devserver {

bool athleteMedicalAnswer(const std::string& /*database*/, const RecordedRequest& /*req*/, Reply& /*out*/)
{
    return false;
}

}  // namespace devserver

// Demo answers of the schedule, document, award, coach, staff and lookup lists.
#include "DemoMethods.h"

#include "DevServer.h"

namespace devserver {

void registerListsMethods(Server& server)
{
    (void)server;
}

}  // namespace devserver

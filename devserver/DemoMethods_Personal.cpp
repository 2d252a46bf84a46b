// Demo answers of the user centre.
#include "DemoMethods.h"

#include "DevServer.h"

namespace devserver {

void registerPersonalMethods(Server& server)
{
    (void)server;
}

}  // namespace devserver

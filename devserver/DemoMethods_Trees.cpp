// Demo answers of the tree, list and lookup builders.
#include "DemoMethods.h"

#include "DevServer.h"

namespace devserver {

void registerTreesMethods(Server& server)
{
    (void)server;
}

}  // namespace devserver

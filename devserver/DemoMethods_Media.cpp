// Demo answers of the photo, picture, logo, document, face and identity-card services.
#include "DemoMethods.h"

#include "DevServer.h"

namespace devserver {

void registerMediaMethods(Server& server)
{
    (void)server;
}

}  // namespace devserver

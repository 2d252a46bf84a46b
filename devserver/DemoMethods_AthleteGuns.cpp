// The gun register's writes of the athlete page.
#include "DemoMethods.h"

#include "DemoReplies.h"
#include "DevServer.h"

namespace devserver {

void registerAthleteGunMethods(Server& /*server*/) {}

}  // namespace devserver

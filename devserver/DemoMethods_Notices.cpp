// Notices and common documents of Interface_Notice_Function.
#include "DemoMethods.h"
#include "DemoReplies.h"

#include "DevServer.h"

namespace devserver {

void registerNoticeMethods(Server& /*server*/) {}

}  // namespace devserver

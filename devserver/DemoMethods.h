#pragma once
// The server methods the demo answers from its own logic and database.

namespace devserver {
class Server;

void registerDemoMethods(Server& server);

}  // namespace devserver

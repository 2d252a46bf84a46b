#pragma once
// The server methods the demo answers from its own logic and database.

namespace devserver {
class Server;

void registerDemoMethods(Server& server);

// Methods by area, registered by registerDemoMethods.
void registerTreesMethods(Server& server);  // the tree, list and lookup builders
void registerPersonalMethods(Server& server);  // the user centre
void registerMediaMethods(Server& server);
void registerListsMethods(Server& server);  // the schedule, document, award, coach, staff and lookup lists  // the photo, picture, logo, document, face and identity-card services

}  // namespace devserver

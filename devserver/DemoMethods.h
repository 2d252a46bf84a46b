#pragma once
// The server methods the demo answers from its own logic and database.

namespace devserver {
class Server;

void registerDemoMethods(Server& server);

// Methods by area, registered by registerDemoMethods.
void registerTreesMethods(Server& server);     // the entry, rule, score-type and age-band trees
void registerPersonalMethods(Server& server);  // the user centre
void registerMediaMethods(Server& server);     // photos, pictures, logos, documents, identity cards
void registerListsMethods(Server& server);     // schedule, documents, awards, coaches, staff, lookups
void registerVrsMethods(Server& server);       // the on-site results interface

}  // namespace devserver

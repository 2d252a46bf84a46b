#pragma once
// Request heads the data module's picture, card and document units share,
// in the order the server's methods read them.

#include "Json.h"
#include "LoginRecord.h"

#include <QString>

// The session's organisation, user and staff.
inline JsonValue sessionHead(const LoginRecord& login)
{
    JsonValue request = JsonValue::object();
    request.add("orgid", login.orgid);
    request.add("userid", login.userid);
    request.add("mstaffid", login.staffid);
    return request;
}

// The session head with the function pass right after it.
inline JsonValue sessionHeadWithPass(const LoginRecord& login)
{
    JsonValue request = sessionHead(login);
    request.add("functionpass", login.functionpass);
    return request;
}

// The session head, the id of the record asked for, then the function pass.
inline JsonValue recordRequest(const LoginRecord& login, const char* idKey, const QString& id)
{
    JsonValue request = sessionHead(login);
    request.add(idKey, id);
    request.add("functionpass", login.functionpass);
    return request;
}

#ifndef STANDINCONTEXT_H
#define STANDINCONTEXT_H

#include "StandinTypes.h"

class StandinStore;
class StandinSessions;
class StandinModules;
class StandinFiles;
struct YVStandinSettings;

// What the server lends every operation.
struct StandinServices
{
    StandinStore *store = nullptr;
    StandinSessions *sessions = nullptr;
    StandinModules *modules = nullptr;
    StandinFiles *files = nullptr;
    const YVStandinSettings *settings = nullptr;
    std::function<qint64()> now;      // seconds since the epoch on the server's clock
    std::function<QString()> baseUrl; // "http://127.0.0.1:<port>"
};

// One request on its way through an operation.
class StandinContext
{
public:
    StandinContext(StandinServices &services, const StandinRequest &request, const StandinRoute &route)
        : services(services)
        , request(request)
        , route(route)
    {}

    QString param(const QString &name) const { return request.params.value(name); }
    bool hasParam(const QString &name) const { return request.params.contains(name); }

    StandinServices &services;
    const StandinRequest &request;
    const StandinRoute &route;
    StandinSession session;
    bool hasSession = false;

    // Set by operations that open or end a session; the server writes the cookie.
    QByteArray newSessionId;
    bool endSession = false;
};

#endif

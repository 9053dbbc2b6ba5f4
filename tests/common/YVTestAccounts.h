#ifndef YVTESTACCOUNTS_H
#define YVTESTACCOUNTS_H

#include "YVStandinServer.h"
#include "YVTestStandin.h"

#include <QByteArray>
#include <QList>

// Users of the demo company with the administrator's password and role (login names "<prefix>0",
// "<prefix>1", ..., numbers "U<PREFIX>0", ...), each logged in: their session cookies as
// "name=value", in order; none when one could not be made. For tests and benchmarks of many users
// at once; the data engine holds the last one's session afterwards.
inline QList<QByteArray> yvTestLoggedInAccounts(YVTestStandin &standin, const QString &prefix, int count)
{
    YVStandinServer *server = standin.server();
    const QString hash = server->record(QStringLiteral("auth_user"), QStringLiteral("U001"))
                             .value(QStringLiteral("passwordHash"))
                             .toString();
    QList<QByteArray> cookies;
    for (int i = 0; i < count; ++i) {
        const QString number = prefix.toUpper() + QString::number(i);
        const QString userNo = QStringLiteral("U") + number;
        const QString name = prefix + QString::number(i);
        if (!server->insertRecord(QStringLiteral("auth_user"), {{"userNo", userNo},
                                                                {"companyNo", "C001"},
                                                                {"loginName", name},
                                                                {"empName", name},
                                                                {"stdNo", "100"},
                                                                {"enabled", "1"},
                                                                {"passwordHash", hash}}) ||
            !server->insertRecord(QStringLiteral("auth_user_role"),
                                  {{"userRoleNo", QString(QStringLiteral("UR") + number)},
                                   {"userNo", userNo},
                                   {"roleNo", "R_ADMIN"}}) ||
            !standin.login("C001-" + name, YVTestStandin::adminPassword()).ok())
            return {};
        const QNetworkCookie session = YVTestStandin::sessionCookie();
        cookies << session.name() + '=' + session.value();
    }
    return cookies;
}

#endif

#ifndef YVTESTWIZARDCOMPANY_H
#define YVTESTWIZARDCOMPANY_H

#include "YVTestStandin.h"

#include "YVStandinServer.h"

#include "YVQWorkbench.h"

#include <QMap>
#include <QString>
#include <QVariant>

// A company made as the company wizard makes it, for the window tests of a new company's first
// steps: the request of the wizard, sent through the workbench of a YVTestEnv by the user logged in
// (one holding the right to make companies), and what "Company Resource Win" would give it.
namespace YVTestWizardCompany {

// A request of the logged-in user through the workbench's mapping.
inline YVTestAnswer call(const QString &module, const QString &service, const QString &listKey,
                         const QMap<QString, QString> &params)
{
    return YVTestStandin::send(YVQWorkbench::instance()->getRequestUrl(module, service), listKey, params);
}

// The company `companyNo` with its administrator `login` ("C062-boss"), given every menu entry and
// action the demo company may use (written into the server's store), as its installation would be;
// false with the reason.
inline bool make(YVStandinServer *server, const QString &companyNo, const QString &name, const QString &login,
                 const QString &password, QString *reason)
{
    const YVTestAnswer made = call(QStringLiteral("sys"), QStringLiteral("YVSysInitCompany_InitCompany"), QString(),
                                   {{QStringLiteral("TDto.companyNo"), companyNo},
                                    {QStringLiteral("TDto.companyName"), name},
                                    {QStringLiteral("TDto.companyLegalPerson"), QStringLiteral("N. Owner")},
                                    {QStringLiteral("loginName"), login},
                                    {QStringLiteral("password"), password}});
    if (!made.ok()) {
        *reason = made.message;
        return false;
    }
    // What "Company Resource Win" gives node by node, written at once: every node the demo company
    // may use.
    for (const QVariantMap &grant : server->records(QStringLiteral("auth_company_ui_resource"))) {
        if (grant.value(QStringLiteral("companyNo")).toString() != QLatin1String("C001"))
            continue;
        const QString stdNo = grant.value(QStringLiteral("stdNo")).toString();
        if (!server->insertRecord(QStringLiteral("auth_company_ui_resource"),
                                  {{QStringLiteral("companyUiNo"), QStringLiteral("CU%1.%2").arg(companyNo, stdNo)},
                                   {QStringLiteral("companyNo"), companyNo},
                                   {QStringLiteral("stdNo"), stdNo}})) {
            *reason = QStringLiteral("the grant of node %1 could not be stored").arg(stdNo);
            return false;
        }
    }
    return true;
}

} // namespace YVTestWizardCompany

#endif

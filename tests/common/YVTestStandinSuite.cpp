#include "YVTestStandinSuite.h"

#include <QDir>
#include <QtGlobal>

YVTestStandinSuite::YVTestStandinSuite(const QSet<QString> &sharedFunctions)
    : m_rows(sharedFunctions)
{}

YVTestStandinSuite::~YVTestStandinSuite() = default;

bool YVTestStandinSuite::makeInstallRoot()
{
    if (!m_root.isValid())
        return false;
    // Downloads land in <install root>/data/tmp; they stay out of the build tree.
    qputenv("YV_INSTALL_ROOT", m_root.path().toLocal8Bit());
    return QDir().mkpath(m_root.filePath(QStringLiteral("data/tmp")));
}

bool YVTestStandinSuite::keepStandin()
{
    return m_rows.keep() && m_standin;
}

bool YVTestStandinSuite::startStandin(const std::function<void(YVTestStandin &)> &configure)
{
    m_server = nullptr;
    m_standin = std::make_unique<YVTestStandin>();
    if (configure)
        configure(*m_standin);
    QString error;
    if (!m_standin->start(&error)) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    m_server = m_standin->server();
    return true;
}

void YVTestStandinSuite::dropStandin()
{
    if (m_rows.keepAfter())
        return;
    m_server = nullptr;
    m_standin.reset();
}

YVTestAnswer YVTestStandinSuite::post(const QString &group, const QString &service, const QString &listKey,
                                      const Params &params) const
{
    return m_standin->post(group, service, listKey, params);
}

YVTestAnswer YVTestStandinSuite::login(const QString &user, const QString &password) const
{
    return m_standin->login(user, password);
}

/*
 * Extends a Qt action with three strings that are stored as given and read back unchanged; setting
 * one neither touches the others nor emits a signal.
 */
#include "YVQMainAction.h"

YVQMainAction::YVQMainAction(const QString &name, const QString &caption, QObject *parent)
    : QAction(caption, parent)
{
    Q_UNUSED(name)
}

void YVQMainAction::setModule(const QString &module)
{
    m_module = module;
}

void YVQMainAction::setFunc(const QString &func)
{
    m_func = func;
}

void YVQMainAction::setParam(const QString &param)
{
    m_param = param;
}

QString YVQMainAction::getModule() const
{
    return m_module;
}

QString YVQMainAction::getFunc() const
{
    return m_func;
}

QString YVQMainAction::getParam() const
{
    return m_param;
}

/*
 * Fills a record holding one configuration text, through its constructor or the bulk setter, and
 * hands out blank, parentless records of its type through getInstance.
 */
#include "ConfigStringInfo.h"

ConfigStringInfo::ConfigStringInfo(QObject *parent)
    : YVQDtoObject(parent)
{}

ConfigStringInfo::ConfigStringInfo(QString configString)
    : YVQDtoObject(nullptr)
{
    setConfigStringInfo(configString);
}

ConfigStringInfo::~ConfigStringInfo() = default;

void ConfigStringInfo::setConfigStringInfo(QString configString)
{
    m_configString = configString;
}

YVQDtoObject *ConfigStringInfo::getInstance()
{
    return new ConfigStringInfo;
}

/*
 * Both ways of giving a node all its values at once, the long constructor and a later refill, go
 * through one setter, so they cannot drift apart.
 */
#include "YVQDtoHirarchy.h"

YVQDtoHirarchy::YVQDtoHirarchy(QObject *parent)
    : YVQDtoObject(parent)
{}

YVQDtoHirarchy::YVQDtoHirarchy(qint64 stdNo, QString stdCode, QString stdType, QString stdName,
                               qint64 stdParent, qint64 stdLevel, qint64 stdIndex, QString stdDesc)
    : YVQDtoObject(nullptr)
{
    setYVQDtoHirarchy(stdNo, stdCode, stdType, stdName, stdParent, stdLevel, stdIndex, stdDesc);
}

YVQDtoHirarchy::~YVQDtoHirarchy() = default;

// Makes a blank node without a parent object: nothing of this one is copied, and the caller must
// delete it.
YVQDtoObject *YVQDtoHirarchy::getInstance()
{
    return new YVQDtoHirarchy;
}

void YVQDtoHirarchy::setYVQDtoHirarchy(qint64 stdNo, QString stdCode, QString stdType, QString stdName,
                                       qint64 stdParent, qint64 stdLevel, qint64 stdIndex, QString stdDesc)
{
    m_stdNo = stdNo;
    m_stdCode = stdCode;
    m_stdType = stdType;
    m_stdName = stdName;
    m_stdParent = stdParent;
    m_stdLevel = stdLevel;
    m_stdIndex = stdIndex;
    m_stdDesc = stdDesc;
}

/*
 * Fills a flat record of thirteen text values, either all at once through setOrgInfo or left blank
 * by the parent-only constructor and getInstance.
 */
#include "OrgInfo.h"

OrgInfo::OrgInfo(QObject *parent)
    : YVQDtoObject(parent)
{}

OrgInfo::OrgInfo(QString stdNo, QString orgTypeCd, QString stdCode, QString stdType, QString stdParent,
                 QString stdRootNo, QString stdName, QString stdNameEn, QString stdLeaf, QString stdLevel,
                 QString stdIndex, QString stdDesc, QString orgEntityNo)
    : YVQDtoObject(nullptr)
{
    // Delegating keeps the argument-to-field mapping in one place; every argument is a QString, so
    // a swapped pair here would still compile.
    setOrgInfo(stdNo, orgTypeCd, stdCode, stdType, stdParent, stdRootNo, stdName, stdNameEn, stdLeaf,
               stdLevel, stdIndex, stdDesc, orgEntityNo);
}

OrgInfo::~OrgInfo() = default;

void OrgInfo::setOrgInfo(QString stdNo, QString orgTypeCd, QString stdCode, QString stdType,
                         QString stdParent, QString stdRootNo, QString stdName, QString stdNameEn,
                         QString stdLeaf, QString stdLevel, QString stdIndex, QString stdDesc,
                         QString orgEntityNo)
{
    m_stdNo = stdNo;
    m_orgTypeCd = orgTypeCd;
    m_stdCode = stdCode;
    m_stdType = stdType;
    m_stdParent = stdParent;
    m_stdRootNo = stdRootNo;
    m_stdName = stdName;
    m_stdNameEn = stdNameEn;
    m_stdLeaf = stdLeaf;
    m_stdLevel = stdLevel;
    m_stdIndex = stdIndex;
    m_stdDesc = stdDesc;
    m_orgEntityNo = orgEntityNo;
}

YVQDtoObject *OrgInfo::getInstance()
{
    // Each call allocates a blank, parentless record, so the receiver must delete it or give it a
    // parent.
    return new OrgInfo;
}

/*
 * Fills and creates the records of one user-interface resource. The long constructor and
 * setAuthUiResource() share one assignment path, so a new field needs its place in both argument
 * lists.
 */
#include "AuthUiResource.h"

// Leaves the fields as null strings until setters fill them.
AuthUiResource::AuthUiResource(QObject *parent)
    : YVQDtoObject(parent)
{}

AuthUiResource::AuthUiResource(QString stdNo, QString stdCode, QString stdType, QString stdParent,
                               QString stdRootNo, QString stdName, QString stdNameEn, QString stdLeaf,
                               QString stdLevel, QString stdIndex, QString uiResourceName,
                               QString uiResourceCaption, QString uiResourceType, QString stdDesc)
    : YVQDtoObject(nullptr)
{
    setAuthUiResource(stdNo, stdCode, stdType, stdParent, stdRootNo, stdName, stdNameEn, stdLeaf, stdLevel,
                      stdIndex, uiResourceName, uiResourceCaption, uiResourceType, stdDesc);
}

AuthUiResource::~AuthUiResource() = default;

void AuthUiResource::setAuthUiResource(QString stdNo, QString stdCode, QString stdType, QString stdParent,
                                       QString stdRootNo, QString stdName, QString stdNameEn, QString stdLeaf,
                                       QString stdLevel, QString stdIndex, QString uiResourceName,
                                       QString uiResourceCaption, QString uiResourceType, QString stdDesc)
{
    // Values are stored as they come, with no check or conversion.
    m_stdNo = stdNo;
    m_stdCode = stdCode;
    m_stdType = stdType;
    m_stdParent = stdParent;
    m_stdRootNo = stdRootNo;
    m_stdName = stdName;
    m_stdNameEn = stdNameEn;
    m_stdLeaf = stdLeaf;
    m_stdLevel = stdLevel;
    m_stdIndex = stdIndex;
    m_uiResourceName = uiResourceName;
    m_uiResourceCaption = uiResourceCaption;
    m_uiResourceType = uiResourceType;
    m_stdDesc = stdDesc;
}

YVQDtoObject *AuthUiResource::getInstance()
{
    // Returns a new blank record, not a copy of this one; it has no parent either.
    return new AuthUiResource;
}

/*
 * Declares a record of fourteen strings that can be reached in two ways: through ordinary getters
 * and setters, or by property name through Qt's meta-object system. Both end in the same private
 * members, since the properties name those accessors. A field therefore consists of a property, a
 * getter and setter, a member and a place in the long argument lists, and these have to change
 * together.
 */
#ifndef AUTHUIRESOURCE_H
#define AUTHUIRESOURCE_H

#include <YVQDtoObject.h>

#include <QString>

// One user-interface resource (window, action or report) the user may use.
// Kept private to the framework library (no export), so the record library's class of the
// same name never stands in for it.
class AuthUiResource : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString stdNo READ getStdNo WRITE setStdNo)
    Q_PROPERTY(QString stdCode READ getStdCode WRITE setStdCode)
    Q_PROPERTY(QString stdType READ getStdType WRITE setStdType)
    Q_PROPERTY(QString stdParent READ getStdParent WRITE setStdParent)
    Q_PROPERTY(QString stdRootNo READ getStdRootNo WRITE setStdRootNo)
    Q_PROPERTY(QString stdName READ getStdName WRITE setStdName)
    Q_PROPERTY(QString stdNameEn READ getStdNameEn WRITE setStdNameEn)
    Q_PROPERTY(QString stdLeaf READ getStdLeaf WRITE setStdLeaf)
    Q_PROPERTY(QString stdLevel READ getStdLevel WRITE setStdLevel)
    Q_PROPERTY(QString stdIndex READ getStdIndex WRITE setStdIndex)
    Q_PROPERTY(QString uiResourceName READ getUiResourceName WRITE setUiResourceName)
    Q_PROPERTY(QString uiResourceCaption READ getUiResourceCaption WRITE setUiResourceCaption)
    Q_PROPERTY(QString uiResourceType READ getUiResourceType WRITE setUiResourceType)
    Q_PROPERTY(QString stdDesc READ getStdDesc WRITE setStdDesc)
public:
    // Explicit, so that a QObject pointer is not silently turned into a record.
    explicit AuthUiResource(QObject *parent = nullptr);
    // All arguments are of one type, so the compiler cannot notice two that are swapped, such as
    // stdName and stdNameEn; callers must keep this order.
    AuthUiResource(QString stdNo, QString stdCode, QString stdType, QString stdParent, QString stdRootNo,
                   QString stdName, QString stdNameEn, QString stdLeaf, QString stdLevel, QString stdIndex,
                   QString uiResourceName, QString uiResourceCaption, QString uiResourceType,
                   QString stdDesc);
    ~AuthUiResource() override;

    // Replaces all fields at once in the constructor's argument order. A caller that wants to
    // change one field uses its own setter, as an argument left empty here empties the field.
    void setAuthUiResource(QString stdNo, QString stdCode, QString stdType, QString stdParent,
                           QString stdRootNo, QString stdName, QString stdNameEn, QString stdLeaf,
                           QString stdLevel, QString stdIndex, QString uiResourceName,
                           QString uiResourceCaption, QString uiResourceType, QString stdDesc);
    // Lets code that holds only a YVQDtoObject obtain a fresh record of this class without naming
    // it.
    YVQDtoObject *getInstance() override;

    // The getters return strings by value; QString shares its data until one side is changed, so
    // this is cheap and later setter calls do not alter a string already handed out.
    QString getStdNo() const { return m_stdNo; }
    // The setters only store: the properties declare no NOTIFY signal, so whoever shows a value
    // must read it again after a change.
    void setStdNo(const QString &value) { m_stdNo = value; }
    QString getStdCode() const { return m_stdCode; }
    void setStdCode(const QString &value) { m_stdCode = value; }
    QString getStdType() const { return m_stdType; }
    void setStdType(const QString &value) { m_stdType = value; }
    QString getStdParent() const { return m_stdParent; }
    void setStdParent(const QString &value) { m_stdParent = value; }
    QString getStdRootNo() const { return m_stdRootNo; }
    void setStdRootNo(const QString &value) { m_stdRootNo = value; }
    QString getStdName() const { return m_stdName; }
    void setStdName(const QString &value) { m_stdName = value; }
    QString getStdNameEn() const { return m_stdNameEn; }
    void setStdNameEn(const QString &value) { m_stdNameEn = value; }
    QString getStdLeaf() const { return m_stdLeaf; }
    void setStdLeaf(const QString &value) { m_stdLeaf = value; }
    QString getStdLevel() const { return m_stdLevel; }
    void setStdLevel(const QString &value) { m_stdLevel = value; }
    QString getStdIndex() const { return m_stdIndex; }
    void setStdIndex(const QString &value) { m_stdIndex = value; }
    QString getUiResourceName() const { return m_uiResourceName; }
    void setUiResourceName(const QString &value) { m_uiResourceName = value; }
    QString getUiResourceCaption() const { return m_uiResourceCaption; }
    void setUiResourceCaption(const QString &value) { m_uiResourceCaption = value; }
    QString getUiResourceType() const { return m_uiResourceType; }
    void setUiResourceType(const QString &value) { m_uiResourceType = value; }
    QString getStdDesc() const { return m_stdDesc; }
    void setStdDesc(const QString &value) { m_stdDesc = value; }

private:
    QString m_stdNo;
    QString m_stdCode;
    QString m_stdType;
    QString m_stdParent;
    QString m_stdRootNo;
    QString m_stdName;
    QString m_stdNameEn;
    // Leaf, level and index are kept as text like the rest, so code that counts or sorts by them
    // has to convert them first; as text, 10 sorts before 9.
    QString m_stdLeaf;
    QString m_stdLevel;
    QString m_stdIndex;
    QString m_uiResourceName;
    QString m_uiResourceCaption;
    QString m_uiResourceType;
    QString m_stdDesc;
};

#endif

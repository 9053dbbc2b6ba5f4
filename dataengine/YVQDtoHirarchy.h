/*
 * Carries one record of a flat list until YVQDtoModel has turned that list into a tree. The model
 * parses each element into a node of its own, takes the one at level 0 as root and finds children
 * by matching stdParent to stdNo: stdNo 7 with stdParent 3 goes under node 3. The nodes are
 * deleted once the items are built.
 */
#ifndef YVQDTOHIRARCHY_H
#define YVQDTOHIRARCHY_H

#include "YVQDtoObject.h"

// One node of a tree sent by the server. stdNo identifies the node, stdParent names its parent's
// stdNo, stdLevel 0 marks the root, stdName is the text shown.
class YVQDATAENGINE_EXPORT YVQDtoHirarchy : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 stdNo READ getStdId WRITE setStdId)
    Q_PROPERTY(QString stdCode READ getStdCode WRITE setStdCode)
    Q_PROPERTY(QString stdType READ getStdType WRITE setStdType)
    Q_PROPERTY(QString stdName READ getStdName WRITE setStdName)
    Q_PROPERTY(qint64 stdParent READ getStdParent WRITE setStdParent)
    Q_PROPERTY(qint64 stdLevel READ getStdLevel WRITE setStdLevel)
    Q_PROPERTY(qint64 stdIndex READ getStdIndex WRITE setStdIndex)
    Q_PROPERTY(QString stdDesc READ getStdDesc WRITE setStdDesc)
public:
    explicit YVQDtoHirarchy(QObject *parent = nullptr);
    YVQDtoHirarchy(qint64 stdNo, QString stdCode, QString stdType, QString stdName, qint64 stdParent,
                   qint64 stdLevel, qint64 stdIndex, QString stdDesc);
    ~YVQDtoHirarchy() override;

    YVQDtoObject *getInstance() override;

    // Overwrites all eight values. The last three numbers share a type, so swapping them still
    // compiles.
    void setYVQDtoHirarchy(qint64 stdNo, QString stdCode, QString stdType, QString stdName, qint64 stdParent,
                           qint64 stdLevel, qint64 stdIndex, QString stdDesc);

    // Also becomes the tree item's key when the prototype binds no properties.
    qint64 getStdId() const { return m_stdNo; }
    void setStdId(const qint64 &value) { m_stdNo = value; }
    QString getStdCode() const { return m_stdCode; }
    void setStdCode(const QString &value) { m_stdCode = value; }
    QString getStdType() const { return m_stdType; }
    void setStdType(const QString &value) { m_stdType = value; }
    QString getStdName() const { return m_stdName; }
    void setStdName(const QString &value) { m_stdName = value; }
    qint64 getStdParent() const { return m_stdParent; }
    void setStdParent(const qint64 &value) { m_stdParent = value; }
    qint64 getStdLevel() const { return m_stdLevel; }
    void setStdLevel(const qint64 &value) { m_stdLevel = value; }
    // The tree fill does not sort by this: siblings stand in reply order.
    qint64 getStdIndex() const { return m_stdIndex; }
    void setStdIndex(const qint64 &value) { m_stdIndex = value; }
    QString getStdDesc() const { return m_stdDesc; }
    void setStdDesc(const QString &value) { m_stdDesc = value; }

private:
    qint64 m_stdNo = 0;
    QString m_stdCode;
    QString m_stdType;
    QString m_stdName;
    qint64 m_stdParent = 0;
    // The tree fill only tests this for 0, taking depth from the parent links. A node left at this
    // default counts as a root, and a second root makes the fill fail.
    qint64 m_stdLevel = 0;
    qint64 m_stdIndex = 0;
    QString m_stdDesc;
};

#endif

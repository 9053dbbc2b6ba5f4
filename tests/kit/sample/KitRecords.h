/*
 * Defines four record types whose fields are reached through Qt's property system: each property
 * is tied to a private field by MEMBER, with no getter or setter of its own. Code that holds only
 * a YVQDtoObject pointer can call getInstance to get another empty record of the same class. A new
 * field therefore needs both its member and its Q_PROPERTY line.
 */
#ifndef KITRECORDS_H
#define KITRECORDS_H

#include <YVQDtoObject.h>

// The sample plug-ins' own records: part groups (a tree), parts, units and costs.

class KitNode : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString stdNo MEMBER m_stdNo)
    Q_PROPERTY(QString stdName MEMBER m_stdName)
    Q_PROPERTY(QString stdParent MEMBER m_stdParent)
    Q_PROPERTY(QString stdLevel MEMBER m_stdLevel)
public:
    // Returns a new record without a parent, so the caller has to delete it or give it an owner.
    YVQDtoObject *getInstance() override { return new KitNode; }

private:
    QString m_stdNo, m_stdName, m_stdParent, m_stdLevel;
};

// All fields are texts, dueDate and active included, so no value is converted to a date or flag
// here.
class KitPart : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString partNo MEMBER m_partNo)
    Q_PROPERTY(QString groupNo MEMBER m_groupNo)
    Q_PROPERTY(QString partName MEMBER m_partName)
    Q_PROPERTY(QString unitCd MEMBER m_unitCd)
    Q_PROPERTY(QString active MEMBER m_active)
    Q_PROPERTY(QString dueDate MEMBER m_dueDate)
    Q_PROPERTY(QString storeGroup MEMBER m_storeGroup)
    Q_PROPERTY(QString groupName MEMBER m_groupName)
    Q_PROPERTY(QString memo MEMBER m_memo)
public:
    YVQDtoObject *getInstance() override { return new KitPart; }

private:
    QString m_partNo, m_groupNo, m_partName, m_unitCd, m_active, m_dueDate, m_storeGroup, m_groupName, m_memo;
};

class KitUnit : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString unitCd MEMBER m_unitCd)
    Q_PROPERTY(QString unitName MEMBER m_unitName)
public:
    YVQDtoObject *getInstance() override { return new KitUnit; }

private:
    QString m_unitCd, m_unitName;
};

// A cost with a number, a currency and a time: the kit's money, date-time, department and file
// inputs.
class KitCost : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString costNo MEMBER m_costNo)
    Q_PROPERTY(double amount MEMBER m_amount)
    Q_PROPERTY(QString unitCd MEMBER m_unitCd)
    Q_PROPERTY(QString spentAt MEMBER m_spentAt)
    Q_PROPERTY(QString deptNo MEMBER m_deptNo)
public:
    YVQDtoObject *getInstance() override { return new KitCost; }

private:
    QString m_costNo;
    // A double has no default value of its own, unlike the QString fields, so it is set to 0 here.
    double m_amount = 0;
    QString m_unitCd, m_spentAt, m_deptNo;
};

#endif

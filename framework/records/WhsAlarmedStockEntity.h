/*
 * Holds one flat record of sixteen values, fifteen texts and a double, behind matching getters,
 * setters and Qt properties. The properties let code that knows only a field's name reach it
 * through the meta-object, while typed code calls the accessors directly. Nothing is checked or
 * computed, and the properties have no NOTIFY signal, so a view showing a record must learn of
 * changes some other way.
 */
#ifndef WHSALARMEDSTOCKENTITY_H
#define WHSALARMEDSTOCKENTITY_H

#include <YVQDtoObject.h>

#include <QString>

// One alarmed stock record of a warehouse, as the home page lists it.
// Kept private to the framework library (no export), so the record library's class of the
// same name never stands in for it.
class WhsAlarmedStockEntity : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString stockNo READ getStockNo WRITE setStockNo)
    Q_PROPERTY(QString alarmNo READ getAlarmNo WRITE setAlarmNo)
    Q_PROPERTY(QString entityNo READ getEntityNo WRITE setEntityNo)
    Q_PROPERTY(QString entityName READ getEntityName WRITE setEntityName)
    Q_PROPERTY(QString entityType READ getEntityType WRITE setEntityType)
    Q_PROPERTY(QString entityTypeName READ getEntityTypeName WRITE setEntityTypeName)
    Q_PROPERTY(QString orgCpnInfoNo READ getOrgCpnInfoNo WRITE setOrgCpnInfoNo)
    Q_PROPERTY(QString entityRealNo READ getEntityRealNo WRITE setEntityRealNo)
    Q_PROPERTY(QString whsNo READ getWhsNo WRITE setWhsNo)
    Q_PROPERTY(QString whsName READ getWhsName WRITE setWhsName)
    Q_PROPERTY(double stockQuantity READ getStockQuantity WRITE setStockQuantity)
    Q_PROPERTY(QString alarmHi READ getAlarmHi WRITE setAlarmHi)
    Q_PROPERTY(QString alarmLo READ getAlarmLo WRITE setAlarmLo)
    Q_PROPERTY(QString unitNo READ getUnitNo WRITE setUnitNo)
    Q_PROPERTY(QString unitName READ getUnitName WRITE setUnitName)
    Q_PROPERTY(QString memo READ getMemo WRITE setMemo)
public:
    // Leaves the texts null and the quantity 0.0; parent is passed on to the base class.
    explicit WhsAlarmedStockEntity(QObject *parent = nullptr);
    // Takes no parent and gives the base a null one, so the caller has to manage the record's
    // lifetime. The double is argument 11: ten texts come before it and five after.
    WhsAlarmedStockEntity(QString stockNo, QString alarmNo, QString entityNo, QString entityName,
                          QString entityType, QString entityTypeName, QString orgCpnInfoNo,
                          QString entityRealNo, QString whsNo, QString whsName, double stockQuantity,
                          QString alarmHi, QString alarmLo, QString unitNo, QString unitName, QString memo);
    // Overrides a virtual base destructor, so deleting through a YVQDtoObject pointer also
    // releases the texts held here.
    ~WhsAlarmedStockEntity() override;

    // Uses the constructor's argument order. It has no way to leave a field as it was, so use the
    // single setters to change one value.
    void setWhsAlarmedStockEntity(QString stockNo, QString alarmNo, QString entityNo, QString entityName,
                                  QString entityType, QString entityTypeName, QString orgCpnInfoNo,
                                  QString entityRealNo, QString whsNo, QString whsName, double stockQuantity,
                                  QString alarmHi, QString alarmLo, QString unitNo, QString unitName,
                                  QString memo);
    // Needs an existing record to be called on but takes nothing from it: the result is blank, not
    // a copy.
    YVQDtoObject *getInstance() override;

    QString getStockNo() const { return m_stockNo; }
    void setStockNo(const QString &value) { m_stockNo = value; }
    QString getAlarmNo() const { return m_alarmNo; }
    void setAlarmNo(const QString &value) { m_alarmNo = value; }
    QString getEntityNo() const { return m_entityNo; }
    void setEntityNo(const QString &value) { m_entityNo = value; }
    QString getEntityName() const { return m_entityName; }
    void setEntityName(const QString &value) { m_entityName = value; }
    QString getEntityType() const { return m_entityType; }
    // Does not touch entityTypeName; a caller that changes the type must set both to keep them in
    // step.
    void setEntityType(const QString &value) { m_entityType = value; }
    QString getEntityTypeName() const { return m_entityTypeName; }
    void setEntityTypeName(const QString &value) { m_entityTypeName = value; }
    QString getOrgCpnInfoNo() const { return m_orgCpnInfoNo; }
    void setOrgCpnInfoNo(const QString &value) { m_orgCpnInfoNo = value; }
    QString getEntityRealNo() const { return m_entityRealNo; }
    void setEntityRealNo(const QString &value) { m_entityRealNo = value; }
    QString getWhsNo() const { return m_whsNo; }
    void setWhsNo(const QString &value) { m_whsNo = value; }
    QString getWhsName() const { return m_whsName; }
    void setWhsName(const QString &value) { m_whsName = value; }
    double getStockQuantity() const { return m_stockQuantity; }
    void setStockQuantity(const double &value) { m_stockQuantity = value; }
    QString getAlarmHi() const { return m_alarmHi; }
    void setAlarmHi(const QString &value) { m_alarmHi = value; }
    QString getAlarmLo() const { return m_alarmLo; }
    void setAlarmLo(const QString &value) { m_alarmLo = value; }
    QString getUnitNo() const { return m_unitNo; }
    void setUnitNo(const QString &value) { m_unitNo = value; }
    QString getUnitName() const { return m_unitName; }
    void setUnitName(const QString &value) { m_unitName = value; }
    QString getMemo() const { return m_memo; }
    void setMemo(const QString &value) { m_memo = value; }

private:
    QString m_stockNo;
    QString m_alarmNo;
    QString m_entityNo;
    QString m_entityName;
    QString m_entityType;
    QString m_entityTypeName;
    QString m_orgCpnInfoNo;
    QString m_entityRealNo;
    QString m_whsNo;
    QString m_whsName;
    // A double has no default value of its own; without this initialiser a record from getInstance
    // would hold an indeterminate quantity.
    double m_stockQuantity = 0.0;
    QString m_alarmHi;
    QString m_alarmLo;
    QString m_unitNo;
    QString m_unitName;
    QString m_memo;
};

#endif

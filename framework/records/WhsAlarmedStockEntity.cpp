/*
 * Fills and creates a stock record that is plain data. The long constructor hands its values to
 * setWhsAlarmedStockEntity, which overwrites the whole record, so both share one list of
 * assignments. getInstance supplies a blank record through the base type, ready to be filled by
 * setters or properties.
 */
#include "WhsAlarmedStockEntity.h"

WhsAlarmedStockEntity::WhsAlarmedStockEntity(QObject *parent)
    : YVQDtoObject(parent)
{}

WhsAlarmedStockEntity::WhsAlarmedStockEntity(QString stockNo, QString alarmNo, QString entityNo,
                                             QString entityName, QString entityType, QString entityTypeName,
                                             QString orgCpnInfoNo, QString entityRealNo, QString whsNo,
                                             QString whsName, double stockQuantity, QString alarmHi,
                                             QString alarmLo, QString unitNo, QString unitName, QString memo)
    : YVQDtoObject(nullptr)
{
    // Values are forwarded by position: swapping two texts here, such as alarmHi and alarmLo,
    // still compiles and stores each under the other's name.
    setWhsAlarmedStockEntity(stockNo, alarmNo, entityNo, entityName, entityType, entityTypeName, orgCpnInfoNo,
                             entityRealNo, whsNo, whsName, stockQuantity, alarmHi, alarmLo, unitNo, unitName,
                             memo);
}

WhsAlarmedStockEntity::~WhsAlarmedStockEntity() = default;

void WhsAlarmedStockEntity::setWhsAlarmedStockEntity(QString stockNo, QString alarmNo, QString entityNo,
                                                     QString entityName, QString entityType,
                                                     QString entityTypeName, QString orgCpnInfoNo,
                                                     QString entityRealNo, QString whsNo, QString whsName,
                                                     double stockQuantity, QString alarmHi, QString alarmLo,
                                                     QString unitNo, QString unitName, QString memo)
{
    // Replaces rather than merges: an empty argument clears what the field held before.
    m_stockNo = stockNo;
    m_alarmNo = alarmNo;
    m_entityNo = entityNo;
    m_entityName = entityName;
    m_entityType = entityType;
    m_entityTypeName = entityTypeName;
    m_orgCpnInfoNo = orgCpnInfoNo;
    m_entityRealNo = entityRealNo;
    m_whsNo = whsNo;
    m_whsName = whsName;
    m_stockQuantity = stockQuantity;
    m_alarmHi = alarmHi;
    m_alarmLo = alarmLo;
    m_unitNo = unitNo;
    m_unitName = unitName;
    m_memo = memo;
}

YVQDtoObject *WhsAlarmedStockEntity::getInstance()
{
    // The new record has no parent and nothing here keeps a pointer to it, so ownership passes to
    // the caller.
    return new WhsAlarmedStockEntity;
}

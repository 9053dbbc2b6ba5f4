/*
 * Stores a ship material record made of text values and three quantities held as double. The
 * constructor that takes values delegates to the bulk setter, and neither compares the quantities:
 * the record carries the numbers and does not decide whether an alarm is due.
 */
#include "MtrShipMtrAlarm.h"

MtrShipMtrAlarm::MtrShipMtrAlarm(QObject *parent)
    : YVQDtoObject(parent)
{}

// Built without a QObject parent, so it is not deleted along with some other object unless it is
// given one later.
MtrShipMtrAlarm::MtrShipMtrAlarm(QString smcNo, QString shipNo, QString shipNameCn, QString shipNameEn,
                                 QString materialInfoNo, QString stdNo, QString materialInfoName,
                                 QString materialInfoNameEn, QString materialInfoModel,
                                 QString materialInfoModelEn, QString msiCd, QString otherName,
                                 QString otherNameEn, QString unitNo, QString unitName, double mtrWantedNum,
                                 double mtrMinNum, double stockQuantity, QString memo)
    : YVQDtoObject(nullptr)
{
    // The three doubles follow each other as wanted, minimum and stock. Exchanging them compiles,
    // and 10, 5, 3 passed as 3, 5, 10 would turn a shortage into a full stock.
    setMtrShipMtrAlarm(smcNo, shipNo, shipNameCn, shipNameEn, materialInfoNo, stdNo, materialInfoName,
                       materialInfoNameEn, materialInfoModel, materialInfoModelEn, msiCd, otherName,
                       otherNameEn, unitNo, unitName, mtrWantedNum, mtrMinNum, stockQuantity, memo);
}

MtrShipMtrAlarm::~MtrShipMtrAlarm() = default;

void MtrShipMtrAlarm::setMtrShipMtrAlarm(QString smcNo, QString shipNo, QString shipNameCn,
                                         QString shipNameEn, QString materialInfoNo, QString stdNo,
                                         QString materialInfoName, QString materialInfoNameEn,
                                         QString materialInfoModel, QString materialInfoModelEn,
                                         QString msiCd, QString otherName, QString otherNameEn,
                                         QString unitNo, QString unitName, double mtrWantedNum,
                                         double mtrMinNum, double stockQuantity, QString memo)
{
    m_smcNo = smcNo;
    m_shipNo = shipNo;
    m_shipNameCn = shipNameCn;
    m_shipNameEn = shipNameEn;
    m_materialInfoNo = materialInfoNo;
    m_stdNo = stdNo;
    m_materialInfoName = materialInfoName;
    m_materialInfoNameEn = materialInfoNameEn;
    m_materialInfoModel = materialInfoModel;
    m_materialInfoModelEn = materialInfoModelEn;
    m_msiCd = msiCd;
    m_otherName = otherName;
    m_otherNameEn = otherNameEn;
    m_unitNo = unitNo;
    m_unitName = unitName;
    m_mtrWantedNum = mtrWantedNum;
    m_mtrMinNum = mtrMinNum;
    m_stockQuantity = stockQuantity;
    m_memo = memo;
}

YVQDtoObject *MtrShipMtrAlarm::getInstance()
{
    // The new object has null texts and zero quantities, whatever this record holds, and belongs
    // to whoever receives it.
    return new MtrShipMtrAlarm;
}

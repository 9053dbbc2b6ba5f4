/*
 * Builds and fills the stock alarm record, which carries a ship, a part and three quantities. The
 * value-taking constructor hands its arguments to the same setter that refills an existing record,
 * so a new field has to be added to both parameter lists and to the call between them. Nothing
 * here compares the quantities; they are stored as they arrive.
 */
#include "PrtShipPartAlarm.h"

PrtShipPartAlarm::PrtShipPartAlarm(QObject *parent)
    : YVQDtoObject(parent)
{}

// The record starts without a parent, so its creator must delete it or parent it later.
PrtShipPartAlarm::PrtShipPartAlarm(QString spcNo, QString shipNo, QString shipNameCn, QString shipNameEn,
                                   QString prtNo, QString prtName, QString prtNameEn, QString stdNo,
                                   QString stdName, QString prtModel, QString prtModelEn, QString otherName,
                                   QString otherNameEn, QString partCd, QString unitNo, QString unitName,
                                   double prtWantedNum, double prtMinNum, double stockQuantity, QString memo)
    : YVQDtoObject(nullptr)
{
    setPrtShipPartAlarm(spcNo, shipNo, shipNameCn, shipNameEn, prtNo, prtName, prtNameEn, stdNo, stdName,
                        prtModel, prtModelEn, otherName, otherNameEn, partCd, unitNo, unitName, prtWantedNum,
                        prtMinNum, stockQuantity, memo);
}

PrtShipPartAlarm::~PrtShipPartAlarm() = default;

// Overwrites every field, so a reused record keeps nothing from its former contents. The three
// quantities are neighbouring doubles in the order wanted, minimum, stock: passing 10, 4, 2 stores
// a minimum of 4 and a stock of 2, and swapping them would raise no compile error.
void PrtShipPartAlarm::setPrtShipPartAlarm(QString spcNo, QString shipNo, QString shipNameCn,
                                           QString shipNameEn, QString prtNo, QString prtName,
                                           QString prtNameEn, QString stdNo, QString stdName,
                                           QString prtModel, QString prtModelEn, QString otherName,
                                           QString otherNameEn, QString partCd, QString unitNo,
                                           QString unitName, double prtWantedNum, double prtMinNum,
                                           double stockQuantity, QString memo)
{
    m_spcNo = spcNo;
    m_shipNo = shipNo;
    m_shipNameCn = shipNameCn;
    m_shipNameEn = shipNameEn;
    m_prtNo = prtNo;
    m_prtName = prtName;
    m_prtNameEn = prtNameEn;
    m_stdNo = stdNo;
    m_stdName = stdName;
    m_prtModel = prtModel;
    m_prtModelEn = prtModelEn;
    m_otherName = otherName;
    m_otherNameEn = otherNameEn;
    m_partCd = partCd;
    m_unitNo = unitNo;
    m_unitName = unitName;
    m_prtWantedNum = prtWantedNum;
    m_prtMinNum = prtMinNum;
    m_stockQuantity = stockQuantity;
    m_memo = memo;
}

// The new record has empty texts and zero quantities whatever this one holds, and no parent to
// delete it.
YVQDtoObject *PrtShipPartAlarm::getInstance()
{
    return new PrtShipPartAlarm;
}

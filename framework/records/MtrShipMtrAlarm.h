/*
 * Declares a record of nineteen values, sixteen texts and three double quantities, each open to
 * direct calls and to access by property name. Both routes use the same inline accessors, which
 * pass the values through unchanged. Nothing ties the fields together: setting one quantity does
 * not touch the others, and no signal reports the change. Code that shows a record must therefore
 * read it again after an update.
 */
#ifndef MTRSHIPMTRALARM_H
#define MTRSHIPMTRALARM_H

#include <YVQDtoObject.h>

#include <QString>

// One material stock alarm of a ship, as the home page lists it.
// Kept private to the framework library (no export), so the record library's class of the
// same name never stands in for it.
class MtrShipMtrAlarm : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString smcNo READ getSmcNo WRITE setSmcNo)
    Q_PROPERTY(QString shipNo READ getShipNo WRITE setShipNo)
    Q_PROPERTY(QString shipNameCn READ getShipNameCn WRITE setShipNameCn)
    Q_PROPERTY(QString shipNameEn READ getShipNameEn WRITE setShipNameEn)
    Q_PROPERTY(QString materialInfoNo READ getMaterialInfoNo WRITE setMaterialInfoNo)
    Q_PROPERTY(QString stdNo READ getStdNo WRITE setStdNo)
    Q_PROPERTY(QString materialInfoName READ getMaterialInfoName WRITE setMaterialInfoName)
    Q_PROPERTY(QString materialInfoNameEn READ getMaterialInfoNameEn WRITE setMaterialInfoNameEn)
    Q_PROPERTY(QString materialInfoModel READ getMaterialInfoModel WRITE setMaterialInfoModel)
    Q_PROPERTY(QString materialInfoModelEn READ getMaterialInfoModelEn WRITE setMaterialInfoModelEn)
    Q_PROPERTY(QString msiCd READ getMsiCd WRITE setMsiCd)
    Q_PROPERTY(QString otherName READ getOtherName WRITE setOtherName)
    Q_PROPERTY(QString otherNameEn READ getOtherNameEn WRITE setOtherNameEn)
    Q_PROPERTY(QString unitNo READ getUnitNo WRITE setUnitNo)
    Q_PROPERTY(QString unitName READ getUnitName WRITE setUnitName)
    Q_PROPERTY(double mtrWantedNum READ getMtrWantedNum WRITE setMtrWantedNum)
    Q_PROPERTY(double mtrMinNum READ getMtrMinNum WRITE setMtrMinNum)
    Q_PROPERTY(double stockQuantity READ getStockQuantity WRITE setStockQuantity)
    Q_PROPERTY(QString memo READ getMemo WRITE setMemo)
public:
    // Serves as the default constructor too. A record made this way has null strings and
    // quantities of 0.0, ready to be filled field by field.
    explicit MtrShipMtrAlarm(QObject *parent = nullptr);
    // Sets the values but no parent, so a heap object needs an owner; the constructor above is the
    // one that can take a parent directly.
    MtrShipMtrAlarm(QString smcNo, QString shipNo, QString shipNameCn, QString shipNameEn,
                    QString materialInfoNo, QString stdNo, QString materialInfoName,
                    QString materialInfoNameEn, QString materialInfoModel, QString materialInfoModelEn,
                    QString msiCd, QString otherName, QString otherNameEn, QString unitNo, QString unitName,
                    double mtrWantedNum, double mtrMinNum, double stockQuantity, QString memo);
    ~MtrShipMtrAlarm() override;

    // Writes all nineteen fields, so a partial update is better done with the single setters.
    // Passing 0 for a quantity stores 0 and does not keep the old number.
    void setMtrShipMtrAlarm(QString smcNo, QString shipNo, QString shipNameCn, QString shipNameEn,
                            QString materialInfoNo, QString stdNo, QString materialInfoName,
                            QString materialInfoNameEn, QString materialInfoModel,
                            QString materialInfoModelEn, QString msiCd, QString otherName,
                            QString otherNameEn, QString unitNo, QString unitName, double mtrWantedNum,
                            double mtrMinNum, double stockQuantity, QString memo);
    // A fresh record on each call, typed as the base class, so code can produce more records of
    // this kind without naming the class.
    YVQDtoObject *getInstance() override;

    QString getSmcNo() const { return m_smcNo; }
    void setSmcNo(const QString &value) { m_smcNo = value; }
    QString getShipNo() const { return m_shipNo; }
    void setShipNo(const QString &value) { m_shipNo = value; }
    // The Chinese and English names are separate values with no fallback between them. If just one
    // was set, the other getter returns a null string, and the caller has to choose.
    QString getShipNameCn() const { return m_shipNameCn; }
    void setShipNameCn(const QString &value) { m_shipNameCn = value; }
    QString getShipNameEn() const { return m_shipNameEn; }
    void setShipNameEn(const QString &value) { m_shipNameEn = value; }
    QString getMaterialInfoNo() const { return m_materialInfoNo; }
    void setMaterialInfoNo(const QString &value) { m_materialInfoNo = value; }
    QString getStdNo() const { return m_stdNo; }
    void setStdNo(const QString &value) { m_stdNo = value; }
    QString getMaterialInfoName() const { return m_materialInfoName; }
    void setMaterialInfoName(const QString &value) { m_materialInfoName = value; }
    QString getMaterialInfoNameEn() const { return m_materialInfoNameEn; }
    void setMaterialInfoNameEn(const QString &value) { m_materialInfoNameEn = value; }
    QString getMaterialInfoModel() const { return m_materialInfoModel; }
    void setMaterialInfoModel(const QString &value) { m_materialInfoModel = value; }
    QString getMaterialInfoModelEn() const { return m_materialInfoModelEn; }
    void setMaterialInfoModelEn(const QString &value) { m_materialInfoModelEn = value; }
    QString getMsiCd() const { return m_msiCd; }
    void setMsiCd(const QString &value) { m_msiCd = value; }
    QString getOtherName() const { return m_otherName; }
    void setOtherName(const QString &value) { m_otherName = value; }
    QString getOtherNameEn() const { return m_otherNameEn; }
    void setOtherNameEn(const QString &value) { m_otherNameEn = value; }
    QString getUnitNo() const { return m_unitNo; }
    void setUnitNo(const QString &value) { m_unitNo = value; }
    QString getUnitName() const { return m_unitName; }
    void setUnitName(const QString &value) { m_unitName = value; }
    // A double allows fractional amounts such as 2.5. Sums of such values can carry rounding
    // errors, so compare calculated amounts with a tolerance and not with ==.
    double getMtrWantedNum() const { return m_mtrWantedNum; }
    void setMtrWantedNum(const double &value) { m_mtrWantedNum = value; }
    double getMtrMinNum() const { return m_mtrMinNum; }
    // Accepts any double, including negative numbers and NaN. A NaN would make every later < or >
    // comparison with this value false.
    void setMtrMinNum(const double &value) { m_mtrMinNum = value; }
    double getStockQuantity() const { return m_stockQuantity; }
    void setStockQuantity(const double &value) { m_stockQuantity = value; }
    QString getMemo() const { return m_memo; }
    void setMemo(const QString &value) { m_memo = value; }

private:
    // The text members need no initialiser, since QString starts out null by itself.
    QString m_smcNo;
    QString m_shipNo;
    QString m_shipNameCn;
    QString m_shipNameEn;
    QString m_materialInfoNo;
    QString m_stdNo;
    QString m_materialInfoName;
    QString m_materialInfoNameEn;
    QString m_materialInfoModel;
    QString m_materialInfoModelEn;
    QString m_msiCd;
    QString m_otherName;
    QString m_otherNameEn;
    QString m_unitNo;
    QString m_unitName;
    // The initialisers matter because a plain double member is otherwise left indeterminate by the
    // constructor that takes just a parent. A zero is ambiguous, though: after setMtrMinNum(5) on
    // a new record, getStockQuantity() returns 0.0, which looks the same as a stock that was
    // really set to zero.
    double m_mtrWantedNum = 0.0;
    double m_mtrMinNum = 0.0;
    double m_stockQuantity = 0.0;
    QString m_memo;
};

#endif

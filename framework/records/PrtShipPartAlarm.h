/*
 * Holds the values of one alarm row and exposes each of them as a Qt property, so a row can be
 * read and written by property name as well as through its typed accessors. Each property passes
 * through its getter and setter to one private field, and the accessors do no checking or
 * conversion. Adding a value therefore means adding the property, the accessor pair, the field,
 * and a place in the long constructor and the bulk setter. No property has a NOTIFY signal, so a
 * view that already shows a record is not told when a value changes.
 */
#ifndef PRTSHIPPARTALARM_H
#define PRTSHIPPARTALARM_H

#include <YVQDtoObject.h>

#include <QString>

// One spare-part stock alarm of a ship, as the home page lists it.
// Kept private to the framework library (no export), so the record library's class of the
// same name never stands in for it.
class PrtShipPartAlarm : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString spcNo READ getSpcNo WRITE setSpcNo)
    Q_PROPERTY(QString shipNo READ getShipNo WRITE setShipNo)
    Q_PROPERTY(QString shipNameCn READ getShipNameCn WRITE setShipNameCn)
    Q_PROPERTY(QString shipNameEn READ getShipNameEn WRITE setShipNameEn)
    Q_PROPERTY(QString prtNo READ getPrtNo WRITE setPrtNo)
    Q_PROPERTY(QString prtName READ getPrtName WRITE setPrtName)
    Q_PROPERTY(QString prtNameEn READ getPrtNameEn WRITE setPrtNameEn)
    Q_PROPERTY(QString stdNo READ getStdNo WRITE setStdNo)
    Q_PROPERTY(QString stdName READ getStdName WRITE setStdName)
    Q_PROPERTY(QString prtModel READ getPrtModel WRITE setPrtModel)
    Q_PROPERTY(QString prtModelEn READ getPrtModelEn WRITE setPrtModelEn)
    Q_PROPERTY(QString otherName READ getOtherName WRITE setOtherName)
    Q_PROPERTY(QString otherNameEn READ getOtherNameEn WRITE setOtherNameEn)
    Q_PROPERTY(QString partCd READ getPartCd WRITE setPartCd)
    Q_PROPERTY(QString unitNo READ getUnitNo WRITE setUnitNo)
    Q_PROPERTY(QString unitName READ getUnitName WRITE setUnitName)
    Q_PROPERTY(double prtWantedNum READ getPrtWantedNum WRITE setPrtWantedNum)
    Q_PROPERTY(double prtMinNum READ getPrtMinNum WRITE setPrtMinNum)
    Q_PROPERTY(double stockQuantity READ getStockQuantity WRITE setStockQuantity)
    Q_PROPERTY(QString memo READ getMemo WRITE setMemo)
public:
    // Creates a blank record: null strings and quantities of 0.0. With a parent, Qt deletes the
    // record together with that parent; explicit keeps a plain QObject pointer from turning into a
    // record unnoticed.
    explicit PrtShipPartAlarm(QObject *parent = nullptr);
    // Takes the values in the same order as setPrtShipPartAlarm, to which it passes them; keep
    // both lists in step.
    PrtShipPartAlarm(QString spcNo, QString shipNo, QString shipNameCn, QString shipNameEn, QString prtNo,
                     QString prtName, QString prtNameEn, QString stdNo, QString stdName, QString prtModel,
                     QString prtModelEn, QString otherName, QString otherNameEn, QString partCd,
                     QString unitNo, QString unitName, double prtWantedNum, double prtMinNum,
                     double stockQuantity, QString memo);
    // Since this overrides a virtual base destructor, a record may be deleted through the
    // YVQDtoObject pointer that getInstance returns.
    ~PrtShipPartAlarm() override;

    // Replaces the whole row in one call; use the single setters to change one value and leave the
    // rest alone.
    void setPrtShipPartAlarm(QString spcNo, QString shipNo, QString shipNameCn, QString shipNameEn,
                             QString prtNo, QString prtName, QString prtNameEn, QString stdNo,
                             QString stdName, QString prtModel, QString prtModelEn, QString otherName,
                             QString otherNameEn, QString partCd, QString unitNo, QString unitName,
                             double prtWantedNum, double prtMinNum, double stockQuantity, QString memo);
    // Lets code that only knows the base type obtain another record of this class. The result
    // comes back as a base pointer, so reach the fields through property names or a qobject_cast.
    YVQDtoObject *getInstance() override;

    QString getSpcNo() const { return m_spcNo; }
    void setSpcNo(const QString &value) { m_spcNo = value; }
    QString getShipNo() const { return m_shipNo; }
    void setShipNo(const QString &value) { m_shipNo = value; }
    QString getShipNameCn() const { return m_shipNameCn; }
    void setShipNameCn(const QString &value) { m_shipNameCn = value; }
    QString getShipNameEn() const { return m_shipNameEn; }
    void setShipNameEn(const QString &value) { m_shipNameEn = value; }
    QString getPrtNo() const { return m_prtNo; }
    void setPrtNo(const QString &value) { m_prtNo = value; }
    QString getPrtName() const { return m_prtName; }
    void setPrtName(const QString &value) { m_prtName = value; }
    QString getPrtNameEn() const { return m_prtNameEn; }
    void setPrtNameEn(const QString &value) { m_prtNameEn = value; }
    QString getStdNo() const { return m_stdNo; }
    void setStdNo(const QString &value) { m_stdNo = value; }
    QString getStdName() const { return m_stdName; }
    void setStdName(const QString &value) { m_stdName = value; }
    QString getPrtModel() const { return m_prtModel; }
    void setPrtModel(const QString &value) { m_prtModel = value; }
    QString getPrtModelEn() const { return m_prtModelEn; }
    void setPrtModelEn(const QString &value) { m_prtModelEn = value; }
    QString getOtherName() const { return m_otherName; }
    void setOtherName(const QString &value) { m_otherName = value; }
    QString getOtherNameEn() const { return m_otherNameEn; }
    void setOtherNameEn(const QString &value) { m_otherNameEn = value; }
    QString getPartCd() const { return m_partCd; }
    void setPartCd(const QString &value) { m_partCd = value; }
    QString getUnitNo() const { return m_unitNo; }
    void setUnitNo(const QString &value) { m_unitNo = value; }
    QString getUnitName() const { return m_unitName; }
    void setUnitName(const QString &value) { m_unitName = value; }
    double getPrtWantedNum() const { return m_prtWantedNum; }
    // Accepts any double, including negative or fractional ones, and does not compare it with the
    // minimum or the stock.
    void setPrtWantedNum(const double &value) { m_prtWantedNum = value; }
    double getPrtMinNum() const { return m_prtMinNum; }
    void setPrtMinNum(const double &value) { m_prtMinNum = value; }
    double getStockQuantity() const { return m_stockQuantity; }
    // Changing the stock leaves the other two quantities as they are, and nothing here decides
    // whether the alarm still applies.
    void setStockQuantity(const double &value) { m_stockQuantity = value; }
    QString getMemo() const { return m_memo; }
    void setMemo(const QString &value) { m_memo = value; }

private:
    QString m_spcNo;
    QString m_shipNo;
    QString m_shipNameCn;
    QString m_shipNameEn;
    QString m_prtNo;
    QString m_prtName;
    QString m_prtNameEn;
    QString m_stdNo;
    QString m_stdName;
    QString m_prtModel;
    QString m_prtModelEn;
    QString m_otherName;
    QString m_otherNameEn;
    QString m_partCd;
    QString m_unitNo;
    QString m_unitName;
    // The three initialisers matter because a plain double member would otherwise hold an
    // undefined value in a blank record. They also mean that 0.0 may be a real quantity or one
    // that was never set; the record cannot tell the two apart.
    double m_prtWantedNum = 0.0;
    double m_prtMinNum = 0.0;
    double m_stockQuantity = 0.0;
    QString m_memo;
};

#endif

/*
 * Declares a record of one certificate check that can be handled in two ways: through typed C++
 * accessors, or by property name through Qt's meta-object system. Both ways end in the same
 * private members, because the properties name these getters and setters as their READ and WRITE
 * functions. A record is either filled in one go by the value constructor or
 * setCrtCompleteChkInfo, or created blank and filled field by field. The setters store what they
 * get without checking it and emit no signal, so a view showing a record has to be refreshed by
 * other means.
 */
#ifndef CRTCOMPLETECHKINFO_H
#define CRTCOMPLETECHKINFO_H

#include <YVQDtoObject.h>

#include <QDate>
#include <QString>

// One certificate check (survey) that falls due, as the home page lists it.
// Kept private to the framework library (no export), so the record library's class of the
// same name never stands in for it.
class CrtCompleteChkInfo : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString crtChkInfoNo READ getCrtChkInfoNo WRITE setCrtChkInfoNo)
    Q_PROPERTY(QString crtOrgNo READ getCrtOrgNo WRITE setCrtOrgNo)
    Q_PROPERTY(QString crtOrgName READ getCrtOrgName WRITE setCrtOrgName)
    Q_PROPERTY(QString crtChkTypeNo READ getCrtChkTypeNo WRITE setCrtChkTypeNo)
    Q_PROPERTY(QString crtChkTypeName READ getCrtChkTypeName WRITE setCrtChkTypeName)
    Q_PROPERTY(QString crtChkStatusNo READ getCrtChkStatusNo WRITE setCrtChkStatusNo)
    Q_PROPERTY(QString crtChkStatusName READ getCrtChkStatusName WRITE setCrtChkStatusName)
    Q_PROPERTY(QString crtNo READ getCrtNo WRITE setCrtNo)
    Q_PROPERTY(QString crtName READ getCrtName WRITE setCrtName)
    Q_PROPERTY(QString crtNameEn READ getCrtNameEn WRITE setCrtNameEn)
    Q_PROPERTY(QString crtOwnerName READ getCrtOwnerName WRITE setCrtOwnerName)
    Q_PROPERTY(QString stdNo READ getStdNo WRITE setStdNo)
    Q_PROPERTY(QString stdName READ getStdName WRITE setStdName)
    Q_PROPERTY(QString stdNameEn READ getStdNameEn WRITE setStdNameEn)
    Q_PROPERTY(QString dictId READ getDictId WRITE setDictId)
    Q_PROPERTY(QString dictName READ getDictName WRITE setDictName)
    Q_PROPERTY(QString crtChkPeople READ getCrtChkPeople WRITE setCrtChkPeople)
    Q_PROPERTY(QString crtChkFrequency READ getCrtChkFrequency WRITE setCrtChkFrequency)
    Q_PROPERTY(QString crtChkFrequencyUnit READ getCrtChkFrequencyUnit WRITE setCrtChkFrequencyUnit)
    Q_PROPERTY(QString frequencyUnitName READ getFrequencyUnitName WRITE setFrequencyUnitName)
    Q_PROPERTY(QDate crtChkLastInspDate READ getCrtChkLastInspDate WRITE setCrtChkLastInspDate)
    Q_PROPERTY(QDate crtChkNextDate READ getCrtChkNextDate WRITE setCrtChkNextDate)
    Q_PROPERTY(QString crtChkAddr READ getCrtChkAddr WRITE setCrtChkAddr)
    Q_PROPERTY(QString crtChkSuggest READ getCrtChkSuggest WRITE setCrtChkSuggest)
    Q_PROPERTY(QString crtChkBerr READ getCrtChkBerr WRITE setCrtChkBerr)
    Q_PROPERTY(QString crtChkFerr READ getCrtChkFerr WRITE setCrtChkFerr)
    Q_PROPERTY(QString crtChkFerrUnit READ getCrtChkFerrUnit WRITE setCrtChkFerrUnit)
    Q_PROPERTY(QString ferrUnitName READ getFerrUnitName WRITE setFerrUnitName)
public:
    // With the default argument this is also the constructor that getInstance uses; it leaves the
    // texts and dates null. Being explicit, it keeps a bare QObject pointer from turning into a
    // record unnoticed.
    explicit CrtCompleteChkInfo(QObject *parent = nullptr);
    // The order is that of the properties and the private members, which makes a long call easier
    // to check. The two QDate parameters, in places 21 and 22, are the one spot where a shifted
    // argument list fails to compile, since QString and QDate don't convert into each other.
    CrtCompleteChkInfo(QString crtChkInfoNo, QString crtOrgNo, QString crtOrgName, QString crtChkTypeNo,
                       QString crtChkTypeName, QString crtChkStatusNo, QString crtChkStatusName,
                       QString crtNo, QString crtName, QString crtNameEn, QString crtOwnerName, QString stdNo,
                       QString stdName, QString stdNameEn, QString dictId, QString dictName,
                       QString crtChkPeople, QString crtChkFrequency, QString crtChkFrequencyUnit,
                       QString frequencyUnitName, QDate crtChkLastInspDate, QDate crtChkNextDate,
                       QString crtChkAddr, QString crtChkSuggest, QString crtChkBerr, QString crtChkFerr,
                       QString crtChkFerrUnit, QString ferrUnitName);
    // Overrides a virtual destructor, so a record may be deleted through the YVQDtoObject pointer
    // that getInstance returns. The members are values and release themselves.
    ~CrtCompleteChkInfo() override;

    // Replaces all 28 members at once, so an argument left empty wipes the old value instead of
    // keeping it. If crtName holds "A" and the call passes an empty QString for it, the name is
    // empty afterwards. To change one field and keep the rest, use its own setter.
    void setCrtCompleteChkInfo(QString crtChkInfoNo, QString crtOrgNo, QString crtOrgName,
                               QString crtChkTypeNo, QString crtChkTypeName, QString crtChkStatusNo,
                               QString crtChkStatusName, QString crtNo, QString crtName, QString crtNameEn,
                               QString crtOwnerName, QString stdNo, QString stdName, QString stdNameEn,
                               QString dictId, QString dictName, QString crtChkPeople,
                               QString crtChkFrequency, QString crtChkFrequencyUnit,
                               QString frequencyUnitName, QDate crtChkLastInspDate, QDate crtChkNextDate,
                               QString crtChkAddr, QString crtChkSuggest, QString crtChkBerr,
                               QString crtChkFerr, QString crtChkFerrUnit, QString ferrUnitName);
    // Lets code that holds some YVQDtoObject make another record of the same concrete type without
    // naming the class. Despite the name there is no shared instance: two calls give two separate
    // objects, and both have to be released.
    YVQDtoObject *getInstance() override;

    // The getters return copies, so changing the returned string doesn't touch the record. For
    // QString such a copy is cheap, because the text is shared until one side is modified.
    QString getCrtChkInfoNo() const { return m_crtChkInfoNo; }
    void setCrtChkInfoNo(const QString &value) { m_crtChkInfoNo = value; }
    QString getCrtOrgNo() const { return m_crtOrgNo; }
    void setCrtOrgNo(const QString &value) { m_crtOrgNo = value; }
    QString getCrtOrgName() const { return m_crtOrgName; }
    void setCrtOrgName(const QString &value) { m_crtOrgName = value; }
    // The type, like the status below, is kept as a number and a name in separate fields. Nothing
    // ties the pair together, so code that changes one has to set the other as well.
    QString getCrtChkTypeNo() const { return m_crtChkTypeNo; }
    void setCrtChkTypeNo(const QString &value) { m_crtChkTypeNo = value; }
    QString getCrtChkTypeName() const { return m_crtChkTypeName; }
    void setCrtChkTypeName(const QString &value) { m_crtChkTypeName = value; }
    QString getCrtChkStatusNo() const { return m_crtChkStatusNo; }
    void setCrtChkStatusNo(const QString &value) { m_crtChkStatusNo = value; }
    QString getCrtChkStatusName() const { return m_crtChkStatusName; }
    void setCrtChkStatusName(const QString &value) { m_crtChkStatusName = value; }
    QString getCrtNo() const { return m_crtNo; }
    void setCrtNo(const QString &value) { m_crtNo = value; }
    QString getCrtName() const { return m_crtName; }
    void setCrtName(const QString &value) { m_crtName = value; }
    // The English name is independent of crtName: if it is empty the getter returns it empty and
    // doesn't fall back to the other name.
    QString getCrtNameEn() const { return m_crtNameEn; }
    void setCrtNameEn(const QString &value) { m_crtNameEn = value; }
    QString getCrtOwnerName() const { return m_crtOwnerName; }
    void setCrtOwnerName(const QString &value) { m_crtOwnerName = value; }
    QString getStdNo() const { return m_stdNo; }
    void setStdNo(const QString &value) { m_stdNo = value; }
    QString getStdName() const { return m_stdName; }
    void setStdName(const QString &value) { m_stdName = value; }
    QString getStdNameEn() const { return m_stdNameEn; }
    void setStdNameEn(const QString &value) { m_stdNameEn = value; }
    QString getDictId() const { return m_dictId; }
    void setDictId(const QString &value) { m_dictId = value; }
    QString getDictName() const { return m_dictName; }
    void setDictName(const QString &value) { m_dictName = value; }
    QString getCrtChkPeople() const { return m_crtChkPeople; }
    void setCrtChkPeople(const QString &value) { m_crtChkPeople = value; }
    // The frequency is text, not a number. Convert it before calculating or sorting: compared as
    // strings, "12" comes before "6".
    QString getCrtChkFrequency() const { return m_crtChkFrequency; }
    void setCrtChkFrequency(const QString &value) { m_crtChkFrequency = value; }
    QString getCrtChkFrequencyUnit() const { return m_crtChkFrequencyUnit; }
    void setCrtChkFrequencyUnit(const QString &value) { m_crtChkFrequencyUnit = value; }
    // The property is called frequencyUnitName, without the crtChk prefix of the unit it goes
    // with. Access by name needs this exact spelling.
    QString getFrequencyUnitName() const { return m_frequencyUnitName; }
    void setFrequencyUnitName(const QString &value) { m_frequencyUnitName = value; }
    // Check isValid() before formatting or calculating with this date. A record from the default
    // constructor returns a null QDate here, whose toString() is empty.
    QDate getCrtChkLastInspDate() const { return m_crtChkLastInspDate; }
    void setCrtChkLastInspDate(const QDate &value) { m_crtChkLastInspDate = value; }
    QDate getCrtChkNextDate() const { return m_crtChkNextDate; }
    // The next date is stored, not derived: changing the last date, the frequency or its unit
    // leaves it as it was.
    void setCrtChkNextDate(const QDate &value) { m_crtChkNextDate = value; }
    QString getCrtChkAddr() const { return m_crtChkAddr; }
    void setCrtChkAddr(const QString &value) { m_crtChkAddr = value; }
    QString getCrtChkSuggest() const { return m_crtChkSuggest; }
    void setCrtChkSuggest(const QString &value) { m_crtChkSuggest = value; }
    // Also text, so an empty value can be told apart from "0", which a plain number couldn't
    // express.
    QString getCrtChkBerr() const { return m_crtChkBerr; }
    void setCrtChkBerr(const QString &value) { m_crtChkBerr = value; }
    QString getCrtChkFerr() const { return m_crtChkFerr; }
    void setCrtChkFerr(const QString &value) { m_crtChkFerr = value; }
    QString getCrtChkFerrUnit() const { return m_crtChkFerrUnit; }
    void setCrtChkFerrUnit(const QString &value) { m_crtChkFerrUnit = value; }
    // Like frequencyUnitName, this name lacks the crtChk prefix, although it stands beside
    // crtChkFerrUnit.
    QString getFerrUnitName() const { return m_ferrUnitName; }
    void setFerrUnitName(const QString &value) { m_ferrUnitName = value; }

private:
    // The members follow the parameter order of the bulk setter. A new field needs a member, an
    // accessor pair and a property, plus a place in both long parameter lists, in the
    // constructor's forwarding call and among the setter's assignments.
    QString m_crtChkInfoNo;
    QString m_crtOrgNo;
    QString m_crtOrgName;
    QString m_crtChkTypeNo;
    QString m_crtChkTypeName;
    QString m_crtChkStatusNo;
    QString m_crtChkStatusName;
    QString m_crtNo;
    QString m_crtName;
    QString m_crtNameEn;
    QString m_crtOwnerName;
    QString m_stdNo;
    QString m_stdName;
    QString m_stdNameEn;
    QString m_dictId;
    QString m_dictName;
    QString m_crtChkPeople;
    QString m_crtChkFrequency;
    QString m_crtChkFrequencyUnit;
    QString m_frequencyUnitName;
    // QDate starts out null by itself, so no initializer is needed for a blank record to be well
    // defined.
    QDate m_crtChkLastInspDate;
    QDate m_crtChkNextDate;
    QString m_crtChkAddr;
    QString m_crtChkSuggest;
    QString m_crtChkBerr;
    QString m_crtChkFerr;
    QString m_crtChkFerrUnit;
    QString m_ferrUnitName;
};

#endif

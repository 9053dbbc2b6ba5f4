/*
 * Carries one work order as 46 independent values: 41 texts and five dates. Each value has a
 * private member, a getter, a setter and a Qt property that ties the two accessors to a name. Data
 * can arrive in one positional call or field by field, and readers take it out through the getters
 * or by property name. A new field therefore needs its property, accessors and member here, and a
 * place in the long constructor and bulk setter if it is to travel with the rest. No setter
 * touches a second field or emits a signal.
 */
#ifndef WOSWORKORDERLIST_H
#define WOSWORKORDERLIST_H

#include <YVQDtoObject.h>

#include <QDate>
#include <QString>

// One work order of the user, as the home page lists it.
// Kept private to the framework library (no export), so the record library's class of the
// same name never stands in for it.
class WosWorkOrderList : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString woNo READ getWoNo WRITE setWoNo)
    Q_PROPERTY(QString woStatusCd READ getWoStatusCd WRITE setWoStatusCd)
    Q_PROPERTY(QString woStatusName READ getWoStatusName WRITE setWoStatusName)
    Q_PROPERTY(QString woStatusNameEn READ getWoStatusNameEn WRITE setWoStatusNameEn)
    Q_PROPERTY(QString shipDutiesNo READ getShipDutiesNo WRITE setShipDutiesNo)
    Q_PROPERTY(QString shipDutiesName READ getShipDutiesName WRITE setShipDutiesName)
    Q_PROPERTY(QString shipDutiesNameEn READ getShipDutiesNameEn WRITE setShipDutiesNameEn)
    Q_PROPERTY(QString shipNo READ getShipNo WRITE setShipNo)
    Q_PROPERTY(QString shipCd READ getShipCd WRITE setShipCd)
    Q_PROPERTY(QString shipNameCn READ getShipNameCn WRITE setShipNameCn)
    Q_PROPERTY(QString shipNameEn READ getShipNameEn WRITE setShipNameEn)
    Q_PROPERTY(QString woSrcCd READ getWoSrcCd WRITE setWoSrcCd)
    Q_PROPERTY(QString woSrcName READ getWoSrcName WRITE setWoSrcName)
    Q_PROPERTY(QString woSrcNameEn READ getWoSrcNameEn WRITE setWoSrcNameEn)
    Q_PROPERTY(QString woCd READ getWoCd WRITE setWoCd)
    Q_PROPERTY(QString compNo READ getCompNo WRITE setCompNo)
    Q_PROPERTY(QString compName READ getCompName WRITE setCompName)
    Q_PROPERTY(QString compNameEn READ getCompNameEn WRITE setCompNameEn)
    Q_PROPERTY(QString pmsCd READ getPmsCd WRITE setPmsCd)
    Q_PROPERTY(QString pmsNmCn READ getPmsNmCn WRITE setPmsNmCn)
    Q_PROPERTY(QString jobClassCd READ getJobClassCd WRITE setJobClassCd)
    Q_PROPERTY(QString jobClassName READ getJobClassName WRITE setJobClassName)
    Q_PROPERTY(QString jobClassNameEn READ getJobClassNameEn WRITE setJobClassNameEn)
    Q_PROPERTY(QString jobTypeCd READ getJobTypeCd WRITE setJobTypeCd)
    Q_PROPERTY(QString jobTypeName READ getJobTypeName WRITE setJobTypeName)
    Q_PROPERTY(QString jobTypeNameEn READ getJobTypeNameEn WRITE setJobTypeNameEn)
    Q_PROPERTY(QString woSrcNo READ getWoSrcNo WRITE setWoSrcNo)
    Q_PROPERTY(QString woName READ getWoName WRITE setWoName)
    Q_PROPERTY(QString woNameEn READ getWoNameEn WRITE setWoNameEn)
    Q_PROPERTY(QString woDept READ getWoDept WRITE setWoDept)
    Q_PROPERTY(QString stdName READ getStdName WRITE setStdName)
    Q_PROPERTY(QString woCreatorNo READ getWoCreatorNo WRITE setWoCreatorNo)
    Q_PROPERTY(QString empName READ getEmpName WRITE setEmpName)
    Q_PROPERTY(QDate woCreateDate READ getWoCreateDate WRITE setWoCreateDate)
    Q_PROPERTY(QString woExecPersonNo READ getWoExecPersonNo WRITE setWoExecPersonNo)
    Q_PROPERTY(QString woExecPerson READ getWoExecPerson WRITE setWoExecPerson)
    Q_PROPERTY(QDate woPlanDate READ getWoPlanDate WRITE setWoPlanDate)
    Q_PROPERTY(QDate woArrangeDate READ getWoArrangeDate WRITE setWoArrangeDate)
    Q_PROPERTY(QDate woExecDate READ getWoExecDate WRITE setWoExecDate)
    Q_PROPERTY(QDate woCompleteDate READ getWoCompleteDate WRITE setWoCompleteDate)
    Q_PROPERTY(QString woContent READ getWoContent WRITE setWoContent)
    Q_PROPERTY(QString woIsarchive READ getWoIsarchive WRITE setWoIsarchive)
    Q_PROPERTY(QString woDefect READ getWoDefect WRITE setWoDefect)
    Q_PROPERTY(QString woParent READ getWoParent WRITE setWoParent)
    Q_PROPERTY(QString woIsoverwrite READ getWoIsoverwrite WRITE setWoIsoverwrite)
    Q_PROPERTY(QString memo READ getMemo WRITE setMemo)
public:
    // Starts with null texts and null dates. The default argument lets getInstance create a record
    // without naming a parent.
    explicit WosWorkOrderList(QObject *parent = nullptr);
    // Offers no parent argument, so an object made this way must be deleted or given a parent by
    // the code that made it. Values are matched by position alone, not by name.
    WosWorkOrderList(QString woNo, QString woStatusCd, QString woStatusName, QString woStatusNameEn,
                     QString shipDutiesNo, QString shipDutiesName, QString shipDutiesNameEn, QString shipNo,
                     QString shipCd, QString shipNameCn, QString shipNameEn, QString woSrcCd,
                     QString woSrcName, QString woSrcNameEn, QString woCd, QString compNo, QString compName,
                     QString compNameEn, QString pmsCd, QString pmsNmCn, QString jobClassCd,
                     QString jobClassName, QString jobClassNameEn, QString jobTypeCd, QString jobTypeName,
                     QString jobTypeNameEn, QString woSrcNo, QString woName, QString woNameEn, QString woDept,
                     QString stdName, QString woCreatorNo, QString empName, QDate woCreateDate,
                     QString woExecPersonNo, QString woExecPerson, QDate woPlanDate, QDate woArrangeDate,
                     QDate woExecDate, QDate woCompleteDate, QString woContent, QString woIsarchive,
                     QString woDefect, QString woParent, QString woIsoverwrite, QString memo);
    // Because the base destructor is virtual, a list that holds YVQDtoObject pointers can delete
    // its records without knowing this type.
    ~WosWorkOrderList() override;

    // Reuses an existing object for another work order: nothing of the previous one survives,
    // since all 46 members are assigned.
    void setWosWorkOrderList(QString woNo, QString woStatusCd, QString woStatusName, QString woStatusNameEn,
                             QString shipDutiesNo, QString shipDutiesName, QString shipDutiesNameEn,
                             QString shipNo, QString shipCd, QString shipNameCn, QString shipNameEn,
                             QString woSrcCd, QString woSrcName, QString woSrcNameEn, QString woCd,
                             QString compNo, QString compName, QString compNameEn, QString pmsCd,
                             QString pmsNmCn, QString jobClassCd, QString jobClassName,
                             QString jobClassNameEn, QString jobTypeCd, QString jobTypeName,
                             QString jobTypeNameEn, QString woSrcNo, QString woName, QString woNameEn,
                             QString woDept, QString stdName, QString woCreatorNo, QString empName,
                             QDate woCreateDate, QString woExecPersonNo, QString woExecPerson,
                             QDate woPlanDate, QDate woArrangeDate, QDate woExecDate, QDate woCompleteDate,
                             QString woContent, QString woIsarchive, QString woDefect, QString woParent,
                             QString woIsoverwrite, QString memo);
    // Lets code that holds only a YVQDtoObject pointer make a further object of the same concrete
    // type. The object it is called on serves as a prototype for the type, not for the values.
    YVQDtoObject *getInstance() override;

    // The getters return copies. QString shares its data until one side changes it, so this is
    // cheap, and editing the returned text leaves the record as it was.
    QString getWoNo() const { return m_woNo; }
    // The property system reaches this setter by the exact, case-sensitive name woNo.
    // QObject::setProperty with a name that is not declared, such as wono, returns false and adds
    // a dynamic property instead, so this field stays unchanged.
    void setWoNo(const QString &value) { m_woNo = value; }
    QString getWoStatusCd() const { return m_woStatusCd; }
    // Status code and the two status names are separate values. Changing the code alone leaves
    // both names showing the old status.
    void setWoStatusCd(const QString &value) { m_woStatusCd = value; }
    QString getWoStatusName() const { return m_woStatusName; }
    void setWoStatusName(const QString &value) { m_woStatusName = value; }
    QString getWoStatusNameEn() const { return m_woStatusNameEn; }
    void setWoStatusNameEn(const QString &value) { m_woStatusNameEn = value; }
    // The number and its two names are stored as given; none is looked up from another.
    QString getShipDutiesNo() const { return m_shipDutiesNo; }
    void setShipDutiesNo(const QString &value) { m_shipDutiesNo = value; }
    QString getShipDutiesName() const { return m_shipDutiesName; }
    void setShipDutiesName(const QString &value) { m_shipDutiesName = value; }
    QString getShipDutiesNameEn() const { return m_shipDutiesNameEn; }
    void setShipDutiesNameEn(const QString &value) { m_shipDutiesNameEn = value; }
    QString getShipNo() const { return m_shipNo; }
    void setShipNo(const QString &value) { m_shipNo = value; }
    QString getShipCd() const { return m_shipCd; }
    void setShipCd(const QString &value) { m_shipCd = value; }
    // The ship's names are the pair shipNameCn and shipNameEn. There is no plain shipName, unlike
    // woStatusName or compName, so a lookup by that name finds no property.
    QString getShipNameCn() const { return m_shipNameCn; }
    void setShipNameCn(const QString &value) { m_shipNameCn = value; }
    QString getShipNameEn() const { return m_shipNameEn; }
    void setShipNameEn(const QString &value) { m_shipNameEn = value; }
    // Distinct from woSrcNo further down, which has its own member; setting one leaves the other
    // alone.
    QString getWoSrcCd() const { return m_woSrcCd; }
    void setWoSrcCd(const QString &value) { m_woSrcCd = value; }
    QString getWoSrcName() const { return m_woSrcName; }
    void setWoSrcName(const QString &value) { m_woSrcName = value; }
    QString getWoSrcNameEn() const { return m_woSrcNameEn; }
    void setWoSrcNameEn(const QString &value) { m_woSrcNameEn = value; }
    // Not interchangeable with woNo: both are texts, so using one for the other compiles.
    QString getWoCd() const { return m_woCd; }
    void setWoCd(const QString &value) { m_woCd = value; }
    QString getCompNo() const { return m_compNo; }
    void setCompNo(const QString &value) { m_compNo = value; }
    QString getCompName() const { return m_compName; }
    void setCompName(const QString &value) { m_compName = value; }
    QString getCompNameEn() const { return m_compNameEn; }
    void setCompNameEn(const QString &value) { m_compNameEn = value; }
    QString getPmsCd() const { return m_pmsCd; }
    void setPmsCd(const QString &value) { m_pmsCd = value; }
    // Has no En counterpart in this record, so a display that switches between name variants needs
    // another source or a fallback here.
    QString getPmsNmCn() const { return m_pmsNmCn; }
    void setPmsNmCn(const QString &value) { m_pmsNmCn = value; }
    QString getJobClassCd() const { return m_jobClassCd; }
    void setJobClassCd(const QString &value) { m_jobClassCd = value; }
    QString getJobClassName() const { return m_jobClassName; }
    void setJobClassName(const QString &value) { m_jobClassName = value; }
    QString getJobClassNameEn() const { return m_jobClassNameEn; }
    void setJobClassNameEn(const QString &value) { m_jobClassNameEn = value; }
    // The jobType fields follow the same code, name and En name pattern as jobClass, and nothing
    // checks that a type belongs to its class.
    QString getJobTypeCd() const { return m_jobTypeCd; }
    void setJobTypeCd(const QString &value) { m_jobTypeCd = value; }
    QString getJobTypeName() const { return m_jobTypeName; }
    void setJobTypeName(const QString &value) { m_jobTypeName = value; }
    QString getJobTypeNameEn() const { return m_jobTypeNameEn; }
    void setJobTypeNameEn(const QString &value) { m_jobTypeNameEn = value; }
    QString getWoSrcNo() const { return m_woSrcNo; }
    void setWoSrcNo(const QString &value) { m_woSrcNo = value; }
    QString getWoName() const { return m_woName; }
    void setWoName(const QString &value) { m_woName = value; }
    // Empty until set; there is no fallback to woName, so a caller wanting one must test for an
    // empty text itself.
    QString getWoNameEn() const { return m_woNameEn; }
    void setWoNameEn(const QString &value) { m_woNameEn = value; }
    QString getWoDept() const { return m_woDept; }
    void setWoDept(const QString &value) { m_woDept = value; }
    QString getStdName() const { return m_stdName; }
    void setStdName(const QString &value) { m_stdName = value; }
    QString getWoCreatorNo() const { return m_woCreatorNo; }
    void setWoCreatorNo(const QString &value) { m_woCreatorNo = value; }
    QString getEmpName() const { return m_empName; }
    void setEmpName(const QString &value) { m_empName = value; }
    // A QDate has no time of day, so two orders created on the same day compare as equal and need
    // another field to fix their order.
    QDate getWoCreateDate() const { return m_woCreateDate; }
    // When a text is written through the property, QVariant converts it first and expects the ISO
    // form yyyy-MM-dd. If the text does not parse, setProperty returns false and this setter is
    // not called.
    void setWoCreateDate(const QDate &value) { m_woCreateDate = value; }
    QString getWoExecPersonNo() const { return m_woExecPersonNo; }
    void setWoExecPersonNo(const QString &value) { m_woExecPersonNo = value; }
    // A separate text from woExecPersonNo; assigning a new person means setting both.
    QString getWoExecPerson() const { return m_woExecPerson; }
    void setWoExecPerson(const QString &value) { m_woExecPerson = value; }
    // Null when no date was given, so test isValid() before formatting or calculating.
    // QDate::daysTo returns 0 if either date is invalid, which looks the same as two equal dates.
    QDate getWoPlanDate() const { return m_woPlanDate; }
    void setWoPlanDate(const QDate &value) { m_woPlanDate = value; }
    QDate getWoArrangeDate() const { return m_woArrangeDate; }
    void setWoArrangeDate(const QDate &value) { m_woArrangeDate = value; }
    QDate getWoExecDate() const { return m_woExecDate; }
    void setWoExecDate(const QDate &value) { m_woExecDate = value; }
    // Not checked against the other dates: the record accepts a completion earlier than the plan
    // or execution date.
    QDate getWoCompleteDate() const { return m_woCompleteDate; }
    // Passing a default-constructed QDate clears the date again.
    void setWoCompleteDate(const QDate &value) { m_woCompleteDate = value; }
    QString getWoContent() const { return m_woContent; }
    void setWoContent(const QString &value) { m_woContent = value; }
    // A text rather than a bool, so a non-empty value such as "0" is not empty; compare the
    // content instead of testing isEmpty().
    QString getWoIsarchive() const { return m_woIsarchive; }
    void setWoIsarchive(const QString &value) { m_woIsarchive = value; }
    QString getWoDefect() const { return m_woDefect; }
    void setWoDefect(const QString &value) { m_woDefect = value; }
    // Refers to another order by text only. The record holds no pointer to it, so deleting either
    // object does not affect the other.
    QString getWoParent() const { return m_woParent; }
    void setWoParent(const QString &value) { m_woParent = value; }
    // Also a text flag, kept exactly as supplied with no conversion to true or false.
    QString getWoIsoverwrite() const { return m_woIsoverwrite; }
    void setWoIsoverwrite(const QString &value) { m_woIsoverwrite = value; }
    QString getMemo() const { return m_memo; }
    void setMemo(const QString &value) { m_memo = value; }

private:
    // The members are private, so outside code goes through the accessors or properties. They are
    // listed in the order of the bulk setter's arguments, which makes the two easy to compare.
    QString m_woNo;
    QString m_woStatusCd;
    QString m_woStatusName;
    QString m_woStatusNameEn;
    QString m_shipDutiesNo;
    QString m_shipDutiesName;
    QString m_shipDutiesNameEn;
    QString m_shipNo;
    QString m_shipCd;
    QString m_shipNameCn;
    QString m_shipNameEn;
    QString m_woSrcCd;
    QString m_woSrcName;
    QString m_woSrcNameEn;
    QString m_woCd;
    QString m_compNo;
    QString m_compName;
    QString m_compNameEn;
    QString m_pmsCd;
    QString m_pmsNmCn;
    QString m_jobClassCd;
    QString m_jobClassName;
    QString m_jobClassNameEn;
    QString m_jobTypeCd;
    QString m_jobTypeName;
    QString m_jobTypeNameEn;
    QString m_woSrcNo;
    QString m_woName;
    QString m_woNameEn;
    QString m_woDept;
    QString m_stdName;
    QString m_woCreatorNo;
    QString m_empName;
    // The dates need no initialiser: QDate's default constructor gives a null date, for which
    // isValid() is false. Null dates sort before valid ones.
    QDate m_woCreateDate;
    QString m_woExecPersonNo;
    QString m_woExecPerson;
    QDate m_woPlanDate;
    QDate m_woArrangeDate;
    QDate m_woExecDate;
    QDate m_woCompleteDate;
    QString m_woContent;
    QString m_woIsarchive;
    QString m_woDefect;
    QString m_woParent;
    QString m_woIsoverwrite;
    QString m_memo;
};

#endif

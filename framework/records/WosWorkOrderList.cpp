/*
 * Builds and fills a work order record of 46 values. One route supplies them together: the long
 * constructor calls setWosWorkOrderList, which assigns them field by field. The other starts
 * blank, from getInstance or the parent-taking constructor, and leaves the values to setters or
 * properties. Either way the object stores what it is given, without checking that codes, names
 * and dates agree.
 */
#include "WosWorkOrderList.h"

WosWorkOrderList::WosWorkOrderList(QObject *parent)
    : YVQDtoObject(parent)
{}

// The order must stay the same in the header, in the bulk setter and in the call below. The
// compiler catches only some slips, since 41 arguments are QString and five are QDate.
WosWorkOrderList::WosWorkOrderList(
    QString woNo, QString woStatusCd, QString woStatusName, QString woStatusNameEn, QString shipDutiesNo,
    QString shipDutiesName, QString shipDutiesNameEn, QString shipNo, QString shipCd, QString shipNameCn,
    QString shipNameEn, QString woSrcCd, QString woSrcName, QString woSrcNameEn, QString woCd, QString compNo,
    QString compName, QString compNameEn, QString pmsCd, QString pmsNmCn, QString jobClassCd,
    QString jobClassName, QString jobClassNameEn, QString jobTypeCd, QString jobTypeName,
    QString jobTypeNameEn, QString woSrcNo, QString woName, QString woNameEn, QString woDept, QString stdName,
    QString woCreatorNo, QString empName, QDate woCreateDate, QString woExecPersonNo, QString woExecPerson,
    QDate woPlanDate, QDate woArrangeDate, QDate woExecDate, QDate woCompleteDate, QString woContent,
    QString woIsarchive, QString woDefect, QString woParent, QString woIsoverwrite, QString memo)
    : YVQDtoObject(nullptr)
{
    // Runs after the members have been default-constructed, which is why a routine of plain
    // assignments can also serve as the initialiser.
    setWosWorkOrderList(woNo, woStatusCd, woStatusName, woStatusNameEn, shipDutiesNo, shipDutiesName,
                        shipDutiesNameEn, shipNo, shipCd, shipNameCn, shipNameEn, woSrcCd, woSrcName,
                        woSrcNameEn, woCd, compNo, compName, compNameEn, pmsCd, pmsNmCn, jobClassCd,
                        jobClassName, jobClassNameEn, jobTypeCd, jobTypeName, jobTypeNameEn, woSrcNo, woName,
                        woNameEn, woDept, stdName, woCreatorNo, empName, woCreateDate, woExecPersonNo,
                        woExecPerson, woPlanDate, woArrangeDate, woExecDate, woCompleteDate, woContent,
                        woIsarchive, woDefect, woParent, woIsoverwrite, memo);
}

WosWorkOrderList::~WosWorkOrderList() = default;

void WosWorkOrderList::setWosWorkOrderList(
    QString woNo, QString woStatusCd, QString woStatusName, QString woStatusNameEn, QString shipDutiesNo,
    QString shipDutiesName, QString shipDutiesNameEn, QString shipNo, QString shipCd, QString shipNameCn,
    QString shipNameEn, QString woSrcCd, QString woSrcName, QString woSrcNameEn, QString woCd, QString compNo,
    QString compName, QString compNameEn, QString pmsCd, QString pmsNmCn, QString jobClassCd,
    QString jobClassName, QString jobClassNameEn, QString jobTypeCd, QString jobTypeName,
    QString jobTypeNameEn, QString woSrcNo, QString woName, QString woNameEn, QString woDept, QString stdName,
    QString woCreatorNo, QString empName, QDate woCreateDate, QString woExecPersonNo, QString woExecPerson,
    QDate woPlanDate, QDate woArrangeDate, QDate woExecDate, QDate woCompleteDate, QString woContent,
    QString woIsarchive, QString woDefect, QString woParent, QString woIsoverwrite, QString memo)
{
    // Each field is assigned without a condition, so a caller with partial data erases earlier
    // values wherever it passes an empty text or a null date.
    m_woNo = woNo;
    m_woStatusCd = woStatusCd;
    m_woStatusName = woStatusName;
    m_woStatusNameEn = woStatusNameEn;
    m_shipDutiesNo = shipDutiesNo;
    m_shipDutiesName = shipDutiesName;
    m_shipDutiesNameEn = shipDutiesNameEn;
    m_shipNo = shipNo;
    m_shipCd = shipCd;
    m_shipNameCn = shipNameCn;
    m_shipNameEn = shipNameEn;
    m_woSrcCd = woSrcCd;
    m_woSrcName = woSrcName;
    m_woSrcNameEn = woSrcNameEn;
    m_woCd = woCd;
    m_compNo = compNo;
    m_compName = compName;
    m_compNameEn = compNameEn;
    m_pmsCd = pmsCd;
    m_pmsNmCn = pmsNmCn;
    m_jobClassCd = jobClassCd;
    m_jobClassName = jobClassName;
    m_jobClassNameEn = jobClassNameEn;
    m_jobTypeCd = jobTypeCd;
    m_jobTypeName = jobTypeName;
    m_jobTypeNameEn = jobTypeNameEn;
    m_woSrcNo = woSrcNo;
    m_woName = woName;
    m_woNameEn = woNameEn;
    m_woDept = woDept;
    m_stdName = stdName;
    m_woCreatorNo = woCreatorNo;
    m_empName = empName;
    // This is argument 34 and the first date, after 33 texts. The other four dates are arguments
    // 37 to 40, behind the two woExecPerson texts.
    m_woCreateDate = woCreateDate;
    m_woExecPersonNo = woExecPersonNo;
    m_woExecPerson = woExecPerson;
    // Four neighbouring arguments share the type QDate, so exchanging two of them compiles and
    // goes unnoticed until the dates are shown.
    m_woPlanDate = woPlanDate;
    m_woArrangeDate = woArrangeDate;
    m_woExecDate = woExecDate;
    m_woCompleteDate = woCompleteDate;
    m_woContent = woContent;
    m_woIsarchive = woIsarchive;
    m_woDefect = woDefect;
    m_woParent = woParent;
    m_woIsoverwrite = woIsoverwrite;
    m_memo = memo;
}

YVQDtoObject *WosWorkOrderList::getInstance()
{
    // The result comes back as the base type: setProperty works on it directly, while the typed
    // setters need a cast such as qobject_cast first. With no parent, it stays alive until its new
    // owner deletes it.
    return new WosWorkOrderList;
}

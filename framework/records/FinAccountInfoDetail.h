/*
 * Declares a record of one bill: its status, organisation, dates, amount with currency and unit,
 * payment and collation details. Typed accessors serve code that knows the class, while the
 * matching Qt properties let generic code move values in and out by name. The setters are
 * independent of each other, so the order of calls doesn't matter, but related fields such as a
 * code and its names have to be set together by the caller. No change signal is declared, so
 * nobody is told when a value changes.
 */
#ifndef FINACCOUNTINFODETAIL_H
#define FINACCOUNTINFODETAIL_H

#include <YVQDtoObject.h>

#include <QDate>
#include <QString>

// One bill of the user, as the home page lists it.
// Kept private to the framework library (no export), so the record library's class of the
// same name never stands in for it.
class FinAccountInfoDetail : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString accountNo READ getAccountNo WRITE setAccountNo)
    Q_PROPERTY(QString accountStatusCd READ getAccountStatusCd WRITE setAccountStatusCd)
    Q_PROPERTY(QString accountStatusName READ getAccountStatusName WRITE setAccountStatusName)
    Q_PROPERTY(QString accountStatusNameEn READ getAccountStatusNameEn WRITE setAccountStatusNameEn)
    Q_PROPERTY(QString orgNo READ getOrgNo WRITE setOrgNo)
    Q_PROPERTY(QString orgName READ getOrgName WRITE setOrgName)
    Q_PROPERTY(QString orgNameEn READ getOrgNameEn WRITE setOrgNameEn)
    Q_PROPERTY(QString stdNo READ getStdNo WRITE setStdNo)
    Q_PROPERTY(QString stdName READ getStdName WRITE setStdName)
    Q_PROPERTY(QString stdNameEn READ getStdNameEn WRITE setStdNameEn)
    Q_PROPERTY(QString accountCd READ getAccountCd WRITE setAccountCd)
    Q_PROPERTY(QDate businessDate READ getBusinessDate WRITE setBusinessDate)
    Q_PROPERTY(QString indentNo READ getIndentNo WRITE setIndentNo)
    Q_PROPERTY(QString indentCd READ getIndentCd WRITE setIndentCd)
    Q_PROPERTY(QDate invoiceDate READ getInvoiceDate WRITE setInvoiceDate)
    Q_PROPERTY(QString invoiceCd READ getInvoiceCd WRITE setInvoiceCd)
    Q_PROPERTY(QString empNo READ getEmpNo WRITE setEmpNo)
    Q_PROPERTY(QString empName READ getEmpName WRITE setEmpName)
    Q_PROPERTY(QDate accountDate READ getAccountDate WRITE setAccountDate)
    Q_PROPERTY(double accountCost READ getAccountCost WRITE setAccountCost)
    Q_PROPERTY(QString cryCd READ getCryCd WRITE setCryCd)
    Q_PROPERTY(QString cryName READ getCryName WRITE setCryName)
    Q_PROPERTY(QString cryNameEn READ getCryNameEn WRITE setCryNameEn)
    Q_PROPERTY(QString unitNo READ getUnitNo WRITE setUnitNo)
    Q_PROPERTY(QString unitName READ getUnitName WRITE setUnitName)
    Q_PROPERTY(QString payee READ getPayee WRITE setPayee)
    Q_PROPERTY(QString paymentPsn READ getPaymentPsn WRITE setPaymentPsn)
    Q_PROPERTY(QDate paymentDate READ getPaymentDate WRITE setPaymentDate)
    Q_PROPERTY(QString collateNo READ getCollateNo WRITE setCollateNo)
    Q_PROPERTY(QString collateName READ getCollateName WRITE setCollateName)
    Q_PROPERTY(QString collateCd READ getCollateCd WRITE setCollateCd)
    Q_PROPERTY(QString collateStatusName READ getCollateStatusName WRITE setCollateStatusName)
    Q_PROPERTY(QString collateStatusNameEn READ getCollateStatusNameEn WRITE setCollateStatusNameEn)
    Q_PROPERTY(QString collateOpinion READ getCollateOpinion WRITE setCollateOpinion)
    Q_PROPERTY(QString memo READ getMemo WRITE setMemo)
public:
    // The parent is optional. A blank bill is fully defined: the Qt value types start out null and
    // the cost has an initializer of its own.
    explicit FinAccountInfoDetail(QObject *parent = nullptr);
    // Takes the fields in property order. The cost, in place 20, follows accountDate and comes
    // before cryCd; an integer there is widened to double, so 15 is stored as 15.0.
    FinAccountInfoDetail(QString accountNo, QString accountStatusCd, QString accountStatusName,
                         QString accountStatusNameEn, QString orgNo, QString orgName, QString orgNameEn,
                         QString stdNo, QString stdName, QString stdNameEn, QString accountCd,
                         QDate businessDate, QString indentNo, QString indentCd, QDate invoiceDate,
                         QString invoiceCd, QString empNo, QString empName, QDate accountDate,
                         double accountCost, QString cryCd, QString cryName, QString cryNameEn,
                         QString unitNo, QString unitName, QString payee, QString paymentPsn,
                         QDate paymentDate, QString collateNo, QString collateName, QString collateCd,
                         QString collateStatusName, QString collateStatusNameEn, QString collateOpinion,
                         QString memo);
    // The override lets a bill be destroyed through a YVQDtoObject pointer without losing the
    // clean-up of its many string members.
    ~FinAccountInfoDetail() override;

    // Sets the complete state, not a selection of fields. Passing 0.0 for the cost or QDate() for
    // a date replaces the earlier value, so a caller that wants to keep one must read it first and
    // pass it back in.
    void setFinAccountInfoDetail(QString accountNo, QString accountStatusCd, QString accountStatusName,
                                 QString accountStatusNameEn, QString orgNo, QString orgName,
                                 QString orgNameEn, QString stdNo, QString stdName, QString stdNameEn,
                                 QString accountCd, QDate businessDate, QString indentNo, QString indentCd,
                                 QDate invoiceDate, QString invoiceCd, QString empNo, QString empName,
                                 QDate accountDate, double accountCost, QString cryCd, QString cryName,
                                 QString cryNameEn, QString unitNo, QString unitName, QString payee,
                                 QString paymentPsn, QDate paymentDate, QString collateNo,
                                 QString collateName, QString collateCd, QString collateStatusName,
                                 QString collateStatusNameEn, QString collateOpinion, QString memo);
    // A way to create bills through the base interface: the object it is called on supplies just
    // the type. Each call allocates anew, so calling it to look at current values would give an
    // empty bill and leave an object to delete.
    YVQDtoObject *getInstance() override;

    QString getAccountNo() const { return m_accountNo; }
    void setAccountNo(const QString &value) { m_accountNo = value; }
    QString getAccountStatusCd() const { return m_accountStatusCd; }
    void setAccountStatusCd(const QString &value) { m_accountStatusCd = value; }
    // The status has a code and two names, in three fields that don't follow each other. After a
    // status change all three have to be set, or the display may show the old name beside the new
    // code.
    QString getAccountStatusName() const { return m_accountStatusName; }
    void setAccountStatusName(const QString &value) { m_accountStatusName = value; }
    QString getAccountStatusNameEn() const { return m_accountStatusNameEn; }
    void setAccountStatusNameEn(const QString &value) { m_accountStatusNameEn = value; }
    QString getOrgNo() const { return m_orgNo; }
    void setOrgNo(const QString &value) { m_orgNo = value; }
    QString getOrgName() const { return m_orgName; }
    void setOrgName(const QString &value) { m_orgName = value; }
    QString getOrgNameEn() const { return m_orgNameEn; }
    void setOrgNameEn(const QString &value) { m_orgNameEn = value; }
    QString getStdNo() const { return m_stdNo; }
    void setStdNo(const QString &value) { m_stdNo = value; }
    QString getStdName() const { return m_stdName; }
    void setStdName(const QString &value) { m_stdName = value; }
    QString getStdNameEn() const { return m_stdNameEn; }
    void setStdNameEn(const QString &value) { m_stdNameEn = value; }
    QString getAccountCd() const { return m_accountCd; }
    void setAccountCd(const QString &value) { m_accountCd = value; }
    // One of four separate dates, next to the invoice, account and payment dates. None is derived
    // from another, and each may be null on its own.
    QDate getBusinessDate() const { return m_businessDate; }
    void setBusinessDate(const QDate &value) { m_businessDate = value; }
    QString getIndentNo() const { return m_indentNo; }
    void setIndentNo(const QString &value) { m_indentNo = value; }
    QString getIndentCd() const { return m_indentCd; }
    void setIndentCd(const QString &value) { m_indentCd = value; }
    QDate getInvoiceDate() const { return m_invoiceDate; }
    void setInvoiceDate(const QDate &value) { m_invoiceDate = value; }
    QString getInvoiceCd() const { return m_invoiceCd; }
    void setInvoiceCd(const QString &value) { m_invoiceCd = value; }
    QString getEmpNo() const { return m_empNo; }
    void setEmpNo(const QString &value) { m_empNo = value; }
    QString getEmpName() const { return m_empName; }
    void setEmpName(const QString &value) { m_empName = value; }
    QDate getAccountDate() const { return m_accountDate; }
    void setAccountDate(const QDate &value) { m_accountDate = value; }
    // Zero is ambiguous here: a blank record returns 0.0, and so does a bill whose cost was set to
    // zero. As a double it can't hold most decimal fractions exactly, 0.1 for example, so avoid
    // comparing sums with ==.
    double getAccountCost() const { return m_accountCost; }
    // Stores the number alone. The currency fields that follow stay as they are, so changing the
    // currency converts nothing and has to go along with a new amount.
    void setAccountCost(const double &value) { m_accountCost = value; }
    QString getCryCd() const { return m_cryCd; }
    void setCryCd(const QString &value) { m_cryCd = value; }
    QString getCryName() const { return m_cryName; }
    void setCryName(const QString &value) { m_cryName = value; }
    // May be empty while cryName is set; choosing between the two by language is left to the
    // caller.
    QString getCryNameEn() const { return m_cryNameEn; }
    void setCryNameEn(const QString &value) { m_cryNameEn = value; }
    QString getUnitNo() const { return m_unitNo; }
    void setUnitNo(const QString &value) { m_unitNo = value; }
    QString getUnitName() const { return m_unitName; }
    void setUnitName(const QString &value) { m_unitName = value; }
    QString getPayee() const { return m_payee; }
    void setPayee(const QString &value) { m_payee = value; }
    QString getPaymentPsn() const { return m_paymentPsn; }
    void setPaymentPsn(const QString &value) { m_paymentPsn = value; }
    // A null date is the state of a record where no payment date was set, so test isValid() before
    // showing or comparing it.
    QDate getPaymentDate() const { return m_paymentDate; }
    void setPaymentDate(const QDate &value) { m_paymentDate = value; }
    QString getCollateNo() const { return m_collateNo; }
    void setCollateNo(const QString &value) { m_collateNo = value; }
    QString getCollateName() const { return m_collateName; }
    void setCollateName(const QString &value) { m_collateName = value; }
    // Code, status name and English status name are stored apart, as with the account status, but
    // the code is called collateCd here, not collateStatusCd. Access by property name has to use
    // that spelling.
    QString getCollateCd() const { return m_collateCd; }
    void setCollateCd(const QString &value) { m_collateCd = value; }
    QString getCollateStatusName() const { return m_collateStatusName; }
    void setCollateStatusName(const QString &value) { m_collateStatusName = value; }
    QString getCollateStatusNameEn() const { return m_collateStatusNameEn; }
    void setCollateStatusNameEn(const QString &value) { m_collateStatusNameEn = value; }
    QString getCollateOpinion() const { return m_collateOpinion; }
    void setCollateOpinion(const QString &value) { m_collateOpinion = value; }
    QString getMemo() const { return m_memo; }
    // Stores the text unchanged; an empty string is valid and clears the memo.
    void setMemo(const QString &value) { m_memo = value; }

private:
    // These members are reached through the accessors, the properties and the bulk setter. A field
    // added here has to be added to those as well, at the same place in both parameter lists, or
    // it will keep its default value.
    QString m_accountNo;
    QString m_accountStatusCd;
    QString m_accountStatusName;
    QString m_accountStatusNameEn;
    QString m_orgNo;
    QString m_orgName;
    QString m_orgNameEn;
    QString m_stdNo;
    QString m_stdName;
    QString m_stdNameEn;
    QString m_accountCd;
    QDate m_businessDate;
    QString m_indentNo;
    QString m_indentCd;
    QDate m_invoiceDate;
    QString m_invoiceCd;
    QString m_empNo;
    QString m_empName;
    QDate m_accountDate;
    // The initializer is needed because a double has no constructor to set it, unlike QString and
    // QDate. Without it a bill from getInstance would return an undefined amount until
    // setAccountCost is called.
    double m_accountCost = 0.0;
    QString m_cryCd;
    QString m_cryName;
    QString m_cryNameEn;
    QString m_unitNo;
    QString m_unitName;
    QString m_payee;
    QString m_paymentPsn;
    // Stays null until set, and nothing here links it to payee or paymentPsn: filling those
    // doesn't mark a bill as paid.
    QDate m_paymentDate;
    QString m_collateNo;
    QString m_collateName;
    QString m_collateCd;
    QString m_collateStatusName;
    QString m_collateStatusNameEn;
    QString m_collateOpinion;
    QString m_memo;
};

#endif

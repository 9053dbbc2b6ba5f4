/*
 * Holds the data of one ship as a flat set of text values, reachable through typed accessors in
 * C++ and by name through Qt's property system. Each value has a Q_PROPERTY entry, a getter and
 * setter, a private field, and a fixed place in the long parameter lists. A record is filled in
 * one go by the long constructor or setOrgShip, or starts blank and is filled value by value.
 * Nothing is validated or worked out from another value, so the object returns just what was last
 * written to it.
 */
#ifndef ORGSHIP_H
#define ORGSHIP_H

#include <YVQDtoObject.h>

#include <QString>

// One ship, as the ship picker lists it.
// Kept private to the framework library (no export), so the record library's class of the
// same name never stands in for it.
class OrgShip : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString shipNo READ getShipNo WRITE setShipNo)
    Q_PROPERTY(QString shipCd READ getShipCd WRITE setShipCd)
    Q_PROPERTY(QString shipNameCn READ getShipNameCn WRITE setShipNameCn)
    Q_PROPERTY(QString shipNameEn READ getShipNameEn WRITE setShipNameEn)
    Q_PROPERTY(QString buildDate READ getBuildDate WRITE setBuildDate)
    Q_PROPERTY(QString finishDate READ getFinishDate WRITE setFinishDate)
    Q_PROPERTY(QString manufacture READ getManufacture WRITE setManufacture)
    Q_PROPERTY(QString vendor READ getVendor WRITE setVendor)
    Q_PROPERTY(QString identityNum READ getIdentityNum WRITE setIdentityNum)
    Q_PROPERTY(QString checkinNum READ getCheckinNum WRITE setCheckinNum)
    Q_PROPERTY(QString supervisorEnginePsn READ getSupervisorEnginePsn WRITE setSupervisorEnginePsn)
    Q_PROPERTY(QString supervisorSeaPsn READ getSupervisorSeaPsn WRITE setSupervisorSeaPsn)
    Q_PROPERTY(QString supervisorStockPsn READ getSupervisorStockPsn WRITE setSupervisorStockPsn)
    Q_PROPERTY(QString supervisorPartPsn READ getSupervisorPartPsn WRITE setSupervisorPartPsn)
    Q_PROPERTY(QString supervisorPaintPsn READ getSupervisorPaintPsn WRITE setSupervisorPaintPsn)
    Q_PROPERTY(QString supervisorElectricPsn READ getSupervisorElectricPsn WRITE setSupervisorElectricPsn)
    Q_PROPERTY(QString definiteAnchorage READ getDefiniteAnchorage WRITE setDefiniteAnchorage)
    Q_PROPERTY(QString proxy READ getProxy WRITE setProxy)
    Q_PROPERTY(QString serviceDate READ getServiceDate WRITE setServiceDate)
    Q_PROPERTY(QString compServiceDate READ getCompServiceDate WRITE setCompServiceDate)
    Q_PROPERTY(QString callNum READ getCallNum WRITE setCallNum)
    Q_PROPERTY(QString telephone READ getTelephone WRITE setTelephone)
    Q_PROPERTY(QString email READ getEmail WRITE setEmail)
    Q_PROPERTY(QString imoNum READ getImoNum WRITE setImoNum)
    Q_PROPERTY(QString eletype READ getEletype WRITE setEletype)
    Q_PROPERTY(QString elecapacity READ getElecapacity WRITE setElecapacity)
    Q_PROPERTY(QString mainpower READ getMainpower WRITE setMainpower)
    Q_PROPERTY(QString crane READ getCrane WRITE setCrane)
    Q_PROPERTY(QString tanks READ getTanks WRITE setTanks)
    Q_PROPERTY(QString reftanks READ getReftanks WRITE setReftanks)
    Q_PROPERTY(QString dsgspeed READ getDsgspeed WRITE setDsgspeed)
    Q_PROPERTY(QString svrspeed READ getSvrspeed WRITE setSvrspeed)
    Q_PROPERTY(QString relspeed READ getRelspeed WRITE setRelspeed)
    Q_PROPERTY(QString lengthoa READ getLengthoa WRITE setLengthoa)
    Q_PROPERTY(QString lengthbp READ getLengthbp WRITE setLengthbp)
    Q_PROPERTY(QString breadthm READ getBreadthm WRITE setBreadthm)
    Q_PROPERTY(QString depthm READ getDepthm WRITE setDepthm)
    Q_PROPERTY(QString maxheigh READ getMaxheigh WRITE setMaxheigh)
    Q_PROPERTY(QString maxbth READ getMaxbth WRITE setMaxbth)
    Q_PROPERTY(QString pitch READ getPitch WRITE setPitch)
    Q_PROPERTY(QString sgrosston READ getSgrosston WRITE setSgrosston)
    Q_PROPERTY(QString snetton READ getSnetton WRITE setSnetton)
    Q_PROPERTY(QString grosston READ getGrosston WRITE setGrosston)
    Q_PROPERTY(QString pgrosston READ getPgrosston WRITE setPgrosston)
    Q_PROPERTY(QString pnetton READ getPnetton WRITE setPnetton)
    Q_PROPERTY(QString netton READ getNetton WRITE setNetton)
    Q_PROPERTY(QString loadton READ getLoadton WRITE setLoadton)
    Q_PROPERTY(QString unloadton READ getUnloadton WRITE setUnloadton)
    Q_PROPERTY(QString ulsgauge READ getUlsgauge WRITE setUlsgauge)
    Q_PROPERTY(QString lsgauge READ getLsgauge WRITE setLsgauge)
    Q_PROPERTY(QString ultonnage READ getUltonnage WRITE setUltonnage)
    Q_PROPERTY(QString ltonnage READ getLtonnage WRITE setLtonnage)
    Q_PROPERTY(QString mmsi READ getMmsi WRITE setMmsi)
    Q_PROPERTY(QString replycode READ getReplycode WRITE setReplycode)
    Q_PROPERTY(QString nbdp READ getNbdp WRITE setNbdp)
    Q_PROPERTY(QString satcomtlx READ getSatcomtlx WRITE setSatcomtlx)
    Q_PROPERTY(QString satcomtel READ getSatcomtel WRITE setSatcomtel)
    Q_PROPERTY(QString satcomfax READ getSatcomfax WRITE setSatcomfax)
    Q_PROPERTY(QString satcomdata READ getSatcomdata WRITE setSatcomdata)
public:
    // Leaves every field a null QString. With a parent given, Qt deletes the record together with
    // that parent; without one, the creator owns it. Being a QObject, a record cannot be copied,
    // so it is handed around by pointer, and a duplicate has to be made value by value.
    explicit OrgShip(QObject *parent = nullptr);
    // Arguments are matched by position alone, and since all 59 share one type, the order must be
    // checked by eye at each call. The sequence is that of the Q_PROPERTY list above, which makes
    // that list a handy key when reading a call.
    OrgShip(QString shipNo, QString shipCd, QString shipNameCn, QString shipNameEn, QString buildDate,
            QString finishDate, QString manufacture, QString vendor, QString identityNum, QString checkinNum,
            QString supervisorEnginePsn, QString supervisorSeaPsn, QString supervisorStockPsn,
            QString supervisorPartPsn, QString supervisorPaintPsn, QString supervisorElectricPsn,
            QString definiteAnchorage, QString proxy, QString serviceDate, QString compServiceDate,
            QString callNum, QString telephone, QString email, QString imoNum, QString eletype,
            QString elecapacity, QString mainpower, QString crane, QString tanks, QString reftanks,
            QString dsgspeed, QString svrspeed, QString relspeed, QString lengthoa, QString lengthbp,
            QString breadthm, QString depthm, QString maxheigh, QString maxbth, QString pitch,
            QString sgrosston, QString snetton, QString grosston, QString pgrosston, QString pnetton,
            QString netton, QString loadton, QString unloadton, QString ulsgauge, QString lsgauge,
            QString ultonnage, QString ltonnage, QString mmsi, QString replycode, QString nbdp,
            QString satcomtlx, QString satcomtel, QString satcomfax, QString satcomdata);
    // The override shows that the base destructor is virtual, so deleting a record through a
    // YVQDtoObject pointer, such as the one getInstance returns, also releases the strings held
    // here.
    ~OrgShip() override;

    // Replaces all values together and has no way to say "leave this one alone": passing QString()
    // for email erases the stored email. To change a single value, use its own setter. A new field
    // needs a parameter here and in the long constructor, an argument in the constructor's
    // forwarding call, an assignment in the definition, and its own property, accessors and
    // member.
    void setOrgShip(QString shipNo, QString shipCd, QString shipNameCn, QString shipNameEn, QString buildDate,
                    QString finishDate, QString manufacture, QString vendor, QString identityNum,
                    QString checkinNum, QString supervisorEnginePsn, QString supervisorSeaPsn,
                    QString supervisorStockPsn, QString supervisorPartPsn, QString supervisorPaintPsn,
                    QString supervisorElectricPsn, QString definiteAnchorage, QString proxy,
                    QString serviceDate, QString compServiceDate, QString callNum, QString telephone,
                    QString email, QString imoNum, QString eletype, QString elecapacity, QString mainpower,
                    QString crane, QString tanks, QString reftanks, QString dsgspeed, QString svrspeed,
                    QString relspeed, QString lengthoa, QString lengthbp, QString breadthm, QString depthm,
                    QString maxheigh, QString maxbth, QString pitch, QString sgrosston, QString snetton,
                    QString grosston, QString pgrosston, QString pnetton, QString netton, QString loadton,
                    QString unloadton, QString ulsgauge, QString lsgauge, QString ultonnage, QString ltonnage,
                    QString mmsi, QString replycode, QString nbdp, QString satcomtlx, QString satcomtel,
                    QString satcomfax, QString satcomdata);
    // Lets code that holds only a base pointer obtain a new blank record of the same concrete
    // class. Despite the name, no shared object is involved, and two calls give two separate
    // records. The accessors below are not visible through the returned base pointer, so use
    // qobject_cast to OrgShip or go through the property names.
    YVQDtoObject *getInstance() override;

    // The getters return by value. QString shares its data until one side is modified, so the copy
    // is cheap, and changing the returned string does not alter the record.
    QString getShipNo() const { return m_shipNo; }
    // The setters only assign. No signal is emitted and the properties declare no NOTIFY, so a
    // view that already shows the old value has to be told to read it again.
    void setShipNo(const QString &value) { m_shipNo = value; }
    QString getShipCd() const { return m_shipCd; }
    void setShipCd(const QString &value) { m_shipCd = value; }
    // The two names are independent, and neither stands in for the other. If shipNameEn is empty,
    // its getter returns empty even when shipNameCn is filled, so any fallback between languages
    // belongs to the caller.
    QString getShipNameCn() const { return m_shipNameCn; }
    void setShipNameCn(const QString &value) { m_shipNameCn = value; }
    QString getShipNameEn() const { return m_shipNameEn; }
    void setShipNameEn(const QString &value) { m_shipNameEn = value; }
    // Dates are plain text in this class, so comparing them compares characters. "2024-9-01" sorts
    // after "2024-10-01" because '9' is greater than '1'; chronological order needs zero-padded
    // year-month-day text or a conversion to QDate first.
    QString getBuildDate() const { return m_buildDate; }
    void setBuildDate(const QString &value) { m_buildDate = value; }
    QString getFinishDate() const { return m_finishDate; }
    void setFinishDate(const QString &value) { m_finishDate = value; }
    QString getManufacture() const { return m_manufacture; }
    void setManufacture(const QString &value) { m_manufacture = value; }
    QString getVendor() const { return m_vendor; }
    void setVendor(const QString &value) { m_vendor = value; }
    // Text keeps a number's exact form: "00123" comes back as "00123", whereas an integer would
    // return 123. Keep that in mind before changing the type of this or the other number fields.
    QString getIdentityNum() const { return m_identityNum; }
    void setIdentityNum(const QString &value) { m_identityNum = value; }
    QString getCheckinNum() const { return m_checkinNum; }
    void setCheckinNum(const QString &value) { m_checkinNum = value; }
    // The six supervisor values are stored separately with no link between them. The same text may
    // appear in several, and replacing it in one leaves the other five as they were.
    QString getSupervisorEnginePsn() const { return m_supervisorEnginePsn; }
    void setSupervisorEnginePsn(const QString &value) { m_supervisorEnginePsn = value; }
    QString getSupervisorSeaPsn() const { return m_supervisorSeaPsn; }
    void setSupervisorSeaPsn(const QString &value) { m_supervisorSeaPsn = value; }
    QString getSupervisorStockPsn() const { return m_supervisorStockPsn; }
    void setSupervisorStockPsn(const QString &value) { m_supervisorStockPsn = value; }
    QString getSupervisorPartPsn() const { return m_supervisorPartPsn; }
    void setSupervisorPartPsn(const QString &value) { m_supervisorPartPsn = value; }
    QString getSupervisorPaintPsn() const { return m_supervisorPaintPsn; }
    void setSupervisorPaintPsn(const QString &value) { m_supervisorPaintPsn = value; }
    QString getSupervisorElectricPsn() const { return m_supervisorElectricPsn; }
    void setSupervisorElectricPsn(const QString &value) { m_supervisorElectricPsn = value; }
    QString getDefiniteAnchorage() const { return m_definiteAnchorage; }
    void setDefiniteAnchorage(const QString &value) { m_definiteAnchorage = value; }
    QString getProxy() const { return m_proxy; }
    void setProxy(const QString &value) { m_proxy = value; }
    // No order is enforced between serviceDate and compServiceDate, nor between buildDate and
    // finishDate, so code that works out a period from them must handle reversed or empty values
    // itself.
    QString getServiceDate() const { return m_serviceDate; }
    void setServiceDate(const QString &value) { m_serviceDate = value; }
    QString getCompServiceDate() const { return m_compServiceDate; }
    void setCompServiceDate(const QString &value) { m_compServiceDate = value; }
    QString getCallNum() const { return m_callNum; }
    void setCallNum(const QString &value) { m_callNum = value; }
    QString getTelephone() const { return m_telephone; }
    void setTelephone(const QString &value) { m_telephone = value; }
    QString getEmail() const { return m_email; }
    void setEmail(const QString &value) { m_email = value; }
    // Stored without any check on length, digits or prefix. Two records for the same ship can
    // therefore hold differently written numbers, and a plain string comparison would treat them
    // as different.
    QString getImoNum() const { return m_imoNum; }
    void setImoNum(const QString &value) { m_imoNum = value; }
    QString getEletype() const { return m_eletype; }
    void setEletype(const QString &value) { m_eletype = value; }
    QString getElecapacity() const { return m_elecapacity; }
    void setElecapacity(const QString &value) { m_elecapacity = value; }
    QString getMainpower() const { return m_mainpower; }
    void setMainpower(const QString &value) { m_mainpower = value; }
    QString getCrane() const { return m_crane; }
    void setCrane(const QString &value) { m_crane = value; }
    QString getTanks() const { return m_tanks; }
    void setTanks(const QString &value) { m_tanks = value; }
    QString getReftanks() const { return m_reftanks; }
    void setReftanks(const QString &value) { m_reftanks = value; }
    // None of the three speed values carries a separate unit field, so a unit is known only if it
    // is part of the text itself. The same holds for the lengths and tonnages that follow.
    QString getDsgspeed() const { return m_dsgspeed; }
    void setDsgspeed(const QString &value) { m_dsgspeed = value; }
    QString getSvrspeed() const { return m_svrspeed; }
    void setSvrspeed(const QString &value) { m_svrspeed = value; }
    QString getRelspeed() const { return m_relspeed; }
    void setRelspeed(const QString &value) { m_relspeed = value; }
    QString getLengthoa() const { return m_lengthoa; }
    void setLengthoa(const QString &value) { m_lengthoa = value; }
    QString getLengthbp() const { return m_lengthbp; }
    void setLengthbp(const QString &value) { m_lengthbp = value; }
    QString getBreadthm() const { return m_breadthm; }
    void setBreadthm(const QString &value) { m_breadthm = value; }
    QString getDepthm() const { return m_depthm; }
    void setDepthm(const QString &value) { m_depthm = value; }
    // The spelling maxheigh is part of the interface. Calling setProperty("maxheight", value)
    // matches no declared property: QObject then adds a dynamic property of that name and returns
    // false, while m_maxheigh keeps its old value.
    QString getMaxheigh() const { return m_maxheigh; }
    void setMaxheigh(const QString &value) { m_maxheigh = value; }
    QString getMaxbth() const { return m_maxbth; }
    void setMaxbth(const QString &value) { m_maxbth = value; }
    QString getPitch() const { return m_pitch; }
    void setPitch(const QString &value) { m_pitch = value; }
    // In the long parameter lists these tonnages run sgrosston, snetton, grosston, pgrosston,
    // pnetton, netton, at positions 41 to 46. The last two gross values stand next to each other,
    // so do not assume that gross and net alternate all the way.
    QString getSgrosston() const { return m_sgrosston; }
    void setSgrosston(const QString &value) { m_sgrosston = value; }
    QString getSnetton() const { return m_snetton; }
    void setSnetton(const QString &value) { m_snetton = value; }
    QString getGrosston() const { return m_grosston; }
    void setGrosston(const QString &value) { m_grosston = value; }
    QString getPgrosston() const { return m_pgrosston; }
    void setPgrosston(const QString &value) { m_pgrosston = value; }
    QString getPnetton() const { return m_pnetton; }
    void setPnetton(const QString &value) { m_pnetton = value; }
    QString getNetton() const { return m_netton; }
    void setNetton(const QString &value) { m_netton = value; }
    // Here loadton comes before unloadton, but in the two pairs that follow the "ul" name comes
    // first: ulsgauge before lsgauge, and ultonnage before ltonnage. Calls that pass these six
    // values by position must respect that change of order.
    QString getLoadton() const { return m_loadton; }
    void setLoadton(const QString &value) { m_loadton = value; }
    QString getUnloadton() const { return m_unloadton; }
    void setUnloadton(const QString &value) { m_unloadton = value; }
    QString getUlsgauge() const { return m_ulsgauge; }
    void setUlsgauge(const QString &value) { m_ulsgauge = value; }
    QString getLsgauge() const { return m_lsgauge; }
    void setLsgauge(const QString &value) { m_lsgauge = value; }
    QString getUltonnage() const { return m_ultonnage; }
    void setUltonnage(const QString &value) { m_ultonnage = value; }
    QString getLtonnage() const { return m_ltonnage; }
    void setLtonnage(const QString &value) { m_ltonnage = value; }
    // Held as text like the other identifiers, so nothing ensures that it consists of digits or
    // has a given length.
    QString getMmsi() const { return m_mmsi; }
    void setMmsi(const QString &value) { m_mmsi = value; }
    QString getReplycode() const { return m_replycode; }
    void setReplycode(const QString &value) { m_replycode = value; }
    QString getNbdp() const { return m_nbdp; }
    void setNbdp(const QString &value) { m_nbdp = value; }
    // The four satcom values end the parameter lists at positions 56 to 59. Adding a new parameter
    // after satcomdata keeps the existing positions, while inserting one earlier shifts everything
    // behind it, and each call then has to be matched up again.
    QString getSatcomtlx() const { return m_satcomtlx; }
    void setSatcomtlx(const QString &value) { m_satcomtlx = value; }
    QString getSatcomtel() const { return m_satcomtel; }
    void setSatcomtel(const QString &value) { m_satcomtel = value; }
    QString getSatcomfax() const { return m_satcomfax; }
    void setSatcomfax(const QString &value) { m_satcomfax = value; }
    QString getSatcomdata() const { return m_satcomdata; }
    void setSatcomdata(const QString &value) { m_satcomdata = value; }

private:
    // A field that was never set is a null QString. isEmpty() is true for both null and "", while
    // isNull() is true only for the former, so test with isEmpty() unless that difference matters.
    QString m_shipNo;
    QString m_shipCd;
    QString m_shipNameCn;
    QString m_shipNameEn;
    QString m_buildDate;
    QString m_finishDate;
    QString m_manufacture;
    QString m_vendor;
    QString m_identityNum;
    QString m_checkinNum;
    QString m_supervisorEnginePsn;
    QString m_supervisorSeaPsn;
    QString m_supervisorStockPsn;
    QString m_supervisorPartPsn;
    QString m_supervisorPaintPsn;
    QString m_supervisorElectricPsn;
    QString m_definiteAnchorage;
    QString m_proxy;
    QString m_serviceDate;
    QString m_compServiceDate;
    QString m_callNum;
    QString m_telephone;
    QString m_email;
    QString m_imoNum;
    // The fields are declared in the same sequence as the parameters. No initializer list depends
    // on that, but keeping it lets the declarations, the parameter lists and the assignments be
    // compared side by side.
    QString m_eletype;
    QString m_elecapacity;
    QString m_mainpower;
    QString m_crane;
    QString m_tanks;
    QString m_reftanks;
    QString m_dsgspeed;
    QString m_svrspeed;
    QString m_relspeed;
    QString m_lengthoa;
    QString m_lengthbp;
    QString m_breadthm;
    QString m_depthm;
    QString m_maxheigh;
    QString m_maxbth;
    QString m_pitch;
    QString m_sgrosston;
    QString m_snetton;
    QString m_grosston;
    QString m_pgrosston;
    QString m_pnetton;
    QString m_netton;
    QString m_loadton;
    QString m_unloadton;
    QString m_ulsgauge;
    QString m_lsgauge;
    QString m_ultonnage;
    QString m_ltonnage;
    QString m_mmsi;
    QString m_replycode;
    QString m_nbdp;
    QString m_satcomtlx;
    QString m_satcomtel;
    QString m_satcomfax;
    QString m_satcomdata;
};

#endif

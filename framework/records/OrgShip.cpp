/*
 * Builds and fills ship records made up of text values only. The long constructor hands its
 * arguments to setOrgShip, which is the one place where arguments are matched to fields, while
 * getInstance yields a record with nothing filled in. Values are stored exactly as given, with no
 * parsing, trimming or checking. The same parameter order runs through the constructor, the call
 * inside it and setOrgShip, and it has to stay the same in all three.
 */
#include "OrgShip.h"

OrgShip::OrgShip(QObject *parent)
    : YVQDtoObject(parent)
{}

// Takes no parent and passes nullptr to the base, so a record built this way on the heap belongs
// to its creator until setParent is called.
OrgShip::OrgShip(QString shipNo, QString shipCd, QString shipNameCn, QString shipNameEn, QString buildDate,
                 QString finishDate, QString manufacture, QString vendor, QString identityNum,
                 QString checkinNum, QString supervisorEnginePsn, QString supervisorSeaPsn,
                 QString supervisorStockPsn, QString supervisorPartPsn, QString supervisorPaintPsn,
                 QString supervisorElectricPsn, QString definiteAnchorage, QString proxy, QString serviceDate,
                 QString compServiceDate, QString callNum, QString telephone, QString email, QString imoNum,
                 QString eletype, QString elecapacity, QString mainpower, QString crane, QString tanks,
                 QString reftanks, QString dsgspeed, QString svrspeed, QString relspeed, QString lengthoa,
                 QString lengthbp, QString breadthm, QString depthm, QString maxheigh, QString maxbth,
                 QString pitch, QString sgrosston, QString snetton, QString grosston, QString pgrosston,
                 QString pnetton, QString netton, QString loadton, QString unloadton, QString ulsgauge,
                 QString lsgauge, QString ultonnage, QString ltonnage, QString mmsi, QString replycode,
                 QString nbdp, QString satcomtlx, QString satcomtel, QString satcomfax, QString satcomdata)
    : YVQDtoObject(nullptr)
{
    // All 59 arguments are QStrings, so the compiler notices a missing one but not two that
    // changed places. With shipNameEn written before shipNameCn here, the code would still build
    // and each name would land in the other's field.
    setOrgShip(shipNo, shipCd, shipNameCn, shipNameEn, buildDate, finishDate, manufacture, vendor,
               identityNum, checkinNum, supervisorEnginePsn, supervisorSeaPsn, supervisorStockPsn,
               supervisorPartPsn, supervisorPaintPsn, supervisorElectricPsn, definiteAnchorage, proxy,
               serviceDate, compServiceDate, callNum, telephone, email, imoNum, eletype, elecapacity,
               mainpower, crane, tanks, reftanks, dsgspeed, svrspeed, relspeed, lengthoa, lengthbp, breadthm,
               depthm, maxheigh, maxbth, pitch, sgrosston, snetton, grosston, pgrosston, pnetton, netton,
               loadton, unloadton, ulsgauge, lsgauge, ultonnage, ltonnage, mmsi, replycode, nbdp, satcomtlx,
               satcomtel, satcomfax, satcomdata);
}

OrgShip::~OrgShip() = default;

void OrgShip::setOrgShip(QString shipNo, QString shipCd, QString shipNameCn, QString shipNameEn,
                         QString buildDate, QString finishDate, QString manufacture, QString vendor,
                         QString identityNum, QString checkinNum, QString supervisorEnginePsn,
                         QString supervisorSeaPsn, QString supervisorStockPsn, QString supervisorPartPsn,
                         QString supervisorPaintPsn, QString supervisorElectricPsn, QString definiteAnchorage,
                         QString proxy, QString serviceDate, QString compServiceDate, QString callNum,
                         QString telephone, QString email, QString imoNum, QString eletype,
                         QString elecapacity, QString mainpower, QString crane, QString tanks,
                         QString reftanks, QString dsgspeed, QString svrspeed, QString relspeed,
                         QString lengthoa, QString lengthbp, QString breadthm, QString depthm,
                         QString maxheigh, QString maxbth, QString pitch, QString sgrosston, QString snetton,
                         QString grosston, QString pgrosston, QString pnetton, QString netton,
                         QString loadton, QString unloadton, QString ulsgauge, QString lsgauge,
                         QString ultonnage, QString ltonnage, QString mmsi, QString replycode, QString nbdp,
                         QString satcomtlx, QString satcomtel, QString satcomfax, QString satcomdata)
{
    // The fields are written directly and not through the setters, so logic later added to a
    // setter such as setShipNo would not run on this path unless it is repeated here. Every field
    // is overwritten, and a null or empty argument clears what was there before.
    m_shipNo = shipNo;
    m_shipCd = shipCd;
    m_shipNameCn = shipNameCn;
    m_shipNameEn = shipNameEn;
    m_buildDate = buildDate;
    m_finishDate = finishDate;
    m_manufacture = manufacture;
    m_vendor = vendor;
    m_identityNum = identityNum;
    m_checkinNum = checkinNum;
    m_supervisorEnginePsn = supervisorEnginePsn;
    m_supervisorSeaPsn = supervisorSeaPsn;
    m_supervisorStockPsn = supervisorStockPsn;
    m_supervisorPartPsn = supervisorPartPsn;
    m_supervisorPaintPsn = supervisorPaintPsn;
    m_supervisorElectricPsn = supervisorElectricPsn;
    m_definiteAnchorage = definiteAnchorage;
    m_proxy = proxy;
    m_serviceDate = serviceDate;
    m_compServiceDate = compServiceDate;
    m_callNum = callNum;
    m_telephone = telephone;
    m_email = email;
    m_imoNum = imoNum;
    m_eletype = eletype;
    m_elecapacity = elecapacity;
    m_mainpower = mainpower;
    m_crane = crane;
    m_tanks = tanks;
    m_reftanks = reftanks;
    m_dsgspeed = dsgspeed;
    m_svrspeed = svrspeed;
    m_relspeed = relspeed;
    m_lengthoa = lengthoa;
    m_lengthbp = lengthbp;
    m_breadthm = breadthm;
    m_depthm = depthm;
    m_maxheigh = maxheigh;
    m_maxbth = maxbth;
    m_pitch = pitch;
    // The next six assignments differ by only a letter or two in their names. Each pairs a
    // parameter with the field of the same name, which is the thing to check after an edit.
    m_sgrosston = sgrosston;
    m_snetton = snetton;
    m_grosston = grosston;
    m_pgrosston = pgrosston;
    m_pnetton = pnetton;
    m_netton = netton;
    m_loadton = loadton;
    m_unloadton = unloadton;
    m_ulsgauge = ulsgauge;
    m_lsgauge = lsgauge;
    m_ultonnage = ultonnage;
    m_ltonnage = ltonnage;
    m_mmsi = mmsi;
    m_replycode = replycode;
    m_nbdp = nbdp;
    m_satcomtlx = satcomtlx;
    m_satcomtel = satcomtel;
    m_satcomfax = satcomfax;
    m_satcomdata = satcomdata;
}

YVQDtoObject *OrgShip::getInstance()
{
    // Nothing is copied from the object the call is made on: a record whose shipNo is "12" still
    // returns one whose shipNo is null. The new object has no parent, so the caller has to delete
    // it or attach it to one.
    return new OrgShip;
}

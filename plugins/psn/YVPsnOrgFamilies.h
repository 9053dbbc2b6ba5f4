#ifndef YVPSNORGFAMILIES_H
#define YVPSNORGFAMILIES_H

#include <QMap>
#include <QString>

struct YVQRecordFamily;

// The families of the organisation window: the unit list, and the dialog and detail of each kind
// of unit (company department, fleet, ship department, ship). A new unit's dialog is given the
// context "parentNo" (the tree node it goes under, sent as the add's "StdParent") and "parentCode"
// (that number and the dash a proposed code puts after it); a new ship also "companyNo" (the
// session's company).
namespace YVPsnOrgFamilies {

// The context of a unit dialog: for a new unit the node it goes under; always the session's
// company.
QMap<QString, QString> unitContext(const QString &parentNo);

YVQRecordFamily unitList();
YVQRecordFamily corpDeptDialog();
YVQRecordFamily corpDeptDetail();
YVQRecordFamily fleetDialog();
YVQRecordFamily fleetDetail();
YVQRecordFamily shipDeptDialog();
YVQRecordFamily shipDeptDetail();
YVQRecordFamily shipDialog();
YVQRecordFamily shipDetail();

} // namespace YVPsnOrgFamilies

#endif

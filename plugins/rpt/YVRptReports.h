#ifndef YVRPTREPORTS_H
#define YVRPTREPORTS_H

#include <QString>
#include <QUrl>

// What the client knows of the reports the report server renders: for each report number, the
// request-mapping key (group "rpt") that holds its address and what the address must name.
namespace YVRptReports {

enum Needs {
    NeedsNothing,
    NeedsShip,   // the ship number; refused while no ship is chosen
    NeedsCompany // the session's company number
};

struct Report
{
    int number = 0;
    const char *service = nullptr;
    Needs needs = NeedsNothing;
};

// The report of that node number; null for any other number (folders, text that is no number).
const Report *find(const QString &number);

// The page address of the report: its mapped address with "__format=HTML" and the number it
// needs, each value encoded as a query value.
QUrl address(const QUrl &base, const Report &report, const QString &shipNo, const QString &companyNo);

// A file name offered by a server (its Content-Disposition) made safe to propose: its base name
// only, without characters file systems or shells take for something else; empty when nothing
// usable is left.
QString saveName(const QString &offered);

} // namespace YVRptReports

#endif

/*
 * Looks up a report by its number, builds the address of its page and cleans a server's file name
 * before it is proposed for saving. A caller first gets the entry from find, which can be null,
 * and then hands it to address, where the entry's needs decide which number joins the query. The
 * functions keep no state; they share only the constant table, and saveName stands apart from
 * both.
 */
#include "YVRptReports.h"

#include <QUrlQuery>

namespace YVRptReports {

namespace {

// find takes the first row that matches, so a number belongs in one row only. The numbers have
// gaps, so a row's position cannot replace the search.
const Report kReports[] = {
    {55, "YVSysGetRptTree_GetMtrExpense", NeedsShip},
    {300002, "YVSysGetRptTree_GetRptCwbt01", NeedsShip},
    {300003, "YVSysGetRptTree_GetRptCwbt02", NeedsShip},
    {300004, "YVSysGetRptTree_GetRptCwbt03A", NeedsShip},
    {300005, "YVSysGetRptTree_GetRptCwbt03B", NeedsShip},
    {300006, "YVSysGetRptTree_GetRptCwbt03C", NeedsShip},
    {300007, "YVSysGetRptTree_GetRptCwbt04", NeedsShip},
    {300008, "YVSysGetRptTree_GetRptCwbt05", NeedsShip},
    {300009, "YVSysGetRptTree_GetRptCwbt06", NeedsShip},
    {300010, "YVSysGetRptTree_GetRptCwbt07", NeedsShip},
    {300011, "YVSysGetRptTree_GetRptCwbt08", NeedsShip},
    {300012, "YVSysGetRptTree_GetRptCwbt09", NeedsShip},
    {300013, "YVSysGetRptTree_GetRptCwbt10", NeedsNothing},
    {300014, "YVSysGetRptTree_GetRptCwbt11", NeedsShip},
    {300016, "YVSysGetRptTree_GetMtrStdMannual", NeedsNothing},
    {300017, "YVSysGetRptTree_GetMtrSheetList", NeedsShip},
    {300018, "YVSysGetRptTree_GetMtrCropMannual", NeedsCompany},
    {300019, "YVSysGetRptTree_GetMtrApplySheet", NeedsCompany},
    {300020, "YVSysGetRptTree_GetMtrExpenseReport", NeedsNothing},
    {300022, "YVSysGetRptTree_GetPrtSheetList", NeedsShip},
    {300023, "YVSysGetRptTree_GetPrtStockInOutList", NeedsShip},
    {300024, "YVSysGetRptTree_GetPrtExpenseReport", NeedsShip},
    {300025, "YVSysGetRptTree_GetPrtApplySheet", NeedsCompany},
    {300026, "YVSysGetRptTree_GetPrtCropMannual", NeedsCompany},
    {300028, "YVSysGetRptTree_GetShipExpenseReport", NeedsShip},
    {300029, "YVSysGetRptTree_GetWhsStockExpense", NeedsShip},
    {300030, "YVSysGetRptTree_GetCEDutyVisitList", NeedsNothing},
    {300031, "YVSysGetRptTree_GetPortState", NeedsNothing},
    {300032, "YVSysGetRptTree_GetUnqualifiedHandle", NeedsNothing},
    {300033, "YVSysGetRptTree_GetShipSecurityCheck", NeedsNothing},
    {300034, "YVSysGetRptTree_GetShipDangerousSistuation", NeedsNothing},
    {300035, "YVSysGetRptTree_GetShipDetentionReport", NeedsNothing},
    {300038, "YVSysGetRptTree_GetRepHisInfoReport", NeedsNothing},
    // The voyage and bill histories are a ship's: without a ship they would show nobody's.
    {300039, "YVSysGetRptTree_GetShipVygHisInfoReport", NeedsShip},
    {300040, "YVSysGetRptTree_GetBillHisInfoReport", NeedsShip},
};

} // namespace

const Report *find(const QString &number)
{
    bool ok = false;
    const int value = number.trimmed().toInt(&ok);
    // Empty text also fails the conversion and gives null, while " 55 " is trimmed and finds
    // report 55.
    if (!ok)
        return nullptr;
    for (const Report &r : kReports) {
        // The entry lives in the constant table: the caller must not delete it, and the pointer
        // stays valid.
        if (r.number == value)
            return &r;
    }
    return nullptr;
}

QUrl address(const QUrl &base, const Report &report, const QString &shipNo, const QString &companyNo)
{
    QUrl url(base);
    // Starts from the query the base already has, because setQuery below replaces it as a whole.
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("__format"), QStringLiteral("HTML"));
    // Values go encoded: "&", "=" or "#" in a number stay part of it.
    auto encoded = [](const QString &value) {
        // A ship number "A&B" becomes "A%26B" and so stays one value.
        return QString::fromLatin1(QUrl::toPercentEncoding(value));
    };
    if (report.needs == NeedsShip)
        query.addQueryItem(QStringLiteral("shipNo"), encoded(shipNo));
    else if (report.needs == NeedsCompany)
        query.addQueryItem(QStringLiteral("companyNo"), encoded(companyNo));
    url.setQuery(query);
    return url;
}

QString saveName(const QString &offered)
{
    QString name = offered;
    // Backslashes become slashes first so that one split handles both kinds of path: "x\y/b:c.txt"
    // is cut to "b:c.txt" and ends as "bc.txt". A name ending in a separator gives an empty
    // result.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    QString clean;
    for (const QChar ch : std::as_const(name)) {
        if (ch.category() == QChar::Other_Control || ch.category() == QChar::Other_Format ||
            QStringLiteral(":*?\"<>|").contains(ch))
            continue;
        clean += ch;
    }
    // Leading dots would hide the file; blanks at either end are nobody's intent.
    while (clean.startsWith(QLatin1Char('.')) || clean.startsWith(QLatin1Char(' ')))
        clean.remove(0, 1);
    clean = clean.trimmed();
    return clean.left(200);
}

} // namespace YVRptReports

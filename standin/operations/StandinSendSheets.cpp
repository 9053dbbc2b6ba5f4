/*
 * Adds, changes, deletes and checks send sheets and their lines, with tables, columns and texts
 * taken from the Kind handed in. An operation that writes a line first finds the sheet within the
 * session's company, then checks count and item, then measures the line against the application
 * line it draws from, and only then stores it. withinApplications does that measuring by comparing
 * what the sheet sends with what leftOf finds remaining; the wizard's two lists get the same
 * remainder through leftToSend. The remainder is not stored here but worked out afresh from the
 * lines of started sheets, so a sheet not yet started reserves nothing.
 */
#include "StandinSendSheets.h"

#include "StandinAuth.h"
#include "StandinListing.h"
#include "StandinOperations.h"
#include "StandinResourceNames.h"
#include "StandinRoutes.h"
#include "StandinStore.h"
#include "StandinTreeOperations.h"
#include "StandinUnits.h"
#include "YVQDecimal.h"
#include "YVQQuantity.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QSet>

namespace {

using Kind = StandinSendSheets::Kind;

const QString kCompany = QStringLiteral("orgCpnInfoNo");
// The status a new sheet gets. sentByStarted treats a sheet with any other status as started, so a
// further status would count as started too.
const QString kNotSent = QStringLiteral("100001");
// Holds the user who made the sheet from applications. addSheet fills it from the session and
// kHeader leaves it out, so a client cannot claim a sheet through it; mayAddLines relies on that.
const QString kMadeFromApplicationsBy = QStringLiteral("madeFromApsBy");
// The status an application must have before a line may draw from it.
const QString kApproved = QStringLiteral("100003");
// The application line a send line is drawn from.
const QString kDrawnFrom = QStringLiteral("asdNo");

// The header fields a client writes; status, author and time are the server's.
const QStringList kHeader = {QStringLiteral("sdsCd"),
                             QStringLiteral("sdsSendDate"),
                             QStringLiteral("sdsReceiveDate"),
                             QStringLiteral("sdsReceiveAddr"),
                             QStringLiteral("sdsReceivePerson"),
                             QStringLiteral("sdsReceiveDept"),
                             QStringLiteral("sdsZipcode"),
                             QStringLiteral("sdsVendor"),
                             QStringLiteral("sdsContact"),
                             QStringLiteral("sdsFax"),
                             QStringLiteral("sdsTelephone"),
                             QStringLiteral("sdsOperator"),
                             QStringLiteral("memo")};
// The fields a client may write on a line, for adding and editing alike. The drawn-from number is
// not among them: addLine reads it separately, and an edit therefore cannot move a line to another
// application line.
QStringList lineFields(const Kind &kind)
{
    return {kind.itemColumn, QStringLiteral("prtQty"), QStringLiteral("qtyUnit"), QStringLiteral("memo")};
}

// The module's prefix keeps the error codes of the kinds apart: with the prefix "tiv-prt-", the
// code "count" becomes "tiv-prt-count".
StandinResult refuse(const Kind &kind, const QString &code, const QString &message)
{
    return StandinResult::failure(kind.errorPrefix + code, message);
}

// A quantity in a unit.
struct Amount
{
    // Meaningful only together with its unit. Lines drawn from one application line may be written
    // in different units, so amounts are added or compared only after total has brought them to
    // one.
    YVQDecimal quantity;
    QString unit;
};

// What an application line asks to have sent: what was approved, else what was applied for.
Amount askedOf(const QVariantMap &line)
{
    const YVQDecimal approved = YVQDecimal::fromText(line.value(QStringLiteral("approvePrtQty")).toString());
    const QString approvedUnit = line.value(QStringLiteral("approveQtyUnit")).toString();
    // Quantity and unit are taken as a pair from the same side, never mixed. With 10 applied for
    // and 8 approved in a unit, 8 is asked; with an approved quantity of 0, or one without a unit,
    // the 10 applied for and its own unit count.
    if (approved.sign() > 0 && !approvedUnit.isEmpty())
        return {approved, approvedUnit};
    return {YVQDecimal::fromText(line.value(QStringLiteral("asdPrtQty")).toString()),
            line.value(QStringLiteral("asdQtyUnit")).toString()};
}

// The amount stays in the unit the line was written in; converting is left to total, which knows
// the unit to count in.
Amount amountOf(const QVariantMap &sendLine)
{
    return {YVQDecimal::fromText(sendLine.value(QStringLiteral("prtQty")).toString()),
            sendLine.value(QStringLiteral("qtyUnit")).toString()};
}

// What the started sheets (but `except`) send of each application line they draw from (of those
// named; none named: of all), each line's amount as it is written.
QHash<QString, QList<Amount>> sentByStarted(StandinContext &ctx, const Kind &kind,
                                            const QStringList &drawnFrom, const QString &except = QString())
{
    StandinStore &store = *ctx.services.store;
    StandinStore::Query query;
    query.table = kind.lines;
    // Only the session company's lines are counted. An empty list of application lines widens the
    // query to all of them, so a caller that means "none" must not call this at all.
    query.equals = {{kCompany, ctx.session.companyNo}};
    if (!drawnFrom.isEmpty())
        query.among = {{kDrawnFrom, drawnFrom}};
    // Remembers the answer for each sheet, so that a sheet with many lines is looked up once.
    QHash<QString, bool> started;
    QHash<QString, QList<Amount>> sent;
    const QStringList columns = {kDrawnFrom, QStringLiteral("sdsNo"), QStringLiteral("prtQty"),
                                 QStringLiteral("qtyUnit")};
    for (const QVariantMap &line : store.select(query, columns)) {
        const QString asdNo = line.value(kDrawnFrom).toString();
        const QString sdsNo = line.value(QStringLiteral("sdsNo")).toString();
        // Lines not drawn from an application use up nothing. The excepted sheet is left out
        // because its caller counts that sheet's lines itself, and they would otherwise be counted
        // twice.
        if (asdNo.isEmpty() || sdsNo == except)
            continue;
        if (!started.contains(sdsNo))
            started.insert(sdsNo, store.selectOne(kind.sheets, QStringLiteral("sdsNo"), sdsNo)
                                          .value(QStringLiteral("sdsStatusCd"))
                                          .toString() != kNotSent);
        if (started.value(sdsNo))
            sent[asdNo].append(amountOf(line));
    }
    return sent;
}

// The amounts counted together in one unit.
StandinResult total(StandinStore &store, const QList<Amount> &amounts, const QString &unit, YVQDecimal *sum)
{
    *sum = YVQDecimal();
    // Each amount is converted before it is added. The first conversion that fails ends the count
    // and leaves a partial sum, so the sum may be used only when the result is ok.
    for (const Amount &amount : amounts) {
        YVQDecimal counted;
        const StandinResult r = StandinUnits::convert(store, amount.quantity, amount.unit, unit, &counted);
        if (!r.ok)
            return r;
        *sum += counted;
    }
    return {};
}

// What is left to send of the application line, in the unit it asks in: what it asks less what
// the started sheets send, never below nothing.
StandinResult leftOf(StandinStore &store, const QVariantMap &applicationLine, const QList<Amount> &sent,
                     Amount *left)
{
    // The application line's own unit is the one everything is counted in, so the remainder reads
    // in the unit the applicant used.
    const Amount asked = askedOf(applicationLine);
    YVQDecimal gone;
    const StandinResult r = total(store, sent, asked.unit, &gone);
    if (!r.ok)
        return r;
    // If 10 are asked and started sheets send 4 and 3, 3 are left. If they send 12, the difference
    // of -2 becomes 0, so that callers can take a positive quantity to mean that something is
    // left.
    const YVQDecimal rest = asked.quantity - gone;
    *left = {rest.sign() > 0 ? rest : YVQDecimal(), asked.unit};
    return {};
}

// Falls back to the unit's number when no name is found, so that a message does not show a bare
// quantity.
QString unitName(StandinStore &store, const QString &unitNo)
{
    const QString name = store.selectOne(QStringLiteral("cmn_unit"), QStringLiteral("unitNo"), unitNo)
                             .value(QStringLiteral("unitName"))
                             .toString();
    return name.isEmpty() ? unitNo : name;
}

// The sheet's lines drawn from applications (with `line` added, or put in place of its stored self)
// send of no application line more than is left of it once the started sheets have sent theirs;
// each names an approved application line of the company, of its own part or material.
StandinResult withinApplications(StandinContext &ctx, const Kind &kind, const QString &sdsNo,
                                 const QVariantMap &line = {})
{
    StandinStore &store = *ctx.services.store;
    StandinStore::Query query;
    query.table = kind.lines;
    // Starts from the lines already stored for the sheet, because the limit applies to the sheet
    // as a whole and not to the one line being written.
    query.equals = {{QStringLiteral("sdsNo"), sdsNo}, {kCompany, ctx.session.companyNo}};
    QList<QVariantMap> lines = store.select(query);
    if (!line.isEmpty()) {
        const QString own = line.value(QStringLiteral("ssdNo")).toString();
        // An edited line replaces its stored self: changing 5 to 8 must count as 8, not 13. A new
        // line has no number yet, so nothing is removed and it is simply added to the others.
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                                   [&](const QVariantMap &stored) {
                                       return !own.isEmpty() &&
                                              stored.value(QStringLiteral("ssdNo")).toString() == own;
                                   }),
                    lines.end());
        lines.append(line);
    }
    // Lines are grouped by application line so that several drawing on the same one are judged
    // together. With 10 left, two lines of 6 would each pass alone, but their sum of 12 is
    // refused.
    QMap<QString, QList<QVariantMap>> drawn;
    for (const QVariantMap &l : std::as_const(lines)) {
        if (!l.value(kDrawnFrom).toString().isEmpty())
            drawn[l.value(kDrawnFrom).toString()].append(l);
    }
    // Besides saving the work, this return keeps an empty list from reaching sentByStarted, where
    // it would mean every application line.
    if (drawn.isEmpty())
        return {};
    // This sheet is excepted here because its lines are summed below as what it sends; only the
    // other sheets reduce what is left.
    const QHash<QString, QList<Amount>> sent = sentByStarted(ctx, kind, drawn.keys(), sdsNo);
    for (auto it = drawn.cbegin(); it != drawn.cend(); ++it) {
        const QVariantMap applicationLine = store.selectOne(kind.applyLines, kDrawnFrom, it.key());
        const QVariantMap application =
            store.selectOne(kind.applySheets, QStringLiteral("apsNo"),
                            applicationLine.value(QStringLiteral("apsNo")).toString());
        // An application line that does not exist, belongs to another company or is not approved
        // gives false here, and the loop below then answers all three with the same refusal.
        const bool approved = !applicationLine.isEmpty() &&
                              applicationLine.value(kCompany).toString() == ctx.session.companyNo &&
                              application.value(QStringLiteral("apsStatCd")).toString() == kApproved;
        QList<Amount> sending;
        for (const QVariantMap &l : it.value()) {
            // The item must match as well, or a line could use up the quantity approved for a
            // different part or material.
            if (!approved || l.value(kind.itemColumn) != applicationLine.value(kind.itemColumn))
                return refuse(
                    kind, QStringLiteral("application"),
                    QStringLiteral("The application line %1 is no approved application line of this "
                                   "part or material.")
                        .arg(it.key()));
            sending.append(amountOf(l));
        }
        Amount left;
        YVQDecimal sends;
        StandinResult r = leftOf(store, applicationLine, sent.value(it.key()), &left);
        // What the sheet sends is counted in the unit of what is left, so the two can be compared
        // directly. A failed conversion refuses the line, since no limit can be checked without
        // it.
        if (r.ok)
            r = total(store, sending, left.unit, &sends);
        if (!r.ok)
            return r;
        // Sending exactly what is left is allowed: with 3 left, 3 passes and 4 is refused.
        if (sends > left.quantity) {
            // The name is needed only for the message. The table holding it comes from the
            // reference declared on the item column, which lets the same code serve parts and
            // materials.
            const QString item =
                store
                    .selectOne(store.table(kind.applyLines)->references.value(kind.itemColumn),
                               kind.itemColumn, applicationLine.value(kind.itemColumn).toString())
                    .value(kind.itemName)
                    .toString();
            // The unit's placeholder occurs twice and is filled in both places. Passing the five
            // texts in one call fills them in a single pass, so a percent sign within a name is
            // not taken for a placeholder.
            return refuse(
                kind, QStringLiteral("sentOnce"),
                QStringLiteral("Of %1 on application %2, %3 %4 are left to send: the send sheet would "
                               "send %5 %4.")
                    .arg(item, application.value(QStringLiteral("apsCd")).toString(), left.quantity.text(),
                         unitName(store, left.unit), sends.text()));
        }
    }
    return {};
}

// The application lines of the company, of the applications named, each with what is left to send.
QHash<QString, Amount> leftToSend(StandinContext &ctx, const Kind &kind, const QStringList &applications)
{
    StandinStore &store = *ctx.services.store;
    StandinStore::Query query;
    query.table = kind.applyLines;
    query.equals = {{kCompany, ctx.session.companyNo}};
    query.among = {{QStringLiteral("apsNo"), applications}};
    // With no applications named there is nothing to look up, and the store is not asked with an
    // empty list.
    const QList<QVariantMap> lines = applications.isEmpty() ? QList<QVariantMap>() : store.select(query);
    QStringList numbers;
    for (const QVariantMap &line : lines)
        numbers << line.value(kDrawnFrom).toString();
    // The check for an empty list matters: sentByStarted reads it as "all lines", not as "no
    // lines".
    const QHash<QString, QList<Amount>> sent =
        numbers.isEmpty() ? QHash<QString, QList<Amount>>() : sentByStarted(ctx, kind, numbers);
    QHash<QString, Amount> left;
    for (const QVariantMap &line : lines) {
        Amount rest;
        // A line whose amounts cannot be converted gets no entry, instead of failing the whole
        // list. Whoever looks it up in the hash then finds a default amount, which reads as
        // nothing left.
        if (leftOf(store, line, sent.value(line.value(kDrawnFrom).toString()), &rest).ok)
            left.insert(line.value(kDrawnFrom).toString(), rest);
    }
    return left;
}

// The approved applications under the department asked for that have something left to send.
StandinResult applicationsToSend(StandinContext &ctx, const Kind &kind)
{
    // The applications some started sheet draws from are the only ones that may be wholly sent.
    StandinStore &store = *ctx.services.store;
    // Goes from the application lines that started sheets draw on to the applications they belong
    // to. This keeps the costlier count of remainders to those applications and leaves the
    // untouched ones out of it.
    QSet<QString> drawnFrom;
    const QHash<QString, QList<Amount>> sent = sentByStarted(ctx, kind, {});
    for (auto it = sent.cbegin(); it != sent.cend(); ++it)
        drawnFrom.insert(
            store.selectOne(kind.applyLines, kDrawnFrom, it.key()).value(QStringLiteral("apsNo")).toString());
    const QHash<QString, Amount> left =
        leftToSend(ctx, kind, QStringList(drawnFrom.cbegin(), drawnFrom.cend()));
    QSet<QString> open;
    QSet<QString> considered;
    for (auto it = left.cbegin(); it != left.cend(); ++it) {
        const QString apsNo =
            store.selectOne(kind.applyLines, kDrawnFrom, it.key()).value(QStringLiteral("apsNo")).toString();
        considered.insert(apsNo);
        // One line with something left is enough to keep the whole application open.
        if (it->quantity.sign() > 0)
            open.insert(apsNo);
    }
    // Lists what to hide rather than what to show. An application with 0 and 2 left is open and
    // stays; one with 0 and 0 is hidden; one that no started sheet draws from was never considered
    // and so stays as well.
    QSet<QString> whollySent = considered - open;
    return StandinTreeOperations::keptUnderNode(
        ctx, {{QStringLiteral("apsNo")}, [whollySent](const QVariantMap &row) {
                  return !whollySent.contains(row.value(QStringLiteral("apsNo")).toString());
              }});
}

// The lines of the applications "apsNoAin" names that have something left to send, each with what
// is left ("leftPrtQty", in "leftQtyUnit").
StandinResult applicationLinesToSend(StandinContext &ctx, const Kind &kind)
{
    // The numbers arrive as one text separated by commas; empty pieces are dropped and blanks
    // around a number removed, so "7, 9," gives 7 and 9.
    QStringList applications;
    for (const QString &apsNo :
         ctx.param(QStringLiteral("apsNoAin")).split(QLatin1Char(','), Qt::SkipEmptyParts))
        applications << apsNo.trimmed();
    const QHash<QString, Amount> left = leftToSend(ctx, kind, applications);
    const StandinTable *table = ctx.services.store->table(kind.applyLines);
    // The filter and the figures shown use the same hash, so a row that is kept shows exactly the
    // remainder that kept it. A row without an entry counts as having nothing left and is dropped.
    return StandinTreeOperations::keptAmong(
        ctx,
        {{kDrawnFrom},
         [left](const QVariantMap &row) {
             return left.value(row.value(kDrawnFrom).toString()).quantity.sign() > 0;
         }},
        [left, table](StandinContext &ctx, QVariantMap &row) {
            const Amount rest = left.value(row.value(kDrawnFrom).toString());
            row.insert(QStringLiteral("leftPrtQty"), rest.quantity.text());
            row.insert(QStringLiteral("leftQtyUnit"), rest.unit);
            return StandinListing::tableRowJson(ctx, *table, row);
        });
}

// Gives an empty map for an empty number, an unknown one or a sheet of another company. Callers
// test only for emptiness, so a foreign sheet is answered just like one that does not exist.
QVariantMap sheetOf(StandinContext &ctx, const Kind &kind, const QString &sdsNo)
{
    if (sdsNo.isEmpty())
        return {};
    const QVariantMap sheet = ctx.services.store->selectOne(kind.sheets, QStringLiteral("sdsNo"), sdsNo);
    return sheet.value(kCompany).toString() == ctx.session.companyNo ? sheet : QVariantMap();
}

// Applies the same rule as sheetOf to a line, judging by the company stored on the line itself.
QVariantMap lineOf(StandinContext &ctx, const Kind &kind, const QString &ssdNo)
{
    if (ssdNo.isEmpty())
        return {};
    const QVariantMap line = ctx.services.store->selectOne(kind.lines, QStringLiteral("ssdNo"), ssdNo);
    return line.value(kCompany).toString() == ctx.session.companyNo ? line : QVariantMap();
}

// A receiving department of the session company's organisation: what the sheets' table declares
// of its reference.
bool ownDepartment(StandinContext &ctx, const Kind &kind, const QString &deptNo)
{
    return !deptNo.trimmed().isEmpty() &&
           ctx.services.store->mayRefer(kind.sheets, QStringLiteral("sdsReceiveDept"), deptNo.trimmed());
}

// Answers a row just written in the form the listings use, so a client can treat it like a listed
// one. If the listing yields no row, the answer is an empty object.
StandinResult answerOne(StandinContext &ctx, const QString &table, const QVariantMap &row)
{
    StandinResult result;
    const QJsonArray rows =
        StandinListing::answerRows(ctx, *ctx.services.store->table(table), {row}).toArray();
    result.data = rows.isEmpty() ? QJsonValue(QJsonObject()) : rows.first();
    return result;
}

// A new sheet; one made from applications names its maker, whose wizard then adds its lines.
StandinResult addSheet(StandinContext &ctx, const Kind &kind, bool fromApplications)
{
    StandinStore &store = *ctx.services.store;
    // Only the fields of kHeader are copied from the request; anything else a client sends is
    // ignored here.
    QVariantMap row;
    for (const QString &field : kHeader)
        row.insert(field, ctx.param(QStringLiteral("TDto.") + field));
    // Blanks alone do not count as input for either field.
    if (row.value(QStringLiteral("sdsCd")).toString().trimmed().isEmpty() ||
        row.value(QStringLiteral("sdsReceivePerson")).toString().trimmed().isEmpty())
        return refuse(kind, QStringLiteral("required"),
                      QStringLiteral("Please input a physical number and a receiver."));
    if (!ownDepartment(ctx, kind, row.value(QStringLiteral("sdsReceiveDept")).toString()))
        return refuse(kind, QStringLiteral("department"),
                      QStringLiteral("Please select receive department."));
    row.insert(kCompany, ctx.session.companyNo);
    row.insert(QStringLiteral("sdsStatusCd"), kNotSent);
    row.insert(QStringLiteral("sdsStatusName"),
               store.selectOne(QStringLiteral("prt_sds_status"), QStringLiteral("sdsStatusCd"), kNotSent)
                   .value(QStringLiteral("sdsStatusName")));
    // Who made the sheet and when is the server's to say, whatever the client sent.
    row.insert(QStringLiteral("oprPerson"), ctx.session.userNo);
    row.insert(QStringLiteral("oprTime"),
               ctx.services.time().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    // The mark allows the maker to add lines with only the right to add sheets; a sheet added the
    // plain way goes without it.
    if (fromApplications)
        row.insert(kMadeFromApplicationsBy, ctx.session.userNo);
    if (!StandinRoutes::insertNumbered(store, kind.sheets, row))
        return refuse(kind, QStringLiteral("store"), QStringLiteral("The send sheet could not be stored."));
    return answerOne(ctx, kind.sheets, row);
}

// A sheet goes with its lines (one not yet started: the route's lock).
StandinResult deleteSheet(StandinContext &ctx, const Kind &kind)
{
    StandinStore &store = *ctx.services.store;
    const QString sdsNo = ctx.param(QStringLiteral("sdsNo")).trimmed();
    // The company is checked here because the removal below goes by the sheet's number alone.
    const QVariantMap sheet = sheetOf(ctx, kind, sdsNo);
    if (sheet.isEmpty())
        return StandinListing::notFound(QStringLiteral("The send sheet does not exist."));
    // Exactly one row must go; any other count is reported as a failure.
    if (store.remove(kind.sheets, {{QStringLiteral("sdsNo"), sdsNo}}) != 1)
        return refuse(kind, QStringLiteral("store"), QStringLiteral("The send sheet could not be deleted."));
    return StandinResult();
}

// Starting a sheet without a line is refused, whatever the client counted.
StandinResult sheetHasLines(StandinContext &ctx, const Kind &kind, const QVariantMap &sheet)
{
    // The limit is checked again at the start because sheets not yet started do not reduce each
    // other's remainder. With 10 left, two sheets may each hold a line of 6; once the first has
    // started, 4 are left and the second is refused.
    StandinStore::Query query;
    query.table = kind.lines;
    query.equals = {{QStringLiteral("sdsNo"), sheet.value(QStringLiteral("sdsNo")).toString()}};
    if (ctx.services.store->select(query).isEmpty())
        return refuse(kind, QStringLiteral("noLines"),
                      QStringLiteral("There are no detail ,you can not commit."));
    // What another sheet started meanwhile sends counts too.
    return withinApplications(ctx, kind, sheet.value(QStringLiteral("sdsNo")).toString());
}

// An edited header keeps a receiving department of the company.
StandinResult sheetDepartment(StandinContext &ctx, const Kind &kind)
{
    // An edit that does not send the department leaves it alone. One that sends it empty is
    // refused, since ownDepartment rejects a blank number.
    if (ctx.hasParam(QStringLiteral("sdsReceiveDept")) &&
        !ownDepartment(ctx, kind, ctx.param(QStringLiteral("sdsReceiveDept"))))
        return refuse(kind, QStringLiteral("department"),
                      QStringLiteral("Please select receive department."));
    return StandinResult();
}

// A count is a quantity (YVQQuantity) above 0; the part or material is one of the company's.
StandinResult checkLine(StandinContext &ctx, const Kind &kind, const QVariantMap &values)
{
    YVQDecimal count;
    // The count must be readable before its sign is looked at, so text that is no quantity and a
    // count of 0 or less get the same message.
    if (!YVQQuantity::read(values.value(QStringLiteral("prtQty")).toString(), &count) || count.sign() <= 0)
        return refuse(kind, QStringLiteral("count"), kind.countMessage);
    const QString itemNo = values.value(kind.itemColumn).toString();
    // The item is tested for being empty first, so a line without one gets the item's own refusal.
    if (itemNo.isEmpty() || !ctx.services.store->mayRefer(kind.lines, kind.itemColumn, itemNo))
        return refuse(kind, kind.itemRefusal, kind.itemMessage);
    return StandinResult();
}

// The lines of a started sheet stay as they are: the routes' lock.
StandinResult linesOpen(const QVariantMap &sheet)
{
    // The empty map from sheetOf stands for an unknown sheet as well as another company's. The
    // sheet's status is not read here.
    if (sheet.isEmpty())
        return StandinListing::notFound(QStringLiteral("The send sheet does not exist."));
    return StandinResult();
}

// Lines are added on the right to add lines, or by the wizard that made the sheet from
// applications: on the right to add sheets, to the caller's own sheet made so.
bool mayAddLines(StandinContext &ctx, const Kind &kind, const QVariantMap &sheet)
{
    const QString user = ctx.session.userNo;
    // The general right is enough for any sheet of the company, whoever made it.
    if (StandinAuth::holds(ctx.services, user, kind.window + QStringLiteral("_DETAILLIST_ADD")))
        return true;
    // The user must not be empty: a sheet not made from applications has no maker, and an empty
    // user would match that empty value.
    return !user.isEmpty() && sheet.value(kMadeFromApplicationsBy).toString() == user &&
           StandinAuth::holds(ctx.services, user, kind.window + QStringLiteral("_LIST_ADD"));
}

StandinResult addLine(StandinContext &ctx, const Kind &kind)
{
    StandinStore &store = *ctx.services.store;
    const QVariantMap sheet = sheetOf(ctx, kind, ctx.param(QStringLiteral("TDto.sdsNo")).trimmed());
    StandinResult open = linesOpen(sheet);
    if (!open.ok)
        return open;
    // The refusal names only the right to add lines, although the wizard's way in is tried too.
    // Its code is a fixed one, without the module's prefix.
    if (!mayAddLines(ctx, kind, sheet))
        return StandinResult::failure(
            QStringLiteral("tiv-standin-right-missing"),
            QStringLiteral("You may not do this: it needs the right %1.")
                .arg(StandinResourceNames::rights(*ctx.services.modules,
                                                  {kind.window + QStringLiteral("_DETAILLIST_ADD")},
                                                  ctx.chinese())));
    QVariantMap line;
    for (const QString &field : lineFields(kind))
        line.insert(field, ctx.param(QStringLiteral("TDto.") + field));
    // A line the wizard draws from an application names its line.
    const QString drawnFrom = ctx.param(QStringLiteral("TDto.") + kDrawnFrom).trimmed();
    // The number is set only when one was sent. A line without it is not drawn from an
    // application, and withinApplications then sets it no limit.
    if (!drawnFrom.isEmpty())
        line.insert(kDrawnFrom, drawnFrom);
    StandinResult checked = checkLine(ctx, kind, line);
    // The line has no number of its own yet, so it is counted on top of the stored ones: with 10
    // left and a stored line of 6, a new line of 4 passes and one of 5 is refused.
    if (checked.ok)
        checked = withinApplications(ctx, kind, sheet.value(QStringLiteral("sdsNo")).toString(), line);
    if (!checked.ok)
        return checked;
    // Sheet and company come from the sheet that was found and from the session, not from the
    // request.
    line.insert(QStringLiteral("sdsNo"), sheet.value(QStringLiteral("sdsNo")));
    line.insert(kCompany, ctx.session.companyNo);
    if (!StandinRoutes::insertNumbered(store, kind.lines, line))
        return refuse(kind, QStringLiteral("store"), QStringLiteral("The line could not be stored."));
    return answerOne(ctx, kind.lines, line);
}

StandinResult editLine(StandinContext &ctx, const Kind &kind)
{
    const QString ssdNo = ctx.param(QStringLiteral("ssdNo")).trimmed();
    const QVariantMap line = lineOf(ctx, kind, ssdNo);
    if (line.isEmpty())
        return StandinListing::notFound(QStringLiteral("The line does not exist."));
    StandinResult open = linesOpen(sheetOf(ctx, kind, line.value(QStringLiteral("sdsNo")).toString()));
    if (!open.ok)
        return open;
    // Holds only what will be written. A field the request does not send is left out and keeps its
    // stored value.
    QVariantMap values;
    for (const QString &field : lineFields(kind)) {
        if (ctx.hasParam(field))
            values.insert(field, ctx.param(field));
    }
    // A line keeps its part or material.
    values.insert(kind.itemColumn, line.value(kind.itemColumn));
    // The checks need the line as it will stand, not just the changes: if only the count is sent,
    // it is judged with the stored unit. The merged line also keeps its own number, by which
    // withinApplications replaces the stored one, and the application line it draws from.
    QVariantMap merged = line;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        merged.insert(it.key(), it.value());
    StandinResult checked = checkLine(ctx, kind, merged);
    if (checked.ok)
        checked = withinApplications(ctx, kind, line.value(QStringLiteral("sdsNo")).toString(), merged);
    if (!checked.ok)
        return checked;
    // Writes the changed values, not the merged line, so columns outside the edit are not written
    // back.
    ctx.services.store->update(kind.lines, {{QStringLiteral("ssdNo"), ssdNo}}, values);
    return StandinResult();
}

StandinResult deleteLine(StandinContext &ctx, const Kind &kind)
{
    const QString ssdNo = ctx.param(QStringLiteral("ssdNo")).trimmed();
    const QVariantMap line = lineOf(ctx, kind, ssdNo);
    if (line.isEmpty())
        return StandinListing::notFound(QStringLiteral("The line does not exist."));
    StandinResult open = linesOpen(sheetOf(ctx, kind, line.value(QStringLiteral("sdsNo")).toString()));
    if (!open.ok)
        return open;
    // The limits need no new check here, since the sheet sends less without the line than with it.
    ctx.services.store->remove(kind.lines, {{QStringLiteral("ssdNo"), ssdNo}});
    return StandinResult();
}

} // namespace

// Each handler keeps its own copy of the kind, because it is called after this function has
// returned, when the caller's object may be gone. The module's name in front of each operation
// lets several kinds be registered side by side.
void StandinSendSheets::registerOperations(StandinOperations &operations, const Kind &kind)
{
    const QString m = kind.module;
    operations.add(m + QStringLiteral(".addSds"),
                   [kind](StandinContext &ctx) { return addSheet(ctx, kind, false); });
    operations.add(m + QStringLiteral(".addSdsFromApplications"),
                   [kind](StandinContext &ctx) { return addSheet(ctx, kind, true); });
    operations.add(m + QStringLiteral(".deleteSds"),
                   [kind](StandinContext &ctx) { return deleteSheet(ctx, kind); });
    // The two lists for the wizard only read, and are registered as readers; the operations that
    // change sheets or lines use the plain form.
    operations.addReader(m + QStringLiteral(".applicationsToSend"),
                         [kind](StandinContext &ctx) { return applicationsToSend(ctx, kind); });
    operations.addReader(m + QStringLiteral(".applicationLinesToSend"),
                         [kind](StandinContext &ctx) { return applicationLinesToSend(ctx, kind); });
    operations.add(m + QStringLiteral(".addSdsLine"),
                   [kind](StandinContext &ctx) { return addLine(ctx, kind); });
    operations.add(m + QStringLiteral(".editSdsLine"),
                   [kind](StandinContext &ctx) { return editLine(ctx, kind); });
    operations.add(m + QStringLiteral(".deleteSdsLine"),
                   [kind](StandinContext &ctx) { return deleteLine(ctx, kind); });
    // Checks are handed the sheet they concern. This one uses it to find the lines, while the
    // department check below ignores it and looks only at the request.
    operations.addCheck(m + QStringLiteral(".sdsHasLines"),
                        [kind](StandinContext &ctx, const QVariantMap &sheet, QVariantMap &) {
                            return sheetHasLines(ctx, kind, sheet);
                        });
    operations.addCheck(m + QStringLiteral(".sdsDepartment"),
                        [kind](StandinContext &ctx, const QVariantMap &, QVariantMap &) {
                            return sheetDepartment(ctx, kind);
                        });
}

/*
 * Builds an HTML page with one table row for each ship of the session's company, showing where its
 * current or latest voyage stands. monitorPage() reads the clock once and selects the ships, and
 * shipRow() picks a voyage for each ship and fills its cells. Texts follow the language of the
 * request and are escaped before they enter the markup. The page only reads from the store.
 */
#include "StandinVygMonitor.h"

#include "StandinMessages.h"
#include "StandinOperations.h"
#include "StandinStore.h"

#include <QDateTime>

namespace {

// Compared with "voyageStatusCd": this status puts a ship under way, and either of those in
// kArrived puts it in port. Voyages with another status are passed over.
const QString kStarted = QStringLiteral("100020");
const QStringList kArrived = {QStringLiteral("100030"), QStringLiteral("100040")};

// Falls back to the other language when the wanted name is empty, so a Chinese reader sees
// "portNameEn" where "portName" is blank.
QString inLanguage(const StandinContext &ctx, const QVariantMap &row, const QString &english, const QString &chinese)
{
    const QString shown = row.value(ctx.chinese() ? chinese : english).toString();
    return shown.isEmpty() ? row.value(ctx.chinese() ? english : chinese).toString() : shown;
}

QString portName(StandinContext &ctx, const QString &portNo)
{
    if (portNo.isEmpty())
        return QString();
    return inLanguage(ctx, ctx.services.store->selectOne(QStringLiteral("cmn_port"), QStringLiteral("portNo"), portNo),
                      QStringLiteral("portNameEn"), QStringLiteral("portName"));
}

// The text comes back unescaped; callers pass it through cell() or toHtmlEscaped().
QString tr(const StandinContext &ctx, const char *english)
{
    return StandinMessages::text(QString::fromUtf8(english), ctx.chinese());
}

// Escaping here lets names from the store contain < or & without breaking the table. Empty text
// still gives a cell, which keeps the columns aligned.
QString cell(const QString &text)
{
    return QStringLiteral("<td>%1</td>").arg(text.toHtmlEscaped());
}

// The company's voyages of the ship, latest departure first.
QList<QVariantMap> voyagesOf(StandinContext &ctx, const QString &shipNo)
{
    // The members of Query are filled by position, here and in monitorPage(), so a change to their
    // order or number must be carried over to both.
    StandinStore::Query query{
        QStringLiteral("vyg_voyage"),
        {{QStringLiteral("shipNo"), shipNo}, {QStringLiteral("companyNo"), ctx.session.companyNo}},
        {},
        {{QStringLiteral("planLeaveTime"), true}},
        0,
        -1,
        {},
        {},
        {},
        {},
        {}};
    return ctx.services.store->select(query);
}

QString shipRow(StandinContext &ctx, const QVariantMap &ship, const QDateTime &now)
{
    const QList<QVariantMap> voyages = voyagesOf(ctx, ship.value(QStringLiteral("shipNo")).toString());
    QVariantMap underWay;
    QVariantMap arrived;
    // The list runs from the latest planned departure back, so the first match of each kind is the
    // latest one. A started voyage wins over an arrived one, even if the arrived one was planned
    // to leave later.
    for (const QVariantMap &voyage : voyages) {
        const QString status = voyage.value(QStringLiteral("voyageStatusCd")).toString();
        if (underWay.isEmpty() && status == kStarted)
            underWay = voyage;
        if (arrived.isEmpty() && kArrived.contains(status))
            arrived = voyage;
    }
    QString html = QStringLiteral("<tr>") + cell(inLanguage(ctx, ship, QStringLiteral("shipNameEn"),
                                                             QStringLiteral("shipNameCn")));
    if (!underWay.isEmpty()) {
        // A missing time, or one in another format, parses as invalid and leaves the share blank;
        // the cells below still show the stored text.
        const QDateTime left = QDateTime::fromString(underWay.value(QStringLiteral("realLeaveTime")).toString(),
                                                     QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const QDateTime due = QDateTime::fromString(underWay.value(QStringLiteral("planArriveTime")).toString(),
                                                    QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QString share;
        // Requiring due > left rules out a division by zero. The division drops fractions: one
        // hour into a three-hour passage is 3600 * 100 / 10800 = 33, shown as 33%. The bounds hold
        // an overdue ship at 100% and one whose departure lies ahead of `now` at 0%.
        if (left.isValid() && due.isValid() && due > left)
            share = QStringLiteral("%1%").arg(qBound(qint64(0), left.secsTo(now) * 100 / left.secsTo(due), qint64(100)));
        // Each of the three branches adds seven cells after the ship's name, matching the eight
        // captions in monitorPage(). A column added there needs a cell in every branch.
        html += cell(tr(ctx, "Under way")) +
                cell(inLanguage(ctx, underWay, QStringLiteral("voyageNameEn"), QStringLiteral("voyageName"))) +
                cell(portName(ctx, underWay.value(QStringLiteral("planStartPort")).toString())) +
                cell(portName(ctx, underWay.value(QStringLiteral("planArrivePort")).toString())) +
                cell(underWay.value(QStringLiteral("realLeaveTime")).toString()) +
                cell(underWay.value(QStringLiteral("planArriveTime")).toString()) + cell(share);
    } else if (!arrived.isEmpty()) {
        // The planned port stands in when no actual one is recorded.
        QString port = arrived.value(QStringLiteral("realArrivePort")).toString();
        if (port.isEmpty())
            port = arrived.value(QStringLiteral("planArrivePort")).toString();
        html += cell(tr(ctx, "In port")) +
                cell(inLanguage(ctx, arrived, QStringLiteral("voyageNameEn"), QStringLiteral("voyageName"))) +
                cell(QString()) + cell(portName(ctx, port)) + cell(QString()) +
                cell(arrived.value(QStringLiteral("realArriveTime")).toString()) + cell(QString());
    } else {
        html += cell(tr(ctx, "No voyage")) + QStringLiteral("<td></td>").repeated(6);
    }
    return html + QStringLiteral("</tr>");
}

StandinResponse monitorPage(StandinContext &ctx)
{
    // Taken once, so that the "As of" line and the shares of all rows refer to the same moment.
    const QDateTime now = ctx.services.time();
    const QString title = tr(ctx, "Navigation Monitor");
    // Both values go into one arg() call, so a % sequence inside the title is not taken for a
    // placeholder. A translation of "As of %1" has to keep its %1.
    QString html =
        QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title>"
                       "<style>body{font-family:sans-serif;margin:1.5em}table{border-collapse:collapse}"
                       "th,td{border:1px solid #999;padding:3px 8px;text-align:left}th{background:#dde}</style>"
                       "</head><body><h1>%1</h1><p id=\"asOf\">%2</p>")
            .arg(title.toHtmlEscaped(),
                 tr(ctx, "As of %1").arg(now.toString(QStringLiteral("yyyy-MM-dd HH:mm"))).toHtmlEscaped());
    StandinStore::Query query{QStringLiteral("org_ship"),
                              {{QStringLiteral("companyNo"), ctx.session.companyNo}},
                              {},
                              {{QStringLiteral("shipNo"), false}},
                              0,
                              -1,
                              {},
                              {},
                              {},
                              {},
                              {}};
    const QList<QVariantMap> ships = ctx.services.store->select(query);
    // Both branches close the body and the document, which the opening text above leaves open.
    if (ships.isEmpty()) {
        html += QStringLiteral("<p id=\"noShips\">%1</p></body></html>")
                    .arg(tr(ctx, "Your company has no ships.").toHtmlEscaped());
    } else {
        html += QStringLiteral("<table id=\"ships\"><thead><tr>");
        for (const char *caption : {"Ship", "State", "Voyage", "From", "To", "Left", "Arrival", "Passage done"})
            html += QStringLiteral("<th>%1</th>").arg(tr(ctx, caption).toHtmlEscaped());
        html += QStringLiteral("</tr></thead><tbody>");
        // Each ship costs a query for its voyages, plus up to two port lookups.
        for (const QVariantMap &ship : ships)
            html += shipRow(ctx, ship, now);
        html += QStringLiteral("</tbody></table></body></html>");
    }
    StandinResponse response;
    response.status = 200;
    response.contentType = "text/html; charset=utf-8";
    // The encoding has to agree with the charset declared in contentType and in the meta tag.
    response.body = html.toUtf8();
    return response;
}

} // namespace

void StandinVygMonitor::registerOperations(StandinOperations &operations)
{
    operations.addPage("vyg.navigationMonitor", monitorPage);
}

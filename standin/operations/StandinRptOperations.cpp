#include "StandinRptOperations.h"

#include "StandinFiles.h"
#include "StandinMessages.h"
#include "StandinModules.h"
#include "StandinOperations.h"
#include "StandinReportPdf.h"
#include "StandinRights.h"
#include "StandinRoutes.h"
#include "StandinStore.h"
#include "StandinTransitions.h"
#include "YVStandinSettings.h"

#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>
#include <QUrlQuery>

#include <functional>
#include <memory>

namespace {

const QString kNodes = QStringLiteral("auth_ui_resource");
const QString kReportRoot = QStringLiteral("300000");
const QString kExportPath = QStringLiteral("/rpt/YVSysGetRptTree_Export");
const QString kScriptPath = QStringLiteral("/rpt/YVSysGetRptTree_Script");
// A report shows at most this many rows, and says so when it has more; a PDF file is bounded by
// its pages besides.
constexpr int kShownRows = 20000;

// A report is held, like an action, through a grant of its name, an authority or every right, and
// only while the user's company may use it.
bool holdsName(StandinContext &ctx, const QString &name)
{
    StandinRights &rights = *ctx.services.rights;
    return rights.holdsAction(rights.of(ctx.session.userNo), name);
}

// The text for the client's language: the Chinese one where there is one.
QString inLanguage(const StandinContext &ctx, const QString &english, const QString &chinese)
{
    return ctx.chinese() && !chinese.isEmpty() ? chinese : english;
}

// The reports the user holds, with the folders above them and the root: a tree the client can
// build (one node of level 0), named in the client's language.
StandinResult tree(StandinContext &ctx)
{
    QSet<QString> shown;
    QHash<QString, QString> folderName;
    QHash<QString, QString> chineseName{{QStringLiteral("ROOT:") + kReportRoot, QStringLiteral("报表")}};
    for (const StandinReport &r : ctx.services.modules->reports()) {
        if (r.folder)
            folderName.insert(r.number, r.name);
        chineseName.insert(r.name, r.captionChn);
    }
    for (const StandinReport &r : ctx.services.modules->reports()) {
        if (!r.folder && holdsName(ctx, r.name)) {
            shown.insert(r.name);
            shown.insert(folderName.value(r.parent));
        }
    }
    StandinStore::Query query;
    query.table = kNodes;
    query.equals = {{QStringLiteral("stdRootNo"), kReportRoot}};
    QList<QVariantMap> rows = ctx.services.store->select(query);
    std::sort(rows.begin(), rows.end(), [](const QVariantMap &a, const QVariantMap &b) {
        return a.value("stdNo").toString().toLongLong() < b.value("stdNo").toString().toLongLong();
    });
    QJsonArray out;
    for (const QVariantMap &row : std::as_const(rows)) {
        const bool root = row.value("stdLevel").toString() == QLatin1String("0");
        if (!root && !shown.contains(row.value("stdCode").toString()))
            continue;
        QJsonObject node;
        for (const char *field : {"stdNo", "stdCode", "stdType", "stdParent", "stdRootNo", "stdName",
                                  "stdNameEn", "stdLeaf", "stdLevel", "stdIndex"})
            node.insert(QLatin1String(field), row.value(QLatin1String(field)).toString());
        node.insert(QStringLiteral("stdName"),
                    inLanguage(ctx, row.value("stdName").toString(),
                               chineseName.value(row.value("stdCode").toString())));
        out.append(node);
    }
    StandinResult result;
    result.data = out;
    return result;
}

// What a report shows for one request: the rows' scope, a line saying which it is, and the
// parameters that name it again (for the export link).
struct Scope
{
    QList<QPair<QString, QString>> equals;
    QString label;
    QString labelChn;
    QString tag;
    QList<QPair<QString, QString>> params;
};

// The scope the request asks for, which must be the session's company or one of its ships; else
// the refusal to answer.
bool scopeOf(StandinContext &ctx, const StandinReport &report, Scope *scope, StandinResponse *refusal)
{
    StandinStore &store = *ctx.services.store;
    const QString company = ctx.session.companyNo;
    const StandinTable *table = store.table(report.table);
    const QString companyColumn =
        table && !table->companyColumn.isEmpty() ? table->companyColumn : QStringLiteral("companyNo");
    scope->equals = {{companyColumn, company}};
    if (report.scope == QLatin1String("ship")) {
        const QString shipNo = ctx.param(QStringLiteral("shipNo")).trimmed();
        const QVariantMap ship =
            shipNo.isEmpty() ? QVariantMap()
                             : store.selectOne(QStringLiteral("org_ship"), QStringLiteral("shipNo"), shipNo);
        if (ship.isEmpty() || ship.value("companyNo").toString() != company) {
            *refusal =
                StandinMessages::page(ctx.chinese(), 404, QStringLiteral("No such ship"),
                                      QStringLiteral("This report needs one of your company's ships."));
            return false;
        }
        scope->equals.append({QStringLiteral("shipNo"), shipNo});
        scope->label = QStringLiteral("Ship %1 %2").arg(shipNo, ship.value("shipNameEn").toString());
        scope->labelChn = QStringLiteral("船舶 %1 %2").arg(shipNo, ship.value("shipNameCn").toString());
        scope->tag = shipNo;
        scope->params = {{QStringLiteral("shipNo"), shipNo}};
        return true;
    }
    if (report.scope == QLatin1String("company")) {
        if (ctx.param(QStringLiteral("companyNo")).trimmed() != company) {
            *refusal =
                StandinMessages::page(ctx.chinese(), 403, QStringLiteral("Not allowed"),
                                      QStringLiteral("This report shows your own company's data only."));
            return false;
        }
        scope->params = {{QStringLiteral("companyNo"), company}};
    }
    const QVariantMap c =
        store.selectOne(QStringLiteral("org_company"), QStringLiteral("companyNo"), company);
    scope->label = QStringLiteral("Company %1 %2").arg(company, c.value("companyNameEn").toString());
    scope->labelChn = QStringLiteral("公司 %1 %2").arg(company, c.value("companyName").toString());
    scope->tag = company;
    return true;
}

// The report's columns that show a record's status by name (the column a workflow of the report's
// table keeps its status's name in), with their workflow.
QHash<QString, const StandinWorkflow *> statusColumns(StandinContext &ctx, const StandinReport &report)
{
    QHash<QString, const StandinWorkflow *> out;
    for (const auto &w : ctx.services.modules->workflows()) {
        if (w->table != report.table || w->nameColumn.isEmpty() || out.contains(w->nameColumn))
            continue;
        for (const StandinReportColumn &c : report.columns) {
            if (c.name == w->nameColumn)
                out.insert(c.name, w.get());
        }
    }
    return out;
}

// Reads the rows a report shows, all of them or the first kShownRows, and hands each to `take` in
// the report's order; answers the line under them that says how many. Their keys are read in that
// order first (rows of one sort value by their key), then the rows themselves a slice at a time:
// only a slice of whole rows is held at once, however long their texts. A status is named in the
// report's language, as its status table names it.
QString readRows(StandinContext &ctx, const StandinReport &report, const Scope &scope,
                 const std::function<void(const QVariantMap &)> &take)
{
    const QHash<QString, const StandinWorkflow *> statuses = statusColumns(ctx, report);
    QHash<QString, QString> statusNames; // workflow name and status code -> the name shown
    const auto nameStatuses = [&](QVariantMap &row) {
        for (auto it = statuses.cbegin(); it != statuses.cend(); ++it) {
            const QString code = row.value(it.value()->status).toString();
            const QString cached = it.value()->name + QLatin1Char('/') + code;
            auto found = statusNames.constFind(cached);
            if (found == statusNames.cend())
                found = statusNames.insert(cached, StandinTransitions::shownStatusName(ctx, *it.value(), code));
            if (!code.isEmpty())
                row.insert(it.key(), found.value());
        }
    };
    constexpr qsizetype kSlice = 500;
    StandinStore &store = *ctx.services.store;
    const StandinTable *table = store.table(report.table);
    const QString key = table ? table->key : QString();
    StandinStore::Join order;
    StandinStore::Join::Table rows;
    rows.table = report.table;
    rows.as = QStringLiteral("r");
    rows.equals = scope.equals;
    for (auto it = report.among.cbegin(); it != report.among.cend(); ++it)
        rows.among.append({it.key(), it.value()});
    order.tables = {rows};
    order.columns = {QStringLiteral("r.") + key};
    if (!report.sort.isEmpty())
        order.sort = {{QStringLiteral("r.") + report.sort, false}};
    order.sort.append({order.columns.first(), false});
    QStringList keys;
    for (const QVariantMap &row : store.select(order))
        keys << row.value(order.columns.first()).toString();
    const qsizetype all = keys.size();
    keys = keys.mid(0, kShownRows);
    for (qsizetype i = 0; i < keys.size(); i += kSlice) {
        StandinStore::Query slice;
        slice.table = report.table;
        slice.equals = scope.equals;
        slice.among = {{key, keys.mid(i, kSlice)}};
        QHash<QString, QVariantMap> byKey;
        for (const QVariantMap &row : store.select(slice))
            byKey.insert(row.value(key).toString(), row);
        for (qsizetype k = i; k < qMin(i + kSlice, keys.size()); ++k) {
            auto found = byKey.find(keys.at(k));
            if (found == byKey.end())
                continue;
            StandinRoutes::applyLookups(ctx, report.lookups, *found);
            nameStatuses(*found);
            take(*found);
        }
    }
    if (all > kShownRows)
        return StandinMessages::text(QStringLiteral("The first %1 of %2 rows: a report shows at most %1."),
                                     ctx.chinese())
            .arg(kShownRows)
            .arg(all);
    return StandinMessages::text(QStringLiteral("%1 rows"), ctx.chinese()).arg(all);
}

// The report the request names and its scope, or the refusal: a report the user does not hold is
// refused like one that does not exist.
const StandinReport *reportFor(StandinContext &ctx, const StandinReport *report, Scope *scope,
                               StandinResponse *refusal)
{
    if (!report || !holdsName(ctx, report->name)) {
        *refusal = StandinMessages::page(ctx.chinese(), 404, QStringLiteral("No such report"),
                                         QStringLiteral("There is no such report for you."));
        return nullptr;
    }
    return scopeOf(ctx, *report, scope, refusal) ? report : nullptr;
}

void secure(StandinResponse *response)
{
    // The page loads nothing from elsewhere, and the browser takes every answer for what it says.
    const auto header = [response](const char *name, const char *value) {
        response->headers.append(qMakePair(QByteArray(name), QByteArray(value)));
    };
    header("Content-Security-Policy",
           "default-src 'self'; style-src 'self' 'unsafe-inline'; object-src 'none'; frame-ancestors 'none'");
    header("X-Content-Type-Options", "nosniff");
    header("Cache-Control", "no-store");
}

// Who a report was made for, and when.
QString preparedFor(StandinContext &ctx)
{
    return StandinMessages::text(QStringLiteral("Prepared for %1 on %2"), ctx.chinese())
        .arg(ctx.session.loginName, ctx.services.time().toString(QStringLiteral("yyyy-MM-dd hh:mm")));
}

// A report's page: its rows as a table, and its export link for a user who may export.
StandinResponse reportPage(StandinContext &ctx)
{
    Scope scope;
    StandinResponse response;
    const StandinReport *report =
        reportFor(ctx, ctx.services.modules->reportOfService(ctx.route.service), &scope, &response);
    if (!report)
        return response;
    if (ctx.param(QStringLiteral("__format")).compare(QLatin1String("HTML"), Qt::CaseInsensitive) != 0)
        return StandinMessages::page(ctx.chinese(), 400, QStringLiteral("Unknown format"),
                                     QStringLiteral("Report pages are answered as HTML only."));
    const QString caption = inLanguage(ctx, report->caption, report->captionChn);
    QString html =
        QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title>"
                       "<style>body{font-family:sans-serif;margin:1.5em}table{border-collapse:collapse}"
                       "th,td{border:1px solid #999;padding:3px 8px;text-align:left}th{background:#dde}"
                       "tr.odd td{background:#f4f4f8}.export a{margin-right:1em}</style>"
                       "<script src=\"%2\"></script></head><body>")
            .arg(caption.toHtmlEscaped(), kScriptPath);
    html += QStringLiteral("<h1>%1</h1><p id=\"scope\">%2</p><p id=\"prepared\">%3</p>")
                .arg(caption.toHtmlEscaped(), inLanguage(ctx, scope.label, scope.labelChn).toHtmlEscaped(),
                     preparedFor(ctx).toHtmlEscaped());
    html += QStringLiteral("<table id=\"report\"><thead><tr>");
    for (const StandinReportColumn &c : report->columns)
        html += QStringLiteral("<th>%1</th>").arg(inLanguage(ctx, c.caption, c.captionChn).toHtmlEscaped());
    html += QStringLiteral("</tr></thead><tbody>");
    const QString count = readRows(ctx, *report, scope, [&](const QVariantMap &row) {
        html += QStringLiteral("<tr>");
        for (const StandinReportColumn &c : report->columns)
            html += QStringLiteral("<td>%1</td>").arg(row.value(c.name).toString().toHtmlEscaped());
        html += QStringLiteral("</tr>");
    });
    html += QStringLiteral("</tbody></table><p id=\"count\">%1</p>").arg(count.toHtmlEscaped());
    if (holdsName(ctx, QStringLiteral("RPT_SYSTEM_REPORT_EXPORT"))) {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("report"), report->number);
        query.addQueryItem(QStringLiteral("format"), QStringLiteral("pdf"));
        for (const auto &p : std::as_const(scope.params))
            query.addQueryItem(p.first, p.second);
        const QString link = kExportPath + QLatin1Char('?') + query.toString(QUrl::FullyEncoded);
        html += QStringLiteral("<p class=\"export\"><a id=\"exportPdf\" href=\"%1\">%2</a></p>")
                    .arg(link.toHtmlEscaped(),
                         StandinMessages::text(QStringLiteral("Export as PDF"), ctx.chinese()));
    }
    html += QStringLiteral("</body></html>");
    response.contentType = "text/html; charset=utf-8";
    response.body = html.toUtf8();
    secure(&response);
    return response;
}

// The page's script: stripes the table and marks the page as ready.
StandinResponse reportScript(StandinContext &)
{
    StandinResponse response;
    response.contentType = "application/javascript; charset=utf-8";
    response.body = "document.addEventListener('DOMContentLoaded', function () {\n"
                    "  var rows = document.querySelectorAll('#report tbody tr');\n"
                    "  for (var i = 1; i < rows.length; i += 2)\n"
                    "    rows[i].className = 'odd';\n"
                    "  document.body.setAttribute('data-ready', '1');\n"
                    "});\n";
    secure(&response);
    return response;
}

// A report as a PDF file to save, named after the report and its scope. Its rows are read and
// copied here; the file is made on a document thread, and the page answered when it is done.
StandinResponse reportExport(StandinContext &ctx)
{
    const StandinReport *named = nullptr;
    for (const StandinReport &r : ctx.services.modules->reports()) {
        if (!r.folder && r.number == ctx.param(QStringLiteral("report")))
            named = &r;
    }
    Scope scope;
    StandinResponse response;
    const StandinReport *report = reportFor(ctx, named, &scope, &response);
    if (!report)
        return response;
    if (ctx.param(QStringLiteral("format")) != QLatin1String("pdf"))
        return StandinMessages::page(ctx.chinese(), 400, QStringLiteral("Unknown format"),
                                     QStringLiteral("Reports are exported as PDF files only."));
    if (!StandinReportPdf::available())
        return StandinMessages::page(ctx.chinese(), 503, QStringLiteral("Not available"),
                                     QStringLiteral("Reports cannot be made into PDF files here."));
    const int pageLimit = ctx.services.settings->reportPdfPages;
    auto pdf =
        std::make_shared<StandinReportPdf>(inLanguage(ctx, report->caption, report->captionChn), pageLimit);
    pdf->addLine(inLanguage(ctx, scope.label, scope.labelChn));
    pdf->addLine(preparedFor(ctx));
    QStringList heads;
    for (const StandinReportColumn &c : report->columns)
        heads << inLanguage(ctx, c.caption, c.captionChn);
    pdf->setHeads(heads);
    pdf->addLine(readRows(ctx, *report, scope, [&](const QVariantMap &row) {
        QStringList line;
        for (const StandinReportColumn &c : report->columns)
            line << row.value(c.name).toString();
        pdf->addRow(line);
    }));
    QString tag = scope.tag;
    tag.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")));
    const QByteArray fileName = report->name.toLatin1() + '_' + tag.toLatin1() + ".pdf";
    // The file is written to disk page by page and sent from there, however many pages it takes.
    const QString spool = QDir(ctx.services.files->directory()).filePath(QStringLiteral(".incoming"));
    QDir().mkpath(spool);
    auto file = std::make_shared<QTemporaryFile>(QDir(spool).filePath(QStringLiteral("report-XXXXXX.pdf")));
    ctx.background = [pdf, file]() mutable {
        int pages = 0;
        const bool written = file->open() && pdf->write(file.get(), &pages) && file->flush();
        file->close();
        // The rows' texts go before the file is answered.
        pdf.reset();
        return QVariant(QVariantMap{{QStringLiteral("written"), written}, {QStringLiteral("pages"), pages}});
    };
    ctx.thenPage = [fileName, pageLimit, file](StandinContext &ctx, const QVariant &made) {
        const QVariantMap result = made.toMap();
        const int pages = result.value(QStringLiteral("pages")).toInt();
        if (pages > pageLimit)
            return StandinMessages::page(
                ctx.chinese(), 422, QStringLiteral("Report too long"),
                QStringLiteral("The report takes %1 pages, more than the %2 a PDF file may hold.")
                    .arg(pages)
                    .arg(pageLimit));
        if (!result.value(QStringLiteral("written")).toBool())
            return StandinMessages::page(
                ctx.chinese(), 507, QStringLiteral("Not available"),
                QStringLiteral("The report's file could not be written: the server's disk may be full."));
        StandinResponse answer;
        answer.contentType = "application/pdf";
        answer.file = file->fileName();
        answer.hold = file;
        answer.headers.append(
            qMakePair(QByteArray("Content-Disposition"), "attachment; filename=\"" + fileName + '"'));
        secure(&answer);
        return answer;
    };
    return StandinResponse();
}

} // namespace

void StandinRptOperations::registerOperations(StandinOperations &operations)
{
    operations.addReader("rpt.tree", tree);
    operations.addPage("rpt.report", reportPage);
    operations.addPage("rpt.script", reportScript);
    operations.addDocumentPage("rpt.export", reportExport);
}

/*
 * Answers questions about a table's declaration, words the refusals of bad amounts and quantities,
 * and shapes answers as JSON envelopes or small HTML pages. The lookups scan the declaration's
 * lists and change nothing. An operation's result, filled in by hand or made by failure(), goes
 * through envelope() to become the object the client reads.
 */
#include "StandinTypes.h"

#include "YVQQuantity.h"

#include <QJsonArray>
#include <QRegularExpression>

bool StandinTable::hasColumn(const QString &c) const
{
    for (const StandinColumn &col : columns) {
        if (col.name == c)
            return true;
    }
    return false;
}

const StandinGroup *StandinTable::group(const QString &name) const
{
    // The pointer leads into the table's own list, so it holds only while the table lives and
    // `groups` stays unchanged; an unknown name gives null.
    for (const StandinGroup &g : groups) {
        if (g.name == name)
            return &g;
    }
    return nullptr;
}

QList<StandinReference> StandinTable::allReferences() const
{
    QList<StandinReference> out;
    for (auto it = references.cbegin(); it != references.cend(); ++it)
        out.append({it.key(), it.value(), referredColumns.value(it.key()), QString(), QString()});
    // One entry for each value of the choosing column, even where two values lead to the same
    // table.
    for (auto it = referencesBy.cbegin(); it != referencesBy.cend(); ++it) {
        for (auto to = it->tables.cbegin(); to != it->tables.cend(); ++to)
            out.append({it.key(), to.value(), it->columns.value(to.key()), it->by, to.key()});
    }
    return out;
}

bool StandinTable::isNumber(const QString &c) const
{
    for (const StandinColumn &col : columns) {
        if (col.name == c)
            return col.type == QLatin1String("number");
    }
    return false;
}

bool StandinTable::isMoney(const QString &text)
{
    // After trimming, "12" and "12.50" pass; "12.", ".5", "-1" and "1,000" do not. The caller's
    // text keeps its blanks.
    static const QRegularExpression money(QStringLiteral("^[0-9]{1,12}(\\.[0-9]{1,2})?$"));
    return money.match(text.trimmed()).hasMatch();
}

QString StandinTable::moneyRefusal(const QString &text, const QString &missing)
{
    return text.trimmed().isEmpty() ? missing : moneyRule();
}

QString StandinTable::quantityRule()
{
    return QStringLiteral("A quantity takes at most %1 digits before the decimal point and %2 after it.")
        .arg(YVQQuantity::kDigits)
        .arg(YVQQuantity::kDecimals);
}

QString StandinTable::sumRule()
{
    return QStringLiteral("The sum of these amounts passes the largest amount that can be counted.");
}

QString StandinTable::moneyRule()
{
    // These numbers repeat the limits in the pattern of isMoney(); change both together.
    return QStringLiteral("An amount takes at most %1 digits before the decimal point and %2 after it.")
        .arg(12)
        .arg(2);
}

StandinResult StandinResult::failure(const QString &code, const QString &message)
{
    StandinResult r;
    // `status` stays empty, so envelope() derives "failed" from this.
    r.ok = false;
    r.errorCode = code;
    r.message = message;
    return r;
}

QJsonObject StandinResult::envelope(const QString &listKey) const
{
    int count = recordCount;
    // An array of three counts 3, a single object 1. Rows in `listJson` are not looked at, so a
    // result using it sets recordCount itself.
    if (count < 0)
        count = data.isArray() ? int(data.toArray().size()) : (data.isObject() ? 1 : 0);
    QJsonObject rtn;
    rtn.insert("status", status.isEmpty() ? QString(ok ? "success" : "failed") : status);
    rtn.insert("errorCode", errorCode);
    rtn.insert("message", message.isEmpty() && ok ? QStringLiteral("ok") : message);
    // Falls back to the message as given: a plain success says "ok" above but has an empty
    // detailed message.
    rtn.insert("detailedMessage", detailedMessage.isEmpty() ? message : detailedMessage);
    rtn.insert("recordCount", QString::number(count));
    QJsonObject env;
    env.insert("rtn", rtn);
    if (hasPage) {
        const int size = pageSize > 0 ? pageSize : 1;
        // Rounds up: 21 records at 10 a page give (21 + 9) / 10 = 3 pages. An empty list still has
        // one page.
        const int pages = totalCount == 0 ? 1 : (totalCount + size - 1) / size;
        QJsonObject page;
        page.insert("pageCnt", QString::number(pages));
        page.insert("curPage", QString::number(curPage));
        page.insert("pageSize", QString::number(size));
        page.insert("totalCnt", QString::number(totalCount));
        env.insert("page", page);
    }
    if (!listKey.isEmpty() && !data.isUndefined())
        env.insert(listKey, data);
    return env;
}

StandinResponse StandinResponse::page(int status, const QString &title, const QString &text)
{
    StandinResponse r;
    r.status = status;
    r.contentType = "text/html; charset=utf-8";
    // Both texts are filled in by one arg() call, so a "%2" inside the title stays as typed.
    r.body = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title></head>"
                            "<body><h1>%1</h1><p>%2</p></body></html>")
                 .arg(title.toHtmlEscaped(), text.toHtmlEscaped())
                 .toUtf8();
    return r;
}

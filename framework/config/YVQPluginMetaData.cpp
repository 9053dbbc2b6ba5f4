/*
 * Reads a plug-in's declaration from JSON into plain fields and compares the declarations of
 * several plug-ins. fromJson() takes missing or wrongly typed entries as empty instead of failing;
 * lendingGaps() then matches what each plug-in borrows with what the named lender lends.
 */
#include "YVQPluginMetaData.h"

#include <QJsonArray>

namespace {
QStringList strings(const QJsonValue &value)
{
    QStringList out;
    // A value that is no array gives an empty list, but an entry that is no string stays in the
    // list as an empty string.
    for (const QJsonValue &v : value.toArray())
        out << v.toString();
    return out;
}
} // namespace

YVQPluginMetaData YVQPluginMetaData::fromJson(const QJsonObject &metaData)
{
    YVQPluginMetaData m;
    m.key = metaData.value(QLatin1String("key")).toString();
    m.version = metaData.value(QLatin1String("version")).toString();
    m.translations = strings(metaData.value(QLatin1String("translations")));
    // Keeps a missing list apart from an empty one: with "lends": [] a plug-in lends nothing,
    // while one without the entry is not checked by lendingGaps().
    m.declaresLends = metaData.contains(QLatin1String("lends"));
    m.lends = strings(metaData.value(QLatin1String("lends")));
    const QJsonObject borrows = metaData.value(QLatin1String("borrows")).toObject();
    for (auto it = borrows.begin(); it != borrows.end(); ++it)
        m.borrows.insert(it.key(), strings(it.value()));
    return m;
}

QStringList YVQPluginMetaData::lendingGaps(const QList<YVQPluginMetaData> &loaded)
{
    QMap<QString, const YVQPluginMetaData *> byKey;
    // The map points into loaded, which must stay unchanged while it is used; of two plug-ins with
    // one key the later replaces the earlier.
    for (const YVQPluginMetaData &m : loaded)
        byKey.insert(m.key, &m);
    QStringList gaps;
    for (const YVQPluginMetaData &borrower : loaded) {
        for (auto it = borrower.borrows.cbegin(); it != borrower.borrows.cend(); ++it) {
            const YVQPluginMetaData *lender = byKey.value(it.key());
            if (!lender) {
                gaps << QStringLiteral("%1 borrows %2 from %3, which is not installed.")
                            .arg(borrower.key, it.value().join(QStringLiteral(", ")), it.key());
                continue;
            }
            // Only commands containing "_New" are checked, so YVEQU_NewEquList must be among the
            // lent ones but YVQCORE_OpenAppWin passes.
            for (const QString &command : it.value()) {
                // Every plug-in opens its windows; other commands must be lent.
                if (lender->declaresLends && command.contains(QLatin1String("_New")) &&
                    !lender->lends.contains(command))
                    gaps << QStringLiteral("%1 borrows %2 from %3, which does not lend it.")
                                .arg(borrower.key, command, it.key());
            }
        }
    }
    return gaps;
}

bool YVQPluginMetaData::ownsTranslation(const QString &fileName) const
{
    for (const QString &set : translations) {
        // The underscore keeps "yvtivwos" from owning "yvtivwosx_en.qm". An empty set, which
        // strings() can yield, would otherwise own each name that starts with an underscore.
        if (!set.isEmpty() && fileName.startsWith(set + QLatin1Char('_')))
            return true;
    }
    return false;
}

/*
 * Sorts registry entries by the kind of their first pane and by what their family offers, and
 * builds add dialogs with demo values. entriesWith runs one of the two predicates over the
 * registry, and an index it returns for hasAddDialog leads to an entry that addDialog can take.
 * addDialog makes no such check itself, so ask the predicate first.
 */
#include "YVTestFamilyDialogs.h"

#include "YVQRecordDialog.h"
#include "YVQRecordFamily.h"
#include "YVQRecordListPane.h"

namespace YVTestFamilyDialogs {

QMap<QString, QString> demoContext(const YVQRecordFamily &family)
{
    QMap<QString, QString> context = {
        {QStringLiteral("shipNo"), QStringLiteral("S001")},
        {QStringLiteral("orgNo"), QStringLiteral("S001")},
        {QStringLiteral("whsNo"), QStringLiteral("WH004")},
        {QStringLiteral("voyageNo"), QStringLiteral("VY006")},
        {QStringLiteral("eosNo"), QStringLiteral("EOS501")},
        {QStringLiteral("planUpPort"), QStringLiteral("100005")},
        {QStringLiteral("planUpPortName"), QStringLiteral("Port")},
        {QStringLiteral("planArrivePort"), QStringLiteral("100005")},
        {QStringLiteral("planArrivePortName"), QStringLiteral("Port")},
        {QStringLiteral("realLeaveTime"), QStringLiteral("2026-12-01 01:15:00")},
        {QStringLiteral("crtNo"), QStringLiteral("CRT001")},
        {QStringLiteral("stdParent"), QStringLiteral("100000")},
        {QStringLiteral("compNo"), QStringLiteral("100001")},
    };
    // The fixed values win: a family naming shipNo keeps "S001", while a name absent from the
    // table above gets "1", so no name in the family's dialogContext is left out.
    for (auto it = family.dialogContext.cbegin(); it != family.dialogContext.cend(); ++it) {
        if (!context.contains(it.key()))
            context.insert(it.key(), QStringLiteral("1"));
    }
    return context;
}

bool hasAddDialog(const YVQFamilyRegistry::Entry &entry)
{
    if (entry.panes.isEmpty())
        return false;
    const YVQRecordFamily family = entry.family();
    // inherits also accepts subclasses of the list pane. The toolbar must carry the add action,
    // and there must be something to build from: the family's own maker or a set of inputs.
    if (entry.panes.first()->inherits(&YVQRecordListPane::staticMetaObject))
        return family.toolbarLayout().contains(QStringLiteral("YVQSYSACTION_ADD")) &&
               (family.dialog || !family.inputs.isEmpty());
    // A dialog class has no toolbar to consult here, so a filled dialogAdd stands in for the add
    // action.
    if (entry.panes.first()->inherits(&YVQRecordDialog::staticMetaObject))
        return !family.dialogAdd.isEmpty() && (family.dialog || !family.inputs.isEmpty());
    return false;
}

YVQRecordDialog *addDialog(const YVQFamilyRegistry::Entry &entry, YVQAppWinBase *owner)
{
    // A local copy, because textContext may be filled in below for this one dialog.
    YVQRecordFamily family = entry.family();
    const QMap<QString, QString> context = demoContext(family);
    if (family.dialog)
        return family.dialog(owner, YVQRecordDialog::AddMode, QString(), context);
    // The kit's dialog standing for a dialog class speaks in that class's words, as the class does.
    if (family.textContext.isEmpty() && entry.panes.first()->inherits(&YVQRecordDialog::staticMetaObject))
        family.textContext = entry.panes.first()->className();
    return new YVQRecordDialog(owner, owner, YVQRecordDialog::AddMode, QString(), family, context);
}

bool hasEditDialog(const YVQFamilyRegistry::Entry &entry)
{
    // The emptiness test must stay first, since first() needs an element. Dialog panes never count
    // here, unlike in hasAddDialog.
    if (entry.panes.isEmpty() || !entry.panes.first()->inherits(&YVQRecordListPane::staticMetaObject))
        return false;
    const YVQRecordFamily family = entry.family();
    return family.toolbarLayout().contains(QStringLiteral("YVQSYSACTION_EDIT")) &&
           (family.dialog || !family.inputs.isEmpty());
}

// The result keeps registry order: if the first and third of three entries match, it is 0, 2. The
// indexes hold only while the registry's entries stay the same.
QList<int> entriesWith(bool (*has)(const YVQFamilyRegistry::Entry &))
{
    const QList<YVQFamilyRegistry::Entry> entries = YVQFamilyRegistry::entries();
    QList<int> dialogs;
    for (int i = 0; i < entries.size(); ++i) {
        if (has(entries.at(i)))
            dialogs.append(i);
    }
    return dialogs;
}

} // namespace YVTestFamilyDialogs

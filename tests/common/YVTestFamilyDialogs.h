#ifndef YVTESTFAMILYDIALOGS_H
#define YVTESTFAMILYDIALOGS_H

#include "YVQFamilyRegistry.h"

#include <QMap>
#include <QString>

class YVQAppWinBase;
class YVQRecordDialog;
struct YVQRecordFamily;

// The dialogs of the families the loaded plug-ins joined, opened as their lists open them against
// the stand-in's demo store: the tests that sweep every dialog of every module enumerate them here.
namespace YVTestFamilyDialogs {

// What a list hands its dialog, by name, as the demo store holds it (a ship, a warehouse, a voyage
// and the row a form is opened on...), so that every dialog opens as from its list.
QMap<QString, QString> demoContext(const YVQRecordFamily &family);

// Whether the entry names an add dialog: a list's Add (the family's maker, or the form the kit
// builds), or a dialog class that adds.
bool hasAddDialog(const YVQFamilyRegistry::Entry &entry);

// The add dialog of a joined family, as its list opens it (the family's maker, else the kit's).
YVQRecordDialog *addDialog(const YVQFamilyRegistry::Entry &entry, YVQAppWinBase *owner);

// Whether the entry is a list whose Edit opens a dialog on its row.
bool hasEditDialog(const YVQFamilyRegistry::Entry &entry);

// The indexes in YVQFamilyRegistry::entries() of the entries that have such a dialog.
QList<int> entriesWith(bool (*has)(const YVQFamilyRegistry::Entry &));

} // namespace YVTestFamilyDialogs

#endif

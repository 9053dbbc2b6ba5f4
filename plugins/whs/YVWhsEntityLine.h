#ifndef YVWHSENTITYLINE_H
#define YVWHSENTITYLINE_H

#include "YVQFieldSpec.h"

class YVQPickerWinBase;
class YVQRecordDialog;

// What the dialogs that add or change a line of stock by hand share (a stock sheet's line, a stock
// check's line): the entity type, the entity picked by it, its count and the picked entity's unit.
// Every text is the caller's, marked in its own dialog's translation context.
namespace YVWhsEntityLine {

// The entity type: one of the dictionary's stock types, read by the dialog's own request.
YVQFieldSpec typeField(const QString &request, const QString &caption, const QString &tip);
// The picker of the entity: the window the dialog makes for the chosen type, shown by the
// entity's name; the spare-parts and the materials picker each hand the entity's number, name and
// unit back under their own names (a further hand-back goes on the returned picker).
YVQFieldPicker entityPicker(std::function<YVQPickerWinBase *(YVQRecordDialog *)> make);
YVQFieldSpec entityField(const QString &caption, const QString &tip, const YVQFieldPicker &picker);
// The count typed, a quantity as the server takes it.
YVQFieldSpec countField(const QString &property, const QString &caption, const QString &tip);
// The picked entity's unit, read by the dialog's own request and never chosen by hand.
YVQFieldSpec unitField(const QString &request, const QString &caption, const QString &tip);

// Whether the dialog's record holds a picked entity ("entityNo").
bool entityPicked(QWidget *dialog);
// What the dialog's input of the property holds (empty without such a dialog).
QString valueOf(QWidget *dialog, const QString &property);

// The picker the spare-parts ("030001") or the materials ("030003") plug-in lends the dialog;
// null for any other type.
YVQPickerWinBase *borrowedPicker(YVQRecordDialog *dialog, const QString &type);
// Puts a picked entity (its number, name and unit) into the dialog, as its picker hands it back.
void takeEntity(YVQRecordDialog *dialog, const QString &entityNo, const QString &entityName,
                const QString &unitNo);

} // namespace YVWhsEntityLine

#endif

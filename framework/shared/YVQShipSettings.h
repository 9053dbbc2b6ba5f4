#ifndef YVQSHIPSETTINGS_H
#define YVQSHIPSETTINGS_H

#include "YVQRecordFamily.h"
#include "yvqshared_global.h"

// The form of a ship's setting for one part or material: the item (from the module's picker; a
// stored setting keeps its item), the amount to retain and the minimum (whole numbers above 0,
// the minimum not above the retained amount) and a remark. The setting's ship is the one its
// opener names (context "shipNo": the list's for a new one, the row's for an edit), and an edit
// names its item (context <itemNumber>); its load sends the setting's number (the dialog's key)
// with both, and a setting the server does not find so closes the dialog with a warning. Its texts are translated in the context "YVQShipStock";
// a module names its own there too.
namespace YVQShipSettings {

struct Spec
{
    QString module;
    std::function<YVQDtoObject *()> record;
    QString key;                 // the setting's number
    YVQRequestSpec get, add, edit;
    YVQFieldSpec item;           // the item's picker field
    QString itemNumber;          // the item's number the picker hands over
    QString wanted, minimum;     // the amounts' properties
    const char *itemMissing = nullptr;
    const char *added = nullptr;
    const char *edited = nullptr;
};

YVQSHARED_EXPORT YVQRecordFamily form(const Spec &spec);

} // namespace YVQShipSettings

#endif

/*
 * Turns a node id into a tab title and a newly built pane by way of one constant table.
 * contains(), title() and create() run the same search and differ only in what they take from the
 * row found, so an id known to one is known to the others. A row pairs the id with an untranslated
 * title and a plain function pointer that builds the pane. Nothing is cached: two create() calls
 * for one id give two separate panes.
 */
#include "YVSysCombineFactory.h"

#include "YVSysCmnUnitCombine.h"
#include "YVSysCombineSettingsBase.h"
#include "YVSysCityCombine.h"
#include "YVSysCompanyCombine.h"
#include "YVSysCounterCombine.h"
#include "YVSysCountryCombine.h"
#include "YVSysCurrencyCombine.h"
#include "YVSysDictBpTypeCombine.h"
#include "YVSysDictCETCombine.h"
#include "YVSysDictCombine.h"
#include "YVSysDictCounterStatusCombine.h"
#include "YVSysDictCrtCheckStatusCombine.h"
#include "YVSysDictCrtCheckTypeCombine.h"
#include "YVSysDictCrtStatusCombine.h"
#include "YVSysDictEquClassCombine.h"
#include "YVSysDictEquJobTypeCombine.h"
#include "YVSysDictEquStatusCombine.h"
#include "YVSysDictOrgTypeCombine.h"
#include "YVSysDictPrtApsStatusCombine.h"
#include "YVSysDictPrtSdsStatusCombine.h"
#include "YVSysDictPrtStatusCombine.h"
#include "YVSysDictPrtTypeCombine.h"
#include "YVSysDictRpTypeCombine.h"
#include "YVSysDictSupplierTypeCombine.h"
#include "YVSysDictUnitTypeCombine.h"
#include "YVSysDutyCombine.h"
#include "YVSysLanguageCombine.h"
#include "YVSysPortCombine.h"
#include "YVSysPsnCertType.h"
#include "YVSysSpecCrtOrgCombine.h"
#include "YVSysSpecCrtOwnerCombine.h"
#include "YVSysSpecEntityCombine.h"
#include "YVSysSpecEquCWBTCombine.h"
#include "YVSysSpecEquJobClassCombine.h"
#include "YVSysSpecEquPmsCombine.h"
#include "YVSysVendorCombine.h"

#include <QCoreApplication>

// The panes of the table. Add the header of a new combine here.

namespace {

using Maker = YVSysCombineSettingsBase *(*)(YVQAppWinBase *);

struct Node
{
    // Matched exactly, and the numbering has gaps: 1 is followed by 3, so id 2 has no row.
    int id;
    const char *title; // translated in the context of the settings main window
    Maker make;
};

// Instantiated once per pane class, giving a function of type Maker. Combine must derive from
// YVSysCombineSettingsBase and have a constructor taking the window and a parent widget, otherwise
// its table row does not compile.
template<class Combine> YVSysCombineSettingsBase *combine(YVQAppWinBase *window)
{
    // The window goes in twice, as owner and as parent widget, so Qt deletes the pane with the
    // window unless it is deleted or reparented earlier.
    return new Combine(window, window);
}

// Nodes without data of their own show an empty pane under their name.
YVSysCombineSettingsBase *specialData(YVQAppWinBase *window)
{
    // With a null parent no other object owns the pane yet: the caller has to place it in a widget
    // or delete it.
    return new YVSysCombineSettingsBase(QStringLiteral("Specdta"), window, nullptr);
}

// Differs from specialData() only in the name passed on. A Maker receives just the window, so the
// name cannot come from the table row.
YVSysCombineSettingsBase *attachment(YVQAppWinBase *window)
{
    return new YVSysCombineSettingsBase(QStringLiteral("Attachment"), window, nullptr);
}

// The search accepts any order, but ids have to be unique because the first match wins: a second
// row with id 28 would never be reached after Company. The context given to QT_TRANSLATE_NOOP has
// to stay the one title() translates in, or the title shows untranslated.
const Node kNodes[] = {
    {1, QT_TRANSLATE_NOOP("YVSysMainWin", "Dict"), &combine<YVSysDictCombine>},
    {3, QT_TRANSLATE_NOOP("YVSysMainWin", "Unit Type Management"), &combine<YVSysDictUnitTypeCombine>},
    {4, QT_TRANSLATE_NOOP("YVSysMainWin", "BlueprintType"), &combine<YVSysDictBpTypeCombine>},
    {5, QT_TRANSLATE_NOOP("YVSysMainWin", "Vendor Type"), &combine<YVSysDictSupplierTypeCombine>},
    {6, QT_TRANSLATE_NOOP("YVSysMainWin", "PrtType"), &combine<YVSysDictPrtTypeCombine>},
    {7, QT_TRANSLATE_NOOP("YVSysMainWin", "prtApsStatus"), &combine<YVSysDictPrtApsStatusCombine>},
    {8, QT_TRANSLATE_NOOP("YVSysMainWin", "sdsStatus"), &combine<YVSysDictPrtSdsStatusCombine>},
    {9, QT_TRANSLATE_NOOP("YVSysMainWin", "PrtStatus"), &combine<YVSysDictPrtStatusCombine>},
    {11, QT_TRANSLATE_NOOP("YVSysMainWin", "equCounterEntityType"), &combine<YVSysDictCETCombine>},
    {12, QT_TRANSLATE_NOOP("YVSysMainWin", "JobType"), &combine<YVSysDictEquJobTypeCombine>},
    {13, QT_TRANSLATE_NOOP("YVSysMainWin", "equCounterStatus"), &combine<YVSysDictCounterStatusCombine>},
    {14, QT_TRANSLATE_NOOP("YVSysMainWin", "EquClass"), &combine<YVSysDictEquClassCombine>},
    {15, QT_TRANSLATE_NOOP("YVSysMainWin", "EquStatus"), &combine<YVSysDictEquStatusCombine>},
    {16, QT_TRANSLATE_NOOP("YVSysMainWin", "crtCheckType"), &combine<YVSysDictCrtCheckTypeCombine>},
    {17, QT_TRANSLATE_NOOP("YVSysMainWin", "crtCheckStatus"), &combine<YVSysDictCrtCheckStatusCombine>},
    {18, QT_TRANSLATE_NOOP("YVSysMainWin", "CrtStatus"), &combine<YVSysDictCrtStatusCombine>},
    {19, QT_TRANSLATE_NOOP("YVSysMainWin", "orgType"), &combine<YVSysDictOrgTypeCombine>},
    {20, QT_TRANSLATE_NOOP("YVSysMainWin", "rpType"), &combine<YVSysDictRpTypeCombine>},
    {27, QT_TRANSLATE_NOOP("YVSysMainWin", "Specdta"), &specialData},
    {28, QT_TRANSLATE_NOOP("YVSysMainWin", "Company"), &combine<YVSysCompanyCombine>},
    {29, QT_TRANSLATE_NOOP("YVSysMainWin", "Duty Management"), &combine<YVSysDutyCombine>},
    {30, QT_TRANSLATE_NOOP("YVSysMainWin", "Counter"), &combine<YVSysCounterCombine>},
    {31, QT_TRANSLATE_NOOP("YVSysMainWin", "whsEntity"), &combine<YVSysSpecEntityCombine>},
    {32, QT_TRANSLATE_NOOP("YVSysMainWin", "JobLevel"), &combine<YVSysSpecEquJobClassCombine>},
    {34, QT_TRANSLATE_NOOP("YVSysMainWin", "equPms"), &combine<YVSysSpecEquPmsCombine>},
    {35, QT_TRANSLATE_NOOP("YVSysMainWin", "equCwbt"), &combine<YVSysSpecEquCWBTCombine>},
    {37, QT_TRANSLATE_NOOP("YVSysMainWin", "CrtOrg"), &combine<YVSysSpecCrtOrgCombine>},
    {38, QT_TRANSLATE_NOOP("YVSysMainWin", "crtOwner"), &combine<YVSysSpecCrtOwnerCombine>},
    {39, QT_TRANSLATE_NOOP("YVSysMainWin", "psnCertType"), &combine<YVSysPsnCertType>},
    {50, QT_TRANSLATE_NOOP("YVSysMainWin", "Vendor"), &combine<YVSysVendorCombine>},
    {51, QT_TRANSLATE_NOOP("YVSysMainWin", "Port"), &combine<YVSysPortCombine>},
    {52, QT_TRANSLATE_NOOP("YVSysMainWin", "City"), &combine<YVSysCityCombine>},
    {53, QT_TRANSLATE_NOOP("YVSysMainWin", "currency"), &combine<YVSysCurrencyCombine>},
    {54, QT_TRANSLATE_NOOP("YVSysMainWin", "Unit"), &combine<YVSysCmnUnitCombine>},
    {55, QT_TRANSLATE_NOOP("YVSysMainWin", "Country"), &combine<YVSysCountryCombine>},
    {56, QT_TRANSLATE_NOOP("YVSysMainWin", "Language"), &combine<YVSysLanguageCombine>},
    {57, QT_TRANSLATE_NOOP("YVSysMainWin", "Attachment"), &attachment},
    // More nodes go here, one line each, in the form
    //   {50, QT_TRANSLATE_NOOP("YVSysMainWin", "Vendor"), &combine<YVSysVendorCombine>},
    // keeping the ids in ascending order.
};

// The pointer refers to a row of the static table, so it stays valid while the program runs and
// must not be deleted.
const Node *find(int nodeId)
{
    for (const Node &node : kNodes) {
        if (node.id == nodeId)
            return &node;
    }
    return nullptr;
}

} // namespace

bool YVSysCombineFactory::contains(int nodeId)
{
    return find(nodeId) != nullptr;
}

QString YVSysCombineFactory::title(int nodeId)
{
    const Node *node = find(nodeId);
    // Translating here and not in the table lets the title follow the language installed at the
    // time of the call. Where no translation exists Qt returns the source text, so id 28 then
    // gives "Company".
    return node ? QCoreApplication::translate("YVSysMainWin", node->title) : QString();
}

YVSysCombineSettingsBase *YVSysCombineFactory::create(int nodeId, YVQAppWinBase *window)
{
    const Node *node = find(nodeId);
    // The pane's constructor runs inside this call: for id 30 the counter list already asks for
    // its groups here if a ship is current.
    return node ? node->make(window) : nullptr;
}

/*
 * Shows the movements of whichever item was chosen upstream. family() turns the module's Spec into
 * the list's description, and the constructor passes that to the base class. From then on
 * changeByKey() drives the list: it stores the item's number as a list parameter and refreshes.
 * The parameter name entityRealNo has to be the same in family() and changeByKey(), as it links
 * the chosen item to the request.
 */
#include "YVQStatusTraceList.h"

#include "YVQListToolBar.h"
#include "YVQRecordFamily.h"

// Static because the constructor calls it for the base class's argument, before this object's own
// part exists.
YVQRecordFamily YVQStatusTraceList::family(const Spec &spec)
{
    YVQRecordFamily f;
    f.module = spec.module;
    f.textContext = "YVQShipStock";
    // The list sits in the catalogue window, so its actions are that window's.
    f.rightsWindow = spec.window;
    f.rightsPane = QStringLiteral("STATUSLIST");
    f.record = spec.record;
    f.keyProperty = QStringLiteral("wsioNo");
    // Only the captions of the item's name and type come from the module; the other columns read
    // the same for parts and materials.
    f.columns = {YVQColumnSpec("entityNo", QT_TRANSLATE_NOOP("YVQShipStock", "Entity Number")).wide(100),
                 YVQColumnSpec("orgName", QT_TRANSLATE_NOOP("YVQShipStock", "Org. Name")).wide(120),
                 YVQColumnSpec("entityName", QLatin1String(spec.itemName)).wide(120),
                 YVQColumnSpec("entityTypeName", QLatin1String(spec.itemType)).wide(120),
                 YVQColumnSpec("inoutWayName", QT_TRANSLATE_NOOP("YVQShipStock", "InOut Way")).wide(130),
                 YVQColumnSpec("wsioQuantity", QT_TRANSLATE_NOOP("YVQShipStock", "InOut Quantity")).wide(100),
                 YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVQShipStock", "Unit Name")).wide(80),
                 YVQColumnSpec("ssioTime", QT_TRANSLATE_NOOP("YVQShipStock", "InOut Time")).wide(140),
                 YVQColumnSpec("empName", QT_TRANSLATE_NOOP("YVQShipStock", "Operator")).wide(100)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_PRINT")};
    f.printTitle = QLatin1String(spec.printTitle);
    // The item chosen upstream.
    f.upstreamParams = {QStringLiteral("entityRealNo")};
    f.listGet = spec.listGet;
    // Once an item was shown, a catalogue without items only clears the movements.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}

YVQStatusTraceList::YVQStatusTraceList(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                                       const Spec &spec)
    : YVQRecordListPane(texts, QStringLiteral("statusTrace"), owner, parent, family(spec))
{
    // No item is chosen at construction, so the toolbar starts disabled.
    getToolbar()->setEnabled(false);
}

void YVQStatusTraceList::changeByKey(QString itemNo)
{
    // The number is stored before the refresh, which takes no argument; the other way round the
    // list would ask for the previous item.
    setListParam(QStringLiteral("entityRealNo"), itemNo);
    refreshList();
}

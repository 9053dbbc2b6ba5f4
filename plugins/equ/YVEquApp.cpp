/*
 * Registers what the equipment application offers. The constructor turns each row of kFunctions
 * into a window kind that makes a YVEquMainWin and names one lower tab, then registers the panes
 * that can be lent to others, each under a pair of New and Del names with a factory. Borrowers
 * pass their settings in a QVariantMap, which a factory reads by key where its pane takes any.
 */
#include "YVEquApp.h"

#include "YVEquCmnWin.h"
#include "YVEquCwbtTree.h"
#include "YVEquInfoDetail.h"
#include "YVEquInfoList.h"
#include "YVEquJobList.h"
#include "YVEquMainWin.h"
#include "YVEquShipSelect.h"

#include <iterator>

namespace {

// Holds untranslated literals: QT_TRANSLATE_NOOP only marks the text for translation and leaves
// the pointer as it is.
struct Function
{
    const char *key;
    const char *menuText;
};

// In tab order: the function key of each lower tab of the window and its menu entry.
const Function kFunctions[] = {
    {"EQU_BasicInfo", QT_TRANSLATE_NOOP("YVEquApp", "Ship Equipment Info")},
    {"EQU_PartInfo", QT_TRANSLATE_NOOP("YVEquApp", "Equipment Part Info")},
    {"EQU_WorkInfo", QT_TRANSLATE_NOOP("YVEquApp", "Equipment Job Info")},
    {"EQU_CounterInfo", QT_TRANSLATE_NOOP("YVEquApp", "Equipment Counter Info")},
    {"EQU_BluePrintInfo", QT_TRANSLATE_NOOP("YVEquApp", "Equipment Blueprint Info")},
};

const char *const kTitle = QT_TRANSLATE_NOOP("YVEquApp", "Equ.");

// A missing key gives an empty string, so a borrower may leave settings out without an error here.
QString str(const QVariantMap &arg, const char *key)
{
    return arg.value(QLatin1String(key)).toString();
}

} // namespace

YVEquApp::YVEquApp(QObject *parent, YVQWorkbench *workbench)
    : YVQModuleApp(parent, workbench, QStringLiteral(QT_TRANSLATE_NOOP("YVEquApp", "Equipment Management")))
{
    // The row index doubles as the tab number, so reordering kFunctions changes which tab a key
    // opens: EQU_WorkInfo is row 2 and therefore gets tab 2.
    for (int tab = 0; tab < int(std::size(kFunctions)); ++tab) {
        WindowKind kind;
        kind.function = QLatin1String(kFunctions[tab].key);
        kind.title = QLatin1String(kTitle);
        kind.menuText = QLatin1String(kFunctions[tab].menuText);
        // The factory is the same for each kind; only the key, menu text and tab number differ
        // between them.
        kind.make = [] {
            return new YVEquMainWin(nullptr);
        };
        kind.tabPane = YVQAppMainWinRightBottom;
        kind.tab = tab;
        addWindowKind(kind);
    }

    addLendable(QStringLiteral("YVEQU_NewCwbtTree"), QStringLiteral("YVEQU_DelCwbtTree"),
                [](YVQAppWinBase *owner, QWidget *parent, const QVariantMap &arg) {
                    auto *tree = new YVEquCwbtTree(owner, parent);
                    // The tree gets its request from the borrower, so setRequestInfo() runs before
                    // the tree is handed over.
                    tree->setRequestInfo(str(arg, "group"), str(arg, "requestKey"), str(arg, "returnMessage"),
                                         str(arg, "checkBoxShow"));
                    return tree;
                });
    addLendable(QStringLiteral("YVEQU_NewEquList"), QStringLiteral("YVEQU_DelEquList"),
                [](YVQAppWinBase *owner, QWidget *parent, const QVariantMap &arg) {
                    // Without isShowRefreshBef in the map, toBool() on the invalid variant gives
                    // false.
                    return new YVEquInfoList(owner, parent,
                                             arg.value(QStringLiteral("isShowRefreshBef")).toBool());
                });
    addLendable(QStringLiteral("YVEQU_NewEquInfoDetail"), QStringLiteral("YVEQU_DelEquInfoDetail"),
                [](YVQAppWinBase *owner, QWidget *parent, const QVariantMap &) {
                    return new YVEquInfoDetail(owner, parent);
                });
    addLendable(QStringLiteral("YVEQU_NewJobList"), QStringLiteral("YVEQU_DelJobList"),
                [](YVQAppWinBase *owner, QWidget *parent, const QVariantMap &) {
                    return new YVEquJobList(owner, parent);
                });
    addLendable(QStringLiteral("YVEQU_NewCmnWin"), QStringLiteral("YVEQU_DelCmnWin"),
                [](YVQAppWinBase *owner, QWidget *parent, const QVariantMap &arg) {
                    // Passed on as a QVariant without conversion; a missing "param" arrives as an
                    // invalid variant.
                    return new YVEquCmnWin(owner, parent, arg.value(QStringLiteral("param")));
                });
    addLendable(QStringLiteral("YVEQU_NewShipSelect"), QStringLiteral("YVEQU_DelShipSelect"),
                [](YVQAppWinBase *owner, QWidget *parent, const QVariantMap &) {
                    return new YVEquShipSelect(owner, parent);
                });
}

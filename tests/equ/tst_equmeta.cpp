// The equipment classes as other code reaches them: a row per class of the names table
// (plugins/equ/equ.names) with its base and the signals and slots callers name, and the forwarded
// slots called by name doing their work (YVTestModuleMeta): the application's open slots open the
// window, the add and edit slots the form, the delete slots ask and delete, the part form's slot
// opens its picker, the pickers hand their pick back.
#include "YVTestModuleMeta.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQDtoModel.h"
#include "YVQRecordListPane.h"
#include "YVQShipSelect.h"

#include "YVTestPath.h"
#include <QCheckBox>
#include <QTableView>
#include <QTreeView>
#include <QtTest>
#include <algorithm>

using YVTestModuleMeta::Call;
using YVTestModuleMeta::deletes;
using YVTestModuleMeta::handsBack;
using YVTestModuleMeta::Opener;
using YVTestModuleMeta::opensDialog;
using YVTestModuleMeta::opensPicker;
using YVTestModuleMeta::opensWindow;
using namespace YVTestPanes;

namespace {

const QString kTitle = QStringLiteral("Equ.");

// A pane's slot that opens a form, called to meet the form; a form's slot, called on the form the
// pane opened, to meet the picker it opens.
const QList<Opener> kOpeners = {
    {"EQU_BasicInfo", "Equ.", "YVEquInfoList", "openAddWin", nullptr, nullptr},
    {"EQU_BasicInfo", "Equ.", "YVEquJobList", "openAddWin", "selectFromtemplate", nullptr},
    {"EQU_BasicInfo", "Equ.", "YVEquPartList", "openPartAddWin", nullptr, nullptr},
    {"EQU_BasicInfo", "Equ.", "YVEquBlueprintList", "openAddWin", "selectBlueprint", nullptr},
    {"EQU_BasicInfo", "Equ.", "YVEquCounterList", "openTimeSum", nullptr, nullptr},
    {"EQU_BasicInfo", "Equ.", "YVEquBlueprintList", "previewEquBlueprint", nullptr, nullptr},
};

QList<Call> callCases()
{
    return {
        opensDialog("EQU_BasicInfo", "Equ.", "YVEquPartList", "openPartAddWin", "YVEquPartAdd"),
        opensDialog("EQU_BasicInfo", "Equ.", "YVEquPartList", "openPartEditWin", "YVEquPartAdd")
            .following("compNo=100001"),
        // The part form an opener opened borrows the spare-parts picker.
        opensPicker("YVEquPartAdd", "openSelectWin", "YVQPickerWin"),
        // The template and drawing pickers the job and drawing forms of the openers opened.
        handsBack("YVEquJobSelectWin", "selected", "sendJobSignal(QString)"),
        handsBack("YVEquBlueprintSelectList", "confirmBlueprint", "blueprintSelected(QString)"),
        deletes("EQU_BasicInfo", "Equ.", "YVEquJobList", "deleteJobInfo"),
        deletes("EQU_BasicInfo", "Equ.", "YVEquBlueprintList", "deleteEquBlueprint")
            .goneFrom("equ_comp_bp.cbpNo"),
        // Another equipment than the one the other calls act on, one no work order names (work
        // orders keep theirs).
        deletes("EQU_BasicInfo", "Equ.", "YVEquInfoList", "deleteEquipment")
            .following("stdNo=310310&queryType=1")
            .choosing("100004")
            .goneFrom("equ_component.compNo"),
        // Last: the window is closed first, with the forms and pickers the openers opened.
        opensWindow("Equ.", "openEquJobWin"),
    };
}

// The window open on the ship S001 with its equipment 100001 current.
bool showEquipment(YVTestEnv &env)
{
    auto *win = qobject_cast<YVQAppMainWin *>(env.window(kTitle));
    if (!win || !win->shipSelect())
        return false;
    auto *list = find<YVQRecordListPane>(win, "YVEquInfoList");
    if (list && list->currentKey() == QLatin1String("100001"))
        return true;
    win->shipSelect()->changeByKey(QStringLiteral("S001"), QStringLiteral("Northern Star"));
    QWidget *tree = find(win, "YVEquCwbtTree");
    auto *view = tree ? tree->findChild<QTreeView *>() : nullptr;
    auto *box = tree ? tree->findChild<QCheckBox *>(QStringLiteral("includeChildren")) : nullptr;
    if (!view || !box ||
        !QTest::qWaitFor([&] { return view->model() && view->model()->rowCount() > 0; }, YVTestWaitMs))
        return false;
    box->setChecked(true);
    if (!list || !clickTreeNode(tree, 6))
        return false;
    return QTest::qWaitFor(
        [&] {
            QAbstractItemModel *model = list->getTableView()->model();
            for (int row = 0; model && row < model->rowCount(); ++row) {
                const QVariant data = model->index(row, 0).data(YVQDtoModel::KeyRole);
                const QString key = data.toMap().value(QStringLiteral("compNo"), data).toString();
                if (key == QLatin1String("100001")) {
                    list->getTableView()->setCurrentIndex(model->index(row, 0));
                    return list->currentKey() == key;
                }
            }
            return false;
        },
        YVTestWaitMs);
}

// The window ready, with what other plug-ins borrow lent into it once, so that the scan meets it
// too: the equipment picker, and the ship field with the ship list its button opens.
bool showEquipmentAndLend(YVTestEnv &env)
{
    if (!showEquipment(env))
        return false;
    auto *win = env.window(kTitle);
    const auto held = [win](const char *className) {
        const QList<QWidget *> widgets = win->findChildren<QWidget *>();
        return std::any_of(widgets.cbegin(), widgets.cend(),
                           [className](QWidget *w) { return w->inherits(className); });
    };
    const auto lend = [&env, win](const char *command, QVariantMap arg) {
        arg.insert(QStringLiteral("parentWin"), QVariant::fromValue<QObject *>(win));
        arg.insert(QStringLiteral("parent"), QVariant::fromValue<QObject *>(win));
        return env.app()->externalCall(QLatin1String(command), arg).value<QObject *>();
    };
    if (!held("YVEquCmnWin") && !lend("YVEQU_NewCmnWin", {{QStringLiteral("param"), QStringLiteral("S001")}}))
        return false;
    if (held("YVEquShipSelect"))
        return true;
    QObject *field = lend("YVEQU_NewShipSelect", {});
    return field && QMetaObject::invokeMethod(field, "openShipWin");
}

} // namespace

int main(int argc, char **argv)
{
    return YVTestModuleMeta::run(argc, argv,
                                 {yvTestPath(YV_EQU_PLUGIN),
                                  QStringLiteral("Yorvan.TivApp.Equ"),
                                  {QStringLiteral("YVEqu")},
                                  {QStringLiteral("EQU_BasicInfo")},
                                  {},
                                  {},
                                  callCases()},
                                 {{yvTestPath(YV_EQU_PART_PICKER)}, {}, showEquipmentAndLend, kOpeners});
}

/*
 * Builds a plug-in's windows out of panes, each standing in an area under a name, and links that
 * let one pane follow another by those names. The record families and the group tree at the top
 * are shared by the windows, which hand them to pane specs; a window's constructor then passes its
 * finished spec to build(). The app at the end ties function keys to makers of these windows and
 * of a dialog, and the plug-in creates that app. Pane names, link names and tab numbers must
 * agree, since they are joined only by text and position.
 */
#include "YVKitWindows.h"

#include "../sample/KitRecords.h"
#include "YVQRecordFamily.h"

#include "YVQListWindow.h"
#include "YVQPickerWin.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordListPane.h"
#include "YVQRecordTreePane.h"
#include "YVQWindowRights.h"

#include "YVQPushButton.h"

#include <QHBoxLayout>

namespace {
const QString kModule = QStringLiteral("kit");

// Serves both the part lists and the detail pane, so the two share record type, key and module.
// Every call builds a new value; changing one caller's copy does not touch the others.
YVQRecordFamily partFamily()
{
    YVQRecordFamily f;
    f.module = kModule;
    f.record = [] {
        return new KitPart;
    };
    f.keyProperty = QStringLiteral("partNo");
    f.bound = {QStringLiteral("partName"), QStringLiteral("memo")};
    f.columns = {{QStringLiteral("partNo"), QStringLiteral("Part No")},
                 {QStringLiteral("partName"), QStringLiteral("Name")}};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH")};
    f.listGet = {QStringLiteral("YVKitPartList_GetList"), QStringLiteral("kitPartList")};
    f.detailGet = {QStringLiteral("YVKitPartDetail_Get"), QStringLiteral("kitPartList")};
    f.detailFields = {YVQFieldSpec::line("partNo", "Part No").at(0, 0),
                      YVQFieldSpec::line("partName", "Name").at(0, 2)};
    // Loaded once a group is chosen.
    f.options = YVQRecordFamily::NoFirstLoad;
    return f;
}

// Unlike the parts, the units have no NoFirstLoad option and no link leads to them: they depend on
// no choice made in another pane.
YVQRecordFamily unitFamily()
{
    YVQRecordFamily f;
    f.module = kModule;
    f.record = [] {
        return new KitUnit;
    };
    f.keyProperty = QStringLiteral("unitCd");
    f.columns = {{QStringLiteral("unitCd"), QStringLiteral("Unit")},
                 {QStringLiteral("unitName"), QStringLiteral("Name")}};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH")};
    f.listGet = {QStringLiteral("YVKitPartAdd_GetUnits"), QStringLiteral("kitUnitList")};
    return f;
}

// Passed by name as a pane's maker, so its parameters must keep the form such a maker has. Two
// windows use it, each getting a tree of its own.
QWidget *groupTree(YVQAppMainWin *owner, QWidget *parent)
{
    auto *tree = new YVQRecordTreePane(
        owner, parent, {QStringLiteral("YVKitGroupTree_GetTree"), QStringLiteral("kitGroupList")}, kModule,
        [] {
            KitNode *node = new KitNode;
            node->setKeyProperty(QStringLiteral("stdNo"));
            node->setShowProperties({QStringLiteral("stdName")});
            // The group's number is what the tree binds; kGroup picks it up under this same name.
            node->setBindProperties({QStringLiteral("stdNo")});
            return node;
        });
    tree->setObjectName(QStringLiteral("groups"));
    return tree;
}

// Joins the tree's stdNo to the groupNo the parts are asked by. Both follow links from a group
// tree use it, and so does the link from the absent tree.
const QMap<QString, QString> kGroup{{QStringLiteral("stdNo"), QStringLiteral("groupNo")}};
} // namespace

// Static, so the spec can be had without making a window. The order of the calls matters: the
// panes of the lower right area stand as detail, units, borrowed and absent, and the app below
// picks tabs by that position, counted from 0.
YVQWindowSpec KitWindowsWin::description()
{
    using P = YVQWindowPane;
    return YVQListWindow(QStringLiteral("KITW_MANAGE"))
        .chosenIn(P::own(QStringLiteral("groups"), QStringLiteral("Groups"), YVQAppMainWinLeft, groupTree),
                  YVQPaneLink::follow(QStringLiteral("groups"), QStringLiteral("parts"), kGroup))
        .list(P::own(QStringLiteral("parts"), QStringLiteral("Parts"), YVQAppMainWinRightTop,
                     YVQPickerSpec::familyList(partFamily(), QStringLiteral("parts"))))
        .following({P::own(QStringLiteral("detail"), QStringLiteral("Part"), YVQAppMainWinRightBottom,
                           [](YVQAppMainWin *win, QWidget *parent) {
                               auto *detail = new YVQRecordDetailPane(win, parent, partFamily());
                               detail->setObjectName(QStringLiteral("detail"));
                               return detail;
                           })},
                   {})
        .below(P::own(QStringLiteral("units"), QStringLiteral("Units"), YVQAppMainWinRightBottom,
                      YVQPickerSpec::familyList(unitFamily(), QStringLiteral("units"))))
        .below(P::lent(QStringLiteral("borrowed"), QStringLiteral("Borrowed"), YVQAppMainWinRightBottom,
                       QStringLiteral("Yorvan.TivApp.KitSample"), QStringLiteral("YVKIT_NewPartList"),
                       QStringLiteral("YVKIT_DelPartList"),
                       {{QStringLiteral("groupNo"), QStringLiteral("102")}}))
        // Links of a pane that is not there are left out.
        .following({P::lent(QStringLiteral("absent"), QStringLiteral("Absent"), YVQAppMainWinRightBottom,
                            QStringLiteral("Yorvan.TivApp.KitAbsent"), QStringLiteral("YVKITABSENT_NewPane"),
                            QStringLiteral("YVKITABSENT_DelPane"))},
                   {})
        .shares(1, 2, 1, 4);
}

KitWindowsWin::KitWindowsWin()
    : YVQPaneWindow(false, nullptr)
{
    // Everything the window shows comes from the spec, so a change to its panes belongs in
    // description().
    build(description());
}

KitWindowsDialog::KitWindowsDialog()
{
    auto *row = new QHBoxLayout(this);
    auto *run = new YVQPushButton(this);
    run->setObjectName(QStringLiteral("run"));
    run->setText(QStringLiteral("Run"));
    auto *other = new YVQPushButton(this);
    other->setObjectName(QStringLiteral("other"));
    other->setText(QStringLiteral("Other"));
    row->addWidget(run);
    row->addWidget(other);
    // Child of the dialog, so it lives as long as the buttons it gates and goes with them.
    auto *rights = new YVQWindowRights(this);
    rights->gate(run, QStringLiteral("KITW_DIALOG_FORM_RUN"));
    rights->gate(other, QStringLiteral("KITW_DIALOG_FORM_OTHER"));
    // Asked last, once both buttons are registered, so that an answer finds both whenever it
    // comes. The two codes above begin with this window code.
    rights->ask(QStringLiteral("KITW_DIALOG"));
}

KitShownWin::KitShownWin()
    : YVQPaneWindow(false, nullptr)
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    // Written out pane by pane instead of through YVQListWindow, because two panes share the upper
    // right area and both lead to one detail.
    YVQWindowSpec w;
    w.panes = {P::own(QStringLiteral("groups"), QStringLiteral("Groups"), YVQAppMainWinLeft, groupTree),
               P::own(QStringLiteral("parts"), QStringLiteral("Parts"), YVQAppMainWinRightTop,
                      YVQPickerSpec::familyList(partFamily(), QStringLiteral("parts"))),
               P::lent(QStringLiteral("borrowed"), QStringLiteral("Borrowed"), YVQAppMainWinRightTop,
                       QStringLiteral("Yorvan.TivApp.KitSample"), QStringLiteral("YVKIT_NewPartList"),
                       QStringLiteral("YVKIT_DelPartList"),
                       {{QStringLiteral("groupNo"), QStringLiteral("102")}}),
               P::own(QStringLiteral("detail"), QStringLiteral("Part"), YVQAppMainWinRightBottom,
                      [](YVQAppMainWin *win, QWidget *parent) {
                          return new YVQRecordDetailPane(win, parent, partFamily());
                      }),
               P::own(QStringLiteral("units"), QStringLiteral("Units"), YVQAppMainWinRightBottom,
                      YVQPickerSpec::familyList(unitFamily(), QStringLiteral("units")))};
    // The first link has no whileShown(), so it is not tied to the tab in front. Both lists lead
    // to "detail", and whileShown() keeps them from competing for it. No link leads from the
    // groups to "borrowed": that list stays at group 102.
    w.links = {L::follow(QStringLiteral("groups"), QStringLiteral("parts"), kGroup),
               L::follow(QStringLiteral("parts"), QStringLiteral("detail")).whileShown(),
               L::follow(QStringLiteral("borrowed"), QStringLiteral("detail")).whileShown()};
    build(w);
}

KitSayAbsentWin::KitSayAbsentWin()
    : YVQPaneWindow(false, nullptr)
{
    using P = YVQWindowPane;
    YVQWindowSpec w;
    w.panes = {P::lent(QStringLiteral("tree"), QStringLiteral("Tree"), YVQAppMainWinLeft,
                       QStringLiteral("Yorvan.TivApp.KitAbsent"), QStringLiteral("YVKITABSENT_NewPane"),
                       QStringLiteral("YVKITABSENT_DelPane"))
                   .orSaying(QStringLiteral("The tree comes with the absent plug-in.")),
               P::own(QStringLiteral("parts"), QStringLiteral("Parts"), YVQAppMainWinRightTop,
                      YVQPickerSpec::familyList(partFamily(), QStringLiteral("parts")))};
    // The link names the pane that the absent plug-in would lend, so this window also covers a
    // link whose source cannot be made.
    w.links = {YVQPaneLink::follow(QStringLiteral("tree"), QStringLiteral("parts"), kGroup)};
    build(w);
}

KitWindowsApp::KitWindowsApp(QObject *parent, YVQWorkbench *workbench)
    : YVQModuleApp(parent, workbench, QStringLiteral("Kit Windows"))
{
    const auto make = [] {
        return new KitWindowsWin;
    };
    // One value is filled in and registered four times, and whatever is not set again carries
    // over. The order of these blocks is therefore part of their meaning: a field set for one key
    // also holds for the keys after it.
    WindowKind kind;
    kind.function = QStringLiteral("KITW_Manage");
    kind.title = QStringLiteral("Kit Windows");
    kind.make = make;
    addWindowKind(kind);
    kind.function = QStringLiteral("KITW_Units");
    kind.menuText = QStringLiteral("Kit Units");
    // Tab 1 is the units: the detail is 0, the units 1, the borrowed list 2. A pane put before
    // them in description() would shift this number.
    kind.tab = 1;
    addWindowKind(kind);
    kind.function = QStringLiteral("KITW_Tab");
    kind.menuText = QStringLiteral("Kit Tab");
    // The tab is taken from the parameters of the call, so this key has no fixed one. Kept out of
    // the menu, as is the next key, which inherits inMenu.
    kind.tab = TabFromParam;
    kind.inMenu = false;
    addWindowKind(kind);
    kind.function = QStringLiteral("KITW_TabTwo");
    // Still TabFromParam from above; 2, the borrowed list, is for a call that brings no tab.
    kind.paramlessTab = 2;
    addWindowKind(kind);
    // A fresh value, so that none of the tab settings above reach the dialog.
    WindowKind dialog;
    dialog.function = QStringLiteral("KITW_Dialog");
    dialog.title = QStringLiteral("Kit Dialog");
    dialog.make = [] {
        return new KitWindowsDialog;
    };
    dialog.inMenu = false;
    dialog.dialog = true;
    addWindowKind(dialog);
    // A window still to come.
    addWindowKind(QStringLiteral("KITW_Later"), QStringLiteral("Kit Later"), WindowMaker());
    addWindowKind(
        QStringLiteral("KITW_Shown"), QStringLiteral("Kit Shown"), [] { return new KitShownWin; }, false);
    addWindowKind(
        QStringLiteral("KITW_SayAbsent"), QStringLiteral("Kit Say Absent"), [] { return new KitSayAbsentWin; },
        false);
    addHandOver(QStringLiteral("Kit Sample"), QStringLiteral("Yorvan.TivApp.KitSample"),
                QStringLiteral("YVQCORE_OpenAppWin"),
                QVariantMap{{QStringLiteral("function"), QStringLiteral("KIT_Manage")}});
    // The same kind of entry as the one above, but aimed at a plug-in that is never loaded, so
    // choosing it exercises the failing way.
    addHandOver(QStringLiteral("Kit Absent"), QStringLiteral("Yorvan.TivApp.KitAbsent"),
                QStringLiteral("YVQCORE_OpenAppWin"),
                QVariantMap{{QStringLiteral("function"), QStringLiteral("KITABSENT_Manage")}});
    // A window added after the hand-overs stands after them in the menu.
    addWindowKind(QStringLiteral("KITW_LaterStill"), QStringLiteral("Kit Later Still"), WindowMaker());
}

YVQApp *KitWindowsPlugin::createApp(YVQWorkbench *workbench)
{
    // Made without a parent and not kept here, so the caller has to see to its lifetime.
    return new KitWindowsApp(nullptr, workbench);
}

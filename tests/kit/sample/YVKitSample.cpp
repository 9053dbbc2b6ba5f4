/*
 * Declares one record family for parts and builds the list, the detail and the dialog from it, so
 * requests, fields and checks stand in one place. In the main window a chosen tree node sets the
 * list's group, and the list's selection sets the record the detail shows. The app object
 * registers the window kinds and lends the part list and a group picker to other plug-ins by
 * command name.
 */
#include "YVKitSample.h"

#include "KitRecords.h"
#include "YVKitApproval.h"
#include "YVQRecordFamily.h"

namespace {
const QString kModule = QStringLiteral("kit");
} // namespace

// Returns a fresh description on each call, and list, detail and dialog each call it for
// themselves. A change here therefore reaches all three, but changing one returned value does not
// affect the others.
YVQRecordFamily KitPartList::partFamily()
{
    YVQRecordFamily f;
    f.module = kModule;
    f.rightsWindow = QStringLiteral("KIT_MANAGE");
    f.rightsPane = QStringLiteral("PART_LIST");
    f.record = [] {
        return new KitPart;
    };
    f.keyProperty = QStringLiteral("partNo");
    f.bound = {QStringLiteral("partName")};
    // The dialog gets the group the list shows (a new part's store group defaults to it).
    f.dialogContext = {{QStringLiteral("groupNo"), YVQValueSpec::listValue(QStringLiteral("groupNo"))}};
    // The owner window is passed twice, as the dialog's owner and as its parent widget. The
    // context carries the list's groupNo on to the store default below.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key, const QMap<QString, QString> &context) {
        return new KitPartAdd(owner, owner, mode, key, context);
    };
    f.columns = {{"partNo", "Part No"},
                 {"partName", "Name"},
                 YVQColumnSpec("unitCd", "Unit").wide(80),
                 YVQColumnSpec("dueDate", "Due").wide(100)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),
                 QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("COPY"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_DEL"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    // The list shows the parts of the group chosen upstream.
    f.upstreamParams = {QStringLiteral("groupNo")};
    // The second text of a request is its list key. The reads share kitPartList, adding uses
    // kitPart, and delete and edit name none.
    f.listGet = {QStringLiteral("YVKitPartList_GetList"), QStringLiteral("kitPartList")};
    f.listDelete = {QStringLiteral("YVKitPartList_Delete")};
    f.detailGet = {QStringLiteral("YVKitPartDetail_Get"), QStringLiteral("kitPartList")};
    f.dialogGet = {QStringLiteral("YVKitPartAdd_Get"), QStringLiteral("kitPartList")};
    f.dialogAdd = {QStringLiteral("YVKitPartAdd_Add"), QStringLiteral("kitPart")};
    f.dialogEdit = {QStringLiteral("YVKitPartAdd_Edit")};
    f.selectToEdit = QStringLiteral("Please select a part.");
    f.selectToDelete = QStringLiteral("Please select a part to delete.");
    f.deleteQuestion = QStringLiteral("Delete the part?");
    f.deleted = QStringLiteral("The part has been deleted.");
    f.detailFailure = QStringLiteral("The part could not be read.");
    f.detailFailureFocus = QStringLiteral("partName");
    // Positions are row, then column. The second field of a row starts at column 2, which leaves
    // column 1 for the first field's input.
    f.detailFields = {YVQFieldSpec::line("partNo", "Part No").at(0, 0),
                      YVQFieldSpec::line("partName", "Name").at(0, 2),
                      YVQFieldSpec::line("unitCd", "Unit").at(1, 0),
                      YVQFieldSpec::line("dueDate", "Due").at(1, 2),
                      YVQFieldSpec::check("active", "Active").at(2, 0),
                      YVQFieldSpec::memo("memo", "Memo").at(3, 0).span(3)};
    f.addTitle = QStringLiteral("Add Part");
    f.copyTitle = QStringLiteral("Copy Part");
    f.editTitle = QStringLiteral("Edit Part");
    f.added = QStringLiteral("The part has been added.");
    f.edited = QStringLiteral("The part has been edited.");
    const YVQLookupSpec units =
        YVQLookupSpec({"YVKitPartAdd_GetUnits", "kitUnitList"}).of<KitUnit>("unitCd", "unitName");
    // The groups are read as KitNode, the record type the tree uses too, so number and name are
    // stdNo and stdName here as well.
    const YVQLookupSpec groups =
        YVQLookupSpec({"YVKitPartAdd_GetGroups", "kitGroupList"}).of<KitNode>("stdNo", "stdName");
    // The picker works through the owner window, as pickers of a dialog do; a pick hands the
    // group's name into the record.
    const YVQFieldPicker groupPicker = YVQFieldPicker::byRequest({"YVKitGroupPick_GetGroups", "kitGroupList"})
                                           .of<KitNode>("stdNo", "stdName")
                                           .column("stdNo", "Group No", 90)
                                           .column("stdName", "Group Name", 160)
                                           .handing("stdName", "groupName");
    // The number's default is made with P because the pattern among the checks wants a P followed
    // by at least one digit or capital: P1A passes, P alone does not. The store's default reads
    // groupNo from the dialog's context, so a list that shows group 101 opens a new part with
    // store 101.
    f.inputs = {// Defaults of a new part read the framework's clock and the list's group.
                YVQFieldSpec::line("partNo", "Part No")
                    .at(0, 0)
                    .required()
                    .bytes(20)
                    .keyInput()
                    .defaultsTo(YVQValueSpec::documentNumber("P")),
                YVQFieldSpec::line("partName", "Name").at(1, 0).required().bytes(100),
                YVQFieldSpec::combo("unitCd", "Unit").at(2, 0).choices(units),
                YVQFieldSpec::picker("groupNo", "Group", groupPicker).at(3, 0),
                YVQFieldSpec::check("active", "Active").at(4, 0),
                YVQFieldSpec::date("dueDate", "Due").at(5, 0).defaultsTo(YVQValueSpec::today()),
                YVQFieldSpec::memo("memo", "Memo").at(6, 0),
                YVQFieldSpec::combo("storeGroup", "Store")
                    .at(7, 0)
                    .choices(groups)
                    .defaultsTo(YVQValueSpec::context("groupNo"))};
    // Empty before too long, as typed (not trimmed), and the focus left alone for the name.
    f.checks = {YVQCheckSpec::notEmpty("partNo", "Please input a part number."),
                YVQCheckSpec::matches("partNo", "P[0-9A-Z]+", "A part number starts with P."),
                YVQCheckSpec::notEmpty("partName", "Please input a name.").asTyped().keepingFocus(),
                YVQCheckSpec::notEmpty("unitCd", "Please choose a unit."),
                YVQCheckSpec::notEmpty("dueDate", "Please choose a date.")};
    f.dialogSize = QSize(420, 320);
    f.options = YVQRecordFamily::Paged;
    return f;
}

// The class's own meta object is handed up because metaObject() called inside the base constructor
// would still answer for the base class.
KitPartList::KitPartList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("parts"), owner, parent, partFamily())
{
    setObjectName(QStringLiteral("kitPartList"));
}

// Takes both forms its callers have: the tree sends a map, a borrower a plain number. {stdNo: 101}
// and 101 both end as groupNo 101; a map without stdNo gives an invalid value, which is passed on
// as it is.
void KitPartList::setGroup(const QVariant &node)
{
    // A tree node's bound values, or the group number itself.
    const QVariant group =
        node.typeId() == QMetaType::QVariantMap ? node.toMap().value(QStringLiteral("stdNo")) : node;
    // The name must stay the same as in the family's upstreamParams and in the list value its
    // dialogContext reads.
    follow({{QStringLiteral("groupNo"), group}});
}

namespace {
// The part groups, as a picker window other plug-ins borrow.
YVQPickerSpec groupPickerSpec()
{
    // This family has only what a pick list needs: a record, a key, columns, a refresh and a read.
    // It sets no dialog and no delete request.
    YVQRecordFamily groups;
    groups.module = kModule;
    groups.record = [] {
        return new KitNode;
    };
    groups.keyProperty = QStringLiteral("stdNo");
    groups.bound = {QStringLiteral("stdName")};
    groups.columns = {{QStringLiteral("stdNo"), QStringLiteral("Group No")},
                      {QStringLiteral("stdName"), QStringLiteral("Group Name")}};
    groups.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH")};
    groups.listGet = {QStringLiteral("YVKitGroupPick_GetGroups"), QStringLiteral("kitGroupList")};
    YVQPickerSpec spec;
    spec.title = QStringLiteral("Select Group");
    spec.list = YVQPickerSpec::familyList(groups, QStringLiteral("groups"));
    // These are property names of KitNode, so they must follow that record if it changes.
    spec.handBack = {QStringLiteral("stdNo"), QStringLiteral("stdName")};
    return spec;
}
} // namespace

KitSampleMainWin::KitSampleMainWin()
    : YVQAppMainWin(nullptr, Qt::WindowFlags())
{
    auto *tree = new YVQRecordTreePane(
        this, this, {QStringLiteral("YVKitGroupTree_GetTree"), QStringLiteral("kitGroupList")}, kModule, [] {
            // Each call makes a new node. stdNo has to be among the bound properties, since
            // setGroup takes the group from there; stdName is what the tree shows.
            KitNode *node = new KitNode;
            node->setKeyProperty(QStringLiteral("stdNo"));
            node->setShowProperties({QStringLiteral("stdName")});
            node->setBindProperties({QStringLiteral("stdNo")});
            return node;
        });
    tree->setObjectName(QStringLiteral("kitGroupTree"));
    auto *list = new KitPartList(this, this);
    auto *detail = new KitPartDetail(this, this);
    // Tree and detail get their object names here, while the list sets its own in its constructor.
    detail->setObjectName(QStringLiteral("kitPartDetail"));
    addAppWidget(QStringLiteral("Groups"), YVQAppMainWinLeft, tree);
    addAppWidget(QStringLiteral("Parts"), YVQAppMainWinRightTop, list);
    addAppWidget(QStringLiteral("Part"), YVQAppMainWinRightBottom, detail);
    // The two connections form a chain: the node sets the list's group, and the list's selection
    // then drives the detail. The detail has no link to the tree, so it follows a change of group
    // only through the list.
    connect(tree, &YVQRecordTreePane::nodeSelected, list, &KitPartList::setGroup);
    connect(list, &YVQRecordListPane::selectedItemChangedSignal, detail, &YVQRecordDetailPane::changeByKey);
    // The same text as the family's rightsWindow; keep the two alike.
    setMainWinName(QStringLiteral("KIT_MANAGE"));
}

KitSampleApp::KitSampleApp(QObject *parent, YVQWorkbench *workbench)
    : YVQModuleApp(parent, workbench, QStringLiteral("Kit"))
{
    // KIT_Manage is the key of the window kind and differs in case from the window's own name
    // KIT_MANAGE, so one can't stand in for the other. The window is built when the function is
    // called, not at registration.
    addWindowKind(QStringLiteral("KIT_Manage"), QStringLiteral("Kit Sample"),
                  [] { return new KitSampleMainWin; });
    // The flag is the inbox argument: false opens the window where applications are submitted,
    // true the one where they are decided.
    addWindowKind(QStringLiteral("KIT_Apply"), QStringLiteral("Kit Apply"),
                  [] { return new KitApprovalWin(false); });
    addWindowKind(QStringLiteral("KIT_Approve"), QStringLiteral("Kit Approve"),
                  [] { return new KitApprovalWin(true); });
    // The first command makes a pane and the second takes it back, so borrowers have to use the
    // names as a pair.
    addLendable(QStringLiteral("YVKIT_NewPartList"), QStringLiteral("YVKIT_DelPartList"),
                [](YVQAppWinBase *owner, QWidget *parent, const QVariantMap &arg) {
                    auto *list = new KitPartList(owner, parent);
                    // The group is set before the list is returned, so the borrower receives it
                    // already following the group. An argument map without groupNo passes an
                    // invalid value on.
                    list->setGroup(arg.value(QStringLiteral("groupNo")));
                    return list;
                });
    // The picker reads nothing from the borrower's arguments, and each window gets a newly built
    // spec.
    addLendable(QStringLiteral("YVKIT_NewGroupPicker"), QStringLiteral("YVKIT_DelGroupPicker"),
                [](YVQAppWinBase *owner, QWidget *parent, const QVariantMap &) {
                    return new YVQPickerWin(owner, parent, groupPickerSpec());
                });
}

YVQApp *KitSamplePlugin::createApp(YVQWorkbench *workbench)
{
    // The app is made without a parent, so no QObject parent deletes it and its lifetime is up to
    // the caller.
    return new KitSampleApp(nullptr, workbench);
}

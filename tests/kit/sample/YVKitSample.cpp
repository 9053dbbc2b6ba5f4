#include "YVKitSample.h"

#include "KitRecords.h"

#include "YVQClock.h"
#include "YVQFieldBinding.h"
#include "YVQPaneRequest.h"
#include "YVQReply.h"
#include "YVQSelect.h"

#include "YVQComboBox.h"

#include <YVQDtoModel.h>

namespace {
const QString kModule = QStringLiteral("kit");
const YVQRequestSpec kUnits(QStringLiteral("YVKitPartAdd_GetUnits"), QStringLiteral("kitUnitList"));
const YVQRequestSpec kGroups(QStringLiteral("YVKitPartAdd_GetGroups"), QStringLiteral("kitGroupList"));
} // namespace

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
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new KitPartAdd(owner, owner, mode, key);
    };
    f.columns = {{QStringLiteral("partNo"), QStringLiteral("Part No")},
                 {QStringLiteral("partName"), QStringLiteral("Name")},
                 {QStringLiteral("unitCd"), QStringLiteral("Unit"), 80},
                 {QStringLiteral("dueDate"), QStringLiteral("Due"), 100}};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),
                 QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("COPY"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_DEL"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH")};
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
    f.detailFields = {{QStringLiteral("partNo"), QStringLiteral("Part No"), 0, 0},
                      {QStringLiteral("partName"), QStringLiteral("Name"), 0, 2},
                      {QStringLiteral("unitCd"), QStringLiteral("Unit"), 1, 0},
                      {QStringLiteral("dueDate"), QStringLiteral("Due"), 1, 2},
                      {QStringLiteral("active"), QStringLiteral("Active"), 2, 0, 1, YVQFieldSpec::Check},
                      {QStringLiteral("memo"), QStringLiteral("Memo"), 3, 0, 3, YVQFieldSpec::Memo}};
    f.addTitle = QStringLiteral("Add Part");
    f.copyTitle = QStringLiteral("Copy Part");
    f.editTitle = QStringLiteral("Edit Part");
    f.added = QStringLiteral("The part has been added.");
    f.edited = QStringLiteral("The part has been edited.");
    f.inputs = {{QStringLiteral("partNo"), QStringLiteral("Part No"), 0, 0, 1, YVQFieldSpec::Line, true, 20,
                 QString(), QString(), true},
                {QStringLiteral("partName"), QStringLiteral("Name"), 1, 0, 1, YVQFieldSpec::Line, true, 100},
                {QStringLiteral("unitCd"), QStringLiteral("Unit"), 2, 0, 1, YVQFieldSpec::Combo},
                {QStringLiteral("groupNo"), QStringLiteral("Group"), 3, 0, 1, YVQFieldSpec::Custom},
                {QStringLiteral("active"), QStringLiteral("Active"), 4, 0, 1, YVQFieldSpec::Check},
                {QStringLiteral("dueDate"), QStringLiteral("Due"), 5, 0, 1, YVQFieldSpec::Date},
                {QStringLiteral("memo"), QStringLiteral("Memo"), 6, 0, 1, YVQFieldSpec::Memo}};
    // Empty before too long, as typed (not trimmed), and the focus left alone for the name.
    YVQCheckSpec nameMissing(QStringLiteral("partName"), YVQCheckSpec::NotEmpty, 0, QString(),
                             QStringLiteral("Please input a name."));
    nameMissing.trimmed = false;
    nameMissing.moveFocus = false;
    f.checks = {{QStringLiteral("partNo"), YVQCheckSpec::NotEmpty, 0, QString(),
                 QStringLiteral("Please input a part number.")},
                {QStringLiteral("partNo"), YVQCheckSpec::Matches, 0, QStringLiteral("P[0-9A-Z]+"),
                 QStringLiteral("A part number starts with P.")},
                nameMissing,
                {QStringLiteral("unitCd"), YVQCheckSpec::NotEmpty, 0, QString(),
                 QStringLiteral("Please choose a unit.")},
                {QStringLiteral("dueDate"), YVQCheckSpec::NotEmpty, 0, QString(),
                 QStringLiteral("Please choose a date.")}};
    f.dialogSize = QSize(420, 320);
    f.options = YVQRecordFamily::Paged;
    return f;
}

KitPartList::KitPartList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(QStringLiteral("parts"), owner, parent, partFamily())
{
    setObjectName(QStringLiteral("kitPartList"));
}

void KitPartList::setGroup(const QVariant &node)
{
    const QString group = node.typeId() == QMetaType::QVariantMap
                              ? node.toMap().value(QStringLiteral("stdNo")).toString()
                              : node.toString();
    setListParam(QStringLiteral("groupNo"), group);
    refreshList();
}

bool KitPartList::readyToLoad() const
{
    return !listParams().value(QStringLiteral("groupNo")).isEmpty();
}

KitPartAdd::KitPartAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key)
    : YVQRecordDialog(owner, parent, mode, key, KitPartList::partFamily(), Deferred)
{
    setUp();
}

QWidget *KitPartAdd::createInput(const YVQFieldSpec &field)
{
    if (field.property != QLatin1String("groupNo"))
        return nullptr;
    KitNode prototype;
    prototype.setKeyProperty(QStringLiteral("stdNo"));
    prototype.setShowProperties({QStringLiteral("stdNo"), QStringLiteral("stdName")});
    prototype.setBindProperties({QStringLiteral("stdNo"), QStringLiteral("stdName")});
    // The picker works through the owner window, as pickers of a dialog do.
    return new YVQSelect(owningWindow(), this, QStringLiteral("YVKitGroupPick_GetGroups"),
                         QStringLiteral("kitGroupList"), kModule, &prototype, QStringLiteral("stdNo"),
                         QStringLiteral("stdName"));
}

void KitPartAdd::loadInfo()
{
    if (mode() == AddMode) {
        // Defaults of a new part read the framework's clock.
        YVQFieldBinding::setValue(input(QStringLiteral("partNo")),
                                  YVQClock::documentNumber(QStringLiteral("P")));
        YVQFieldBinding::setValue(input(QStringLiteral("dueDate")), YVQClock::today().toString(Qt::ISODate));
    }
    sendLookup(kUnits, {}, UnitsLoaded);
    sendLookup(kGroups, {}, GroupsLoaded);
}

void KitPartAdd::otherReply(const QString &requestId, YVQReply *reply)
{
    if (requestId != kUnits.id && requestId != kGroups.id)
        return;
    if (reply->rtnStatus() != YVQReplySuccess) {
        loadFailed(reply);
        return;
    }
    if (requestId == kUnits.id) {
        KitUnit prototype;
        prototype.setKeyProperty(QStringLiteral("unitCd"));
        prototype.setShowProperties({QStringLiteral("unitName")});
        YVQDtoModel *model = new YVQDtoModel(this, &prototype);
        QVariant body = reply->bodyData();
        model->fillDataToList(&body);
        auto *combo = qobject_cast<YVQComboBox *>(input(QStringLiteral("unitCd")));
        combo->setDtoModel(model, 0);
        combo->setCurrentIndex(-1);
        setLoadFlag(UnitsLoaded);
    } else {
        setLoadFlag(GroupsLoaded);
    }
}

KitSampleMainWin::KitSampleMainWin()
    : YVQAppMainWin(nullptr, Qt::WindowFlags())
{
    auto *tree = new YVQRecordTreePane(
        this, this, {QStringLiteral("YVKitGroupTree_GetTree"), QStringLiteral("kitGroupList")}, kModule, [] {
            KitNode *node = new KitNode;
            node->setKeyProperty(QStringLiteral("stdNo"));
            node->setShowProperties({QStringLiteral("stdName")});
            node->setBindProperties({QStringLiteral("stdNo")});
            return node;
        });
    tree->setObjectName(QStringLiteral("kitGroupTree"));
    auto *list = new KitPartList(this, this);
    auto *detail = new KitPartDetail(this, this);
    detail->setObjectName(QStringLiteral("kitPartDetail"));
    addAppWidget(QStringLiteral("Groups"), YVQAppMainWinLeft, tree);
    addAppWidget(QStringLiteral("Parts"), YVQAppMainWinRightTop, list);
    addAppWidget(QStringLiteral("Part"), YVQAppMainWinRightBottom, detail);
    connect(tree, &YVQRecordTreePane::nodeSelected, list, &KitPartList::setGroup);
    connect(list, &YVQRecordListPane::selectedItemChangedSignal, detail, &YVQRecordDetailPane::changeByKey);
    setMainWinName(QStringLiteral("KIT_MANAGE"));
}

KitSampleApp::KitSampleApp(QObject *parent, YVQWorkbench *workbench)
    : YVQModuleApp(parent, workbench, QStringLiteral("Kit"))
{
    addWindowKind(QStringLiteral("KIT_Manage"), QStringLiteral("Kit Sample"),
                  [] { return new KitSampleMainWin; });
    addLendable(QStringLiteral("YVKIT_NewPartList"), QStringLiteral("YVKIT_DelPartList"),
                [](YVQAppWinBase *owner, QWidget *parent, const QVariantMap &arg) {
                    auto *list = new KitPartList(owner, parent);
                    list->setGroup(arg.value(QStringLiteral("groupNo")));
                    return list;
                });
}

YVQApp *KitSamplePlugin::createApp(YVQWorkbench *workbench)
{
    return new KitSampleApp(nullptr, workbench);
}

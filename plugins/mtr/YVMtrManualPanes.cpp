/*
 * Defines three read-only panes over the standard manual that feed each other: a type's stdNo
 * selects the entries, and an entry's msiCd selects the detail. List and detail are built from one
 * shared family, so the key, the requests and the fields stay in one place. The tree and the list
 * also translate the base classes' generic selection signals into their own, the list as texts in
 * the order YVMtrManualWin fixes.
 */
#include "YVMtrManualPanes.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVMtrManualWin.h"

#include "YVQListToolBar.h"
#include "YVQToolBar.h"

#include "MtrMaterialStd.h"
#include "MtrMaterialStdInfo.h"

namespace {

YVQRecordFamily manualFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("mtr");
    f.record = [] {
        return new MtrMaterialStdInfo;
    };
    f.keyProperty = QStringLiteral("msiCd");
    // With the key msiCd, these six make up the seven properties of
    // YVMtrManualWin::materialOrder(). materialInfoModelEn, unitNo and memo have no column, so
    // this list is where the row gets them.
    f.bound = {QStringLiteral("msiName"),  QStringLiteral("msiNameEn"),
               QStringLiteral("msiModel"), QStringLiteral("materialInfoModelEn"),
               QStringLiteral("unitNo"),   QStringLiteral("memo")};
    f.columns = {
        YVQColumnSpec("msiCd", QT_TRANSLATE_NOOP("YVMtrManualInfoList", "msi Cd")).wide(80),
        YVQColumnSpec("msiName", QT_TRANSLATE_NOOP("YVMtrManualInfoList", "Material Name")).wide(120),
        YVQColumnSpec("msiNameEn", QT_TRANSLATE_NOOP("YVMtrManualInfoList", "Material English Name"))
            .wide(120),
        YVQColumnSpec("msiModel", QT_TRANSLATE_NOOP("YVMtrManualInfoList", "Material Model")).wide(100)};
    f.listGet = {QStringLiteral("YVMtrManualInfoList_GetMtrInfoList"),
                 QStringLiteral("mtrMaterialStdInfoList")};
    // The same name the tree binds to its nodes, so the chosen type's number can fill the list
    // request.
    f.upstreamParams = {QStringLiteral("stdNo")};
    f.detailGet = {QStringLiteral("YVMtrManualInfoDetail_GetMtrInfoDetail"),
                   QStringLiteral("mtrMaterialStdInfoList")};
    f.detailFailure =
        QT_TRANSLATE_NOOP("YVMtrManualInfoDetail", "Failed to get the material info detail info.");
    // Positions are row and column. The first row holds two fields, at columns 0 and 2; those
    // below start at column 0 and span 3 to use the whole row.
    f.detailFields = {
        YVQFieldSpec::line("msiCd", QT_TRANSLATE_NOOP("YVMtrManualInfoDetail", "Material Info Number"))
            .at(0, 0),
        YVQFieldSpec::line("stdNo", QT_TRANSLATE_NOOP("YVMtrManualInfoDetail", "Std Number")).at(0, 2),
        YVQFieldSpec::line("msiName", QT_TRANSLATE_NOOP("YVMtrManualInfoDetail", "Material Name"))
            .at(1, 0)
            .span(3),
        YVQFieldSpec::line("msiNameEn", QT_TRANSLATE_NOOP("YVMtrManualInfoDetail", "Material English Name"))
            .at(2, 0)
            .span(3),
        YVQFieldSpec::memo("msiModel", QT_TRANSLATE_NOOP("YVMtrManualInfoDetail", "Material Model"))
            .at(3, 0)
            .span(3),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVMtrManualInfoDetail", "Remark")).at(4, 0).span(3)};
    // The list request needs a type's stdNo, so nothing is loaded on construction; a choice in the
    // tree starts it.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    return f;
}

} // namespace

YVMtrManualTypeTree::YVMtrManualTypeTree(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordTreePane(
          owner, parent,
          {QStringLiteral("YVMtrManualTypeTree_GetMrtManualTreeList"), QStringLiteral("mtrMaterialStdList")},
          QStringLiteral("mtr"), [] {
              auto *node = new MtrMaterialStd;
              node->setShowProperties({QStringLiteral("stdName")});
              node->setBindProperties({QStringLiteral("stdNo")});
              return node;
          })
{
    setObjectName(QStringLiteral("mtrManualTypeTree"));
    // The picker's Refresh reloads the tree.
    toolBar()->hide();
    connect(this, &YVQRecordTreePane::nodeSelected, this, [this](const QVariant &node) {
        // A node without a property map falls back to its plain text form: an invalid QVariant
        // gives an empty string, which is how an empty tree is announced.
        const QVariantMap values = node.toMap();
        emit selectedItemChangedSignal(values.isEmpty() ? node.toString()
                                                        : values.value(QStringLiteral("stdNo")).toString());
    });
}

YVMtrManualInfoList::YVMtrManualInfoList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("manual"), owner, parent, manualFamily())
{
    setObjectName(QStringLiteral("mtrManualInfoList"));
    getToolbar()->hide();
    connect(this, &YVQRecordListPane::rowSelected, this, [this](const QVariantMap &row) {
        // An empty row means no current entry; skipping it spares receivers a list of seven empty
        // texts.
        if (row.isEmpty())
            return;
        QStringList material;
        // An absent property adds an empty text rather than nothing, so later positions don't
        // shift.
        for (const QString &property : YVMtrManualWin::materialOrder())
            material.append(row.value(property).toString());
        emit sendMaterialSingal(material);
    });
}

YVMtrManualInfoDetail::YVMtrManualInfoDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, manualFamily())
{
    setObjectName(QStringLiteral("mtrManualInfoDetail"));
}

namespace {

// One join ties both pane classes to the same family function their constructors use.
const YVQFamilyJoin<YVMtrManualInfoList, YVMtrManualInfoDetail> joinManual(&manualFamily);

} // namespace

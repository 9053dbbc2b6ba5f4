/*
 * Builds the window in which a job template is picked, out of a tree, a list and a detail pane. A
 * chosen tree node sends its number and the include-children flag to the list, the list loads the
 * templates for that pair, and the detail follows the list's current row. pickerSpec() creates the
 * three panes and links them by name, while pmsFamily() is shared by the list and the detail so
 * that both work on the same record and key. On confirmation the window turns the picked map into
 * sendJobSignal() with the template's code.
 */
#include "YVEquJobSelectWin.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"

#include "EquIndustryStd.h"
#include "EquPmsInfo.h"

#include <QCheckBox>
#include <QHBoxLayout>

// The base class receives the request for the nodes, the module and a factory for the node record.
// The constructor then replaces the tool bar by a check box and translates node selections into
// the two-string signal the list expects.
YVEquPmsTree::YVEquPmsTree(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordTreePane(
          owner, parent,
          YVQRequestSpec(QStringLiteral("YVEquPmsTree_GetPmsTree"), QStringLiteral("equIndustryStdList")),
          QStringLiteral("equ"), [] {
              // Each node is identified by stdNo and displayed by stdName. The selection handler
              // below reads the same stdNo out of the node's map, so the two must stay in step.
              auto *node = new EquIndustryStd;
              node->setKeyProperty(QStringLiteral("stdNo"));
              node->setShowProperties({QStringLiteral("stdName")});
              node->setBindProperties({});
              return node;
          })
{
    setObjectName(QStringLiteral("pmsTree"));
    toolBar()->hide();
    m_children = new QCheckBox(tr("Display Child Job"), this);
    m_children->setObjectName(QStringLiteral("displayChildJob"));
    // The tool bar itself is hidden, but its row remains, and index 0 puts the check box at the
    // row's start.
    toolBarRow()->insertWidget(0, m_children);
    // clicked() fires on a user's click and not on setChecked(), so ticking the box from code
    // would not reload the tree.
    connect(m_children, &QCheckBox::clicked, this, &YVEquPmsTree::refreshTree);
    // The node arrives either as a property map or as the bare number, and both are reduced to a
    // string. The flag is read from the box at that moment: a map whose stdNo is "12", with the
    // box ticked, is sent on as ("12", "1").
    connect(this, &YVQRecordTreePane::nodeSelected, this, [this](const QVariant &node) {
        const QString number = node.typeId() == QMetaType::QVariantMap
                                   ? node.toMap().value(QStringLiteral("stdNo")).toString()
                                   : node.toString();
        emit selectedItemChangedSignal(number,
                                       m_children->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

// One description serves two panes: the columns, upstream parameters and listGet concern the list,
// while detailGet, detailFailure and detailFields concern the detail. The texts carry the
// translation context of the pane they belong to, YVEquPmsList or YVEquPmsDetail.
YVQRecordFamily YVEquPmsList::pmsFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("equ");
    f.record = [] {
        return new EquPmsInfo;
    };
    f.keyProperty = QStringLiteral("pmsCd");
    f.columns = {
        YVQColumnSpec("pmsCd", QT_TRANSLATE_NOOP("YVEquPmsList", "Pms. Code")).wide(100),
        YVQColumnSpec("pmsNmCn", QT_TRANSLATE_NOOP("YVEquPmsList", "Pms. Chinese Name")).wide(120),
        YVQColumnSpec("pmsWork", QT_TRANSLATE_NOOP("YVEquPmsList", "Pms. Work")).wide(260),
        YVQColumnSpec("pmsWorkCycle", QT_TRANSLATE_NOOP("YVEquPmsList", "Pms. Work Cycle")).wide(80),
        YVQColumnSpec("pmsWorkCycleUnitName", QT_TRANSLATE_NOOP("YVEquPmsList", "Pms. Work Cycle Unit"))
            .wide(80)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH")};
    // The template tree node and its include-children flag.
    f.upstreamParams = {QStringLiteral("stdNo"), QStringLiteral("queryType")};
    f.listGet = {QStringLiteral("YVEquPmsList_GetPmsList"), QStringLiteral("equPmsInfoList")};
    f.detailGet = {QStringLiteral("YVEquPmsDetail_GetPmsDetail"), QStringLiteral("equPmsInfoList")};
    f.detailFailure = QT_TRANSLATE_NOOP("YVEquPmsDetail", "Failed to get the equipment's detail info.");
    // at() takes the row first, then the column. The two tolerances stand at (2, 0) and (2, 2)
    // with their common unit at (2, 4), so all three share a row; each memo has a row of its own
    // and spans 3.
    f.detailFields = {
        YVQFieldSpec::line("pmsCd", QT_TRANSLATE_NOOP("YVEquPmsDetail", "Pms. code")).at(0, 0),
        YVQFieldSpec::line("pmsNmCn", QT_TRANSLATE_NOOP("YVEquPmsDetail", "Pms. chinese name")).at(0, 2),
        YVQFieldSpec::line("pmsNmEn", QT_TRANSLATE_NOOP("YVEquPmsDetail", "Pms. english name")).at(1, 0),
        YVQFieldSpec::line("pmsSort", QT_TRANSLATE_NOOP("YVEquPmsDetail", "Pms. sort")).at(1, 2),
        YVQFieldSpec::line("pmsWorkCycleBerr", QT_TRANSLATE_NOOP("YVEquPmsDetail", "Pms. work cycle berr."))
            .at(2, 0),
        YVQFieldSpec::line("pmsWorkCycleFerr", QT_TRANSLATE_NOOP("YVEquPmsDetail", "Pms. work cycle ferr."))
            .at(2, 2),
        YVQFieldSpec::line("pmsWorkCycle", QT_TRANSLATE_NOOP("YVEquPmsDetail", "Pms. work cycle")).at(3, 0),
        YVQFieldSpec::line("pmsWorkCycleUnitName",
                           QT_TRANSLATE_NOOP("YVEquPmsDetail", "Pms. work cycle unit"))
            .at(3, 2),
        // The unit of both tolerances, by its name.
        YVQFieldSpec::line("pmsWorkCycleErrUnitName",
                           QT_TRANSLATE_NOOP("YVEquPmsDetail", "Pms. work cycle err. unit"))
            .at(2, 4),
        YVQFieldSpec::memo("pmsWork", QT_TRANSLATE_NOOP("YVEquPmsDetail", "Pms. work")).at(4, 0).span(3),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVEquPmsDetail", "Memo")).at(5, 0).span(3)};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    return f;
}

YVEquPmsList::YVEquPmsList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("templates"), owner, parent, pmsFamily())
{
    setObjectName(QStringLiteral("pmsList"));
    // The family still names a refresh action, but the user does not see this bar; the window
    // brings its own Refresh through pickerSpec().
    getToolbar()->hide();
}

void YVEquPmsList::changeByKey(QString pmsTreeID, QString typeID)
{
    // A tree without nodes names none: the templates on show stay.
    if (pmsTreeID.isEmpty() || typeID.isEmpty())
        return;
    m_node = pmsTreeID;
    m_flag = typeID;
    // Both parameters are replaced before the refresh, so a node is not combined with the flag of
    // an earlier selection. Their names must match upstreamParams in pmsFamily().
    setListParam(QStringLiteral("stdNo"), pmsTreeID);
    setListParam(QStringLiteral("queryType"), typeID);
    refreshList();
}

YVEquPmsDetail::YVEquPmsDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, YVEquPmsList::pmsFamily())
{
    setObjectName(QStringLiteral("pmsDetail"));
}

// The names "tree", "list" and "detail" in the links stand for the panes made by the three
// factories.
YVQPickerSpec YVEquJobSelectWin::pickerSpec()
{
    YVQPickerSpec s;
    s.textContext = "YVEquJobSelectWin";
    s.title = QT_TRANSLATE_NOOP("YVEquJobSelectWin", "Select Job");
    s.tree = [](YVQAppWinBase *owner, QWidget *parent) {
        return new YVEquPmsTree(owner, parent);
    };
    s.list = [](YVQAppWinBase *owner, QWidget *parent) {
        return new YVEquPmsList(owner, parent);
    };
    s.detail = [](YVQAppWinBase *owner, QWidget *parent) {
        return new YVEquPmsDetail(owner, parent);
    };
    s.detailHeight = 270;
    // The signal and the slot both take two strings in the same order, number then flag, so
    // changing one signature means changing the other.
    s.links = {YVQPaneLink::between(QStringLiteral("tree"), &YVEquPmsTree::selectedItemChangedSignal,
                                    QStringLiteral("list"), &YVEquPmsList::changeByKey),
               YVQPaneLink::follow(QStringLiteral("list"), QStringLiteral("detail"))};
    s.handBack = {QStringLiteral("pmsCd")};
    s.missing = QT_TRANSLATE_NOOP("YVEquJobSelectWin", "Please select a job.");
    s.closeOnMissing = true;
    // The confirming button goes by the name YVQSYSACTION_RESET although it reads "OK"; code
    // looking for it must use that name.
    s.okName = QStringLiteral("YVQSYSACTION_RESET");
    s.okText = QT_TRANSLATE_NOOP("YVEquJobSelectWin", "OK");
    s.actions = {{QStringLiteral("YVQSYSACTION_REFRESH"), QT_TRANSLATE_NOOP("YVEquJobSelectWin", "Refresh"),
                  QStringLiteral("refresh.png")}};
    return s;
}

// The third parameter is unnamed because nothing here uses it. The picked map is read by pmsCd,
// the name listed in handBack; dropping it there would make this signal carry an empty string.
YVEquJobSelectWin::YVEquJobSelectWin(YVQAppWinBase *owner, QWidget *parent, const QVariant &)
    : YVQPickerWin(owner, parent, pickerSpec())
{
    connect(this, &YVQPickerWin::picked, this, [this](const QVariantMap &job) {
        emit sendJobSignal(job.value(QStringLiteral("pmsCd")).toString());
    });
}

namespace {

// Both pane classes are joined to the one family function, in line with their constructors, which
// call it too.
const YVQFamilyJoin<YVEquPmsList, YVEquPmsDetail> joinJobTemplates(&YVEquPmsList::pmsFamily);

} // namespace

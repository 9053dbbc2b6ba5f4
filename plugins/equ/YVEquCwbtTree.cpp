/*
 * Shows either a ship's own code tree or the standard one and passes the chosen node on to its
 * listeners. The check box and the stored ship decide in refreshTree() which request is sent,
 * reply() notes which tree the answer belongs to, and nodeChosen() keeps the node's number and
 * code. Those two stored values feed both the signals and selectionOf(), so a change of the
 * include-children box can announce the same node again without reloading.
 */
#include "YVEquCwbtTree.h"

#include "EquIndustryStd.h"
#include "YVQRecordFamily.h"
#include "YVQReply.h"

#include "YVQSelectionSource.h"
#include "YVQToolBar.h"

#include <QCheckBox>
#include <QHBoxLayout>

const char *const YVEquCwbtTree::StandardRequest = "YVEquCwbtTree_GetStandardTreeList";

YVEquCwbtTree::YVEquCwbtTree(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordTreePane(
          owner, parent, YVQRequestSpec(), QStringLiteral("equ"),
          [] {
              auto *node = new EquIndustryStd;
              // nodeChosen() reads stdNo and stdCode back by these names, so both must stay bound.
              node->setKeyProperty(QStringLiteral("stdNo"));
              node->setShowProperties({QStringLiteral("stdName")});
              node->setBindProperties({QStringLiteral("stdNo"), QStringLiteral("stdCode")});
              return node;
          },
          QStringLiteral("COMBINATION_NONSTANDARD_CWBT_REFRESH"))
{
    m_standard = new QCheckBox(tr("Standard CWBT"), this);
    m_standard->setObjectName(QStringLiteral("standardCwbt"));
    m_children = new QCheckBox(this);
    m_children->setObjectName(QStringLiteral("includeChildren"));
    toolBarRow()->insertWidget(0, m_standard);
    toolBarRow()->insertWidget(1, m_children);
    // QCheckBox emits clicked for a user's click but not for setChecked(), so code that ticks a
    // box has to call the slot itself.
    connect(m_standard, &QCheckBox::clicked, this, &YVEquCwbtTree::refreshTree);
    connect(m_children, &QCheckBox::clicked, this, &YVEquCwbtTree::changeChildStatus);
    connect(this, &YVQRecordTreePane::nodeSelected, this, &YVEquCwbtTree::nodeChosen);
}

void YVEquCwbtTree::setRequestInfo(const QString &group, const QString &requestKey, const QString &listKey,
                                   const QString &caption)
{
    // Nothing is loaded here; the values take effect at the next refreshTree().
    m_group = group;
    m_requestKey = requestKey;
    m_listKey = listKey;
    m_children->setText(caption);
}

void YVEquCwbtTree::hideToolBar()
{
    toolBar()->hide();
}

void YVEquCwbtTree::changeByShipID(QString shipNo)
{
    // The ship is kept even while the standard tree is ticked, so unticking loads the latest
    // ship's tree.
    m_shipNo = shipNo;
    if (!m_standard->isChecked())
        refreshTree();
}

void YVEquCwbtTree::refreshTree()
{
    if (m_standard->isChecked()) {
        setRequest(YVQRequestSpec(QLatin1String(StandardRequest), QStringLiteral("equIndustryStdList")),
                   QStringLiteral("equ"));
        setRequestParam(QStringLiteral("shipNo"), QString());
    } else if (!m_shipNo.isEmpty() && !m_requestKey.isEmpty()) {
        setRequest(YVQRequestSpec(m_requestKey, m_listKey),
                   m_group.isEmpty() ? QStringLiteral("equ") : m_group);
        setRequestParam(QStringLiteral("shipNo"), m_shipNo);
    } else {
        // Without a ship or a request name nothing is sent, and the tree on show stays.
        return;
    }
    YVQRecordTreePane::refreshTree();
}

void YVEquCwbtTree::reply(QString requestId, YVQReply *reply)
{
    // Which tree the answer puts on show: a failed or empty one leaves the tree shown as it is.
    if (reply && reply->rtnStatus() == YVQReplySuccess && !reply->bodyData().toList().isEmpty()) {
        // The request id decides, not the check box, which may have changed since the request went
        // out. The flag is set before the base class handles the reply, so a node selected during
        // that handling is announced with the right tree.
        if (requestId == QLatin1String(StandardRequest))
            m_shownStandard = true;
        else if (requestId == m_requestKey)
            m_shownStandard = false;
    }
    YVQRecordTreePane::reply(requestId, reply);
}

void YVEquCwbtTree::nodeChosen(const QVariant &data)
{
    // A tree without nodes announces no node, so the list under it empties instead of showing
    // the equipment of a node no longer on screen.
    const QVariantMap node = data.toMap();
    m_stdNo = node.value(QStringLiteral("stdNo")).toString();
    m_stdCode = node.value(QStringLiteral("stdCode")).toString();
    emit standardNodeChosen(m_shownStandard);
    emit selectedItemChangedSignalThree(m_stdNo, flag(), m_stdCode);
}

void YVEquCwbtTree::changeChildStatus()
{
    // With no node chosen there is nothing to announce again; the new flag goes out with the next
    // node.
    if (m_stdNo.isEmpty())
        return;
    emit selectedItemChangedSignalThree(m_stdNo, flag(), m_stdCode);
    // selectionOf() ignores its argument and uses the stored node, so an empty QVariant is enough.
    if (YVQSelectionSource *source = YVQSelectionSource::of(this))
        source->announce(selectionOf(QVariant()));
}

void YVEquCwbtTree::follow(const QVariantMap &params)
{
    if (params.contains(QStringLiteral("shipNo")))
        changeByShipID(params.value(QStringLiteral("shipNo")).toString());
}

QVariantMap YVEquCwbtTree::selectionOf(const QVariant &) const
{
    // What nodeChosen() has just kept of the node.
    if (m_stdNo.isEmpty())
        return QVariantMap();
    return {{QStringLiteral("stdNo"), m_stdNo},
            {QStringLiteral("queryType"), flag()},
            {QStringLiteral("stdCd"), m_stdCode}};
}

QString YVEquCwbtTree::flag() const
{
    return m_children->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

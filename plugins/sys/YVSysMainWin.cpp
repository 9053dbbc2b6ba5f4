#include "YVSysMainWin.h"

#include "YVSysCombineFactory.h"
#include "YVSysCombineSettingsBase.h"
#include "YVSysTree.h"

#include "YVQAction.h"
#include "YVQReply.h"

#include <QScrollArea>
#include <QSplitter>

namespace {
// The framework's rights request, whose answer the window also reads for the panes it builds later.
const QString kRightsKey = QStringLiteral("YVQAppMainWin_GetActionList");
} // namespace

YVSysMainWin::YVSysMainWin(QWidget *parent)
    : YVQAppMainWin(parent, Qt::WindowFlags())
{
    initUI();
    connect(m_tree, &YVSysTree::selectedItemChangedSignal, this, &YVSysMainWin::changeBySysID);
    // Connected before the framework's own reader, so the names are known when it reports.
    connect(this, &YVQAppWinBase::requestEnd, this, &YVSysMainWin::rightsReply);
    connect(this, &YVQAppMainWin::rightsApplied, this, &YVSysMainWin::rightsArrived);
    setMainWinName(windowCode());
}

YVSysMainWin::~YVSysMainWin() = default;

void YVSysMainWin::initUI()
{
    if (m_tree)
        return;
    m_tree = new YVSysTree(this, this);
    addAppWidget(tr("Sys. Tree"), YVQAppMainWinLeft, m_tree);

    m_centre = new YVSysCombineSettingsBase(QStringLiteral("Data Management"), this, nullptr);
    m_centreTitle = tr("Data Management");
    addAppWidget(m_centreTitle, YVQAppMainWinRightBottom, m_centre);

    getHSplitter()->setStretchFactor(0, 1);
    getHSplitter()->setStretchFactor(1, 15);
}

QString YVSysMainWin::windowCode()
{
    return QStringLiteral("SYS_SETTINGS");
}

YVSysTree *YVSysMainWin::tree() const
{
    return m_tree;
}

YVSysCombineSettingsBase *YVSysMainWin::centrePane() const
{
    return m_centre;
}

QString YVSysMainWin::centreTitle() const
{
    return m_centreTitle;
}

void YVSysMainWin::changeBySysID(const QString &nodeId)
{
    const int id = nodeId.toInt();
    if (!YVSysCombineFactory::contains(id))
        return;

    if (!m_centreTitle.isEmpty())
        removeAppWidget(m_centreTitle);
    if (m_centre) {
        // The pane sits in the scroll area that the lower right pane wrapped it in; both go.
        QScrollArea *area = nullptr;
        for (QWidget *w = m_centre->parentWidget(); w && w != this; w = w->parentWidget()) {
            if ((area = qobject_cast<QScrollArea *>(w)))
                break;
        }
        delete m_centre;
        delete area;
        m_centre = nullptr;
    }

    m_centre = YVSysCombineFactory::create(id, this);
    m_centreTitle = YVSysCombineFactory::title(id);
    addAppWidget(m_centreTitle, YVQAppMainWinRightBottom, m_centre);
    applyRights(m_centre);
}

bool YVSysMainWin::allowed(const YVQAction *action) const
{
    return m_rights == RightsGranted && m_granted.contains(action->objectName());
}

void YVSysMainWin::applyRights(QWidget *scope)
{
    if (!scope)
        return;
    for (YVQAction *action : scope->findChildren<YVQAction *>()) {
        if (allowed(action) || !action->isVisible())
            continue;
        action->setVisible(false);
        if (m_rights == RightsPending)
            m_gated.append(action);
    }
}

void YVSysMainWin::rightsReply(const QString &key, YVQReply *reply)
{
    if (!reply || key != kRightsKey)
        return;
    m_granted.clear();
    if (reply->rtnStatus() != YVQReplySuccess) {
        m_rights = RightsRefused;
        return;
    }
    const QVariant body = reply->bodyData();
    const QVariantList records =
        body.typeId() == QMetaType::QVariantList ? body.toList() : QVariantList{body};
    for (const QVariant &record : records)
        m_granted.insert(record.toMap().value(QStringLiteral("uiResourceName")).toString());
    m_granted.remove(QString());
    m_rights = RightsGranted;
}

void YVSysMainWin::rightsArrived(bool granted)
{
    if (!granted) {
        m_rights = RightsRefused;
        m_granted.clear();
    }
    for (const QPointer<YVQAction> &action : std::as_const(m_gated)) {
        if (action && allowed(action))
            action->setVisible(true);
    }
    m_gated.clear();
    applyRights(this);
}

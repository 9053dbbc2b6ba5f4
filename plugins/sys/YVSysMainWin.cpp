/*
 * Builds the window from a tree and a centre pane, and swaps the centre pane when a tree node is
 * chosen. A swap asks the old pane for leave, takes it down under its title, then builds the new
 * one through the factory. Pane, title and node id change together, since the next swap needs all
 * three.
 */
#include "YVSysMainWin.h"

#include "YVSysCombineFactory.h"
#include "YVSysCombineSettingsBase.h"
#include "YVSysTree.h"

#include <QScrollArea>
#include <QSplitter>

YVSysMainWin::YVSysMainWin(QWidget *parent)
    : YVQAppMainWin(parent, Qt::WindowFlags())
{
    initUI();
    connect(m_tree, &YVSysTree::selectedItemChangedSignal, this, &YVSysMainWin::changeBySysID);
    setMainWinName(windowCode());
}

YVSysMainWin::~YVSysMainWin() = default;

void YVSysMainWin::initUI()
{
    // The tree's existence marks the window as built, so a second call of this public slot adds
    // nothing.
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
    if (m_centre && !m_centre->mayLeave()) {
        // The pane stays, and so does its node in the tree.
        m_tree->showNode(m_centreNode);
        return;
    }

    if (!m_centreTitle.isEmpty())
        removeAppWidget(m_centreTitle);
    if (m_centre) {
        // The pane sits in the scroll area that the lower right pane wrapped it in; both go.
        QScrollArea *area = nullptr;
        // The area is looked up before the pane is deleted, because the search starts at the
        // pane's parent.
        for (QWidget *w = m_centre->parentWidget(); w && w != this; w = w->parentWidget()) {
            if ((area = qobject_cast<QScrollArea *>(w)))
                break;
        }
        // The pane goes first: deleting the area first would delete the pane as its child and
        // leave m_centre pointing at freed memory.
        delete m_centre;
        delete area;
        m_centre = nullptr;
    }

    m_centre = YVSysCombineFactory::create(id, this);
    m_centreTitle = YVSysCombineFactory::title(id);
    m_centreNode = nodeId;
    addAppWidget(m_centreTitle, YVQAppMainWinRightBottom, m_centre);
}

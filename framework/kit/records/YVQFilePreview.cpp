/*
 * Shows one downloaded picture under a toolbar that acts on it. fetch() sends the download and
 * remembers its request id; requestEnd later brings the answer to reply(), which matches that id,
 * loads the file into the graph or emits failed(). One id is held at a time, so a further fetch()
 * under another id makes the earlier answer ignored.
 */
#include "YVQFilePreview.h"

#include "YVQReply.h"

#include "YVQAction.h"
#include "YVQEditToolBar.h"
#include "YVQGraphPreview.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QVBoxLayout>

const char *const YVQFilePreview::DownloadService = "YVCmnFile_FileDownloadBase";

YVQFilePreview::YVQFilePreview(QWidget *parent)
    : YVQAppSubWin(parent, Qt::Dialog)
{
    auto *bar = new YVQEditToolBar(this);
    // Close goes too, and is added again after the picture's actions so that it stands last.
    for (const char *name : {"YVQSYSACTION_SAVE", "YVQSYSACTION_RESET", "YVQSYSACTION_CLOSE"})
        bar->removeActionByName(QLatin1String(name));
    m_graph = new YVQGraphPreview(this);
    m_graph->setObjectName(QStringLiteral("graph"));
    m_graph->setMinimumSize(600, 400);
    const struct
    {
        const char *name;
        QString text;
        const char *icon;
        void (YVQGraphPreview::*slot)();
    } actions[] = {
        {"ZOOMIN", tr("Zoom In"), "zoomin.png", &YVQGraphPreview::zoomIn},
        {"ZOOMOUT", tr("Zoom Out"), "zoomout.png", &YVQGraphPreview::zoomOut},
        {"RESTORE", tr("Restore Size"), "restoresize.png", &YVQGraphPreview::restoreSize},
        {"SAVEAS", tr("Save As"), "save.png", &YVQGraphPreview::saveAs}};
    for (const auto &action : actions) {
        bar->addActionByName(QLatin1String(action.name), action.text, QLatin1String(action.icon));
        connect(bar->findActionByName(QLatin1String(action.name)), &QAction::triggered, m_graph, action.slot);
    }
    YVQAction *close = YVQAction::createSysAction(QStringLiteral("YVQSYSACTION_CLOSE"), bar);
    bar->addActionByName(QStringLiteral("YVQSYSACTION_CLOSE"), close);
    connect(close, &QAction::triggered, this, &QWidget::close);
    m_details = new QGridLayout;
    // The picture spans four columns of row 0, so details start at row 1.
    m_details->addWidget(m_graph, 0, 0, 1, 4);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(bar);
    layout->addLayout(m_details);
    setAppLayout(layout);
    connect(this, &YVQAppWinBase::requestEnd, this, &YVQFilePreview::reply);
}

YVQGraphPreview *YVQFilePreview::graph() const
{
    return m_graph;
}

QGridLayout *YVQFilePreview::details() const
{
    return m_details;
}

bool YVQFilePreview::showsFile() const
{
    return m_showsFile;
}

bool YVQFilePreview::fetch(const QString &requestId, const QString &suffix)
{
    if (suffix.isEmpty() ||
        !download(requestId, QStringLiteral("cmn"), QLatin1String(DownloadService), suffix, QString()))
        return false;
    // Kept only once the request is sent: a refused one leaves an earlier download still awaited.
    m_fetching = requestId;
    return true;
}

void YVQFilePreview::reply(QString requestId, YVQReply *reply)
{
    // The empty check keeps a reply with an empty id from matching while nothing is awaited.
    if (!reply || m_fetching.isEmpty() || requestId != m_fetching)
        return;
    // Cleared before failed() goes out, so a slot there can call fetch() again without losing the
    // new id.
    m_fetching.clear();
    // A transfer that failed arrives as success with an empty body: the status and the file
    // both have to be there.
    const QString file = reply->rtnStatus() == YVQReplySuccess ? reply->bodyData().toString() : QString();
    // Tested left to right: setGraph() runs only for a file that exists, and its result decides
    // the flag.
    m_showsFile = !file.isEmpty() && QFileInfo(file).isFile() && m_graph->setGraph(file);
    if (!m_showsFile)
        emit failed(reply);
}

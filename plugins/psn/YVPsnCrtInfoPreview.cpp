#include "YVPsnCrtInfoPreview.h"

#include "YVPsnInfoDetail.h"

#include "YVQDownloadCache.h"
#include "YVQReply.h"

#include "YVQAction.h"
#include "YVQEditToolBar.h"
#include "YVQGraphPreview.h"
#include "YVQMessageBox.h"

#include <QFileInfo>
#include <QPixmap>
#include <QVBoxLayout>

const char *const YVPsnCrtInfoPreview::DownloadRequest = "YVCmnFile_FileDownloadBase";

YVPsnCrtInfoPreview::YVPsnCrtInfoPreview(YVQAppWinBase *owner, const QString &imagePath)
    : YVQAppSubWin(owner, Qt::Dialog)
{
    setObjectName(QStringLiteral("psnCrtInfoPreview"));
    setName(tr("Blueprint Preview"));
    auto *bar = new YVQEditToolBar(this);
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
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(bar);
    layout->addWidget(m_graph);
    setAppLayout(layout);
    resize(630, 450);

    connect(this, &YVQAppWinBase::requestEnd, this, &YVPsnCrtInfoPreview::reply);
    // The stored path goes into the address encoded, so no part of it can change the address.
    const QString suffix = YVQDownloadCache::urlSuffix(imagePath);
    if (!suffix.isEmpty() && !YVQDownloadCache::baseName(imagePath).isEmpty())
        m_downloading = download(QLatin1String(DownloadRequest), QStringLiteral("cmn"),
                                 QLatin1String(DownloadRequest), suffix, QString());
    if (!m_downloading)
        showFailure();
}

void YVPsnCrtInfoPreview::showFailure()
{
    // The placeholder is shown as a picture, so the viewer never removes it from the folder.
    QPixmap placeholder(YVPsnInfoDetail::placeholderFile());
    if (!placeholder.isNull())
        m_graph->setGraph(placeholder);
    const QString text = tr("Failed to get the cert blueprint information.");
    YVQMessageBox::show(this, tr("Warning"), text, text, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
}

void YVPsnCrtInfoPreview::reply(QString requestId, YVQReply *reply)
{
    if (!reply || requestId != QLatin1String(DownloadRequest) || !m_downloading)
        return;
    m_downloading = false;
    // A transfer that failed arrives as success with an empty body: the status and the file
    // both have to be there.
    const QString file = reply->rtnStatus() == YVQReplySuccess ? reply->bodyData().toString() : QString();
    if (file.isEmpty() || !QFileInfo(file).isFile() || !m_graph->setGraph(file)) {
        showFailure();
        return;
    }
    m_showsScan = true;
}

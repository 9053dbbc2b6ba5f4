/*
 * Shows one picture in a scrollable graphics view, zooms it in steps and saves it to a file.
 * setGraph() replaces the scene's content, and saveAs() later takes the picture back out of the
 * scene. The zoom steps multiply the view's scale and count themselves, which lets restoreSize()
 * undo them. Loading another picture leaves zoom and counts as they are.
 */
#include "YVQGraphPreview.h"

#include "YVQDialogSeam.h"
#include "YVQMessageBox.h"

#include <YVQDataEngine.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSaveFile>
#include <QtMath>

namespace {
constexpr int MaxZoomLevel = 20;

// True when path names a file inside the data engine's download folder.
bool isTemporaryFile(const QString &path)
{
    // Canonical paths resolve links and "..", and are empty for a file that does not exist. The
    // added slash keeps a sibling out: "/tmp/dl2/a.png" is not inside "/tmp/dl".
    const QString tmp = QFileInfo(YVQDataEngine::downloadFolder()).canonicalFilePath();
    const QString file = QFileInfo(path).canonicalFilePath();
    return !tmp.isEmpty() && !file.isEmpty() && file.startsWith(tmp + QLatin1Char('/'));
}
} // namespace

YVQGraphPreview::YVQGraphPreview(QWidget *parent)
    : YVQWidget(parent)
    , m_zoomOutRate(float(qPow(0.9900990099009901, 10)))
    , m_zoomInRate(float(qPow(1.01, 10)))
{
    init();
}

YVQGraphPreview::~YVQGraphPreview() = default;

void YVQGraphPreview::init()
{
    m_scene = new QGraphicsScene(this);
    m_view = new QGraphicsView(m_scene, this);
    m_view->setScene(m_scene);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setCacheMode(QGraphicsView::CacheBackground);
    m_view->setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    m_view->setDragMode(QGraphicsView::ScrollHandDrag);
    m_view->setSceneRect(0, 0, 620, 400);
}

bool YVQGraphPreview::setGraph(const QString &path)
{
    QPixmap picture;
    if (!picture.load(path))
        return false;
    setGraph(picture);
    // The pixmap is in memory by now, so a downloaded file can go; one that failed to load is left
    // in place.
    if (isTemporaryFile(path))
        QFile::remove(path);
    return true;
}

bool YVQGraphPreview::setGraph(QPixmap &picture)
{
    // Deletes the previous picture's item; were it kept, saveAs() would find it first and save the
    // old picture.
    m_scene->clear();
    m_scene->addPixmap(picture);
    m_view->setSceneRect(0, 0, picture.width(), picture.height());
    m_picture = picture;
    return true;
}

bool YVQGraphPreview::setZoomOutRate(float rate)
{
    // Written as a negated comparison so that NaN is refused too.
    if (!(rate < 1))
        return false;
    m_zoomOutRate = rate;
    return true;
}

float YVQGraphPreview::zoomOutRate() const
{
    return m_zoomOutRate;
}

bool YVQGraphPreview::setZoomInRate(float rate)
{
    if (!(rate > 1))
        return false;
    m_zoomInRate = rate;
    return true;
}

float YVQGraphPreview::zoomInRate() const
{
    return m_zoomInRate;
}

int YVQGraphPreview::zoomLevel() const
{
    return m_zoomLevel;
}

void YVQGraphPreview::zoomOutStep()
{
    // The level counts steps out: it grows as the picture shrinks, and zoomIn() stops at 0.
    ++m_zoomLevel;
    m_view->scale(m_zoomOutRate, m_zoomOutRate);
    ++m_zoomOutCount;
}

void YVQGraphPreview::zoomInStep()
{
    --m_zoomLevel;
    m_view->scale(m_zoomInRate, m_zoomInRate);
    ++m_zoomInCount;
}

void YVQGraphPreview::zoomOut()
{
    if (m_zoomLevel < MaxZoomLevel)
        zoomOutStep();
}

void YVQGraphPreview::zoomIn()
{
    if (m_zoomLevel > 0)
        zoomInStep();
}

void YVQGraphPreview::restoreSize()
{
    // At most one of the two loops runs. After three steps out and one in, two steps in make the
    // counts equal; the scale returns as well if the rates are reciprocals.
    while (m_zoomOutCount > m_zoomInCount)
        zoomInStep();
    while (m_zoomInCount > m_zoomOutCount)
        zoomOutStep();
}

void YVQGraphPreview::saveAs()
{
    const QString fileName = YVQDialogSeam::getSaveFileName(
        this, tr("Save As"), QDir::current().absolutePath(), tr("bmp(*.bmp);;jpg(*.jpg);;png(*.png)"));
    if (fileName.isEmpty() || !fileName.contains(QLatin1Char('.')))
        return;
    const QList<QGraphicsItem *> items = m_scene->items(Qt::AscendingOrder);
    if (items.isEmpty()) {
        YVQMessageBox::warning(this, tr("Warning"), tr("Nothing to save."));
        return;
    }
    // Text after the last dot, so "a.b.PNG" gives "png". A dot in a folder name alone, as in
    // "/x.y/pic", gives "y/pic" and is refused below.
    const QString extension = fileName.mid(fileName.lastIndexOf(QLatin1Char('.')) + 1).toLower();
    if (extension != QLatin1String("bmp") && extension != QLatin1String("jpg") &&
        extension != QLatin1String("png")) {
        YVQMessageBox::warning(this, tr("Warning"), tr("File name is not correct."));
        return;
    }
    // The chosen file is replaced only by a picture saved whole: a failed save leaves it as it was.
    QSaveFile file(fileName);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        YVQMessageBox::warning(this, tr("Warning"), tr("Cannot open file to save."));
        return;
    }
    const QGraphicsPixmapItem *item = qgraphicsitem_cast<QGraphicsPixmapItem *>(items.first());
    // The order matters: commit() is reached after a complete save, and without it QSaveFile
    // discards what was written. An item that is no pixmap casts to null and counts as a failure.
    const bool saved = item && item->pixmap().save(&file, extension.toLatin1().constData()) && file.commit();
    if (saved) {
        const QString message = tr("Success to saveAs another.");
        YVQMessageBox::show(this, tr("Information"), message, message, QMessageBox::Information,
                            QMessageBox::Ok, QMessageBox::Ok);
    } else {
        const QString message = tr("Failed to saveAs another.");
        YVQMessageBox::show(this, tr("Warning"), message, message, QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
    }
}

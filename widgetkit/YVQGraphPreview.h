#ifndef YVQGRAPHPREVIEW_H
#define YVQGRAPHPREVIEW_H

#include "YVQWidget.h"

#include <QPixmap>

class QGraphicsScene;
class QGraphicsView;

// Shows one picture in a scrollable, zoomable view and saves it under a new name. The embedding
// window downloads the picture into data/tmp, hands the file to setGraph (which removes that
// temporary file once shown) and connects its own buttons to the slots.
class YVQTGUI_EXPORT YVQGraphPreview : public YVQWidget
{
    Q_OBJECT
public:
    explicit YVQGraphPreview(QWidget *parent = nullptr);
    ~YVQGraphPreview() override;

    // Loads and shows the picture file; false when it cannot be loaded. A file under the
    // installation's data/tmp folder is deleted once shown; any other file is left alone.
    bool setGraph(const QString &path);
    bool setGraph(QPixmap &picture);

    bool setZoomOutRate(float rate);
    float zoomOutRate() const;
    bool setZoomInRate(float rate);
    float zoomInRate() const;
    int zoomLevel() const;

public slots:
    void saveAs();
    void zoomOut();
    void zoomIn();
    void restoreSize();

private:
    void init();
    void zoomOutStep();
    void zoomInStep();

    QGraphicsView *m_view = nullptr;
    QGraphicsScene *m_scene = nullptr;
    QPixmap m_picture;
    float m_zoomOutRate;
    float m_zoomInRate;
    int m_zoomOutCount = 0;
    int m_zoomInCount = 0;
    int m_zoomLevel = 10;
};

#endif

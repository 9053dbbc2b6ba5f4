#ifndef YVQDRAWINGFETCH_H
#define YVQDRAWINGFETCH_H

#include "YVQRequestSpec.h"
#include "yvqshared_global.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;
class YVQAppWinBase;
class YVQReply;

// The drawing of the record a detail pane shows, fetched into the download folder once per server
// path (YVQDownloadCache) through the pane's owner window. One fetch is under way at a time; the
// drawing of the record on show follows when the one on its way is in. A failed fetch shows the
// failure text (translated in the pane's context) in a warning over the pane.
class YVQSHARED_EXPORT YVQDrawingFetch : public QObject
{
    Q_OBJECT
public:
    // download: the request's name, its module and mapping key (the path is appended to its URL).
    YVQDrawingFetch(QWidget *pane, YVQAppWinBase *owner, const YVQRequestSpec &download,
                    const QString &failure);

    // The local file of the drawing on show once it is there (empty otherwise).
    QString localFile() const { return m_localFile; }

public slots:
    // The record on show has the drawing at the server path (empty: none).
    void show(const QString &serverPath);

signals:
    // The drawing on show is in the download folder (fetched now or before).
    void ready(const QString &localFile);

private slots:
    void reply(QString requestId, YVQReply *reply);

private:
    void fetchShown();

    QPointer<QWidget> m_pane;
    QPointer<YVQAppWinBase> m_owner;
    YVQRequestSpec m_download;
    QString m_failure;
    QString m_shownPath;
    QString m_fetching;
    QString m_localFile;
};

#endif

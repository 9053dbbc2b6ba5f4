#ifndef YVQHELPWINDOW_H
#define YVQHELPWINDOW_H

#include <QMap>
#include <QString>
#include <QUrl>
#include <QWidget>

class QTextBrowser;

// The help viewer: the installation's help pages (documentation/, HTML) in a text browser. Links
// between help pages stay in the viewer; http and https links open in the desktop's web browser;
// other links go nowhere.
class YVQHelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit YVQHelpWindow(QWidget *parent = nullptr);

    // The help folder of the installation.
    static QString documentationFolder();
    // Reads the help key file (<root><index key="window name">page</index>...</root>, plain XML)
    // into map; false when it cannot be read or its root is not "root".
    static bool readIndex(const QString &path, QMap<QString, QString> *map);

    // Shows a page of the help folder (a file name relative to it) and brings the window up.
    // False when the page is not in the help folder; the window then says so.
    bool showPage(const QString &page);
    QUrl currentPage() const;
    QTextBrowser *browser() const;

private slots:
    void followLink(const QUrl &url);

private:
    QString pagePath(const QString &page) const;
    void showMissing(const QString &page);

    QTextBrowser *m_browser = nullptr;
};

#endif

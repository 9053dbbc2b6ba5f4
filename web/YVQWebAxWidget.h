#ifndef YVQWEBAXWIDGET_H
#define YVQWEBAXWIDGET_H

#include "yvqweb_global.h"

#include <QWidget>

class QWebEngineView;

// A browser control: load() navigates the embedded web view to a URL. The page runs no JavaScript
// and no local file is opened unless the caller asks for it (setJavaScriptEnabled,
// setLocalFilesAllowed); a local file asked for without that is refused with a warning.
// The in-place spreadsheet of
// showExcel() has no counterpart on this platform: it logs a warning and does nothing, and the
// spreadsheet objects stay null.
class YVQWEB_EXPORT YVQWebAxWidget : public QWidget
{
    Q_OBJECT
public:
    explicit YVQWebAxWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~YVQWebAxWidget() override;

    // False when the address was refused (a local file while those are not allowed).
    bool load(const QString &url);
    void setJavaScriptEnabled(bool enabled);
    void setLocalFilesAllowed(bool allowed);
    void showExcel();
    QObject *getExcelApplication() const;
    QObject *getExcelWorkBook() const;
    QWebEngineView *webView() const;

protected:
    // Keyboard messages (256 to 265) belong to the hosted page.
    virtual bool translateKeyEvent(int message, int keycode) const;

private:
    QWebEngineView *m_view;
    bool m_localFilesAllowed = false;
    QObject *m_excelApplication = nullptr;
    QObject *m_activeWindow = nullptr;
    QObject *m_workbooks = nullptr;
    QObject *m_excelWorkBook = nullptr;
};

#endif

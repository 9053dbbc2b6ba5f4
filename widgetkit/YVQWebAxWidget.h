#ifndef YVQWEBAXWIDGET_H
#define YVQWEBAXWIDGET_H

#include "yvqtgui_global.h"

#include <QWidget>

class QWebEngineView;

// A browser control: load() navigates the embedded web view to a URL. The in-place spreadsheet of
// showExcel() has no counterpart on this platform: it logs a warning and does nothing, and the
// spreadsheet objects stay null.
class YVQTGUI_EXPORT YVQWebAxWidget : public QWidget
{
    Q_OBJECT
public:
    explicit YVQWebAxWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~YVQWebAxWidget() override;

    void load(const QString &url);
    void showExcel();
    QObject *getExcelApplication() const;
    QObject *getExcelWorkBook() const;
    QWebEngineView *webView() const;

protected:
    // Keyboard messages (256 to 265) belong to the hosted page.
    virtual bool translateKeyEvent(int message, int keycode) const;

private:
    QWebEngineView *m_view;
    QObject *m_excelApplication = nullptr;
    QObject *m_activeWindow = nullptr;
    QObject *m_workbooks = nullptr;
    QObject *m_excelWorkBook = nullptr;
};

#endif

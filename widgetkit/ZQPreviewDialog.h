#ifndef ZQPREVIEWDIALOG_H
#define ZQPREVIEWDIALOG_H

#include "yvqtgui_global.h"

#include <QDialog>

class QPrinter;
class YVQTableView;

// Print preview of a table: lays the rows of the table's model out as pages (title, date stamp,
// column titles, rows, page number) in hundredths of an inch, shows one page at a time, prints
// through the print dialog and exports every page to a PDF file. Without a printer handed in, it
// lays the pages out on the locale's paper and makes its own printer only to print, set up the
// page or export.
class YVQTGUI_EXPORT ZQPreviewDialog : public QDialog
{
    Q_OBJECT
public:
    enum Grids { NoGrid = 0, NormalGrid = 1, AlternateColor = 2, AlternateWithGrid = 3 };
    Q_ENUM(Grids)

    ZQPreviewDialog(YVQTableView *view, QPrinter *printer, QWidget *parent = nullptr);
    ~ZQPreviewDialog() override;

    virtual void setHeaderText(const QString &text);
    virtual void setGridMode(Grids mode);
    // -1 without a table view or model; otherwise shows page 1 and runs modally.
    int exec() override;
    // Writes every page to a PDF file the user chooses, starting the file dialog at path.
    virtual void exportPdf(const QString &path);

    int rowsPerPage() const;
    int pageCount() const;
    QString headerText() const;
    Grids gridMode() const;
    int zoomLevel() const;

private slots:
    virtual void print();
    virtual void on_setupToolButton_clicked();
    virtual void on_zoomInToolButton_clicked();
    virtual void on_zoomOutToolButton_clicked();
    virtual void on_pageSpinBox_valueChanged(int page);

private:
    virtual void setupPage();
    virtual void paintPage(int page);
    virtual void setupSpinBox();
    void buildForm();
    QList<int> pagesInRange() const;
    QPrinter *printer();

    class Private;
    Private *d;
};

#endif

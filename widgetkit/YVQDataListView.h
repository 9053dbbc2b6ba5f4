#ifndef YVQDATALISTVIEW_H
#define YVQDATALISTVIEW_H

#include "YVQWidget.h"

#include <QMap>
#include <QModelIndex>

class QAbstractItemModel;
class QTableView;
class YVQDtoModel;
class YVQDtoRtn;
class YVQListToolBar;
class YVQNoticeLine;
class YVQSearch;
class YVQTableView;

// Base of every list pane: list toolbar, search bar, table and (optionally) paging bar in one
// framed panel. The view sends no request itself. A derived pane overrides refresh() to send its
// request with getPageParams() among the parameters, and updateModel() to install a filled record
// model (installModel() does the usual work). On the reply it calls acceptReply(), then
// setPageFromPlugin(), updateModel() and setTableRow().
class YVQTGUI_EXPORT YVQDataListView : public YVQWidget
{
    Q_OBJECT
public:
    explicit YVQDataListView(QWidget *parent = nullptr);
    YVQDataListView(QWidget *parent, bool paging);
    ~YVQDataListView() override;

    YVQListToolBar *getToolbar() const;
    QTableView *getTableView() const;
    // Never narrower than the toolbar and the paging row want: a splitter or layout that squeezed
    // the pane would fold actions such as Print behind the toolbar's extension button.
    QSize minimumSizeHint() const override;
    YVQSearch *getSearchBar() const;

    // Receives a new data model (a search changes only which of its rows the table shows).
    virtual void updateModel(YVQDtoModel *model);

    // Takes the five default actions off the list toolbar.
    void clearAllActions();
    // Gives the table the toolbar's current actions as its own context menu.
    void initUI();

    QMap<QString, QString> getPageParams(const QString &curPage, const QString &pageSize);
    // Takes "pageCurrent" and "pageCnt" of a reply and sets the paging bar.
    void setPageFromPlugin(QMap<QString, QString> page);
    // The paging bar as before any answer (no page shown, no page to move to), for a list whose
    // read failed: no page record of an earlier answer stays under the question that failed.
    // "All Display" stays as the user left it.
    void clearPage();
    // Makes the row of the key passed to getModifyKey() current, once the reply holds it.
    void setTableRow();
    // Forgets the key passed to getModifyKey() (a reload that does not hold it, for example).
    void clearModifyKey();
    // Puts a widget into the toolbar's row, left of the toolbar (a ship selector, for example).
    void insertToolBarRowWidget(QWidget *widget);
    // Puts a widget on a row of its own above the toolbar's row (a filter bar, for example).
    void insertAboveToolBarRow(QWidget *widget);

    // The list's reading of a finished request: true when it succeeded (reply status 0 and return
    // status "success") and its data may be shown; otherwise the list empties, says why in its
    // notice line (notRead()), and the result is false.
    bool acceptReply(int replyStatus, const YVQDtoRtn *rtn);

    // A list that could not be read says so each time, in the line above its rows, and shows no
    // row of an earlier answer: the rows go, and the line says the text. A read answered clears
    // the line (clearNotice()), as does asking again.
    void notRead(const QString &text);
    void clearNotice();
    YVQNoticeLine *noticeLine() const;

    // The page state, as the next request will carry it.
    QString currentPage() const;
    QString pageCount() const;
    QString pageSize() const;
    bool isAllDisplay() const;

    // The data model whose rows the table shows, null before the first. The table itself shows a
    // filter of its rows (YVQRowFilter): every row, or those the search bar's search keeps.
    YVQDtoModel *getTableModel() const;
    // The last data model the table received.
    YVQDtoModel *getDataModel() const;
    // Whether a search leaves rows of the data model out of the table (or is under way).
    bool isFiltered() const;

signals:
    void openPrintWin(YVQTableView *view);

public slots:
    void openPrintDlg();
    void openPrintDlg(QString title);
    void homePage();
    void backPage();
    void nextPage();
    void endPage();
    void goToPage();
    void showPerPageItems();
    virtual void refresh();
    void getModifyKey(QString key, int mode);
    QMap<QString, QString> getPageParams();
    void itemClicked(QModelIndex current, QModelIndex previous);

protected:
    // A model about to be filled for this list: a long list's rows are made in the order the list
    // shows them in.
    void prepareFill(YVQDtoModel *model) const;
    // Installs a data model: sets tableModel and shows its rows on the table. The view then owns the
    // model and frees it when the next one is installed this way, or with the view (a long one a
    // slice of rows at a time, YVQDtoModel::deleteInSlices).
    void installModel(YVQDtoModel *model);
    // The table shows no row: the data model's rows go, a long list's through an empty model of the
    // same records installed in its place (the long one then goes in slices).
    void emptyRows();
    // The rows a search kept are shown: makes the first current. A pane that announces its
    // selection also says when none is left.
    virtual void showSearched();

private slots:
    void updateFilter(QString field, QString text);
    void popMenu(QPoint pos);
    void modelChanged(QAbstractItemModel *model);
    void modelDestroyed(QObject *model);

private:
    void build(bool paging);
    void sortByFirstColumn();
    void showOnTable(QAbstractItemModel *model);
    void dataModelChanged(YVQDtoModel *model);
    // The table's index of a data model's cell (invalid when a search left its row out).
    QModelIndex shownIndex(const QModelIndex &index) const;

    class Private;
    Private *d;
};

#endif

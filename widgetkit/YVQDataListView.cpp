#include "YVQDataListView.h"

#include "YVQCheckBox.h"
#include "YVQDialogSeam.h"
#include "YVQImagePath_p.h"
#include "YVQLabel.h"
#include "YVQLineEdit.h"
#include "YVQListToolBar.h"
#include "YVQMessageBox.h"
#include "YVQNoticeLine.h"
#include "YVQSearch.h"
#include "YVQTableView.h"
#include "ZQPreviewDialog.h"

#include <YVQDtoModel.h>
#include <YVQDtoObject.h>
#include <YVQDtoRtn.h>
#include <YVQRowFilter.h>

#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The paging bar keeps every control in view: where it is narrower than with its captions ("Go
// to", "All Display"), the captions go and stay as the tool tips of their controls.
class PagingCaptions : public QObject
{
public:
    PagingCaptions(QToolBar *bar, const QList<QWidget *> &captions)
        : QObject(bar)
        , m_bar(bar)
        , m_captions(captions)
    {
        bar->installEventFilter(this);
    }

    // The bar's width with its captions.
    int widthWithCaptions() const
    {
        int width = m_bar->sizeHint().width();
        if (m_hidden) {
            for (QWidget *caption : m_captions)
                width += caption->sizeHint().width() + spacing();
        }
        return width;
    }
    // The bar's width without them.
    int widthWithout() const
    {
        int width = m_bar->sizeHint().width();
        if (!m_hidden) {
            for (QWidget *caption : m_captions)
                width -= caption->sizeHint().width() + spacing();
        }
        return width;
    }

    // Decided again whenever the bar's width or what it holds changes: the page count arrives
    // with the first answer, after the bar has its width, and widens the bar by its text.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) {
            const int width = event->type() == QEvent::Resize
                                  ? static_cast<QResizeEvent *>(event)->size().width()
                                  : m_bar->width();
            const bool hide = width < widthWithCaptions();
            if (hide != m_hidden) {
                m_hidden = hide;
                for (QWidget *caption : m_captions) {
                    if (QAction *action = actionOf(caption))
                        action->setVisible(!hide);
                }
            }
        }
        return false;
    }

private:
    int spacing() const { return m_bar->layout() ? m_bar->layout()->spacing() : 0; }
    QAction *actionOf(QWidget *widget) const
    {
        for (QAction *action : m_bar->actions()) {
            if (m_bar->widgetForAction(action) == widget)
                return action;
        }
        return nullptr;
    }

    QToolBar *m_bar;
    QList<QWidget *> m_captions;
    bool m_hidden = false;
};

} // namespace

class YVQDataListView::Private
{
public:
    YVQDtoModel *tableModel = nullptr;
    YVQListToolBar *toolBar = nullptr;
    YVQTableView *tableView = nullptr;
    YVQDtoModel *dataModel = nullptr;
    bool paging = false;
    QVBoxLayout *mainLayout = nullptr;
    QFrame *frame = nullptr;
    QHBoxLayout *toolBarRow = nullptr;
    QVBoxLayout *frameLayout = nullptr;
    YVQSearch *searchBar = nullptr;
    YVQNoticeLine *notice = nullptr;
    QHBoxLayout *pagingRow = nullptr;
    YVQToolBar *pagingToolBar = nullptr;
    YVQLineEdit *pageEdit = nullptr;
    YVQLabel *goToLabel = nullptr;
    YVQLabel *pageLabel = nullptr;
    YVQCheckBox *allDisplayBox = nullptr;
    YVQLabel *allDisplayLabel = nullptr;
    YVQLabel *spacerLabel = nullptr;
    PagingCaptions *pagingCaptions = nullptr;
    QString currentPage = QStringLiteral("1");
    QString pageCount;
    QString pageSize = QStringLiteral("10");
    QMap<QString, QString> pageParams;
    QString sortKey; // the sort key now held in pageParams
    QString modifiedKey;
    QAction *firstAction = nullptr;
    QAction *lastAction = nullptr;
    QAction *nextAction = nullptr;
    QAction *previousAction = nullptr;
    QAction *goToAction = nullptr;
    // What the table shows of the data model: every row, or those a search keeps.
    YVQRowFilter *rows = nullptr;
    QPointer<YVQDtoModel> installedModel; // the last data model installModel() took over
    QMenu *contextMenu = nullptr;

    void setActionsEnabled(bool first, bool previous, bool next, bool last, bool goTo)
    {
        firstAction->setEnabled(first);
        previousAction->setEnabled(previous);
        nextAction->setEnabled(next);
        lastAction->setEnabled(last);
        goToAction->setEnabled(goTo);
    }
};

YVQDataListView::YVQDataListView(QWidget *parent)
    : YVQWidget(parent)
    , d(new Private)
{
    build(false);
}

YVQDataListView::YVQDataListView(QWidget *parent, bool paging)
    : YVQWidget(parent)
    , d(new Private)
{
    build(paging);
}

YVQDataListView::~YVQDataListView()
{
    if (d->dataModel)
        disconnect(d->dataModel, nullptr, this, nullptr);
    // A long list goes a slice at a time after the window has gone, not while it closes.
    d->rows->setSourceModel(nullptr);
    if (d->installedModel)
        d->installedModel->deleteInSlices();
    delete d;
}

static QAction *pagingAction(QObject *parent, const char *icon, const QString &toolTip)
{
    QAction *action = new QAction(QIcon(QPixmap(yvqIconFile(QLatin1String(icon)))), QString(), parent);
    action->setToolTip(toolTip);
    action->setCheckable(true);
    action->setEnabled(false);
    return action;
}

QSize YVQDataListView::minimumSizeHint() const
{
    QSize size = YVQWidget::minimumSizeHint();
    // The toolbar at its narrowest: its buttons with their icons alone (YVQToolBar drops the
    // texts where the room is short), so that a list beside others never asks for its texts' room.
    int wanted = 0;
    if (d->toolBar) {
        wanted = d->toolBar->sizeHint().width();
        if (d->toolBar->toolButtonStyle() != Qt::ToolButtonIconOnly) {
            for (QAction *action : d->toolBar->actions()) {
                auto *button = qobject_cast<QToolButton *>(d->toolBar->widgetForAction(action));
                if (button && action->isVisible() && !action->icon().isNull() && !action->text().isEmpty())
                    wanted -= button->fontMetrics().horizontalAdvance(action->iconText()) + 6;
            }
        }
    }
    // What stands in the toolbar's row before it (a ship to choose) keeps its room beside it.
    for (int i = 0; d->toolBarRow && i < d->toolBarRow->count(); ++i) {
        QLayoutItem *item = d->toolBarRow->itemAt(i);
        if (item->widget() != d->toolBar && !item->isEmpty())
            wanted += item->sizeHint().width();
    }
    if (d->pagingCaptions)
        wanted = qMax(wanted, d->pagingCaptions->widthWithout());
    // The frame and the two layouts around the rows.
    const int frame = d->frame ? 2 * d->frame->frameWidth() : 0;
    size.setWidth(qMax(size.width(), wanted + frame + 4));
    return size;
}

void YVQDataListView::build(bool paging)
{
    d->paging = paging;
    d->frameLayout = new QVBoxLayout;
    d->frameLayout->setContentsMargins(0, 0, 0, 0);
    d->frameLayout->setSpacing(0);
    d->toolBarRow = new QHBoxLayout;
    d->toolBarRow->setContentsMargins(0, 0, 0, 0);
    d->toolBarRow->setSpacing(0);
    d->toolBar = new YVQListToolBar(this);
    d->toolBar->setContentsMargins(0, 0, 0, 0);
    d->tableView = new YVQTableView(this);
    d->rows = new YVQRowFilter(this);
    d->searchBar = new YVQSearch(this);
    d->searchBar->hide();
    d->toolBarRow->addWidget(d->toolBar);
    d->frameLayout->addLayout(d->toolBarRow);
    d->frameLayout->addWidget(d->searchBar);

    if (paging) {
        d->pagingRow = new QHBoxLayout;
        d->pagingRow->setContentsMargins(0, 0, 0, 0);
        d->pagingRow->setSpacing(0);
        d->pagingToolBar = new YVQToolBar(this);
        d->goToLabel = new YVQLabel(tr("Go to"), this);
        d->pageEdit = new YVQLineEdit(this);
        d->pageEdit->setObjectName(QStringLiteral("pageEdit"));
        d->pageEdit->setFixedSize(30, 18);
        d->pageEdit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("^([1-9][0-9]{1,10})$")), d->pageEdit));
        d->pageLabel = new YVQLabel(this);
        d->pageLabel->setObjectName(QStringLiteral("pageLabel"));
        d->firstAction = pagingAction(this, "goFirstView.png", tr("Index"));
        d->previousAction = pagingAction(this, "goPreviousView.png", tr("Previous"));
        d->nextAction = pagingAction(this, "goNextView.png", tr("Next"));
        d->lastAction = pagingAction(this, "goLastView.png", tr("Last"));
        d->goToAction = pagingAction(this, "goto.png", tr("Goto"));
        d->allDisplayBox = new YVQCheckBox(this);
        d->allDisplayBox->setObjectName(QStringLiteral("allDisplayBox"));
        d->allDisplayLabel = new YVQLabel(tr("All Display"), this);
        d->spacerLabel = new YVQLabel(this);
        d->spacerLabel->setFixedWidth(15);
        d->pagingToolBar->addAction(d->firstAction);
        d->pagingToolBar->addAction(d->previousAction);
        d->pagingToolBar->addAction(d->nextAction);
        d->pagingToolBar->addAction(d->lastAction);
        d->pagingToolBar->addSeparator();
        d->pagingToolBar->addWidget(d->goToLabel);
        d->pagingToolBar->addWidget(d->pageEdit);
        d->pagingToolBar->addAction(d->goToAction);
        d->pagingToolBar->addWidget(d->pageLabel);
        d->pagingToolBar->addWidget(d->spacerLabel);
        d->pagingToolBar->addWidget(d->allDisplayBox);
        d->pagingToolBar->addWidget(d->allDisplayLabel);
        d->pagingRow->addWidget(d->pagingToolBar);
        // The paging buttons have no texts, only their tool tips: they take no room for one.
        d->pagingToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        d->pageEdit->setToolTip(d->goToLabel->text());
        d->allDisplayBox->setToolTip(d->allDisplayLabel->text());
        d->pagingCaptions = new PagingCaptions(d->pagingToolBar, {d->goToLabel, d->allDisplayLabel});
    }

    d->notice = new YVQNoticeLine(this);
    d->frameLayout->addWidget(d->notice);
    d->frameLayout->addWidget(d->tableView);
    if (paging)
        d->frameLayout->addLayout(d->pagingRow);

    d->frame = new QFrame(this);
    d->frame->setFrameShape(QFrame::StyledPanel);
    d->frame->setFrameShadow(QFrame::Plain);
    d->frame->setLayout(d->frameLayout);
    d->mainLayout = new QVBoxLayout(this);
    d->mainLayout->setContentsMargins(2, 2, 2, 2);
    d->mainLayout->setSpacing(2);
    d->mainLayout->addWidget(d->frame);

    d->tableView->setContextMenuPolicy(Qt::CustomContextMenu);
    d->tableView->setAlternatingRowColors(true);
    QHeaderView *header = d->tableView->horizontalHeader();
    header->setSortIndicatorShown(true);
    header->setSectionsClickable(true);
    // The header has flipped its indicator by the time it reports the click. A long list's rows
    // follow once sorted aside; the window goes on answering meanwhile.
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) {
        const Qt::SortOrder order = d->tableView->horizontalHeader()->sortIndicatorOrder();
        auto *records = qobject_cast<YVQDtoModel *>(d->rows->sourceModel());
        if (records && d->tableView->model() == d->rows)
            records->sortAside(column, order);
        else
            d->tableView->sortByColumn(column, order);
    });

    connect(d->tableView, &YVQTableView::modelChanged, this, &YVQDataListView::modelChanged);
    connect(d->searchBar, &YVQSearch::requestSearch, this, &YVQDataListView::updateFilter);
    if (paging) {
        for (QAction *action :
             {d->firstAction, d->previousAction, d->nextAction, d->lastAction, d->goToAction})
            connect(action, &QAction::triggered, this, &YVQDataListView::refresh);
        connect(d->allDisplayBox, &QCheckBox::stateChanged, this, &YVQDataListView::refresh);
    }
    connect(d->tableView, &QWidget::customContextMenuRequested, this, &YVQDataListView::popMenu);
    d->toolBar->connectActionByName(QStringLiteral("YVQSYSACTION_PRINT"), SIGNAL(triggered()), this,
                                    SLOT(openPrintDlg()));
}

YVQDtoModel *YVQDataListView::getTableModel() const
{
    return d->tableModel;
}

YVQDtoModel *YVQDataListView::getDataModel() const
{
    return d->dataModel;
}

YVQListToolBar *YVQDataListView::getToolbar() const
{
    return d->toolBar;
}

QTableView *YVQDataListView::getTableView() const
{
    return d->tableView;
}

YVQSearch *YVQDataListView::getSearchBar() const
{
    return d->searchBar;
}

void YVQDataListView::updateModel(YVQDtoModel *) {}

void YVQDataListView::refresh() {}

void YVQDataListView::installModel(YVQDtoModel *model)
{
    const QPointer<YVQDtoModel> previous = d->installedModel;
    if (!model) {
        d->rows->setSourceModel(nullptr);
        showOnTable(nullptr);
        return;
    }
    // The table keeps showing the row filter: its selection model, and what is connected to it,
    // stay; the filter shows every row of the new model.
    d->rows->setSourceModel(model);
    showOnTable(d->rows);
    dataModelChanged(model);
    // What follows the table's models (a column shown otherwise than its records hold it) is given
    // each data model, though the table goes on showing the same filter.
    emit d->tableView->modelChanged(model);
    // Models have no parent of their own; the view keeps the one it shows and frees the one it
    // replaces (unless the pane has already deleted it), a long one a slice at a time.
    model->setParent(this);
    d->installedModel = model;
    if (previous && previous != model)
        previous->deleteInSlices();
}

void YVQDataListView::showOnTable(QAbstractItemModel *model)
{
    if (d->tableView->model() == model)
        return;
    QItemSelectionModel *oldSelection = d->tableView->selectionModel();
    d->tableView->setModel(model);
    if (oldSelection && oldSelection != d->tableView->selectionModel())
        delete oldSelection;
}

void YVQDataListView::emptyRows()
{
    YVQDtoModel *model = d->tableModel;
    if (!model)
        return;
    if (model != d->installedModel || model->rowCount() <= YVQDtoModel::DeleteSliceRows) {
        model->removeRows(0, model->rowCount());
        return;
    }
    // A long list is replaced by an empty one of the same records and goes a slice at a time.
    auto *empty = new YVQDtoModel(nullptr, model->getDtoObject());
    QVariant none = QVariantList();
    empty->fillDataToList(&none);
    installModel(empty);
}

bool YVQDataListView::isFiltered() const
{
    return d->rows->isFiltered();
}

void YVQDataListView::showSearched()
{
    QAbstractItemModel *shown = d->tableView->model();
    if (shown && shown->rowCount() > 0)
        d->tableView->setCurrentIndex(shown->index(0, 0));
}

void YVQDataListView::clearAllActions()
{
    for (const char *name : {"YVQSYSACTION_ADD", "YVQSYSACTION_EDIT", "YVQSYSACTION_DEL",
                             "YVQSYSACTION_REFRESH", "YVQSYSACTION_PRINT"})
        d->toolBar->removeActionByName(QLatin1String(name));
}

void YVQDataListView::initUI()
{
    d->tableView->setActions(d->toolBar->actions());
}

QString YVQDataListView::currentPage() const
{
    return d->currentPage;
}

QString YVQDataListView::pageCount() const
{
    return d->pageCount;
}

QString YVQDataListView::pageSize() const
{
    return d->pageSize;
}

bool YVQDataListView::isAllDisplay() const
{
    return d->allDisplayBox && d->allDisplayBox->isChecked();
}

static QString sortKeyOf(YVQDtoModel *model)
{
    if (!model || !model->getDtoObject())
        return QString();
    return model->getDtoObject()->getKeyProperty() + QStringLiteral("Aod");
}

QMap<QString, QString> YVQDataListView::getPageParams()
{
    if (!d->paging)
        return getPageParams(QStringLiteral("1"), d->pageSize);
    const QList<QPair<QAction *, void (YVQDataListView::*)()>> moves = {
        {d->firstAction, &YVQDataListView::homePage},
        {d->nextAction, &YVQDataListView::nextPage},
        {d->lastAction, &YVQDataListView::endPage},
        {d->previousAction, &YVQDataListView::backPage},
        {d->goToAction, &YVQDataListView::goToPage}};
    for (const auto &move : moves) {
        if (move.first->isChecked()) {
            move.first->setChecked(false);
            (this->*move.second)();
            return d->pageParams;
        }
    }
    if (d->allDisplayBox->isChecked()) {
        QMap<QString, QString> params;
        const QString sortKey = sortKeyOf(d->dataModel);
        if (!sortKey.isEmpty())
            params.insert(sortKey, QStringLiteral("DESC"));
        return params;
    }
    return getPageParams(QStringLiteral("1"), d->pageSize);
}

QMap<QString, QString> YVQDataListView::getPageParams(const QString &curPage, const QString &pageSize)
{
    const QString sortKey = sortKeyOf(d->dataModel);
    d->currentPage = curPage.isEmpty() ? d->pageCount : curPage;
    d->pageSize = pageSize.isEmpty() ? QStringLiteral("10") : pageSize;
    d->pageParams.insert(QStringLiteral("curPage"), d->currentPage);
    d->pageParams.insert(QStringLiteral("pageSize"), d->pageSize);
    if (!sortKey.isEmpty()) {
        // A list that now shows other records sorts by their key, not by the one it showed before.
        if (!d->sortKey.isEmpty() && d->sortKey != sortKey)
            d->pageParams.remove(d->sortKey);
        d->sortKey = sortKey;
        d->pageParams.insert(sortKey, QStringLiteral("DESC"));
    }
    return d->pageParams;
}

void YVQDataListView::homePage()
{
    getPageParams(QStringLiteral("1"), d->pageSize);
}

void YVQDataListView::backPage()
{
    getPageParams(QString::number(d->currentPage.toLongLong() - 1), d->pageSize);
}

void YVQDataListView::nextPage()
{
    getPageParams(QString::number(d->currentPage.toLongLong() + 1), d->pageSize);
}

void YVQDataListView::endPage()
{
    getPageParams(d->pageCount, d->pageSize);
}

void YVQDataListView::goToPage()
{
    if (!d->pageEdit)
        return;
    const QString text = d->pageEdit->text();
    if (text.isEmpty()) {
        const QString message = tr("Please input page which will go to.");
        YVQMessageBox::show(this, tr("Warning"), message, message, QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
        return;
    }
    // Read wide enough for every text the edit accepts: a number past the int range is too large,
    // not page 0.
    bool ok = false;
    const qlonglong page = text.toLongLong(&ok);
    if (!ok || page < 1 || page > d->pageCount.toLongLong()) {
        const QString message = tr("This page can't be more than page count.");
        YVQMessageBox::show(this, tr("Warning"), message, message, QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
        return;
    }
    getPageParams(QString::number(page), d->pageSize);
}

void YVQDataListView::showPerPageItems() {}

void YVQDataListView::setPageFromPlugin(QMap<QString, QString> page)
{
    if (!d->paging)
        return;
    d->currentPage = page.value(QStringLiteral("pageCurrent"));
    d->pageCount = page.value(QStringLiteral("pageCnt"));
    if (!d->pageCount.isEmpty() && d->pageCount != QLatin1String("0"))
        d->pageLabel->setText(d->currentPage + QLatin1Char('/') + d->pageCount);
    else if (d->pageCount == QLatin1String("0"))
        d->pageLabel->clear(); // no page: an earlier answer's "1/2" is not this one's

    if (d->allDisplayBox->isChecked()) {
        d->setActionsEnabled(false, false, false, false, false);
        d->pageEdit->setReadOnly(true);
        d->pageLabel->setText(QStringLiteral("1/1"));
        return;
    }
    d->pageEdit->setReadOnly(false);
    const QString one = QStringLiteral("1");
    if (d->currentPage == one && d->pageCount == one)
        d->setActionsEnabled(false, false, false, false, true);
    else if (d->currentPage == one)
        d->setActionsEnabled(false, false, true, true, true);
    else if (d->currentPage == d->pageCount && d->pageCount == QLatin1String("0"))
        d->setActionsEnabled(false, false, false, false, false);
    else if (d->currentPage == d->pageCount)
        d->setActionsEnabled(true, true, false, false, true);
    else
        d->setActionsEnabled(true, true, true, true, true);
}

void YVQDataListView::clearPage()
{
    if (!d->paging)
        return;
    d->currentPage = QStringLiteral("1");
    d->pageCount.clear();
    d->pageLabel->clear();
    d->pageEdit->setReadOnly(false);
    d->setActionsEnabled(false, false, false, false, false);
}

void YVQDataListView::getModifyKey(QString key, int)
{
    d->modifiedKey = key;
    refresh();
}

void YVQDataListView::clearModifyKey()
{
    d->modifiedKey.clear();
}

void YVQDataListView::insertToolBarRowWidget(QWidget *widget)
{
    if (widget)
        d->toolBarRow->insertWidget(0, widget);
}

void YVQDataListView::insertAboveToolBarRow(QWidget *widget)
{
    if (widget)
        d->frameLayout->insertWidget(0, widget);
}

void YVQDataListView::setTableRow()
{
    if (d->modifiedKey.isEmpty() || !d->tableModel || !d->tableView->model())
        return;
    const QString keyProperty = d->dataModel && d->dataModel->getDtoObject()
                                    ? d->dataModel->getDtoObject()->getKeyProperty()
                                    : QString();
    const int rows = qMin<qlonglong>(qlonglong(d->tableModel->recordCount()), d->tableModel->rowCount());
    for (int row = 0; row < rows; ++row) {
        const QVariant value = d->tableModel->index(row, 0).data(YVQDtoModel::KeyRole);
        const QVariantMap map = value.toMap();
        const QString key = map.isEmpty() ? value.toString() : map.value(keyProperty).toString();
        if (key == d->modifiedKey) {
            d->tableView->setCurrentIndex(shownIndex(d->tableModel->index(row, 0)));
            d->modifiedKey.clear();
            return;
        }
    }
}

bool YVQDataListView::acceptReply(int replyStatus, const YVQDtoRtn *rtn)
{
    if (replyStatus == 0 && rtn && rtn->status().toLower() == QLatin1String("success")) {
        clearNotice();
        return true;
    }
    emptyRows();
    clearPage();
    notRead(YVQNoticeLine::notReadText(rtn));
    return false;
}

void YVQDataListView::notRead(const QString &text)
{
    d->notice->say(text);
}

void YVQDataListView::clearNotice()
{
    d->notice->clear();
}

YVQNoticeLine *YVQDataListView::noticeLine() const
{
    return d->notice;
}

void YVQDataListView::itemClicked(QModelIndex, QModelIndex) {}

void YVQDataListView::openPrintDlg()
{
    openPrintDlg(QString());
}

void YVQDataListView::openPrintDlg(QString title)
{
    // No printer yet: the preview lays its pages out on the locale's paper and asks the print
    // system for a printer only when the user prints.
    ZQPreviewDialog *preview = new ZQPreviewDialog(d->tableView, nullptr, nullptr);
    preview->setWindowIcon(QIcon(yvqIconFile(QStringLiteral("sys_icon.png"))));
    if (!title.isEmpty())
        preview->setHeaderText(title);
    preview->setGridMode(ZQPreviewDialog::NoGrid);
    // The preview's own exec() builds its form and pages before it runs modally.
    preview->exec();
    delete preview;
}

void YVQDataListView::updateFilter(QString field, QString text)
{
    if (!d->dataModel || d->tableView->model() != d->rows)
        return;
    // A field a column shows is searched in that column, letter case significant; "_All_" (or a
    // field no column shows) in every column's text, ignoring letter case. The rows stay where
    // they are: the table shows those the search keeps.
    const int column = d->dataModel->columnOf(field);
    d->rows->search(column, text, [this] {
        sortByFirstColumn();
        showSearched();
    });
}

void YVQDataListView::popMenu(QPoint)
{
    if (!d->toolBar || d->toolBar->isHidden() || !d->toolBar->isEnabled() || !d->tableView)
        return;
    if (!d->contextMenu) {
        d->contextMenu = new QMenu(this);
        d->contextMenu->addActions(d->toolBar->actions());
    }
    d->contextMenu->popup(QCursor::pos());
}

void YVQDataListView::modelChanged(QAbstractItemModel *model)
{
    // The row filter is told its models by installModel().
    if (model && (model == d->rows || model == d->tableModel))
        return;
    dataModelChanged(qobject_cast<YVQDtoModel *>(model));
}

void YVQDataListView::dataModelChanged(YVQDtoModel *model)
{
    d->tableModel = model;
    if (d->searchBar->isHidden())
        d->searchBar->show();
    d->dataModel = model;
    // A pane may delete its model itself; the view must not keep reading it then.
    if (d->dataModel)
        connect(d->dataModel, &QObject::destroyed, this, &YVQDataListView::modelDestroyed,
                Qt::UniqueConnection);
    d->searchBar->setTitleData(d->dataModel ? d->dataModel->getDtoObject() : nullptr);
    sortByFirstColumn();
}

QModelIndex YVQDataListView::shownIndex(const QModelIndex &index) const
{
    return d->tableView->model() == d->rows ? d->rows->mapFromSource(index) : index;
}

void YVQDataListView::modelDestroyed(QObject *model)
{
    if (d->dataModel == model)
        d->dataModel = nullptr;
    if (d->tableModel == model)
        d->tableModel = nullptr;
}

// The order a list shows a new model in.
constexpr Qt::SortOrder kFirstColumnOrder = Qt::DescendingOrder;

void YVQDataListView::prepareFill(YVQDtoModel *model) const
{
    // A page stays in the server's order (see sortByFirstColumn()).
    if (!d->paging)
        model->setFillOrder(0, kFirstColumnOrder);
}

void YVQDataListView::sortByFirstColumn()
{
    // A paged list shows every page, and the whole list, in the server's one order: a page sorted
    // here would be in another order than the same rows read whole, and its rows would not follow
    // on from the page before. Only a click on a column title sorts it.
    if (d->paging) {
        d->tableView->horizontalHeader()->setSortIndicator(-1, kFirstColumnOrder);
        return;
    }
    // Rows and the header's arrow in one order, whatever column the user sorted by before.
    d->tableView->sortByColumn(0, kFirstColumnOrder);
}

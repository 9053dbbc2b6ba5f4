/*
 * Sets up a read-only table with single-row selection, a context menu and, on request, rows as
 * high as their wrapped text. Model changes, scrolling, column changes and resizing all call
 * fitShownRowsSoon, which starts a timer; fitShownRows then measures just the rows in view. That
 * timer, m_fitRows, exists only while fitting is on, so the pointer doubles as the switch.
 */
#include "YVQTableView.h"

#include "YVQHeaderView.h"

#include <QCursor>
#include <QDebug>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>

YVQTableView::YVQTableView(QWidget *parent)
    : QTableView(parent)
{
    // The header must be replaced before the precision is set below, as that setting belongs to
    // the header object.
    setHorizontalHeader(new YVQHeaderView(Qt::Horizontal, this));
    setAlternatingRowColors(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A column fitted to its texts reads those of the rows on show and a few more, not of every
    // row of a long list: how many rows a column reads is the horizontal header's precision.
    horizontalHeader()->setResizeContentsPrecision(RowsMeasured);
    connect(this, &QTableView::clicked, this, &YVQTableView::itemClicked);
}

void YVQTableView::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    // Runs after the base call, because watchModel reads the new model through model().
    watchModel();
    emit modelChanged(model);
}

void YVQTableView::watchModel()
{
    QAbstractItemModel *shown = model();
    if (!shown || !m_fitRows)
        return;
    // Both setModel and setRowsFitText lead here, possibly with the same model again; the unique
    // connections keep signals from being wired twice.
    connect(shown, &QAbstractItemModel::modelReset, this, &YVQTableView::fitShownRowsSoon,
            Qt::UniqueConnection);
    connect(shown, &QAbstractItemModel::layoutChanged, this, &YVQTableView::fitShownRowsSoon,
            Qt::UniqueConnection);
    connect(shown, &QAbstractItemModel::rowsInserted, this, &YVQTableView::fitShownRowsSoon,
            Qt::UniqueConnection);
    connect(shown, &QAbstractItemModel::dataChanged, this, &YVQTableView::fitShownRowsSoon,
            Qt::UniqueConnection);
    fitShownRowsSoon();
}

void YVQTableView::setRowsFitText(bool on)
{
    setWordWrap(on);
    if (!on) {
        // Deleting the timer also drops a fit still waiting; rows already fitted keep their
        // height.
        delete m_fitRows;
        m_fitRows = nullptr;
        return;
    }
    if (m_fitRows)
        return;
    m_fitRows = new QTimer(this);
    m_fitRows->setSingleShot(true);
    // Zero means as soon as the event loop is free again, so a burst of signals restarts the timer
    // and ends in one fit.
    m_fitRows->setInterval(0);
    connect(m_fitRows, &QTimer::timeout, this, &YVQTableView::fitShownRows);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &YVQTableView::fitShownRowsSoon);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &YVQTableView::fitShownRowsSoon);
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, &YVQTableView::fitShownRowsSoon);
    watchModel();
}

bool YVQTableView::rowsFitText() const
{
    return m_fitRows != nullptr;
}

void YVQTableView::fitShownRowsSoon()
{
    if (m_fitRows)
        m_fitRows->start();
}

void YVQTableView::fitShownRows()
{
    QAbstractItemModel *shown = model();
    if (!shown)
        return;
    QHeaderView *rows = verticalHeader();
    const int count = rows->count();
    const int height = viewport()->height();
    // From the first row on show down to the last: each row fitted moves those below it.
    for (int visual = qMax(0, rows->visualIndexAt(0)); visual < count; ++visual) {
        // Rows can be moved, so the loop counts visual positions and translates each to the
        // model's row.
        const int row = rows->logicalIndex(visual);
        // The position is read afresh each round because earlier fits shift it. In a viewport 300
        // high with rows of 30, the eleventh row starts at 300 and ends the loop.
        if (rows->sectionViewportPosition(row) >= height)
            break;
        if (!rows->isSectionHidden(row))
            resizeRowToContents(row);
    }
}

void YVQTableView::setActions(QList<QAction *> actions)
{
    // Only pointers are kept; the actions still belong to whoever made them and must outlive their
    // use here.
    m_actions = actions;
}

void YVQTableView::contextMenuEvent(QContextMenuEvent *)
{
    QMenu *menu = new QMenu(this);
    // popup() returns at once, so the menu lives on the heap and deletes itself when closed; the
    // actions added to it survive.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(m_actions);
    menu->popup(QCursor::pos());
}

void YVQTableView::keyPressEvent(QKeyEvent *event)
{
    qDebug("YVQTableView::keyPressEvent ()>> called");
    QAbstractItemView::keyPressEvent(event);
    qDebug("a = %d", event->key());
    // Return acts like a click on the current cell; the keypad's Enter has another key code and
    // does not. Without a current cell the index is invalid.
    if (event->key() == Qt::Key_Return)
        emit clicked(currentIndex());
}

void YVQTableView::itemClicked(const QModelIndex &) {}

void YVQTableView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    // A taller view brings rows into sight that may not have been fitted yet.
    fitShownRowsSoon();
}

/*
 * Builds a dialog for picking one record from a description and hands the pick back as named
 * values. The constructor stores the description, lays out the panes and wires row or node changes
 * to OK. OK and a double click both end in confirm(), which checks the current values and passes
 * the reduced set to handBack(), which emits it and closes. Beside the current row the private
 * state keeps a pick handed in by name, which confirm() takes first, and, when the description
 * asks for it, the last row shown with its key.
 */
#include "YVQPickerWin.h"

#include "YVQRecordFamily.h"
#include "YVQRecordListPane.h"
#include "YVQRecordTreePane.h"
#include "YVQSelectionSource.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"
#include "YVQMessageBox.h"
#include "YVQTableView.h"
#include "YVQToolBar.h"
#include "YVQTreeView.h"
#include "YVQWidget.h"

#include <YVQDtoModel.h>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

class YVQPickerWin::Private
{
public:
    YVQPickerSpec spec;
    QPointer<YVQAppWinBase> owner;
    QMap<QString, QWidget *> panes;
    YVQRecordListPane *list = nullptr;
    YVQToolBar *toolBar = nullptr;
    YVQAction *ok = nullptr;
    // A pick handed in by name (keepPick), until the list's row changes (with keepsLastPick,
    // until the list shows another row with its key).
    QVariantMap kept;
    // With keepsLastPick: the values of the last row the list showed with its key.
    QVariantMap last;
};

YVQPickerSpec::ListMaker YVQPickerSpec::familyList(const YVQRecordFamily &family, const QString &objectName)
{
    // Both are captured by value, because the maker is stored in a description and called after
    // this function has returned.
    return [family, objectName](YVQAppWinBase *owner, QWidget *parent) {
        auto *list = new YVQRecordListPane(objectName, owner, parent, family);
        list->setObjectName(objectName);
        return list;
    };
}

YVQPickerWin::YVQPickerWin(YVQAppWinBase *owner, QWidget *parent, const YVQPickerSpec &spec)
    : YVQPickerWinBase(parent, Qt::Dialog)
    , d(new Private)
{
    d->spec = spec;
    d->owner = owner;
    build();
}

YVQPickerWin::~YVQPickerWin()
{
    delete d;
}

const YVQPickerSpec &YVQPickerWin::spec() const
{
    return d->spec;
}

YVQAppWinBase *YVQPickerWin::owningWindow() const
{
    return d->owner;
}

QWidget *YVQPickerWin::pane(const QString &id) const
{
    return d->panes.value(id);
}

YVQRecordListPane *YVQPickerWin::list() const
{
    return d->list;
}

YVQToolBar *YVQPickerWin::toolBar() const
{
    return d->toolBar;
}

YVQAction *YVQPickerWin::okAction() const
{
    return d->ok;
}

// Compares by text, so a picker that writes "OK" itself also gets the kit's translation, whatever
// its own context.
QString YVQPickerWin::okText() const
{
    // The kit's own "OK" is the kit's text, translated where the kit keeps it; a text the picker
    // names is translated in its context.
    if (d->spec.okText == YVQPickerSpec().okText)
        return tr("OK");
    return text(d->spec.okText);
}

QString YVQPickerWin::text(const QString &source) const
{
    if (source.isEmpty())
        return QString();
    const QByteArray context =
        d->spec.textContext.isEmpty() ? QByteArray("YVQPickerWin") : d->spec.textContext;
    return QCoreApplication::translate(context.constData(), source.toUtf8().constData());
}

void YVQPickerWin::build()
{
    const YVQPickerSpec &spec = d->spec;
    // A plain call: build() runs in the constructor, where no override could take part.
    YVQAppWinBase::setName(text(spec.title));
    YVQAppWinBase *sender = spec.throughOwner ? d->owner.data() : this;

    QVBoxLayout *layout = new QVBoxLayout;
    layout->setContentsMargins(spec.margin, spec.margin, spec.margin, spec.margin);
    if (!spec.okInList || !spec.actions.isEmpty())
        d->toolBar = new YVQToolBar(this);
    if (!spec.okInList) {
        d->toolBar->addActionByName(spec.okName, okText(), spec.okIcon);
        d->ok = d->toolBar->findActionByName(spec.okName);
    }
    for (const YVQPickerSpec::Action &action : spec.actions)
        d->toolBar->addActionByName(action.name, text(action.text), action.icon);

    QWidget *tree = spec.tree ? spec.tree(sender, this) : nullptr;
    d->list = spec.list ? spec.list(sender, this) : nullptr;
    QWidget *detail = spec.detail ? spec.detail(sender, this) : nullptr;
    // Without a list of its own, what is handed back comes from handBack() alone.
    if (!d->list)
        d->list = new YVQRecordListPane(QStringLiteral("pick"), sender, this, YVQRecordFamily());
    // The list pointer is set from here on, even for a tree pick, so the rest of build() uses it
    // untested.
    d->panes.insert(QStringLiteral("list"), d->list);
    if (tree)
        d->panes.insert(QStringLiteral("tree"), tree);
    if (detail)
        d->panes.insert(QStringLiteral("detail"), detail);

    // A card of a given size, or one in a small window, keeps its fields' own size and scrolls
    // within its place rather than squashing them or being cut.
    QWidget *detailBox = detail;
    if (detail && (spec.detailScrolls || spec.detailHeight > 0)) {
        auto *scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("yvDetailScroll"));
        scroll->setWidgetResizable(true);
        // The minimum takes the larger width and the larger height: 400x300 asked with a hint of
        // 500x200 gives 500x300.
        detail->setMinimumSize(spec.detailSize.expandedTo(detail->sizeHint()));
        scroll->setWidget(detail);
        if (spec.detailHeight > 0)
            scroll->setFixedHeight(spec.detailHeight);
        detailBox = scroll;
    }

    // What stands right of the tree or alone: the list, the list above the detail, the detail by
    // itself for a tree pick, or null for a tree pick without one.
    QWidget *right = d->list;
    if (spec.pickFromTree && tree) {
        // The tree is the whole choice: the list stays out of sight (and out of the layout).
        d->list->hide();
        right = detailBox;
    }
    if (detail && right == d->list) {
        QSplitter *vertical = new QSplitter(Qt::Vertical, this);
        vertical->addWidget(d->list);
        vertical->addWidget(detailBox);
        if (spec.detailScrolls) {
            vertical->setStretchFactor(0, 1);
            vertical->setStretchFactor(1, 1);
        }
        right = vertical;
    }
    // A pane that stands alone at the top takes the picker's commands into its own toolbar row, so
    // they share one row with the pane's (OK beside Refresh); beside a tree they go above both.
    auto *treePane = qobject_cast<YVQRecordTreePane *>(tree);
    if (d->toolBar && !tree)
        d->list->putBeforeToolBar(d->toolBar);
    else if (d->toolBar && treePane && !right)
        treePane->toolBarRow()->insertWidget(0, d->toolBar);
    else if (d->toolBar)
        layout->addWidget(d->toolBar);
    if (tree && !right) {
        layout->addWidget(tree);
    } else if (tree) {
        QSplitter *horizontal = new QSplitter(Qt::Horizontal, this);
        horizontal->addWidget(tree);
        horizontal->addWidget(right);
        horizontal->setStretchFactor(0, spec.treeStretch);
        horizontal->setStretchFactor(1, spec.listStretch);
        QHBoxLayout *row = new QHBoxLayout;
        row->addWidget(horizontal);
        layout->addLayout(row);
    } else {
        layout->addWidget(right);
    }
    setAppLayout(layout);
    resize(spec.size.width(), spec.size.height());

    // The action belongs to the list's toolbar, so it may not be there, and OK then stays null. An
    // empty okText leaves the action its own text.
    if (spec.okInList) {
        d->ok = d->list->getToolbar()->findActionByName(spec.okName);
        if (d->ok && !spec.okText.isEmpty())
            d->ok->setText(okText());
    }
    if (d->ok) {
        d->ok->setEnabled(false);
        connect(d->ok, &QAction::triggered, this, &YVQPickerWin::confirm);
    }
    if (d->toolBar) {
        if (YVQAction *refresh = d->toolBar->findActionByName(QStringLiteral("YVQSYSACTION_REFRESH")))
            connect(refresh, &QAction::triggered, this, &YVQPickerWin::refresh);
        if (YVQAction *print = d->toolBar->findActionByName(QStringLiteral("YVQSYSACTION_PRINT")))
            connect(print, &QAction::triggered, d->list, &YVQRecordListPane::openPrintWin);
    }
    // OK is offered while a row is current, or, keeping the last pick, once there was one.
    connect(d->list, &YVQRecordListPane::rowSelected, this, [this] {
        // A row without a key counts as none. With keepsLastPick such a change touches neither
        // memory, so moving from a row with key 7 to an empty list leaves row 7 to hand back.
        const bool shown = !d->list->currentKey().isEmpty();
        if (!d->spec.keepsLastPick) {
            d->kept.clear();
        } else if (shown) {
            d->kept.clear();
            d->last = d->list->getCurrentRowData();
        }
        if (d->ok)
            d->ok->setEnabled(shown || !d->last.isEmpty() || !d->kept.isEmpty());
    });
    // A double click does not pass through OK's enabled state, so confirm() has to make its own
    // checks.
    connect(d->list->getTableView(), &QAbstractItemView::doubleClicked, this, &YVQPickerWin::confirm);
    if (YVQRecordTreePane *nodes = pickTree()) {
        connect(nodes, &YVQRecordTreePane::nodeSelected, this, [this](const QVariant &node) {
            if (d->ok)
                d->ok->setEnabled(node.isValid());
        });
        // A double click picks; it neither expands nor collapses the node.
        nodes->treeView()->setExpandsOnDoubleClick(false);
        connect(nodes->treeView(), &QAbstractItemView::doubleClicked, this, &YVQPickerWin::confirm);
    }

    YVQSelectionSource *context = new YVQSelectionSource(this);
    d->panes.insert(QStringLiteral("picker"), this);
    for (const YVQPaneLink &link : spec.links)
        link.connect(d->panes.value(link.source), d->panes.value(link.target));
    if (!spec.context.isEmpty())
        context->announce(spec.context);
    // Comes after the connections, so that a row announced while the parameters take effect
    // reaches OK. A missing value warns but does not hold back the handover; the pane gets the
    // parameters as they are.
    if (!spec.params.isEmpty()) {
        if (paramsMissing() && !spec.paramMissing.isEmpty()) {
            const QString missing = text(spec.paramMissing);
            YVQMessageBox::show(this, tr("Warning"), missing, missing, QMessageBox::Warning, QMessageBox::Ok,
                                QMessageBox::Ok);
        }
        if (YVQRecordTreePane *nodes = pickTree())
            nodes->follow(spec.params);
        else
            d->list->follow(spec.params);
    }
}

YVQRecordTreePane *YVQPickerWin::pickTree() const
{
    if (!d->spec.pickFromTree)
        return nullptr;
    return qobject_cast<YVQRecordTreePane *>(d->panes.value(QStringLiteral("tree")));
}

// A tree pick reads the current node and nothing else; otherwise the remembered row is used with
// keepsLastPick, even when the list has since emptied, and the list's current row without it.
QVariantMap YVQPickerWin::current() const
{
    YVQRecordTreePane *nodes = pickTree();
    if (!nodes && d->spec.keepsLastPick)
        return d->last;
    if (!nodes)
        return d->list->getCurrentRowData();
    const QVariant node = nodes->currentNodeData();
    if (!node.isValid())
        return QVariantMap();
    if (node.typeId() == QMetaType::QVariantMap)
        return node.toMap();
    // A node that is no map is wrapped under an empty name so that it counts as a pick: node "A3"
    // becomes one entry and is not taken for an empty row.
    return QVariantMap{{QString(), node}};
}

// Judges by the text form: 0 gives "0" and is present, while an invalid value, an empty text or a
// map gives nothing and is missing. Without parameters nothing is missing.
bool YVQPickerWin::paramsMissing() const
{
    for (auto it = d->spec.params.begin(); it != d->spec.params.end(); ++it) {
        if (it.value().toString().isEmpty())
            return true;
    }
    return false;
}

// Reduces the row to the handBack properties: id 7, name A, size 3 with id and name listed gives
// id 7 and name A. A listed property the row lacks is still entered, with an invalid value.
QVariantMap YVQPickerWin::pick() const
{
    const QVariantMap row = current();
    if (row.isEmpty() || d->spec.handBack.isEmpty())
        return row;
    QVariantMap values;
    for (const QString &property : d->spec.handBack)
        values.insert(property, row.value(property));
    return values;
}

void YVQPickerWin::confirm()
{
    // A kept pick goes out just as it was handed in: the required values, the rule and the choice
    // of properties below are not applied to it.
    if (!d->kept.isEmpty()) {
        handBack(d->kept);
        return;
    }
    const QVariantMap row = current();
    YVQRecordTreePane *nodes = pickTree();
    QStringList required = d->spec.required;
    if (required.isEmpty() && !nodes)
        required.append(d->list->family().keyProperty);
    // A tree pick needs a node at least.
    if (required.isEmpty() && row.isEmpty())
        required.append(QString());
    // The first property without text stops the pick. A 0 passes as "0"; the empty name added
    // above for a tree without a current node finds no value and so stops it too.
    for (const QString &property : std::as_const(required)) {
        if (!row.value(property).toString().isEmpty())
            continue;
        if (!d->spec.missing.isEmpty()) {
            const QString missing = text(d->spec.missing);
            YVQMessageBox::show(this, tr("Warning"), missing, missing, QMessageBox::Warning, QMessageBox::Ok,
                                QMessageBox::Ok);
        }
        if (d->spec.closeOnMissing)
            close();
        return;
    }
    const bool branch = nodes && d->spec.leavesOnly && nodes->treeView()->model() &&
                        nodes->treeView()->model()->hasChildren(nodes->treeView()->currentIndex());
    // The rule sees the whole row, not the reduced one, so it can test properties that are not
    // handed back.
    if (branch || (d->spec.acceptable && !d->spec.acceptable(row))) {
        const QString refused = text(d->spec.refused);
        YVQMessageBox::show(this, tr("Warning"), refused, refused, QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
        return;
    }
    handBack(pick());
}

void YVQPickerWin::keepPick(const QVariantMap &values)
{
    if (values.isEmpty())
        return;
    // Replaces an earlier kept pick. OK is enabled here because no row change need follow to
    // enable it.
    d->kept = values;
    if (d->ok)
        d->ok->setEnabled(true);
}

void YVQPickerWin::saveInfo()
{
    confirm();
}

void YVQPickerWin::itemClicked(QModelIndex current, QModelIndex previous)
{
    if (d->list)
        d->list->itemClicked(current, previous);
}

void YVQPickerWin::handBack(const QVariantMap &values)
{
    // The signal goes first, so receivers connected directly run while the window is still open.
    emit picked(values);
    close();
}

void YVQPickerWin::reply(QString requestId, YVQReply *reply)
{
    for (QWidget *pane : std::as_const(d->panes))
        QMetaObject::invokeMethod(pane, "reply", Q_ARG(QString, requestId), Q_ARG(YVQReply *, reply));
}

void YVQPickerWin::refresh()
{
    // The tree reloads even when a list parameter is missing; the check below holds back the list
    // alone.
    if (auto *tree = qobject_cast<YVQWidget *>(d->panes.value(QStringLiteral("tree"))))
        tree->refreshTree();
    if (!d->spec.params.isEmpty() && paramsMissing()) {
        if (!d->spec.paramMissing.isEmpty()) {
            const QString missing = text(d->spec.paramMissing);
            YVQMessageBox::show(this, tr("Warning"), missing, missing, QMessageBox::Warning, QMessageBox::Ok,
                                QMessageBox::Ok);
        }
        return;
    }
    // With a tree pick the list is hidden and nothing is picked from it, so it is not reloaded.
    if (!pickTree())
        d->list->refreshList();
}

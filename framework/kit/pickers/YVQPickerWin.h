#ifndef YVQPICKERWIN_H
#define YVQPICKERWIN_H

#include "YVQPaneLink.h"
#include "YVQPickerWinBase.h"
#include "yvqtcore_global.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

struct YVQRecordFamily;
class YVQRecordListPane;
class YVQRecordTreePane;
class YVQToolBar;
class YVQAction;
class YVQReply;

// The description of a picker window: an optional tree on the left, a list of records, an
// optional detail under the list, the links between them, and what a pick hands back.
struct YVQTCORE_EXPORT YVQPickerSpec
{
    using PaneMaker = std::function<QWidget *(YVQAppWinBase *owner, QWidget *parent)>;
    using ListMaker = std::function<YVQRecordListPane *(YVQAppWinBase *owner, QWidget *parent)>;

    // One action of the window's toolbar: its name there, text (a source text) and icon.
    // "YVQSYSACTION_REFRESH" reloads the panes; "YVQSYSACTION_PRINT" prints the list; others are
    // only shown.
    struct Action
    {
        QString name;
        QString text;
        QString icon;
    };

    // A plain list of the family's records, named objectName.
    static ListMaker familyList(const YVQRecordFamily &family, const QString &objectName);

    // The context texts are translated in (empty: the picker's class) and the window's title.
    QByteArray textContext;
    QString title;
    QSize size = QSize(900, 600);
    int margin = 6;

    // The panes, named "tree", "list" and "detail" in links; each is made with the window it
    // sends through as owner and the picker as parent. The list is required.
    PaneMaker tree;
    ListMaker list;
    PaneMaker detail;
    int detailHeight = 0; // fixed height of the detail; 0: free
    // The detail stands in a scroll area (a long card in a small window), at least detailSize.
    bool detailScrolls = false;
    QSize detailSize;
    int treeStretch = 1;
    int listStretch = 2;
    QList<YVQPaneLink> links;
    // The panes send through the window that opened the picker instead of the picker itself.
    bool throughOwner = false;
    // Values the picker announces, as the pane "picker", once its panes are linked (a ship the
    // tree and list load, for example); nothing when empty.
    QVariantMap context;
    // List parameters, handed to the list as it opens: one empty keeps it empty (and, with
    // paramMissing, says so whenever the list would load).
    QVariantMap params;
    QString paramMissing;

    // The pick: the current row's values under these properties (empty: every bound value).
    QStringList handBack;
    // Values a pick cannot lack (empty: the list's key); missing: the warning (none when empty),
    // and whether the window then closes all the same.
    QStringList required;
    QString missing;
    bool closeOnMissing = false;
    // A rule the picked row must keep besides its required values (a concrete node, not a group):
    // a row it refuses shows `refused` and the window stays open. None: every row may be picked.
    std::function<bool(const QVariantMap &row)> acceptable;
    QString refused;
    // The pick is the current node of the tree (a YVQRecordTreePane: its bound values) instead of
    // a row of the list, which is then not shown; a double click on a node picks it, and the
    // params go to the tree. leavesOnly refuses a node with children as `acceptable` does.
    bool pickFromTree = false;
    bool leavesOnly = false;
    // The pick is the last row the list showed with its key: a node without rows (the list
    // emptied, or a row without its key) keeps it, and OK stays offered and hands it back.
    // Otherwise OK follows the current row alone.
    bool keepsLastPick = false;

    // OK: its name, text and icon; at the head of the window's toolbar or, okInList, the list's
    // own action of that name.
    QString okName = QStringLiteral("OK");
    QString okText = QStringLiteral("OK");
    QString okIcon = QStringLiteral("ok.png");
    bool okInList = false;
    QList<Action> actions;
};

// A window to pick one record from, made from a YVQPickerSpec. OK, or a double click on a row of
// the list (on a node of the tree, with pickFromTree), hands the pick back through picked() and
// closes the window; OK stays disabled while the list has no current row (again whenever the list
// announces an empty selection), unless the description keeps the last pick. A pick that lacks a
// required value shows the description's warning instead.
class YVQTCORE_EXPORT YVQPickerWin : public YVQPickerWinBase
{
    Q_OBJECT
public:
    // owner: the window that opened the picker (the panes send through it with throughOwner).
    YVQPickerWin(YVQAppWinBase *owner, QWidget *parent, const YVQPickerSpec &spec);
    ~YVQPickerWin() override;

    const YVQPickerSpec &spec() const;
    YVQAppWinBase *owningWindow() const;
    // The pane of that name ("tree", "list", "detail"), null when the picker has none.
    QWidget *pane(const QString &id) const;
    YVQRecordListPane *list() const;
    YVQToolBar *toolBar() const;
    YVQAction *okAction() const;
    // What OK would hand back now; empty without a current row (keeping the last pick: without one
    // ever shown).
    QVariantMap pick() const;

public slots:
    // OK: hands back the pick, or warns that it lacks a value.
    void confirm();
    // Hands the values back and closes, as a pick does.
    void handBack(const QVariantMap &values);
    // Keeps a pick handed in by name (what a pane announced): OK hands it back instead of the
    // current row until the list's row changes. Empty values keep nothing.
    void keepPick(const QVariantMap &values);
    // Reloads the tree and the list.
    void refresh();
    // Hands an answer to the panes, each taking only the answers to its own requests.
    void reply(QString requestId, YVQReply *reply);
    // The save of a sub-window is the picker's OK.
    void saveInfo() override;
    // The list's current row changed: the list announces it (and OK follows).
    void itemClicked(QModelIndex current, QModelIndex previous);

protected:
    QString text(const QString &source) const;

private:
    QString okText() const;
    void build();
    bool paramsMissing() const;
    // The values of the current row (or tree node), empty without one.
    QVariantMap current() const;
    // The tree picks come from; null unless pickFromTree.
    YVQRecordTreePane *pickTree() const;

    class Private;
    Private *d;
};

#endif

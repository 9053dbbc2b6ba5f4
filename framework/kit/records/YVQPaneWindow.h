#ifndef YVQPANEWINDOW_H
#define YVQPANEWINDOW_H

#include "YVQAppMainWin.h"
#include "YVQPaneLink.h"
#include "yvqtcore_global.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

class YVQBorrow;

// One pane of a window description: its own (made by make) or lent by another plug-in (lender,
// New and Del commands, the values the lender reads).
struct YVQTCORE_EXPORT YVQWindowPane
{
    using Maker = std::function<QWidget *(YVQAppMainWin *window, QWidget *parent)>;

    QString id;    // names the pane in links
    QString title; // its tab's title: a source text, translated in the window's class
    YVQAppMainWinPos position = YVQAppMainWinLeft;
    Maker make;
    QString lender;
    QString newCommand;
    QString deleteCommand;
    QVariantMap lendArgs;
    // The id of a group pane it stands in, beside the others there (its position then goes unused,
    // and its title too but in a group of tabs).
    QString inside;
    // Run on the pane once it exists (own or lent): a departure of this window only.
    std::function<void(QWidget *pane)> prepare;
    // A lent pane whose lender lends nothing: the text (a source text, translated in the window's
    // class) that stands in its tab instead, so the user learns why the pane is missing. Empty:
    // the pane is left out with its tab.
    QString absentText;
    // A list the window's shares give room for its columns whole (see shownWhole()).
    bool wholeColumns = false;

    static YVQWindowPane own(const QString &id, const QString &title, YVQAppMainWinPos position, Maker make);
    // A pane of class T, made as T(window, parent, arguments...); on the left unless at() or a
    // window maker (YVQListWindow) places it elsewhere.
    template<class T, class... Args>
    static YVQWindowPane of(const QString &id, const QString &title, Args... arguments)
    {
        return own(id, title, YVQAppMainWinLeft, [arguments...](YVQAppMainWin *window, QWidget *parent) {
            return new T(window, parent, arguments...);
        });
    }
    static YVQWindowPane lent(const QString &id, const QString &title, YVQAppMainWinPos position,
                              const QString &lender, const QString &newCommand, const QString &deleteCommand,
                              const QVariantMap &lendArgs = QVariantMap());
    // A tab whose panes (those naming it as inside) stand side by side in a splitter (one above
    // the other when vertical). A group may stand inside another.
    static YVQWindowPane group(const QString &id, const QString &title, YVQAppMainWinPos position,
                               Qt::Orientation orientation = Qt::Horizontal);
    // A tab widget of its own whose panes (those naming it as inside) are its tabs under their
    // titles, the tab bar below them when asked; it stands in a position or inside a group.
    static YVQWindowPane tabs(const QString &id, const QString &title, YVQAppMainWinPos position,
                              bool tabBarBelow = false);
    YVQWindowPane in(const QString &groupId) const;
    YVQWindowPane at(YVQAppMainWinPos where) const;
    // With absentText set (see there).
    YVQWindowPane orSaying(const QString &text) const;
    // A list to choose from (the warehouses whose sheets the window shows, say), shown with every
    // column and no sideways scrolling: its side of the window takes at least its columns' width,
    // more than its share where needed, while the other side keeps at least its smallest size.
    YVQWindowPane shownWhole() const;
};

// A main window described: its panes in the order of their tabs, the selection links between
// them, and its rights code. The pane "ship" of links is the window's ship ({shipNo, shipName}).
struct YVQWindowSpec
{
    QString rightsCode;
    // The translation context of the panes' texts; empty: the window's class.
    QByteArray textContext;
    QList<YVQWindowPane> panes;
    QList<YVQPaneLink> links;
    // The ship on show goes to the ship's followers once the window is built.
    bool announceShip = false;
    // The shares of the left column against the right one, and of the upper right pane against
    // the lower one, kept whatever the window's size until the user moves the handle (0: as the
    // frame has them).
    int leftStretch = 0;
    int rightStretch = 0;
    int topStretch = 0;
    int bottomStretch = 0;
};

// A module main window built from a YVQWindowSpec: the derived class calls build() in its
// constructor. The kit makes the panes (a lent pane whose lender is absent is left out, with its
// links, and with its tab unless the pane says what stands there instead), puts each in its tab, connects the
// links, and asks the window's rights last. Lent panes go back to their lenders before the window's own panes
// go.
class YVQTCORE_EXPORT YVQPaneWindow : public YVQAppMainWin
{
    Q_OBJECT
public:
    explicit YVQPaneWindow(bool withShipPicker = false, QWidget *parent = nullptr);
    ~YVQPaneWindow() override;

    // The pane of that id; null when the window has none (a lender was absent).
    QWidget *pane(const QString &id) const;
    template<class T> T *pane(const QString &id) const { return qobject_cast<T *>(pane(id)); }
    // Brings the tab of that index at the position to the front, as a click on it does: the panes
    // there that others follow show their followers what they have chosen, a list reading itself
    // again, also when the tab is in front already. False, and nothing changes, when the position
    // has no tab of that index.
    bool showTab(YVQAppMainWinPos position, int index);

protected:
    void build(const YVQWindowSpec &spec);
    // Hands every lent pane back; the destructor does it too.
    void handBackLent();
    // The tab in front at the position changed: the panes there that others follow while shown
    // show their followers what they have chosen.
    void showFront(YVQAppMainWinPos position);

private:
    QWidget *makePane(const YVQWindowPane &spec, QWidget *parent);
    QWidget *absentPane(const YVQWindowPane &spec, QWidget *parent, const char *context);

    QMap<QString, QPointer<QWidget>> m_panes;
    QMap<YVQAppMainWinPos, QList<QPointer<QWidget>>> m_frontSources;
    std::vector<std::unique_ptr<YVQBorrow>> m_borrowed;
};

#endif

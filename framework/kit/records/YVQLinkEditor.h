#ifndef YVQLINKEDITOR_H
#define YVQLINKEDITOR_H

#include "YVQAppSubWin.h"
#include "yvqtcore_global.h"

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QStringList>

#include <functional>

class QAbstractItemView;
class YVQDtoModel;
class YVQDtoObject;
class YVQEditToolBar;
class YVQPaneRequest;
class YVQReply;

// What one link editor is: its owner, its items, its four requests and its texts. A module's
// named editors (the roles of a user, the menus of a company ...) are each one such description.
struct YVQLinkEditorSpec
{
    enum View { CheckTable, CheckTree };
    enum Propagation { NoPropagation, ToDescendants, ToDescendantsAndAncestors };

    // The class whose translation context the texts below belong to.
    QByteArray context;
    QString title;
    QString ownerLabel;
    bool hint = false; // "Please select the child types below:"
    View view = CheckTable;
    Propagation propagation = NoPropagation;
    QSize size = QSize(450, 600);

    // The module whose request mapping holds the four requests.
    QString module;
    // Links of the owner: request, its owner parameter (and fixed parameters besides), list key,
    // and the link record's item key and link number.
    QString linksRequest;
    QString ownerParam;
    QMap<QString, QString> linksParams;
    QString linksListKey;
    QString linkItemKey;
    QString linkNumber;
    // Candidates: request, its fixed parameters, list key, and the prototype (its key property is
    // the item key and the check box's column).
    QString candidatesRequest;
    QMap<QString, QString> candidatesParams;
    QString candidatesListKey;
    // With it, the candidates request carries the owner's key under this name as well (a server
    // that leaves out what the owner may not hold, such as the owner itself).
    QString candidatesOwnerParam;
    std::function<YVQDtoObject *()> prototype;
    // Saving: base names (the index is added to each request), the owner and item parameters of
    // an add, the link parameter of a delete.
    QString addRequest;
    QString addOwnerParam;
    QString addItemParam;
    QString deleteRequest;
    QString deleteParam;
    // With it, a delete carries the owner's key under this name as well (a link the server knows by
    // its owner and item rather than by a number of its own).
    QString deleteOwnerParam;
    // Texts (source texts, translated in the editor's class).
    QString nothingChanged;
    QString added;
    QString deleted;
    // With it, a candidates answer that is not a success warns with this text (the server's message
    // says nothing the user can act on) before the editor closes.
    QString noCandidates;
    // With them, the table's columns take these widths in pixels (a column past the list keeps its
    // default); without, they fit their contents.
    QList<int> columnWidths;
    // With it, a link whose item is not among the candidates is no longer wanted: every save that
    // sends anything removes it, and a save with no other change removes it alone.
    bool dropUnoffered = false;
};

// An editor of which items one owner holds: it loads the owner's links and every candidate,
// ticks the linked ones, and on Save sends one indexed delete per link whose item lost its tick and
// one indexed add per newly ticked item. Only links whose item the editor shows can be deleted, so
// links it cannot show (other roots, other trees) survive a save, unless the description drops
// them. A links or candidates answer that is not a success closes the editor with the server's
// message (or the description's text for missing candidates); without candidates to show it
// offers no Save and no Reset. Every reply of a save is counted; all successful, the editor closes
// and announces the change; any failure is reported with how many of the changes failed and every
// failed reply's message, the editor reloads the owner's links and stays open. Closed with ticks
// that differ from the owner's links, it asks whether to save them.
class YVQTCORE_EXPORT YVQLinkEditor : public YVQAppSubWin
{
    Q_OBJECT
    Q_PROPERTY(int winState READ winState)
public:
    YVQLinkEditor(YVQAppWinBase *owner, QWidget *parent, const QString &ownerKey, const QString &ownerText,
                  const YVQLinkEditorSpec &spec);
    ~YVQLinkEditor() override;

    int winState() const { return m_winState; }
    QAbstractItemView *view() const { return m_view; }
    YVQDtoModel *candidates() const { return m_model; }
    QStringList linkedKeys() const { return m_linkedKeys; }
    // Whether the ticks differ from the owner's links (closing then asks whether to save).
    bool getSaveOrNot() override;

signals:
    void updatedSignal();

public slots:
    void saveInfo() override;
    void resetInput();
    void reply(QString requestId, YVQReply *reply);
    void changeCheckBoxState(const QModelIndex &index);

private:
    void loadLinks();
    bool sendRequest(const QString &id, const QString &service, const QString &listKey,
                     const QMap<QString, QString> &params);
    void fillAssignedList(const QVariant &data);
    // Fills the candidates (a check table's rows on a worker), shows them and counts them loaded.
    void fillCandidateModel(const QVariant &data);
    void showCandidates(YVQDtoModel *model, bool filled);
    QStringList candidateKeys() const;
    void setLoadFlag(int bit);
    void setWinState(int state);
    void loadFailed(YVQReply *reply);
    void saveReply(bool add, YVQReply *reply);
    QString text(const QString &source) const;

    YVQLinkEditorSpec m_spec;
    QString m_ownerKey;
    YVQAppWinBase *m_owner = nullptr;
    YVQPaneRequest *m_requests = nullptr;
    YVQEditToolBar *m_toolBar = nullptr;
    QAbstractItemView *m_view = nullptr;
    YVQDtoModel *m_model = nullptr;
    int m_winState = 0;
    int m_loadFlags = 0;
    QStringList m_linkedKeys;
    QStringList m_linkNumbers;
    int m_pending = 0;
    int m_sent = 0;
    bool m_lastWasAdd = false;
    QStringList m_failures;
};

#endif

#ifndef FAMILYCONTRACT_H
#define FAMILYCONTRACT_H

#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"
#include "YVQWorkflow.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// What a family of record panes relies on, held against what the installation offers:
//
// - requests: each is a route of the server (group = the request's module, service = its mapping
//   key) that answers under the list key the family reads; a dialog's lookups and pick lists too;
// - rights: each toolbar action's right is declared under the family's window code (or, where the
//   right names begin with a prefix that is no window code, under some window);
// - texts: each text a pane of the family shows has a Chinese translation in that pane's context
//   (or the family's; a pick list's column titles in the picker's where it names one);
// - captions: no column title or field caption shows a property's program name, in either language;
// - fill: the record's sample reply fills the list's model (every column a property of the record)
//   and the model passes QAbstractItemModelTester; the records of a dialog's lookups and pick lists
//   have the properties they are keyed, named and shown by;
// - locks: each refusal of a workflow's command or a list's locked action holds on the server as
//   well (the route's "onlyWhile", a transition's moves: every status the client refuses the
//   server refuses, and where the client names statuses, every one of them the server refuses the
//   client refuses with its message), and every refusal text and "select first" warning has a
//   translation in both languages;
// - where made: a dialog's choices among records its company's users make in a window (a table's
//   "madeIn") say, while there are none, in which window they are made;
// - shared: a list of records shared by all companies, changed through system rights only, says so
//   (SharedByAllCompanies) to a user it offers nothing to change, and no other list does.
//
// Each check answers one line per mismatch, naming the family, so that a test lists them all.
class FamilyContract
{
public:
    struct Route
    {
        QString listKey;
        // The table the route reads and writes (empty: none).
        QString table;
        // What the route allows of a workflow's records (YVStandinServer::routes(), "locks").
        QVariantList locks;
        // Where the company's users make the rows of its table (the menu entry of the table's
        // "madeIn"); empty: rows a company starts with, or shares.
        QString madeIn;
        // Its table's rows are shared by all companies (no route keeps them to one).
        bool shared = false;
        // It needs a system right, which no company's own administrator holds.
        bool systemRight = false;
    };

    // routes: "group/service" -> what it answers; windows: window code -> its declared actions;
    // samples: record class -> one sample object as the server sends it.
    FamilyContract(const QHash<QString, Route> &routes, const QMap<QString, QStringList> &windows,
                   const QHash<QString, QJsonObject> &samples);
    ~FamilyContract();

    // Chinese translation files (*.qm) the panes' texts are looked up in.
    bool loadTranslations(const QStringList &files, QString *error);
    // The English ones, where the refusals' texts must be as well.
    bool loadEnglish(const QStringList &files, QString *error);

    QStringList requestProblems(const YVQFamilyRegistry::Entry &entry);
    QStringList rightProblems(const YVQFamilyRegistry::Entry &entry);
    QStringList textProblems(const YVQFamilyRegistry::Entry &entry);
    QStringList fillProblems(const YVQFamilyRegistry::Entry &entry);
    // Column titles and field captions that show, in English or Chinese, a property's program
    // name instead of words.
    QStringList captionProblems(const YVQFamilyRegistry::Entry &entry);
    static bool isRawName(const QString &shown, const QString &property);
    QStringList lockProblems(const YVQFamilyRegistry::Entry &entry);
    // The columns that the dialogs of the families let a user type into with different byte
    // limits: one line for each, naming every limit and the families that declare it.
    QStringList limitProblems(const QList<YVQFamilyRegistry::Entry> &entries) const;
    // The properties a dialog's lookups and pick fields name that their records lack.
    static QStringList choiceProblems(const QString &name, const YVQRecordFamily &f);
    // Complaints of QAbstractItemModelTester about a model, one line each.
    static QStringList modelProblems(QAbstractItemModel *model);

    // What has been held so far: the distinct requests ("group/service"), rights, and texts in
    // their contexts.
    int requestsChecked() const { return int(m_requests.size()); }
    int rightsChecked() const { return int(m_rights.size()); }
    int textsChecked() const { return int(m_texts.size()); }
    int locksChecked() const { return m_locks; }

private:
    bool translated(const char *context, const QString &source) const;
    // The problems of one command's refusals against its route (what: the command, for the lines).
    QStringList refusalProblems(const QString &name, const QString &what, const YVQRequestSpec &request,
                                const QString &module, const QString &right,
                                const QMap<QString, QString> &params, const QList<YVQRefusal> &refusals,
                                const QStringList &declared, bool greys);
    QStringList untranslated(const QString &name, const QByteArray &context, const QStringList &texts);

    QHash<QString, Route> m_routes;
    QMap<QString, QStringList> m_windows;
    QHash<QString, QJsonObject> m_samples;
    QList<std::shared_ptr<QTranslator>> m_translators;
    QList<std::shared_ptr<QTranslator>> m_english;
    int m_locks = 0;
    QSet<QString> m_requests;
    QSet<QString> m_rights;
    QSet<QString> m_texts;
};

#endif

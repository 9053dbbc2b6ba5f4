/*
 * Checks record families against the server's route table, the declared rights, sample replies and
 * the translation files, and returns the disagreements as lines of text. Each pane of an entry is
 * reduced to a role, and the role picks the requests, texts and captions looked at. Translators
 * have to be loaded before the text and lock checks, or every text these meet counts as
 * untranslated. The checks also add to tallies of requests, rights, texts and locks that grow from
 * entry to entry. limitProblems() takes all entries together, as it compares families with one
 * another.
 */
#include "FamilyContract.h"

#include "YVQLineInput.h"
#include "YVQMemoInput.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQRecordFamily.h"
#include "YVQRecordListPane.h"

#include <YVQDtoModel.h>
#include <YVQDtoObject.h>

#include <QAbstractItemModelTester>
#include <QMetaObject>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>

namespace {

// What a pane does with a family. Other is a pane of none of the kit's record kinds; it yields no
// requests, texts or captions.
enum class Role { List, Detail, Dialog, Other };

// Goes by class ancestry in the meta-object, so a module's subclass of a kit pane has that pane's
// role and no widget has to be made.
Role roleOf(const QMetaObject *pane)
{
    if (pane->inherits(&YVQRecordListPane::staticMetaObject))
        return Role::List;
    if (pane->inherits(&YVQRecordDetailPane::staticMetaObject))
        return Role::Detail;
    if (pane->inherits(&YVQRecordDialog::staticMetaObject))
        return Role::Dialog;
    return Role::Other;
}

// The requests a pane of the role sends from the family.
QList<YVQRequestSpec> requestsOf(const YVQRecordFamily &f, Role role)
{
    QList<YVQRequestSpec> all;
    switch (role) {
    case Role::List:
        all = {f.listGet, f.listDelete};
        break;
    case Role::Detail:
        all = {f.detailGet};
        break;
    case Role::Dialog:
        all = {f.dialogGet, f.dialogAdd, f.dialogEdit};
        // The lookups it sends before it loads, and the pick lists of its pick fields.
        for (const YVQFieldSpec &field : f.inputs)
            all << field.lookup.request << field.pick.request;
        break;
    case Role::Other:
        break;
    }
    // Inputs without a lookup or pick list, and families without, say, a delete, contribute empty
    // requests; left in, they would be reported as unknown routes.
    all.removeIf([](const YVQRequestSpec &r) { return r.isEmpty(); });
    return all;
}

// A text and the context it is translated in (empty: the pane's).
struct Text
{
    QByteArray context;
    QString source;
};

// The texts a pane of the role shows from the family (source texts, as the family holds them).
QList<Text> textsOf(const YVQRecordFamily &f, Role role)
{
    // own holds texts that bring their context; those gathered in texts get an empty one below,
    // which means the pane's.
    QList<Text> own;
    QStringList texts;
    switch (role) {
    case Role::List: {
        for (const YVQColumnSpec &column : f.columns)
            texts << column.title;
        // A list that names no columns takes them from its record. A property without an alias
        // gives an empty title, which the filter at the end drops.
        if (f.columns.isEmpty() && f.record) {
            // The record's own column titles.
            const std::unique_ptr<YVQDtoObject> record(f.record());
            if (record) {
                const QMap<QString, QString> titles = record->getPropertyAlias();
                for (const QString &property : record->getShowProperties())
                    texts << titles.value(property);
            }
        }
        // A toolbar action of the pane's own is named by an identifier ("COPY"); the panes give
        // those their captions themselves, so the names are no texts of the family.
        texts << f.selectToEdit << f.selectToEditDetail << f.selectToDelete << f.deleteQuestion << f.deleted;
        break;
    }
    case Role::Detail:
        texts << f.detailFailure;
        for (const YVQFieldSpec &field : f.detailFields)
            texts << field.caption;
        break;
    case Role::Dialog:
        texts << f.addTitle << f.copyTitle << f.editTitle << f.added << f.edited;
        for (const YVQFieldSpec &field : f.inputs)
            texts << field.caption << field.statusTip << field.lookup.whereMade;
        for (const YVQCheckSpec &check : f.checks)
            texts << check.text << check.detail;
        // A pick list's column titles, in the picker's context when it names one.
        for (const YVQFieldSpec &field : f.inputs) {
            for (const YVQColumnSpec &column : field.pick.columns)
                own.append({field.pick.textContext, column.title});
            own.append({field.pick.textContext, field.pick.whereMade});
        }
        break;
    case Role::Other:
        break;
    }
    for (const QString &text : std::as_const(texts))
        own.append({QByteArray(), text});
    QList<Text> out;
    // The same source in two contexts stays twice, as each needs its own translation; empty texts
    // and exact repeats go.
    for (const Text &text : std::as_const(own)) {
        const bool seen = std::any_of(out.cbegin(), out.cend(), [&](const Text &t) {
            return t.context == text.context && t.source == text.source;
        });
        if (!text.source.isEmpty() && !seen)
            out.append(text);
    }
    return out;
}

// A caption a pane shows over a property: a column title, a field's caption.
struct Caption
{
    QByteArray context; // empty: the pane's
    QString source;
    QString property;
    bool list = false; // a list column shows its property's name when it has no title
};

// Unlike textsOf(), this keeps empty and repeated captions: each is judged against the property
// under it, and a list column without a title shows that property's name.
QList<Caption> captionsOf(const YVQRecordFamily &f, Role role)
{
    QList<Caption> out;
    switch (role) {
    case Role::List:
        for (const YVQColumnSpec &column : f.columns)
            out.append({QByteArray(), column.title, column.property, true});
        if (f.columns.isEmpty() && f.record) {
            const std::unique_ptr<YVQDtoObject> record(f.record());
            if (record) {
                const QMap<QString, QString> titles = record->getPropertyAlias();
                for (const QString &property : record->getShowProperties())
                    out.append({QByteArray(), titles.value(property), property, true});
            }
        }
        break;
    case Role::Detail:
        for (const YVQFieldSpec &field : f.detailFields)
            out.append({QByteArray(), field.caption, field.property});
        break;
    case Role::Dialog:
        for (const YVQFieldSpec &field : f.inputs) {
            // list stays false here, so an empty caption means no caption, while an untitled
            // column of the pick list below shows its property's name.
            out.append({QByteArray(), field.caption, field.property});
            for (const YVQColumnSpec &column : field.pick.columns)
                out.append({field.pick.textContext, column.title, column.property, true});
        }
        break;
    case Role::Other:
        break;
    }
    return out;
}

} // namespace

bool FamilyContract::isRawName(const QString &shown, const QString &property)
{
    // A name written as program code writes one ("WhsKeepPlace", "portName"), or the property's
    // own name spaced out but not made a caption ("whs No" for whsNo; "Ship No" is a caption).
    static const QRegularExpression codeName(QStringLiteral("^[A-Za-z][a-z0-9]*(?:[A-Z][a-z0-9]+)+$"));
    // The equality catches one-word names ("name" over name), which the pattern misses because it
    // wants a second hump. "portName" matches as port plus Name; "Port" and "Port Name" do not,
    // the one for want of a hump, the other for its space.
    if (shown == property || codeName.match(shown).hasMatch())
        return true;
    // Spaces, dots and underscores go before the comparison: "whs No" becomes whsNo and is raw
    // over whsNo, and so is "whs_no", as case is ignored. "Ship No" also equals shipNo without its
    // space, but its capital first letter lets it pass.
    QString compact = shown;
    compact.remove(QRegularExpression(QStringLiteral("[\\s._]")));
    return !shown.isEmpty() && shown.at(0).isLower() && compact.compare(property, Qt::CaseInsensitive) == 0;
}

namespace {

// The properties a record made by the function lacks, of those named.
QStringList missingProperties(const std::function<YVQDtoObject *()> &record, const QStringList &properties)
{
    const std::unique_ptr<YVQDtoObject> made(record());
    QStringList missing;
    for (const QString &property : properties) {
        // An empty name is a property the family does not use, so it is not missing.
        if (!property.isEmpty() && made->metaObject()->indexOfProperty(property.toLatin1().constData()) < 0)
            missing << property;
    }
    return missing;
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Collects the warnings a model tester writes while it looks at a model.
QStringList *g_complaints = nullptr;
// The handler in force before, put back after the look. Qt takes a plain function as message
// handler, with no room for an object, so both values are globals.
QtMessageHandler g_previous = nullptr;

// While a list is set, warnings and worse go into it and not to the log; debug and info messages
// still go to the previous handler. As the list is global, looks at models must not overlap.
void collectComplaint(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (g_complaints && type != QtDebugMsg && type != QtInfoMsg)
        g_complaints->append(message);
    else if (g_previous)
        g_previous(type, context, message);
}

} // namespace

// Routes are keyed "module/service", windows give the rights declared under each, and samples hold
// a reply record by the record's class name. The checks look all of them up by exact text.
FamilyContract::FamilyContract(const QHash<QString, Route> &routes, const QMap<QString, QStringList> &windows,
                               const QHash<QString, QJsonObject> &samples)
    : m_routes(routes)
    , m_windows(windows)
    , m_samples(samples)
{}

FamilyContract::~FamilyContract() = default;

// Adds the files in order, and that order counts: captionProblems() shows the first translation
// found. At a file that does not load, those before it stay loaded and the error names the file.
bool FamilyContract::loadTranslations(const QStringList &files, QString *error)
{
    for (const QString &file : files) {
        auto translator = std::make_shared<QTranslator>();
        if (!translator->load(file)) {
            *error = QStringLiteral("cannot load %1").arg(file);
            return false;
        }
        m_translators.append(translator);
    }
    return true;
}

// Kept apart from the Chinese so that a text can be found missing in one language and present in
// the other.
bool FamilyContract::loadEnglish(const QStringList &files, QString *error)
{
    for (const QString &file : files) {
        auto translator = std::make_shared<QTranslator>();
        if (!translator->load(file)) {
            *error = QStringLiteral("cannot load %1").arg(file);
            return false;
        }
        m_english.append(translator);
    }
    return true;
}

// One translator that knows the text in exactly this context is enough. A translator answers an
// unknown text with an empty one, so an entry with an empty translation counts as none.
bool FamilyContract::translated(const char *context, const QString &source) const
{
    const QByteArray text = source.toUtf8();
    for (const auto &translator : m_translators) {
        if (!translator->translate(context, text.constData()).isEmpty())
            return true;
    }
    return false;
}

// Compares the family's requests with the server's route table, then its claims about shared
// records and about where choices are made. The routes met are added to m_requests.
QStringList FamilyContract::requestProblems(const YVQFamilyRegistry::Entry &entry)
{
    QStringList problems;
    const YVQRecordFamily f = entry.family();
    QSet<QString> seen;
    for (const QMetaObject *pane : entry.panes) {
        for (const YVQRequestSpec &request : requestsOf(f, roleOf(pane))) {
            // A request without a service of its own goes by its id: module sys with id X gives
            // "sys/X". The other checks spell out the same rule, and it must stay the same in all
            // of them.
            const QString route = f.moduleOf(request) + QLatin1Char('/') +
                                  (request.service.isEmpty() ? request.id : request.service);
            // Panes of one family may share a request; it is reported once per family.
            if (seen.contains(route))
                continue;
            seen.insert(route);
            m_requests.insert(route);
            if (!m_routes.contains(route)) {
                problems << QStringLiteral("%1: request %2 (%3) is no route of the server")
                                .arg(entry.name, request.id, route);
            } else if (!request.listKey.isEmpty() && m_routes.value(route).listKey != request.listKey) {
                problems << QStringLiteral("%1: request %2 reads %3, the server answers under %4")
                                .arg(entry.name, request.id, quoted(request.listKey),
                                     quoted(m_routes.value(route).listKey));
            }
        }
    }
    // A list of records every company shares, changed through system rights only, tells a user it
    // offers nothing to change why.
    const auto routeOf = [&](const YVQRequestSpec &request) {
        return m_routes.value(f.moduleOf(request) + QLatin1Char('/') +
                              (request.service.isEmpty() ? request.id : request.service));
    };
    const bool listed = std::any_of(entry.panes.cbegin(), entry.panes.cend(),
                                    [](const QMetaObject *pane) { return roleOf(pane) == Role::List; });
    // Without a known list route there is no telling whether the records are shared; an unknown
    // one has been reported above.
    const bool listRoute = !f.listGet.isEmpty() &&
                           m_routes.contains(f.moduleOf(f.listGet) + QLatin1Char('/') +
                                             (f.listGet.service.isEmpty() ? f.listGet.id : f.listGet.service));
    if (listed && listRoute) {
        // One system right among add, edit and delete is enough; empty requests do not count.
        bool systemChanges = false;
        for (const YVQRequestSpec &change : {f.dialogAdd, f.dialogEdit, f.listDelete})
            systemChanges = systemChanges || (!change.isEmpty() && routeOf(change).systemRight);
        // Both must hold: shared records that are not changed through system rights need no note.
        // The flag is then checked both ways, missing where it is due and set where it is not.
        const bool shared = routeOf(f.listGet).shared && systemChanges;
        if (shared && !f.has(YVQRecordFamily::SharedByAllCompanies))
            problems << QStringLiteral("%1: its records are shared by all companies and changed through system "
                                       "rights: the list says so (SharedByAllCompanies)")
                            .arg(entry.name);
        else if (!shared && f.has(YVQRecordFamily::SharedByAllCompanies))
            problems << QStringLiteral("%1: says its records are shared by all companies, which they are not")
                            .arg(entry.name);
    }
    // Choices among records the company's users make in a window of their own (the table's
    // "madeIn"): a dialog offering none of them says where they are made.
    for (const QMetaObject *pane : entry.panes) {
        // The inputs belong to the family and not to the pane, so the break below stops after the
        // first dialog; a second would repeat the same problems.
        if (roleOf(pane) != Role::Dialog)
            continue;
        for (const YVQFieldSpec &field : f.inputs) {
            for (const auto &[request, whereMade] : {std::make_pair(field.lookup.request, field.lookup.whereMade),
                                                     std::make_pair(field.pick.request, field.pick.whereMade)}) {
                if (request.isEmpty())
                    continue;
                const Route r = m_routes.value(f.moduleOf(request) + QLatin1Char('/') +
                                               (request.service.isEmpty() ? request.id : request.service));
                if (!r.madeIn.isEmpty() && whereMade.isEmpty())
                    problems << QStringLiteral("%1: the choices of %2 are %3, made in a window (%4): the dialog "
                                               "says where while there are none (madeIn())")
                                    .arg(entry.name, quoted(field.property), r.table, r.madeIn);
            }
        }
        break;
    }
    return problems;
}

// Compares the families with one another, so it takes all entries at once. A column typed in two
// dialogs should have one byte limit; otherwise a value accepted in one could be too long in the
// other.
QStringList FamilyContract::limitProblems(const QList<YVQFamilyRegistry::Entry> &entries) const
{
    // table.column -> limit -> the families whose dialogs declare it (0: no limit)
    QMap<QString, QMap<int, QStringList>> limits;
    for (const YVQFamilyRegistry::Entry &entry : entries) {
        const YVQRecordFamily f = entry.family();
        // The tables the dialog saves to, found through the add and edit routes, each once. A
        // family whose save routes name no table adds no limits.
        QStringList tables;
        for (const YVQRequestSpec &save : {f.dialogAdd, f.dialogEdit}) {
            const QString route =
                f.moduleOf(save) + QLatin1Char('/') + (save.service.isEmpty() ? save.id : save.service);
            const QString table = m_routes.value(route).table;
            if (!save.isEmpty() && !table.isEmpty() && !tables.contains(table))
                tables << table;
        }
        for (const YVQFieldSpec &field : f.inputs) {
            // Values that are not saved or cannot be typed have no limit to agree on.
            if (field.unsaved || field.alwaysReadOnly || field.property.isEmpty())
                continue;
            // The input is made because its class tells the kind of field; limits are compared for
            // line and memo inputs, and other kinds are passed over.
            const std::unique_ptr<YVQInput> input = field.makeInput();
            if (!dynamic_cast<YVQLineInput *>(input.get()) && !dynamic_cast<YVQMemoInput *>(input.get()))
                continue;
            for (const QString &table : std::as_const(tables)) {
                // The inner map is keyed by limit: if A and C limit a column to 50 and B to 60, it
                // holds 50 with A and C, and 60 with B. A field counts for every table the dialog
                // saves to.
                QStringList &families = limits[table + QLatin1Char('.') + field.property][field.byteLimit];
                if (!families.contains(entry.name))
                    families << entry.name;
            }
        }
    }
    QStringList problems;
    for (auto column = limits.cbegin(); column != limits.cend(); ++column) {
        // A single limit means that the families agree, however many there are.
        if (column.value().size() < 2)
            continue;
        // The map runs in ascending order, so 0, written "no limit", comes first.
        QStringList each;
        for (auto limit = column.value().cbegin(); limit != column.value().cend(); ++limit)
            each << QStringLiteral("%1 in %2")
                        .arg(limit.key() > 0 ? QString::number(limit.key()) : QStringLiteral("no limit"),
                             limit.value().join(QStringLiteral(", ")));
        problems << QStringLiteral("%1 is typed with different limits: %2")
                        .arg(column.key(), each.join(QStringLiteral("; ")));
    }
    return problems;
}

// Checks that the right behind each toolbar action of a list pane is declared under a window, and
// adds it to m_rights.
QStringList FamilyContract::rightProblems(const YVQFamilyRegistry::Entry &entry)
{
    QStringList problems;
    const YVQRecordFamily f = entry.family();
    for (const QMetaObject *pane : entry.panes) {
        if (roleOf(pane) != Role::List)
            continue;
        for (const QString &action : f.toolbarLayout()) {
            const QString right = f.rightName(action);
            if (action == QLatin1String(YVQRecordListPane::Separator) || right.isEmpty())
                continue;
            m_rights.insert(right);
            // When the family's window is known, the right must be under that very window; being
            // declared elsewhere does not help. The looser search below is for the other case
            // only.
            if (m_windows.contains(f.rightsWindow)) {
                if (!m_windows.value(f.rightsWindow).contains(right))
                    problems << QStringLiteral("%1: the right %2 of %3 is not declared under the window %4")
                                    .arg(entry.name, right, pane->className(), f.rightsWindow);
                continue;
            }
            // Right names that begin with a prefix of the module's own ("EQU_BASICINFO_LIST_ADD")
            // are declared under the windows that show the pane, which the family does not know.
            bool declared = false;
            for (const QStringList &actions : std::as_const(m_windows))
                declared = declared || actions.contains(right);
            if (!declared)
                problems << QStringLiteral("%1: the right %2 of %3 is declared under no window")
                                .arg(entry.name, right, pane->className());
        }
    }
    return problems;
}

// Each pane's texts are looked up in the Chinese translators only. A text met goes into m_texts as
// "context|source", so the same words in two contexts count twice.
QStringList FamilyContract::textProblems(const YVQFamilyRegistry::Entry &entry)
{
    QStringList problems;
    const YVQRecordFamily f = entry.family();
    for (const QMetaObject *pane : entry.panes) {
        for (const Text &text : textsOf(f, roleOf(pane))) {
            const QByteArray context =
                text.context.isEmpty() ? f.textContextIn(pane->className()) : text.context;
            m_texts.insert(QString::fromLatin1(context) + QLatin1Char('|') + text.source);
            if (!translated(context.constData(), text.source))
                problems << QStringLiteral("%1: %2 has no Chinese translation in the context %3")
                                .arg(entry.name, quoted(text.source), QString::fromLatin1(context));
        }
    }
    return problems;
}

// Judges the caption as the user would see it, in both languages, so an entry that is merely
// present is not enough: a translation that repeats a code name is reported as well.
QStringList FamilyContract::captionProblems(const YVQFamilyRegistry::Entry &entry)
{
    QStringList problems;
    const YVQRecordFamily f = entry.family();
    // The first translator with an entry wins; without one the source text itself is shown, as Qt
    // does.
    const auto shownIn = [](const QList<std::shared_ptr<QTranslator>> &language, const char *context,
                            const QString &source) {
        const QByteArray text = source.toUtf8();
        for (const auto &translator : language) {
            const QString translation = translator->translate(context, text.constData());
            if (!translation.isEmpty())
                return translation;
        }
        return source;
    };
    for (const QMetaObject *pane : entry.panes) {
        for (const Caption &caption : captionsOf(f, roleOf(pane))) {
            if (caption.source.isEmpty() && !caption.list)
                continue; // a field without a caption (a check box naming itself)
            const QByteArray context =
                caption.context.isEmpty() ? f.textContextIn(pane->className()) : caption.context;
            // A list column without a title shows its property's name, which isRawName() catches
            // by equality, so such a column is reported in both languages.
            const QString english =
                caption.source.isEmpty() ? caption.property : shownIn(m_english, context, caption.source);
            const QString chinese =
                caption.source.isEmpty() ? caption.property : shownIn(m_translators, context, caption.source);
            QStringList languages;
            if (isRawName(english, caption.property))
                languages << QStringLiteral("English");
            if (isRawName(chinese, caption.property))
                languages << QStringLiteral("Chinese");
            // One line covers both languages. It quotes the English caption when that is raw, and
            // the Chinese only when it alone is.
            if (!languages.isEmpty())
                problems << QStringLiteral("%1: %2 shows %3 over %4 in %5 (context %6)")
                                .arg(entry.name, pane->className(),
                                     quoted(languages.first() == QLatin1String("English") ? english : chinese),
                                     caption.property, languages.join(QStringLiteral(" and ")),
                                     QString::fromLatin1(context));
        }
    }
    return problems;
}

// Fills a list model from a sample reply and has Qt's tester look at it. Dialog panes get their
// choices checked first, before the early returns for families without a list, a record or a
// sample.
QStringList FamilyContract::fillProblems(const YVQFamilyRegistry::Entry &entry)
{
    const YVQRecordFamily f = entry.family();
    QStringList problems;
    bool listed = false;
    for (const QMetaObject *pane : entry.panes) {
        listed = listed || roleOf(pane) == Role::List;
        if (roleOf(pane) == Role::Dialog)
            problems << choiceProblems(entry.name, f);
    }
    if (!listed)
        return problems;
    const std::unique_ptr<YVQDtoObject> prototype(
        YVQRecordListPane::prototypeOf(f, [](const QString &source) { return source; }));
    if (!prototype)
        return problems << QStringLiteral("%1: the family makes no record").arg(entry.name);
    const QString className = QLatin1String(prototype->metaObject()->className());
    // A sample is found by the C++ class name, so renaming a record class calls for its sample to
    // be renamed as well.
    if (!m_samples.contains(className))
        return problems << QStringLiteral("%1: the record %2 has no sample reply").arg(entry.name, className);

    // The record drops a shown property it lacks: its column would silently go missing.
    QStringList properties;
    for (const YVQColumnSpec &column : f.columns)
        properties << column.property;
    // A list without a key (its pages carry no sort key) names none.
    if (!prototype->getKeyProperty().isEmpty())
        properties << prototype->getKeyProperty();
    properties << f.bound;
    // A key that is also a column would otherwise be reported twice.
    properties.removeDuplicates();
    for (const QString &property : std::as_const(properties)) {
        if (prototype->metaObject()->indexOfProperty(property.toLatin1().constData()) < 0)
            problems << QStringLiteral("%1: %2 is no property of the record %3")
                            .arg(entry.name, quoted(property), className);
    }

    // Three rows of the sample, their keys told apart.
    QVariantList rows;
    for (int row = 0; row < 3; ++row) {
        QVariantMap record = m_samples.value(className).toVariantMap();
        const QString key = prototype->getKeyProperty();
        // Only text keys are changed: P1 becomes P10, P11 and P12. Keys of another type stay equal
        // in all three rows, and a record without a key property is left as it is, since an empty
        // name finds no text.
        if (record.value(key).typeId() == QMetaType::QString)
            record.insert(key, QString(record.value(key).toString() + QString::number(row)));
        rows << record;
    }
    QVariant data(rows);
    // Declared after the prototype it is given, so it is destroyed first.
    YVQDtoModel model(nullptr, prototype.get());
    // A list that did not take all three rows ends the check, since what follows would look at a
    // model without its data.
    if (!model.fillDataToList(&data) || model.rowCount() != rows.size()) {
        problems << QStringLiteral("%1: the sample of %2 does not fill the list").arg(entry.name, className);
        return problems;
    }
    if (model.columnCount() != prototype->getShowProperties().size())
        problems << QStringLiteral("%1: the list shows %2 columns of %3")
                        .arg(entry.name)
                        .arg(model.columnCount())
                        .arg(prototype->getShowProperties().size());
    for (const QString &complaint : modelProblems(&model))
        problems << entry.name + QStringLiteral(": ") + complaint;
    return problems;
}

QStringList FamilyContract::choiceProblems(const QString &name, const YVQRecordFamily &f)
{
    // A combo filled from records that lack its key or name property stays empty or saves nothing;
    // a pick list loses the columns its record lacks.
    QStringList problems;
    for (const YVQFieldSpec &field : f.inputs) {
        if (field.lookup.record) {
            const QStringList missing =
                missingProperties(field.lookup.record, {field.lookup.keyProperty, field.lookup.nameProperty,
                                                        field.lookup.filterProperty});
            for (const QString &property : missing)
                problems << QStringLiteral("%1: the choices of %2 name %3, no property of their record")
                                .arg(name, quoted(field.property), quoted(property));
        }
        if (field.pick.isPickField() && field.pick.record) {
            QStringList named = {field.pick.keyProperty, field.pick.nameProperty};
            for (const YVQColumnSpec &column : field.pick.columns)
                named << column.property;
            // The key or name may be a column as well; this keeps it to one problem.
            named.removeDuplicates();
            for (const QString &property : missingProperties(field.pick.record, named))
                problems << QStringLiteral("%1: the picker of %2 names %3, no property of its record")
                                .arg(name, quoted(field.property), quoted(property));
        }
    }
    return problems;
}

// Returns what Qt's model tester complains of. The list is set before the handler is installed and
// cleared after the old one is back, so the collector has a list for as long as it is installed.
QStringList FamilyContract::modelProblems(QAbstractItemModel *model)
{
    QStringList complaints;
    g_complaints = &complaints;
    g_previous = qInstallMessageHandler(collectComplaint);
    {
        // The tester does its checks in its constructor; in Warning mode it logs a failed one
        // instead of aborting. The inner block ends it before the old handler returns.
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    qInstallMessageHandler(g_previous);
    g_complaints = nullptr;
    return complaints;
}

namespace {

// What a route allows a user acting with the right and the parameters: the statuses of its locks
// (a transition's moves, an "onlyWhile"), and the rows it refuses by another column.
struct Allowed
{
    // True when the route has locks at all, even if none applies to this right; it tells a route
    // without locks from one that allows nothing here.
    bool locked = false;
    QSet<QString> statuses;
    QSet<QPair<QString, QString>> refusedWhere;
};

// Joins the locks that apply into one answer: a status that one of them allows is allowed, and
// their refused rows are added up. A lock for another right or another parameter value is passed
// over.
Allowed allowedBy(const FamilyContract::Route &route, const QString &right, const QMap<QString, QString> &params)
{
    Allowed a;
    a.locked = !route.locks.isEmpty();
    for (const QVariant &v : route.locks) {
        const QVariantMap lock = v.toMap();
        const QString needed = lock.value(QStringLiteral("right")).toString();
        if (!needed.isEmpty() && needed != right)
            continue;
        // "choose" names a parameter and "when" the values for which the lock applies. With
        // choose=op and when=[close], a request sending op=close is judged by it, and one sending
        // op=open or no op is not.
        const QString choose = lock.value(QStringLiteral("choose")).toString();
        if (!choose.isEmpty() && !lock.value(QStringLiteral("when")).toStringList().contains(params.value(choose)))
            continue;
        for (const QString &status : lock.value(QStringLiteral("statuses")).toStringList())
            a.statuses.insert(status);
        for (const QVariant &r : lock.value(QStringLiteral("refuseWhen")).toList()) {
            const QVariantMap refusal = r.toMap();
            a.refusedWhere.insert({refusal.value(QStringLiteral("column")).toString(),
                                   refusal.value(QStringLiteral("equals")).toString()});
        }
    }
    return a;
}

// A refusal that names no property is about the status.
bool ofStatus(const YVQRefusal &r)
{
    return r.property.isEmpty();
}

} // namespace

// Stricter than textProblems(): a text needs a Chinese and an English entry, and the problem says
// which is lacking.
QStringList FamilyContract::untranslated(const QString &name, const QByteArray &context, const QStringList &texts)
{
    QStringList problems;
    for (const QString &source : texts) {
        if (source.isEmpty())
            continue;
        const QByteArray text = source.toUtf8();
        m_texts.insert(QString::fromLatin1(context) + QLatin1Char('|') + source);
        const bool chinese = translated(context.constData(), source);
        const bool english = std::any_of(m_english.cbegin(), m_english.cend(), [&](const auto &t) {
            return !t->translate(context.constData(), text.constData()).isEmpty();
        });
        if (!chinese || !english)
            problems << QStringLiteral("%1: %2 has %3 in the context %4")
                            .arg(name, quoted(source),
                                 !chinese && !english ? QStringLiteral("no Chinese translation nor English entry")
                                 : !chinese           ? QStringLiteral("no Chinese translation")
                                                      : QStringLiteral("no English entry"),
                                 QString::fromLatin1(context));
    }
    return problems;
}

// Sets what the client refuses against what the server's locks allow, for one command and one
// request, in both directions: the client must not refuse what the server accepts, and must have
// its own message for what the server refuses. Statuses and other columns are compared apart.
// right and params pick the locks that apply; declared adds statuses the refusals do not name;
// greys drops the second direction for statuses only.
QStringList FamilyContract::refusalProblems(const QString &name, const QString &what, const YVQRequestSpec &request,
                                            const QString &module, const QString &right,
                                            const QMap<QString, QString> &params,
                                            const QList<YVQRefusal> &refusals, const QStringList &declared,
                                            bool greys)
{
    QStringList problems;
    const QString route = module + QLatin1Char('/') + (request.service.isEmpty() ? request.id : request.service);
    if (!m_routes.contains(route))
        return problems; // the request check names it
    ++m_locks;
    const Allowed allowed = allowedBy(m_routes.value(route), right, params);
    bool byStatus = false;
    // The statuses to try: the declared ones and those the refusals mention. Being named here does
    // not mean refused; refuses() decides that below.
    QSet<QString> named(declared.cbegin(), declared.cend());
    QSet<QPair<QString, QString>> where;
    for (const YVQRefusal &r : refusals) {
        if (r.fromList && !ofStatus(r))
            continue; // what must be chosen first: the client's alone
        if (ofStatus(r)) {
            byStatus = true;
            named.unite(QSet<QString>(r.values.cbegin(), r.values.cend()));
        } else if (r.rule == YVQRefusal::While) {
            // Only a While rule is set against the server's refusals, which are pairs of a column
            // and the value it equals; other rules on a property are not compared.
            for (const QString &value : r.values)
                where.insert({r.property, value});
        }
    }
    if (!byStatus && where.isEmpty())
        return problems; // the command leaves every status to the server
    if (!allowed.locked)
        return problems << QStringLiteral("%1: %2 is refused by status on the client, but %3 holds no lock")
                               .arg(name, what, route);
    const auto clientRefuses = [&refusals](const QString &status) {
        return std::any_of(refusals.cbegin(), refusals.cend(),
                           [&](const YVQRefusal &r) { return ofStatus(r) && r.refuses(status); });
    };
    // Statuses only the server knows are tried as well. A set has no fixed order, so they are
    // sorted to report alike on every run.
    QSet<QString> all = named;
    all.unite(allowed.statuses);
    QStringList sorted(all.cbegin(), all.cend());
    sorted.sort();
    // Say the route allows 10 and 20, and the client refuses 20 and 30. Status 10 passes both
    // tests, 20 is reported because the client stops what the server takes, and 30 agrees. Were 40
    // declared and not refused by the client, the second test would report it.
    for (const QString &status : std::as_const(sorted)) {
        if (byStatus && clientRefuses(status) && allowed.statuses.contains(status))
            problems << QStringLiteral("%1: %2 is refused in status %3 on the client, but %4 allows it")
                            .arg(name, what, status, route);
        // A command a Part greys says nothing: the server may refuse more than it greys.
        if (byStatus && !greys && named.contains(status) && !clientRefuses(status) &&
            !allowed.statuses.contains(status))
            problems << QStringLiteral("%1: %3 refuses %2 in status %4, the client sends it without its message")
                            .arg(name, what, route, status);
    }
    for (const auto &pair : std::as_const(where)) {
        if (!allowed.refusedWhere.contains(pair))
            problems << QStringLiteral("%1: %2 is refused where %3 is %4 on the client, but %5 does not refuse it")
                            .arg(name, what, pair.first, quoted(pair.second), route);
    }
    // The server may refuse by columns the client does not look at; those are left to the server,
    // so only columns named by the client's refusals are checked in this direction.
    QSet<QString> columns;
    for (const auto &pair : std::as_const(where))
        columns.insert(pair.first);
    // Of the rows the server refuses by another column, those of the columns the client reads.
    for (const auto &pair : std::as_const(allowed.refusedWhere)) {
        if (columns.contains(pair.first) && !where.contains(pair))
            problems << QStringLiteral("%1: %5 refuses %2 where %3 is %4, the client sends it without its message")
                            .arg(name, what, pair.first, quoted(pair.second), route);
    }
    return problems;
}

// Checks the texts and refusals of a workflow's transitions, then those of the list's locks. The
// statuses a workflow declares serve both parts, so the workflow has to be read first.
QStringList FamilyContract::lockProblems(const YVQFamilyRegistry::Entry &entry)
{
    QStringList problems;
    const YVQRecordFamily f = entry.family();
    // The first pane stands for the entry: its class gives the context where none is named, and
    // its role decides whether the locks are looked at.
    const QByteArray paneClass = entry.panes.isEmpty() ? QByteArray() : QByteArray(entry.panes.first()->className());
    const bool list = !entry.panes.isEmpty() && roleOf(entry.panes.first()) == Role::List;
    QStringList declared;
    if (entry.workflow) {
        const YVQWorkflow w = entry.workflow();
        for (const YVQStatusSpec &status : w.statuses)
            declared << status.code;
        const QByteArray context = w.textContext.isEmpty() ? paneClass : w.textContext;
        for (const YVQTransition &t : w.transitions) {
            // A transition that needs no row has no use for the select-first text; untranslated()
            // skips the empty string.
            QStringList texts{t.needsRow ? t.selectFirst : QString(), t.selectFirstDetail};
            for (const YVQRefusal &r : t.refusals)
                texts << r.message << r.detail;
            problems << untranslated(entry.name, context, texts);
            // Without a request, or with a run function of its own, a transition is not compared
            // with a route; its texts were checked all the same.
            if (t.request.isEmpty() || t.run)
                continue;
            problems << refusalProblems(entry.name, t.name, t.request, w.moduleOf(t.request), t.right, t.params,
                                        t.refusals, declared, t.greys);
        }
    }
    if (!list)
        return problems;
    for (const YVQLock &lock : f.locks) {
        const QByteArray context = lock.textContext.isEmpty() ? f.textContextIn(paneClass.constData()) : lock.textContext;
        QStringList texts{lock.selectFirst, lock.selectFirstDetail};
        for (const YVQRefusal &r : lock.refusals)
            texts << r.message << r.detail;
        problems << untranslated(entry.name, context, texts);
        // Deleting is guarded without being named: the list's delete request joins the guards of
        // the delete action's lock.
        QList<YVQRequestSpec> guards = lock.guards;
        if (lock.action == QLatin1String("YVQSYSACTION_DEL") && !f.listDelete.isEmpty())
            guards << f.listDelete;
        const bool byStatus = std::any_of(lock.refusals.cbegin(), lock.refusals.cend(),
                                          [](const YVQRefusal &r) { return ofStatus(r); });
        // A status refusal with no request behind it cannot be compared with the server, and the
        // loop below would pass it in silence.
        if (byStatus && guards.isEmpty())
            problems << QStringLiteral("%1: the lock of %2 guards no request of the server").arg(entry.name, lock.action);
        // No parameters are passed, so a server lock chosen by a parameter applies only if its
        // "when" holds an empty value. Where the status comes from the list, the workflow's codes
        // are left out, and the refusals and the route supply the statuses.
        for (const YVQRequestSpec &request : std::as_const(guards))
            problems << refusalProblems(entry.name, lock.action, request, f.moduleOf(request),
                                        f.rightName(lock.action), {}, lock.refusals,
                                        lock.statusFromList ? QStringList() : declared, lock.greys);
    }
    return problems;
}

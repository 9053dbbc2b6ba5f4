#include "FamilyContract.h"

#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"

#include <YVQDtoModel.h>
#include <YVQDtoObject.h>

#include <QAbstractItemModelTester>
#include <QMetaObject>
#include <QTranslator>

#include <algorithm>

namespace {

enum class Role { List, Detail, Dialog, Other };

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
    QList<Text> own;
    QStringList texts;
    switch (role) {
    case Role::List: {
        for (const YVQColumnSpec &column : f.columns)
            texts << column.title;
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
            texts << field.caption << field.statusTip;
        for (const YVQCheckSpec &check : f.checks)
            texts << check.text << check.detail;
        // A pick list's column titles, in the picker's context when it names one.
        for (const YVQFieldSpec &field : f.inputs) {
            for (const YVQColumnSpec &column : field.pick.columns)
                own.append({field.pick.textContext, column.title});
        }
        break;
    case Role::Other:
        break;
    }
    for (const QString &text : std::as_const(texts))
        own.append({QByteArray(), text});
    QList<Text> out;
    for (const Text &text : std::as_const(own)) {
        const bool seen = std::any_of(out.cbegin(), out.cend(), [&](const Text &t) {
            return t.context == text.context && t.source == text.source;
        });
        if (!text.source.isEmpty() && !seen)
            out.append(text);
    }
    return out;
}

// The properties a record made by the function lacks, of those named.
QStringList missingProperties(const std::function<YVQDtoObject *()> &record, const QStringList &properties)
{
    const std::unique_ptr<YVQDtoObject> made(record());
    QStringList missing;
    for (const QString &property : properties) {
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
QtMessageHandler g_previous = nullptr;

void collectComplaint(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (g_complaints && type != QtDebugMsg && type != QtInfoMsg)
        g_complaints->append(message);
    else if (g_previous)
        g_previous(type, context, message);
}

} // namespace

FamilyContract::FamilyContract(const QHash<QString, Route> &routes, const QMap<QString, QStringList> &windows,
                               const QHash<QString, QJsonObject> &samples)
    : m_routes(routes)
    , m_windows(windows)
    , m_samples(samples)
{}

FamilyContract::~FamilyContract() = default;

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

bool FamilyContract::translated(const char *context, const QString &source) const
{
    const QByteArray text = source.toUtf8();
    for (const auto &translator : m_translators) {
        if (!translator->translate(context, text.constData()).isEmpty())
            return true;
    }
    return false;
}

QStringList FamilyContract::requestProblems(const YVQFamilyRegistry::Entry &entry)
{
    QStringList problems;
    const YVQRecordFamily f = entry.family();
    QSet<QString> seen;
    for (const QMetaObject *pane : entry.panes) {
        for (const YVQRequestSpec &request : requestsOf(f, roleOf(pane))) {
            const QString route = f.moduleOf(request) + QLatin1Char('/') +
                                  (request.service.isEmpty() ? request.id : request.service);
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
    return problems;
}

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
    if (!m_samples.contains(className))
        return problems << QStringLiteral("%1: the record %2 has no sample reply").arg(entry.name, className);

    // The record drops a shown property it lacks: its column would silently go missing.
    QStringList properties;
    for (const YVQColumnSpec &column : f.columns)
        properties << column.property;
    properties << prototype->getKeyProperty() << f.bound;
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
        if (record.value(key).typeId() == QMetaType::QString)
            record.insert(key, QString(record.value(key).toString() + QString::number(row)));
        rows << record;
    }
    QVariant data(rows);
    YVQDtoModel model(nullptr, prototype.get());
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
            named.removeDuplicates();
            for (const QString &property : missingProperties(field.pick.record, named))
                problems << QStringLiteral("%1: the picker of %2 names %3, no property of its record")
                                .arg(name, quoted(field.property), quoted(property));
        }
    }
    return problems;
}

QStringList FamilyContract::modelProblems(QAbstractItemModel *model)
{
    QStringList complaints;
    g_complaints = &complaints;
    g_previous = qInstallMessageHandler(collectComplaint);
    {
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    qInstallMessageHandler(g_previous);
    g_complaints = nullptr;
    return complaints;
}

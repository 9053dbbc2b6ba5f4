/*
 * Builds the pick field for a picker by request and names what a save of it sends. A temporary
 * record object made by the picker's description carries the column titles, the shown columns and
 * the bound properties into the select. When the picker hands values back, a pick is passed to the
 * form under this field's property, and the form properties it fills are added to those saved.
 */
#include "YVQPickFieldInput.h"

#include "YVQInputForm.h"
#include "YVQSelect.h"

#include <YVQDtoObject.h>

#include <QCoreApplication>

#include <memory>

QWidget *YVQPickFieldInput::make(YVQInputForm &form)
{
    const YVQFieldPicker &spec = field().pick;
    std::unique_ptr<YVQDtoObject> prototype(spec.record ? spec.record() : nullptr);
    if (!prototype)
        return nullptr;
    prototype->setKeyProperty(spec.keyProperty);
    QStringList shown;
    QMap<QString, int> widths;
    // Starts from the record's own titles, so a column of the picker replaces just its own entry.
    QMap<QString, QString> titles = prototype->getPropertyAlias();
    for (const YVQColumnSpec &column : spec.columns) {
        shown.append(column.property);
        widths.insert(column.property, column.width);
        titles.insert(column.property, title(form, column.title));
    }
    prototype->setPropertyAlias(titles);
    if (shown.isEmpty())
        shown = QStringList{spec.keyProperty, spec.nameProperty};
    prototype->setShowProperties(shown);
    // Binds more than is shown, each added property once: columns code and name with key id, name
    // property name and a hand-back of price give code, name, id, price.
    QStringList bound = shown;
    for (const QString &property : {spec.keyProperty, spec.nameProperty}) {
        if (!bound.contains(property))
            bound.append(property);
    }
    for (auto it = spec.handBack.cbegin(); it != spec.handBack.cend(); ++it) {
        if (!bound.contains(it.key()))
            bound.append(it.key());
    }
    prototype->setBindProperties(bound);
    // The pick field sends through the owner window: its requests never touch the form's state.
    auto *select = new YVQSelect(form.ownerWindow(), form.formWidget(), spec.request.id, spec.request.listKey,
                                 form.moduleOf(spec.request), form.resolveParams(spec.params),
                                 prototype.get(), spec.keyProperty, spec.nameProperty);
    select->setColWidths(widths);
    if (!spec.whereMade.isEmpty())
        select->setEmptyText(title(form, spec.whereMade));
    if (!spec.handBack.isEmpty()) {
        // The lambda outlives make(), so it holds the form's address and a copy of the property
        // name; the form widget as context ends the connection with it.
        const QString property = field().property;
        YVQInputForm *to = &form;
        QObject::connect(select, &YVQSelect::itemPicked, form.formWidget(),
                         [to, property](const QVariantMap &values) { to->takePick(property, values); });
    }
    return select;
}

QStringList YVQPickFieldInput::savedProperties() const
{
    // What a pick hands back is saved with the picked key.
    return YVQInput::savedProperties() + field().pick.handBack.values();
}

const YVQFieldPicker *YVQPickFieldInput::picker() const
{
    return &field().pick;
}

QString YVQPickFieldInput::title(YVQInputForm &form, const QString &source) const
{
    const YVQFieldPicker &spec = field().pick;
    if (spec.textContext.isEmpty() || source.isEmpty())
        return form.text(source);
    return QCoreApplication::translate(spec.textContext.constData(), source.toUtf8().constData());
}

#include "YVQComboInput.h"

#include "YVQInputForm.h"

#include "YVQComboBox.h"

#include <YVQDtoModel.h>
#include <YVQDtoObject.h>

#include <algorithm>
#include <memory>

QWidget *YVQComboInput::make(YVQInputForm &form)
{
    auto *combo = new YVQComboBox(form.formWidget());
    // Its choices mostly arrive after the form has been laid out: it then takes the width of the
    // longest, so that none is shown cut, short of a choice too long for any dialog to stay on the
    // screen (the box's cap), which it elides.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    if (field().shortBox)
        combo->setWidthInCharacters(20);
    return combo;
}

const YVQLookupSpec *YVQComboInput::lookup() const
{
    return field().lookup.isEmpty() ? nullptr : &field().lookup;
}

bool YVQComboInput::takeChoices(YVQInputForm &form, const QVariant &answer)
{
    const YVQFieldSpec &spec = field();
    m_answer = answer;
    const QVariant offered = offeredChoices(spec.lookup, answer);
    m_offered = offered.toList();
    m_answered = true;
    if (!fill(widget(), spec.lookup, offered))
        return false;
    // A choice is made once the choices are there: the preselected one, or the default, or the
    // first.
    if (!spec.lookup.preselect.isEmpty())
        setValue(spec.lookup.preselect);
    if (!spec.defaultValue.isNull() && form.takesDefault(spec))
        setValue(form.resolve(spec.defaultValue));
    chooseFirst();
    return true;
}

bool YVQComboInput::keepStored(const QString &stored)
{
    const YVQLookupSpec &lookup = field().lookup;
    if (!lookup.keepsStored || stored.isEmpty() || !m_answered)
        return true;
    const auto holds = [&](const QVariant &element) {
        return element.toMap().value(lookup.keyProperty).toString() == stored;
    };
    if (std::any_of(m_offered.cbegin(), m_offered.cend(), holds))
        return true;
    const QVariantList answer = m_answer.toList();
    const auto found = std::find_if(answer.cbegin(), answer.cend(), holds);
    m_offered.append(found != answer.cend() ? *found
                                            : QVariant(QVariantMap{{lookup.keyProperty, stored},
                                                                   {lookup.nameProperty, stored}}));
    YVQLookupSpec shown = lookup;
    shown.filterProperty.clear();
    shown.withheld.clear();
    return fill(widget(), shown, m_offered);
}

void YVQComboInput::preselect()
{
    if (!field().lookup.isEmpty() && !field().lookup.preselect.isEmpty())
        setValue(field().lookup.preselect);
}

bool YVQComboInput::fill(QWidget *input, const YVQLookupSpec &lookup, const QVariant &answer)
{
    auto *combo = qobject_cast<YVQComboBox *>(input);
    std::unique_ptr<YVQDtoObject> prototype(lookup.record ? lookup.record() : nullptr);
    QVariant body = offeredChoices(lookup, answer);
    YVQDtoModel *model = nullptr;
    if (combo && prototype) {
        prototype->setKeyProperty(lookup.keyProperty);
        prototype->setShowProperties({lookup.nameProperty});
        model = new YVQDtoModel(nullptr, prototype.get());
    }
    if (!model || !model->fillDataToList(&body)) {
        delete model;
        return false;
    }
    // A model of the combo box's own goes with it, and the box deletes it when it takes another.
    model->setParent(combo);
    combo->setDtoModel(model, 0);
    combo->setCurrentIndex(-1);
    return true;
}

QVariant YVQComboInput::offeredChoices(const YVQLookupSpec &lookup, const QVariant &answer)
{
    if ((lookup.filterProperty.isEmpty() && lookup.withheld.isEmpty()) ||
        answer.typeId() != QMetaType::QVariantList)
        return answer;
    // Only the records whose property is the value itself (one that merely contains it is another
    // one), less those withheld.
    QVariantList kept;
    for (const QVariant &element : answer.toList()) {
        const QVariantMap map = element.toMap();
        if (!lookup.filterProperty.isEmpty() &&
            map.value(lookup.filterProperty).toString() != lookup.filterValue)
            continue;
        if (lookup.withheld.contains(map.value(lookup.keyProperty).toString()))
            continue;
        kept.append(element);
    }
    return kept;
}

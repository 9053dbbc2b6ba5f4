/*
 * Builds a name box with a button that asks the form to open the picker for this field's property.
 * The field's own property is left out of what is saved, which is just the form properties the
 * pick hands back to.
 */
#include "YVQPickWindowInput.h"

#include "YVQInputForm.h"

#include "YVQLineEdit.h"
#include "YVQToolButton.h"

QWidget *YVQPickWindowInput::make(YVQInputForm &form)
{
    const YVQFieldPicker &spec = field().pick;
    const QString property = field().property;
    YVQInputForm *to = &form;
    return boxWithButton(form.formWidget(), [&](QWidget *cell) {
        auto *button = new YVQToolButton(cell);
        button->setText(QStringLiteral("..."));
        if (!spec.buttonName.isEmpty())
            button->setObjectName(spec.buttonName);
        // Read once, as the button is made: an add-only picker on an existing record starts with
        // the button disabled.
        button->setEnabled(!spec.addOnly || form.adding());
        QObject::connect(button, &QToolButton::clicked, form.formWidget(),
                         [to, property] { to->openPicker(property); });
        return button;
    });
}

QStringList YVQPickWindowInput::savedProperties() const
{
    return field().pick.handBack.values();
}

const YVQFieldPicker *YVQPickWindowInput::picker() const
{
    return &field().pick;
}

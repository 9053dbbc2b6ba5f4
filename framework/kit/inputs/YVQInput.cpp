/*
 * Gives the behaviour a kind of input falls back on. build() has the kind make its widget; after
 * that the value passes through YVQFieldBinding on its way from the record (load), into the record
 * (store) and from the declared default. The hooks for choices, pickers, files and requests answer
 * neutrally here, so a kind overrides only what it needs. Until build() has run, widget() is null
 * and there is nothing to read a value from.
 */
#include "YVQInput.h"

#include "YVQFieldBinding.h"
#include "YVQInputForm.h"

#include "YVQLineEdit.h"

#include <YVQDtoObject.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QHBoxLayout>

YVQInput::YVQInput(const YVQFieldSpec &field)
    : m_field(field)
{}

YVQInput::~YVQInput() = default;

const YVQFieldSpec &YVQInput::field() const
{
    return m_field;
}

QWidget *YVQInput::widget() const
{
    return m_widget;
}

QWidget *YVQInput::cell() const
{
    return m_cell;
}

void YVQInput::setCell(QWidget *cell)
{
    m_cell = cell;
}

bool YVQInput::standsIn(const YVQInputForm &) const
{
    return true;
}

QWidget *YVQInput::build(YVQInputForm &form)
{
    m_widget = make(form);
    // make() may have set a cell already through boxWithButton(); only without one does the widget
    // itself stand in the grid.
    if (!m_cell)
        m_cell = m_widget;
    return m_widget;
}

void YVQInput::placed(YVQInputForm &, QGridLayout *) {}

void YVQInput::formBuilt(YVQInputForm &) {}

QStringList YVQInput::savedProperties() const
{
    return m_field.unsaved ? QStringList() : QStringList{m_field.property};
}

QString YVQInput::value() const
{
    return YVQFieldBinding::value(m_widget);
}

void YVQInput::setValue(const QString &value)
{
    YVQFieldBinding::setValue(m_widget, value);
}

void YVQInput::load(const YVQDtoObject &record)
{
    setValue(YVQFieldBinding::shownValue(record.getPropertyValue(m_field.property), m_field.fixedDecimals));
}

// The property name goes through Latin-1, so it must hold no characters outside that set.
void YVQInput::store(YVQDtoObject &record, bool saved) const
{
    // The shown name of a pick is written back only where the record has it.
    if (saved || record.getPropertyIndex(m_field.property) >= 0)
        record.setProperty(m_field.property.toLatin1().constData(), value());
}

void YVQInput::applyDefault(YVQInputForm &form)
{
    setValue(form.resolve(m_field.defaultValue));
}

void YVQInput::resetRecord(YVQDtoObject &) {}

const YVQLookupSpec *YVQInput::lookup() const
{
    return nullptr;
}

// True here means nothing failed: an input without choices has none to fill.
bool YVQInput::takeChoices(YVQInputForm &, const QVariant &)
{
    return true;
}

bool YVQInput::keepStored(const QString &)
{
    return true;
}

void YVQInput::preselect() {}

void YVQInput::chooseFirst() const
{
    // An index below 0 means nothing is chosen, so a value already shown is never replaced. A
    // widget that is no combo gives null and is left alone.
    auto *combo = qobject_cast<QComboBox *>(m_widget);
    if (m_field.presetsFirst && combo && combo->currentIndex() < 0 && combo->count() > 0)
        combo->setCurrentIndex(0);
}

const YVQFieldPicker *YVQInput::picker() const
{
    return nullptr;
}

void YVQInput::chooseFile(YVQInputForm &) {}

// False lets the save go on at once.
bool YVQInput::sendsBeforeSave(YVQInputForm &)
{
    return false;
}

bool YVQInput::takeReply(YVQInputForm &, const QString &, YVQReply *)
{
    return false;
}

QWidget *YVQInput::makeShown(QWidget *parent, const Texts &) const
{
    auto *edit = new YVQLineEdit(parent);
    edit->setReadOnly(!m_field.editable);
    return edit;
}

QString YVQInput::shownText(const QVariant &value) const
{
    return YVQFieldBinding::shownValue(value, m_field.fixedDecimals);
}

// Meant to be called from make(): it sets m_cell before build() looks at it. The parent owns the
// cell, and the cell owns the box and the button.
YVQLineEdit *YVQInput::boxWithButton(QWidget *parent,
                                     const std::function<QAbstractButton *(QWidget *cell)> &makeButton)
{
    auto *cell = new QWidget(parent);
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    auto *shown = new YVQLineEdit(cell);
    shown->setReadOnly(true);
    row->addWidget(shown, 1);
    row->addWidget(makeButton(cell));
    m_cell = cell;
    return shown;
}

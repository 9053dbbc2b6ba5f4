#include "YVQComboBox.h"

#include <YVQDtoModel.h>
#include <YVQDtoObject.h>

YVQComboBox::YVQComboBox(QWidget *parent)
    : QComboBox(parent)
{}

bool YVQComboBox::isModify() const
{
    return m_modify == 1;
}

void YVQComboBox::currentIndexChangedSlot(int)
{
    m_modify = 1;
}

void YVQComboBox::setDtoModel(YVQDtoModel *model, int column)
{
    if (!model)
        return;
    if (column >= model->columnCount())
        column = model->columnCount() - 1;
    setModel(model);
    setModelColumn(column);
    m_model = model;
}

void YVQComboBox::setDtoModel(YVQDtoModel *model, const QString &propertyName)
{
    if (!model || !model->getDtoObject())
        return;
    const int index = model->getDtoObject()->getPropertyIndex(propertyName);
    if (index < 0)
        return;
    setModel(model);
    setModelColumn(index);
    m_model = model;
}

QString YVQComboBox::getSelectedItemValue() const
{
    if (!m_model || currentIndex() < 0)
        return QString();
    const QModelIndex index = m_model->index(currentIndex(), 0);
    if (!index.isValid())
        return QString();
    return index.data(YVQDtoModel::KeyRole).toString();
}

int YVQComboBox::selectItem(const QString &key)
{
    if (m_model) {
        for (int row = 0; row < m_model->rowCount(); ++row) {
            const QModelIndex index = m_model->index(row, 0);
            if (index.isValid() && index.data(YVQDtoModel::KeyRole).toString() == key) {
                setCurrentIndex(row);
                return row;
            }
        }
    }
    setCurrentIndex(-1);
    return -1;
}

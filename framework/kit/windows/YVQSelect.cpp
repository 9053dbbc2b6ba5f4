/*
 * Shows a record's name in a read-only box and keeps its number behind it. A pick arrives from the
 * pick window through changeByKey(), while setItem() stores a number and, when no name is given,
 * sends a lookup through the owner window. The owner's answers come to reply(), which filters them
 * by request name and lets takeName() check and show the record. Several fields of one owner may
 * use the same request name, so an answer is matched against the item number, and a lookup the
 * owner refused waits in m_askAgain.
 */
#include "YVQSelect.h"

#include "YVQAppWinBase.h"
#include "YVQReply.h"
#include "YVQSelectList.h"
#include "YVQSelectListWin.h"

#include "YVQLineEdit.h"
#include "YVQToolButton.h"

#include <YVQDtoObject.h>

#include <QHBoxLayout>
#include <memory>

YVQSelect::YVQSelect(YVQAppWinBase *owner, YVQWidget *parent, const QString &requestName,
                     const QString &listKey, const QString &group, YVQDtoObject *prototype,
                     const QString &keyProperty, const QString &nameProperty)
    : YVQSelect(owner, parent, requestName, listKey, group, QMap<QString, QString>(), prototype, keyProperty,
                nameProperty)
{}

YVQSelect::YVQSelect(YVQAppWinBase *owner, YVQWidget *, const QString &requestName, const QString &listKey,
                     const QString &group, const QMap<QString, QString> &requestParams,
                     YVQDtoObject *prototype, const QString &keyProperty, const QString &nameProperty)
    : YVQWidget(nullptr)
    , m_owner(owner)
    , m_requestName(requestName)
    , m_listKey(listKey)
    , m_keyProperty(keyProperty)
    , m_nameProperty(nameProperty)
    , m_group(group)
    , m_requestParams(requestParams)
{
    // Without a prototype m_prototype stays null and takeName() refuses every record, so a number
    // set without a name never gets its name from the server.
    if (prototype) {
        m_prototype = prototype->getInstance();
        YVQDtoObject::copyData(m_prototype, prototype);
    }
    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_edit = new YVQLineEdit(this);
    m_edit->setReadOnly(true);
    m_button = new YVQToolButton(this);
    m_button->setText(QStringLiteral("..."));
    m_layout->addWidget(m_edit);
    m_layout->addWidget(m_button);
    resize(300, height());
    connect(m_button, &QToolButton::clicked, this, &YVQSelect::openSelectWin);
    if (m_owner)
        connect(m_owner, &YVQAppWinBase::requestEnd, this, &YVQSelect::reply);
}

YVQSelect::~YVQSelect()
{
    delete m_prototype;
}

void YVQSelect::setRequestParams(const QMap<QString, QString> &params)
{
    m_requestParams = params;
}

void YVQSelect::setColWidths(QMap<QString, int> &widths)
{
    m_colWidths = widths;
}

void YVQSelect::setEmptyText(const QString &text)
{
    m_emptyText = text;
}

void YVQSelect::setColumnTitles(const QMap<QString, QString> &titles)
{
    if (m_prototype)
        m_prototype->setPropertyAlias(titles);
}

QMap<QString, int> YVQSelect::getColWidths() const
{
    return m_colWidths;
}

void YVQSelect::setItem(const QString &itemNo, const QString &itemName)
{
    if (itemNo.isEmpty())
        return;
    // Set before the lookup goes out, because takeName() compares the key in the answer with it.
    m_itemNo = itemNo;
    if (!itemName.isEmpty()) {
        m_itemName = itemName;
        showName(itemName);
        return;
    }
    // The name shown so far stays until the answer brings the new one.
    QMap<QString, QString> params = m_requestParams;
    // The key goes into a copy, replacing a parameter of the same name there. m_requestParams
    // stays as it was, or the next pick list would be narrowed to this one item.
    params.insert(m_keyProperty, itemNo);
    execRequest(m_requestName, params);
}

QString YVQSelect::getItemNo() const
{
    return m_itemNo;
}

QString YVQSelect::getItemName() const
{
    return m_itemName;
}

// A name longer than the box shows its beginning, not its end.
void YVQSelect::showName(const QString &name)
{
    m_edit->setText(name);
    m_edit->setCursorPosition(0);
}

void YVQSelect::clear()
{
    m_itemNo.clear();
    m_itemName.clear();
    m_edit->clear();
}

bool YVQSelect::isModify() const
{
    return m_modified;
}

void YVQSelect::changeByKey(const QString &itemNo, const QString &itemName)
{
    if (itemNo == m_itemNo)
        return;
    m_itemNo = itemNo;
    m_itemName = itemName;
    showName(itemName);
    emit itemChanged(m_itemNo, m_itemName);
}

void YVQSelect::textChangedSlot(const QString &) {}

void YVQSelect::selectModifySlot()
{
    m_modified = true;
}

void YVQSelect::openSelectWin()
{
    // A new window is built at each click, so it takes the request parameters, column widths and
    // prototype as they stand at that moment.
    m_selectWin = new YVQSelectListWin(m_owner, this, m_requestName, m_listKey, m_group, m_requestParams,
                                       m_prototype, m_keyProperty, m_nameProperty, m_colWidths);
    if (m_owner)
        m_owner->addChildWin(m_selectWin);
    connect(m_selectWin->list(), &YVQSelectList::selectedItemChangedSignal, this, &YVQSelect::changeByKey);
    connect(m_selectWin->list(), &YVQSelectList::picked, this, &YVQSelect::itemPicked);
    m_selectWin->list()->setEmptyText(m_emptyText);
    m_selectWin->show();
}

void YVQSelect::execRequest(const QString &name, const QMap<QString, QString> &params)
{
    if (name != m_requestName)
        return;
    if (!m_owner) {
        qWarning("YVQSelect: Parent window is NULL, could not exec data request.");
        return;
    }
    // A refusal keeps the parameters for reply() to send later. An empty m_askAgain means that
    // nothing is waiting; this works because setItem() puts at least the key into the map, so a
    // waiting lookup is never empty.
    if (!m_owner->request(name, m_group, name, m_listKey, params)) {
        m_askAgain = params;
        return;
    }
    // On a second try params is m_askAgain itself, so it must not be read after this line.
    m_askAgain.clear();
    qDebug("YVQSelectList: %s request has been sent.", qUtf8Printable(m_requestName));
}

void YVQSelect::reply(const QString &key, YVQReply *reply)
{
    if (!reply || key != m_requestName)
        return;
    qDebug("YVQSelectList: %s request got reply.", qUtf8Printable(m_requestName));
    if (reply->rtnStatus() != YVQReplySuccess) {
        qWarning("YVQSelect: %s rtnStatus is not successful.", qUtf8Printable(m_requestName));
        return;
    }
    const QVariant body = reply->bodyData();
    if (body.metaType().id() == QMetaType::QVariantList || body.metaType().id() == QMetaType::QStringList) {
        // A list answer: the record of this field's item, when the list holds it.
        for (const QVariant &element : body.toList()) {
            // takeName() lets a record without a key pass, so the raw key is compared first.
            // Looking for A7 among A3 and A7, the loop passes over the first element and takes the
            // second.
            if (element.toMap().value(m_keyProperty).toString() == m_itemNo && takeName(element)) {
                m_askAgain.clear();
                return;
            }
        }
    } else if (takeName(body)) {
        m_askAgain.clear();
    }
    // Reached with something waiting only when the answer did not bring this field's name.
    if (m_askAgain.isEmpty())
        return;
    // The answer was another field's: this one asks for its own once the name is free again.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The call is queued so that the owner can finish delivering the present answer, and
            // it is dropped if this field is destroyed before it runs. The conditions are tested
            // at that later moment, because another field may have taken the request name first;
            // the lookup then goes on waiting in m_askAgain.
            if (!m_askAgain.isEmpty() && m_owner && !m_owner->isPending(m_requestName))
                execRequest(m_requestName, m_askAgain);
        },
        Qt::QueuedConnection);
}

// Shows the name of a looked-up record. A record that names another item (the answer to another
// field of the same window) is not taken.
bool YVQSelect::takeName(const QVariant &record)
{
    if (!m_prototype)
        return false;
    // The record is parsed into a fresh object, so the prototype that later pick windows are built
    // from stays untouched. The pointer frees it on every way out.
    std::unique_ptr<YVQDtoObject> parsed(m_prototype->getInstance());
    if (!parsed->parse(record))
        return false;
    const QString key = parsed->getPropertyValue(m_keyProperty).toString();
    // With A7 in the field, a record keyed A3 is refused. After clear() the number is empty, so a
    // late answer keyed A7 is refused too and does not bring the name back. A record that carries
    // no key is accepted as it is.
    if (!key.isEmpty() && key != m_itemNo)
        return false;
    m_itemName = parsed->getPropertyValue(m_nameProperty).toString();
    showName(m_itemName);
    return true;
}

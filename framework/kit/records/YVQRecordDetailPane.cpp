/*
 * Builds a grid of captioned fields from a record family and fills them from the server's answers.
 * A key comes in through follow(), changeByKey() or refresh(); load() stores it and sends the
 * request, and the owner's requestEnd signal brings the answer to reply(), which hands good data
 * to fillDetail() and on to fillFields(). The key asked for and the key on show are kept apart, so
 * that the waiting mark can tell when the fields still hold another record.
 */
#include "YVQRecordDetailPane.h"

#include "YVQAppWinBase.h"
#include "YVQFieldBinding.h"
#include "YVQFormGroups.h"
#include "YVQInput.h"
#include "YVQMoneyEdit.h"
#include "YVQPaneRequest.h"
#include "YVQRecordFamily.h"
#include "YVQReply.h"
#include "YVQWaitingMark.h"

#include "YVQLabel.h"
#include "YVQMessageBox.h"

#include <YVQDtoObject.h>
#include <YVQDtoRtn.h>

#include <QCoreApplication>
#include <QGridLayout>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

class YVQRecordDetailPane::Private
{
public:
    YVQRecordFamily family;
    // Turns null when the owner window is destroyed; load() then clears the fields as it does for
    // an empty key.
    QPointer<YVQAppWinBase> owner;
    YVQPaneRequest *requests = nullptr;
    // The key last asked for. It is set before the answer arrives, so it can run ahead of
    // shownKey.
    QString key;
    QGridLayout *grid = nullptr;
    YVQFormGroups *groups = nullptr;
    QStringList properties;
    QMap<QString, QWidget *> fields;
    QMap<QString, std::shared_ptr<const YVQInput>> kinds;
    QByteArray textContext;
    bool quietWhenGone = false;
    // The key of the record whose values are on show (empty: none).
    QString shownKey;
    YVQWaitingMark *waiting = nullptr;
};

YVQRecordDetailPane::YVQRecordDetailPane(YVQAppWinBase *owner, QWidget *parent, const YVQRecordFamily &family)
    : YVQRecordDetailPane(staticMetaObject, owner, parent, family)
{}

YVQRecordDetailPane::YVQRecordDetailPane(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                                         const YVQRecordFamily &family)
    : YVQWidget(parent)
    , d(new Private)
{
    // text() reads this context, so it has to be set before the group boxes and captions below are
    // made.
    d->textContext = family.textContextIn(texts.className());
    d->family = family;
    d->owner = owner;
    d->requests = new YVQPaneRequest(this, owner);
    d->waiting = new YVQWaitingMark(this);
    d->grid = new QGridLayout;
    QVBoxLayout *layout = new QVBoxLayout(this);
    const int margin = family.detailMargin;
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addLayout(d->grid);
    if (family.detailMargin == 0)
        d->grid->setContentsMargins(0, 0, 0, 0);
    if (!family.groups.isEmpty())
        d->groups = new YVQFormGroups(
            family.groups, [this](const QString &source) { return text(source); }, this, layout);
    for (const YVQFieldSpec &spec : std::as_const(family.detailFields)) {
        // The field's kind says how its value is shown.
        std::shared_ptr<const YVQInput> kind = spec.makeInput();
        QWidget *widget = kind->makeShown(this, [this](const QString &source) { return text(source); });
        widget->setObjectName(spec.property);
        // A field whose group has no box falls back to the pane's own grid.
        QGridLayout *grid = d->grid;
        if (d->groups && d->groups->grid(spec.group))
            grid = d->groups->grid(spec.group);
        // The caption takes the field's column and the value starts in the next: column 2 with a
        // span of 3 puts the caption in 2 and the value in 3 to 5.
        grid->addWidget(YVQFieldBinding::caption(text(spec.caption), false, this), spec.row, spec.column);
        grid->addWidget(widget, spec.row, spec.column + 1, 1, spec.columnSpan);
        d->properties.append(spec.property);
        d->fields.insert(spec.property, widget);
        d->kinds.insert(spec.property, kind);
    }
    if (owner)
        connect(owner, &YVQAppWinBase::requestEnd, this, &YVQRecordDetailPane::reply);
}

YVQRecordDetailPane::~YVQRecordDetailPane()
{
    delete d;
}

const YVQRecordFamily &YVQRecordDetailPane::family() const
{
    return d->family;
}

YVQAppWinBase *YVQRecordDetailPane::owningWindow() const
{
    return d->owner;
}

QString YVQRecordDetailPane::currentKey() const
{
    return d->key;
}

QWidget *YVQRecordDetailPane::field(const QString &property) const
{
    return d->fields.value(property);
}

QString YVQRecordDetailPane::fieldText(const QString &property) const
{
    return YVQFieldBinding::value(field(property));
}

YVQPaneRequest *YVQRecordDetailPane::requests() const
{
    return d->requests;
}

void YVQRecordDetailPane::follow(const QVariantMap &params)
{
    QVariant key = params.value(d->family.keyProperty);
    // A single value counts as the key whatever its name. Several values without the family's key
    // name leave the key empty, and load() then clears the fields.
    if (!params.contains(d->family.keyProperty) && params.size() == 1)
        key = params.first();
    if (d->family.detailParams.isEmpty()) {
        // The plain case goes through the virtual changeByKey(), so a derived pane's override sees
        // the key too.
        changeByKey(key.toString());
        return;
    }
    QMap<QString, QString> more;
    // A name that was not handed over is still sent, with an empty text.
    for (const QString &name : std::as_const(d->family.detailParams))
        more.insert(name, params.value(name).toString());
    load(key.toString(), more);
}

QGridLayout *YVQRecordDetailPane::grid() const
{
    return d->grid;
}

QString YVQRecordDetailPane::text(const QString &source) const
{
    if (source.isEmpty())
        return QString();
    return QCoreApplication::translate(d->textContext.constData(), source.toUtf8().constData());
}

void YVQRecordDetailPane::changeByKey(QString key)
{
    load(key, {});
}

void YVQRecordDetailPane::refresh()
{
    changeByKey(currentKey());
}

void YVQRecordDetailPane::setQuietWhenGone(bool quiet)
{
    d->quietWhenGone = quiet;
}

void YVQRecordDetailPane::load(const QString &key, const QMap<QString, QString> &more)
{
    d->key = key;
    if (key.isEmpty() || !d->owner) {
        // An answer still out is for a record no longer selected.
        d->requests->forgetAll();
        clearDetail(false);
        return;
    }
    QMap<QString, QString> params = more;
    // Inserted last, so the key wins over an extra parameter of the same name.
    params.insert(d->family.keyProperty, key);
    // With record A on show, asking for B starts the waiting mark, while reading A again does not,
    // since its values still belong to the key. Empty fields are not marked either.
    if (!d->requests->send(d->family.detailGet, d->family.moduleOf(d->family.detailGet), params))
        clearDetail(false); // what is shown belongs to another record
    else if (!d->shownKey.isEmpty() && d->shownKey != key)
        d->waiting->start(); // the values on show are another record's
}

void YVQRecordDetailPane::reply(QString requestId, YVQReply *reply)
{
    // The id is compared first, so accept() is not called for answers to other requests of the
    // owner window.
    if (requestId != d->family.detailGet.id || !d->requests->accept(requestId, reply))
        return;
    d->waiting->stop();
    if (reply->rtnStatus() != YVQReplySuccess) {
        // Just the end of the error code is compared, and a failure without a return record does
        // not count as gone.
        const bool gone = reply->rtn() && reply->rtn()->errorCode().endsWith(QLatin1String("notFound"));
        if (gone && d->quietWhenGone) {
            clearDetail(false);
            return;
        }
        if (d->family.has(YVQRecordFamily::DetailTellsGone) && gone) {
            // Copied before the box opens, so that recordGone() names the missing record even if
            // another key is asked for meanwhile.
            const QString key = d->key;
            clearDetail(false);
            YVQMessageBox::show(this, reply->rtn(), QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
            emit recordGone(key);
            return;
        }
        // Either flag shows the server's own message, or an empty record where the reply has none.
        // With DetailRefusalShowsServer alone, the clearing below still adds the family's warning.
        if (d->family.has(YVQRecordFamily::DetailRefusalShowsServer) ||
            d->family.has(YVQRecordFamily::DetailRefusalKeeps)) {
            YVQDtoRtn empty;
            YVQMessageBox::show(this, reply->rtn() ? reply->rtn() : &empty, QMessageBox::Warning,
                                QMessageBox::Ok, QMessageBox::Ok);
        }
        if (!d->family.has(YVQRecordFamily::DetailRefusalKeeps))
            clearDetail(true);
        return;
    }
    fillDetail(reply->bodyData());
}

void YVQRecordDetailPane::fillDetail(const QVariant &data)
{
    // A family without a record maker gives null here, which is handled like an unreadable answer.
    const std::unique_ptr<YVQDtoObject> record(d->family.record ? d->family.record() : nullptr);
    // An empty or unreadable answer must not leave the previous record's values on show.
    if (!record || !record->parse(data, 0)) {
        clearDetail(true);
        return;
    }
    d->waiting->stop();
    fillFields(*record);
    // From here on, load() treats the values on show as this key's.
    d->shownKey = d->key;
}

void YVQRecordDetailPane::fillFields(const YVQDtoObject &record)
{
    for (const QString &property : std::as_const(d->properties)) {
        const std::shared_ptr<const YVQInput> kind = d->kinds.value(property);
        const YVQFieldSpec &spec = kind->field();
        QString shown;
        // A field with a countSource shows a figure worked out from that other property instead of
        // its own value.
        if (!spec.countSource.isEmpty())
            shown = YVQMoneyEdit::countOf(YVQDtoObject::sentText(record.getPropertyValue(spec.countSource)));
        else
            shown = kind->shownText(record.getPropertyValue(property));
        // Runs last, on text that is already formatted, whichever branch made it.
        if (spec.shownText)
            shown = spec.shownText(shown);
        YVQFieldBinding::setValue(d->fields.value(property), shown);
    }
}

// shownKey goes with the values, but the key asked for stays, so refresh() can try the same record
// again.
void YVQRecordDetailPane::clearDetail(bool warn)
{
    d->waiting->stop();
    d->shownKey.clear();
    for (QWidget *widget : std::as_const(d->fields))
        YVQFieldBinding::clear(widget);
    if (warn)
        showFailure();
}

void YVQRecordDetailPane::showFailure()
{
    const QString failure = text(d->family.detailFailure);
    // Without a detail text of its own, the failure text stands in both places of the box.
    const QString detail =
        d->family.detailFailureDetail.isEmpty() ? failure : text(d->family.detailFailureDetail);
    if (d->family.has(YVQRecordFamily::DetailFailureOneLine))
        YVQMessageBox::warning(this, tr("Warning"), failure, QMessageBox::Ok);
    else
        YVQMessageBox::show(this, tr("Warning"), failure, detail, QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
    // Where the family names no field of this pane, the focus stays where it is.
    if (QWidget *widget = field(d->family.detailFailureFocus))
        widget->setFocus();
}

#ifndef YVQRECORDDETAILPANE_H
#define YVQRECORDDETAILPANE_H

#include "YVQFollower.h"
#include "YVQWidget.h"
#include "yvqtcore_global.h"

#include <QString>

struct YVQRecordFamily;
class QGridLayout;
class YVQAppWinBase;
class YVQDtoObject;
class YVQPaneRequest;
class YVQReply;

// The read-only detail of the record a list has selected, fetched by its key through the owner
// window and shown in the family's detail fields. Only the answer for the key now selected is
// shown: an answer for a key no longer selected is dropped and the selected key asked for; an
// empty key clears the fields without a word; an answer that fails or holds no record clears them
// with the family's warning. While the answer for another key than the one on show is out, the
// fields on show are marked as waiting (YVQWaitingMark). As a YVQFollower it shows the record whose
// key is handed over under the family's key name (or as the only value).
class YVQTCORE_EXPORT YVQRecordDetailPane : public YVQWidget, public YVQFollower
{
    Q_OBJECT
    Q_INTERFACES(YVQFollower)
public:
    // A pane of the kit's own class: its texts are in the family's context (or the kit's).
    YVQRecordDetailPane(YVQAppWinBase *owner, QWidget *parent, const YVQRecordFamily &family);
    // texts: the class whose translation context speaks the family's texts where it names none
    // (the made class's staticMetaObject: the fields are made before that class is whole).
    YVQRecordDetailPane(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                        const YVQRecordFamily &family);
    ~YVQRecordDetailPane() override;

    const YVQRecordFamily &family() const;
    YVQAppWinBase *owningWindow() const;
    QString currentKey() const;
    // The shown value of a property ("" when the pane has no such field).
    QString fieldText(const QString &property) const;
    QWidget *field(const QString &property) const;
    YVQPaneRequest *requests() const;
    // Shows the record whose key is handed over, with the values the family's detailParams name.
    void follow(const QVariantMap &params) override;
    // A record the server says is not there empties the pane without a word: set by a window that
    // shows this pane beside its own record's detail, which tells the user (an order's equipment,
    // gone with the order).
    void setQuietWhenGone(bool quiet);

signals:
    // The server said the record of the key is not there (DetailTellsGone).
    void recordGone(QString key);

public slots:
    virtual void changeByKey(QString key);
    // Reads the record on show again.
    virtual void refresh();
    virtual void reply(QString requestId, YVQReply *reply);

protected:
    QGridLayout *grid() const;
    // Shown after the fields were cleared because the record could not be read.
    virtual void showFailure();
    // Fills the fields from a record read from the answer.
    virtual void fillFields(const YVQDtoObject &record);
    // Fills the fields from the answer's data (a list whose first element is the record).
    virtual void fillDetail(const QVariant &data);
    // Empties the fields, and says the record could not be read when warn. A pane showing more than
    // its fields empties that too: until then it belongs to the record whose fields still show.
    virtual void clearDetail(bool warn);
    QString text(const QString &source) const;

private:
    void load(const QString &key, const QMap<QString, QString> &more);

    class Private;
    Private *d;
};

#endif

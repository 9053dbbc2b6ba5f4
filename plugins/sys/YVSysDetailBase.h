#ifndef YVSYSDETAILBASE_H
#define YVSYSDETAILBASE_H

#include "YVQWidget.h"

#include <QString>

class QGridLayout;
class YVQAppWinBase;
class YVQDtoObject;
class YVQLineEdit;
class YVQReply;
class YVQTextEdit;

// Base of the read-only detail panes of the settings window: the fields of the record selected in
// the list, fetched by its key through the owning window.
//
// A family describes its request and fields in its constructor, implements createRecord() and
// calls setUpDetail() last. Only the answer for the key now selected is shown: an answer for a key
// that is no longer selected is dropped, and the selected key is asked for once that answer is in
// (the window holds one request per name at a time).
class YVSysDetailBase : public YVQWidget
{
    Q_OBJECT
public:
    YVSysDetailBase(YVQAppWinBase *owner, QWidget *parent);
    ~YVSysDetailBase() override;

    YVQAppWinBase *owningWindow() const;
    QString currentKey() const;
    // The shown value of a property ("" when the pane has no such field).
    QString fieldText(const QString &property) const;
    QWidget *field(const QString &property) const;

public slots:
    virtual void changeByKey(QString key);
    virtual void reply(QString requestId, YVQReply *reply);

protected:
    // The detail Get: its id, the key property it sends and the list key of its answer.
    void setRequest(const QString &getId, const QString &keyProperty, const QString &listKey);
    // The failure text (and detail, empty: the text) shown when the record cannot be read.
    void setFailureText(const QString &text, const QString &detail = QString());
    // A caption at (row, column) and its read-only value beside it.
    YVQLineEdit *addLineField(const QString &property, const QString &caption, int row, int column);
    // A memo spanning columns; some families leave it editable (nothing typed there is sent).
    YVQTextEdit *addMemoField(const QString &property, const QString &caption, int row, int column,
                              int columnSpan, bool readOnly = true);
    QGridLayout *grid() const;
    // Wires the window's replies.
    void setUpDetail();

    // A new empty record of the family's class, no parent; the caller owns it.
    virtual YVQDtoObject *createRecord() const = 0;
    // Shown after the fields were cleared because the record could not be read.
    virtual void showFailure(const QString &text, const QString &detail);

    void sendRequest(const QString &key);
    void fillDetail(const QVariant &data);
    void clearDetail(bool warn);

private:
    class Private;
    Private *d;
};

#endif

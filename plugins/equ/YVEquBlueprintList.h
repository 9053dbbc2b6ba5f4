#ifndef YVEQUBLUEPRINTLIST_H
#define YVEQUBLUEPRINTLIST_H

#include "YVQFilePreview.h"
#include "YVQPickerWin.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "equ_names.h"

class QLineEdit;
class QTextEdit;
class YVQPaneRequest;

// The drawings linked to the chosen equipment, paged: preview, link (a new picture or a stored
// drawing), edit, unlink, refresh, print.
class YVEquBlueprintList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVEquBlueprintList)
public:
    YVEquBlueprintList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily drawingFamily();
};

// The dialog that links a drawing to an equipment (a new picture, uploaded first, or a stored
// drawing picked from the list of drawings) or edits a linked drawing's data.
class YVEquBlueprintAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVEquBlueprintAdd)
public:
    static const char *const UploadRequest;

    // AddMode: first the equipment; EditMode: the link and the drawing.
    YVEquBlueprintAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &first,
                      const QString &second);
    static YVQRecordFamily dialogFamily();
    bool picked() const { return m_picked; }

    bool getSaveOrNot() override;

protected:
    void otherReply(const QString &requestId, YVQReply *reply) override;

private:
    void linked(YVQReply *reply, const QString &text);

    QString m_compNo;
    QString m_pickedNo;
    bool m_picked = false;
    bool m_saved = false;
};

// The list of stored drawings to pick one from; the pick ({blueprintNo}) goes out as
// blueprintSelected.
class YVEquBlueprintSelectList : public YVQPickerWin
{
    Q_OBJECT
    YV_NAMES(YVEquBlueprintSelectList)
public:
    YVEquBlueprintSelectList(YVQAppWinBase *owner, QWidget *parent, const QString &type);
    static YVQPickerSpec pickerSpec();
    QString type() const;

private:
    QString m_type;
};

// One drawing: its data and its picture, downloaded from the file store, with zoom and Save As.
class YVEquBlueprintPreview : public YVQFilePreview
{
    Q_OBJECT
public:
    static const char *const DownloadRequest;

    YVEquBlueprintPreview(YVQAppWinBase *owner, QWidget *parent, const QString &blueprintNo);
    // The stored path as the download address's suffix: each part percent-encoded.
    static QString encodedPath(const QString &storedPath);

public slots:
    void reply(QString requestId, YVQReply *reply) override;

private:
    void fail(YVQReply *reply);

    YVQPaneRequest *m_requests = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_code = nullptr;
    QTextEdit *m_memo = nullptr;
};

#endif

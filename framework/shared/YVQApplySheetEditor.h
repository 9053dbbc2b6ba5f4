#ifndef YVQAPPLYSHEETEDITOR_H
#define YVQAPPLYSHEETEDITOR_H

#include "YVQRecordDialog.h"
#include "yvqshared_global.h"

#include <functional>

class YVQApplyLineList;

// The editor of an application sheet the server has just made: a copy (its header only) or one
// drawn up from a ship's stock (with its lines, to be adjusted before the window is left). One
// editor per sheet: opening the sheet again brings its editor forward. A stored department stays;
// a sheet without one, or with a number that is no department (the name lookup finds none), gets
// it here. Saved, or closed by its Close action, it announces the sheet, so its list shows it as
// it is now.
class YVQSHARED_EXPORT YVQApplySheetEditor : public YVQRecordDialog
{
    Q_OBJECT
public:
    enum Use { AfterCopy = 0, WithLines = 1 };
    using Lines = std::function<YVQApplyLineList *(YVQAppWinBase *owner, QWidget *parent)>;

    YVQApplySheetEditor(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent, const QString &apsNo,
                        Use use, const YVQRecordFamily &form, const Lines &lines);
    ~YVQApplySheetEditor() override;

    YVQApplyLineList *lineList() const;

    // The sheet's editor of the class, made and shown, or the one open already; null without an
    // owner or a sheet.
    template<class Editor> static Editor *open(YVQAppWinBase *owner, const QString &apsNo, Use use = AfterCopy)
    {
        if (!owner || apsNo.isEmpty())
            return nullptr;
        if (auto *open = qobject_cast<Editor *>(raised(Editor::staticMetaObject, apsNo)))
            return open;
        auto *editor = new Editor(owner, owner, apsNo, use);
        shown(owner, editor);
        return editor;
    }

signals:
    // The sheet as loaded, with its status: the lines follow it.
    void changeByKey(QString apsNo, QString apsStatCd);

public slots:
    void listDataFinishSlot();

protected:
    void exchangeData(bool toRecord) override;
    // As after a save: the opener's list hears of the sheet.
    void announce();

private:
    static YVQApplySheetEditor *raised(const QMetaObject &kind, const QString &apsNo);
    static void shown(YVQAppWinBase *owner, YVQApplySheetEditor *editor);

    YVQApplyLineList *m_lines = nullptr;
};

#endif

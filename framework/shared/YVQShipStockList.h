#ifndef YVQSHIPSTOCKLIST_H
#define YVQSHIPSTOCKLIST_H

#include "YVQRecordListPane.h"
#include "yvqshared_global.h"

#include <functional>

// The stock of a ship's parts or materials, of the type or node chosen in the tree, page by
// page. Its "EDITAPPLYLIST" action has the server draw up an application sheet for the ship from
// its settings (a line per item below its minimum) and opens the module's editor of the sheet
// with its lines; asking again while that sheet is still new brings the same editor forward.
class YVQSHARED_EXPORT YVQShipStockList : public YVQRecordListPane
{
    Q_OBJECT
public:
    // What a module names: the request that draws up the sheet, the record it answers with, the
    // row's item, its texts (context "YVQShipStock") and its editor.
    struct Spec
    {
        YVQRequestSpec makeSheet;
        std::function<YVQDtoObject *()> sheetRecord;
        QString itemProperty;
        const char *action = nullptr;     // the action's text
        const char *selectShip = nullptr; // no ship chosen
        const char *noSheet = nullptr;    // no sheet number
        const char *made = nullptr;       // the sheet has been drawn up
        std::function<void(YVQAppWinBase *owner, const QString &apsNo)> openEditor;
    };

    YVQShipStockList(const QMetaObject &texts, const QString &name, YVQAppWinBase *owner, QWidget *parent,
                     const YVQRecordFamily &family, const Spec &spec);

signals:
    // The current row's item; empty when the list has no row.
    void selectItemSignal(QString itemNo);

public slots:
    // A warehouse instead of a type: no window offers it, and the warehouse's own window lists its
    // stock, so the list only forgets the type and empties.
    void changeByWhsID(QString whsNo, QString whsName);
    void editApplySheet(QString apsNo);
    void editApplySheetRequest();

protected:
    void otherReply(const QString &requestId, YVQReply *reply) override;

private:
    Spec m_spec;
};

#endif

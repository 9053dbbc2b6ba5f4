#ifndef YVQSHIPLIST_H
#define YVQSHIPLIST_H

#include "YVQDataListView.h"
#include "yvqtcore_global.h"

#include <QMap>
#include <QPointer>
#include <QVariant>

class YVQAppWinBase;
class YVQReply;

// The company's ships (number and name), loaded at once; OK or a double-click hands the current
// ship on and closes the window that holds the list; Print prints the list.
// Nothing derives from it: the constructor's first refresh() is the list's own.
class YVQTCORE_EXPORT YVQShipList final : public YVQDataListView
{
    Q_OBJECT
public:
    YVQShipList(YVQAppWinBase *owner, YVQWidget *parent = nullptr);
    ~YVQShipList() override;

    void updateModel(YVQDtoModel *model) override;

public slots:
    void refresh() override;

signals:
    void selectedItemChangedSignal(const QString &shipNo, const QString &shipName);

private slots:
    void reply(const QString &key, YVQReply *reply);
    void closeWin();
    void openSelfPrintDlg();

private:
    void initUI();
    void execRequest(const QString &key, const QMap<QString, QString> &params);
    QMap<QString, QVariant> getSelectedShipID() const;

    YVQAppWinBase *m_owner = nullptr;
    YVQDtoModel *m_model = nullptr;
    // The model of the last answer while its rows are being made.
    QPointer<YVQDtoModel> m_filling;
};

#endif

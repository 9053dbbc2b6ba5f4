#ifndef YVREPEFFECTWOSLIST_H
#define YVREPEFFECTWOSLIST_H

#include "YVQRecordListPane.h"
#include "rep_names.h"

// The work orders the chosen repair order affects ("Effect Wos List"), page by page; "Config"
// opens the editor of these links (YVRepEffectWosUpdateList) on the ship's work orders. The
// confirmation of an order shows it read only (hideToolBar()).
class YVRepEffectWosList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVRepEffectWosList)
public:
    YVRepEffectWosList(YVQAppWinBase *owner, QWidget *parent);

    void hideToolBar();
    // Lists the work orders of "repairNo"; its "repairName" and "shipNo" are kept for the editor.
    void follow(const QVariantMap &params) override;

public slots:
    void openUpdateWin();

private:
    QString m_repairName;
    QString m_shipNo;

signals:
    // After every list answer, successful or failed (not after one of another status).
    void signalToSetInitValue();

protected:
    void getListReply(YVQReply *reply) override;
};

#endif

#ifndef YVSYNCIMPORTWIN_H
#define YVSYNCIMPORTWIN_H

#include "YVQAppWinBase.h"

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QVBoxLayout;
class YVQLabel;
class YVQLineEdit;
class YVQPushButton;
class YVQReply;
class YVQShipSelect;
class YVQWindowRights;

// "Data Import": sends a package file from the local disk to the server, which imports it for the
// chosen ship. Work states as in the package windows: 1 busy, 2 idle, 3 finished (closes). It asks
// before it sends; a refused or failed import returns to idle with the message.
//
// Close, or Escape, closes the window, at any time, as its frame's close button does.
class YVSyncImportWin : public YVQAppWinBase
{
    Q_OBJECT
    Q_PROPERTY(int workState READ workState)
public:
    explicit YVSyncImportWin(QWidget *parent = nullptr);
    int workState() const;

public slots:
    void importSync();
    void scanImportFile();
    void reply(const QString &name, YVQReply *reply);

private:
    bool execRequest(const QString &name, const QMap<QString, QString> &params);
    void setWorkState(int state);

    int m_workState = 2;
    QString m_shipNo;
    QGridLayout *m_layout = nullptr;
    QVBoxLayout *m_groupLayout = nullptr;
    QHBoxLayout *m_fileRow = nullptr;
    QGroupBox *m_groupBox = nullptr;
    YVQLabel *m_status = nullptr;
    YVQLabel *m_hint = nullptr;
    YVQLabel *m_fileLabel = nullptr;
    YVQLineEdit *m_file = nullptr;
    YVQPushButton *m_scan = nullptr;
    YVQPushButton *m_import = nullptr;
    YVQPushButton *m_close = nullptr;
    YVQShipSelect *m_ship = nullptr;
    YVQWindowRights *m_rights = nullptr;
};

#endif

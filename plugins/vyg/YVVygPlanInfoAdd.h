#ifndef YVVYGPLANINFOADD_H
#define YVVYGPLANINFOADD_H

#include "YVQRecordDialog.h"
#include "vyg_names.h"

#include <QDateTime>

#include <QPointer>

class YVVygAllInfoList;

// The voyage plan form of one ship (the ship in the context as "shipNo"): code ("VYG-" and the
// ship proposed), the line picked in the line picker (its ports follow), names, planned start and
// arrival times with the sailing hours between them, range and memo. "selectFromVoyage" takes the
// plan of another voyage of the ship over (a new code, both planned times moved to today at the
// times of day the form holds); the save then has the server copy that voyage's preparation items
// to the new one, as the line above the inputs says, so nothing is copied for a form closed
// unsaved. An edit keeps the stored code and the planned times with their times of day.
class YVVygPlanInfoAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVVygPlanInfoAdd)
public:
    YVVygPlanInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                     const QString &shipNo);
    static YVQRecordFamily family();

    // The voyage whose plan was taken over; empty until one is.
    QString templateVoyage() const;
    // The template picker opened last (null once it has gone).
    YVVygAllInfoList *templatePicker() const;

signals:
    void vygPlanInfoUpdatedSignal(QString key, int mode);

public slots:
    void addFromExistVyg();
    void takeTemplate(const QVariantMap &voyage);

protected:
    QMap<QString, QString> saveParams() const override;

private:
    void changeDateTime();
    void lineNameChanged(const QString &name);

    QString m_template;
    bool m_takingTemplate = false;
    QPointer<YVVygAllInfoList> m_templatePicker;
};

#endif

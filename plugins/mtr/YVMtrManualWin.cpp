/*
 * Configures the shared picker for the standard manual and converts between its property map and a
 * positional list of texts. materialOrder() is the single definition of that order: the spec's
 * handBack, the outgoing signal, setMaterial() and the list pane in YVMtrManualPanes all read it.
 * A pick leaves as two signals, while setMaterial() takes such a list back in and keeps it as the
 * current pick.
 */
#include "YVMtrManualWin.h"

#include "YVMtrManualPanes.h"

// Receivers get bare texts without names, msiCd at index 4 and unitNo at 5, so moving or inserting
// a name changes what they read.
QStringList YVMtrManualWin::materialOrder()
{
    return {QStringLiteral("msiName"),  QStringLiteral("msiNameEn"),
            QStringLiteral("msiModel"), QStringLiteral("materialInfoModelEn"),
            QStringLiteral("msiCd"),    QStringLiteral("unitNo"),
            QStringLiteral("memo")};
}

YVQPickerSpec YVMtrManualWin::pickerSpec()
{
    YVQPickerSpec s;
    s.textContext = "YVMtrManualWin";
    s.title = QT_TRANSLATE_NOOP("YVMtrManualWin", "Select Material");
    s.size = QSize(700, 500);
    s.tree = [](YVQAppWinBase *owner, QWidget *parent) {
        return new YVMtrManualTypeTree(owner, parent);
    };
    s.list = [](YVQAppWinBase *owner, QWidget *parent) {
        return new YVMtrManualInfoList(owner, parent);
    };
    s.detail = [](YVQAppWinBase *owner, QWidget *parent) {
        return new YVMtrManualInfoDetail(owner, parent);
    };
    s.detailHeight = 180;
    s.links = {YVQPaneLink::follow(QStringLiteral("tree"), QStringLiteral("list")),
               YVQPaneLink::follow(QStringLiteral("list"), QStringLiteral("detail"))};
    s.handBack = materialOrder();
    s.required = {QStringLiteral("msiCd")};
    // A node without materials keeps the material last shown, and OK hands it back.
    s.keepsLastPick = true;
    s.missing = QT_TRANSLATE_NOOP("YVMtrManualWin", "Please select a material.");
    s.closeOnMissing = true;
    s.okName = QStringLiteral("YVQSYSACTION_RESET");
    s.okText = QT_TRANSLATE_NOOP("YVMtrManualWin", "OK");
    s.actions = {{QStringLiteral("YVQSYSACTION_REFRESH"), QT_TRANSLATE_NOOP("YVMtrManualWin", "Refresh"),
                  QStringLiteral("refresh.png")}};
    return s;
}

YVMtrManualWin::YVMtrManualWin(YVQAppWinBase *callingWindow, QWidget *parent)
    : YVQPickerWin(callingWindow, parent, pickerSpec())
{
    setObjectName(QStringLiteral("mtrManualWin"));
    connect(this, &YVQPickerWin::picked, this, [this](const QVariantMap &entry) {
        QStringList material;
        for (const QString &property : materialOrder())
            material.append(entry.value(property).toString());
        emit sendMtrSignal(entry.value(QStringLiteral("msiCd")).toString());
        emit sendMtrInfoSignal(material);
    });
}

void YVMtrManualWin::setMaterial(QStringList material)
{
    QVariantMap values;
    const QStringList order = materialOrder();
    // The shorter of the two lengths ends the loop. Three texts set msiName, msiNameEn and
    // msiModel and leave msiCd out of the map; an eighth text is ignored.
    for (int i = 0; i < order.size() && i < material.size(); ++i)
        values.insert(order.at(i), material.at(i));
    // An empty list keeps nothing.
    keepPick(values);
}

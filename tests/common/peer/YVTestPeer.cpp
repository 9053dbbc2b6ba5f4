/*
 * Plays another module's application from a compiled-in JSON table, so a test can see what a
 * borrower asks for and hands over. The plug-in builds the application, which registers a New and
 * a Del command for each lent object; a New command then makes a pane or a picker, and the test
 * speaks to it through announce().
 */
#include "YVTestPeer.h"

#include "YVTestPeerTable.h"

#include "YVQSelectionSource.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

const QJsonObject &table()
{
    // Parsed once, at the first call, and shared by the plug-in's key, version and application.
    static const QJsonObject parsed = QJsonDocument::fromJson(QByteArray(kYVTestPeerTable)).object();
    return parsed;
}

YVQPickerSpec pickerSpec(const QString &title)
{
    YVQPickerSpec spec;
    spec.title = title;
    return spec;
}

} // namespace

YVTestPeerPane::YVTestPeerPane(QWidget *parent, const QVariantMap &arg)
    : YVQWidget(parent)
    , m_arg(arg)
{
    // The pane is the source's parent, and announce() finds it again through the pane.
    new YVQSelectionSource(this);
    for (const char *pointer : {"parentWin", "pParentAppWin", "parent"})
        m_arg.remove(QLatin1String(pointer));
}

void YVTestPeerPane::follow(const QVariantMap &params)
{
    // A ship leaves m_key as it was, even when other values come with it; otherwise the first
    // value in key order is kept, and an empty map changes nothing.
    if (params.contains(QStringLiteral("shipNo")))
        m_ship = params.value(QStringLiteral("shipNo")).toString();
    else if (!params.isEmpty())
        m_key = params.first().toString();
}

bool YVTestPeerPane::announce(const QVariantMap &values)
{
    YVQSelectionSource::of(this)->announce(values);
    return true;
}

YVTestPeerPicker::YVTestPeerPicker(YVQAppWinBase *owner, QWidget *parent, const QString &title)
    : YVQPickerWin(owner, parent, pickerSpec(title))
{}

bool YVTestPeerPicker::announce(const QVariantMap &values)
{
    handBack(values);
    return true;
}

YVTestPeerApp::YVTestPeerApp(QObject *parent, YVQWorkbench *workbench, const QJsonObject &table)
    : YVQModuleApp(parent, workbench,
                   table.value(QStringLiteral("menu")).toString(QStringLiteral("Test peer")))
{
    for (const QJsonValue &v : table.value(QStringLiteral("lends")).toArray()) {
        const QJsonObject lend = v.toObject();
        const QString object = lend.value(QStringLiteral("object")).toString();
        // The presence of "window" decides, not its text, so an empty title still makes a picker.
        const bool window = lend.contains(QStringLiteral("window"));
        const QString title = lend.value(QStringLiteral("window")).toString();
        addLendable(
            lend.value(QStringLiteral("new")).toString(), lend.value(QStringLiteral("del")).toString(),
            [object, window, title](YVQAppWinBase *owner, QWidget *parent,
                                    const QVariantMap &arg) -> QWidget * {
                QWidget *lent = window ? static_cast<QWidget *>(new YVTestPeerPicker(owner, parent, title))
                                       : new YVTestPeerPane(parent, arg);
                lent->setObjectName(object);
                return lent;
            });
    }
}

QVariant YVTestPeerApp::externalCall(const QString &command, const QVariant &arg)
{
    // Recorded before the base class acts, so a command it does not know is listed too.
    m_calls.append(QVariantMap{{QStringLiteral("command"), command}, {QStringLiteral("arg"), arg}});
    return YVQModuleApp::externalCall(command, arg);
}

YVQApp *YVTestPeerPlugin::createApp(YVQWorkbench *workbench)
{
    return new YVTestPeerApp(nullptr, workbench, table());
}

QString YVTestPeerPlugin::key()
{
    return table().value(QStringLiteral("key")).toString();
}

QString YVTestPeerPlugin::version()
{
    return table().value(QStringLiteral("version")).toString(QStringLiteral("1.0.0"));
}

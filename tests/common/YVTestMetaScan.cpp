#include "YVTestMetaScan.h"

#include "YVQFamilyRegistry.h"
#include "YVQReply.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDate>
#include <QMetaMethod>
#include <QModelIndex>
#include <QVariant>
#include <QWidget>

namespace {

// What a peer connects to a class's signals and from its slots: a slot taking nothing (any signal
// may drive it) and signals whose leading arguments serve every slot of the tables.
class MetaProbe : public QObject
{
    Q_OBJECT
signals:
    void texts(QString, QString, QString, QString, QString, QString);
    void textThenNumber(QString, int, QString, QString, QString, QString);
    void textsThenNumber(QString, QString, int);
    void textThenReply(QString, YVQReply *);
    void indexes(QModelIndex, QModelIndex);
    void number(int);
    void flag(bool);
    void textList(QStringList);
    void variant(QVariant);
    void model(QAbstractItemModel *);
    void date(QDate);

public slots:
    void hit() {}
};

} // namespace

namespace YVTestMeta {

Scan::Scan(const QStringList &prefixes)
    : m_prefixes(prefixes)
{}

bool Scan::ofModules(const char *className) const
{
    const QString name = QLatin1String(className);
    for (const QString &prefix : m_prefixes) {
        if (name.startsWith(prefix))
            return true;
    }
    return false;
}

void Scan::collect(const QObject *object)
{
    if (!object)
        return;
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        if (!ofModules(meta->className()))
            continue;
        const QString name = QLatin1String(meta->className());
        m_metas.insert(name, meta);
        if (!m_objects.value(name))
            m_objects.insert(name, const_cast<QObject *>(object));
    }
}

void Scan::collectTree(const QObject *object)
{
    collect(object);
    if (!object)
        return;
    for (const QObject *child : object->findChildren<QObject *>())
        collect(child);
}

void Scan::collectTopLevel()
{
    for (const QWidget *top : QApplication::topLevelWidgets())
        collectTree(top);
}

void Scan::collectRegistry()
{
    for (const YVQFamilyRegistry::Entry &entry : YVQFamilyRegistry::entries()) {
        for (const QMetaObject *meta : entry.panes) {
            if (ofModules(meta->className()))
                m_metas.insert(QLatin1String(meta->className()), meta);
        }
    }
}

const QMetaObject *Scan::meta(const QString &className) const
{
    return m_metas.value(className);
}

QObject *Scan::object(const QString &className) const
{
    return m_objects.value(className).data();
}

QString carried(const ClassCase &c, const QString &listed, const Mended &mended)
{
    return mended.value(QLatin1String(c.name) + QStringLiteral("::") + listed, listed);
}

QStringList missing(const QMetaObject *meta, const ClassCase &c, const Mended &mended)
{
    QStringList absent;
    const auto check = [&](const QString &listed, QMetaMethod::MethodType type) {
        const QString signature = carried(c, listed, mended);
        const QByteArray normal = QMetaObject::normalizedSignature(signature.toLatin1().constData());
        const int i = meta->indexOfMethod(normal.constData());
        if (i < 0 || meta->method(i).methodType() != type)
            absent.append(signature);
    };
    for (const QString &signal : c.signalList)
        check(signal, QMetaMethod::Signal);
    for (const QString &slot : c.slotList)
        check(slot, QMetaMethod::Slot);
    return absent;
}

QStringList unconnectable(QObject *object, const ClassCase &c, const Mended &mended)
{
    MetaProbe probe;
    QStringList refused;
    for (const QString &listed : c.signalList) {
        const QByteArray signal = "2" + QMetaObject::normalizedSignature(carried(c, listed, mended).toLatin1());
        if (!QObject::connect(object, signal.constData(), &probe, SLOT(hit())))
            refused.append(listed);
    }
    const QMetaObject *probeMeta = probe.metaObject();
    for (const QString &listed : c.slotList) {
        const QByteArray slot = QMetaObject::normalizedSignature(carried(c, listed, mended).toLatin1());
        bool connected = false;
        for (int i = probeMeta->methodOffset(); !connected && i < probeMeta->methodCount(); ++i) {
            const QMetaMethod signal = probeMeta->method(i);
            if (signal.methodType() != QMetaMethod::Signal ||
                !QMetaObject::checkConnectArgs(signal.methodSignature().constData(), slot.constData()))
                continue;
            connected = QObject::connect(&probe, ("2" + signal.methodSignature()).constData(), object,
                                         ("1" + slot).constData());
        }
        if (!connected)
            refused.append(listed);
    }
    return refused;
}

} // namespace YVTestMeta

#include "YVTestMetaScan.moc"

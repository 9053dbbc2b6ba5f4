#ifndef YVTESTMETA_H
#define YVTESTMETA_H

#include <QByteArray>
#include <QMetaMethod>
#include <QMetaObject>
#include <QStringList>

// A class as other code reaches it by name: its base and the signatures of its signals and slots.
namespace YVTestMeta {

inline bool derives(const QMetaObject *meta, const char *base)
{
    for (; meta; meta = meta->superClass()) {
        if (qstrcmp(meta->className(), base) == 0)
            return true;
    }
    return false;
}

// The listed signals and slots the class does not carry, under their normalised signatures, as
// the kind listed.
inline QStringList missing(const QMetaObject *meta, const QStringList &signalList, const QStringList &slotList)
{
    QStringList absent;
    const auto check = [&](const QString &signature, QMetaMethod::MethodType type) {
        const QByteArray normal = QMetaObject::normalizedSignature(signature.toLatin1().constData());
        const int i = meta->indexOfMethod(normal.constData());
        if (i < 0 || meta->method(i).methodType() != type)
            absent.append(signature);
    };
    for (const QString &signal : signalList)
        check(signal, QMetaMethod::Signal);
    for (const QString &slot : slotList)
        check(slot, QMetaMethod::Slot);
    return absent;
}

} // namespace YVTestMeta

#endif

#ifndef YVQPANELINK_H
#define YVQPANELINK_H

#include "yvqtcore_global.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include "YVQFollower.h"
#include "YVQSelectionSource.h"

#include <QStringList>

#include <functional>
#include <utility>

// One selection link of a window or picker description, between two of its panes named by their
// ids. Two kinds:
//
// - follow(): the source pane's selection (YVQSelectionSource) reaches the target pane
//   (YVQFollower) as parameters: each source value under its target parameter name, or every value
//   under its own name when no names are given. An empty selection hands every named parameter
//   over empty (or no parameter at all), so the follower clears what it showed.
// - between(): a signal of the source pane's own class to a slot of the target's, for panes of the
//   describing plug-in that speak their own signals.
// - signalTo(): a signal of the source pane's own class (text arguments) to a follower, each
//   argument under the parameter name at its place.
// - selectionTo(): a selection (of a lent pane, say) to a slot of the target's own class, the
//   slot's text arguments taken from the selection by the names at their places.
//
// A follow() link made whileShown() hands over only while its source pane is on show: of two
// panes in tabs of one area, the followers follow the one whose tab is in front. When a source's
// tab comes to the front, a window built from a description reads that list again (or announces
// the source's selection anew), so its followers show what it has chosen.
struct YVQTCORE_EXPORT YVQPaneLink
{
    QString source;
    QString target;
    // Source value -> target parameter.
    QMap<QString, QString> values;
    // Set by whileShown().
    bool shownOnly = false;
    // Set by between(): connects the two panes.
    std::function<bool(QObject *source, QObject *target)> wire;

    static YVQPaneLink follow(const QString &source, const QString &target,
                              const QMap<QString, QString> &values = {});
    // Only while the source pane is on show (follow() links).
    YVQPaneLink &whileShown()
    {
        shownOnly = true;
        return *this;
    }
    // Whether a pane is on show within its window (a pane in a tab behind another is not).
    static bool shown(const QObject *pane);

    template<class S, class T, typename... SignalArgs, typename... SlotArgs>
    static YVQPaneLink between(const QString &source, void (S::*signal)(SignalArgs...), const QString &target,
                               void (T::*slot)(SlotArgs...))
    {
        YVQPaneLink link;
        link.source = source;
        link.target = target;
        link.wire = [signal, slot](QObject *from, QObject *to) {
            S *sender = qobject_cast<S *>(from);
            T *receiver = qobject_cast<T *>(to);
            return sender && receiver && QObject::connect(sender, signal, receiver, slot);
        };
        return link;
    }

    template<class S, typename... SignalArgs>
    static YVQPaneLink signalTo(const QString &source, void (S::*signal)(SignalArgs...),
                                const QString &target, const QStringList &params)
    {
        YVQPaneLink link;
        link.source = source;
        link.target = target;
        link.wire = [signal, params](QObject *from, QObject *to) {
            S *sender = qobject_cast<S *>(from);
            YVQFollower *follower = qobject_cast<YVQFollower *>(to);
            if (!sender || !follower)
                return false;
            QObject::connect(sender, signal, to, [follower, params](SignalArgs... args) {
                const QStringList values{QString(args)...};
                QVariantMap handed;
                for (int i = 0; i < params.size() && i < values.size(); ++i)
                    handed.insert(params.at(i), values.at(i));
                follower->follow(handed);
            });
            return true;
        };
        return link;
    }

    template<class T, typename... SlotArgs>
    static YVQPaneLink selectionTo(const QString &source, const QStringList &names, const QString &target,
                                   void (T::*slot)(SlotArgs...))
    {
        YVQPaneLink link;
        link.source = source;
        link.target = target;
        link.wire = [names, slot](QObject *from, QObject *to) {
            YVQSelectionSource *selection = YVQSelectionSource::of(from);
            T *receiver = qobject_cast<T *>(to);
            if (!selection || !receiver)
                return false;
            QObject::connect(selection, &YVQSelectionSource::selected, receiver,
                             [receiver, names, slot](const QVariantMap &values) {
                                 callWith(receiver, slot, values, names,
                                          std::index_sequence_for<SlotArgs...>());
                             });
            return true;
        };
        return link;
    }

    // Connects the two panes; false (and a warning) when either cannot take part.
    bool connect(QObject *sourcePane, QObject *targetPane) const;
    // The parameters a selection hands to the target.
    QVariantMap paramsFor(const QVariantMap &selection) const;

private:
    template<class T, typename... SlotArgs, std::size_t... I>
    static void callWith(T *receiver, void (T::*slot)(SlotArgs...), const QVariantMap &values,
                         const QStringList &names, std::index_sequence<I...>)
    {
        (receiver->*slot)(values.value(names.value(int(I))).toString()...);
    }
};

#endif

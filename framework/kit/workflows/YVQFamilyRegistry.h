#ifndef YVQFAMILYREGISTRY_H
#define YVQFAMILYREGISTRY_H

#include "yvqtcore_global.h"

#include <QList>
#include <QString>

#include <functional>

class QMetaObject;
struct YVQRecordFamily;
struct YVQWorkflow;

// Every family description of the loaded plug-ins, each with the classes of the panes that show it
// (list, detail and dialog panes translate the family's texts in their own class's context), so
// that all of them can be held against the server's routes, the window rights and the translations
// without opening a window.
//
// A plug-in joins each family once, beside its description, with a static object of the library:
// it joins when the library is loaded and leaves when it is unloaded.
//
//   const YVQFamilyJoin<YVSysDictCmnBpTypeList, YVSysDictCmnBpTypeDetail, YVSysDictCmnBpTypeAdd>
//       joinBlueprintTypes([] { return YVSysListBase::settingsFamily(blueprintTypeFamily()); });
//
// The function gives the description as the panes get it; a class whose family depends on how it
// is made joins once for each way, named by a variant ("lent", "closed").
//
// A list of a status workflow joins with its workflow too, so that its commands' refusals are held
// against the server's and walked by the tests with the family's locks:
//
//   const YVQWorkflowJoin<YVPrtApplyList> joinApplications(
//       &YVPrtApplyFamily::applyList, [] { return YVPrtApplyFamily::workflow({"SUBMIT"}); });
class YVQTCORE_EXPORT YVQFamilyRegistry
{
public:
    struct Entry
    {
        // The first pane class's name, and the variant after a slash when there is one.
        QString name;
        std::function<YVQRecordFamily()> family;
        QList<const QMetaObject *> panes;
        // The workflow whose commands the first pane shows (empty: none).
        std::function<YVQWorkflow()> workflow;
    };

    // The families joined now, in the order they joined.
    static QList<Entry> entries();

    class YVQTCORE_EXPORT Join
    {
    public:
        Join(std::function<YVQRecordFamily()> family, const QList<const QMetaObject *> &panes,
             const QString &variant);
        Join(std::function<YVQRecordFamily()> family, const QList<const QMetaObject *> &panes,
             const QString &variant, std::function<YVQWorkflow()> workflow);
        ~Join();
        Join(const Join &) = delete;
        Join &operator=(const Join &) = delete;

    private:
        int m_id;
    };
};

template<class... Panes> class YVQFamilyJoin : public YVQFamilyRegistry::Join
{
public:
    explicit YVQFamilyJoin(std::function<YVQRecordFamily()> family, const QString &variant = QString())
        : Join(std::move(family), {&Panes::staticMetaObject...}, variant)
    {}
};

// A workflow list: its family and its workflow, shown by the pane class.
template<class Pane> class YVQWorkflowJoin : public YVQFamilyRegistry::Join
{
public:
    YVQWorkflowJoin(std::function<YVQRecordFamily()> family, std::function<YVQWorkflow()> workflow,
                    const QString &variant = QString())
        : Join(std::move(family), {&Pane::staticMetaObject}, variant, std::move(workflow))
    {}
};

#endif

// The kit's registry of family descriptions: a family joins for as long as its join object lives
// (a plug-in's static object: while its library is loaded), named after its first pane class and
// its variant, and hands back the description and the pane classes it was joined with.
#include "YVQFamilyRegistry.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQRecordFamily.h"
#include "YVQRecordListPane.h"

#include <QtTest>

#include <memory>

namespace {

YVQRecordFamily sampleFamily()
{
    YVQRecordFamily f;
    f.listGet = {QStringLiteral("YVTstItemList_GetList"), QStringLiteral("tstItemList")};
    return f;
}

QStringList names()
{
    QStringList out;
    for (const YVQFamilyRegistry::Entry &e : YVQFamilyRegistry::entries())
        out << e.name;
    return out;
}

} // namespace

class TstFamilyRegistry : public QObject
{
    Q_OBJECT

private slots:
    void familiesJoinWhileTheirJoinLives();
};

void TstFamilyRegistry::familiesJoinWhileTheirJoinLives()
{
    QVERIFY(names().isEmpty());
    auto panes = std::make_unique<YVQFamilyJoin<YVQRecordListPane, YVQRecordDetailPane>>(&sampleFamily);
    {
        const YVQFamilyJoin<YVQRecordDialog> lent(&sampleFamily, QStringLiteral("lent"));
        QCOMPARE(names(), (QStringList{"YVQRecordListPane", "YVQRecordDialog/lent"}));
        const YVQFamilyRegistry::Entry first = YVQFamilyRegistry::entries().first();
        QCOMPARE(first.panes, (QList<const QMetaObject *>{&YVQRecordListPane::staticMetaObject,
                                                          &YVQRecordDetailPane::staticMetaObject}));
        QCOMPARE(first.family().listGet.listKey, QStringLiteral("tstItemList"));
    }
    // A join that goes (its library unloaded) takes its entry along; the others stay.
    QCOMPARE(names(), QStringList{"YVQRecordListPane"});
    panes.reset();
    QVERIFY(names().isEmpty());
}

QTEST_MAIN(TstFamilyRegistry)
#include "tst_familyregistry.moc"

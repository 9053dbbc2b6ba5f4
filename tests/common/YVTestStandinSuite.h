#ifndef YVTESTSTANDINSUITE_H
#define YVTESTSTANDINSUITE_H

#include "YVTestSharedRows.h"
#include "YVTestStandin.h"

#include <QSet>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// The set-up of a test program that speaks to the stand-in alone: the installation root (where
// downloads land) in a folder of its own, a fresh stand-in for each test row, or one shared by the
// rows of the functions named (see YVTestSharedRows), and the requests the tests send.
//
//   class TestX : public QObject, public YVTestStandinSuite { ... };
//   TestX::TestX() : YVTestStandinSuite({"onlyReads"}) {}
//   void TestX::initTestCase() { QVERIFY(makeInstallRoot()); }
//   void TestX::init()
//   {
//       if (keepStandin()) return;
//       QVERIFY(startStandin());
//       QVERIFY(login("C001-admin", YVTestStandin::adminPassword()).ok());
//   }
//   void TestX::cleanup() { dropStandin(); }
class YVTestStandinSuite
{
public:
    using Answer = YVTestAnswer;
    using Params = YVTestStandin::Params;

protected:
    explicit YVTestStandinSuite(const QSet<QString> &sharedFunctions = {});
    ~YVTestStandinSuite();

    // In initTestCase(): points the installation root at the suite's folder, with its download folder.
    bool makeInstallRoot();
    // In init(): true when the stand-in of the row before serves this row too.
    bool keepStandin();
    // Makes and starts a fresh stand-in; configure (when given) sets it up before it starts. False,
    // with the reason as a warning, when it does not start.
    bool startStandin(const std::function<void(YVTestStandin &)> &configure = {});
    // In cleanup(): drops the stand-in unless the next row keeps it.
    void dropStandin();

    // A form post to <group>/<service>, the answer's data read under listKey.
    Answer post(const QString &group, const QString &service, const QString &listKey = QString(),
                const Params &params = {}) const;
    Answer login(const QString &user, const QString &password) const;

    std::unique_ptr<YVTestStandin> m_standin;
    YVStandinServer *m_server = nullptr;

private:
    QTemporaryDir m_root;
    YVTestSharedRows m_rows;
};

#endif

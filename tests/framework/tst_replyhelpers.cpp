// The reply object every window receives and the number text helpers.
#include "YVQReply.h"
#include "YVQString.h"

#include "YVQDtoPage.h"
#include "YVQDtoRtn.h"

#include <QtTest>

// Checks how a reply object turns a result text into a status number, where its paging and error
// getters take their values from, and which integers the number helper renders as an empty text.
// The slots share no state: each builds its own objects. QTest pairs statusFromText_data() with
// statusFromText() by name and runs the latter once per row.
class TstReplyHelpers : public QObject
{
    Q_OBJECT
private slots:
    void statusFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("status");
        QTest::newRow("success") << "success" << 0;
        QTest::newRow("Success upper") << "SUCCESS" << 0;
        QTest::newRow("failed") << "failed" << 1;
        QTest::newRow("Failed mixed") << "FaiLed" << 1;
        QTest::newRow("empty") << "" << 2;
        // The text is compared whole and not trimmed; just the letter case is ignored. One blank
        // too many therefore gives 2, the same as an unknown word.
        QTest::newRow("trailing blank") << "success " << 2;
        QTest::newRow("other") << "warning" << 2;
    }
    void statusFromText()
    {
        QFETCH(QString, text);
        QFETCH(int, status);
        YVQReply reply;
        reply.setRtnStatus(text);
        QCOMPARE(int(reply.rtnStatus()), status);
    }

    void pagingDefaultsAndBlocks()
    {
        YVQReply reply;
        QCOMPARE(reply.pageCnt(), QString("1"));
        QCOMPARE(reply.pageCurrent(), QString("1"));
        QCOMPARE(reply.pageSize(), QString("10"));
        QCOMPARE(reply.totalCnt(), QString("0"));
        QVERIFY(reply.errCode().isEmpty());
        QVERIFY(!reply.bodyData().isValid());

        YVQDtoPage page;
        page.setPageCnt("4");
        page.setCurPage("2");
        // The block is a local object passed by address, so the reply must not delete it.
        reply.setPage(&page);
        QCOMPARE(reply.pageCnt(), QString("4"));
        QCOMPARE(reply.pageCurrent(), QString("2"));
        QCOMPARE(reply.pageSize(), QString()); // the block's own (empty) value
        YVQDtoRtn rtn;
        rtn.setErrorCode("E1");
        rtn.setMessage("m");
        rtn.setDetailedMessage("dm");
        rtn.setRecordCnt("3");
        reply.setRtn(&rtn);
        QCOMPARE(reply.errCode(), QString("E1"));
        QCOMPARE(reply.rtnMessage(), QString("m"));
        QCOMPARE(reply.rtnDetailedMessage(), QString("dm"));
        QCOMPARE(reply.recordCnt(), QString("3"));
    }

    // The type of the literal decides which value counts as empty. 268435455 gives an empty text
    // as int but prints as unsigned, where 4294967295 is the empty one. Changing a suffix changes
    // the case under test.
    void fromDtoInt()
    {
        QCOMPARE(YVQString::fromDtoInt(268435455), QString());
        QCOMPARE(YVQString::fromDtoInt(268435456), QString("268435456"));
        QCOMPARE(YVQString::fromDtoInt(-1), QString("-1"));
        QCOMPARE(YVQString::fromDtoInt(2147483647), QString("2147483647"));
        QCOMPARE(YVQString::fromDtoInt(4294967295u), QString());
        QCOMPARE(YVQString::fromDtoInt(268435455u), QString("268435455"));
        QCOMPARE(YVQString::fromDtoInt(Q_INT64_C(72057594037927935)), QString());
        QCOMPARE(YVQString::fromDtoInt(Q_INT64_C(-5)), QString("-5"));
        QCOMPARE(YVQString::fromDtoInt(Q_UINT64_C(1152921504606846975)), QString());
        QCOMPARE(YVQString::fromDtoInt(Q_UINT64_C(18446744073709551615)), QString("18446744073709551615"));
    }
};

QTEST_GUILESS_MAIN(TstReplyHelpers)
#include "tst_replyhelpers.moc"

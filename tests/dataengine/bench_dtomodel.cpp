// Hand-run benchmark: reply bytes of 10,000 records with 20 text, number and date properties
// turned into a filled record model, beside the bare JSON parse of the same bytes.

#include "YVQDtoModel.h"
#include "YVQDtoObject.h"
#include "YVQJson.h"

#include <QDate>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <functional>

class EquipmentRecord : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString equNo MEMBER equNo)
    Q_PROPERTY(QString equCode MEMBER equCode)
    Q_PROPERTY(QString equName MEMBER equName)
    Q_PROPERTY(QString equType MEMBER equType)
    Q_PROPERTY(QString maker MEMBER maker)
    Q_PROPERTY(QString model MEMBER model)
    Q_PROPERTY(QString serialNo MEMBER serialNo)
    Q_PROPERTY(QString remark MEMBER remark)
    Q_PROPERTY(int shipNo MEMBER shipNo)
    Q_PROPERTY(int deptNo MEMBER deptNo)
    Q_PROPERTY(qint64 parentNo MEMBER parentNo)
    Q_PROPERTY(qint64 runHours MEMBER runHours)
    Q_PROPERTY(double power MEMBER power)
    Q_PROPERTY(double weight MEMBER weight)
    Q_PROPERTY(double price MEMBER price)
    Q_PROPERTY(double rate MEMBER rate)
    Q_PROPERTY(QDate installed MEMBER installed)
    Q_PROPERTY(QDate lastCheck MEMBER lastCheck)
    Q_PROPERTY(QDate nextCheck MEMBER nextCheck)
    Q_PROPERTY(QDate updated MEMBER updated)
public:
    YVQDtoObject *getInstance() override { return new EquipmentRecord; }
    QString equNo, equCode, equName, equType, maker, model, serialNo, remark;
    int shipNo = 0, deptNo = 0;
    qint64 parentNo = 0, runHours = 0;
    double power = 0, weight = 0, price = 0, rate = 0;
    QDate installed, lastCheck, nextCheck, updated;
};

static QByteArray makeReply(int count)
{
    QJsonArray list;
    const QDate base(2015, 1, 1);
    for (int i = 0; i < count; ++i) {
        QJsonObject record;
        record["equNo"] = QString::number(100000 + i);
        record["equCode"] = QStringLiteral("EQ-%1").arg(i, 6, 10, QChar('0'));
        record["equName"] = QStringLiteral("Main engine cooling pump %1").arg(i);
        record["equType"] = QStringLiteral("PUMP");
        record["maker"] = QStringLiteral("Maker Works Ltd.");
        record["model"] = QStringLiteral("CP-%1").arg(i % 97);
        record["serialNo"] = QStringLiteral("SN%1").arg(i * 7919);
        record["remark"] = QStringLiteral("checked by chief engineer");
        record["shipNo"] = i % 40;
        record["deptNo"] = i % 7;
        record["parentNo"] = qint64(90000000000LL + i);
        record["runHours"] = qint64(i * 13);
        record["power"] = 15.5 + i % 100;
        record["weight"] = 1200.25 + i;
        record["price"] = 99.99 * (i % 50);
        record["rate"] = 0.125 * (i % 8);
        record["installed"] = base.addDays(i % 3000).toString(Qt::ISODate);
        record["lastCheck"] = base.addDays(i % 2000 + 100).toString(Qt::ISODate);
        record["nextCheck"] = base.addDays(i % 2000 + 465).toString(Qt::ISODate);
        record["updated"] = base.addDays(i % 365 + 3000).toString(Qt::ISODate);
        list.append(record);
    }
    QJsonObject envelope;
    envelope["rtn"] = QJsonObject{
        {"status", "success"}, {"errorCode", ""}, {"message", ""}, {"recordCount", QString::number(count)}};
    envelope["page"] = QJsonObject{{"pageCnt", "1"},
                                   {"curPage", "1"},
                                   {"pageSize", QString::number(count)},
                                   {"totalCnt", QString::number(count)}};
    envelope["list"] = list;
    return QJsonDocument(envelope).toJson(QJsonDocument::Compact);
}

// The best of several runs; work returns its own time in ms, so that freeing what it built is
// not counted.
static double bestOf(int runs, const std::function<double()> &work)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i)
        best = std::min(best, work());
    return best;
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int count = 10000;
    const QByteArray bytes = makeReply(count);

    EquipmentRecord prototype;
    prototype.setKeyProperty("equNo");
    int rows = 0;

    const int runs = 7;
    const double parse = bestOf(runs, [&]() {
        QElapsedTimer timer;
        timer.start();
        const QJsonDocument document = QJsonDocument::fromJson(bytes);
        const double ms = timer.nsecsElapsed() / 1e6;
        rows = document.object().value("list").toArray().size();
        return ms;
    });
    double envelopeTime = 1e300;
    const double fill = bestOf(runs, [&]() {
        QElapsedTimer timer;
        timer.start();
        YVQReplyEnvelope envelope = YVQReplyEnvelope::read(bytes, QStringLiteral("list"));
        envelopeTime = std::min(envelopeTime, timer.nsecsElapsed() / 1e6);
        YVQDtoModel model(nullptr, &prototype);
        model.fillDataToList(&envelope.data);
        const double ms = timer.nsecsElapsed() / 1e6;
        rows = model.rowCount() * (model.columnCount() == 20 ? 1 : -1);
        return ms;
    });
    std::printf("records: %d, bytes: %lld, rows filled: %d\n", count, static_cast<long long>(bytes.size()),
                rows);
    std::printf("bare QJsonDocument::fromJson: %.1f ms\n", parse);
    std::printf("reply bytes to filled YVQDtoModel: %.1f ms (of which envelope read %.1f ms)\n", fill,
                envelopeTime);
    std::printf("ratio: %.1f\n", fill / parse);
    return 0;
}

#include "bench_dtomodel.moc"

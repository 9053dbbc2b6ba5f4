#include "YVTestSteps.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryFile>

YVTestSteps::YVTestSteps(YVTestStandin &standin, std::function<void(const QDateTime &)> setClock)
    : m_standin(standin)
    , m_setClock(std::move(setClock))
{}

QString YVTestSteps::expand(const QString &text) const
{
    static const QRegularExpression var(QStringLiteral("\\$\\{([A-Za-z0-9]+)\\}"));
    QString out = text;
    QRegularExpressionMatch m;
    // The search starts over after each replacement, so a value that itself holds a placeholder is
    // expanded too; an unknown name becomes empty text.
    while ((m = var.match(out)).hasMatch())
        out.replace(m.capturedStart(), m.capturedLength(), m_vars.value(m.captured(1)));
    return out;
}

bool YVTestSteps::run(const QList<YVTestStep> &steps, QString *failure)
{
    int number = 0;
    for (const YVTestStep &step : steps) {
        ++number;
        const QString request = QString::fromLatin1(step.request);
        YVTestStandin::Params params;
        // Splitting comes after expansion: with id saved as P1, "no=${id};name=A=B" gives no=P1
        // and name=A=B, since only the first '=' parts name from value.
        for (const QString &pair : expand(QString::fromUtf8(step.params)).split(u';', Qt::SkipEmptyParts))
            params.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        const QString where =
            QStringLiteral("step %1 (%2 %3)").arg(number).arg(request, QStringList(params.keys()).join(u','));
        const auto failed = [&](const QString &what) {
            *failure = where + QStringLiteral(": ") + what;
            return false;
        };
        if (request == QLatin1String("clock")) {
            m_setClock(QDateTime::fromString(params.value("at"), Qt::ISODate));
            continue;
        }
        if (request == QLatin1String("login")) {
            if (!m_standin.login(params.value("user"), params.value("password")).ok())
                return failed(QStringLiteral("not logged in"));
            continue;
        }
        YVTestAnswer answer;
        if (request == QLatin1String("upload")) {
            QTemporaryFile file(QDir::tempPath() + QStringLiteral("/plan-XXXXXX.png"));
            if (!file.open())
                return failed(QStringLiteral("no file to upload"));
            file.write("a drawing");
            file.close();
            answer = m_standin.upload("cmn", "YVCmnFile_FileUpload", "cmnAttachment", file.fileName());
        } else {
            answer = m_standin.post(request.section(u'/', 0, 0), request.section(u'/', 1),
                                    QString::fromLatin1(step.listKey), params);
        }
        // A step with a refusal ends here, so its pick and save are not looked at.
        if (step.refusal) {
            const QString refusal = expand(QString::fromUtf8(step.refusal));
            if (answer.ok())
                return failed(QStringLiteral("not refused"));
            if (answer.message != refusal)
                return failed(QStringLiteral("refused \"%1\", not \"%2\"").arg(answer.message, refusal));
            continue;
        }
        if (!answer.ok())
            return failed(answer.errorCode + QLatin1Char(' ') + answer.message);
        QVariantMap row = answer.record();
        if (step.pick) {
            row.clear();
            QString pick = expand(QString::fromUtf8(step.pick));
            // "!no=P1" sets absent and leaves "no=P1" to compare.
            const bool absent = pick.startsWith(u'!');
            const QStringList wanted = pick.remove(0, absent ? 1 : 0).split(u';', Qt::SkipEmptyParts);
            for (const QVariant &candidate : answer.list()) {
                // With nothing wanted, holds stays true and the first row is taken.
                bool holds = true;
                for (const QString &pair : wanted)
                    holds = holds && candidate.toMap().value(pair.section(u'=', 0, 0)).toString() ==
                                         pair.section(u'=', 1);
                if (holds) {
                    row = candidate.toMap();
                    break;
                }
            }
            // Fails both ways: a row found though none may hold the values, or none found though
            // one should.
            if (row.isEmpty() != absent)
                return failed((absent ? QStringLiteral("a row holds ") : QStringLiteral("no row holds ")) +
                              wanted.join(u';'));
        }
        for (const QString &pair : QString::fromLatin1(step.save).split(u';', Qt::SkipEmptyParts)) {
            const QString value = row.value(pair.section(u'=', 1)).toString();
            // An empty value fails here rather than later, where its placeholder would expand to
            // nothing.
            if (value.isEmpty())
                return failed(QStringLiteral("nothing in ") + pair.section(u'=', 1));
            m_vars.insert(pair.section(u'=', 0, 0), value);
        }
    }
    return true;
}

#ifndef STANDINHTTP_H
#define STANDINHTTP_H

#include "StandinTypes.h"

#include <QAbstractHttpServer>

// The HTTP side: turns each request into a StandinRequest (form fields, cookie, uploaded file),
// hands it to the handler and writes the handler's answer back.
class StandinHttp : public QAbstractHttpServer
{
public:
    using Handler = std::function<StandinResponse(const StandinRequest &)>;

    explicit StandinHttp(Handler handler, QObject *parent = nullptr);

    static QMap<QString, QString> parseForm(const QByteArray &body);
    static bool parseMultipart(const QByteArray &contentType, const QByteArray &body, QString *fileName,
                               QByteArray *data);
    static QByteArray cookieValue(const QByteArray &cookieHeader, const QByteArray &name);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    Handler m_handler;
};

#endif

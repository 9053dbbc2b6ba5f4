#ifndef YVQREPLY_H
#define YVQREPLY_H

#include "yvqtcore_global.h"
#include <QObject>
#include <QVariant>

class YVQDtoRtn;
class YVQDtoPage;

enum YVQReplyStatus { YVQReplySuccess = 0, YVQReplyFailed = 1, YVQReplyOther = 2 };

// What a window receives for a finished request. The return and page blocks belong to the data
// engine's request object and live only while the reply is being delivered.
class YVQTCORE_EXPORT YVQReply : public QObject
{
    Q_OBJECT
public:
    explicit YVQReply(QObject *parent = nullptr);
    ~YVQReply() override;

    // "success" (any letter case) gives 0, "failed" 1, every other text 2. Nothing is trimmed.
    void setRtnStatus(const QString &status);
    void setRtnStatus(YVQReplyStatus status);
    YVQReplyStatus rtnStatus() const;

    void setRtn(YVQDtoRtn *rtn);
    YVQDtoRtn *rtn() const;
    // Empty texts without a return block.
    QString errCode() const;
    QString rtnMessage() const;
    QString rtnDetailedMessage() const;
    QString recordCnt() const;

    void setPage(YVQDtoPage *page);
    YVQDtoPage *page() const;
    // Without a page block: "1", "1", "10", "0".
    QString pageCnt() const;
    QString pageCurrent() const;
    QString pageSize() const;
    QString totalCnt() const;

    void setBodyData(const QVariant &body);
    QVariant bodyData() const;

    // The seconds after which the server asked to be asked again (a busy refusal's Retry-After);
    // -1 when it named none.
    void setRetryAfter(int seconds);
    int retryAfter() const;

private:
    YVQReplyStatus m_status = YVQReplyFailed;
    YVQDtoRtn *m_rtn = nullptr;
    YVQDtoPage *m_page = nullptr;
    QVariant m_body;
    int m_retryAfter = -1;
};

#endif

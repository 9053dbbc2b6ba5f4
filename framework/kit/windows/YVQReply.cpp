/*
 * Carries the outcome of one request: status, return block, page block, body and retry delay are
 * set one by one and read back. The text getters ask the blocks at the moment of the call and fall
 * back to fixed texts when a block is null. The blocks are held as bare pointers and are not
 * deleted here, so a receiver that needs their values later must copy them out during delivery.
 */
#include "YVQReply.h"

#include "YVQDtoPage.h"
#include "YVQDtoRtn.h"

YVQReply::YVQReply(QObject *parent)
    : QObject(parent)
{}

YVQReply::~YVQReply() = default;

void YVQReply::setRtnStatus(const QString &status)
{
    const QString s = status.toLower();
    if (s == QLatin1String("success"))
        m_status = YVQReplySuccess;
    else if (s == QLatin1String("failed"))
        m_status = YVQReplyFailed;
    else
        m_status = YVQReplyOther;
}

void YVQReply::setRtnStatus(YVQReplyStatus status)
{
    m_status = status;
}

// Gives YVQReplyFailed until a status has been set, so a reply that nobody filled does not pass
// for a success.
YVQReplyStatus YVQReply::rtnStatus() const
{
    return m_status;
}

void YVQReply::setRtn(YVQDtoRtn *rtn)
{
    m_rtn = rtn;
}

YVQDtoRtn *YVQReply::rtn() const
{
    return m_rtn;
}

QString YVQReply::errCode() const
{
    return m_rtn ? m_rtn->errorCode() : QString();
}

QString YVQReply::rtnMessage() const
{
    return m_rtn ? m_rtn->message() : QString();
}

QString YVQReply::rtnDetailedMessage() const
{
    return m_rtn ? m_rtn->detailedMessage() : QString();
}

QString YVQReply::recordCnt() const
{
    return m_rtn ? m_rtn->recordCount() : QString();
}

void YVQReply::setPage(YVQDtoPage *page)
{
    m_page = page;
}

YVQDtoPage *YVQReply::page() const
{
    return m_page;
}

QString YVQReply::pageCnt() const
{
    return m_page ? m_page->pageCnt() : QStringLiteral("1");
}

QString YVQReply::pageCurrent() const
{
    return m_page ? m_page->curPage() : QStringLiteral("1");
}

QString YVQReply::pageSize() const
{
    return m_page ? m_page->pageSize() : QStringLiteral("10");
}

QString YVQReply::totalCnt() const
{
    return m_page ? m_page->totalCnt() : QStringLiteral("0");
}

void YVQReply::setBodyData(const QVariant &body)
{
    m_body = body;
}

QVariant YVQReply::bodyData() const
{
    return m_body;
}

void YVQReply::setRetryAfter(int seconds)
{
    m_retryAfter = seconds;
}

int YVQReply::retryAfter() const
{
    return m_retryAfter;
}

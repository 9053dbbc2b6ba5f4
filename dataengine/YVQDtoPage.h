/*
 * Keeps four paging values as text and exposes them as properties, through which the base class
 * fills and reads them by name. The property names have to match the members of the reply, so
 * renaming one stops it from being filled.
 */
#ifndef YVQDTOPAGE_H
#define YVQDTOPAGE_H

#include "YVQDtoObject.h"

// The paging state of a paged list reply, filled from the reply envelope's "page" member.
class YVQDATAENGINE_EXPORT YVQDtoPage : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString pageCnt READ pageCnt WRITE setPageCnt)
    Q_PROPERTY(QString curPage READ curPage WRITE setCurPage)
    Q_PROPERTY(QString pageSize READ pageSize WRITE setPageSize)
    Q_PROPERTY(QString totalCnt READ totalCnt WRITE setTotalCnt)
public:
    explicit YVQDtoPage(QObject *parent = nullptr);
    ~YVQDtoPage() override;

    YVQDtoObject *getInstance() override;

    QString pageCnt() const { return m_pageCnt; }
    void setPageCnt(const QString &value) { m_pageCnt = value; }
    QString curPage() const { return m_curPage; }
    void setCurPage(const QString &value) { m_curPage = value; }
    QString pageSize() const { return m_pageSize; }
    void setPageSize(const QString &value) { m_pageSize = value; }
    QString totalCnt() const { return m_totalCnt; }
    void setTotalCnt(const QString &value) { m_totalCnt = value; }

private:
    // These start as null strings and stay so until a parse or a setter fills them; code that
    // calculates with them must convert them first.
    QString m_pageCnt;
    QString m_curPage;
    QString m_pageSize;
    QString m_totalCnt;
};

#endif

/*
 * Passes a body from its maker to the connection: put() stores and signals, take() empties, and
 * want() asks for the next piece.
 */
#include "StandinStream.h"

void StandinStream::put(const QByteArray &bytes)
{
    if (m_gone || m_ended)
        return;
    m_bytes += bytes;
    m_asked = false;
    if (m_ready)
        m_ready();
}

void StandinStream::end()
{
    if (m_gone || m_ended)
        return;
    m_ended = true;
    if (m_ready)
        m_ready();
}

QByteArray StandinStream::take()
{
    QByteArray bytes;
    std::swap(bytes, m_bytes);
    return bytes;
}

void StandinStream::want()
{
    // One question is out at a time: m_asked stays set until put() answers it, and bytes still
    // waiting hold it back.
    if (m_asked || m_ended || m_gone || !m_bytes.isEmpty())
        return;
    m_asked = true;
    if (m_wanted)
        m_wanted();
}

void StandinStream::abandon()
{
    if (m_gone)
        return;
    m_gone = true;
    m_bytes.clear();
    m_ready = nullptr;
    m_held = nullptr;
    // The maker learns it at once, whether or not it was asked for more.
    if (m_wanted && !m_ended)
        m_wanted();
}

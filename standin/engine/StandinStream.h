#ifndef STANDINSTREAM_H
#define STANDINSTREAM_H

#include <QByteArray>

#include <functional>

// An answer's body sent as it is made: its maker puts its pieces as they come, the connection takes
// them as its client takes what went before, and asks for more only then. What waits here for a
// client is one piece, however long the answer. Only the server's thread uses it.
class StandinStream
{
public:
    // The maker's side. `wanted` is called once the connection has taken everything put and has
    // room for more, once per piece put (and once more should the connection go: gone() then).
    void setWanted(std::function<void()> wanted) { m_wanted = std::move(wanted); }
    void put(const QByteArray &bytes);
    // Nothing more comes: the connection ends the body once it has taken what was put.
    void end();
    // The connection went before the end: nothing more is wanted.
    bool gone() const { return m_gone; }
    // Bytes put and not taken yet.
    qint64 waiting() const { return m_bytes.size(); }
    // Bytes put that the client has not taken yet: those waiting here and those the connection holds.
    qint64 unsent() const { return waiting() + (m_held ? m_held() : 0); }
    // The maker reads its next piece ahead, unasked (what is unsent is little): it is not asked again
    // for it.
    void readAhead() { m_asked = true; }

    // The connection's side. `ready` is called when a piece is put or the body ends.
    void setReady(std::function<void()> ready) { m_ready = std::move(ready); }
    // What the connection holds of it, unsent.
    void setHeld(std::function<qint64()> held) { m_held = std::move(held); }
    QByteArray take();
    bool ended() const { return m_ended; }
    // The connection has room for more and nothing left to take: the maker is asked for more.
    void want();
    // The connection has gone.
    void abandon();

private:
    QByteArray m_bytes;
    bool m_ended = false;
    bool m_gone = false;
    bool m_asked = false;
    std::function<void()> m_wanted;
    std::function<void()> m_ready;
    std::function<qint64()> m_held;
};

#endif

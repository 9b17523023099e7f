#pragma once

// Holds one HTTP reply to its deadline and its size limit while it runs. The body is taken from the
// reply as it arrives, so that it is held once rather than a second time in the reply's own buffer, and
// the reply's read buffer is bounded, so that Qt's network thread stops reading the connection while
// the body waits here to be taken: what is held never runs far past the limit, however fast the server
// sends. The reply is aborted as soon as the length the server announces or the body received passes
// the limit, and when the deadline passes, however steadily data still arrives. An aborted reply
// finishes at once with QNetworkReply::OperationCanceledError.

#include "common/timer_source.h"

#include <QByteArray>
#include <QMetaObject>
#include <QNetworkReply>
#include <chrono>

namespace nelmo {

class BoundedReply {
public:
    // What Qt reads ahead of the body taken here.
    static constexpr qint64 kReadBufferBytes = 1024 * 1024;

    // `reply` must outlive this object; watching starts at once.
    BoundedReply(QNetworkReply& reply, std::chrono::milliseconds deadline, qint64 maxBodyBytes);
    ~BoundedReply();
    BoundedReply(const BoundedReply&) = delete;
    BoundedReply& operator=(const BoundedReply&) = delete;

    // Whether the body passed the limit; the reply was then aborted and the body dropped.
    bool isTooLarge() const { return m_tooLarge; }
    // Whether the deadline passed first; the reply was then aborted.
    bool isPastDeadline() const { return m_pastDeadline; }
    // The body of a finished reply, with whatever was still buffered taken in (and held to the limit).
    QByteArray takeBody();

private:
    void checkAnnouncedLength();
    void takeAvailable();
    void refuse();

    QNetworkReply& m_reply;
    const qint64 m_maxBodyBytes;
    QByteArray m_body;
    bool m_tooLarge = false;
    bool m_pastDeadline = false;
    TimerId m_deadline;
    QMetaObject::Connection m_announced;
    QMetaObject::Connection m_arrived;
};

} // namespace nelmo

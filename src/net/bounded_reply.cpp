#include "net/bounded_reply.h"

#include "common/byte_growth.h"

#include <QNetworkRequest>
#include <utility>

namespace nelmo {

BoundedReply::BoundedReply(QNetworkReply& reply, std::chrono::milliseconds deadline, qint64 maxBodyBytes)
    : m_reply(reply)
    , m_maxBodyBytes(maxBodyBytes)
    // The abort may finish the download and end the waiting coroutine, and this object with it, before
    // it returns: nothing is touched after it.
    , m_deadline(timerSource().start(deadline,
                                     [this] {
                                         m_pastDeadline = true;
                                         m_reply.abort();
                                     }))
    , m_announced(QObject::connect(&reply, &QNetworkReply::metaDataChanged, &reply,
                                   [this] { checkAnnouncedLength(); }))
    , m_arrived(QObject::connect(&reply, &QNetworkReply::readyRead, &reply, [this] { takeAvailable(); })) {
    m_reply.setReadBufferSize(kReadBufferBytes);
}

BoundedReply::~BoundedReply() {
    timerSource().cancel(m_deadline);
    QObject::disconnect(m_announced);
    QObject::disconnect(m_arrived);
}

QByteArray BoundedReply::takeBody() {
    takeAvailable();
    return std::exchange(m_body, {});
}

void BoundedReply::checkAnnouncedLength() {
    const QVariant length = m_reply.header(QNetworkRequest::ContentLengthHeader);
    if (!length.isValid()) {
        return;
    }
    if (length.toLongLong() > m_maxBodyBytes) {
        refuse();
        return;
    }
    // Room for the announced body at once: a body of megabytes grown step by step was copied each time
    // it outgrew its block, on the thread that takes it in.
    if (length.toLongLong() > m_body.capacity()) {
        m_body.reserve(qsizetype(length.toLongLong()));
    }
}

void BoundedReply::takeAvailable() {
    if (m_tooLarge) {
        return;
    }
    appendGrowingInPlace(m_body, m_reply.readAll());
    if (m_body.size() > m_maxBodyBytes) {
        refuse();
    }
}

void BoundedReply::refuse() {
    m_tooLarge = true;
    m_body = {};
    // Last: the abort may end this object (see the deadline).
    m_reply.abort();
}

} // namespace nelmo

#pragma once

// Every request a stand-in panel received, in arrival order, for tests to check what the client sent.

#include "common/json.h"
#include "http_message.h"

#include <QUrlQuery>
#include <chrono>
#include <memory>
#include <optional>

namespace nelmo::standin_panel {

struct JournalEntry {
    std::chrono::steady_clock::time_point arrivedAt;
    QByteArray method;
    QString path;      // the route path: without the panel's prefix
    QByteArray target; // as sent: prefix, path and query, percent-encoded
    QUrlQuery query;
    HeaderList headers; // as sent, in order
    QByteArray body;
    // The client closed the connection before the whole answer was handed to it.
    bool aborted = false;

    QByteArray header(QByteArrayView name) const { return headerValue(headers, name); }
    bool hasHeader(QByteArrayView name) const;
    // The body read as JSON; null when it is none.
    json::value jsonBody() const;
};

class Journal {
public:
    // Keeps the entry; the server marks the returned one when the client gives up on it.
    std::shared_ptr<JournalEntry> record(JournalEntry entry);

    QList<JournalEntry> entries() const;
    qsizetype count(QByteArrayView method, const QString& path) const;
    std::optional<JournalEntry> last(const QString& path) const;
    void clear() { m_entries.clear(); }

private:
    QList<std::shared_ptr<JournalEntry>> m_entries;
};

} // namespace nelmo::standin_panel

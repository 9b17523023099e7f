/*
 * Keeps requests in arrival order behind shared pointers, so the holder of the pointer from
 * record() can still mark an entry later, while the lookups hand out copies that such a mark no
 * longer reaches.
 */
#include "journal.h"

#include <algorithm>

namespace nelmo::standin_panel {

// Tells a header sent with an empty value from an absent one, which header() gives alike.
bool JournalEntry::hasHeader(QByteArrayView name) const {
    return std::any_of(headers.begin(), headers.end(), [&](const auto& header) {
        return header.first.compare(name, Qt::CaseInsensitive) == 0;
    });
}

json::value JournalEntry::jsonBody() const {
    try {
        return parseJson(body);
    } catch (const JsonError&) {
        // A body that is the JSON literal null reads the same as an unparsable one.
        return nullptr;
    }
}

std::shared_ptr<JournalEntry> Journal::record(JournalEntry entry) {
    auto kept = std::make_shared<JournalEntry>(std::move(entry));
    m_entries.append(kept);
    return kept;
}

QList<JournalEntry> Journal::entries() const {
    QList<JournalEntry> out;
    out.reserve(m_entries.size());
    for (const auto& entry : m_entries) {
        out.append(*entry);
    }
    return out;
}

qsizetype Journal::count(QByteArrayView method, const QString& path) const {
    return std::count_if(m_entries.begin(), m_entries.end(),
                         [&](const auto& entry) { return entry->method == method && entry->path == path; });
}

std::optional<JournalEntry> Journal::last(const QString& path) const {
    // The search runs from the newest entry back.
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        if ((*it)->path == path) {
            return **it;
        }
    }
    return std::nullopt;
}

} // namespace nelmo::standin_panel

#include "core/service/reply_storage.h"

#include "enum/enums.h"

namespace nelmo {

namespace {

// The head of a proxies report as the core writes it; written otherwise, the report is parsed into the
// shared heap like any line, only slower.
const QByteArray& proxiesReportHead() {
    static const QByteArray head =
        QByteArrayLiteral("{\"method\":\"") + toStored(ActionMethod::getProxies).toUtf8() + '"';
    return head;
}

} // namespace

qsizetype replyHeadBytes() {
    return proxiesReportHead().size();
}

json::storage_ptr replyStorage(QByteArrayView head) {
    if (head.startsWith(proxiesReportHead())) {
        return json::make_shared_resource<json::monotonic_resource>();
    }
    return {};
}

} // namespace nelmo

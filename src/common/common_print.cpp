#include "common/common_print.h"

#include "common/token_redaction.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

namespace nelmo {

void CommonPrint::log(const QString& text, LogLevel logLevel) {
    const QString line = QStringLiteral("[APP] ") + redactTokens(text);
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    std::fflush(stdout);
    // The in-app list belongs to the main thread; lines of background workers reach stdout only.
    // The sink itself is only read there too: attach() runs on the main thread.
    const auto* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        return;
    }
    if (m_sink) {
        m_sink(line, logLevel);
    }
}

void CommonPrint::attach(LogSink sink) {
    m_sink = std::move(sink);
}

CommonPrint& commonPrint() {
    static CommonPrint instance;
    return instance;
}

} // namespace nelmo

#include "ui/kit/form_backend.h"

namespace nelmo {

FormBackend::FormBackend(QObject* parent)
    : QObject(parent) {}

void FormBackend::submit() {
    if (m_busy || !validate()) {
        return;
    }
    send();
}

void FormBackend::setBusy(bool busy) {
    if (m_busy != busy) {
        m_busy = busy;
        Q_EMIT busyChanged();
    }
}

void FormBackend::setErrorText(const QString& text) {
    if (m_errorText != text) {
        m_errorText = text;
        Q_EMIT errorTextChanged();
    }
}

} // namespace nelmo

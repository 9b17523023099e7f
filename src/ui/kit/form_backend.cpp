/*
 * Runs a form's attempts: a submit is dropped while busy, otherwise checked and then sent, and a
 * language change rewords whatever messages are shown.
 */
#include "ui/kit/form_backend.h"

#include "ui/kit/locale_follow.h"

namespace nelmo {

FormBackend::FormBackend(QObject* parent)
    : QObject(parent) {
    onLocaleChange(this, [this] {
        // A form whose check has not failed is left alone, so no field messages appear before a
        // submit.
        if (m_checkFailed) {
            validate();
        }
        if (m_errorWording) {
            m_errorText = m_errorWording();
            Q_EMIT errorTextChanged();
        }
    });
}

void FormBackend::submit() {
    if (m_busy) {
        return;
    }
    m_checkFailed = !validate();
    if (!m_checkFailed) {
        send();
    }
}

void FormBackend::setBusy(bool busy) {
    if (m_busy != busy) {
        m_busy = busy;
        Q_EMIT busyChanged();
    }
}

void FormBackend::setErrorText(const QString& text) {
    m_errorWording = nullptr;
    if (m_errorText != text) {
        m_errorText = text;
        Q_EMIT errorTextChanged();
    }
}

void FormBackend::showError(std::function<QString()> wording) {
    setErrorText(wording());
    // Kept after the call above, which clears any stored wording.
    m_errorWording = std::move(wording);
}

} // namespace nelmo

/*
 * Turns each dialog request into a numbered signal for QML and a coroutine that waits for the
 * reply. open() enters the request in m_pending, the show method emits its signal and waits, and
 * answer() takes the entry out and resolves it, after which the coroutine converts the value. The
 * destructor resolves whatever is still entered.
 */
#include "ui/feedback/quick_interface_bridge.h"

#include "controller/global_state.h"

namespace nelmo {

namespace {

// QML's undefined and null both end up as no answer. Any other value goes through QVariant's
// conversion, which gives a default T when it cannot convert.
template <class T>
std::optional<T> answerAs(const std::optional<QVariant>& answer) {
    if (!answer || !answer->isValid() || answer->isNull()) {
        return std::nullopt;
    }
    return answer->value<T>();
}

} // namespace

QuickInterfaceBridge::QuickInterfaceBridge(QObject* parent)
    : QObject(parent) {}

QuickInterfaceBridge::~QuickInterfaceBridge() {
    setInstalled(false);
    // Emptying the member first means that code resumed by resolve() cannot alter the hash being
    // walked.
    const QHash<int, OneShot<QVariant>> pending = std::exchange(m_pending, {});
    for (const OneShot<QVariant>& answer : pending) {
        answer.resolve(QVariant());
    }
}

QCoro::Task<std::optional<bool>> QuickInterfaceBridge::showMessage(QString message, bool cancelable,
                                                                   QString title) {
    const auto [request, answer] = open();
    // The request is already in m_pending, so answer() finds it even when a slot replies during
    // the emit.
    Q_EMIT messageRequested(request, message, cancelable, title);
    auto waiting = answer.wait();
    co_return answerAs<bool>(co_await waiting);
}

void QuickInterfaceBridge::showNotifier(const QString& text) {
    Q_EMIT notifierRequested(text);
}

QCoro::Task<std::optional<bool>>
QuickInterfaceBridge::showAllUpdatingMessagesDialog(QList<UpdatingMessage> messages, QString title) {
    QVariantList rows;
    for (const UpdatingMessage& message : messages) {
        rows.append(QVariantMap{{QStringLiteral("label"), message.label},
                                {QStringLiteral("message"), message.message}});
    }
    const auto [request, answer] = open();
    Q_EMIT updatingMessagesRequested(request, rows, title);
    auto waiting = answer.wait();
    co_return answerAs<bool>(co_await waiting);
}

QCoro::Task<std::optional<QString>> QuickInterfaceBridge::showInputDialog(QString title, QString value,
                                                                          bool obscureText, QString message) {
    const auto [request, answer] = open();
    Q_EMIT inputRequested(request, title, value, obscureText, message);
    auto waiting = answer.wait();
    co_return answerAs<QString>(co_await waiting);
}

void QuickInterfaceBridge::setInstalled(bool installed) {
    if (installed == m_installed) {
        return;
    }
    m_installed = installed;
    InterfaceBridge*& bridge = globalState().interfaceBridge;
    if (installed) {
        bridge = this;
    } else if (bridge == this) {
        bridge = nullptr;
    }
    Q_EMIT installedChanged();
}

void QuickInterfaceBridge::answer(int request, const QVariant& result) {
    const auto found = m_pending.constFind(request);
    if (found == m_pending.constEnd()) {
        return;
    }
    // Copied because the erase ends the iterator. Erasing before resolving makes a second answer
    // to the same number return above, even one made from within resolve().
    const OneShot<QVariant> answer = *found;
    m_pending.erase(found);
    answer.resolve(result);
}

std::pair<int, OneShot<QVariant>> QuickInterfaceBridge::open() {
    // Numbers rise from 1, so a late reply does not meet a newer request.
    const int request = ++m_lastRequest;
    const OneShot<QVariant> answer;
    m_pending.insert(request, answer);
    return {request, answer};
}

} // namespace nelmo

#pragma once

// `QuickInterfaceBridge`: the controller's dialog and message requests (InterfaceBridge) handed to the
// window's QML, which draws them and answers each request by its number. While `installed` it is the
// bridge of the global state. Requests still open when it goes are answered with none.

#include "controller/interface_bridge.h"
#include "core/service/one_shot.h"

#include <QHash>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class QuickInterfaceBridge : public QObject, public InterfaceBridge {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool installed READ installed WRITE setInstalled NOTIFY installedChanged)

public:
    explicit QuickInterfaceBridge(QObject* parent = nullptr);
    ~QuickInterfaceBridge() override;

    QCoro::Task<std::optional<bool>> showMessage(QString message, bool cancelable, QString title) override;
    void showNotifier(const QString& text) override;
    QCoro::Task<std::optional<bool>> showAllUpdatingMessagesDialog(QList<UpdatingMessage> messages,
                                                                   QString title) override;
    QCoro::Task<std::optional<QString>> showInputDialog(QString title, QString value, bool obscureText,
                                                        QString message) override;

    bool installed() const { return m_installed; }
    void setInstalled(bool installed);

    // The answer to request `request`: true or false for a message, a text for an input, undefined
    // when the dialog was dismissed. Only the first answer counts.
    Q_INVOKABLE void answer(int request, const QVariant& result);

Q_SIGNALS:
    void installedChanged();
    void messageRequested(int request, const QString& message, bool cancelable, const QString& title);
    // `messages`: one { label, message } per failed update.
    void updatingMessagesRequested(int request, const QVariantList& messages, const QString& title);
    void inputRequested(int request, const QString& title, const QString& value, bool obscureText,
                        const QString& message);
    void notifierRequested(const QString& text);

private:
    // A new request's number and the answer it waits for.
    std::pair<int, OneShot<QVariant>> open();

    bool m_installed = false;
    int m_lastRequest = 0;
    QHash<int, OneShot<QVariant>> m_pending;
};

} // namespace nelmo

#pragma once

// What the two payment dialogs share: the payment methods and the one picked, the amounts, the state of
// loading and paying with their errors, and the checkout's end. A checkout that asks for nothing more
// finishes as paid; a payment page is handed to the browser and finishes as handed on; a QR code's
// payload, or a page the browser did not take, is shown in the checkout dialog first (the screen shows
// it on `checkoutShown` and reports `checkoutClosed`), then finishes as handed on. Every step after a
// wait checks that the dialog is still there; once it is gone nothing changes and nothing is shown.

#include "airport/v2board_client.h"
#include "ui/airport/dialog_wait.h"
#include "ui/plans/payment_methods_model.h"
#include "ui/plans/plan_periods.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <exception>

namespace nelmo {

class PanelApi;

// Subclasses name it `nelmo::PayFlow`: Qt 6.4's QML type registrar finds a base class of another header
// only by its full name, and QML tools then see its properties and signals on the subclass.
class PayFlow : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    // Empty without one.
    Q_PROPERTY(QString loadError READ loadError NOTIFY stateChanged)
    Q_PROPERTY(bool paying READ paying NOTIFY stateChanged)
    Q_PROPERTY(QString busyText READ busyText NOTIFY stateChanged)
    Q_PROPERTY(QString payError READ payError NOTIFY stateChanged)
    Q_PROPERTY(nelmo::PaymentMethodsModel* methods READ methods CONSTANT)
    Q_PROPERTY(qint64 selectedMethod READ selectedMethod NOTIFY stateChanged)
    Q_PROPERTY(QString subtotalText READ subtotalText NOTIFY amountsChanged)
    // "-$3.00"; empty when nothing is taken off.
    Q_PROPERTY(QString deductionText READ deductionText NOTIFY amountsChanged)
    Q_PROPERTY(QString remainingText READ remainingText NOTIFY amountsChanged)
    // The picked method's fee on what is left to pay, "$0.75"; empty when it has none.
    Q_PROPERTY(QString feeText READ feeText NOTIFY stateChanged)
    // What the provider charges: what is left to pay and the picked method's fee.
    Q_PROPERTY(QString totalText READ totalText NOTIFY stateChanged)
    Q_PROPERTY(bool hasSubtotal READ hasSubtotal NOTIFY amountsChanged)
    Q_PROPERTY(bool amountDue READ amountDue NOTIFY amountsChanged)
    // The method cards are shown: loaded, without a load error, with an amount due.
    Q_PROPERTY(bool showsMethods READ showsMethods NOTIFY stateChanged)
    // An amount is due and the panel offers no method to pay it with.
    Q_PROPERTY(bool noMethodOffered READ noMethodOffered NOTIFY stateChanged)
    // The context card: the billing cycle row and the traffic lines.
    Q_PROPERTY(QString cycleValue READ cycleValue NOTIFY amountsChanged)
    Q_PROPERTY(QString trafficLine READ trafficLine NOTIFY amountsChanged)
    Q_PROPERTY(QString trafficNote READ trafficNote NOTIFY amountsChanged)

public:
    explicit PayFlow(PanelApi& api, QObject* parent = nullptr);

    bool loading() const { return m_loading; }
    QString loadError() const { return m_loadError; }
    bool paying() const { return m_paying; }
    QString busyText() const { return m_busyText; }
    QString payError() const { return m_payError; }
    PaymentMethodsModel* methods() { return &m_methods; }
    qint64 selectedMethod() const { return m_selectedMethod; }
    QString subtotalText() const { return amounts().subtotalText(); }
    QString deductionText() const;
    QString remainingText() const;
    QString feeText() const;
    QString totalText() const;
    bool hasSubtotal() const { return amounts().subtotal > 0; }
    bool amountDue() const { return amounts().remaining > 0; }
    virtual bool showsMethods() const;
    bool noMethodOffered() const;
    QString cycleValue() const;
    QString trafficLine() const;
    QString trafficNote() const;

    // Picks a payment method.
    Q_INVOKABLE virtual void selectMethod(qint64 id);
    // Loads what the dialog shows; the Retry button.
    Q_INVOKABLE void reload();
    // The checkout dialog was closed.
    Q_INVOKABLE void checkoutClosed() { m_checkoutDialog.close(); }

Q_SIGNALS:
    void stateChanged();
    void amountsChanged();
    // Show the checkout dialog with `payload`; `pageNotOpened` when it is a payment page the browser did
    // not take.
    void checkoutShown(const QString& payload, bool pageNotOpened);
    // The dialog closes: true when paid, false when the payment was handed on.
    void finished(bool paid);

protected:
    // What the context card shows: the period's key, its label and price, and the traffic in bytes.
    struct CycleShown {
        QString key;
        QString label;
        std::optional<qint64> price;
        std::optional<qint64> traffic;
    };

    virtual PayAmounts amounts() const = 0;
    virtual CycleShown cycleShown() const = 0;
    // Reads what the dialog needs; a failure becomes the load error.
    virtual QCoro::Task<void> loadData() = 0;

    // The stored session token; `missingText` as the failure without one.
    QString requireToken(const QString& missingText) const;
    void setMethodList(const QList<V2PaymentMethod>& methods);
    int methodCount() const { return m_methods.count(); }
    void setLoading(bool loading);
    void setPaying(const QString& busyText);
    void setBusyText(const QString& busyText);
    void stopPaying(const QString& payError = {});
    void setPayFailure(std::exception_ptr failure);
    // The picked method's fee on `amount` cents (see V2PaymentMethod::handlingFeeFor).
    qint64 feeFor(qint64 amount) const;
    // The method a checkout of an order that leaves `orderTotal` to pay is sent with.
    qint64 checkoutMethodFor(qint64 orderTotal) const { return orderTotal > 0 ? m_selectedMethod : 0; }
    // Ends the dialog by the checkout's answer (see above).
    QCoro::Task<void> finishCheckout(CheckoutOutcome outcome);

    V2boardClient m_client;
    PanelApi& m_api;

private:
    QCoro::Task<void> runLoad();

    PaymentMethodsModel m_methods;
    qint64 m_selectedMethod = 0;
    bool m_loading = true;
    QString m_loadError;
    bool m_paying = false;
    QString m_busyText;
    QString m_payError;
    DialogWait m_checkoutDialog;
};

} // namespace nelmo

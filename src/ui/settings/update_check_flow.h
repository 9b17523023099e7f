#pragma once

// The update check the user starts with "Check for updates": it asks the panel, with the subscription
// token of the current profile's address, for the newest version, and ends in one of four outcomes,
// each shown as a dialog: not signed in (the panel is not asked), an error, already the latest, or a
// newer version to download. While it asks, `checking` is on; a flow that goes away meanwhile (its page
// left) reports nothing.

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace nelmo {

class PanelApi;
class Store;
class UpdateDialogModel;

class UpdateCheckFlow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool checking READ checking NOTIFY checkingChanged)

public:
    enum class Outcome { NotSignedIn, Failed, UpToDate, NewVersion };
    Q_ENUM(Outcome)

    // Over the installed links.
    explicit UpdateCheckFlow(QObject* parent = nullptr);
    // `store` and `panel` must outlive the flow; `runningVersion` is the application's version label.
    UpdateCheckFlow(Store& store, PanelApi& panel, QString runningVersion, QObject* parent = nullptr);

    bool checking() const { return m_checking; }

    // Nothing while a check runs.
    Q_INVOKABLE void run();

Q_SIGNALS:
    void checkingChanged();
    // `text` is the failure in the user's words (Failed); `offer` the new version's dialog model
    // (NewVersion), owned by the receiver.
    void finished(nelmo::UpdateCheckFlow::Outcome outcome, const QString& text,
                  nelmo::UpdateDialogModel* offer);

private:
    static QCoro::Task<void> check(QPointer<UpdateCheckFlow> flow, std::optional<QString> token,
                                   PanelApi& panel, QString runningVersion);
    void setChecking(bool checking);

    Store& m_store;
    PanelApi& m_panel;
    QString m_runningVersion;
    bool m_checking = false;
};

} // namespace nelmo

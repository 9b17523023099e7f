#pragma once

// The airport home's view model: the display state, the node of the connect card and the toggles'
// choices, with the operations the view asks for. Starting and stopping go through the controller after
// 300 ms of quiet, so a double tap toggles once; a toggle's change is applied only once the user has
// confirmed it in the quick guide.

#include "state/derived.h"
#include "ui/airport/airport_screen_links.h"
#include "ui/airport/home/home_figures.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <memory>

namespace nelmo {

class Ref;
class Store;

// The proxy the main selector resolves to, through nested groups; "" while there is no such group (no
// groups at all, for one).
QString mainNodeName(Store& store, Ref& ref);

class HomeViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Status status READ status NOTIFY changed)
    Q_PROPERTY(bool started READ started NOTIFY changed)
    Q_PROPERTY(QString nodeFlag READ nodeFlag NOTIFY changed)
    Q_PROPERTY(QString nodeText READ nodeText NOTIFY changed)
    Q_PROPERTY(int routingIndex READ routingIndex NOTIFY changed)
    Q_PROPERTY(int takeoverIndex READ takeoverIndex NOTIFY changed)
    Q_PROPERTY(bool mobile READ mobile NOTIFY changed)
    Q_PROPERTY(bool cjk READ cjk NOTIFY changed)

public:
    enum class Status { Unprotected, Connecting, Protected };
    Q_ENUM(Status)

    static constexpr std::chrono::milliseconds toggleQuiet{300};

    // Over the installed links.
    explicit HomeViewModel(QObject* parent = nullptr);
    // The links must outlive the view model. The account's figures are refreshed after the next frame.
    explicit HomeViewModel(const AirportScreenLinks& links, QObject* parent = nullptr);

    Status status() const;
    bool started() const { return m_figures.started; }
    QString nodeFlag() const { return m_figures.node.flag; }
    QString nodeText() const { return m_figures.node.text; }
    int routingIndex() const { return m_figures.routingIndex; }
    int takeoverIndex() const { return m_figures.takeoverIndex; }
    bool mobile() const { return m_figures.mobile; }
    bool cjk() const { return m_figures.cjk; }

    // Starts a stopped proxy or stops a running one, after the quiet time; a new toggle within it
    // replaces the pending one. The wanted state is read now, the start sequence's mark when it fires.
    Q_INVOKABLE void toggleConnection();
    // The confirmed routing choice: 0 rule, 1 global.
    Q_INVOKABLE void applyRouting(int index);
    // The confirmed takeover choice: 1 TUN (the system proxy off first), 0 the system proxy (TUN off
    // first), so that both are never on at the end.
    Q_INVOKABLE void applyTakeover(int index);
    // The proxies page, from the node part of the card in the narrow layout.
    Q_INVOKABLE void showProxies();
    // The width of a compact segmented switch for these labels.
    Q_INVOKABLE double segmentTrackWidth(const QStringList& labels) const;

Q_SIGNALS:
    void changed();

private:
    const AirportScreenLinks& m_links;
    std::shared_ptr<Derived<HomeFigures>> m_source;
    HomeFigures m_figures;
    Subscription m_watch;
};

} // namespace nelmo

#pragma once

// The desktop's key grabs, the one platform piece of the global hotkeys. XcbKeyGrabber grabs on the
// root window over its own X connection, so it works whatever Qt platform plugin the window uses.

#include "desktop/hotkey_combination.h"

#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>

struct xcb_connection_t;
struct _XCBKeySymbols;

namespace nelmo {

class KeyGrabber {
public:
    using PressHandler = std::function<void(std::uint8_t keycode, std::uint16_t state)>;

    virtual ~KeyGrabber() = default;
    virtual std::optional<std::uint8_t> keycodeFor(KeySym keysym) = 0;
    // False when another client already holds the combination.
    virtual bool grab(std::uint8_t keycode, std::uint16_t mask) = 0;
    virtual void ungrab(std::uint8_t keycode, std::uint16_t mask) = 0;
    virtual void setPressHandler(PressHandler handler) = 0;
};

class XcbKeyGrabber final : public QObject, public KeyGrabber {
public:
    // display: as DISPLAY names it; empty for DISPLAY itself. Without an X server nothing is grabbed.
    explicit XcbKeyGrabber(const QByteArray& display = {});
    ~XcbKeyGrabber() override;

    bool isConnected() const { return m_connection != nullptr; }
    std::optional<std::uint8_t> keycodeFor(KeySym keysym) override;
    bool grab(std::uint8_t keycode, std::uint16_t mask) override;
    void ungrab(std::uint8_t keycode, std::uint16_t mask) override;
    void setPressHandler(PressHandler handler) override { m_onPress = std::move(handler); }

private:
    void readEvents();

    xcb_connection_t* m_connection = nullptr;
    _XCBKeySymbols* m_keySymbols = nullptr;
    std::uint32_t m_root = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
    PressHandler m_onPress;
};

} // namespace nelmo

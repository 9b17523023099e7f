/*
 * Grabs keys on the root window over an X connection of its own and passes presses to the handler
 * from the Qt event loop. Without a display m_connection stays null, and the grabbing methods then
 * report failure or do nothing.
 */
#include "desktop/key_grabber.h"

#include "common/common_print.h"

#include <cstdlib>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

namespace nelmo {

XcbKeyGrabber::XcbKeyGrabber(const QByteArray& display) {
    // A null name makes xcb use the DISPLAY variable.
    xcb_connection_t* connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
    if (xcb_connection_has_error(connection)) {
        // xcb returns a connection object even on failure, and it still has to be released.
        xcb_disconnect(connection);
        commonPrint().log("hotkeys: no X display, global hotkeys are off", LogLevel::warning);
        return;
    }
    m_connection = connection;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    m_keySymbols = xcb_key_symbols_alloc(connection);
    m_notifier =
        std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { readEvents(); });
}

XcbKeyGrabber::~XcbKeyGrabber() {
    if (!m_connection) {
        return;
    }
    // The notifier watches the connection's descriptor, so it goes before the disconnect closes
    // it.
    m_notifier.reset();
    xcb_key_symbols_free(m_keySymbols);
    xcb_disconnect(m_connection);
}

std::optional<std::uint8_t> XcbKeyGrabber::keycodeFor(KeySym keysym) {
    if (!m_connection) {
        return std::nullopt;
    }
    // The list is allocated for the caller and ends with XCB_NO_SYMBOL. Where several keys carry
    // the keysym, the first is used.
    xcb_keycode_t* keycodes = xcb_key_symbols_get_keycode(m_keySymbols, keysym);
    if (!keycodes) {
        return std::nullopt;
    }
    const xcb_keycode_t first = keycodes[0];
    std::free(keycodes);
    return first == XCB_NO_SYMBOL ? std::nullopt : std::optional<std::uint8_t>(first);
}

bool XcbKeyGrabber::grab(std::uint8_t keycode, std::uint16_t mask) {
    if (!m_connection) {
        return false;
    }
    // The checked form lets the next call wait for the server's verdict; a combination held by
    // another client comes back as an error.
    const xcb_void_cookie_t cookie = xcb_grab_key_checked(m_connection, 1, m_root, mask, keycode,
                                                          XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    xcb_generic_error_t* error = xcb_request_check(m_connection, cookie);
    const bool granted = error == nullptr;
    std::free(error);
    return granted;
}

void XcbKeyGrabber::ungrab(std::uint8_t keycode, std::uint16_t mask) {
    if (!m_connection) {
        return;
    }
    xcb_ungrab_key(m_connection, keycode, m_root, mask);
    // No reply is awaited here, so without the flush the request could stay in the output buffer
    // and the key remain grabbed.
    xcb_flush(m_connection);
}

void XcbKeyGrabber::readEvents() {
    // One wake-up can cover several events, so the queue is emptied; each event is allocated by
    // xcb and freed here, whether handled or not.
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        // The top bit only marks an event sent by a client, so it is masked off before the type is
        // compared.
        if ((event->response_type & 0x7F) == XCB_KEY_PRESS && m_onPress) {
            const auto* press = reinterpret_cast<const xcb_key_press_event_t*>(event);
            m_onPress(press->detail, press->state);
        }
        std::free(event);
    }
}

} // namespace nelmo

#pragma once

// A token store chosen when the token is first read or written instead of when the panel client is
// made: whether a keyring answers is asked of the session bus (and the keyring's library loaded), which
// the start need not wait for before its first frame; the stored session is read only after it.

#include "airport/session_token_store.h"

#include <functional>
#include <memory>

namespace nelmo {

class DeferredTokenStore final : public SessionTokenStore {
public:
    using Opener = std::function<std::unique_ptr<SessionTokenStore>()>;

    explicit DeferredTokenStore(Opener open)
        : m_open(std::move(open)) {}

    std::optional<QString> token() const override { return opened().token(); }
    void setToken(const std::optional<QString>& token) override { opened().setToken(token); }

private:
    SessionTokenStore& opened() const {
        if (!m_store) {
            m_store = m_open();
        }
        return *m_store;
    }

    Opener m_open;
    mutable std::unique_ptr<SessionTokenStore> m_store;
};

} // namespace nelmo

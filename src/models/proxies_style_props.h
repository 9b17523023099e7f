/*
 * Bundles the display choices of the proxies screen into one comparable value and lists them for
 * the generic record code.
 */
#pragma once

// How the proxies screen shows groups and proxies.

#include "common/record.h"

namespace nelmo {

struct ProxiesStyleProps {
    ProxiesType type = ProxiesType::tab;
    ProxiesSortType sortType = ProxiesSortType::none;
    ProxiesLayout layout = ProxiesLayout::standard;
    ProxiesIconStyle iconStyle = ProxiesIconStyle::standard;
    ProxyCardType cardType = ProxyCardType::expand;

    bool operator==(const ProxiesStyleProps&) const = default;
    // A new setting needs an entry here as well as a member; operator== picks the member up by
    // itself.
    static constexpr auto describe() {
        using P = ProxiesStyleProps;
        return record<P>("ProxiesStyleProps", field("type", &P::type), field("sortType", &P::sortType),
                         field("layout", &P::layout), field("iconStyle", &P::iconStyle),
                         field("cardType", &P::cardType));
    }
};

} // namespace nelmo

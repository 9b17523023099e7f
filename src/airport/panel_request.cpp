/*
 * Looks up body members; the static null keeps the returned reference valid after the call.
 */
#include "airport/panel_request.h"

#include "airport/panel_readers.h"

namespace nelmo {

const json::value& PanelAnswer::member(std::string_view name) const {
    static const json::value null;
    return body.is_object() ? memberOf(body.get_object(), name) : null;
}

} // namespace nelmo

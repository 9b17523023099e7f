#pragma once

#include <QString>
#include <optional>
#include <stdexcept>

namespace nelmo::utils {

// A "content-disposition" value that is not a well-formed header value (an unterminated quoted string or
// text after one, a "filename*" with broken percent-encoding or invalid UTF-8).
class DispositionError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The file name a "content-disposition" value carries: the part after "''" of "filename*" decoded
// from percent-encoded UTF-8 when it has that form, else "filename", else none. No value gives none.
std::optional<QString> getFileNameForDisposition(const std::optional<QString>& value);

} // namespace nelmo::utils

#pragma once

// Fractional order keys: texts that sort between any two other keys by plain text comparison, so an
// item moves between two neighbours by taking one new key while every other row stays untouched.
//
// A key is an integer part (a head letter fixing the number of base-62 digits that follow: "a" one digit
// up to "z" 26 digits for the non-negative integers, "Z" one digit down to "A" 26 digits for the
// negative ones) and a fractional part of base-62 digits that never ends in "0". The first key is "a0".

#include <QString>
#include <optional>

namespace nelmo::indexing {

// A key strictly between a and b; an absent a means "before b", an absent b "after a". Throws
// std::invalid_argument with one of the messages "Invalid order key head: ", "Invalid order key: ",
// "Invalid integer part of order key: ", "Second order key must be greater than the first: " and
// "Trailing zeros are not allowed: " followed by the offending values.
QString generateKeyBetween(const std::optional<QString>& a, const std::optional<QString>& b);

} // namespace nelmo::indexing

#pragma once

// Unique and random texts: request ids, temporary file names, message ids, filler text.
// All draw on QRandomGenerator::global(), which the system seeds, so no two runs share a sequence.

#include <QString>

namespace nelmo::utils {

// Microseconds since the Unix epoch in decimal followed by 8 random letters "a"-"z" (24 characters
// between 2001 and 2286).
QString id();

// A random version-4 UUID, "xxxxxxxx-xxxx-4xxx-[89ab]xxx-xxxxxxxxxxxx" in lowercase.
QString uuidV4();

// 20 to 200 characters, each with equal chance a Latin letter or digit, or a CJK ideograph
// (U+4E00 to U+9FA5).
QString generateRandomString();

} // namespace nelmo::utils

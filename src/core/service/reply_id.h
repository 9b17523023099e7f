#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace nelmo {

// The "id" member of a line's top-level object, read without parsing the line as a whole: the line may
// break off, go wrong after its id or nest deeper than the parser goes, and still name the request it
// answers. The members around the id are stepped over by counting brackets, never by recursion, so any
// depth costs the same. None when the line is no object or names no id as text before it breaks off;
// a later "id" wins over an earlier one, as when the line is parsed.
std::optional<QString> replyIdOf(QByteArrayView line);

} // namespace nelmo

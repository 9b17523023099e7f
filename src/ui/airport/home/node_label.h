#pragma once

// How the home view and the speed page name the node in use, read from its proxy name: a flag from a
// bracketed code or a leading flag emoji, the country of that flag and the city of the name.

#include <QString>

namespace nelmo {

// A proxy name split into its flag ("" when none) and the rest, trimmed.
struct ParsedNodeName {
    QString flag;
    QString name;

    bool operator==(const ParsedNodeName&) const = default;
};

// A bracketed code ("[hk] ...") gives the flag and is cut off; then a leading flag emoji is cut off too,
// and gives the flag unless the code already did.
ParsedNodeName parseNodeName(const QString& proxyName);

// What the connect card shows: the flag and the node text. The text is the country of the flag, else
// the city, else the name; the city follows after ", " when it says something more. "No Node Selected"
// when nothing is left of the name.
struct NodeLabel {
    QString flag;
    QString text;

    bool operator==(const NodeLabel&) const = default;
};
NodeLabel nodeLabelOf(const QString& proxyName);

// The node as the speed page's subtitle names it: the city of the name, else the name without its
// code and flag, else the trimmed name; "No Node Selected" for an empty name.
QString speedPageNodeText(const QString& proxyName);

// The language of the interface's current locale: "en" for "en_US".
QString interfaceLanguageCode();

// Chinese, Japanese and Korean interfaces set the home's texts in other sizes.
bool isCjkScriptLanguage(const QString& languageCode);

} // namespace nelmo

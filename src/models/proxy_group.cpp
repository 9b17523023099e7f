/*
 * Translates group types to and from profile words through one table that both directions search,
 * so a word that was read is written back unchanged.
 */
#include "models/proxy_group.h"

#include <array>
#include <utility>

namespace nelmo {

namespace {

// A type without a row here has its word refused by parseProfileType, and must never reach
// profileTypeText.
constexpr std::array<std::pair<GroupType, std::u16string_view>, 5> profileWords{{
    {GroupType::Selector, u"select"},
    {GroupType::URLTest, u"url-test"},
    {GroupType::Fallback, u"fallback"},
    {GroupType::LoadBalance, u"load-balance"},
    {GroupType::Relay, u"relay"},
}};

} // namespace

GroupType parseProfileType(const QString& text) {
    for (const auto& [type, word] : profileWords) {
        if (text == QStringView(word)) {
            return type;
        }
    }
    throw UnimplementedError();
}

QString profileTypeText(GroupType type) {
    for (const auto& [candidate, word] : profileWords) {
        if (candidate == type) {
            return QStringView(word).toString();
        }
    }
    Q_UNREACHABLE();
}

} // namespace nelmo

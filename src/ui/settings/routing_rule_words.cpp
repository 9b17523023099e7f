#include "ui/settings/routing_rule_words.h"

#include "l10n/app_localizations.h"

#include <algorithm>
#include <array>

namespace nelmo::RoutingRuleWords {

namespace {

constexpr QRgb kBlue = 0xFF3B82F6;
constexpr QRgb kViolet = 0xFF8B5CF6;
constexpr QRgb kTeal = 0xFF14B8A6;
constexpr QRgb kSlate = 0xFF64748B;
constexpr QRgb kIndigo = 0xFF6366F1;
constexpr QRgb kAmber = 0xFFF59E0B;

struct RuleKind {
    const char* english;
    const char* chinese;
    QRgb color;
};

// In the order of the types.
const std::array<RuleKind, enumCount<RuleAction>> kKinds{{
    {"Full domain", "完整域名", kBlue},
    {"Domain suffix", "域名后缀", kBlue},
    {"Domain keyword", "域名关键词", kBlue},
    {"Domain regex", "域名正则", kBlue},
    {"Geosite category", "地理站点分类", kViolet},
    {"IPv4 CIDR", "IPv4 网段", kTeal},
    {"IPv6 CIDR", "IPv6 网段", kTeal},
    {"IP suffix", "IP 后缀", kTeal},
    {"IP ASN", "IP 归属 ASN", kTeal},
    {"GeoIP", "地理位置", kViolet},
    {"Source GeoIP", "源地址地理位置", kViolet},
    {"Source IP ASN", "源 IP ASN", kViolet},
    {"Source IPv4 CIDR", "源 IPv4 网段", kViolet},
    {"Source IP suffix", "源 IP 后缀", kViolet},
    {"Destination port", "目标端口", kSlate},
    {"Source port", "源端口", kSlate},
    {"Inbound port", "入站端口", kSlate},
    {"Inbound type", "入站类型", kSlate},
    {"Inbound user", "入站用户", kSlate},
    {"Inbound name", "入站名称", kSlate},
    {"Process path", "进程路径", kSlate},
    {"Process path regex", "进程路径正则", kSlate},
    {"Process name", "进程名称", kSlate},
    {"Process name regex", "进程名正则", kSlate},
    {"UID", "用户 ID", kSlate},
    {"Network type", "网络类型", kSlate},
    {"DSCP", "DSCP 标记", kSlate},
    {"Rule set", "规则集文件", kIndigo},
    {"AND (all match)", "同时满足（AND）", kSlate},
    {"OR (any match)", "任一满足（OR）", kSlate},
    {"NOT", "取反（NOT）", kSlate},
    {"Sub-rule", "子规则", kIndigo},
    {"Final match", "最终匹配", kAmber},
}};

QString pick(bool zh, const char* english, const char* chinese) {
    return QString::fromUtf8(zh ? chinese : english);
}

bool isFlag(const QString& part) {
    return part == QLatin1String("no-resolve") || part == QLatin1String("src");
}

// The line's parts, trimmed, without the empty ones.
QStringList partsOf(const QString& line) {
    QStringList out;
    for (const QString& part : line.split(u',')) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty()) {
            out.append(trimmed);
        }
    }
    return out;
}

bool isDomainKind(const RoutingRuleRow& row) {
    if (!row.parsed) {
        return false;
    }
    switch (row.parsed->ruleAction) {
    case RuleAction::DOMAIN:
    case RuleAction::DOMAIN_SUFFIX:
    case RuleAction::DOMAIN_KEYWORD:
    case RuleAction::DOMAIN_REGEX:
        return true;
    default:
        return false;
    }
}

bool policyIsDirect(const std::optional<QString>& policy) {
    return policy == QLatin1String("DIRECT");
}

bool policyIsReject(const std::optional<QString>& policy) {
    return policy && policy->startsWith(QLatin1String("REJECT"));
}

QString orPlaceholder(const std::optional<QString>& text, bool zh, const char* english, const char* chinese) {
    const QString trimmed = text.value_or(QString()).trimmed();
    return trimmed.isEmpty() ? pick(zh, english, chinese) : trimmed;
}

} // namespace

bool isZh(const QString& localeName) {
    return localeName.section(u'_', 0, 0).section(u'-', 0, 0).toLower() == QLatin1String("zh");
}

std::optional<ParsedRule> tryParseRule(const QString& line) {
    const QString trimmed = line.trimmed();
    const QStringList parts = partsOf(trimmed);
    const auto type = std::find_if_not(parts.cbegin(), parts.cend(), isFlag);
    if (type == parts.cend()) {
        return std::nullopt;
    }
    const auto actions = enumValues<RuleAction>();
    const bool known = std::any_of(actions.begin(), actions.end(),
                                   [&](RuleAction action) { return RuleActionExt::text(action) == *type; });
    if (!known) {
        return std::nullopt;
    }
    try {
        return ParsedRule::parseString(trimmed);
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
}

QString kindLabel(RuleAction action, bool zh) {
    const RuleKind& kind = kKinds[std::size_t(enumIndex(action))];
    return pick(zh, kind.english, kind.chinese);
}

QColor kindColor(RuleAction action) {
    return QColor::fromRgba(kKinds[std::size_t(enumIndex(action))].color);
}

QColor unreadColor() {
    return QColor::fromRgba(0xFF94A3B8);
}

QString subjectLine(const ParsedRule& parsed, bool zh) {
    switch (parsed.ruleAction) {
    case RuleAction::MATCH:
        return pick(zh, "All traffic not matched above", "其余所有未被上面规则命中的流量");
    case RuleAction::RULE_SET:
        return orPlaceholder(parsed.ruleProvider, zh, "(Empty rule set)", "（规则集路径未填写）");
    case RuleAction::SUB_RULE:
        return orPlaceholder(parsed.subRule, zh, "(Empty sub-rule)", "（子规则名未填写）");
    default:
        return orPlaceholder(parsed.content, zh, "(No payload)", "（无条件或内联规则）");
    }
}

QString subjectOf(const RoutingRuleRow& row, bool zh) {
    if (row.parsed) {
        return subjectLine(*row.parsed, zh);
    }
    return row.line.trimmed().isEmpty() ? pick(zh, "(Empty)", "（空行）") : row.line;
}

QString policyWords(const std::optional<QString>& target, bool zh) {
    const QString trimmed = target.value_or(QString()).trimmed();
    if (trimmed.isEmpty()) {
        return pick(zh, "Unspecified", "未指定");
    }
    struct Word {
        const char* target;
        const char* english;
        const char* chinese;
    };
    static constexpr std::array<Word, 6> words{{{"DIRECT", "Direct", "直连"},
                                                {"REJECT", "Reject", "拒绝连接"},
                                                {"REJECT-DROP", "Drop", "静默丢弃"},
                                                {"PASS", "Pass", "绕过 VPN"},
                                                {"COMPATIBLE", "Compatible", "兼容模式"},
                                                {"GLOBAL", "Global", "全局 VPN"}}};
    const QString upper = trimmed.toUpper();
    for (const Word& word : words) {
        if (upper == QLatin1String(word.target)) {
            return pick(zh, word.english, word.chinese);
        }
    }
    return trimmed;
}

PolicyLook policyLook(const std::optional<QString>& target) {
    const QString upper = target.value_or(QString()).trimmed().toUpper();
    if (upper.isEmpty()) {
        return {QStringLiteral("help"), unreadColor()};
    }
    if (upper == QLatin1String("DIRECT") || upper == QLatin1String("PASS")) {
        return {QStringLiteral("fast_forward"), QColor::fromRgba(0xFF16A34A)};
    }
    if (upper == QLatin1String("REJECT") || upper == QLatin1String("REJECT-DROP")) {
        return {QStringLiteral("block"), QColor::fromRgba(0xFFDC2626)};
    }
    return {QStringLiteral("shuffle"), QColor::fromRgba(0xFF2563EB)};
}

std::optional<QString> effectivePolicyUpper(const RoutingRuleRow& row) {
    if (row.parsed && row.parsed->ruleTarget) {
        const QString target = row.parsed->ruleTarget->trimmed().toUpper();
        if (!target.isEmpty()) {
            return target;
        }
    }
    const QStringList parts = partsOf(row.line);
    return parts.isEmpty() ? std::nullopt : std::optional(parts.last().toUpper());
}

bool passesFilter(const RoutingRuleRow& row, RoutingRuleFilter filter) {
    switch (filter) {
    case RoutingRuleFilter::all:
        return true;
    case RoutingRuleFilter::domain:
        return isDomainKind(row);
    case RoutingRuleFilter::direct:
        return policyIsDirect(effectivePolicyUpper(row));
    case RoutingRuleFilter::reject:
        return policyIsReject(effectivePolicyUpper(row));
    case RoutingRuleFilter::other: {
        const std::optional<QString> policy = effectivePolicyUpper(row);
        return !isDomainKind(row) && !policyIsDirect(policy) && !policyIsReject(policy);
    }
    }
    return false;
}

bool matchesQuery(const RoutingRuleRow& row, const QString& query, bool zh) {
    const QString needle = query.trimmed().toLower();
    if (needle.isEmpty()) {
        return true;
    }
    const auto has = [&](const QString& text) { return text.toLower().contains(needle); };
    if (has(row.line)) {
        return true;
    }
    if (!row.parsed) {
        return has(AppLocalizations::current().effectiveRoutingRulesUnknownType());
    }
    return has(subjectLine(*row.parsed, zh)) || has(policyWords(row.parsed->ruleTarget, zh)) ||
           has(kindLabel(row.parsed->ruleAction, zh));
}

QString countLine(qsizetype shown, qsizetype total, bool zh) {
    return zh ? QStringLiteral("显示 %1 / %2 条").arg(shown).arg(total)
              : QStringLiteral("Showing %1 of %2").arg(shown).arg(total);
}

QString noResolveChip(bool zh) {
    return pick(zh, "IP only", "不解析域名");
}

QString sourceChip(bool zh) {
    return pick(zh, "Source", "源地址");
}

} // namespace nelmo::RoutingRuleWords

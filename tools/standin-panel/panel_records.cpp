/*
 * Turns scenario times into epoch seconds, finds a plan's price by period key, lists invite
 * figures and supplies a default profile. The record descriptions name the time readers for their
 * time fields, so a relative time becomes a fixed number on reading.
 */
#include "panel_records.h"

#include <QDateTime>
#include <QRegularExpression>

namespace nelmo::standin_panel {

qint64 readScenarioTime(const json::value& value) {
    if (!value.is_string()) {
        return Codec<qint64>::fromJson(value);
    }
    // The offset is optional as a whole: "now" and "now-2h" match, while "now+30" without a unit
    // throws.
    static const QRegularExpression relative(QStringLiteral(R"(^now(?:([+-]\d+)([smhd]))?$)"));
    const QString text = toQString(value.get_string());
    const QRegularExpressionMatch match = relative.match(text);
    if (!match.hasMatch()) {
        throw JsonError("expected epoch seconds or \"now\", \"now+30d\", \"now-2h\"..., got \"" +
                        text.toStdString() + "\"");
    }
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (match.captured(1).isEmpty()) {
        return now;
    }
    const qint64 unit =
        QHash<QString, qint64>{{"s", 1}, {"m", 60}, {"h", 3600}, {"d", 86400}}.value(match.captured(2));
    // The captured number keeps its sign: "now-2h" gives now + (-2 * 3600), 7200 seconds ago.
    return now + match.captured(1).toLongLong() * unit;
}

std::optional<qint64> readOptionalScenarioTime(const json::value& value) {
    return readScenarioTime(value);
}

std::optional<qint64> Plan::price(const QString& periodKey) const {
    // Must stay in the order of kPeriodKeys, whose index picks the member: "year_price" is at 3,
    // so yearPrice.
    const std::optional<qint64> Plan::*const prices[] = {
        &Plan::monthPrice,   &Plan::quarterPrice,   &Plan::halfYearPrice, &Plan::yearPrice,
        &Plan::twoYearPrice, &Plan::threeYearPrice, &Plan::onetimePrice};
    const qsizetype index = kPeriodKeys.indexOf(periodKey);
    return index < 0 ? std::nullopt : this->*prices[index];
}

json::array InviteStats::toList() const {
    return {totalInviteeCount, totalCommission, pendingCommission, commissionRate, commissionBalance};
}

// Group entries must repeat the proxy names exactly, and MATCH stays last because rules apply in
// order.
QString defaultClashProfile() {
    return QStringLiteral(R"(proxies:
  - name: Tokyo 01
    type: ss
    server: 127.0.0.1
    port: 8388
    cipher: aes-128-gcm
    password: stand-in
  - name: Singapore 02
    type: ss
    server: 127.0.0.1
    port: 8389
    cipher: aes-128-gcm
    password: stand-in
proxy-groups:
  - name: Proxy
    type: select
    proxies:
      - Tokyo 01
      - Singapore 02
      - DIRECT
rules:
  - DOMAIN-SUFFIX,example.com,Proxy
  - MATCH,DIRECT
)");
}

} // namespace nelmo::standin_panel

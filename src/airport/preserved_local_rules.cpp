/*
 * Turns the preserved rules into JSON text and back. Writing follows the record's field
 * description, while reading takes the members one by one, so a null member leaves the struct's
 * default. Parsing and reading share one try block, whose catch logs a standard exception and
 * gives none.
 */
#include "airport/preserved_local_rules.h"

#include "airport/panel_readers.h"
#include "common/common_print.h"

namespace nelmo {

namespace {

PreservedLocalRules read(const json::value& value) {
    if (!value.is_object()) {
        throwJsonType("object", value);
    }
    const json::object& object = value.get_object();
    PreservedLocalRules preserved;
    if (const json::value& type = memberOf(object, "overwriteType"); !type.is_null()) {
        preserved.overwriteType =
            tryFromStored<OverwriteType>(strictText(type)).value_or(OverwriteType::standard);
    }
    if (const json::value& rules = memberOf(object, "rules"); !rules.is_null()) {
        preserved.rules = fromJson<QList<Rule>>(rules);
    }
    // Unlike the two members above, a wrong type here does not throw: "scriptId":"7" is skipped
    // and the rules already read are kept.
    if (const json::value& scriptId = memberOf(object, "scriptId"); scriptId.is_number()) {
        preserved.scriptId = optionalInt(scriptId);
    }
    return preserved;
}

} // namespace

QString encodePreservedLocalRules(const PreservedLocalRules& preserved) {
    return serializeJsonText(toJson(preserved));
}

std::optional<PreservedLocalRules> parsePreservedLocalRules(const QString& text) {
    try {
        return read(parseJson(text));
    } catch (const std::exception& error) {
        commonPrint().log(QStringLiteral("parseAirportPreservedLocalRulesSnap: ") +
                              QString::fromUtf8(error.what()),
                          LogLevel::warning);
        return std::nullopt;
    }
}

} // namespace nelmo

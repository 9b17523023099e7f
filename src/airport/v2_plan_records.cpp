#include "airport/v2_plan_records.h"

namespace nelmo {

const QStringList& periodKeys() {
    static const QStringList keys{QStringLiteral("month_price"),     QStringLiteral("quarter_price"),
                                  QStringLiteral("half_year_price"), QStringLiteral("year_price"),
                                  QStringLiteral("two_year_price"),  QStringLiteral("three_year_price"),
                                  QStringLiteral("onetime_price")};
    return keys;
}

} // namespace nelmo

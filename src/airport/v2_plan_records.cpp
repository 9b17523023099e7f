/*
 * Fixes the order of the period keys and computes a payment method's fee in integers.
 */
#include "airport/v2_plan_records.h"

namespace nelmo {

// Callers rely on the order: inferCycleFromPlanMap takes the first priced key.
const QStringList& periodKeys() {
    static const QStringList keys{QStringLiteral("month_price"),     QStringLiteral("quarter_price"),
                                  QStringLiteral("half_year_price"), QStringLiteral("year_price"),
                                  QStringLiteral("two_year_price"),  QStringLiteral("three_year_price"),
                                  QStringLiteral("onetime_price")};
    return keys;
}

qint64 V2PaymentMethod::handlingFeeFor(qint64 amount) const {
    if (amount <= 0 || (handlingFeeFixed == 0 && handlingFeePercentHundredths == 0)) {
        return 0;
    }
    // In ten-thousandths of a cent, exact where the panel's floating point only nearly is.
    const qint64 scaled = amount * handlingFeePercentHundredths + handlingFeeFixed * 10'000;
    // Integer division truncates towards zero, hence the mirrored negative branch. 999 cents at
    // 250 plus 30 fixed: (549750 + 5000) / 10000 gives 55.
    return scaled >= 0 ? (scaled + 5'000) / 10'000 : -((-scaled + 5'000) / 10'000);
}

} // namespace nelmo

// Exact percents for the scenarios: a percent with up to three decimals, in thousandths.
#pragma once

#include "schedule/payment_schedule.h"

namespace quorvel::scenarios {

// A percent with up to three decimals, exactly, in thousandths: 6.875 % is 6875, 0.5 % is 500.
using MilliPercent = std::int64_t;

}  // namespace quorvel::scenarios

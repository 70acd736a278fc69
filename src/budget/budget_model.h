// Placeholder: the budget model lands here.
#pragma once

namespace quorvel {
struct BudgetFigures { };
}  // namespace quorvel

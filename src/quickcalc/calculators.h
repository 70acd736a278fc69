// Placeholder: the quick calculator's computations land here.
#pragma once

namespace quorvel {
struct CalculatorFigures { };
}  // namespace quorvel

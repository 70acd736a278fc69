// The kept calculations.
#include "explorer/explorer_figures.h"

namespace quorvel::explorer {

bool KeptCalculations::canKeep(const ExplorerSource &calculation) const
{
    // Two calculations are the same only when all their figures and inputs are equal; a difference
    // in one input text is enough to keep both.
    return kept_.size() < kLimit && !kept_.contains(calculation);
}

bool KeptCalculations::keep(const ExplorerSource &calculation)
{
    // Tested again here, so the limit holds even if a caller hasn't asked first.
    if (!canKeep(calculation))
        return false;
    kept_.append(calculation);
    return true;
}

void KeptCalculations::remove(int position)
{
    if (position >= 0 && position < kept_.size())
        kept_.removeAt(position);
}

}  // namespace quorvel::explorer

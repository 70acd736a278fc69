// What the explorer keeps for the run of the program: the last Calculate it follows and the
// calculations a user kept to compare side by side.
#pragma once

#include <QList>
#include <optional>

#include "explorer/affordability_grid.h"

namespace quorvel::explorer {

// Up to three kept calculations, in the order they were kept.
class KeptCalculations {
public:
    static constexpr int kLimit = 3;

    // True when fewer than three are kept and this one is not among them.
    bool canKeep(const ExplorerSource &calculation) const;
    // Keeps the calculation when canKeep allows it; returns whether it did.
    bool keep(const ExplorerSource &calculation);
    // Forgets the kept calculation at this position; positions outside are ignored.
    void remove(int position);

    const QList<ExplorerSource> &list() const { return kept_; }

private:
    QList<ExplorerSource> kept_;
};

struct ExplorerFigures {
    std::optional<ExplorerSource> lastCalculation;  // empty before the first Calculate
    KeptCalculations kept;
};

}  // namespace quorvel::explorer

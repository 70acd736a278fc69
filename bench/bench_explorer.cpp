// The affordability explorer's whole grid: 125 cells with their highest prices and incomes needed,
// from the sample data's Calculate, and the texts a view reads for every cell.
#include <benchmark/benchmark.h>

#include "explorer/affordability_grid.h"
#include "explorer/explorer_texts.h"
#include "mortgage/mortgage_calculation.h"
#include "recording_messages.h"
#include "sample_mortgage.h"

using namespace quorvel;

namespace {

const QLocale kLocale(QLocale::English, QLocale::UnitedStates);

// The figures start empty and CalculateMortgage fills them from the inputs in the same source, so
// the grid gets a matching pair. The output and messages are dropped on return.
explorer::ExplorerSource SampleSource()
{
    explorer::ExplorerSource source {{}, testing::SampleMortgageInputs()};
    testing::DroppedOutput output;
    RecordingMessages messages;
    modVOZORURErazgage::CalculateMortgage(source.figures, source.inputs, output, messages, kLocale);
    return source;
}

void ExplorerGrid(benchmark::State &state)
{
    // Worked out before the loop, so the time covers the grid alone and not the Calculate behind
    // it.
    const explorer::ExplorerSource source = SampleSource();
    for (auto _ : state) {
        const explorer::ExplorerGrid grid = explorer::ComputeExplorerGrid(source, kLocale);
        benchmark::DoNotOptimize(grid.cells.back().highestPrice);
    }
}
BENCHMARK(ExplorerGrid)->Unit(benchmark::kMillisecond);

void ExplorerGridTexts(benchmark::State &state)
{
    // The grid is computed once, outside the timing, and only the texts are built again in each
    // pass.
    const explorer::ExplorerGrid grid = explorer::ComputeExplorerGrid(SampleSource(), kLocale);
    for (auto _ : state) {
        qsizetype length = 0;
        for (const explorer::ExplorerCell &cell : grid.cells)
            length += explorer::CellShortText(cell, kLocale).size() + explorer::CellVerdictText(cell, kLocale).size()
                + explorer::CellDetailsText(cell, kLocale).size();
        // The sum depends on the length of every text, so keeping this one number keeps them all
        // in use.
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(ExplorerGridTexts)->Unit(benchmark::kMillisecond);

}  // namespace

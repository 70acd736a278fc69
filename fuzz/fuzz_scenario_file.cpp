// The scenarios file reader on any bytes: it refuses them with a fault in words, or it accepts
// them, and then writing the book back in the file's own version gives the very same bytes (and
// saving it as the newest version reads back to the same book), every scenario is within its
// boxes' ranges, and its figures, what-if answers included, can be worked out or say why not.
#include "fuzz_support.h"
#include "scenarios/scenario_comparison.h"
#include "scenarios/scenario_fields.h"
#include "scenarios/scenario_figures.h"
#include "scenarios/scenario_file.h"

using namespace quorvel;
using namespace quorvel::fuzzing;
using namespace quorvel::scenarios;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(bytes), static_cast<qsizetype>(size));
    ScenarioBook book;
    try {
        book = ReadScenarioFile(file);
    } catch (const ScenarioFileProblem &problem) {
        Require(!problem.fault.isEmpty(), "a refused file says why");
        return 0;
    }
    const QByteArray saved = WriteScenarioFile(book);
    bool writtenBack = false;
    for (int version = 1; version <= kScenarioFileVersion && !writtenBack; ++version)
        writtenBack = WriteScenarioFileVersion(book, version) == file;
    Require(writtenBack, "an accepted file is written back byte-identical in its version");
    Require(ReadScenarioFile(saved) == book, "a file saved as the newest version reads back the same");
    Require(book.scenarios.size() <= static_cast<std::size_t>(kMaxScenarios), "at most 6 scenarios");
    for (const Scenario &scenario : book.scenarios) {
        Require(ScenarioFault(scenario).isEmpty(), "every figure within its range", ScenarioFault(scenario));
        try {
            WorkOutScenario(scenario, QLocale::c());
        } catch (const ScenarioProblem &problem) {
            Require(!problem.reason.isEmpty(), "a scenario without figures says why");
        }
    }
    const ComparisonTable table = CompareScenarios(book.scenarios, QLocale::c(), QDate(2027, 6, 15));
    for (const std::vector<ComparisonCell> &row : table.cells)
        for (const ComparisonCell &cell : row)
            Require(!cell.text.isEmpty(), "every compared figure is shown or says why not");
    for (const ComparisonLine &line : ShownLines(table, book.showEveryRow))
        Require(line.section >= 0 && line.section < static_cast<int>(table.sections.size())
                && line.row < static_cast<int>(table.rows.size()),
            "every line shown is a section's heading or one of its rows");
    return 0;
}

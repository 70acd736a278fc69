// Every display pattern the program passes to FormatValue, for the fuzz targets and the benchmarks.
#pragma once

#include <QString>
#include <QStringList>

namespace quorvel {

inline const QStringList &ProgramPatterns()
{
    static const QStringList patterns {QStringLiteral("$###,000.00"), QStringLiteral("$###,###.00"),
        QStringLiteral("$###,##.00"), QStringLiteral("-$###,###.00"), QStringLiteral("$##.##"),
        QStringLiteral("$##.00"), QStringLiteral("$#0.00"), QStringLiteral("$#.000"), QStringLiteral("#%"),
        QStringLiteral("#.#%"), QStringLiteral("#.0%"), QStringLiteral("##.0%"), QStringLiteral("0.0")};
    return patterns;
}

}  // namespace quorvel

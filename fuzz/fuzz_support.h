// What the fuzz targets share: turning fuzzer bytes into texts and numbers a user could produce,
// the display patterns the program uses, and a check that stops the run with a readable reason.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <QLocale>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

#include "display_patterns.h"
#include "shown_texts.h"

namespace quorvel::fuzzing {

// Stops the run (libFuzzer keeps the input) when a property does not hold.
inline void Require(bool holds, const char *property, const QString &detail = QString())
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n%s\n", property, detail.toUtf8().constData());
    std::abort();
}

// The same, with the detail written only when the property does not hold: a check run on every
// step of a sequence should not format numbers it will not show.
template <typename Detail>
requires std::is_invocable_r_v<QString, Detail>
inline void Require(bool holds, const char *property, Detail &&detail)
{
    if (!holds)
        Require(false, property, detail());
}

// The locales the targets run in: the tests' own, and two whose separators differ from it (French
// groups with a narrow no-break space and writes the euro sign after the number).
inline const QLocale &FuzzLocale(int index)
{
    static const QLocale locales[] = {QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::French, QLocale::France), QLocale(QLocale::German, QLocale::Germany)};
    return locales[index % 3];
}

// Stops the run when a text a person reads shows infinity or NaN. The word check runs only on a
// text that holds one of the words, which keeps targets that check many texts fast.
inline void RequireNoInfinityOrNaN(const QString &text, const QString &what)
{
    if (text.contains(u"inf", Qt::CaseInsensitive) || text.contains(u"nan", Qt::CaseInsensitive))
        Require(!testing::ShowsInfinityOrNaN(text), "no infinity or NaN shown", what + ": " + text);
}

// A character a user may type or paste into a box, biased towards the ones that mean something
// to the number readers: digits, signs, separators, exponents, "&H", currency symbols and blanks.
inline QChar TakeChar(FuzzedDataProvider &data)
{
    static const char16_t alphabet[] = u"0123456789012345.,.,-+-+eEdD&HhOoFfxXZ$$ \t\n\r %#"
                                       u"\u00a0\u202f\u20ac\u00a3\u0660\u0669\uff10\uff19\u2212";
    constexpr std::size_t size = sizeof(alphabet) / sizeof(alphabet[0]) - 1;
    const auto pick = data.ConsumeIntegral<std::uint8_t>();
    if (pick < 224)
        return QChar(alphabet[pick % size]);
    return QChar(data.ConsumeIntegral<char16_t>());
}

inline QString TakeText(FuzzedDataProvider &data, int maxLength = 40)
{
    const int length = data.ConsumeIntegralInRange<int>(0, maxLength);
    QString text;
    for (int i = 0; i < length && data.remaining_bytes() > 0; ++i)
        text.append(TakeChar(data));
    return text;
}

// Any double, infinities, NaN, -0 and subnormals included.
inline double TakeAnyDouble(FuzzedDataProvider &data)
{
    switch (data.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: return data.ConsumeIntegralInRange<std::int64_t>(-100'000'000, 100'000'000) / 100.0;
    case 1: return data.ConsumeIntegralInRange<std::int64_t>(-2'000'000, 2'000'000) / 1000.0 + 0.0005;
    default: {
        std::uint64_t bits = data.ConsumeIntegral<std::uint64_t>();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    }
}

inline double TakeFiniteDouble(FuzzedDataProvider &data)
{
    const double value = TakeAnyDouble(data);
    return std::isfinite(value) ? value : 0.0;
}

// A number as a user would type it: a plain or odd figure, or any text at all.
inline QString TakeNumberText(FuzzedDataProvider &data)
{
    static const char *const figures[] = {"0", "1", "28", "100000", "10000", "60000", "200", "-5", "0.5", "12abc",
        "1e308", "-1e308", "1.7976931348623157E308", "4.9E-324", "&HFFFF", "1D300", "", " ", "$5", "1,000",
        "99999999999999999999", "0.000000001", "-0"};
    switch (data.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: return QString::fromLatin1(figures[data.ConsumeIntegralInRange<std::size_t>(0, std::size(figures) - 1)]);
    case 1: return QString::number(data.ConsumeIntegralInRange<std::int64_t>(-1'000'000, 10'000'000));
    case 2: return QString::number(TakeFiniteDouble(data), 'g', 17);
    default: return TakeText(data, 24);
    }
}

inline bool IsNegativeZero(double x)
{
    return x == 0.0 && std::signbit(x);
}

inline QString Describe(double x)
{
    return QString::number(x, 'g', 17);
}

}  // namespace quorvel::fuzzing

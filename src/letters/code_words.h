// The two code words of the letters box, taken from the build settings, and their letters one by one.
#pragma once

#include <QLatin1String>
#include <array>
#include <cstddef>
#include <string_view>

#include "common/app_config.h"

namespace quorvel::modLettersFromTheBox {

// True when word has exactly length characters, all capitals A to Z.
constexpr bool IsCodeWord(std::string_view word, std::size_t length)
{
    if (word.size() != length)
        return false;
    for (const char c : word) {
        if (c < 'A' || c > 'Z')
            return false;
    }
    return true;
}

inline constexpr std::string_view FirstCodeWord = QUORVEL_FIRST_CODE_WORD;
inline constexpr std::string_view SecondCodeWord = QUORVEL_SECOND_CODE_WORD;
static_assert(IsCodeWord(FirstCodeWord, 7), "QUORVEL_FIRST_CODE_WORD must be 7 capitals A to Z");
static_assert(IsCodeWord(SecondCodeWord, 8), "QUORVEL_SECOND_CODE_WORD must be 8 capitals A to Z");

// One letter of a code word as a text of its own (with its terminating NUL).
using CodeLetter = std::array<char, 2>;

template <std::size_t N> constexpr std::array<CodeLetter, N> SplitIntoLetters(std::string_view word)
{
    std::array<CodeLetter, N> letters {};
    for (std::size_t i = 0; i < N; ++i)
        letters[i] = CodeLetter {word[i], '\0'};
    return letters;
}

// The check compares each box with the one-letter constant of its position.
inline constexpr std::array<CodeLetter, 7> FirstCodeLetters = SplitIntoLetters<7>(FirstCodeWord);
inline constexpr std::array<CodeLetter, 8> SecondCodeLetters = SplitIntoLetters<8>(SecondCodeWord);

// The letter as a Qt string view, for comparing with and writing into the window's texts.
constexpr QLatin1String CodeLetterText(const CodeLetter &letter)
{
    return QLatin1String(letter.data(), 1);
}

}  // namespace quorvel::modLettersFromTheBox

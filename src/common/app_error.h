// Failures the program reports: a platform error number with its plain English description.
#pragma once

#include <QString>
#include <new>
#include <optional>
#include <utility>

namespace quorvel {

namespace ErrorNumber {
inline constexpr int InvalidArgument = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13;
inline constexpr int BadFileName = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int DeviceIoError = 57;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEndOfFile = 62;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccessError = 75;
inline constexpr int PathNotFound = 76;
}  // namespace ErrorNumber

// Thrown by every operation that can fail; caught by the handler that started it (see FailureOf).
struct AppError {
    int number = 0;
    QString description;
};

// The platform's description of an error number ("Type mismatch" for 13); numbers the program
// never meets get "Application-defined or object-defined error".
QString ErrorDescription(int number);

// An AppError with the standard description of its number.
AppError MakeError(int number);

// Throws MakeError(number).
[[noreturn]] void RaiseError(int number);

// Runs a step that can fail and returns how it failed: the AppError it threw, or error 7 when it
// ran out of memory; nothing when it ran to its end. Every handler that shows or keeps a failure
// catches it through this, so all of them meet the same failures.
template <typename Step> std::optional<AppError> FailureOf(Step &&step)
{
    try {
        std::forward<Step>(step)();
        return std::nullopt;
    } catch (const AppError &error) {
        return error;
    } catch (const std::bad_alloc &) {
        return MakeError(ErrorNumber::OutOfMemory);
    }
}

}  // namespace quorvel

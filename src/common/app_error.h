// Failures the program reports: a platform error number with its plain English description.
#pragma once

#include <QString>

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

// Thrown by every operation that can fail; caught by the handler that started it (see guard.h).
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

}  // namespace quorvel

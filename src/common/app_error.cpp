// The error numbers the program can meet and their descriptions.
#include "common/app_error.h"

namespace quorvel {

// Supplies the failure values the program throws, each step building on the one before: RaiseError
// throws what MakeError builds, and MakeError takes its text from the lookup here. A new error
// number therefore needs a constant in ErrorNumber and a case in this switch.
QString ErrorDescription(int number)
{
    switch (number) {
    case ErrorNumber::InvalidArgument: return QStringLiteral("Invalid procedure call or argument");
    case ErrorNumber::Overflow: return QStringLiteral("Overflow");
    case ErrorNumber::OutOfMemory: return QStringLiteral("Out of memory");
    case ErrorNumber::SubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case ErrorNumber::DivisionByZero: return QStringLiteral("Division by zero");
    case ErrorNumber::TypeMismatch: return QStringLiteral("Type mismatch");
    case ErrorNumber::BadFileName: return QStringLiteral("Bad file name or number");
    case ErrorNumber::FileNotFound: return QStringLiteral("File not found");
    case ErrorNumber::FileAlreadyOpen: return QStringLiteral("File already open");
    case ErrorNumber::DeviceIoError: return QStringLiteral("Device I/O error");
    case ErrorNumber::DiskFull: return QStringLiteral("Disk full");
    case ErrorNumber::InputPastEndOfFile: return QStringLiteral("Input past end of file");
    case ErrorNumber::PermissionDenied: return QStringLiteral("Permission denied");
    case ErrorNumber::PathFileAccessError: return QStringLiteral("Path/File access error");
    case ErrorNumber::PathNotFound: return QStringLiteral("Path not found");
    // Also covers 0, the default of AppError::number, so the description is not empty for any
    // number.
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

AppError MakeError(int number)
{
    // An unlisted number is kept as given: 1000 stays 1000 and carries the general text.
    return AppError {number, ErrorDescription(number)};
}

void RaiseError(int number)
{
    // Thrown by value as an AppError, the type FailureOf catches and hands back as a copy.
    throw MakeError(number);
}

}  // namespace quorvel

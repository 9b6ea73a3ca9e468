// How an operation on a case library fails, whichever kind of library it
// is: the file library beside the program or the office library on a
// PostgreSQL server. The user's message for each failure is made here, in
// one place, so that the windows and the command line say the same.
#pragma once

#include <expected>
#include <functional>
#include <string>

enum class LibraryError {
    Io,                // a file of the library could not be written; detail: the file
    Busy,              // another program keeps the library locked; detail: who
    Replaced,          // the library was replaced or cleared since it was opened
    ReadOnly,          // the library was opened for reading only
    Missing,           // no live case has this number (another desk may have deleted it)
    ChangedElsewhere,  // another desk changed the case since it was read
    Unopenable,        // the folder's library could not be opened or created; detail: the folder
    Unreachable,       // the server could not be reached; detail: the server's words
    LoginRefused,      // the server refused the user or the password; detail: its words
    PasswordNeeded,    // the server asks for a password that neither ~/.pgpass nor the caller gave
    SchemaRefused,     // the database holds no library this program may use; detail: why
    Lost,              // the server failed during the work; detail: the whole message
    NotGbk,            // a text the settings file cannot hold in GBK; detail: the text
};

struct LibraryFailure {
    LibraryError error;
    std::string detail;  // who holds the lock, the server's words, the file (UTF-8)
};

// The message for the user (UTF-8). A window passes `typed` to mark the
// detail as the user's or the server's own words, which the display script
// leaves as they are.
std::string FailureText(const LibraryFailure& failure,
                        const std::function<std::string(const std::string&)>& typed = {});

template <class T>
using LibraryResult = std::expected<T, LibraryFailure>;

// A failed result, for `return Refused(LibraryError::Busy, holder);`.
inline std::unexpected<LibraryFailure> Refused(LibraryError error, std::string detail = {}) {
    return std::unexpected(LibraryFailure{error, std::move(detail)});
}

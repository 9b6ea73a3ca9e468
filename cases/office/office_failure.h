// The kinds of failure of an office library, so that a window can act on
// them (ask for a password, offer to reconnect) without reading messages.
#pragma once

#include <string>

namespace office {

enum class Failure {
    None,
    Unreachable,     // no server answers at the address (or the network is down)
    LoginRefused,    // the server refused the password
    PasswordNeeded,  // the server asks a password that neither ~/.pgpass nor the connection string gives
    SchemaRefused,   // a layout this program or this role cannot use (newer, or older and no right to upgrade)
    Lost,            // the connection broke during the work; the next call reconnects
    InDoubt,         // the connection broke while committing: whether the change is in is unknown
    Server,          // the server refused the statement
};

// Why connecting with this libpq connection string failed: tries it once
// more (at most a few seconds) and asks libpq whether a password was wanted
// or refused, which its messages, translated as they may be, cannot tell
// reliably.
Failure ConnectFailure(const std::string& connection);

}  // namespace office

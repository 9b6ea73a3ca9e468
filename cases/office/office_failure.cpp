#include "cases/office/office_failure.h"

#include <libpq-fe.h>

namespace office {

Failure ConnectFailure(const std::string& connection) {
    // The string itself, expanded, then a short timeout over whatever it says.
    const char* const keywords[] = {"dbname", "connect_timeout", nullptr};
    const char* const values[] = {connection.c_str(), "5", nullptr};
    PGconn* probe = PQconnectdbParams(keywords, values, 1);
    Failure failure = Failure::Unreachable;
    if (PQstatus(probe) != CONNECTION_OK) {
        if (PQconnectionNeedsPassword(probe)) failure = Failure::PasswordNeeded;
        else if (PQconnectionUsedPassword(probe)) failure = Failure::LoginRefused;
    }
    PQfinish(probe);
    return failure;
}

}  // namespace office

// The tables of an office database, all in the schema "marivo": the cases
// (with their reports), the category list, the sequence that hands out case
// numbers and the version of this layout. The program creates them on its
// first connection to an empty database; a database laid out by a newer
// program is refused, since this one would not know what it holds.
#pragma once

#include <string>

#include <pqxx/connection>

namespace office {

// The layout this program writes and understands.
inline constexpr int kSchemaVersion = 1;

// Creates the tables in a database that has none yet, or checks the version
// of those it has. Empty when the database can be used; otherwise the
// message for the user. Throws what libpqxx throws on a lost connection.
std::string PrepareSchema(pqxx::connection& connection);

}  // namespace office

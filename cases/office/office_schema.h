// The tables of an office database, all in the schema "marivo": the cases
// (with their reports), the category list, the sequence that hands out case
// numbers and the version of this layout. The program creates them on its
// first connection to an empty database and brings an older layout up to
// date on the first connection of a role that may (the schema's owner); a
// database laid out by a newer program is refused, since this one would not
// know what it holds.
//
// Versions: 1 the tables; 2 trigram indexes (pg_trgm) on both persons'
// search names and on their characters and pairs of characters
// (marivo.name_grams), so that a name search need not read the whole table.
#pragma once

#include <string>

#include <pqxx/connection>

namespace office {

// The layout this program writes and understands.
inline constexpr int kSchemaVersion = 2;

// Creates the tables in a database that has none yet, upgrades those of an
// older layout, or checks the version of those it has, in one transaction
// under a lock that lets one desk at a time do it. Empty when the database
// can be used; otherwise the message for the user. Throws what libpqxx
// throws on a lost connection.
std::string PrepareSchema(pqxx::connection& connection);

}  // namespace office

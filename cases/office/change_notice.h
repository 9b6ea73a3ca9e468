// How the desks of an office tell each other which cases they changed: every
// change sends, inside its own transaction, a PostgreSQL notice on one
// channel naming the changed case numbers, so that it reaches the other
// desks only when the change is committed. A change too large to name (an
// import, a big deletion) sends the notice "everything" instead.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <pqxx/transaction_base>

namespace office {

// The channel every desk listens on.
inline constexpr const char* kChangeChannel = "marivo_cases";

// Stands alone in a list of changed cases when the whole library may have
// changed: the reader then rereads everything it shows.
inline constexpr int kEveryCase = -1;

// Sends the notice of a change of these cases within the transaction.
void NotifyChanged(pqxx::transaction_base& tx, const std::vector<int>& numbers);

// Sends the notice that the whole library changed.
void NotifyEverythingChanged(pqxx::transaction_base& tx);

// Adds the case numbers a notice names to `numbers`; kEveryCase for a notice
// of everything or one that cannot be read.
void ReadNotice(std::string_view payload, std::vector<int>& numbers);

}  // namespace office

/*
 * Serves the office case library through one libpq connection. Every operation hands a lambda to
 * Run, which reconnects when the connection is gone and turns exceptions into a Failure and a
 * message. Each change runs in a pqxx::work and sends its notice inside that transaction before
 * the commit. The ChangeListener made on each connection appends the numbers other desks send to
 * changed_, and TakeChangedCases drains that list. Records go to the database through CaseValues
 * and ReportText, and come back through CaseFromRow or CaseFromTexts.
 */
#include "cases/office/office_library.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <pqxx/connection>
#include <pqxx/except>
#include <pqxx/notification>
#include <pqxx/prepared_statement>
#include <pqxx/result>
#include <pqxx/stream_from>
#include <pqxx/transaction>

#include "cases/office/case_row.h"
#include "cases/office/copy_text.h"
#include "cases/office/office_schema.h"
#include "cases/office/search_narrowing.h"
#include "engine/base/gbk_codec.h"

namespace office {

namespace {

// The report is handed in and out as the bytes of its RTF file; the
// database keeps it as UTF-8 text.
std::string ReportText(const std::string& fileBytes) { return gbk::ToUtf8(fileBytes); }

// "{1,5,9}": a list of numbers as one array parameter.
std::string NumberArray(const std::vector<int>& numbers) {
    // Example: {1, 5, 9} gives "{1,5,9}", and an empty list gives "{}", which no row's number
    // matches through ANY.
    std::string out = "{";
    for (std::size_t k = 0; k < numbers.size(); ++k) out += (k ? "," : "") + std::to_string(numbers[k]);
    return out + "}";
}

// The first column of each row, as case numbers.
std::vector<int> Numbers(const pqxx::result& rows) {
    std::vector<int> numbers;
    for (const auto& row : rows) numbers.push_back(row[0].as<int>());
    return numbers;
}

// Whether the server closed the connection: nothing left to read on the
// socket but its end.
bool PeerClosed(int socket) {
    // The poll timeout is 0, so this never waits. MSG_PEEK leaves any pending bytes for libpq to
    // read, and only an end of stream or an error from recv counts as closed.
    pollfd watched{socket, POLLIN, 0};
    char byte;
    return poll(&watched, 1, 0) == 1 && recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
}

// Rows for each ListCases call when StreamCases has to read a narrowed search in blocks.
constexpr int kStreamBlock = 5000;

}  // namespace

// Collects the numbers of the notices other desks send; the server hands
// a connection its own notices too, told apart by the sender's process.
class OfficeLibrary::ChangeListener : public pqxx::notification_receiver {
public:
    ChangeListener(pqxx::connection& connection, std::vector<int>& changed)
        : notification_receiver(connection, kChangeChannel), changed_(changed) {}

    void operator()(const std::string& payload, int sender) override {
        // ReadNotice turns an unreadable payload into kEveryCase, so a bad notice makes the window
        // reread everything.
        if (sender != conn().backendpid()) ReadNotice(payload, changed_);
    }

private:
    std::vector<int>& changed_;
};

OfficeLibrary::OfficeLibrary() = default;
OfficeLibrary::~OfficeLibrary() { Disconnect(); }

void OfficeLibrary::Connect() {
    // The pqxx::connection constructor throws when connecting fails. Run calls Disconnect just
    // before this, so connection_ and listener_ are then left empty.
    auto connection = std::make_unique<pqxx::connection>(uri_);
    // Listening starts with the connection: a notice sent before is lost,
    // so a reconnection counts as a change of everything.
    listener_ = std::make_unique<ChangeListener>(*connection, changed_);
    connection_ = std::move(connection);
    // Open clears connectedBefore_, so only a later connection adds kEveryCase here.
    if (connectedBefore_) changed_.push_back(kEveryCase);
    connectedBefore_ = true;
}

void OfficeLibrary::Disconnect() {
    // The listener refers to the connection, so it is destroyed first.
    listener_.reset();
    connection_.reset();
}

// Always returns false, so callers can write return Failed(...).
bool OfficeLibrary::Failed(Failure kind, const std::string& message) {
    failure_ = kind;
    error_ = message;
    return false;
}

template <class Work>
bool OfficeLibrary::Run(Work&& work) {
    // Tells the handlers below whether a broken connection came from connecting or from the work
    // itself.
    bool connecting = false;
    try {
        if (!connection_ || !connection_->is_open()) {
            connecting = true;
            Disconnect();
            Connect();
            connecting = false;
        }
        work(*connection_);
        error_.clear();
        failure_ = Failure::None;
        return true;
    } catch (const pqxx::in_doubt_error&) {
        return Failed(Failure::InDoubt, "与命例库服务器的连接在提交时中断，无法确认是否已保存：请重新打开此命例查看");
    } catch (const pqxx::broken_connection& e) {
        Disconnect();
        // Only a first connection asks why (a second try of a few seconds):
        // a login that worked once is not refused later but unreachable.
        const Failure kind = !connecting ? Failure::Lost : opening_ ? ConnectFailure(uri_) : Failure::Unreachable;
        const char* words = kind == Failure::LoginRefused ? "命例库服务器拒绝登录：" : "无法连接命例库服务器：";
        return Failed(kind, words + std::string(e.what()));
    } catch (const std::exception& e) {
        // Statement errors keep the connection, and the work's transaction rolls back as it is
        // destroyed. A connection found closed is dropped, so the next Run reconnects.
        if (connection_ && !connection_->is_open()) Disconnect();
        return Failed(Failure::Server, std::string("命例库服务器出错：") + e.what());
    }
}

bool OfficeLibrary::Open(const std::string& connection) {
    uri_ = connection;
    Disconnect();
    changed_.clear();
    connectedBefore_ = false;
    std::string refused;
    // Lets a connection failure inside this Run be diagnosed through ConnectFailure.
    opening_ = true;
    const bool ran = Run([&](pqxx::connection& c) { refused = PrepareSchema(c); });
    opening_ = false;
    if (!ran) return false;
    // PrepareSchema returns a message when it refuses the schema, and an empty string when it
    // accepts it.
    if (!refused.empty()) {
        Disconnect();
        return Failed(Failure::SchemaRefused, refused);
    }
    return true;
}

int OfficeLibrary::CaseCount() {
    // Stays -1 when Run fails.
    int count = -1;
    Run([&](pqxx::connection& c) {
        pqxx::read_transaction tx(c);
        count = tx.exec1("SELECT count(*) FROM marivo.cases")[0].as<int>();
    });
    return count;
}

int OfficeLibrary::AddCase(CaseRecord& record, const std::string& report) {
    int number = -1;
    std::vector<std::string> values = CaseValues(record);
    const int count = static_cast<int>(values.size());
    // The report follows the case values and binds to the last placeholder: with 32 case values,
    // the columns take $1 to $32 and the report takes $33.
    values.push_back(ReportText(report));
    const std::string sql = "INSERT INTO marivo.cases (number, " + CaseColumns() +
                            ", report) VALUES (nextval('marivo.case_number'), " + Placeholders(1, count + 1) +
                            ") RETURNING number";
    const bool stored = Run([&](pqxx::connection& c) {
        pqxx::work tx(c);
        number = tx.exec_params1(sql, pqxx::prepare::make_dynamic_params(values))[0].as<int>();
        // The notice is part of the transaction, so it reaches other desks only if the commit
        // succeeds.
        NotifyChanged(tx, {number});
        tx.commit();
    });
    if (!stored) return -1;
    // The record is touched only after a successful store.
    record.number = number;
    record.deleted = 0;
    return number;
}

Outcome OfficeLibrary::ReadCase(int number, CaseRecord& record, int& version) {
    Outcome outcome = Outcome::Missing;
    const bool read = Run([&](pqxx::connection& c) {
        pqxx::read_transaction tx(c);
        pqxx::result r =
            tx.exec_params("SELECT version, " + CaseColumns() + " FROM marivo.cases WHERE number = $1", number);
        if (r.empty()) return;
        record = CaseFromRow(r[0], 1);
        record.number = number;
        // version is column 0, which is why CaseFromRow starts reading at column 1.
        version = r[0][0].as<int>();
        outcome = Outcome::Done;
    });
    return read ? outcome : Outcome::Failed;
}

Outcome OfficeLibrary::ReadReport(int number, std::string& report) {
    Outcome outcome = Outcome::Missing;
    const bool read = Run([&](pqxx::connection& c) {
        pqxx::read_transaction tx(c);
        pqxx::result r = tx.exec_params("SELECT coalesce(report, '') FROM marivo.cases WHERE number = $1", number);
        if (r.empty()) return;
        // coalesce makes a missing report read as empty; the UTF-8 text is converted back to the
        // GBK bytes of the RTF file.
        report = gbk::FromUtf8(r[0][0].c_str());
        outcome = Outcome::Done;
    });
    return read ? outcome : Outcome::Failed;
}

Outcome OfficeLibrary::OverwriteCase(int number, const CaseRecord& record, const std::string& report, int& version) {
    std::vector<std::string> values = CaseValues(record);
    const int count = static_cast<int>(values.size());
    values.push_back(ReportText(report));
    values.push_back(std::to_string(number));
    values.push_back(std::to_string(version));
    // The parameters run as columns $1 to $count, report $count+1, number $count+2 and expected
    // version $count+3. With 32 columns that is report $33, number $34 and version $35.
    const std::string sql = "UPDATE marivo.cases SET (" + CaseColumns() + ", report) = ROW(" +
                            Placeholders(1, count + 1) + "), version = version + 1 WHERE number = $" +
                            std::to_string(count + 2) + " AND version = $" + std::to_string(count + 3) +
                            " RETURNING version";
    Outcome outcome = Outcome::Done;
    const bool ran = Run([&](pqxx::connection& c) {
        pqxx::work tx(c);
        pqxx::result r = tx.exec_params(sql, pqxx::prepare::make_dynamic_params(values));
        // No row means either the version moved on or the case is gone, and the second query tells
        // which. The transaction is left uncommitted, so it rolls back without a notice.
        if (r.empty()) {
            const bool exists =
                !tx.exec_params("SELECT 1 FROM marivo.cases WHERE number = $1", number).empty();
            outcome = exists ? Outcome::ChangedElsewhere : Outcome::Missing;
            return;
        }
        NotifyChanged(tx, {number});
        tx.commit();
        // Set only after the commit has succeeded, so a failed overwrite leaves the caller's
        // version unchanged.
        version = r[0][0].as<int>();
    });
    return ran ? outcome : Outcome::Failed;
}

Outcome OfficeLibrary::DeleteCases(const std::vector<int>& numbers) {
    const bool ran = Run([&](pqxx::connection& c) {
        pqxx::work tx(c);
        // Only numbers that were really deleted are named. If none were, NotifyChanged sends
        // nothing because it skips an empty payload.
        NotifyChanged(tx, Numbers(tx.exec_params(
                              "DELETE FROM marivo.cases WHERE number = ANY($1::integer[]) RETURNING number",
                              NumberArray(numbers))));
        tx.commit();
    });
    return ran ? Outcome::Done : Outcome::Failed;
}

Outcome OfficeLibrary::SetCategory(const std::vector<int>& numbers, const std::string& category) {
    const bool ran = Run([&](pqxx::connection& c) {
        pqxx::work tx(c);
        // Raising the version means a desk that read these cases earlier meets ChangedElsewhere
        // when it overwrites them.
        NotifyChanged(tx, Numbers(tx.exec_params("UPDATE marivo.cases SET category = $1, version = version + 1 "
                                                 "WHERE number = ANY($2::integer[]) RETURNING number",
                                                 category, NumberArray(numbers))));
        tx.commit();
    });
    return ran ? Outcome::Done : Outcome::Failed;
}

Outcome OfficeLibrary::RestoreCases(std::vector<KeptCase>& cases) {
    // The placeholders start at $2 because $1 is the old number, and the count includes one extra
    // for the report. asNewCase starts at $1 because the number is dropped from its parameters.
    const std::string values = Placeholders(2, CaseColumnCount() + 1);
    const std::string columns = "INSERT INTO marivo.cases (number, " + CaseColumns() + ", report) ";
    const std::string atOldNumber =
        columns + "VALUES ($1, " + values + ") ON CONFLICT (number) DO NOTHING RETURNING number";
    const std::string asNewCase =
        columns + "VALUES (nextval('marivo.case_number'), " + Placeholders(1, CaseColumnCount() + 1) + ") RETURNING number";
    std::vector<int> numbers;
    const bool ran = Run([&](pqxx::connection& c) {
        pqxx::work tx(c);
        numbers.clear();
        for (const KeptCase& kept : cases) {
            std::vector<std::string> params = CaseValues(kept.record);
            params.push_back(ReportText(kept.report));
            params.insert(params.begin(), std::to_string(kept.number));
            pqxx::result r = tx.exec_params(atOldNumber, pqxx::prepare::make_dynamic_params(params));
            if (r.empty()) {
                params.erase(params.begin());
                r = tx.exec_params(asNewCase, pqxx::prepare::make_dynamic_params(params));
            }
            // Numbers are pushed in the order of cases, so numbers[k] belongs to cases[k].
            numbers.push_back(r[0][0].as<int>());
        }
        NotifyChanged(tx, numbers);
        tx.commit();
    });
    if (!ran) return Outcome::Failed;
    // The numbers are written back only after the commit succeeded.
    for (std::size_t k = 0; k < cases.size(); ++k) cases[k].number = numbers[k];
    return Outcome::Done;
}

// The socket changes with each reconnection, so watchers must ask for it again.
int OfficeLibrary::ChangeSocket() const { return connection_ && connection_->is_open() ? connection_->sock() : -1; }

std::vector<int> OfficeLibrary::TakeChangedCases() {
    if (connection_) {
        try {
            // Reads whatever the server has sent and hands each notice to the listener, which
            // appends it to changed_.
            connection_->get_notifs();
            // A server that went away leaves the socket readable at its end.
            if (PeerClosed(connection_->sock())) throw pqxx::broken_connection();
        } catch (const std::exception&) {
            // The server went away: reconnect (and listen again) at once,
            // so that the window goes on following the other desks.
            Disconnect();
            // Empty work only makes Run reconnect. Because connectedBefore_ is set, Connect then
            // adds kEveryCase, since notices sent while the connection was down are lost.
            Run([](pqxx::connection&) {});
        }
    }
    std::vector<int> changed = std::move(changed_);
    // A moved-from vector has an unspecified state; clear makes it certainly empty for the next
    // notices.
    changed_.clear();
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    // ReadNotice accepts no negative numbers, so after sorting kEveryCase can only be first.
    // Example: {7, -1, 3, 7} sorts and dedupes to {-1, 3, 7}, which is returned as {-1}.
    if (!changed.empty() && changed.front() == kEveryCase) return {kEveryCase};
    return changed;
}

ListedBlock OfficeLibrary::ListCases(int after, int limit, const SearchCriteria& criteria,
                                     const MDataBase::CaseVisitor& each) {
    ListedBlock block;
    block.lastNumber = after;
    // Asking for limit+1 rows shows whether more cases follow without a second query.
    std::vector<std::string> params{std::to_string(after), std::to_string(limit + 1)};
    const std::string sql = "SELECT number, " + CaseColumns() + " FROM marivo.cases WHERE number > $1" +
                            Narrowing(criteria, params) + " ORDER BY number LIMIT $2";
    const CaseSearch search(criteria);
    std::vector<CaseRecord> found;
    const bool ran = Run([&](pqxx::connection& c) {
        pqxx::read_transaction tx(c);
        pqxx::result r = tx.exec_params(sql, pqxx::prepare::make_dynamic_params(params));
        // Example: with limit 2 and rows 4, 7 and 9, more is true and only 4 and 7 are handled.
        block.more = static_cast<int>(r.size()) > limit;
        for (int k = 0; k < static_cast<int>(r.size()) && k < limit; ++k) {
            CaseRecord record = CaseFromRow(r[k], 1);
            record.number = r[k][0].as<int>();
            // lastNumber advances over rows the search rejects as well, so the next block starts
            // after them rather than rereading them.
            block.lastNumber = record.number;
            // The search runs on the encoded record, as the file library's search does, on top of
            // whatever the SQL narrowing already left out.
            if (search.Matches(EncodeCase(record).data())) found.push_back(record);
        }
    });
    if (!ran) {
        block.more = false;
        block.failed = true;
        return block;
    }
    // The cases are handed on after the transaction, so that the visitor
    // may use the library itself.
    for (const CaseRecord& record : found) each(record.number, record);
    block.handed = static_cast<int>(found.size());
    return block;
}

int OfficeLibrary::StreamCases(const SearchCriteria& criteria, const MDataBase::CaseVisitor& each) {
    std::vector<std::string> unused;
    // An empty narrowing sends the call down the COPY path below, which hands on every row without
    // asking CaseSearch; the parameters collected here are thrown away.
    if (!Narrowing(criteria, unused).empty()) {
        int handed = 0;
        ListedBlock block;
        do {
            // The first block starts from a default ListedBlock, whose lastNumber of -1 lists from
            // the first case.
            block = ListCases(block.lastNumber, kStreamBlock, criteria, each);
            if (block.failed) return -1;
            handed += block.handed;
        } while (block.more);
        return handed;
    }
    // Every case: one COPY of the whole table, by far the fastest way out.
    int handed = 0;
    const bool ran = Run([&](pqxx::connection& c) {
        handed = 0;
        pqxx::read_transaction tx(c);
        // The number comes first, so fields[0] is the number and the record's columns start at
        // fields + 1.
        pqxx::stream_from copy(tx, "(SELECT number, " + RecordColumns() + " FROM marivo.cases ORDER BY number)");
        std::string line;
        std::string_view fields[1 + kRecordColumnCount];
        while (copy.get_raw_line(line)) {
            // A line may end in its newline, which is stripped so the last field does not carry
            // it.
            if (!line.empty() && line.back() == '\n') line.pop_back();
            // A line with the wrong number of fields throws; Run reports it as a Server failure
            // and the call returns -1.
            if (!SplitCopyLine(line, fields, 1 + kRecordColumnCount)) throw std::runtime_error("COPY: " + line);
            CaseRecord record = CaseFromTexts(fields + 1);
            std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), record.number);
            // The visitor runs while the read transaction and the COPY are open, which is why it
            // must not use this library meanwhile.
            each(record.number, record);
            ++handed;
        }
        // Ends the COPY before the transaction closes.
        copy.complete();
    });
    return ran ? handed : -1;
}

bool OfficeLibrary::Transact(const std::function<bool(pqxx::transaction_base&)>& work) {
    return Run([&](pqxx::connection& c) {
        pqxx::work tx(c);
        // Without a commit the transaction rolls back as it is destroyed, and Run still returns
        // true.
        if (work(tx)) tx.commit();
    });
}

bool OfficeLibrary::ReadCategories(std::vector<std::string>& names) {
    return Run([&](pqxx::connection& c) {
        pqxx::read_transaction tx(c);
        names.clear();
        for (const auto& row : tx.exec("SELECT name FROM marivo.categories ORDER BY position"))
            names.emplace_back(row[0].c_str());
    });
}

bool OfficeLibrary::RewriteCategories(const std::vector<std::string>& names) {
    return Run([&](pqxx::connection& c) {
        pqxx::work tx(c);
        // Clearing and refilling happen in one transaction, and the positions 1 to n keep the
        // order ReadCategories reads back.
        tx.exec("DELETE FROM marivo.categories");
        for (std::size_t k = 0; k < names.size(); ++k)
            tx.exec_params("INSERT INTO marivo.categories VALUES ($1, $2)", static_cast<int>(k + 1), names[k]);
        tx.commit();
    });
}

}  // namespace office

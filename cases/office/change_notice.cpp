#include "cases/office/change_notice.h"

#include <charconv>

namespace office {

namespace {

// A notice carries at most 8000 bytes; the numbers are split over several
// notices below that, and a change naming more cases than this many notices
// hold is sent as "everything": a desk rereads its tree faster than it
// reads that many notices.
constexpr std::size_t kNoticeBytes = 7000;
constexpr int kMostNotices = 8;
constexpr std::string_view kEverything = "*";

void Send(pqxx::transaction_base& tx, const std::string& payload) {
    tx.exec_params("SELECT pg_notify($1, $2)", kChangeChannel, payload);
}

}  // namespace

void NotifyEverythingChanged(pqxx::transaction_base& tx) { Send(tx, std::string(kEverything)); }

void NotifyChanged(pqxx::transaction_base& tx, const std::vector<int>& numbers) {
    std::vector<std::string> payloads(1);
    for (int n : numbers) {
        std::string item = std::to_string(n);
        if (payloads.back().size() + item.size() + 1 > kNoticeBytes) payloads.emplace_back();
        payloads.back() += (payloads.back().empty() ? "" : ",") + item;
    }
    if (payloads.size() > kMostNotices) return NotifyEverythingChanged(tx);
    for (const std::string& payload : payloads)
        if (!payload.empty()) Send(tx, payload);
}

void ReadNotice(std::string_view payload, std::vector<int>& numbers) {
    const char* at = payload.data();
    const char* end = at + payload.size();
    while (at < end) {
        int n = 0;
        const auto [next, error] = std::from_chars(at, end, n);
        if (error != std::errc{} || n < 0 || (next < end && *next != ',')) {
            numbers.push_back(kEveryCase);
            return;
        }
        numbers.push_back(n);
        at = next + (next < end ? 1 : 0);
    }
    if (payload.empty() || payload.back() == ',') numbers.push_back(kEveryCase);
}

}  // namespace office

#include "cases/case_groups.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>

#include "cases/store/case_record.h"
#include "cases/category_list.h"
#include "engine/base/gbk_codec.h"

namespace {

// A category field as stored: its GBK bytes up to the first NUL, zero-padded.
constexpr std::size_t kCategoryBytes = sizeof(CaseRecord::category);
using Spelling = std::array<char, 16>;
static_assert(kCategoryBytes < sizeof(Spelling));

struct SpellingHash {
    std::size_t operator()(const Spelling& s) const {
        uint64_t a, b;
        std::memcpy(&a, s.data(), 8);
        std::memcpy(&b, s.data() + 8, 8);
        return std::hash<uint64_t>{}(a ^ (b * 0x9E3779B97F4A7C15ULL));
    }
};

Spelling SpellingOf(const unsigned char* caseBytes) {
    Spelling s{};
    const auto* field = reinterpret_cast<const char*>(caseBytes + caselayout::kCategory);
    for (std::size_t i = 0; i < kCategoryBytes && field[i] != '\0'; ++i) s[i] = field[i];
    return s;
}

// The spellings met in the store, each numbered once, so that every slot
// keeps only the 4-byte number of its spelling.
class Spellings {
    static constexpr std::size_t kLookedAlong = 16;

public:
    int NumberOf(const Spelling& s) {
        // Most libraries have a handful of categories: looking along the
        // first few is quicker than hashing.
        const std::size_t few = std::min<std::size_t>(list_.size(), kLookedAlong);
        for (std::size_t i = 0; i < few; ++i)
            if (list_[i] == s) return static_cast<int>(i);
        auto [it, added] = numbers_.try_emplace(s, static_cast<int>(list_.size()));
        if (added) list_.push_back(s);
        return it->second;
    }
    std::size_t Count() const { return list_.size(); }
    std::string Utf8(int number) const { return gbk::ReadField(list_[number].data(), kCategoryBytes); }

private:
    std::unordered_map<Spelling, int, SpellingHash> numbers_;
    std::vector<Spelling> list_;
};

// What spellingOf holds for a slot besides the number of its spelling.
constexpr int kNotListed = -1;
constexpr int kListed = -2;  // before the slot is read
constexpr int kNotLive = -3;
constexpr long long kProgressStep = 4096;

}  // namespace

std::optional<CaseGroups> GroupByCategory(const MDataBase& store, const std::vector<int>& numbers,
                                          const GroupingProgress& progress) {
    // The stretch of slots that the list covers.
    const int slots = store.CaseCount();
    int lo = slots, hi = -1;
    for (int n : numbers) {
        if (n < 0 || n >= slots) continue;
        lo = std::min(lo, n);
        hi = std::max(hi, n);
    }
    if (hi < lo) return CaseGroups{};

    // Only the listed slots are read: a search's cases lie scattered over
    // the store, and their neighbours are not looked at.
    std::vector<int> spellingOf(static_cast<std::size_t>(hi - lo) + 1, kNotListed);
    for (int n : numbers)
        if (n >= lo && n <= hi) spellingOf[n - lo] = kListed;
    Spellings spellings;
    const long long total = hi - lo + 1;
    long long done = 0;
    bool stopped = false;
    store.ScanStore(lo, hi + 1, [&](int32_t slot, const unsigned char* bytes) {
        if (++done % kProgressStep == 0 && progress && !progress(done, total)) {
            stopped = true;
            return false;
        }
        int& spelling = spellingOf[slot - lo];
        if (spelling == kListed)
            spelling = bytes[caselayout::kDeleted] == 0 ? spellings.NumberOf(SpellingOf(bytes)) : kNotLive;
        return true;
    });
    if (stopped) return std::nullopt;

    CaseGroups groups;
    std::vector<int> groupOfSpelling(spellings.Count(), -1);
    std::unordered_map<std::string, int> groupOfKey;
    for (int n : numbers) {
        // Slots no data file holds in full are still kListed.
        if (n < lo || n > hi || spellingOf[n - lo] < 0) continue;
        int& group = groupOfSpelling[spellingOf[n - lo]];
        if (group < 0) {
            std::string name = spellings.Utf8(spellingOf[n - lo]);
            auto [it, added] = groupOfKey.try_emplace(CategoryKey(name), static_cast<int>(groups.size()));
            if (added) groups.push_back({std::move(name), {}});
            group = it->second;
        }
        groups[group].numbers.push_back(n);
    }
    return groups;
}

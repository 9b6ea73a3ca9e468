#include "matching/partner_ranking.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>

#include "cases/library/library_place.h"
#include "cases/store/case_record.h"
#include "engine/chart/chart.h"
#include "engine/zones/abroad_places.h"
#include "engine/base/file_util.h"
#include "engine/base/gbk_codec.h"
#include "matching/batch_queue.h"
#include "reading/couple/couple_compare.h"

namespace matching {

namespace {

// Persons handed to a thread at a time, and batches waiting per thread.
constexpr std::size_t kBatchPersons = 512;
constexpr std::size_t kQueuedPerThread = 4;
// Results room made at the start, at most.
constexpr int kMaxReserved = 1 << 21;
// Slots read between two progress updates.
constexpr int kProgressStep = 2048;

using Batch = std::vector<Candidate>;

PairFacts FactsOf(const ChartData& a, bool maleA, const ChartData& b, bool maleB) {
    PairFacts f;
    int stems, branches;
    couple::YearPillarRelation(a.yearPillar, b.yearPillar, stems, branches);
    f.yearStems = static_cast<int8_t>(stems);
    f.yearBranches = static_cast<int8_t>(branches);
    couple::YearPillarRelation(a.dayPillar, b.dayPillar, stems, branches);
    f.dayStems = static_cast<int8_t>(stems);
    f.dayBranches = static_cast<int8_t>(branches);
    // 6.25 points for each pair in harmony.
    f.harmonious = static_cast<int8_t>(couple::UsefulGods(a, b, couple::Lines::Skip).points / 6.25f);
    if (maleA != maleB) {
        const ChartData& man = maleA ? a : b;
        const ChartData& woman = maleA ? b : a;
        f.nineStars = couple::NineStarPairing(couple::NineStar(true, man.era, man.yearPillar),
                                              couple::NineStar(false, woman.era, woman.yearPillar));
    }
    return f;
}

Candidate CandidateOf(const CaseRecord& record, int32_t number, int side) {
    Candidate c;
    c.number = number;
    c.side = static_cast<uint8_t>(side);
    std::memcpy(c.category, record.category, sizeof c.category);
    c.birth = side == 0 ? record.a : record.b;
    return c;
}

// The person's identity for the duplicate rule: name, birth data and sex
// (not the place's name or indexes, nor the slot of the case).
auto IdentityOf(const Candidate& c) {
    const BirthData& b = c.birth;
    return std::make_tuple(std::string_view(b.name, strnlen(b.name, sizeof b.name)), b.year, b.month, b.day, b.hour,
                           b.minute, b.lunar, b.leap, b.male != 0, b.longitude, b.latitude);
}

// Keeps the first stored copy (lowest case number, 甲命 before 乙命) of every
// person stored more than once; returns how many copies were dropped.
int DropDuplicates(std::vector<Candidate>& list) {
    auto storedOrder = [](const Candidate& a, const Candidate& b) {
        auto ia = IdentityOf(a), ib = IdentityOf(b);
        if (ia != ib) return ia < ib;
        return std::tie(a.number, a.side) < std::tie(b.number, b.side);
    };
    std::sort(list.begin(), list.end(), storedOrder);
    auto end = std::unique(list.begin(), list.end(),
                           [](const Candidate& a, const Candidate& b) { return IdentityOf(a) == IdentityOf(b); });
    int dropped = static_cast<int>(list.end() - end);
    list.erase(end, list.end());
    return dropped;
}

// Whether a stored category (GBK) is one of the wanted ones (GBK); any
// category when none is wanted.
bool InCategories(const char (&category)[15], const std::vector<std::string>& wanted) {
    if (wanted.empty()) return true;
    std::string_view name(category, strnlen(category, sizeof category));
    return std::find(wanted.begin(), wanted.end(), name) != wanted.end();
}

// The chart of the chosen person and every stored one, charted by the
// threads of the pool, each with an engine of its own.
class Ranking {
public:
    Ranking(const RankingRequest& request, RankingControl& control) : request_(request), control_(control) {
        for (const std::string& name : request.categories) categories_.push_back(gbk::FromUtf8(name));
    }

    std::expected<RankingResult, RankingFailure> Run();

private:
    void Work();
    std::expected<std::unique_ptr<CaseLibrary>, RankingFailure> OpenFiles();
    bool ReadLibrary(CaseLibrary& library, BatchQueue<Batch>& queue);
    void Add(Batch& batch, std::vector<Candidate>& charted, std::vector<Candidate>& failed);

    const RankingRequest& request_;
    RankingControl& control_;
    ChartSettings settings_;
    places::CityChoice abroadPlaces_;  // a copy the threads share, read only
    ChartData chosen_{};
    std::vector<std::string> categories_;  // the wanted categories as GBK
    bool chosenMale_ = false;
    std::optional<LibraryFailure> unreadable_;  // why the cases could not be read
    BatchQueue<Batch>* queue_ = nullptr;
    std::mutex resultMutex_;
    RankingResult result_;
};

void Ranking::Work() {
    const bool bonus = settings_.indexBonus;
    Batch batch;
    while (queue_->Pop(batch)) {
        if (control_.cancel) continue;  // drain the queue, so that the reader never waits in vain
        for (Candidate& c : batch) {
            const auto chart = BuildChart(c.birth, settings_, abroadPlaces_);
            if (!chart) continue;
            c.charted = true;
            c.index = couple::MarriageIndex(chosen_, chosenMale_, chart->data, c.birth.male != 0, bonus);
            c.facts = FactsOf(chosen_, chosenMale_, chart->data, c.birth.male != 0);
        }
        // The lists are put in order at the end: the order within a batch does not count.
        const auto failed = std::partition(batch.begin(), batch.end(), [](const Candidate& c) { return c.charted; });
        std::lock_guard lock(resultMutex_);
        result_.ranked.insert(result_.ranked.end(), batch.begin(), failed);
        result_.unchartable.insert(result_.unchartable.end(), failed, batch.end());
        result_.compared += static_cast<int>(failed - batch.begin());
    }
}

bool Ranking::ReadLibrary(CaseLibrary& library, BatchQueue<Batch>& queue) {
    Batch batch;
    int visited = 0;
    auto flush = [&] {
        if (batch.empty()) return;
        queue.Push(std::move(batch));
        batch = Batch{};
        batch.reserve(kBatchPersons);
    };
    batch.reserve(kBatchPersons);
    const LibraryResult<StreamTally> tally = library.Stream({}, [&](int number, const CaseRecord& record) {
        if (++visited % kProgressStep == 0) {
            control_.slotsDone = visited;
            if (control_.cancel) return false;
        }
        if (!InCategories(record.category, categories_)) return true;
        for (int side = 0; side < 2; ++side) {
            if (((side == 0 ? record.a : record.b).male != 0) == chosenMale_) continue;
            batch.push_back(CandidateOf(record, number, side));
            if (batch.size() == kBatchPersons) flush();
        }
        return true;
    });
    flush();
    control_.slotsDone = visited;
    if (!tally) {
        unreadable_ = tally.error();
        return true;
    }
    result_.deleted = tally->deleted;
    result_.damaged = tally->damaged;
    return !control_.cancel;
}

// Opened to read only: the ranking never writes, and opening a missing
// store to write would create it.
std::expected<std::unique_ptr<CaseLibrary>, RankingFailure> Ranking::OpenFiles() {
    const std::string firstFile = fileutil::Join(request_.programFolder, "dat/bazi0.dat");
    std::error_code ec;
    if (!std::filesystem::exists(firstFile, ec) || std::filesystem::file_size(firstFile, ec) == 0 || ec)
        return std::unexpected(RankingFailure{RankingError::EmptyLibrary, {}});
    auto files = OpenLibrary(LibraryPlace{}, request_.programFolder, {}, MDataBase::Access::ReadOnly);
    if (!files) return std::unexpected(RankingFailure{RankingError::LibraryUnopenable, firstFile});
    return std::move(*files);
}

std::expected<RankingResult, RankingFailure> Ranking::Run() {
    std::unique_ptr<CaseLibrary> files;
    CaseLibrary* library = request_.library;
    if (!library) {
        auto opened = OpenFiles();
        if (!opened) return std::unexpected(std::move(opened.error()));
        files = std::move(*opened);
        library = files.get();
    }
    settings_ = ChartSettingsFile(request_.programFolder).Read();
    abroadPlaces_ = abroad::AbroadCitiesOfFile(places::PlaceFilePath(request_.programFolder));
    const auto chosen = BuildChart(request_.person, settings_, abroadPlaces_);
    if (!chosen) return std::unexpected(RankingFailure{RankingError::ChosenUnchartable, FailureText(chosen.error())});
    chosen_ = chosen->data;
    chosenMale_ = request_.person.male != 0;
    control_.slotsTotal = library->Count().value_or(0);
    // About one partner per case; a damaged header's count is not trusted further.
    result_.ranked.reserve(static_cast<std::size_t>(std::min(control_.slotsTotal.load(), kMaxReserved)));

    unsigned threads = request_.threads ? request_.threads : std::max(1u, std::thread::hardware_concurrency());
    BatchQueue<Batch> queue(kQueuedPerThread * threads);
    queue_ = &queue;
    {
        std::vector<std::jthread> pool;
        for (unsigned i = 0; i < threads; ++i) pool.emplace_back([this] { Work(); });
        result_.cancelled = !ReadLibrary(*library, queue);
        queue.Close();
    }  // the pool is joined here
    if (unreadable_)
        return std::unexpected(RankingFailure{RankingError::LibraryUnreadable, ::FailureText(*unreadable_)});
    result_.cancelled = result_.cancelled || control_.cancel;
    result_.duplicates = DropDuplicates(result_.ranked) + DropDuplicates(result_.unchartable);
    std::sort(result_.ranked.begin(), result_.ranked.end(), [](const Candidate& a, const Candidate& b) {
        if (a.index != b.index) return a.index > b.index;
        return std::tie(a.number, a.side) < std::tie(b.number, b.side);
    });
    std::sort(result_.unchartable.begin(), result_.unchartable.end(), [](const Candidate& a, const Candidate& b) {
        return std::tie(a.number, a.side) < std::tie(b.number, b.side);
    });
    return std::move(result_);
}

}  // namespace

std::string FailureText(const RankingFailure& f) {
    switch (f.error) {
        case RankingError::EmptyLibrary: return "案例库中没有案例";
        case RankingError::LibraryUnopenable: return "无法打开案例库";
        case RankingError::LibraryUnreadable:
            if (f.detail.empty()) return "无法读取案例库";
            break;
        case RankingError::ChosenUnchartable: break;
    }
    return f.detail;
}

std::expected<RankingResult, RankingFailure> RankPartners(const RankingRequest& request, RankingControl* control) {
    RankingControl own;
    Ranking ranking(request, control ? *control : own);
    return ranking.Run();
}

}  // namespace matching

/*
 * Answers the reading rules' questions about one analysed chart, reading only the chart, person
 * record and lunar day bound at construction, so the context must outlive the object. Every
 * character test starts from PillarNumber, which folds the stored pillar into 0..59; stem and
 * branch numbers, names and yin-yang come from that number. Ten-god, favour, stage, star and
 * relation tests read the per-pillar stem and branch records directly. The counters loop over the
 * pillars from year to hour, adding each true test as 1.
 */
#include "reading/chart_terms.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/symbols/symbols.h"

namespace {

// Whether `name` (one character) is among `chars`. UTF-8 characters cannot
// match across character boundaries, so a substring search is exact.
bool OneOf(const char* name, std::string_view chars) { return chars.find(name) != std::string_view::npos; }

// The characters of a name list such as "子午卯酉" (three UTF-8 bytes each), sorted.
std::string SortedChars(std::string_view chars) {
    // Splits the text into three-byte pieces and drops a shorter piece at the end. Repeats are
    // kept. The byte order only serves the equality test in StemsAre and BranchesAre.
    std::vector<std::string_view> list;
    for (size_t i = 0; i + 3 <= chars.size(); i += 3) list.push_back(chars.substr(i, 3));
    std::sort(list.begin(), list.end());
    std::string sorted;
    for (std::string_view c : list) sorted += c;
    return sorted;
}

}  // namespace

// p must be 0..3, the index into year, month, day, hour. The double modulo keeps negative stored
// values in range: −1 gives (−1 + 60) % 60 = 59, and 61 gives 1.
int ChartTerms::PillarNumber(int p) const {
    const int16_t pillars[4] = {c_.yearPillar, c_.monthPillar, c_.dayPillar, c_.hourPillar};
    return ((pillars[p] % 60) + 60) % 60;
}

int ChartTerms::StemNumber(int p) const { return sym::StemOf(PillarNumber(p)); }
int ChartTerms::BranchNumber(int p) const { return sym::BranchOf(PillarNumber(p)); }

bool ChartTerms::PillarIs(int p, std::string_view name) const { return sym::PillarName(PillarNumber(p)) == name; }

bool ChartTerms::PillarIn(int p, std::initializer_list<std::string_view> names) const {
    const std::string own = sym::PillarName(PillarNumber(p));
    return std::find(names.begin(), names.end(), own) != names.end();
}

bool ChartTerms::StemIn(int p, std::string_view stems) const { return OneOf(sym::kStemNames[StemNumber(p)], stems); }

bool ChartTerms::BranchIn(int p, std::string_view branches) const {
    return OneOf(sym::kBranchNames[BranchNumber(p)], branches);
}

// The day stem is counted too, so the result runs 0..4.
int ChartTerms::StemsIn(std::string_view stems) const {
    int n = 0;
    for (int p = kYear; p <= kHour; ++p) n += StemIn(p, stems);
    return n;
}

int ChartTerms::BranchesIn(std::string_view branches) const {
    int n = 0;
    for (int p = kYear; p <= kHour; ++p) n += BranchIn(p, branches);
    return n;
}

// Order is ignored, but each character must occur as often in both lists: "子子午卯" never equals
// "子午卯酉".
bool ChartTerms::StemsAre(std::string_view four) const {
    std::string own;
    for (int p = kYear; p <= kHour; ++p) own += sym::kStemNames[StemNumber(p)];
    return SortedChars(own) == SortedChars(four);
}

bool ChartTerms::BranchesAre(std::string_view four) const {
    std::string own;
    for (int p = kYear; p <= kHour; ++p) own += sym::kBranchNames[BranchNumber(p)];
    return SortedChars(own) == SortedChars(four);
}

// IsYang means an odd pillar number, so a chart with both odd and even pillars fails both AllYang
// and AllYin.
bool ChartTerms::AllYang() const {
    for (int p = kYear; p <= kHour; ++p)
        if (!IsYang(p)) return false;
    return true;
}

bool ChartTerms::AllYin() const {
    for (int p = kYear; p <= kHour; ++p)
        if (IsYang(p)) return false;
    return true;
}

bool ChartTerms::IsYinYangMismatchDay() const {
    return PillarIn(kDay, {"丙子", "丙午", "丁丑", "丁未", "戊寅", "戊申", "辛卯", "辛酉", "壬辰", "壬戌", "癸巳", "癸亥"});
}

Element ChartTerms::DayElement() const { return static_cast<Element>(sym::kStemElement[StemNumber(kDay)]); }

// A test built from a ten god compares only the record's god, and one built from a group compares
// only its group.
bool ChartTerms::StemIs(int p, GodOrGroup k) const { return k.Matches(c_.stemInfo[p].god, c_.stemInfo[p].group); }

bool ChartTerms::BranchIs(int p, GodOrGroup k) const {
    return k.Matches(c_.branchInfo[p].god, c_.branchInfo[p].group);
}

// A hidden-stem slot whose god is None is skipped, so an empty slot never matches, even a test
// whose group equals the slot's group.
bool ChartTerms::BranchHolds(int p, GodOrGroup k) const {
    const BranchInfo& b = c_.branchInfo[p];
    for (int i = 0; i < 3; ++i)
        if (b.hiddenGod[i] != TenGod::None && k.Matches(b.hiddenGod[i], b.hiddenGroup[i])) return true;
    return false;
}

bool ChartTerms::StemAndBranchAre(int p, GodOrGroup a, GodOrGroup b) const {
    return (StemIs(p, a) && BranchIs(p, b)) || (StemIs(p, b) && BranchIs(p, a));
}

bool ChartTerms::PairIs(StemPair pair, GodOrGroup a, GodOrGroup b) const {
    return (StemIs(pair.first, a) && StemIs(pair.second, b)) || (StemIs(pair.first, b) && StemIs(pair.second, a));
}

bool ChartTerms::YongOrXiIs(GodGroup group) const {
    return GroupOf(FiveGod::YongShen) == group || GroupOf(FiveGod::XiShen) == group;
}
bool ChartTerms::JiOrChouIs(GodGroup group) const {
    return GroupOf(FiveGod::JiShen) == group || GroupOf(FiveGod::ChouShen) == group;
}

int ChartTerms::StemCount(GodOrGroup k) const { return k.In(c_.stemGodCount, c_.stemGroupCount); }
int ChartTerms::VisibleCount(GodOrGroup k) const { return k.In(c_.godCountVisible, c_.groupCountVisible); }
int ChartTerms::FullCount(GodOrGroup k) const { return k.In(c_.godCountAll, c_.groupCountAll); }
int ChartTerms::BranchCount(GodOrGroup k) const { return k.In(c_.branchGodCount, c_.branchGroupCount); }
int ChartTerms::Power(GodOrGroup k) const { return k.In(c_.godScore, c_.groupScore); }

bool ChartTerms::HasPattern(TenGod god) const {
    // Patterns are numbered 0 建禄, 1 羊刃, then by the ten god that names them.
    for (int16_t found : c_.patterns) {
        // A negative entry ends the list. Entries after it are never read, so a negative first
        // entry means the chart has no pattern.
        if (found < 0) return false;
        if (found == Index(god)) return true;
    }
    return false;
}

int ChartTerms::PillarsCarrying(Star s) const {
    int n = 0;
    for (int p = kYear; p <= kHour; ++p) n += Carries(p, s);
    return n;
}

bool ChartTerms::StageIn(int p, std::initializer_list<GrowthStage> stages) const {
    return std::find(stages.begin(), stages.end(), Stage(p)) != stages.end();
}

bool ChartTerms::CombinationIs(int p, std::string_view name) const {
    // The combination must lie in 0..4 before it indexes the five names. −1 and larger values give
    // false instead of a lookup.
    return Combines(p) && Combination(p) < 5 && name == sym::kCombinationNames[Combination(p)];
}

int ChartTerms::CombiningStems() const {
    int n = 0;
    for (int p = kYear; p <= kHour; ++p) n += Combines(p);
    return n;
}

bool ChartTerms::HasAny(int p, std::initializer_list<RelationSlot> slots) const {
    for (RelationSlot s : slots)
        if (Has(p, s)) return true;
    return false;
}

int ChartTerms::BranchesWithAny(std::initializer_list<RelationSlot> slots) const {
    int n = 0;
    for (int p = kYear; p <= kHour; ++p) n += HasAny(p, slots);
    return n;
}

bool ChartTerms::HasReleasingRelation(int p) const {
    return HasAny(p, {kRelTriple, kRelHalfTriple, kRelDirectional, kRelClash, kRelPunish3, kRelCombine});
}

int ChartTerms::CombinationElement(int p, RelationSlot s) const {
    // A negative code means no such relation. Half-三合 codes hold the element in their tens digit,
    // so 34 gives 3. The other slots store the element itself.
    const int code = Relation(p, s);
    if (code < 0) return -1;
    return s == kRelHalfTriple ? code / 10 : code;
}

bool ChartTerms::Share(int p, int q, RelationSlot s) const {
    if (!Has(p, s) || !Has(q, s)) return false;
    // For the three combination kinds only the element is compared, so two half 三合 with the same
    // element share even with different partners. Other slots must have equal raw codes.
    if (s == kRelTriple || s == kRelHalfTriple || s == kRelDirectional)
        return CombinationElement(p, s) == CombinationElement(q, s);
    return Relation(p, s) == Relation(q, s);
}

// Adding 12 keeps the difference non-negative. With 子 = 1 and 午 = 7, (1 − 7 + 12) % 12 = 6, and
// swapping p and q gives 18 % 12 = 6.
bool ChartTerms::Clash(int p, int q) const { return (BranchNumber(p) - BranchNumber(q) + 12) % 12 == 6; }

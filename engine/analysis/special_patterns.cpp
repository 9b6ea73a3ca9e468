// The special patterns (变格): charts that one element or one group rules
// so far that the ordinary strength reading gives way. The rules are tried
// in their fixed order; the first that holds names the pattern and its five
// gods (用 喜 忌 仇 闲, as elements).
#include "engine/analysis/chart_analysis.h"
#include "engine/base/int_math.h"
#include "engine/symbols/pillar_relations.h"
#include "engine/symbols/stars.h"
#include "engine/symbols/symbols.h"

namespace analysis {

namespace {

using intmath::Mod;

class PatternTest {
public:
    explicit PatternTest(const ChartData& chart) : c_(chart) {
        dayStem_ = sym::StemOf(c_.dayPillar);
        monthBranch_ = sym::BranchOf(c_.monthPillar);
        e_ = sym::kStemElement[dayStem_];
        season_ = c_.stemInfo[2].season;
        monthGroup_ = c_.branchInfo[1].group;
        for (const BranchInfo& b : c_.branchInfo) {
            if (b.relation[kRelTriple] >= 0) triad_ = b.relation[kRelTriple];
            if (b.relation[kRelDirectional] >= 0) direction_ = b.relation[kRelDirectional];
        }
        monthTriadGroup_ = GroupOf(c_.branchInfo[1].relation[kRelTriple]);
        monthDirectionGroup_ = GroupOf(c_.branchInfo[1].relation[kRelDirectional]);
    }

    int Find(Element gods[5]) {
        using enum GodGroup;
        gods_ = gods;
        // 曲直 炎上 稼穑 从革 润下: the day master's element x rules the month
        // and forms a triad or a direction (稼穑: all of 辰戌丑未), and the
        // element that controls it is missing.
        int x = e_;
        if (sym::kBranchElement[monthBranch_] == x && (triad_ == x || direction_ == x) && !Has(Mod(x + 3, 5)))
            return Ruled(Mod(x + 4, 5), x);  // 曲直格 is 木 (rule 0) … 润下格 水 (rule 4)
        if (Weak() && monthGroup_ == CaiXing && Rules(CaiXing) && Stems(ShiShang) + Stems(CaiXing) == 3)
            return Set(5, {CaiXing, ShiShang, BiJie, YinXiao, GuanSha});
        if (Weak() && monthGroup_ == GuanSha && Rules(GuanSha) && Stems(GuanSha) + Stems(CaiXing) == 3)
            return Set(6, {GuanSha, CaiXing, BiJie, YinXiao, ShiShang});
        if (Weak() && monthGroup_ == ShiShang && Rules(ShiShang) && Stems(BiJie) + Stems(ShiShang) == 3)
            return Set(7, {ShiShang, BiJie, YinXiao, GuanSha, CaiXing});
        if ((monthGroup_ == BiJie || monthGroup_ == YinXiao) && !Weak() && Visible(BiJie) >= 2 &&
            Visible(YinXiao) >= 2 && Visible(BiJie) + Visible(YinXiao) >= 6 && Visible(GuanSha) == 0)
            return Set(8, {YinXiao, BiJie, CaiXing, GuanSha, ShiShang});
        if (season_ == Season::Wang && Visible(BiJie) >= 6 && Visible(GuanSha) == 0) return Set(9, kRuling);
        if (HalfWall()) return 10;
        if (TwoElementsInHarmony() && (monthGroup_ == BiJie || monthGroup_ == ShiShang || monthGroup_ == YinXiao))
            return Set(11, kRuling);
        return Transformation();
    }

private:
    // The five gods of a chart ruled by one element or group: itself, what
    // generates it, what controls it, what it controls, what it generates.
    static constexpr GodGroup kRuling[5] = {GodGroup::BiJie, GodGroup::YinXiao, GodGroup::GuanSha,
                                            GodGroup::CaiXing, GodGroup::ShiShang};

    GodGroup GroupOf(int element) const {
        return element < 0 ? GodGroup::None : GroupOfElement(static_cast<Element>(element), static_cast<Element>(e_));
    }
    int Visible(GodGroup g) const { return c_.groupCountVisible[Index(g)]; }
    int Stems(GodGroup g) const { return c_.stemGroupCount[Index(g)]; }
    bool Has(int element) const { return c_.elementCount[element] > 0; }
    // The day stem is 休, 囚 or 死 in the month.
    bool Weak() const { return season_ >= Season::Xiu; }
    // The group forms the month's triad or direction, or shows four times.
    bool Rules(GodGroup group) const {
        return monthTriadGroup_ == group || monthDirectionGroup_ == group || Visible(group) >= 4;
    }

    // Five gods as groups of the day master.
    int Set(int pattern, const GodGroup (&groups)[5]) { return Ruled(pattern, e_, groups); }
    // Five gods as groups of element x.
    int Ruled(int pattern, int x, const GodGroup (&groups)[5] = kRuling) {
        for (int i = 0; i < 5; ++i) gods_[i] = ElementOfGroup(groups[i], static_cast<Element>(x));
        return pattern;
    }

    // 半壁格: two elements of four each share the chart.
    bool HalfWall() {
        int pair[2], n = 0, rest[3], r = 0;
        for (int e = 0; e < 5; ++e) {
            if (c_.elementCount[e] == 4) {
                if (n == 2) return false;
                pair[n++] = e;
            } else if (r < 3) {
                rest[r++] = e;
            }
        }
        if (n != 2) return false;
        const int elements[5] = {pair[0], pair[1], rest[0], rest[1], rest[2]};
        for (int i = 0; i < 5; ++i) gods_[i] = static_cast<Element>(elements[i]);
        return true;
    }

    // 两神成象格: only two elements, one generating the other.
    bool TwoElementsInHarmony() const {
        int present[5], n = 0;
        for (int e = 0; e < 5; ++e)
            if (Has(e)) present[n++] = e;
        if (n != 2) return false;
        int d = Mod(present[1] - present[0], 5);
        return d == 1 || d == 4;
    }

    // 甲己化土 乙庚化金 丙辛化水 丁壬化木 戊癸化火: the day stem combines
    // with the month or the hour stem, the month supports the element the
    // pair turns into, and the element that controls it is missing.
    int Transformation() {
        int code = rel::StemCombination(sym::StemOf(c_.monthPillar), dayStem_);
        if (code < 0) code = rel::StemCombination(dayStem_, sym::StemOf(c_.hourPillar));
        if (code < 0) return -1;
        using enum Element;
        static constexpr Element kTurnsInto[5] = {Fire, Earth, Metal, Water, Wood};  // 戊癸 甲己 乙庚 丙辛 丁壬
        int x = Index(kTurnsInto[code]);
        if (sym::kBranchElement[monthBranch_] != x || Has(Mod(x + 3, 5))) return -1;
        return Ruled(12 + Mod(code - 1, 5), x);  // 甲己 12 … 丁壬 15, 戊癸 16
    }

    const ChartData& c_;
    Element* gods_ = nullptr;
    int dayStem_, monthBranch_, e_;
    Season season_;
    GodGroup monthGroup_;
    int triad_ = -1, direction_ = -1;
    GodGroup monthTriadGroup_, monthDirectionGroup_;
};

}  // namespace

int FindSpecialPattern(const ChartData& chart, Element gods[5]) { return PatternTest(chart).Find(gods); }

}  // namespace analysis

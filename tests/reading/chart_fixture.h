// Charts built by hand for the reading tests. The four pillars give the
// stems and branches, the ten gods and groups, the growth stages, the
// seasonal states and the counts; what the analysis would score (powers,
// strength grade, the five gods, stars, relations, patterns) is set by the
// test, so that each test shows the quantities its rules read.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "engine/symbols/records.h"
#include "engine/symbols/stars.h"
#include "engine/symbols/symbols.h"
#include "reading/chart_terms.h"
#include "reading/reading_context.h"
#include "tests/common/pillar_number.h"

// Fills a ChartData and BirthData by hand from four pillar names. Only the stems, branches, ten
// gods, growth stages, seasonal states and counts are derived; each score, grade, star, relation
// and pattern stays neutral until a test sets it with the chainable setters.
class ChartFixture {
public:
    // pillars: four names separated by blanks, year first, e.g. "甲子 丙寅 戊辰 庚申".
    ChartFixture(std::string_view pillars, bool male, int person = 0) {
        // Every counter below is only incremented, so both records must start at zero.
        std::memset(&chart, 0, sizeof chart);
        std::memset(&birth, 0, sizeof birth);
        birth.male = male ? 1 : 0;
        birth.person = static_cast<uint8_t>(person);
        int16_t* slots[4] = {&chart.yearPillar, &chart.monthPillar, &chart.dayPillar, &chart.hourPillar};
        // Each pillar name is two CJK characters, six bytes in UTF-8, and a blank follows it, so
        // pillar p starts at byte 7p; the day pillar, for example, starts at byte 14.
        for (int p = 0; p < 4; ++p) *slots[p] = static_cast<int16_t>(PillarNumber(pillars.substr(p * 7, 6)));
        // This must run after all four pillars are stored, since it reads the day stem and the
        // month branch.
        FillRecords();
        for (int16_t& pattern : chart.patterns) pattern = -1;
        chart.specialPattern = -1;
        chart.yinTotal = chart.yangTotal = 100;
        for (int e = 0; e < 5; ++e) chart.elementOrder[e] = static_cast<uint8_t>(e);
        // This must follow FillRecords, because favour is taken from the groups that FillRecords
        // writes.
        Gods(GodGroup::BiJie, GodGroup::YinXiao, GodGroup::GuanSha, GodGroup::CaiXing);
    }

    // The groups of 用神, 喜神, 忌神, 仇神; the favour of every stem and
    // branch follows from them.
    ChartFixture& Gods(GodGroup yong, GodGroup xi, GodGroup ji, GodGroup chou) {
        const GodGroup groups[4] = {yong, xi, ji, chou};
        for (int i = 0; i < 4; ++i) chart.godGroups[i] = groups[i];
        // The five group indices 0 to 4 sum to 10, so the fifth slot gets the group left over. For
        // example, given groups 0, 4, 3 and 2, the fifth is 1.
        chart.godGroups[4] = static_cast<GodGroup>(10 - Index(yong) - Index(xi) - Index(ji) - Index(chou));
        // Favour is recomputed for every pillar, so calling Gods again after construction keeps
        // the favours in step with the new groups.
        for (int p = 0; p < 4; ++p) {
            chart.stemInfo[p].favour = FavourOf(chart.stemInfo[p].group);
            chart.branchInfo[p].favour = FavourOf(chart.branchInfo[p].group);
        }
        return *this;
    }
    ChartFixture& Grade(int grade) {
        chart.strengthGrade = static_cast<uint8_t>(grade);
        return *this;
    }
    ChartFixture& Power(GodOrGroup k, int power) {
        (k.IsGod() ? chart.godScore[Index(k.god)] : chart.groupScore[Index(k.group)]) = static_cast<int16_t>(power);
        return *this;
    }
    ChartFixture& Star(int pillar, ::Star star) {
        chart.stars[pillar][star] = 1;
        return *this;
    }
    ChartFixture& Relation(int pillar, RelationSlot slot, int code) {
        chart.branchInfo[pillar].relation[slot] = static_cast<int16_t>(code);
        return *this;
    }
    ChartFixture& Combination(int pillar, int code) {
        chart.stemInfo[pillar].combination = static_cast<int16_t>(code);
        return *this;
    }
    ChartFixture& YinYang(int yin, int yang) {
        chart.yinTotal = static_cast<int16_t>(yin);
        chart.yangTotal = static_cast<int16_t>(yang);
        return *this;
    }

    // Passes 1 in the slot that the marriage tests fill with a lunar day.
    ReadingContext Context() const { return {chart, birth, 1}; }

    ChartData chart;
    BirthData birth;

private:
    Favour FavourOf(GodGroup group) const {
        // XiYong is tested first, so a group given both as 喜用 and as 忌仇 reads as XiYong.
        if (group == chart.godGroups[0] || group == chart.godGroups[1]) return Favour::XiYong;
        if (group == chart.godGroups[2] || group == chart.godGroups[3]) return Favour::JiChou;
        return Favour::Neither;
    }

    // Ten gods are taken against the day stem. The day stem itself keeps TenGod::None and stays
    // out of the stem and god counts. A branch's main stem counts as visible, and its hidden stems
    // count toward the all-gods total.
    void FillRecords() {
        const int16_t pillars[4] = {chart.yearPillar, chart.monthPillar, chart.dayPillar, chart.hourPillar};
        const int day = sym::StemOf(chart.dayPillar);
        const int monthElement = sym::kBranchElement[sym::BranchOf(chart.monthPillar)];
        for (int p = 0; p < 4; ++p) {
            const int stem = sym::StemOf(pillars[p]), branch = sym::BranchOf(pillars[p]);
            StemInfo& s = chart.stemInfo[p];
            s.god = TenGod::None;
            s.group = GodGroup::None;
            if (p != 2) {
                s.god = sym::TenGodOf(day, stem);
                s.group = GroupOf(s.god);
                ++chart.stemGodCount[Index(s.god)];
                ++chart.stemGroupCount[Index(s.group)];
                ++chart.godCountVisible[Index(s.god)];
                ++chart.godCountAll[Index(s.god)];
            }
            s.growth = sym::GrowthStageOf(stem, branch);
            // Seasonal state is always judged against the element of the month branch.
            s.season = sym::SeasonalState(sym::kStemElement[stem], monthElement);
            s.combination = -1;
            // Element counts take in all eight characters, the day stem included.
            ++chart.elementCount[sym::kStemElement[stem]];

            BranchInfo& b = chart.branchInfo[p];
            b.god = sym::TenGodOf(day, sym::kBranchMainStem[branch]);
            b.group = GroupOf(b.god);
            ++chart.branchGodCount[Index(b.god)];
            ++chart.godCountVisible[Index(b.god)];
            // All three slots are cleared first, so a branch with fewer hidden stems leaves None
            // in the rest.
            for (int i = 0; i < 3; ++i) {
                b.hiddenGod[i] = TenGod::None;
                b.hiddenGroup[i] = GodGroup::None;
            }
            for (int i = 0; i < sym::HiddenStemCount(branch); ++i) {
                b.hiddenGod[i] = sym::TenGodOf(day, sym::HiddenStem(branch, i));
                b.hiddenGroup[i] = GroupOf(b.hiddenGod[i]);
                ++chart.hiddenGodCount[Index(b.hiddenGod[i])];
                ++chart.godCountAll[Index(b.hiddenGod[i])];
            }
            b.season = sym::SeasonalState(sym::kBranchElement[branch], monthElement);
            // -1 marks no relation; tests set one with Relation.
            for (int16_t& r : b.relation) r = -1;
            ++chart.elementCount[sym::kBranchElement[branch]];
        }
        // Group index is god index halved, so gods 0 and 1 make group 0 and gods 8 and 9 make
        // group 4.
        for (int g = 0; g < 10; ++g) {
            chart.groupCountVisible[g / 2] += chart.godCountVisible[g];
            chart.groupCountAll[g / 2] += chart.godCountAll[g];
            chart.branchGroupCount[g / 2] += chart.branchGodCount[g];
            chart.hiddenGroupCount[g / 2] += chart.hiddenGodCount[g];
        }
    }
};

// The wife-star sayings of a man's chart: wealth (财) is his spouse star,
// 正财 the wife and 偏财 the concubine or the father.
#include "reading/chart_terms.h"
#include "reading/marriage_chapter.h"
#include "reading/reading_rules.h"

namespace {

// 偏财 above 60 and above 正财: the concubine's star outshines the wife's.
bool PianCaiProminent(const ChartTerms& t) { return t.Power(TenGod::PianCai) > 60 && t.Power(TenGod::PianCai) > t.Power(TenGod::ZhengCai); }

// A neighbour of the day branch that is a store branch (丑辰未戌) holding
// wealth among its hidden stems (杂气财星) and combines with the day branch.
bool MixedWealthNeighbourCombines(const ChartTerms& t, int p) {
    // Only the month and hour pillars are passed here (rule 16), so only the day branch's two
    // neighbours are tested. Any one of the four relation kinds shared with the day branch is
    // enough.
    return t.BranchIn(p, "丑辰未戌") && t.BranchHolds(p, GodGroup::CaiXing) &&
           (t.Share(p, kDay, kRelTriple) || t.Share(p, kDay, kRelDirectional) || t.Share(p, kDay, kRelHalfTriple) ||
            t.Share(p, kDay, kRelCombine));
}

// The branch hides both wealth and an officer (财官).
bool HoldsWealthAndOfficer(const ChartTerms& t, int p) {
    // Shared by rules 36 to 38, which apply it to the month, day and hour branch in turn. Each
    // rule adds its own favourable-branch test on the same pillar.
    return t.BranchHolds(p, GodGroup::CaiXing) && t.BranchHolds(p, GodGroup::GuanSha);
}

// The pillar is empty (空亡) and its branch is not clashed open.
bool EmptyWithoutClash(const ChartTerms& t, int p) { return t.Carries(p, kStarKongWang) && !t.Has(p, kRelClash); }

// Among the day branch, the hour stem and the hour branch.
bool AmongDayBranchAndHour(const ChartTerms& t, GodOrGroup k) {
    // Rule 71 calls this once for 偏印 and once for 七杀. The two gods may therefore sit in different
    // of the three places, for example 偏印 on the day branch and 七杀 on the hour stem.
    return t.BranchIs(kDay, k) || t.StemIs(kHour, k) || t.BranchIs(kHour, k);
}

// The day branch takes part in a combination of this kind whose element
// controls the day master (the wife's palace turns against him).
bool DayCombinationControlsDayMaster(const ChartTerms& t, RelationSlot kind) {
    // A negative element means the day branch is in no combination of this kind, and the test
    // fails before Controls is reached.
    const int element = t.CombinationElement(kDay, kind);
    return element >= 0 && Controls(static_cast<Element>(element), t.DayElement());
}

// The day branch takes part in a combination of this kind of the day
// master's own element (he sits on a 比肩 frame).
bool DayBranchInOwnElement(const ChartTerms& t, RelationSlot kind) {
    // Rules 105 to 107 call this with the directional, triple and half-triple kinds, in that order
    // of precedence.
    return t.CombinationElement(kDay, kind) == Index(t.DayElement());
}

// There are stems of both ten gods, and the last of each (in pillar order)
// have the same stem combination.
bool LastStemsCombine(const ChartTerms& t, TenGod a, TenGod b) {
    // Both start at -1 and only ever move to a later pillar. With 比肩 on the year and day stems and
    // 正财 on the month stem, lastA ends at the day pillar and lastB at the month pillar. If either
    // god is on no stem, the result is false.
    int lastA = -1, lastB = -1;
    for (int p = kYear; p <= kHour; ++p) {
        if (t.StemIs(p, a)) lastA = p;
        if (t.StemIs(p, b)) lastB = p;
    }
    return lastA >= 0 && lastB >= 0 && t.SameCombination(lastA, lastB);
}

// Each entry holds a rule number, a test on the chart terms and the saying it adds. Some entries
// take a fourth field, a letter shared by runs of neighbouring rules: A for 24 to 26, B for 30 to
// 33, and so on through K. Tests take the terms alone, the terms and a pillar p, or the terms and
// a StemPair. Several sayings are written more than once under different numbers.
const ReadingRule kWifeStarRules[] = {
    {1, [](const ChartTerms& t) { return PianCaiProminent(t); },
     "  ★偏财旺而得位，妾胜妻。\r\n"},
    {2,
     [](const ChartTerms& t) {
         // Needs 正财 above 60 and above 偏财. When 正财 exceeds 偏财, PianCaiProminent is already false,
         // so rules 1 and 2 never both fire. For example, 偏财 70 with 正财 80 fires rule 2 only.
         return !PianCaiProminent(t) && t.Power(TenGod::ZhengCai) > 60 && t.Power(TenGod::ZhengCai) > t.Power(TenGod::PianCai);
     },
     "  ★正财旺，妻不容妾。\r\n"},
    {3, [](const ChartTerms& t) { return t.Carries(kDay, kStarYiMa) && t.BranchIsXiYong(kDay); },
     "  ★马入妻宫为喜用，必得能家之妻，妻贤子贵，又主娶他乡之女。\r\n"},
    {4, [](const ChartTerms& t) { return t.Carries(kDay, kStarLuShen) && !t.BranchIsJiChou(kDay); },
     "  ★禄入妻宫，食妻之禄。\r\n"},
    {5, [](const ChartTerms& t) { return t.Carries(kDay, kStarTaoHua) && t.BranchIsXiYong(kDay); },
     "  ★咸池临日，因妻制富。\r\n"},
    {6, [](const ChartTerms& t) { return t.PillarIs(kDay, "丙子") && t.BranchIsXiYong(kDay); },
     "  ★丙子日元，男人逢之得美妻。\r\n"},
    {7, [](const ChartTerms& t) { return t.PillarIs(kDay, "戊午"); },
     "  ★男逢戊午日元，多得女人相爱。\r\n"},
    {8, [](const ChartTerms& t) { return t.Grade() <= 2 && t.VisibleCount(GodGroup::CaiXing) >= 3; },
     "  ★男遇财多身弱，偏听妻言。\r\n"},
    {9,
     [](const ChartTerms& t, int p) {
         // The pillar p must carry 禄神 with 伤官 as its stem. In addition, no stem anywhere may be
         // 正官.
         return t.Carries(p, kStarLuShen) && t.StemIs(p, TenGod::ShangGuan) && t.Strong(GodGroup::CaiXing) &&
                t.StemCount(TenGod::ZhengGuan) == 0;
     },
     "  ★伤官就禄，财星得令，早娶豪门淑女。\r\n"},
    {10,
     [](const ChartTerms& t) {
         // At least one 印 stem and three or more visible 印. Wealth must show nowhere (VisibleCount
         // 0) yet still be counted at least once by FullCount.
         return t.StemCount(GodGroup::YinXiao) >= 1 && t.VisibleCount(GodGroup::YinXiao) >= 3 && t.VisibleCount(GodGroup::CaiXing) == 0 &&
                t.FullCount(GodGroup::CaiXing) >= 1;
     },
     "  ◆男命印星过度，财星暗藏不出，婚前难有异性之朋友。\r\n"},
    {11, [](const ChartTerms& t, int p) { return t.StemIs(p, TenGod::ZhengCai) && t.BranchIs(p, TenGod::PianCai); },
     "  ★正财坐偏财，男命之能从妻获得大福，多是得妻财起家，若不得妻财，亦必娶得高才之妻。\r\n"},
    {12,
     [](const ChartTerms& t) {
         // Fires on three or more visible 正财 alone. Otherwise it needs four or more visible wealth
         // stars of either kind, with wealth as the avoided or disliked god.
         return t.VisibleCount(TenGod::ZhengCai) >= 3 || (t.VisibleCount(GodGroup::CaiXing) >= 4 && t.JiOrChouIs(GodGroup::CaiXing));
     },
     "  ★命局干支本气有正财三字，或正财，偏财过多而成病神者，为人吝啬，为女人而散财。\r\n"},
    {13, [](const ChartTerms& t) { return t.BranchIs(kDay, TenGod::BiJian) && t.StemCount(GodGroup::BiJie) >= 1; },
     "  ◆原命有比劫，日支又见比肩，命克妻。\r\n"},
    {14, [](const ChartTerms& t) { return t.StemCount(GodGroup::YinXiao) == 3 && t.BranchCount(GodGroup::BiJie) >= 1; },
     "  ◆三干皆印，日主有根，正偏财不明现者，与妻无缘，必离婚再娶。\r\n"},
    {15, [](const ChartTerms& t) { return t.BranchIs(kDay, TenGod::JieCai) && t.Power(GodGroup::BiJie) >= 150; },
     "  ◆比劫过度，日支是劫财者，克妻极重。\r\n"},
    {16,
     [](const ChartTerms& t) {
         // The day branch must itself be wealth. Either neighbour may supply the combining store
         // branch.
         return t.BranchIs(kDay, GodGroup::CaiXing) &&
                (MixedWealthNeighbourCombines(t, kMonth) || MixedWealthNeighbourCombines(t, kHour));
     },
     "  ★日支财星与含有杂气财星之近邻支成合者，夫妻情深，白头偕老。\r\n"},
    {17,
     [](const ChartTerms& t) {
         // Rules 17 and 18 test the same two neighbours. Rule 17 looks for a 比劫 branch and rule 18
         // for an 印 branch, so both can fire on one chart.
         return t.BranchIs(kDay, TenGod::ZhengCai) && (t.BranchIs(kMonth, GodGroup::BiJie) || t.BranchIs(kHour, GodGroup::BiJie));
     },
     "  ◆日支正财其近邻有比劫者，其妻有外遇。\r\n"},
    {18,
     [](const ChartTerms& t) {
         return t.BranchIs(kDay, TenGod::ZhengCai) && (t.BranchIs(kMonth, GodGroup::YinXiao) || t.BranchIs(kHour, GodGroup::YinXiao));
     },
     "  ◆日支正财其邻近有印星，母妻不和。\r\n"},
    {19, [](const ChartTerms& t) { return t.BranchIs(kDay, TenGod::ZhengCai) && t.VisibleCount(TenGod::ZhengGuan) == 0; },
     "  ★日支正财，命中不见正官者，称为贤妻得位，因妻助而致富兴家。\r\n"},
    {20,
     [](const ChartTerms& t) {
         // Exactly one visible wealth star is allowed. The day branch must also take part in none
         // of the seven listed relation kinds.
         return t.BranchIs(kDay, TenGod::ZhengCai) && t.VisibleCount(GodGroup::CaiXing) == 1 &&
                !t.HasAny(kDay, {kRelClash, kRelPunish2, kRelPunish3, kRelDirectional, kRelTriple, kRelHalfTriple, kRelCombine});
     },
     "  ★日支正财，其它干支不见财星，又不逢近邻支来冲、刑、合、克者，妻忠贞纯良，深得妻荫，终身一夫一妻制。\r\n"},
    {21, [](const ChartTerms& t) { return t.Grade() <= 2 && t.VisibleCount(GodGroup::CaiXing) >= 3; },
     "  ◆财多身弱，离祖求婚。\r\n"},
    {22, [](const ChartTerms& t) { return t.BranchIs(kDay, TenGod::ZhengGuan) && t.BranchIsXiYong(kDay); },
     "  ★日坐正官为喜用，妻貌端正，温柔贤良。\r\n"},
    {23, [](const ChartTerms& t) { return t.BranchIs(kDay, GodGroup::CaiXing); },
     "  ★日坐财，家务财务由妻子掌理为佳。\r\n"},
    {24,
     [](const ChartTerms& t, int p) {
         // Grade 4 or more is the strong-self condition here. The 正财 pattern is tested for the
         // whole chart, the officer on the pillar p.
         return t.HasPattern(TenGod::ZhengCai) && t.StemIs(p, TenGod::ZhengGuan) && t.Grade() >= 4;
     },
     "  ★正才格，身旺，命中又见正官，夫妇一定感情和睦。\r\n", 'A'},
    {25,
     [](const ChartTerms& t, int p) {
         // The 比劫 threshold is 90 and wealth must be above zero; the food-and-hurt stem is on p.
         return t.StemIs(p, GodGroup::ShiShang) && t.Power(GodGroup::BiJie) >= 90 && t.Power(GodGroup::CaiXing) > 0;
     },
     "  ★比劫旺，有食伤生财，主妻贤。\r\n", 'A'},
    {26,
     [](const ChartTerms& t, int p) {
         // A clash on the same pillar cancels the rising-stage condition.
         return t.StemIs(p, GodGroup::CaiXing) && t.InRisingStage(p) && !t.Has(p, kRelClash);
     },
     "  ★财星自坐生旺之地，妻寿长。\r\n", 'A'},
    {27, [](const ChartTerms& t) { return t.YongOrXiIs(t.BranchGroup(kDay)) && t.CarriesTianOrYueDe(kDay); },
     "  ★日支为喜用，妻贤惠且是个好内助，如兼坐天德月德者，主妻子性善心慈,慷慨好施，必获福慧双修之良配。\r\n"},
    {28, [](const ChartTerms& t) { return t.BranchIs(kDay, TenGod::PianYin) && t.BranchIsJiChou(kDay); },
     "  ◆日支为偏印，且为忌神，男不得良妻。\r\n"},
    {29, [](const ChartTerms& t) { return t.VisibleCount(TenGod::ZhengCai) >= 3 && t.JiOrChouIs(GodGroup::CaiXing); },
     "  ◆四柱多正财为忌，为情而破财。\r\n"},
    {30,
     [](const ChartTerms& t, int p) {
         // The pillar's stage must be 沐浴 or the pillar must carry 桃花. Either one, together with at
         // least one 比劫 stem anywhere, is enough.
         return t.StemIs(p, TenGod::ZhengCai) && (t.Stage(p) == GrowthStage::MuYu || t.Carries(p, kStarTaoHua)) &&
                t.StemCount(GodGroup::BiJie) >= 1;
     },
     "  ◆正财坐沐浴或桃花，命局再现比劫，妻多花俏易移情别恋，易有偷情之事。\r\n", 'B'},
    {31,
     [](const ChartTerms& t, int p) {
         // Same pillar for the stem, 驿马 and the favourable-branch test.
         return t.StemIs(p, TenGod::ZhengCai) && t.Carries(p, kStarYiMa) && t.BranchIsXiYong(p);
     },
     "  ◆正财坐驿马为喜用，妻贤能。\r\n", 'B'},
    {32,
     [](const ChartTerms& t, int p) {
         // Any one of the three stages 死, 墓 or 绝 qualifies.
         return t.StemIs(p, TenGod::ZhengCai) && t.StageIn(p, {GrowthStage::Si, GrowthStage::Mu, GrowthStage::Jue});
     },
     "  ◆正财坐死墓绝，妻缘较差。\r\n", 'B'},
    {33,
     [](const ChartTerms& t, int p) {
         // 羊刃 on a 正财 pillar fires whenever the branch is not favourable, including when it is
         // neutral.
         return t.StemIs(p, TenGod::ZhengCai) && t.Carries(p, kStarYangRen) && !t.BranchIsXiYong(p);
     },
     "  ◆正财坐羊刃，缺财、妻不贤，夫妻不睦。\r\n", 'B'},
    {34,
     [](const ChartTerms& t) {
         // Empty 空亡 counts only when the day branch has no releasing relation. Rule 42 applies the
         // same test to a 偏财 pillar.
         return t.BranchIs(kDay, TenGod::ZhengCai) && t.Carries(kDay, kStarKongWang) && !t.HasReleasingRelation(kDay);
     },
     "  ◆日支正财逢空亡，男命晚婚、妻缘薄，或丧偶，或再婚。\r\n"},
    {35,
     [](const ChartTerms& t) {
         // Needs at least one 食神 stem and no 偏印 stem, with wealth among the useful or favourable
         // gods.
         return t.StemCount(TenGod::ShiShen) >= 1 && t.StemCount(TenGod::PianYin) == 0 && t.YongOrXiIs(GodGroup::CaiXing);
     },
     "  ★命局正财为喜用又现食神，得妻贤助。\r\n"},
    {36, [](const ChartTerms& t) { return HoldsWealthAndOfficer(t, kMonth) && t.BranchIsXiYong(kMonth); },
     "  ★月支有财官为喜用，曰得时为上，早配豪门或名门闺秀。\r\n"},
    {37, [](const ChartTerms& t) { return HoldsWealthAndOfficer(t, kDay) && t.BranchIsXiYong(kDay); },
     "  ★日支有财官为喜用，曰得位为次，因妻助而致富或得贵。\r\n"},
    {38, [](const ChartTerms& t) { return HoldsWealthAndOfficer(t, kHour) && t.BranchIsXiYong(kHour); },
     "  ★时支有财官为喜用，曰得成再次，因子女富贵而享福。\r\n"},
    {39,
     [](const ChartTerms& t, int p) {
         // Rules 39 to 42 each test a 偏财 or 劫财 stem against a condition on its own pillar.
         return t.StemIs(p, TenGod::JieCai) && t.Carries(p, kStarYangRen) && t.BranchIsJiChou(p);
     },
     "  ◆劫财、羊刃同柱为忌，刑父伤妻，财难聚，外表华美，内实寂寞困苦。\r\n", 'C'},
    {40,
     [](const ChartTerms& t, int p) {
         // Here the stem, not the branch, must be favourable. Rule 41 instead needs the branch to
         // be avoided.
         return t.StemIs(p, TenGod::PianCai) && t.Stage(p) == GrowthStage::ChangSheng && t.StemIsXiYong(p);
     },
     "  ★偏财坐长生且为喜用，父子或妻妾和睦，得父财，父子或妻妾皆寿。\r\n", 'C'},
    {41,
     [](const ChartTerms& t, int p) {
         return t.StemIs(p, TenGod::PianCai) && t.Stage(p) == GrowthStage::Mu && t.BranchIsJiChou(p);
     },
     "  ★偏财坐墓，父或妻妾早亡。\r\n", 'C'},
    {42,
     [](const ChartTerms& t, int p) {
         return t.StemIs(p, TenGod::PianCai) && t.Carries(p, kStarKongWang) && !t.HasReleasingRelation(p);
     },
     "  ◆偏财坐空亡，父或妻早亡，或破产、损财之兆。\r\n", 'C'},
    {43,
     [](const ChartTerms& t) {
         // Needs a yang day and at least two pillars whose 正财 stem shares a stem combination with
         // the day pillar. One such pillar is not enough.
         return t.IsYang(kDay) &&
                t.PillarsWhere([&](int p) { return t.StemIs(p, TenGod::ZhengCai) && t.SameCombination(p, kDay); }) >= 2;
     },
     "  ★男命四柱有正财争合日主（干合），多半有双妻命或婚外情，享齐人之福。然妻妾易争风吃醋，徒生家庭风波。\r\n"},
    {44,
     [](const ChartTerms& t) {
         // Three visible 劫财, 比劫 power of at least 90, and 比劫 as the avoided god must all hold.
         return t.VisibleCount(TenGod::JieCai) >= 3 && t.Power(GodGroup::BiJie) >= 90 && t.JiOrChouIs(GodGroup::BiJie);
     },
     "  ◆四柱劫财多旺，为忌者，夫妻较易冲突，婚变，或妻体弱多病。且生性顽固。\r\n"},
    {45, [](const ChartTerms& t) { return t.StemCount(TenGod::PianCai) >= 2; },
     "  ★天干透二偏财或多者，不爱正妻反爱姨妾。\r\n"},
    {46,
     [](const ChartTerms& t) {
         // Any 偏财 stem and any 比劫 stem suffice; they may be on different pillars.
         return t.StemCount(TenGod::PianCai) >= 1 && t.StemCount(GodGroup::BiJie) >= 1 && t.JiOrChouIs(GodGroup::BiJie);
     },
     "  ◆偏财透比劫为忌，克父又妨妻。\r\n"},
    {47,
     [](const ChartTerms& t) {
         // Only the hour pillar is tested. Rule 49 applies the same branch conditions to any 偏财
         // pillar.
         return t.StemIs(kHour, TenGod::PianCai) && t.BranchIs(kHour, GodGroup::BiJie) && t.BranchIsJiChou(kHour);
     },
     "  ◆时干偏财，支比劫为忌者，伤妻损妾，田园破尽。\r\n"},
    {48,
     [](const ChartTerms& t, int p) {
         // Rules 48 to 51 pair a 偏财 stem with a condition on its own branch or stars.
         return t.StemIs(p, TenGod::PianCai) && t.BranchIs(p, TenGod::QiSha) && t.BranchIsJiChou(p);
     },
     "  ◆偏财坐七杀为忌，父漂泊或客死他乡，或男为女人多破财。\r\n", 'D'},
    {49,
     [](const ChartTerms& t, int p) {
         return t.StemIs(p, TenGod::PianCai) && t.BranchIs(p, GodGroup::BiJie) && t.BranchIsJiChou(p);
     },
     "  ◆偏财坐比劫为忌，妻妾或有病灾，色情纠纷，婚变。\r\n", 'D'},
    {50,
     [](const ChartTerms& t, int p) {
         // As in rule 33, fires when the branch is anything but favourable.
         return t.StemIs(p, TenGod::PianCai) && t.Carries(p, kStarYangRen) && !t.BranchIsXiYong(p);
     },
     "  ◆偏财坐羊刃，妻性刚强暴躁。\r\n", 'D'},
    {51,
     [](const ChartTerms& t, int p) {
         return t.StemIs(p, TenGod::PianCai) && t.Carries(p, kStarTianYi) && t.BranchIsXiYong(p);
     },
     "  ◆偏财坐天乙贵人，且为喜用，妻或父富贵、福寿绵延。\r\n", 'D'},
    {52, [](const ChartTerms& t) { return t.Strong(GodGroup::CaiXing) && t.Grade() >= 4; },
     "  ★财旺身强，主妻貌多能，有内助之功，而且容易因妻得富得贵。\r\n"},
    {53, [](const ChartTerms& t) { return t.Grade() <= 1 && t.Carries(kDay, kStarYangRen); },
     "  ★日主很弱，羊刃坐日支，可得妻子非常之助力，且主妻子机敏聪明，多谋多智，婚姻易得美满。\r\n"},
    {54,
     [](const ChartTerms& t) {
         // The 伤官 limit is below 60, so 伤官 at exactly 60 already blocks the saying.
         return t.BranchIs(kDay, TenGod::ShiShen) && t.YongOrXiIs(t.BranchGroup(kDay)) && t.Power(TenGod::ShangGuan) < 60;
     },
     "  ★日支坐食神，且为八字喜用，并无强伤官克制，主妻身体肥大，心宽后道,贤惠持家。\r\n"},
    {55,
     [](const ChartTerms& t) {
         // Same shape as rule 54, with 正官 on the day branch and 偏印 below 60 as the limit.
         return t.BranchIs(kDay, TenGod::ZhengGuan) && t.YongOrXiIs(t.BranchGroup(kDay)) && t.Power(TenGod::PianYin) < 60;
     },
     "  ★日支坐正官，且为八字喜用，并无强偏印克制，主妻相貌敦厚，庄严端正,温柔贤淑，得力持家。\r\n"},
    {56, [](const ChartTerms& t) { return t.Grade() <= 2 && t.BranchIs(kDay, TenGod::BiJian) && !t.BranchIsJiChou(kDay); },
     "  ★日主弱，比肩坐日支，主妻子能干，多得帮助。\r\n"},
    {57,
     RuleTest::FirstDecides(
         [](const ChartTerms& t, int p) {
             // Grade 5 or more with 七杀 power below 20. Rule 58 keeps the grade but swaps in 正官
             // below 20 and 伤官 at least 60.
             return t.StemIs(p, GodGroup::CaiXing) && t.Grade() >= 5 && t.Power(TenGod::QiSha) < 20;
         },
         [](const ChartTerms& t, int p) { return !t.StemIsJiChou(p); }),
     "  ★身强杀浅，财星滋杀，主妻贤而富，或得妻财致富。\r\n", 'E'},
    {58,
     RuleTest::FirstDecides(
         [](const ChartTerms& t, int p) {
             return t.StemIs(p, GodGroup::CaiXing) && t.Grade() >= 5 && t.Power(TenGod::ZhengGuan) < 20 &&
                    t.Power(TenGod::ShangGuan) >= 60;
         },
         [](const ChartTerms& t, int p) { return !t.StemIsJiChou(p); }),
     "  ★身强官轻伤重，财星化伤，主妻贤而富，或得妻财致富。\r\n", 'E'},
    {59,
     RuleTest::FirstDecides(
         [](const ChartTerms& t, int p) {
             // Wealth power below 40, with a 食伤 stem on p. The second test needs no 偏印 stem
             // anywhere and does not use p.
             return t.StemIs(p, GodGroup::ShiShang) && t.Power(GodGroup::CaiXing) < 40;
         },
         [](const ChartTerms& t, int) { return t.StemCount(TenGod::PianYin) == 0; }),
     "  ★财星弱，有助财之食伤，主妻贤。\r\n", 'E'},
    {60,
     [](const ChartTerms& t, int p) {
         // Low grade (2 or less) with wealth power above 150, and a 比劫 stem on p.
         return t.StemIs(p, GodGroup::BiJie) && t.Grade() <= 2 && t.Power(GodGroup::CaiXing) > 150;
     },
     "  ★财旺身弱(有比劫扛财帮身)，主妻贤。\r\n", 'F'},
    {61,
     [](const ChartTerms& t, int p) {
         // Wealth at 150 or more with 印 power below 40, and a 正官 stem on p.
         return t.StemIs(p, TenGod::ZhengGuan) && t.Power(GodGroup::CaiXing) >= 150 && t.Power(GodGroup::YinXiao) < 40;
     },
     "  ★财伤印，有官星化财生印，主妻贤。\r\n", 'F'},
    {62,
     [](const ChartTerms& t, int p) {
         // The wealth stem itself must carry 天乙 on p.
         return t.StemIs(p, GodGroup::CaiXing) && t.Carries(p, kStarTianYi) && t.YongOrXiIs(GodGroup::CaiXing);
     },
     "  ★财星得天乙贵人，或坐天乙贵人，而此星又为八字喜用，主妻子相貌秀美,赋性聪颖，又主娶富贵之女。\r\n", 'F'},
    {63,
     [](const ChartTerms& t) {
         // Exactly one branch in any of the three combining kinds; two such branches fail. Officer
         // power must also be exactly zero.
         return t.BranchesWithAny({kRelCombine, kRelTriple, kRelHalfTriple}) == 1 &&
                t.VisibleCount(TenGod::ShangGuan) >= 1 && t.Power(GodGroup::GuanSha) == 0;
     },
     "  ★伤官伤尽支有合，无媒自娶。\r\n"},
    {64, [](const ChartTerms& t) { return t.Grade() <= 1 && t.Power(GodGroup::CaiXing) >= 150; },
     "  ◆身衰财旺，破财损妻，或妻不从夫。\r\n"},
    {65, [](const ChartTerms& t) { return t.Grade() >= 5 && t.Power(GodGroup::CaiXing) == 0; },
     "  ◆身旺无依，无妻或损妻。\r\n"},
    {66,
     RuleTest::FirstDecides(
         [](const ChartTerms& t, int p) {
             // Both the stem and the branch of p must match the two gods.
             return t.StemAndBranchAre(p, TenGod::BiJian, TenGod::JieCai);
         },
         [](const ChartTerms& t, int p) { return t.StemIsJiChou(p); }),
     "  ◆比肩劫财为忌，破财伤妻。\r\n", 'G'},
    {67, [](const ChartTerms& t, int p) { return t.StemIs(p, GodGroup::CaiXing) && t.Stage(p) == GrowthStage::Mu; },
     "  ◆财逢墓库，妻有病或不贤。\r\n", 'G'},
    {68,
     [](const ChartTerms& t) {
         // The two AnyPillar searches are independent, so the empty wealth stem and the empty 正官
         // stem may be on different pillars. A clash on a pillar removes it from both searches.
         return t.AnyPillar([&](int p) { return t.StemIs(p, GodGroup::CaiXing) && EmptyWithoutClash(t, p); }) &&
                t.AnyPillar([&](int p) { return t.StemIs(p, TenGod::ZhengGuan) && EmptyWithoutClash(t, p); });
     },
     "  ◆财官俱落空亡，中途丧子克妻走他乡。\r\n"},
    {69, [](const ChartTerms& t) { return t.BranchesAre("辰戌丑未"); },
     "  ◆辰戌丑未全，克配偶。\r\n"},
    {70, [](const ChartTerms& t) { return t.BranchIs(kDay, TenGod::QiSha) || t.BranchIs(kDay, TenGod::PianYin); },
     "  ◆日坐七杀或枭，妻多小产，血气不调。\r\n"},
    {71,
     [](const ChartTerms& t) {
         // 羊刃 on either the day or the hour pillar is enough.
         return (t.Carries(kDay, kStarYangRen) || t.Carries(kHour, kStarYangRen)) &&
                AmongDayBranchAndHour(t, TenGod::PianYin) && AmongDayBranchAndHour(t, TenGod::QiSha);
     },
     "  ◆日时刃杀逢枭，半路妻儿有损。\r\n"},
    {72,
     [](const ChartTerms& t) {
         // Only the triple and half-triple kinds are tested; a directional combination does not
         // count.
         return DayCombinationControlsDayMaster(t, kRelTriple) || DayCombinationControlsDayMaster(t, kRelHalfTriple);
     },
     "  ◆妻宫合局来克身，有妻难留。\r\n"},
    {73, [](const ChartTerms& t) { return t.Clash(kDay, kHour); },
     "  ◆妻宫子宫相冲，克妻损子。\r\n"},
    {74,
     [](const ChartTerms& t, int p) {
         // Wealth below 40 and a 劫财 stem on p that is not favourable.
         return t.StemIs(p, TenGod::JieCai) && t.Power(GodGroup::CaiXing) < 40 && !t.StemIsXiYong(p);
     },
     "  ◆财轻若逢劫，三妻难齐眉。\r\n", 'H'},
    {75, [](const ChartTerms& t, int p) { return t.StemIs(p, TenGod::PianYin) && t.BranchIs(kDay, TenGod::ShiShen); },
     "  ◆日坐食神又逢枭，主妻矮小身弱或多病。\r\n", 'H'},
    {76,
     [](const ChartTerms& t, int p) {
         // Food-and-hurt power must exceed officer power strictly; equal power fails.
         return t.StemIs(p, GodGroup::ShiShang) && t.BranchIs(kDay, TenGod::ZhengGuan) &&
                t.Power(GodGroup::ShiShang) > t.Power(GodGroup::GuanSha);
     },
     "  ◆日坐正官被食伤克制，主妻多病。\r\n", 'H'},
    {77,
     [](const ChartTerms& t) {
         // Grade 5 or more, with 羊刃 either on the day pillar or on any pillar whose stem is
         // wealth.
         return t.Grade() >= 5 &&
                (t.Carries(kDay, kStarYangRen) ||
                t.AnyPillar([&](int p) { return t.StemIs(p, GodGroup::CaiXing) && t.Carries(p, kStarYangRen); }));
     },
     "  ◆日主旺，日支坐羊刃或财坐羊刃，妻性烈刚毅，倔强暴躁，因羊刃具有判逆性和破坏力，夫妻之间切忌意气用事，不然后果严重。\r\n"},
    {78, [](const ChartTerms& t) { return t.Carries(kDay, kStarHuaGai); },
     "  ◆日支带华盖，主配偶聪明有才艺，思想独特且喜研究哲学宗教，有出世之念且有孤芳自赏的心态。\r\n"},
    {79, [](const ChartTerms& t) { return t.Stage(kDay) == GrowthStage::MuYu; },
     "  ◆日坐沐浴，得美妻，但需避免是非。\r\n"},
    {80, [](const ChartTerms& t) { return t.StemsAre("甲乙丙丁"); },
     "  ◆柱中甲乙丙丁无间断，不利妻。\r\n"},
    {81, [](const ChartTerms& t) { return t.Power(GodGroup::CaiXing) < 40 && t.Power(GodGroup::GuanSha) < 40; },
     "  ◆财绝官囚，妻迟子晚。\r\n"},
    {82, [](const ChartTerms& t) { return t.Strong(GodGroup::CaiXing) && t.Power(TenGod::JieCai) >= 100; },
     "  ◆财盛劫重，防弟夺妻。\r\n"},
    {83, [](const ChartTerms& t) { return t.BranchIs(kDay, TenGod::QiSha) && t.JiOrChouIs(GodGroup::GuanSha); },
     "  ◆日坐七杀，为忌神时，主妻子个性过于刚强，夫妻间易起争执。\r\n"},
    {84,
     [](const ChartTerms& t) {
         // Both 七杀 and 偏印 must be held by the day branch, which must itself be avoided or
         // disliked.
         return t.BranchHolds(kDay, TenGod::QiSha) && t.BranchHolds(kDay, TenGod::PianYin) && t.BranchIsJiChou(kDay);
     },
     "  ◆日为七杀偏印为忌，妻多小产。\r\n"},
    {85,
     [](const ChartTerms& t) {
         // Both the month stem and the month branch must be 比劫.
         return t.StemIs(kMonth, GodGroup::BiJie) && t.BranchIs(kMonth, GodGroup::BiJie) && t.JiOrChouIs(GodGroup::BiJie);
     },
     "  ◆比劫月建旺为忌，青春少年哭嫦娥。\r\n"},
    {86, [](const ChartTerms& t, StemPair pair) { return t.PairIs(pair, TenGod::ShangGuan, TenGod::PianYin); },
     "  ◆柱中伤枭两备，子懦妻愚。\r\n", 'I'},
    {87,
     [](const ChartTerms& t, StemPair pair) {
         // Wealth and 比劫 in the stem pair, with officer power below 40.
         return t.PairIs(pair, GodGroup::CaiXing, GodGroup::BiJie) && t.Power(GodGroup::GuanSha) < 40;
     },
     "  ◆财星遭比劫无救助，防妻遭横祸而死。\r\n", 'I'},
    {88,
     [](const ChartTerms& t, StemPair pair) {
         // 七杀 power of 100 or more, and wealth as the avoided god.
         return t.PairIs(pair, GodGroup::CaiXing, TenGod::QiSha) && t.Power(TenGod::QiSha) >= 100 && t.JiOrChouIs(GodGroup::CaiXing);
     },
     "  ◆杀重有财生杀为忌，主妻不得力。\r\n", 'I'},
    {89,
     [](const ChartTerms& t) {
         // A total of three or more with each kind present at least once. Two 正财 and one 偏财 fire;
         // three 正财 and no 偏财 do not.
         return t.VisibleCount(TenGod::ZhengCai) + t.VisibleCount(TenGod::PianCai) >= 3 && t.VisibleCount(TenGod::ZhengCai) >= 1 &&
                t.VisibleCount(TenGod::PianCai) >= 1;
     },
     "  ◆正偏财多，好色风流，夫妻不和。\r\n"},
    {90, [](const ChartTerms& t) { return t.VisibleCount(TenGod::ZhengYin) >= 3; },
     "  ◆男命印多克妻。\r\n"},
    {91, [](const ChartTerms& t) { return t.VisibleCount(GodGroup::BiJie) >= 3; },
     "  ◆比劫较多，晚婚有利。\r\n"},
    {92,
     [](const ChartTerms& t) {
         // Same shape as rule 89 with a total of four. For example, three 偏印 and one 劫财 fire; four
         // 偏印 alone do not.
         return t.VisibleCount(TenGod::PianYin) + t.VisibleCount(TenGod::JieCai) >= 4 && t.VisibleCount(TenGod::PianYin) >= 1 &&
                t.VisibleCount(TenGod::JieCai) >= 1;
     },
     "  ◆枭劫重重，易晚婚。\r\n"},
    {93, [](const ChartTerms& t, int p) { return t.StemIs(p, TenGod::ShangGuan) && t.Strong(TenGod::ShangGuan); },
     "  ◆伤官明显，择偶条件高，易晚婚。\r\n", 'J'},
    {94, [](const ChartTerms& t, int p) { return t.StemIs(p, TenGod::PianYin) && t.StemIsJiChou(p) && t.Strong(TenGod::PianYin); },
     "  ◆枭神明显为忌，易婚变。\r\n", 'J'},
    {95, [](const ChartTerms& t) { return t.StemCount(GodGroup::CaiXing) == 0 && t.StemCount(GodGroup::GuanSha) == 0; },
     "  ◆财官不显，易晚婚。\r\n"},
    {96, [](const ChartTerms& t, int p) { return t.StemIs(p, GodGroup::CaiXing) && t.YongOrXiIs(GodGroup::YinXiao); },
     "  ◆命里用印，财星来破坏，主妻不得力。\r\n"},
    {97, [](const ChartTerms& t) { return t.CombiningStems() >= 3; },
     "  ◆天干合多，妻缘易变。\r\n"},
    {98, [](const ChartTerms& t) { return t.StemCount(GodGroup::CaiXing) >= 2; },
     "  ◆日干有两财星来合者，容易有双妻的暗示。\r\n"},
    {99, [](const ChartTerms& t) { return t.StemCount(TenGod::ZhengCai) >= 1 && t.StemCount(TenGod::PianCai) >= 1; },
     "  ◆正偏财透出，则暗示会有二妻。\r\n"},
    {100, [](const ChartTerms& t) { return t.Carries(kHour, kStarHuaGai); },
     "  ◆华盖在时支，可能是过房之子或入赘寡宿之命。\r\n"},
    {101, [](const ChartTerms& t) { return t.BranchIs(kDay, TenGod::ShiShen); },
     "  ◆日坐食神，主妻身肥，自己瘦小。\r\n"},
    {102, [](const ChartTerms& t) { return t.VisibleCount(GodGroup::CaiXing) == 0; },
     "  ◆四柱无财，僧道之命，难有妻子。\r\n"},
    {103, [](const ChartTerms& t) { return t.VisibleCount(GodGroup::CaiXing) == 0 && t.Carries(kDay, kStarLuShen); },
     "  ◆日禄无财，妻儿离散。\r\n"},
    {104, [](const ChartTerms& t, StemPair pair) { return t.PairIs(pair, TenGod::BiJian, TenGod::JieCai); },
     "  ◆男逢比肩、劫财，破财伤妻。\r\n"},
    {105, [](const ChartTerms& t) { return DayBranchInOwnElement(t, kRelDirectional); },
     "  ◆身坐比肩成局，几度新郎。\r\n"},
    {106,
     [](const ChartTerms& t) {
         // Rules 105 to 107 share one saying and form a chain. Rule 106 needs the directional test
         // to fail and rule 107 needs both earlier tests to fail, so the saying is added at most
         // once.
         return !DayBranchInOwnElement(t, kRelDirectional) && DayBranchInOwnElement(t, kRelTriple);
     },
     "  ◆身坐比肩成局，几度新郎。\r\n"},
    {107,
     [](const ChartTerms& t) {
         // Reached only when neither the directional nor the triple combination is in the day
         // master's element.
         return !DayBranchInOwnElement(t, kRelDirectional) && !DayBranchInOwnElement(t, kRelTriple) &&
                DayBranchInOwnElement(t, kRelHalfTriple);
     },
     "  ◆身坐比肩成局，几度新郎。\r\n"},
    {108, [](const ChartTerms& t) { return t.YongOrXiIs(t.BranchGroup(kDay)) && t.Has(kDay, kRelClash); },
     "  ◆妻宫喜神逢冲，虽美却难偕老。\r\n"},
    {109, [](const ChartTerms& t) { return t.Carries(kDay, kStarHuaGai); },
     "  ◆日犯华盖，克妻。\r\n"},
    {110, [](const ChartTerms& t) { return t.Carries(kDay, kStarYiMa) && t.BranchIsJiChou(kDay); },
     "  ◆日坐驿马为忌，主妻多病或慵懒。\r\n"},
    {111, [](const ChartTerms& t) { return t.StemIs(kMonth, GodGroup::CaiXing) && t.Stage(kMonth) == GrowthStage::Jue; },
     "  ◆月令财居绝地，妻无内助之贤。\r\n"},
    {112, [](const ChartTerms& t) { return t.PillarNumber(kYear) == t.PillarNumber(kDay); },
     "  ◆年日同一位，娶同年妻方免克。\r\n"},
    {113, [](const ChartTerms& t) { return t.Grade() <= 1 && t.Power(GodGroup::CaiXing) >= 150; },
     "  ◆日干弱，财星重，妻不从夫。\r\n"},
    {114,
     [](const ChartTerms& t, int p) {
         // Either 沐浴 or 桃花 on the wealth pillar is enough. Rule 30 adds the 比劫 condition to the
         // same pair.
         return t.StemIs(p, GodGroup::CaiXing) && (t.Stage(p) == GrowthStage::MuYu || t.Carries(p, kStarTaoHua));
     },
     "  ◆财临桃花、沐浴，妻防他人调情。\r\n", 'K'},
    {115,
     [](const ChartTerms& t, int p) {
         // 七杀 stem, 亡神 and an avoided branch must all be on the same pillar p.
         return t.StemIs(p, TenGod::QiSha) && t.Carries(p, kStarWangShen) && t.BranchIsJiChou(p);
     },
     "  ◆亡神七杀为忌，克子刑妻。\r\n", 'K'},
    {116, [](const ChartTerms& t) { return LastStemsCombine(t, TenGod::BiJian, TenGod::ZhengCai); },
     "  ◆比肩合正财，妻严少是非。\r\n"},
    {117, [](const ChartTerms& t) { return t.Has(kDay, kRelClash); },
     "  ◆妻宫有冲无早娶。\r\n"},
};

}  // namespace

// Builds the chart terms once from the context and hands them, the rule table and `fired` to
// RulesText, which returns the text.
std::string WifeStarRules(const ReadingContext& context, std::vector<int>* fired) {
    return RulesText(ChartTerms(context), kWifeStarRules, fired);
}

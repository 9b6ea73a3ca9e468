// The husband-star sayings of a woman's chart: the officer (官杀) is her
// spouse star, 正官 the husband and 七杀 a lover or second husband.
#include "engine/symbols/symbols.h"
#include "reading/chart_terms.h"
#include "reading/marriage_chapter.h"
#include "reading/reading_rules.h"

namespace {

// A noble star on the pillar: 天乙, 天德 or 月德.
bool CarriesNoble(const ChartTerms& t, int p) { return t.Carries(p, kStarTianYi) || t.CarriesTianOrYueDe(p); }

// The two branches have the same three-branch 刑, or both the 子卯 刑.
bool PunishedTogether(const ChartTerms& t, int p, int q) {
    // Share needs both branches to hold a three-branch 刑 with the same code. The 子卯 刑 is
    // recognised by code 1 in the two-branch slot, and both branches must have it.
    return t.Share(p, q, kRelPunish3) || (t.HasZiMaoPunishment(p) && t.HasZiMaoPunishment(q));
}

// The branch takes part in a full or half 三合.
bool InTriple(const ChartTerms& t, int p) { return t.HasAny(p, {kRelTriple, kRelHalfTriple}); }

// 官杀混杂: the two stems are 七杀 and 正官.
bool MixedOfficers(const ChartTerms& t, StemPair pair) { return t.PairIs(pair, TenGod::QiSha, TenGod::ZhengGuan); }

// The first stem pair with mixed officers has a stem that stands in 死 or
// 绝 on its own branch, and no branch is an officer: the husband's breath
// is cut (绝夫气).
bool MixedOfficersWithoutRoot(const ChartTerms& t) {
    // Pairs are tried year–month first, then month–hour. The function returns at the first pair
    // with mixed officers, so once the year–month pair has them, the month–hour pair is never
    // examined, whatever the first verdict.
    for (StemPair pair : kStemPairs) {
        if (!MixedOfficers(t, pair)) continue;
        const bool dying = t.StageIn(pair.first, {GrowthStage::Si, GrowthStage::Jue}) || t.StageIn(pair.second, {GrowthStage::Si, GrowthStage::Jue});
        // BranchCount looks only at each branch's main hidden stem, so an officer in a secondary
        // hidden slot does not count as a root.
        return dying && t.BranchCount(GodGroup::GuanSha) == 0;
    }
    return false;
}

// The stem that is 正官 to the day master stands in 死, 墓 or 绝 on the day
// branch, whether or not the chart shows it.
bool OfficerStemDiesOnDayBranch(const ChartTerms& t) {
    // The officer stem is derived from the day stem alone, so the test can hold even when no stem
    // or branch of the chart is 正官.
    const int officer = sym::StemOfTenGod(t.StemNumber(kDay), TenGod::ZhengGuan);
    const GrowthStage stage = sym::GrowthStageOf(officer, t.BranchNumber(kDay));
    return stage == GrowthStage::Si || stage == GrowthStage::Mu || stage == GrowthStage::Jue;
}

// Each entry holds the rule number, its test over ChartTerms, the saying's text and, for some
// entries, a letter. Tests take the chart alone, a pillar index or a stem pair. HusbandStarRules
// hands the whole table to RulesText.
const ReadingRule kHusbandStarRules[] = {
    {1, [](const ChartTerms& t) { return t.BranchIs(kDay, TenGod::ZhengGuan) && t.YongOrXiIs(GodGroup::GuanSha); },
     "  ★日坐夫星，且为用神，主夫大贵，夫妻和睦。\r\n"},
    {2, [](const ChartTerms& t) { return t.Grade() >= 3 && t.Grade() <= 5 && t.Strong(GodGroup::CaiXing); },
     "  ★财命有气，配夫到老无忧。\r\n"},
    {3, [](const ChartTerms& t) { return t.PillarIs(kDay, "丙子") && t.BranchIsXiYong(kDay); },
     "  ★丙子日元，女人逢之得俊夫。\r\n"},
    {4, [](const ChartTerms& t) { return t.PillarIs(kDay, "戊午"); },
     "  ★女逢戊午日元，多得男人相求。\r\n"},
    {5,
     [](const ChartTerms& t, int p) {
         // StemCount covers only the three stems beside the day stem, so the day master itself
         // never counts as a 比劫 that robs the wealth.
         return t.StemIs(p, GodGroup::CaiXing) && t.InRisingStage(p) && t.StemCount(GodGroup::BiJie) == 0;
     },
     "  ★财得地利夫。\r\n", 'A'},
    {6,
     [](const ChartTerms& t, int p) {
         // A 偏印 on any of the three stems blocks the rule, not only one on this pillar.
         return t.StemIs(p, TenGod::ShiShen) && t.InRisingStage(p) && t.StemCount(TenGod::PianYin) == 0;
     },
     "  ★食神得地利子。\r\n", 'A'},
    {7, [](const ChartTerms& t, int p) { return t.StemIs(p, TenGod::ZhengGuan) && t.Carries(p, kStarTaoHua); },
     "  ★官带桃花，定为深院之良妇。\r\n", 'A'},
    {8,
     [](const ChartTerms& t, int p) {
         // Has(p, kRelClash) reads this branch's 冲 slot, so a clash with any other branch of the
         // chart blocks the rule.
         return t.StemIs(p, GodGroup::GuanSha) && t.InRisingStage(p) && !t.Has(p, kRelClash);
     },
     "  ★官杀坐生旺之地，不遭冲克，夫长寿。\r\n", 'A'},
    {9,
     [](const ChartTerms& t) {
         // A pillar with two noble stars still counts once, so this asks for exactly one pillar
         // with any of them. VisibleCount also looks at the branches' main hidden stems.
         return t.PillarsWhere([&](int p) { return CarriesNoble(t, p); }) == 1 && t.VisibleCount(TenGod::QiSha) == 0;
     },
     "  ★女命无杀，一贵可作夫人。\r\n"},
    {10,
     [](const ChartTerms& t) {
         // All three conditions sit on the day pillar: 驿马, a noble star and a 喜用 day branch.
         return t.Carries(kDay, kStarYiMa) && CarriesNoble(t, kDay) && t.BranchIsXiYong(kDay);
     },
     "  ★日上贵人驿马，得聪明贤美之夫。\r\n"},
    {11, [](const ChartTerms& t, int p) { return t.StemIs(p, TenGod::ZhengGuan) && t.BranchIs(p, GodGroup::CaiXing); },
     "  ★官临财地，荣夫克子。\r\n"},
    {12,
     [](const ChartTerms& t) {
         // Exactly one officer of a single kind among the three stems, the other kind absent, and
         // at least one 正印 stem. One 正官 with one 七杀 fails.
         return t.StemCount(TenGod::ZhengYin) >= 1 &&
                ((t.StemCount(TenGod::ZhengGuan) == 1 && t.StemCount(TenGod::QiSha) == 0) ||
                (t.StemCount(TenGod::QiSha) == 1 && t.StemCount(TenGod::ZhengGuan) == 0));
     },
     "  ★官杀不杂有印扶，嫁夫定是登云梯。\r\n"},
    {13, [](const ChartTerms& t) { return t.PillarsCarrying(kStarTianYi) == 1; },
     "  ★一个贵人为好命。\r\n"},
    {14, [](const ChartTerms& t) { return t.PillarsCarrying(kStarTianYi) == 2; },
     "  ★两个贵人心不定。\r\n"},
    {15, [](const ChartTerms& t) { return t.PillarsCarrying(kStarTianYi) == 3; },
     "  ★三个贵人定做娼，晚年或为豪家正室。\r\n"},
    {16,
     [](const ChartTerms& t) {
         // This can hold together with rule 14 or 15, which count the same star. The officer count
         // includes main hidden stems.
         return t.PillarsCarrying(kStarTianYi) >= 2 && t.VisibleCount(GodGroup::GuanSha) >= 3;
     },
     "  ★官贵太多，不为偏房则为舞女。\r\n"},
    {17, [](const ChartTerms& t) { return t.Strong(GodGroup::CaiXing) && t.Strong(GodGroup::GuanSha); },
     "  ★女人官旺财又旺，招得贤夫好儿郎。\r\n"},
    {18, [](const ChartTerms& t) { return t.Strong(GodGroup::GuanSha) && t.YongOrXiIs(GodGroup::GuanSha); },
     "  ★官杀旺为用神，主夫贵。\r\n"},
    {19,
     [](const ChartTerms& t) {
         // The favour test only excludes 忌仇, so a day branch whose favour byte is neither value
         // still passes.
         return t.BranchIs(kDay, TenGod::ZhengGuan) && !t.BranchIsJiChou(kDay) && t.CarriesTianOrYueDe(kDay);
     },
     "  ★日支正官，且坐天月德者，必为淑女贤妇，且得贵夫。\r\n"},
    {20,
     [](const ChartTerms& t) {
         // The 伤官 stem and the 正印 branch must share a pillar, but the 羊刃 may sit on any pillar.
         // Rule 51 needs all three on one pillar.
         return t.AnyPillar([&](int p) { return t.StemIs(p, TenGod::ShangGuan) && t.StemIsJiChou(p) &&
                t.BranchIs(p, TenGod::ZhengYin); }) && t.AnyCarries(kStarYangRen);
     },
     "  ◆女命正印与伤官同柱有羊刃者，多为尼姑。\r\n"},
    {21,
     [](const ChartTerms& t) {
         // Strong means a power of 90 or more. The 正印 power must stay below 20.
         return t.Power(TenGod::ZhengYin) < 20 && t.Strong(GodGroup::CaiXing) && t.StemCount(TenGod::ShangGuan) >= 1;
     },
     "  ◆女命正印薄弱，财星旺者，难言良妇。若再现伤官，恐难守妇道。\r\n"},
    {22,
     [](const ChartTerms& t) {
         // PunishedTogether counts only a three-branch 刑 with the same code, or the 子卯 刑 on both
         // branches.
         return t.BranchIs(kMonth, TenGod::ZhengGuan) &&
                (PunishedTogether(t, kDay, kMonth) || PunishedTogether(t, kYear, kDay));
     },
     "  ◆女命月支正官被邻支所刑，主遭退婚或第一次婚姻失败。\r\n"},
    {23, [](const ChartTerms& t) { return t.StemCount(TenGod::BiJian) >= 1 && t.StemCount(TenGod::JieCai) >= 1; },
     "  ◆日主以外天干比肩，又劫财者，感情丰富，为事夺利，风波迭起。女命遇之有三角色情纠纷。\r\n"},
    {24, [](const ChartTerms& t) { return t.BranchIs(kDay, TenGod::ZhengGuan) && t.VisibleCount(GodGroup::GuanSha) == 1; },
     "  ★女命日支正官，而别柱不见明显之官杀星者，必得贤丈夫，因丈夫而贵，夫妻和谐恩爱白头到老，终生幸福美满。夫妻双方一夫一妻，绝不与第二个异性有染。\r\n"},
    {25,
     [](const ChartTerms& t) {
         // Either the month stem or the month branch may supply the 比劫, and either the year or the
         // day branch may supply the officer.
         return (t.StemIs(kMonth, GodGroup::BiJie) || t.BranchIs(kMonth, GodGroup::BiJie)) &&
                (t.BranchIs(kYear, GodGroup::GuanSha) || t.BranchIs(kDay, GodGroup::GuanSha));
     },
     "  ◆生月干或支有比劫星，年或日支有官杀，丈夫有外遇。\r\n"},
    {26,
     [](const ChartTerms& t) {
         // PairIs accepts a year 七杀 with a month 正官, or the reverse.
         return t.BranchIs(kMonth, TenGod::ShangGuan) && t.PairIs({kYear, kMonth}, TenGod::QiSha, TenGod::ZhengGuan);
     },
     "  ◆月支伤官，年月干见官杀星，夫缘甚劣。\r\n"},
    {27,
     [](const ChartTerms& t) {
         // Fixed to the year and month pillars: both branches' main hidden stems must be in the 食伤
         // group.
         return t.StemIs(kYear, TenGod::PianYin) && t.BranchIs(kYear, GodGroup::ShiShang) && t.StemIs(kMonth, TenGod::PianCai) &&
                t.BranchIs(kMonth, GodGroup::ShiShang);
     },
     "  ◆年干偏印，月干偏财，两柱皆坐下伤官或食神，必丧夫而又家贫。\r\n"},
    {28,
     [](const ChartTerms& t, int p) {
         // The 伤官 check runs over all three stems, so a 伤官 on another pillar still blocks this
         // one.
         return t.StemIs(p, TenGod::ZhengGuan) && t.StemIsXiYong(p) && t.BranchIs(p, GodGroup::CaiXing) &&
                t.StemCount(TenGod::ShangGuan) == 0;
     },
     "  ★正官与财星同柱，夫富有。\r\n", 'B'},
    {29,
     [](const ChartTerms& t, int p) {
         // Here the branch must be 喜用, while rule 28 tests the stem's favour.
         return t.StemIs(p, TenGod::ZhengGuan) && t.Carries(p, kStarTaoHua) && t.BranchIsXiYong(p) &&
                t.StemCount(TenGod::ShangGuan) == 0;
     },
     "  ★正官与桃花同柱，福寿得良夫。\r\n", 'B'},
    {30,
     [](const ChartTerms& t, int p) {
         // The branch, not the stem, must be 忌仇.
         return t.StemIs(p, TenGod::ZhengGuan) && t.Stage(p) == GrowthStage::MuYu && t.BranchIsJiChou(p);
     },
     "  ★正官坐沐浴，夫好色风流。\r\n", 'B'},
    {31,
     [](const ChartTerms& t) {
         // CombiningStems includes the day stem, so the three combining stems can come from any
         // pillars. One combining stem must itself be 正官.
         return t.CombiningStems() >= 3 &&
                t.AnyPillar([&](int p) { return t.Combines(p) && t.StemIs(p, TenGod::ZhengGuan); });
     },
     "  ★正官多合，娇媚多情，异性缘佳，较有偷情事。\r\n"},
    {32,
     [](const ChartTerms& t) {
         // The 空亡 on the day branch counts only when none of the six releasing relations is
         // present there.
         return t.BranchIs(kDay, TenGod::ZhengGuan) && t.Carries(kDay, kStarKongWang) && !t.HasReleasingRelation(kDay);
     },
     "  ◆正官逢空亡，且出现于日支，易有婚变或再婚。\r\n"},
    {33,
     [](const ChartTerms& t) {
         // The 比劫 must show in a stem and also reach a power of 90.
         return t.StemCount(TenGod::ZhengGuan) == 0 && t.StemCount(GodGroup::BiJie) >= 1 && t.Strong(GodGroup::BiJie);
     },
     "  ◆正官不现，比劫强，夫妻少恩爱多纠葛。\r\n"},
    {34,
     [](const ChartTerms& t) {
         // No 正官 stem and a 伤官 stem, with no 财 in the stems or the main hidden stems.
         return t.StemCount(TenGod::ZhengGuan) == 0 && t.StemCount(TenGod::ShangGuan) >= 1 && t.VisibleCount(GodGroup::CaiXing) == 0;
     },
     "  ◆正官不现，无财星有伤官，早克夫。\r\n"},
    {35,
     [](const ChartTerms& t) {
         // At least three visible 印, at least one of them in a stem. A chart whose 印 lie only in
         // branches fails.
         return t.StemCount(TenGod::ZhengGuan) == 0 && t.StemCount(GodGroup::YinXiao) >= 1 && t.VisibleCount(GodGroup::YinXiao) >= 3 &&
                t.VisibleCount(GodGroup::CaiXing) == 0;
     },
     "  ◆正官不现，多印星无财星，克夫。\r\n"},
    {36,
     [](const ChartTerms& t) {
         // Three visible 七杀, at least one in a stem, and no visible 印 to transform them.
         return t.StemCount(TenGod::ZhengGuan) == 0 && t.StemCount(TenGod::QiSha) >= 1 && t.VisibleCount(TenGod::QiSha) >= 3 &&
                t.VisibleCount(GodGroup::YinXiao) == 0;
     },
     "  ◆正官不现，多七杀而无印星，下格之命。\r\n"},
    {37,
     [](const ChartTerms& t) {
         // This is like rule 36 without the 正官 condition. The control checked is 食伤 in stems or
         // main hidden stems.
         return t.VisibleCount(TenGod::QiSha) >= 3 && t.StemCount(TenGod::QiSha) >= 1 && t.VisibleCount(GodGroup::ShiShang) == 0;
     },
     "  ◆四柱多偏官无制者，易被异性强暴欺凌，失贞节。或意志不坚，性情不定，多夫之虞。\r\n"},
    {38,
     [](const ChartTerms& t, int p) {
         // The 羊刃 must be on the officer's own pillar, and that pillar's branch must be 忌仇.
         return t.StemIs(p, TenGod::ZhengGuan) && t.Carries(p, kStarYangRen) && t.BranchIsJiChou(p);
     },
     "  ◆正官坐羊刃，诸事阻滞，易遭破坏。\r\n", 'C'},
    {39,
     [](const ChartTerms& t, int p) {
         // The stem need only not be 喜用. Since this stem is 七杀, the 正官 counted over the three
         // stems must stand on another pillar.
         return t.StemIs(p, TenGod::QiSha) && !t.StemIsXiYong(p) && t.BranchIs(p, TenGod::QiSha) && t.StemCount(TenGod::ZhengGuan) >= 1;
     },
     "  ◆干支皆偏官，又有正官：再嫁之命。\r\n", 'C'},
    {40,
     [](const ChartTerms& t, int p) {
         // The stem is 七杀 and the branch 正官, or the reverse. The 比劫 group must be the 忌 or 仇 god's
         // group.
         return t.StemAndBranchAre(p, TenGod::QiSha, TenGod::ZhengGuan) && t.StemCount(GodGroup::BiJie) >= 1 &&
                t.JiOrChouIs(GodGroup::BiJie);
     },
     "  ◆正偏官同柱，且有比劫为忌者，姐妹争一夫。\r\n", 'C'},
    {41,
     [](const ChartTerms& t, int p) {
         // This uses the same 空亡 release test as rule 32, applied to the 七杀 pillar's own branch.
         return t.StemIs(p, TenGod::QiSha) && t.Carries(p, kStarKongWang) && !t.HasReleasingRelation(p);
     },
     "  ◆偏官遇空亡无解者，夫缘难续。\r\n", 'C'},
    {42, [](const ChartTerms& t, StemPair pair) { return t.PairIs(pair, TenGod::ZhengGuan, TenGod::ShangGuan); },
     "  ◆正官见伤官于命局，易和丈夫分离或难成正妻。\r\n", 'D'},
    {43,
     [](const ChartTerms& t, StemPair pair) {
         // Mixed officers in the pair count only when no 食伤 is visible. Rule 116 drops that
         // condition.
         return t.PairIs(pair, TenGod::ZhengGuan, TenGod::QiSha) && t.VisibleCount(GodGroup::ShiShang) == 0;
     },
     "  ◆官杀混杂，无食伤制者，非娼即妾。\r\n", 'D'},
    {44, [](const ChartTerms& t, StemPair pair) { return t.PairIs(pair, TenGod::BiJian, TenGod::JieCai); },
     "  ◆天干有比劫者：多情及争夫。\r\n", 'D'},
    {45, [](const ChartTerms& t) { return t.VisibleCount(TenGod::QiSha) >= 5; },
     "  ◆七杀现五位于命局，娼妓之命。\r\n"},
    {46,
     [](const ChartTerms& t) {
         // Grade 0 or 1 is the weak end of the 0..6 scale. The officer power must exceed 90
         // strictly, whereas Strong accepts 90.
         return t.Grade() <= 1 && t.Power(GodGroup::GuanSha) > 90 && t.StemCount(TenGod::QiSha) >= 1;
     },
     "  ◆日主弱，偏官旺，孤独之命。\r\n"},
    {47,
     [](const ChartTerms& t) {
         // Grade 4 or more is the strong side, with three visible 正印 and the 印 group unfavourable.
         return t.Grade() >= 4 && t.VisibleCount(TenGod::ZhengYin) >= 3 && t.JiOrChouIs(GodGroup::YinXiao);
     },
     "  ◆身旺而多正印为忌：有克夫之象，丈夫多半体弱多病或有早丧之虞。与翁姑不和，且子息少。\r\n"},
    {48, [](const ChartTerms& t) { return t.BranchIs(kDay, TenGod::PianYin) && t.BranchIsJiChou(kDay); },
     "  ◆日支为偏印，且为忌神，女不得良夫。\r\n"},
    {49,
     [](const ChartTerms& t) {
         // Three visible 比劫, a power of at least 90, and the group being 忌 or 仇.
         return t.VisibleCount(GodGroup::BiJie) >= 3 && t.Strong(GodGroup::BiJie) && t.JiOrChouIs(GodGroup::BiJie);
     },
     "  ◆四柱比劫强，且为忌，抱独身正义之女人。\r\n"},
    {50,
     [](const ChartTerms& t, int p) {
         return t.StemIs(p, TenGod::QiSha) && t.Carries(p, kStarTaoHua) && t.BranchIsJiChou(p);
     },
     "  ◆偏官坐桃花为忌：薄命。\r\n", 'E'},
    {51,
     [](const ChartTerms& t, int p) {
         // All three conditions are on one pillar: a 正印 stem over a 伤官 main hidden stem that is
         // 忌仇, with a 羊刃.
         return t.StemIs(p, TenGod::ZhengYin) && t.BranchIs(p, TenGod::ShangGuan) && t.BranchIsJiChou(p) &&
                t.Carries(p, kStarYangRen);
     },
     "  ◆正印与伤官羊刃同柱，多为尼姑。\r\n", 'E'},
    {52,
     [](const ChartTerms& t, int p) {
         return t.StemIs(p, TenGod::PianYin) && t.StemIsJiChou(p) && t.BranchIs(p, TenGod::PianYin);
     },
     "  ◆干支皆偏印，且为忌神，克夫少福寿。\r\n", 'E'},
    {53,
     [](const ChartTerms& t) {
         // 寡宿 on any pillar, a 偏印 stem, three visible 偏印, and the 印 group unfavourable.
         return t.AnyCarries(kStarGuaSu) && t.StemCount(TenGod::PianYin) >= 1 && t.VisibleCount(TenGod::PianYin) >= 3 &&
                t.JiOrChouIs(GodGroup::YinXiao);
     },
     "  ◆女命偏印重重者，福薄，又遇寡宿：独身之命。\r\n"},
    {54,
     [](const ChartTerms& t, int p) {
         // Stem and branch are both 比肩, and the stem is 忌仇.
         return t.StemIs(p, TenGod::BiJian) && t.StemIsJiChou(p) && t.BranchIs(p, TenGod::BiJian);
     },
     "  ◆比肩叠见有嫉妒之争。\r\n", 'F'},
    {55,
     [](const ChartTerms& t, int p) {
         return t.StemIs(p, TenGod::ShiShen) && t.BranchIs(p, TenGod::PianYin) && t.BranchIsJiChou(p);
     },
     "  ◆食神偏印同柱为忌：守空房。\r\n", 'F'},
    {56,
     [](const ChartTerms& t, int p) {
         // The same 空亡 release test, applied to the 伤官 pillar.
         return t.StemIs(p, TenGod::ShangGuan) && t.Carries(p, kStarKongWang) && !t.HasReleasingRelation(p);
     },
     "  ◆伤官逢空亡无解者：口舌是非，孤子、中途破婚。\r\n", 'F'},
    {57, [](const ChartTerms& t) { return t.AnyPillar([&](int p) { return t.CombinationIs(p, "乙庚"); }); },
     "  ★乙庚相会，女子得之，心意不足，虽貌美，但克夫刑子。\r\n"},
    {58,
     RuleTest::FirstDecides(
         [](const ChartTerms& t, int p) {
             // The first test ties 正官 and 驿马 to the same pillar. The second ignores its pillar and
             // only asks that no stem be 伤官.
             return t.StemIs(p, TenGod::ZhengGuan) && t.Carries(p, kStarYiMa);
         },
         [](const ChartTerms& t, int) { return t.StemCount(TenGod::ShangGuan) == 0; }),
     "  ★明官骑马，丈夫增荣，黄金满柜。\r\n", 'G'},
    {59, [](const ChartTerms& t, int p) { return t.StemIs(p, TenGod::ShiShen) && t.Carries(p, kStarLuShen); },
     "  ★专禄食神，必受诰命。\r\n", 'G'},
    {60, [](const ChartTerms& t) { return t.StemCount(TenGod::ShangGuan) >= 1 && t.StemCount(TenGod::ZhengGuan) == 0; },
     "  ★伤官不见官，为贞洁之妇。\r\n"},
    {61,
     [](const ChartTerms& t) {
         // Any officer power above zero suffices. The wealth must be strong, and a 食神 stem must
         // appear without a 偏印 stem.
         return t.Strong(GodGroup::CaiXing) && t.Power(GodGroup::GuanSha) > 0 && t.StemCount(TenGod::ShiShen) >= 1 &&
                t.StemCount(TenGod::PianYin) == 0;
     },
     "  ★财旺生官，辅食无伤，夫荣子贵。\r\n"},
    {62,
     [](const ChartTerms& t) {
         // The 德 star must be on the day pillar. The 印 shows in a stem while no stem is 财.
         return t.StemCount(TenGod::ZhengYin) >= 1 && t.StemCount(GodGroup::CaiXing) == 0 && t.CarriesTianOrYueDe(kDay);
     },
     "  ★无财损印，日临天月二德，得父母之财，招名夫，逢凶化吉。\r\n"},
    {63, [](const ChartTerms& t) { return t.BranchesAre("子午卯酉"); },
     "  ★子午卯酉，嫁给子午卯酉为佳。\r\n"},
    {64,
     [](const ChartTerms& t, int p) {
         // The 七杀 stem must stand at 长生 on its own branch and also be 喜用.
         return t.StemIs(p, TenGod::QiSha) && t.StemIsXiYong(p) && t.Stage(p) == GrowthStage::ChangSheng;
     },
     "  ★七杀遇长生之位，必嫁贵夫。\r\n"},
    {65,
     [](const ChartTerms& t) {
         // With only three stems beside the day master, exactly one 财, one 正官 and one 正印 fill all
         // three, in any order.
         return t.StemCount(GodGroup::CaiXing) == 1 && t.StemCount(TenGod::ZhengGuan) == 1 && t.StemCount(TenGod::ZhengYin) == 1;
     },
     "  ★财官印绶，必旺夫。\r\n"},
    {66,
     [](const ChartTerms& t) {
         // An officer power of 0 means no officer anywhere. Any branch in a 六合, or a full or half
         // 三合, supplies the 合.
         return t.VisibleCount(TenGod::ShangGuan) >= 1 && t.Power(GodGroup::GuanSha) == 0 &&
                t.BranchesWithAny({kRelCombine, kRelTriple, kRelHalfTriple}) >= 1;
     },
     "  ★伤官伤尽支有合，无媒自嫁。\r\n"},
    {67, [](const ChartTerms& t) { return t.Power(GodGroup::YinXiao) >= 150 && t.Power(GodGroup::GuanSha) < 40; },
     "  ★印旺官轻，坐堂招夫。\r\n"},
    {68, [](const ChartTerms& t) { return t.Power(TenGod::ZhengGuan) < t.Power(TenGod::QiSha) && t.Power(TenGod::QiSha) >= 100; },
     "  ★杀强官弱，离婚再嫁良夫。\r\n"},
    {69, [](const ChartTerms& t) { return t.Power(TenGod::ShangGuan) < t.Power(TenGod::ZhengGuan); },
     "  ★官强伤弱，助夫兴家。\r\n"},
    {70, [](const ChartTerms& t) { return t.Carries(kDay, kStarTaoHua); },
     "  ★日坐桃花，夫妻秀美，风流多艺。\r\n"},
    {71, [](const ChartTerms& t, int p) { return t.StemIs(p, TenGod::ZhengYin) && t.CarriesTianOrYueDe(p); },
     "  ★天月二德逢印，贵为高官之妇，两国之封。\r\n"},
    {72, [](const ChartTerms& t) { return t.Power(TenGod::ShiShen) >= 100 && t.StemCount(GodGroup::GuanSha) == 0; },
     "  ★食神太过，不见夫星，贞洁之妇。\r\n"},
    {73,
     [](const ChartTerms& t) {
         // Exactly one 七杀 stem and no 正官 stem. Since the day stem is never 七杀, the pillar found in
         // 墓 is that single 七杀.
         return t.StemCount(TenGod::QiSha) == 1 && t.StemCount(TenGod::ZhengGuan) == 0 &&
                t.AnyPillar([&](int p) { return t.StemIs(p, TenGod::QiSha) && t.Stage(p) == GrowthStage::Mu; });
     },
     "  ★一杀清透逢墓，必配贵夫。\r\n"},
    {74,
     [](const ChartTerms& t) {
         // Either follow class counts. The officer group must be the 用 or 喜 group.
         return (t.Strength() == StrengthClass::CongWang || t.Strength() == StrengthClass::CongRuo) &&
                t.YongOrXiIs(GodGroup::GuanSha);
     },
     "  ★弃命从杀，必配名家。\r\n"},
    {75,
     [](const ChartTerms& t, int p) {
         // The 财 stem is this pillar's own. The 伤官 and the missing officers are counted over the
         // whole chart.
         return t.StemIs(p, GodGroup::CaiXing) && t.VisibleCount(TenGod::ShangGuan) >= 1 && t.Power(GodGroup::GuanSha) == 0;
     },
     "  ★伤官伤尽，无官见财，必嫁老夫作偏房。\r\n", 'H'},
    {76, [](const ChartTerms& t, int p) { return t.Carries(p, kStarYiMa) && t.Has(p, kRelClash); },
     "  ★马逢冲轻浮。\r\n", 'H'},
    {77,
     [](const ChartTerms& t) {
         // Exactly one 食神 stem, with no 印 or 伤官 stem.
         return t.StemCount(TenGod::ShiShen) == 1 && t.StemCount(GodGroup::YinXiao) == 0 && t.StemCount(TenGod::ShangGuan) == 0;
     },
     "  ★食神独者，安和，有子有寿。\r\n"},
    {78, [](const ChartTerms& t) { return t.VisibleCount(TenGod::ZhengYin) >= 3 && t.JiOrChouIs(GodGroup::YinXiao); },
     "  ◆女印多为忌，防淫乱。\r\n"},
    {79, [](const ChartTerms& t) { return t.VisibleCount(GodGroup::CaiXing) >= 3; },
     "  ◆财多需注意克制自己。\r\n"},
    {80, [](const ChartTerms& t) { return t.VisibleCount(TenGod::ZhengGuan) >= 3; },
     "  ◆女官星多，伤夫主贱。\r\n"},
    {81,
     [](const ChartTerms& t) {
         // At least four visible 印 with both kinds present. For example, three 正印 and one 偏印 pass,
         // but four 正印 alone fail.
         return t.VisibleCount(TenGod::ZhengYin) + t.VisibleCount(TenGod::PianYin) >= 4 && t.VisibleCount(TenGod::ZhengYin) >= 1 &&
                t.VisibleCount(TenGod::PianYin) >= 1 && t.JiOrChouIs(GodGroup::YinXiao);
     },
     "  ◆枭印重重为忌，生别死离之妇。\r\n"},
    {82, [](const ChartTerms& t) { return t.VisibleCount(GodGroup::GuanSha) == 0; },
     "  ◆柱无官星，不作偏房便继室。\r\n"},
    {83, [](const ChartTerms& t) { return t.Power(GodGroup::GuanSha) < 20; },
     "  ◆官绝休囚，孤孀寒宿。\r\n"},
    {84,
     [](const ChartTerms& t, int p) {
         // The 伤官 stem must stand with no 财 and no 印 in any stem.
         return t.StemIs(p, TenGod::ShangGuan) && t.StemCount(GodGroup::CaiXing) == 0 && t.StemCount(GodGroup::YinXiao) == 0;
     },
     "  ◆女逢伤官不远嫁，定克夫。\r\n"},
    {85,
     [](const ChartTerms& t) {
         // The 羊刃 and the 忌仇 favour are both on the day pillar, while the 七杀 may be any stem.
         return t.StemCount(TenGod::QiSha) >= 1 && t.Carries(kDay, kStarYangRen) && t.BranchIsJiChou(kDay);
     },
     "  ◆日刃逢杀为忌，不偏房则为尼。\r\n"},
    {86,
     [](const ChartTerms& t) {
         // The 财 is hidden: no 财 stem, yet its power reaches 90 through the branches. At least two
         // visible 正官 and one visible 七杀.
         return t.StemCount(TenGod::ZhengGuan) >= 1 && t.StemCount(GodGroup::CaiXing) == 0 && t.Strong(GodGroup::CaiXing) &&
                t.VisibleCount(TenGod::ZhengGuan) >= 2 && t.VisibleCount(TenGod::QiSha) >= 1;
     },
     "  ◆柱中官多而明，财伏而旺又带杀，必因酒色私情得财。\r\n"},
    {87,
     [](const ChartTerms& t) {
         // 桃花 on any pillar, no 财 stem but some 财 power, and three visible officers.
         return t.AnyCarries(kStarTaoHua) && t.StemCount(GodGroup::CaiXing) == 0 && t.Power(GodGroup::CaiXing) > 0 &&
                t.VisibleCount(GodGroup::GuanSha) >= 3;
     },
     "  ◆官杀多，支中伏财，命带桃花，应慎重交友，避免朝三暮四。\r\n"},
    {88,
     [](const ChartTerms& t) {
         // The 比劫 power must reach 150 and also exceed the officers' power.
         return t.Power(GodGroup::GuanSha) < t.Power(GodGroup::BiJie) && t.Power(GodGroup::BiJie) >= 150;
     },
     "  ◆官轻比重，姐妹刚强，不作偏防便为妾。\r\n"},
    {89,
     [](const ChartTerms& t) {
         // Three or more visible 比肩 and 劫财 together, with both kinds present and the group
         // unfavourable.
         return t.VisibleCount(TenGod::BiJian) + t.VisibleCount(TenGod::JieCai) >= 3 && t.VisibleCount(TenGod::BiJian) >= 1 &&
                t.VisibleCount(TenGod::JieCai) >= 1 && t.JiOrChouIs(GodGroup::BiJie);
     },
     "  ◆比劫重重，必争夫，且夫有绝妻之义。\r\n"},
    {90, [](const ChartTerms& t) { return t.VisibleCount(TenGod::ZhengYin) >= 3 && t.JiOrChouIs(GodGroup::YinXiao); },
     "  ◆女印多，到老无子。\r\n"},
    {91,
     [](const ChartTerms& t) {
         // 伤官 power of 100 or more, 印 power below 40, and three visible 伤官.
         return t.Power(TenGod::ShangGuan) >= 100 && t.Power(GodGroup::YinXiao) < 40 && t.VisibleCount(TenGod::ShangGuan) >= 3;
     },
     "  ◆伤官多而旺，早丧夫。\r\n"},
    {92,
     [](const ChartTerms& t) {
         // With three stems, at least one each of 偏印, 食神 and 伤官 means the stems are exactly these
         // three.
         return t.StemCount(TenGod::PianYin) >= 1 && t.StemCount(TenGod::ShiShen) >= 1 && t.StemCount(TenGod::ShangGuan) >= 1;
     },
     "  ◆柱中枭食并伤官，子死夫亡。\r\n"},
    {93,
     [](const ChartTerms& t) {
         // A 伤官 stem, with neither 财 nor 正印 visible anywhere.
         return t.StemCount(TenGod::ShangGuan) >= 1 && t.VisibleCount(GodGroup::CaiXing) == 0 && t.VisibleCount(TenGod::ZhengYin) == 0;
     },
     "  ◆无财无印透伤官，必作堂前使唤人。\r\n"},
    {94,
     [](const ChartTerms& t) {
         // Any two- or three-branch 刑, any 空亡, and both 正官 and 七杀 among the stems.
         return t.BranchesWithAny({kRelPunish2, kRelPunish3}) >= 1 && t.AnyCarries(kStarKongWang) &&
                t.StemCount(TenGod::ZhengGuan) >= 1 && t.StemCount(TenGod::QiSha) >= 1;
     },
     "  ◆刑空官杀，几嫁不休。\r\n"},
    {95, [](const ChartTerms& t) { return t.Share(kDay, kHour, kRelPunish2) || t.Share(kDay, kHour, kRelPunish3); },
     "  ◆日时相刑，克夫克子。\r\n"},
    {96,
     [](const ChartTerms& t) {
         // The 印 must be the hour stem and the 华盖 must be on the day or hour pillar. Neither of
         // those two branches may be 喜用.
         return t.StemIs(kHour, GodGroup::YinXiao) && (t.Carries(kDay, kStarHuaGai) || t.Carries(kHour, kStarHuaGai)) &&
                !t.BranchIsXiYong(kDay) && !t.BranchIsXiYong(kHour);
     },
     "  ◆日时华盖临印，难有夫子。\r\n"},
    {97, [](const ChartTerms& t) { return t.VisibleCount(TenGod::ShiShen) == 0 && t.VisibleCount(TenGod::ZhengGuan) == 0; },
     "  ◆食官皆不见，闺房空守。\r\n"},
    {98, [](const ChartTerms& t) { return t.Power(GodGroup::GuanSha) >= 150 && t.Power(GodGroup::ShiShang) < 40; },
     "  ◆官杀太旺无制，夫不从妻言，夫不成器。\r\n"},
    {99, [](const ChartTerms& t) { return t.Grade() <= 2 && t.Power(GodGroup::GuanSha) < 40 && t.Power(GodGroup::CaiXing) < 40; },
     "  ◆官杀弱而泄气，财星无力，夫懦弱无成。\r\n"},
    {100, [](const ChartTerms& t) { return t.Grade() >= 4 && t.VisibleCount(GodGroup::GuanSha) == 0; },
     "  ◆身旺无官杀，好色克夫。\r\n"},
    {101, [](const ChartTerms& t) { return t.PillarIn(kDay, {"甲寅", "戊申"}); },
     "  ◆甲寅或戊申日克夫。\r\n"},
    {102, [](const ChartTerms& t) { return t.Power(GodGroup::CaiXing) < 10; },
     "  ◆财太衰，难以助夫。\r\n"},
    {103, [](const ChartTerms& t) { return t.VisibleCount(TenGod::ShiShen) >= 3 && t.JiOrChouIs(GodGroup::ShiShang); },
     "  ◆食神多，非贞洁之妇。\r\n"},
    {104,
     [](const ChartTerms& t) {
         // StemIn with one character is a plain equality test. CombinationIs then requires the day
         // stem's combination to be 丁壬.
         return t.StemIn(kDay, "丁") && t.CombinationIs(kDay, "丁壬") && t.VisibleCount(GodGroup::GuanSha) >= 3;
     },
     "  ◆丁壬媾和，必淫乱。\r\n"},
    {105,
     [](const ChartTerms& t) {
         // 桃花 must be on the year pillar, and each later branch must be in a full or half 三合.
         // These need not be the same 三合.
         return t.Carries(kYear, kStarTaoHua) && InTriple(t, kMonth) && InTriple(t, kDay) && InTriple(t, kHour);
     },
     "  ◆桃花倒插，沐浴裸形，不为侍女，定为尼(年上桃花，月日时三合)。\r\n"},
    {106, [](const ChartTerms& t) { return t.Power(GodGroup::CaiXing) < 20 && t.Power(TenGod::ZhengYin) < 10; },
     "  ◆财衰印绝，早嫁。\r\n"},
    {107, [](const ChartTerms& t) { return t.StemIs(kHour, TenGod::ShangGuan) && t.Carries(kHour, kStarTaoHua); },
     "  ◆女命时干为伤官，时支坐桃花，婚姻不太美满。\r\n"},
    {108, [](const ChartTerms& t) { return t.BranchIs(kDay, TenGod::ShangGuan) && t.Grade() >= 4; },
     "  ◆日坐伤官身又强，克夫，因此平时应多克制自己，以柔为本，方能求得美满婚姻。\r\n"},
    {109, [](const ChartTerms& t) { return t.Carries(kDay, kStarJinShen) || t.Carries(kHour, kStarJinShen); },
     "  ◆金神带甲，克夫。\r\n"},
    {110,
     [](const ChartTerms& t, int p) {
         // The star, the stem combination and a two- or three-branch 刑 must all be on this pillar.
         return t.Carries(p, kStarTaoHua) && t.Combines(p) && t.HasAny(p, {kRelPunish2, kRelPunish3});
     },
     "  ◆命带桃花，干合支刑，心意不定，酒色荒淫。\r\n", 'I'},
    {111,
     [](const ChartTerms& t, int p) {
         // Here the 合 is a branch relation: a 六合, or a full or half 三合.
         return t.Carries(p, kStarTaoHua) && t.HasAny(p, {kRelCombine, kRelTriple, kRelHalfTriple});
     },
     "  ◆女命桃花带合，外貌尊重，内意风流。\r\n", 'I'},
    {112,
     [](const ChartTerms& t) {
         // The two AnyPillar tests run separately, so the 桃花 and the 劫煞 may stand on different
         // pillars, each with its own favour condition.
         return t.AnyPillar([&](int p) { return t.Carries(p, kStarTaoHua) && !t.BranchIsXiYong(p); }) &&
                t.AnyPillar([&](int p) { return t.Carries(p, kStarJieSha) && t.BranchIsJiChou(p); });
     },
     "  ◆桃花劫煞为忌，少入娼门，老为乞丐。\r\n"},
    {113,
     [](const ChartTerms& t) {
         // Both 卯 and 酉 must appear and together fill at least three branches. 卯卯酉 passes, but one
         // 卯 and one 酉 with two other branches fails.
         return t.BranchesIn("卯") >= 1 && t.BranchesIn("酉") >= 1 && t.BranchesIn("卯酉") >= 3;
     },
     "  ◆女犯卯酉多者，坠胎克子。\r\n"},
    {114,
     [](const ChartTerms& t) {
         // Three visible 七杀 and no 正官 stem, with at most two 财, one 食神 and one 正印 visible.
         return t.VisibleCount(TenGod::QiSha) >= 3 && t.StemCount(TenGod::ZhengGuan) == 0 && t.VisibleCount(GodGroup::CaiXing) <= 2 &&
                t.VisibleCount(TenGod::ShiShen) <= 1 && t.VisibleCount(TenGod::ZhengYin) <= 1;
     },
     "  ◆杀多丛杂，正官不显，财食印又少，婚姻不顺。\r\n"},
    {115, [](const ChartTerms& t, StemPair pair) { return t.PairIs(pair, TenGod::ShangGuan, TenGod::ZhengGuan); },
     "  ◆伤官见官，不但克夫，而身劳役，不伤夫必有病患，本身欠福，不安。\r\n", 'J'},
    {116, [](const ChartTerms& t, StemPair pair) { return MixedOfficers(t, pair); },
     "  ◆女逢官杀混杂，克夫再嫁。\r\n", 'J'},
    {117, [](const ChartTerms& t) { return MixedOfficersWithoutRoot(t); },
     "  ◆天干透官杀，地支无官杀，更临死绝之地，是绝夫气，必为偏妾。\r\n"},
    {118, [](const ChartTerms& t) { return t.VisibleCount(TenGod::ShangGuan) >= 3; },
     "  ◆伤官重重，必克夫，为人性刚。\r\n"},
    {119,
     [](const ChartTerms& t) {
         // Month stem and month branch are both 伤官, with no 印 or 财 stem.
         return t.StemIs(kMonth, TenGod::ShangGuan) && t.BranchIs(kMonth, TenGod::ShangGuan) && t.StemCount(GodGroup::YinXiao) == 0 &&
                t.StemCount(GodGroup::CaiXing) == 0;
     },
     "  ◆月叠伤官，非奴婢则重婚再嫁。\r\n"},
    {120, [](const ChartTerms& t) { return t.PillarNumber(kYear) == t.PillarNumber(kDay); },
     "  ◆女命生年生日同一位者，克夫再嫁。\r\n"},
    {121,
     [](const ChartTerms& t) {
         // The 辰戌 pair is tested by its characters, in either order, and not through Clash.
         return (t.BranchIn(kDay, "辰") && t.BranchIn(kHour, "戌")) ||
                (t.BranchIn(kDay, "戌") && t.BranchIn(kHour, "辰"));
     },
     "  ◆日时辰戌两相冲，要防丈夫有外情。\r\n"},
    {122, [](const ChartTerms& t) { return t.BranchesAre("子午卯酉"); },
     "  ◆子午卯酉全，酒色荒淫之妇。\r\n"},
    {123, [](const ChartTerms& t) { return t.BranchesAre("寅申巳亥"); },
     "  ◆寅申巳亥全，聪明之妇。\r\n"},
    {124, [](const ChartTerms& t) { return t.BranchesWithAny({kRelPunish3}) >= 1 && t.StemCount(TenGod::QiSha) >= 1; },
     "  ◆三刑带鬼，克子伤夫。\r\n"},
    {125,
     [](const ChartTerms& t) {
         // Two separate branch counts, so the 三刑 and the 六合 may be on different branches.
         return t.BranchesWithAny({kRelPunish3}) >= 1 && t.BranchesWithAny({kRelCombine}) >= 1;
     },
     "  ◆六合带三刑，伤夫败业。\r\n"},
    {126, [](const ChartTerms& t) { return t.Clash(kYear, kDay); },
     "  ◆年日两相冲，最忌生产。\r\n"},
    {127, [](const ChartTerms& t) { return t.VisibleCount(GodGroup::YinXiao) >= 3 && t.JiOrChouIs(GodGroup::YinXiao); },
     "  ◆印重为忌，与公姑相妒。\r\n"},
    {128, [](const ChartTerms& t) { return OfficerStemDiesOnDayBranch(t); },
     "  ◆生日在官星死绝墓地，克夫。\r\n"},
    {129, [](const ChartTerms& t) { return t.VisibleCount(GodGroup::GuanSha) >= 3 && t.VisibleCount(GodGroup::CaiXing) == 0; },
     "  ◆官杀重重无财，不敬公婆夺夫权。\r\n"},
    {130, [](const ChartTerms& t) { return t.Has(kDay, kRelClash); },
     "  ◆夫宫有冲无早嫁。\r\n"},
    {131,
     [](const ChartTerms& t, int p) {
         // Both stars must be on the same pillar p.
         return t.Carries(p, kStarTaoHua) && t.Carries(p, kStarDaHao) && t.BranchIsJiChou(kDay);
     },
     "  ◆咸池大耗同宫为忌，淫荡而狠毒。\r\n"},
    {132,
     [](const ChartTerms& t) {
         // Any branch must be in a full 三合 whose code is the water element. At least one of all
         // four stems, the day stem included, must be 壬 or 癸.
         return t.AnyPillar([&](int p) { return t.Relation(p, kRelTriple) == Index(Element::Water); }) &&
                t.StemsIn("壬癸") >= 1;
     },
     "  ◆申子辰人重重见壬癸，主不贞洁而贱。\r\n"},
};

}  // namespace

std::string HusbandStarRules(const ReadingContext& context, std::vector<int>* fired) {
    // The ChartTerms temporary refers into context and lives until RulesText returns.
    return RulesText(ChartTerms(context), kHusbandStarRules, fired);
}

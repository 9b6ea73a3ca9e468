// The sayings of the marriage chapter. Where a saying speaks of the spouse
// star, a man's is wealth (财) and a woman's the officer (官杀).
#include "reading/chart_terms.h"
#include "reading/marriage_sayings.h"

namespace {

// Sayings applied before the spouse-star sayings. Rules sharing a number are alternatives for one
// topic. In the two man's rules numbered 9, the second excludes a favourable wealth group, so at
// most one of them can write. The two woman's rules have no such exclusion, so both can write if
// the officer group counts as favourable and unfavourable at once.
const ReadingRule kBeforeSpouseStar[] = {
    {9, [](const ChartTerms& t) { return t.IsMan() && t.YongOrXiIs(GodGroup::CaiXing); },
     "  ★财星为喜用神，平身多得妻子的帮助，夫妻关系好。\r\n"},
    {9, [](const ChartTerms& t) { return t.IsMan() && !t.YongOrXiIs(GodGroup::CaiXing) && t.JiOrChouIs(GodGroup::CaiXing); },
     "  ◆财星为仇忌神，妻子对自己没有助益，夫妻偶有矛盾。\r\n"},
    {9, [](const ChartTerms& t) { return t.IsWoman() && t.YongOrXiIs(GodGroup::GuanSha); },
     "  ★官星为喜用神，丈夫对自己好，夫妻关系和顺，家庭和睦。\n"},
    {9, [](const ChartTerms& t) { return t.IsWoman() && t.JiOrChouIs(GodGroup::GuanSha); },
     "  ◆官星为仇忌神，夫妻不和，对丈夫常有意见。\n"},
    {10, [](const ChartTerms& t) { return t.IsYinYangMismatchDay() && t.BranchIsJiChou(kDay); },
     "  ★日逢阴阳差错为忌神，不利婚姻，恐有再婚之像。 \r\n"},
    {11,
     [](const ChartTerms& t) {
         // Only the 乙丑 day pillar qualifies, and only when the day also carries the 将星 and its
         // branch is favourable.
         return t.IsMan() && t.PillarIs(kDay, "乙丑") && t.Carries(kDay, kStarJiangXing) && t.BranchIsXiYong(kDay);
     },
     "  ★日坐财临将星为喜用，定娶富贵名门之女。\r\n"},
    {12, [](const ChartTerms& t) { return t.IsWoman() && t.Carries(kDay, kStarKuiGang); },
     "  ◆日时逢魁罡，刑夫。\r\n"},
    {13,
     [](const ChartTerms& t) {
         // A grade of 0 or 1 goes with the text's "日弱". Grade 4 or more (rule 14) and 5 or more
         // (rule 15) go with "日干旺".
         return t.IsMan() && t.Grade() <= 1 && t.BranchIs(kDay, GodGroup::YinXiao) && t.BranchIsXiYong(kDay);
     },
     "  ★日弱坐印为喜用，妻贤惠而得力。\r\n"},
    {14, [](const ChartTerms& t) { return t.IsMan() && t.Grade() >= 4 && t.Strong(GodGroup::CaiXing); },
     "  ★日干旺，正财偏财亦旺，主富而多妻妾。\r\n"},
    {15, [](const ChartTerms& t) { return t.Grade() >= 5 && t.PillarsCarrying(kStarYangRen) >= 2; },
     "  ◆日干旺，再重重见羊刃，婚缘易变。\r\n"},
    {16,
     [](const ChartTerms& t, int p) {
         // Per-pillar form: p is a pillar index. It needs the 驿马 on that pillar and wealth among
         // the stems its branch holds.
         return t.IsMan() && t.Carries(p, kStarYiMa) && t.BranchHolds(p, GodGroup::CaiXing);
     },
     "  ★男人四柱见马，此马之支内人元有日之财星者，定娶远乡或异国之女。\r\n"},
    {16,
     [](const ChartTerms& t, int p) {
         // The same test for a woman, with the officer group in place of wealth. The sex checks
         // mean at most one of the two rules numbered 16 holds for a pillar.
         return t.IsWoman() && t.Carries(p, kStarYiMa) && t.BranchHolds(p, GodGroup::GuanSha);
     },
     "  ★女人四柱见马，此马之支内人元有日之官杀者，定嫁远乡或异国。\r\n"},
};

// Sayings applied after the spouse-star sayings. The rules numbered 29 carry a trailing 'A' tag,
// which the others leave out.
const ReadingRule kAfterSpouseStar[] = {
    {18, [](const ChartTerms& t) { return t.IsMan() && t.AllYang(); },
     "  ◆四柱纯阳男必孤。\r\n"},
    {18, [](const ChartTerms& t) { return t.IsWoman() && t.AllYin(); },
     "  ◆四柱纯阴女必寡。\r\n"},
    {19,
     [](const ChartTerms& t, StemPair pair) {
         // Pair form: the rule holds for a stem pair made of a wealth god with 正官, and only while
         // wealth is strong.
         return t.PairIs(pair, GodGroup::CaiXing, TenGod::ZhengGuan) && t.Strong(GodGroup::CaiXing);
     },
     "  ★财旺生官，夫妻如胶似漆，夫唱妇随。\r\n"},
    {20,
     [](const ChartTerms& t) {
         // Day and hour are checked separately. Each pillar's 童子 must go with its own branch group
         // being unfavourable, so a 童子 on the day plus an unfavourable hour branch does not fire
         // it.
         return (t.Carries(kDay, kStarTongZi) && t.JiOrChouIs(t.BranchGroup(kDay))) ||
                (t.Carries(kHour, kStarTongZi) && t.JiOrChouIs(t.BranchGroup(kHour)));
     },
     "  ◆命犯童子煞且为忌神，婚姻多不顺，个别人有难言怪病。\r\n"},
    {21, [](const ChartTerms& t) { return t.PillarIn(kDay, {"甲戌", "甲辰"}); },
     "  ◆甲辰、甲戌二日，男子逢之克妻，女子遇之定克夫。\r\n"},
    {22,
     [](const ChartTerms& t) {
         // Same pairing as rule 20: a 孤鸾 on the day or the hour counts only with that same
         // pillar's branch unfavourable.
         return (t.Carries(kDay, kStarGuLuan) && t.BranchIsJiChou(kDay)) ||
                (t.Carries(kHour, kStarGuLuan) && t.BranchIsJiChou(kHour));
     },
     "  ◆孤鸾入命，夫哭妻，妻克夫。\r\n"},
    {23, [](const ChartTerms& t) { return t.Carries(kMonth, kStarTaoHua); },
     "  ◆生月带咸池，夫妻常有外心。\r\n"},
    {24, [](const ChartTerms& t) { return t.Combines(kYear) || t.Combines(kMonth) || t.Combines(kHour); },
     "  ★天干有合，异性缘佳，多早婚。\r\n"},
    {25,
     [](const ChartTerms& t) {
         // Needs a 七杀 day branch, no visible 食伤 anywhere, and no triple, half-triple or
         // directional relation on the day.
         return t.BranchIs(kDay, TenGod::QiSha) && t.VisibleCount(GodGroup::ShiShang) == 0 &&
                !t.HasAny(kDay, {kRelTriple, kRelHalfTriple, kRelDirectional});
     },
     "  ◆日支为七杀，无食神制且无合，配偶多半性烈刚毅。倔强暴躁。\r\n"},
    {26, [](const ChartTerms& t) { return t.BranchIs(kDay, TenGod::ZhengYin) && t.BranchIsXiYong(kDay); },
     "  ★日支为正印，且为喜用，配偶仁慈善良，聪颖敦厚，多助益。\r\n"},
    {27, [](const ChartTerms& t) { return t.VisibleCount(TenGod::BiJian) >= 3 && t.JiOrChouIs(GodGroup::BiJie); },
     "  ◆比肩过多且为忌：夫妻不睦，家体失和，有桃色纠纷。\r\n"},
    {28, [](const ChartTerms& t) { return t.BranchIs(kDay, GodGroup::BiJie) && t.BranchIsJiChou(kDay); },
     "  ◆日支比劫为忌，迟婚或再婚。\r\n"},
    {29,
     [](const ChartTerms& t, int p) {
         return t.StemIs(p, TenGod::ZhengYin) && t.BranchIs(p, TenGod::PianCai) && t.BranchIsXiYong(p);
     },
     "  ★正印坐偏财为喜用，事业繁忙，家庭圆满。\r\n", 'A'},
    {29, [](const ChartTerms& t, int p) { return t.StemAndBranchAre(p, TenGod::BiJian, TenGod::JieCai) && !t.StemIsXiYong(p); },
     "  ◆比肩、劫财同柱：夫妻多抱怨、争执。\r\n", 'A'},
    {29,
     [](const ChartTerms& t, int p) {
         // A 正财 stem fires this only when that same stem is unfavourable and the officer group is
         // strong.
         return t.StemIs(p, TenGod::ZhengCai) && t.StemIsJiChou(p) && t.Strong(GodGroup::GuanSha);
     },
     "  ◆有正财为忌，且官杀旺，妻必厌夫，夫怕妻。\r\n", 'A'},
    {29,
     [](const ChartTerms& t, int p) {
         return t.StemIs(p, TenGod::ShangGuan) && t.Carries(p, kStarKongWang) && !t.HasReleasingRelation(p);
     },
     "  ◆伤官逢空亡，子孤或婚变再婚。\r\n", 'A'},
    {30,
     [](const ChartTerms& t) {
         // Counts pillars, not gods. A pillar with 劫财 in both stem and branch counts once, so
         // three pillars are needed.
         return t.PillarsWhere([&](int p) { return t.StemIs(p, TenGod::JieCai) || t.BranchIs(p, TenGod::JieCai); }) >= 3;
     },
     "  ◆劫财三柱以上者，男女皆属晚婚，而后发生色情灾变，凶兆。\r\n"},
    {31, [](const ChartTerms& t) { return t.StemAndBranchAre(kMonth, TenGod::BiJian, TenGod::JieCai); },
     "  ◆生月比肩、劫财同一柱者，夫妻仇视。\r\n"},
    {32,
     [](const ChartTerms& t) {
         // The guard keeps the divisor non-zero. The division is integer: 5 比劫 against 2 官杀 gives
         // 2 and fires, while 5 against 3 gives 1 and does not.
         return t.VisibleCount(GodGroup::GuanSha) >= 1 &&
                t.VisibleCount(GodGroup::BiJie) / t.VisibleCount(GodGroup::GuanSha) >= 2;
     },
     "  ◆比肩多于官杀，如呈三比一，二比一，夫妻无情。\r\n"},
    {33, [](const ChartTerms& t) { return t.VisibleCount(GodGroup::BiJie) >= 6; },
     "  ◆四柱全是比劫，独身不婚，男女皆同，老是童子童女。\r\n"},
    {34, [](const ChartTerms& t) { return t.PillarIn(kDay, {"壬午", "癸巳"}); },
     "  ◆壬午、癸巳两日生人，禄马同乡，早婚早子，平生吉祥。\r\n"},
    {35, [](const ChartTerms& t) { return t.PillarIn(kDay, {"甲戌", "乙亥"}); },
     "  ◆甲戌、乙亥两日生人，自坐空亡，皆主晚婚。\r\n"},
    {36, [](const ChartTerms& t) { return t.BranchIs(kDay, TenGod::PianYin) && t.StemCount(TenGod::PianYin) >= 1; },
     "  ◆日支偏印，原命局终又见偏印者，姻缘不佳，男不得贤妻，女不得佳婿。\r\n"},
    {37, [](const ChartTerms& t) { return t.CombiningStems() == 4; },
     "  ◆四个天干均相合，主再婚又生子。\r\n"},
    {38, [](const ChartTerms& t) { return t.BranchIs(kDay, TenGod::ShangGuan) && !t.BranchIsXiYong(kDay); },
     "  ◆伤官在日柱被妻子或丈夫轻视。\r\n"},
    {39,
     [](const ChartTerms& t) {
         // All five characters must appear at least once: 壬, 癸 and 乙 among the stems, 卯 and 酉
         // among the branches.
         return t.StemsIn("壬") >= 1 && t.StemsIn("癸") >= 1 && t.StemsIn("乙") >= 1 && t.BranchesIn("卯") >= 1 &&
                t.BranchesIn("酉") >= 1;
     },
     "  ◆柱有癸、乙、壬、卯、酉五字，多有男女奸情。\r\n"},
};

}  // namespace

// Each array converts to a span over its full length, so rules added to either array need no
// change here.
std::span<const ReadingRule> MarriageSayingsBeforeSpouseStar() { return kBeforeSpouseStar; }
std::span<const ReadingRule> MarriageSayingsAfterSpouseStar() { return kAfterSpouseStar; }

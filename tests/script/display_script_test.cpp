// The display script: the terms of the four pillars in 繁體 as Taiwan and
// Hong Kong books print them, conversion in pieces, kept names, the
// comparison of names across scripts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>

#include "engine/calendar/term_names.h"
#include "engine/script/display_script.h"
#include "engine/script/phrase_list.h"
#include "engine/script/script_setting.h"
#include "engine/base/ini_file.h"
#include "engine/symbols/symbols.h"

namespace {

using script::Script;

// Before each test, SetUp asserts that both traditional scripts report ready, and it streams the
// returned error text on failure; only the TEST_F cases below depend on this.
class DisplayScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // ASSERT_TRUE returns from SetUp on failure, so the Hong Kong check runs only once Taiwan
        // is ready, and both checks share one error string.
        ASSERT_TRUE(script::Ready(Script::HantTw, &error)) << error;
        ASSERT_TRUE(script::Ready(Script::HantHk, &error)) << error;
    }
};

TEST_F(DisplayScriptTest, TermsAsTraditionalBooksPrintThem) {
    // Entries with two initializers leave hongKong null, so Hong Kong is expected to match Taiwan;
    // 联系 is expected as 聯絡 in Taiwan and 聯繫 in Hong Kong, 克泄耗 as 剋洩耗 and 剋泄耗.
    struct Term {
        const char* simplified;
        const char* taiwan;
        const char* hongKong;  // nullptr: as in Taiwan
    } terms[] = {
        {"干支", "干支"}, {"天干", "天干"}, {"日干", "日干"}, {"月干见伤官", "月干見傷官"}, {"藏干", "藏干"},
        {"干合", "干合"}, {"地支", "地支"}, {"十神", "十神"}, {"神煞", "神煞"}, {"纳音", "納音"},
        {"五行", "五行"}, {"格局", "格局"}, {"婚配指数", "婚配指數"}, {"丑时", "丑時"},
        {"辰戌丑未", "辰戌丑未"}, {"相貌丑陋", "相貌醜陋"}, {"精明能干", "精明能幹"}, {"肌肤干燥", "肌膚乾燥"},
        {"皇后", "皇后"}, {"之后", "之後"}, {"头发", "頭髮"}, {"发生", "發生"}, {"口尖发美", "口尖髮美"},
        {"万年历", "萬年曆"}, {"农历", "農曆"}, {"历法", "曆法"}, {"经历", "經歷"},
        {"关系", "關係"}, {"系统", "系統"}, {"联系", "聯絡", "聯繫"}, {"公里", "公里"},
        {"时钟", "時鐘"}, {"钟表", "鐘錶"}, {"人云亦云", "人云亦云"}, {"云南", "雲南"},
        {"相冲", "相沖"}, {"驿马逢冲", "驛馬逢沖"}, {"冲动", "衝動"}, {"冲突", "衝突"},
        {"相克", "相剋"}, {"克夫克子", "剋夫剋子"}, {"克制自己", "克制自己"},
        {"半吉半凶", "半吉半凶"}, {"凶暴", "兇暴"}, {"眼大须长", "眼大鬚長"}, {"必须", "必須"},
        {"河洛图像", "河洛圖像"}, {"字库", "字庫"}, {"要找对象的人", "要找對象的人"},
        {"克泄耗", "剋洩耗", "剋泄耗"},
    };
    // Each simplified term is converted into both scripts, and the term itself is streamed so a
    // failure names it.
    for (const Term& t : terms) {
        EXPECT_EQ(script::Convert(t.simplified, Script::HantTw), t.taiwan) << t.simplified;
        EXPECT_EQ(script::Convert(t.simplified, Script::HantHk), t.hongKong ? t.hongKong : t.taiwan) << t.simplified;
    }
}

// Stream extraction splits on any run of whitespace, so doubled spaces produce no empty words and
// an empty string gives an empty vector.
std::vector<std::string> Words(const std::string& spaced) {
    std::istringstream in(spaced);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Every name of the symbol tables, converted one by one as the windows and
// the chart picture show them, reads the same in Taiwan and Hong Kong.
TEST_F(DisplayScriptTest, EveryNameOfTheSymbolTables) {
    // count says how many entries of names are read; the expected string must split into exactly
    // that many words.
    struct Table {
        const char* name;
        const char* const* names;
        int count;
        const char* expected;
    } tables[] = {
        {"stems", sym::kStemNames, 10, "癸 甲 乙 丙 丁 戊 己 庚 辛 壬"},
        {"branches", sym::kBranchNames, 12, "亥 子 丑 寅 卯 辰 巳 午 未 申 酉 戌"},
        {"elements", sym::kElementNames, 5, "水 木 火 土 金"},
        {"element codes", sym::kElementCodeNames, 10, "陰水 陽水 陰木 陽木 陰火 陽火 陰土 陽土 陰金 陽金"},
        {"ten gods", sym::kTenGodNames, 15,
         "比肩 劫財 食神 傷官 偏財 正財 七殺 正官 偏印 正印 比劫 食傷 財星 官殺 印梟"},
        {"ten gods short", sym::kTenGodShortNames, 10, "比 劫 食 傷 才 財 殺 官 梟 印"},
        {"growth stages", sym::kGrowthStageNames, 12, "長生 沐浴 冠帶 臨官 帝旺 衰 病 死 墓 絕 胎 養"},
        {"seasons", sym::kSeasonNames, 5, "旺 相 休 囚 死"},
        {"five gods", sym::kFiveGodNames, 5, "用神 喜神 忌神 仇神 閒神"},
        {"strength", sym::kStrengthNames, 7, "從旺 太弱 偏弱 平和 偏旺 太旺 從弱"},
        {"patterns", sym::kPatternNames, 10, "建祿 羊刃 食神 傷官 偏財 正財 七殺 正官 偏印 正印"},
        {"special patterns", sym::kSpecialPatternNames, 17,
         "曲直格 炎上格 稼穡格 從革格 潤下格 從財格 從殺格 從兒格 從強格 從旺格 半壁格 兩神成象格 "
         "甲己化土格 乙庚化金格 丙辛化水格 丁壬化木格 戊癸化火格"},
        {"na-yin", sym::kNayinNames, 30,
         "大海水 海中金 爐中火 大林木 路旁土 劍鋒金 山頭火 洞下水 城牆土 白蠟金 楊柳木 泉中水 屋上土 霹雷火 "
         "松柏木 長流水 沙中金 山下火 平地木 壁上土 金箔金 佛燈火 天河水 大驛土 釵釧金 桑松木 大溪水 沙中土 "
         "天上火 石榴木"},
        {"animals", sym::kAnimalNames, 12, "豬 鼠 牛 虎 兔 龍 蛇 馬 羊 猴 雞 狗"},
        {"zodiac", sym::kZodiacSignNames, 12, "白羊 金牛 雙子 巨蟹 獅子 處女 天秤 天蠍 人馬 摩羯 寶瓶 雙魚"},
        {"solar terms", kSolarTermNames, 24,
         "冬至 小寒 大寒 立春 雨水 驚蟄 春分 清明 穀雨 立夏 小滿 芒種 夏至 小暑 大暑 立秋 處暑 白露 秋分 寒露 "
         "霜降 立冬 小雪 大雪"},
    };
    for (const Table& t : tables) {
        const std::vector<std::string> expected = Words(t.expected);
        // ASSERT stops this test before expected[i] could index past the end when the expected
        // string holds fewer words than count.
        ASSERT_EQ(static_cast<int>(expected.size()), t.count) << t.name;
        for (int i = 0; i < t.count; ++i)
            for (Script s : {Script::HantTw, Script::HantHk})
                EXPECT_EQ(script::Convert(t.names[i], s), expected[i]) << t.name << " " << t.names[i];
    }
    // The spirit stars (神煞) are named in the report's text.
    const std::vector<std::string> stars = Words(
        "羊刃 桃花 咸池 驿马 华盖 禄神 空亡 金神 魁罡 太极 将星 文昌 天乙 劫煞 灾煞 学堂 词馆 天德 月德 孤辰 "
        "寡宿 德秀 拱禄 勾煞 绞煞 亡神 大耗 十恶大败 四废 孤鸾 童子");
    // Parallel to stars: the i-th word here is the expected conversion of the i-th simplified star
    // name, so both lists must keep the same order.
    const std::vector<std::string> starsTraditional = Words(
        "羊刃 桃花 咸池 驛馬 華蓋 祿神 空亡 金神 魁罡 太極 將星 文昌 天乙 劫煞 災煞 學堂 詞館 天德 月德 孤辰 "
        "寡宿 德秀 拱祿 勾煞 絞煞 亡神 大耗 十惡大敗 四廢 孤鸞 童子");
    // The size check keeps the paired indexing below inside both vectors.
    ASSERT_EQ(stars.size(), starsTraditional.size());
    for (std::size_t i = 0; i < stars.size(); ++i)
        for (Script s : {Script::HantTw, Script::HantHk}) EXPECT_EQ(script::Convert(stars[i], s), starsTraditional[i]);
}

TEST_F(DisplayScriptTest, SimplifiedIsTheTextItself) {
    // Converting to Hans gives back the input unchanged, and ConvertKeeping with Hans leaves the
    // text as it is whatever names are kept.
    EXPECT_EQ(script::Convert("甲命八字：发", Script::Hans), "甲命八字：发");
    EXPECT_EQ(script::ConvertKeeping("发", Script::Hans, {"x"}), "发");
}

TEST_F(DisplayScriptTest, KeptNamesStayAsTyped) {
    // The kept name stays simplified while the rest converts, so 发生 after it still becomes 發生.
    EXPECT_EQ(script::ConvertKeeping("命主姓名:张发财，发生", Script::HantTw, {"张发财"}), "命主姓名:张发财，發生");
    // Two names that overlap, and a name that is not there.
    EXPECT_EQ(script::ConvertKeeping("张发财发", Script::HantHk, {"发财", "张发", "刘"}), "张发财發");
}

TEST_F(DisplayScriptTest, PiecesKeepTheirBoundariesWhenAPhraseChangesLength) {
    // Taiwan writes 用户 as 使用者: one character more.
    const std::string text = "甲用户乙\r\n丙用户丁";
    // Cut positions count characters of the source: 3 falls before 乙 and 4 before "\r". Map turns
    // a source position into one in the converted text. Each 用户 becomes 使用者, one character longer,
    // so 3 maps to 4, 4 to 5, position 6 (丙, the start of the second line) to 7, and the end 10 to
    // 12 after both growths.
    const script::PieceConversion converted(text, Script::HantTw, {3, 4});
    EXPECT_EQ(converted.Text(), "甲使用者乙\r\n丙使用者丁");
    EXPECT_EQ(converted.Map(0), 0);
    EXPECT_EQ(converted.Map(1), 0);   // not a cut: its piece's start
    EXPECT_EQ(converted.Map(3), 4);   // 乙
    EXPECT_EQ(converted.Map(4), 5);   // "\r"
    EXPECT_EQ(converted.Map(6), 7);   // the next line
    EXPECT_EQ(converted.Map(10), 12);  // the end
    // A cut inside a phrase parts it: each half is converted alone.
    EXPECT_EQ(script::PieceConversion("用户", Script::HantTw, {1}).Text(), "用戶");
}

TEST_F(DisplayScriptTest, NamesCompareAcrossScripts) {
    // Traditional input is brought to simplified, while simplified and ASCII text pass unchanged,
    // so a name typed in either script gives the same result.
    EXPECT_EQ(script::ToSimplified("張發財"), "张发财");
    EXPECT_EQ(script::ToSimplified("张发财"), "张发财");
    EXPECT_EQ(script::ToSimplified("abc 12"), "abc 12");
}

TEST_F(DisplayScriptTest, SurnamesKeepTheirOwnForms) {
    // Surnames in the first group are expected unchanged in Taiwan script, while 钟, 张, 叶 and 萧
    // convert; in Hans every surname is returned as given.
    struct {
        const char* simplified;
        const char* traditional;
    } surnames[] = {{"范", "范"}, {"余", "余"}, {"游", "游"}, {"岳", "岳"}, {"于", "于"},
                    {"钟", "鍾"}, {"张", "張"}, {"叶", "葉"}, {"萧", "蕭"}};
    for (const auto& s : surnames) {
        EXPECT_EQ(script::ConvertSurname(s.simplified, Script::HantTw), s.traditional) << s.simplified;
        EXPECT_EQ(script::ConvertSurname(s.simplified, Script::Hans), s.simplified);
    }
}

TEST(DisplayScriptNames, LocalesAndNames) {
    struct {
        const char* locale;
        Script script;
    } locales[] = {{"zh_TW.UTF-8", Script::HantTw}, {"zh_HK.UTF-8", Script::HantHk}, {"zh_MO", Script::HantHk},
                   {"zh-TW", Script::HantTw},       {"zh_CN.UTF-8", Script::Hans},   {"zh_SG.UTF-8", Script::Hans},
                   {"en_US.UTF-8", Script::Hans},   {"C", Script::Hans},             {"", Script::Hans}};
    // zh_TW and zh-TW give Taiwan, zh_HK and zh_MO give Hong Kong; zh_CN, zh_SG, en_US, C and the
    // empty locale all give Hans.
    for (const auto& l : locales) EXPECT_EQ(script::FromLocale(l.locale), l.script) << l.locale;
    // Name and FromName must round-trip for each script in kScripts, while the bare "hant" is
    // expected to convert to false.
    for (Script s : script::kScripts) EXPECT_EQ(script::FromName(script::Name(s)), s);
    EXPECT_FALSE(script::FromName("hant"));
}

TEST(DisplayScriptPhraseList, EveryPhraseOnce) {
    std::set<std::string_view> seen;
    // insert's second member is false on a repeat, and the duplicated simplified phrase is
    // streamed into the failure.
    for (const script::PhraseFix& fix : script::PhraseFixes())
        EXPECT_TRUE(seen.insert(fix.simplified).second) << fix.simplified;
}

}  // namespace

namespace {

TEST(DisplayScriptSetting, StoredOrFromTheLocale) {
    // An explicit script=hant-hk in the [set] section is expected to be returned as is.
    const IniDocument chosen = IniDocument::Parse("[set]\r\nscript=hant-hk\r\n");
    EXPECT_EQ(script::StoredScript(chosen), Script::HantHk);
    // LANG is saved here and restored at the end; LC_ALL and LC_MESSAGES are unset first so LANG
    // is the variable this test controls.
    const char* lang = std::getenv("LANG");
    const std::string saved = lang ? lang : "";
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::setenv("LANG", "zh_TW.UTF-8", 1);
    // A [set] section with no script key falls back to the locale, which LANG now makes Taiwan.
    EXPECT_EQ(script::StoredScript(IniDocument::Parse("[set]\r\nzishi=1\r\n")), Script::HantTw);
    // An unknown script value such as klingon also falls back to the locale instead of being
    // returned.
    EXPECT_EQ(script::StoredScript(IniDocument::Parse("[set]\r\nscript=klingon\r\n")), Script::HantTw);
    ::setenv("LANG", "zh_CN.UTF-8", 1);
    // An empty document under a zh_CN LANG gives Hans.
    EXPECT_EQ(script::StoredScript(IniDocument()), Script::Hans);
    if (lang) ::setenv("LANG", saved.c_str(), 1); else ::unsetenv("LANG");
}

}  // namespace

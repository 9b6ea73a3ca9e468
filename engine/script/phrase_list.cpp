#include "engine/script/phrase_list.h"

namespace script {

namespace {

constexpr PhraseFix kFixes[] = {
    // 丑 is the second earthly branch (丑時, 辰戌丑未), never 醜 "ugly";
    // the words that do mean ugly keep 醜.
    {"丑", "丑", ""},
    {"丑陋", "醜陋", ""},
    {"丑恶", "醜惡", ""},
    {"丑闻", "醜聞", ""},
    {"丑化", "醜化", ""},
    {"出丑", "出醜", ""},
    {"美丑", "美醜", ""},
    // 干 is the heavenly stem (天干, 月干, 藏干, 干合, 透干), never 幹 or 乾;
    // the words for "capable", "to do" and "dry" keep theirs.
    {"干", "干", ""},
    {"能干", "能幹", ""},
    {"才干", "才幹", ""},
    {"干练", "幹練", ""},
    {"干炼", "幹煉", ""},
    {"干一行", "幹一行", ""},
    {"敢干", "敢幹", ""},
    {"实干", "實幹", ""},
    {"骨干", "骨幹", ""},
    {"干部", "幹部", ""},
    {"干活", "幹活", ""},
    {"干劲", "幹勁", ""},
    {"干燥", "乾燥", ""},
    {"干净", "乾淨", ""},
    {"干枯", "乾枯", ""},
    {"干旱", "乾旱", ""},
    {"干脆", "乾脆", ""},
    // 克 of the five elements overcoming each other is 剋 (生剋, 相剋,
    // 剋夫, 刑剋), where OpenCC writes 克 or 剋 by the word; 克制 "to
    // restrain oneself" and the other words keep 克.
    {"克", "剋", ""},
    {"克制", "克制", ""},
    {"克服", "克服", ""},
    {"克己", "克己", ""},
    {"克勤克俭", "克勤克儉", ""},
    {"千克", "千克", ""},
    {"公克", "公克", ""},
    // 冲 of two branches clashing is 沖 (六沖, 相沖, 逢沖, 刑沖); the words
    // of rushing and impulse keep 衝.
    {"冲", "沖", ""},
    {"冲动", "衝動", ""},
    {"冲突", "衝突", ""},
    {"冲击", "衝擊", ""},
    {"冲破", "衝破", ""},
    {"冲刺", "衝刺", ""},
    {"冲锋", "衝鋒", ""},
    {"冲撞", "衝撞", ""},
    {"冲劲", "衝勁", ""},
    {"冲天", "衝天", ""},
    // 凶 "ill-omened" (吉凶, 半吉半凶, 遇凶反為吉) is 凶; 兇 is "fierce".
    {"凶", "凶", ""},
    {"凶暴", "兇暴", ""},
    {"凶狠", "兇狠", ""},
    {"凶恶", "兇惡", ""},
    {"凶残", "兇殘", ""},
    {"凶猛", "兇猛", ""},
    {"凶悍", "兇悍", ""},
    {"凶手", "兇手", ""},
    // The looks of a person: hair, beard and face.
    {"发美", "髮美", ""},
    {"须长", "鬚長", ""},
    {"面肥", "面肥", ""},
    // 敦厚朴实 is "honest and plain", not the herb 厚朴.
    {"厚朴实", "厚樸實", ""},
    // 贪脏 is the common miswriting of 贪赃 "taking bribes".
    {"贪脏", "貪贓", ""},
    // Taiwan's computer words where the program means something else: the
    // He Tu and Luo Shu diagrams, the stroke table, a partner to marry.
    {"河洛图像", "河洛圖像", ""},
    {"字库", "字庫", ""},
    {"找对象", "找對象", ""},
    {"数据文件夹", "數據資料夾", "數據文件夾"},
};

constexpr SurnameForm kSurnames[] = {
    {"范", "范"}, {"余", "余"}, {"游", "游"}, {"岳", "岳"}, {"于", "于"}, {"钟", "鍾"},
};

}  // namespace

std::span<const PhraseFix> PhraseFixes() { return kFixes; }
std::span<const SurnameForm> SurnameForms() { return kSurnames; }

}  // namespace script

// The named values of the chart's small cycles: elements, ten gods and their
// groups, the five gods, the strength classes, the growth stages, the seasonal
// states and the favour of a stem or branch. Each is numbered as the records
// hold it and as the name tables of symbols.h list it (sym::Name gives the
// name), so that a value is stored as one byte and read by its name.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

// 五行, each generating the next: 水 木 火 土 金.
enum class Element : uint8_t { Water, Wood, Fire, Earth, Metal };

// 十神, what a stem is to the day master. `None` stands for the day stem
// itself and for an empty hidden-stem slot.
enum class TenGod : uint8_t {
    BiJian,     // 比肩
    JieCai,     // 劫财
    ShiShen,    // 食神
    ShangGuan,  // 伤官
    PianCai,    // 偏财
    ZhengCai,   // 正财
    QiSha,      // 七杀
    ZhengGuan,  // 正官
    PianYin,    // 偏印
    ZhengYin,   // 正印
    None = 255,
};

// The groups of the ten gods, two gods each, in the order of the gods.
enum class GodGroup : uint8_t {
    BiJie,     // 比劫
    ShiShang,  // 食伤
    CaiXing,   // 财星
    GuanSha,   // 官杀
    YinXiao,   // 印枭
    None = 255,
};

// The five gods of a chart, each one of the groups.
enum class FiveGod : uint8_t { YongShen, XiShen, JiShen, ChouShen, XianShen };  // 用 喜 忌 仇 闲

// The day master's strength class.
enum class StrengthClass : uint8_t {
    CongWang,  // 从旺
    TaiRuo,    // 太弱
    PianRuo,   // 偏弱
    PingHe,    // 平和
    PianWang,  // 偏旺
    TaiWang,   // 太旺
    CongRuo,   // 从弱
};

// 十二长生: the growth stage of a stem on a branch.
enum class GrowthStage : uint8_t {
    ChangSheng,  // 长生
    MuYu,        // 沐浴
    GuanDai,     // 冠带
    LinGuan,     // 临官
    DiWang,      // 帝旺
    Shuai,       // 衰
    Bing,        // 病
    Si,          // 死
    Mu,          // 墓
    Jue,         // 绝
    Tai,         // 胎
    Yang,        // 养
};

// The seasonal state of an element in the month: 旺 相 休 囚 死.
enum class Season : uint8_t { Wang, Xiang, Xiu, Qiu, Si };

// How a stem or branch stands to the five gods: its group is the 用 or 喜
// group (喜用), the 忌 or 仇 group (忌仇), or neither (闲神, the day stem).
enum class Favour : uint8_t { XiYong, JiChou, Neither };

// The number of a named value, to index the tables and counts with.
template <class E>
    requires std::is_enum_v<E>
constexpr int Index(E value) {
    return std::to_underlying(value);
}

// The group of a ten god; None for None.
constexpr GodGroup GroupOf(TenGod god) {
    return god == TenGod::None ? GodGroup::None : static_cast<GodGroup>(Index(god) / 2);
}

// The element of a group for a day master of element `day`: 比劫 its own,
// 食伤 the one it generates, 财星 the one it controls, 官杀 the one that
// controls it, 印枭 the one that generates it; and back.
constexpr Element ElementOfGroup(GodGroup group, Element day) {
    return static_cast<Element>((Index(day) + Index(group)) % 5);
}
constexpr GodGroup GroupOfElement(Element element, Element day) {
    return static_cast<GodGroup>((Index(element) - Index(day) + 5) % 5);
}

/*
 * Turns a Choice into what people read. Lines builds one table, captions first, that both
 * ListAsText and ListAsCsv render, so the two differ only in separators, line ends and the BOM;
 * RowCells gives each day's cells and the small text helpers fill them. With `all`, the table
 * gains a last column of the rules each day breaks.
 */
#include "tools/wedding/text.h"

#include "engine/base/text_format.h"
#include "engine/calendar/lunar_text.h"
#include "engine/symbols/symbols.h"

namespace wedding {

namespace {

// The separator goes only between parts; an empty vector gives an empty string.
std::string Joined(const std::vector<std::string>& parts, const char* separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? separator : "") + parts[i];
    return out;
}

// The marks beside the 黄道 column, which shows that one.
std::string MarksCell(uint32_t marks) { return Joined(MarkTexts(marks & ~kHuangDao), " "); }

std::string HoursCell(const std::vector<int>& hours) {
    std::vector<std::string> texts;
    for (int h : hours) texts.push_back(HourText(h));
    return Joined(texts, " ");
}

const char* kReasonsCaption = "不选的缘由";

// The caption line and a line per day: the offered days best first, or with
// `all` every day in date order with the rules it breaks.
std::vector<std::vector<std::string>> Lines(CYiDate& cal, const Choice& choice, bool all) {
    std::vector<std::vector<std::string>> lines{ColumnCaptions()};
    if (!all) {
        for (int i : choice.ranked) lines.push_back(RowCells(cal, choice.days[i]));
        return lines;
    }
    // The caption line is still the only line, so back() adds the reasons caption to it; each row
    // below gets the matching cell.
    lines.back().push_back(kReasonsCaption);
    for (const Verdict& v : choice.days) {
        lines.push_back(RowCells(cal, v));
        lines.back().push_back(Joined(RuleTexts(v.broken), "、"));
    }
    return lines;
}

}  // namespace

std::vector<std::string> ColumnCaptions() {
    return {"名次", "公历", "农历", "日柱", "月份", "黄道", "吉项", "吉时"};
}

// The cells must stay in ColumnCaptions' order; rank 0 (a day not offered) leaves the first cell
// empty, and the month cell reads like "大利月".
std::vector<std::string> RowCells(CYiDate& cal, const Verdict& v) {
    return {v.rank ? std::to_string(v.rank) : std::string(),
            DateText(v.day.date) + " " + WeekdayText(v.day.weekday),
            LunarText(cal, v.day),
            sym::PillarName(v.day.dayPillar),
            std::string(BrideMonthName(v.month)) + "月",
            GodText(v.god),
            MarksCell(v.marks),
            HoursCell(v.hours)};
}

std::string DateText(const CalDate& date) { return Format("%04d-%02d-%02d", date.year, date.month, date.day); }

std::string WeekdayText(int weekday) { return std::string("周") + sym::kWeekdayNames[weekday]; }

std::string LunarText(CYiDate& cal, const DayFacts& day) { return LunarMonthDayText(cal, day.lunar, day.leapMonth); }

std::string GodText(int god) { return std::string(GodName(god)) + (IsHuangDao(god) ? "黄道" : "黑道"); }

// %zu because ranked.size() is a size_t.
std::string SummaryLine(const Choice& choice) {
    return Format("共%d天，黄历宜嫁娶%d天，适合这对新人%zu天", choice.examined, choice.almanacDays,
                  choice.ranked.size());
}

std::string VerdictLine(const Verdict& v) {
    const std::string date = DateText(v.day.date) + " ";
    // Offered means no broken bits, so a day shows either its rank or at least one reason.
    if (v.Offered()) return date + Format("名列第%d", v.rank);
    return date + "不选：" + Joined(RuleTexts(v.broken), "、");
}

std::string ListAsText(CYiDate& cal, const Choice& choice, bool all) {
    // One tab between cells keeps the columns of an empty cell.
    std::string out;
    for (const std::vector<std::string>& line : Lines(cal, choice, all)) out += Joined(line, "\t") + "\r\n";
    return out + SummaryLine(choice) + "\r\n";
}

std::string ListAsCsv(CYiDate& cal, const Choice& choice, bool all) {
    std::string out(kUtf8Bom);
    for (const std::vector<std::string>& line : Lines(cal, choice, all)) out += CsvLine(line);
    // The summary follows the table as a one-cell line.
    return out + CsvLine({SummaryLine(choice)});
}

}  // namespace wedding

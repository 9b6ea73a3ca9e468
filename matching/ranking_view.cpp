/*
 * Turns a RankingResult into the list that users see. FilteredRows picks and numbers the rows.
 * RowCells gives each row eleven cells in the order of ColumnCaptions, using the short texts of
 * its findings. ListAsCsv and ListAsText join the captions, the rows and SummaryLine. Rows point
 * into result.ranked and result.unchartable, so the result must outlive the rows and stay
 * unchanged while they are used.
 */
#include "matching/ranking_view.h"

#include "engine/base/gbk_codec.h"
#include "engine/base/text_format.h"

namespace matching {

namespace {

bool Passes(const Candidate& c, const RankingFilter& filter) {
    int year = DisplayYear(c.birth.year);
    if (year < filter.fromYear || year > filter.toYear) return false;
    return filter.category.empty() || CategoryText(c) == filter.category;
}

}  // namespace

std::vector<RankingRow> FilteredRows(const RankingResult& result, const RankingFilter& filter) {
    std::vector<RankingRow> rows;
    int rank = 0;
    for (const Candidate& c : result.ranked) {
        // top bounds only the ranked rows, and the unchartable rows appended below are not counted
        // against it.
        if (filter.top && rows.size() >= filter.top) break;
        // The index is compared as it is shown, truncated: 79.9 shows 79 and fails a minimum of
        // 80. Rank counts only the rows that pass, so it runs 1, 2, 3 within the filtered list.
        if (ShownIndex(c) < filter.minIndex || !Passes(c, filter)) continue;
        rows.push_back({++rank, &c});
    }
    // Unchartable persons have no index, so any minimum above zero leaves them out.
    if (filter.minIndex > 0) return rows;
    for (const Candidate& c : result.unchartable)
        if (Passes(c, filter)) rows.push_back({0, &c});
    return rows;
}

int ShownIndex(const Candidate& c) { return static_cast<int>(c.index); }

std::string NameText(const BirthData& b) { return gbk::ReadField(b.name); }
std::string SexText(const BirthData& b) { return b.male ? "男" : "女"; }

std::string BirthText(const BirthData& b) {
    // 闰 is written only for a lunar date; a leap flag on a solar date is not shown.
    std::string month = Format(b.lunar && b.leap ? "闰%02d" : "%02d", static_cast<int>(b.month));
    return Format("%s%d-%s-%02d %02d:%02d", b.lunar ? "农历" : "", DisplayYear(b.year), month.c_str(),
                  static_cast<int>(b.day), static_cast<int>(b.hour), static_cast<int>(b.minute));
}

std::string CategoryText(const Candidate& c) { return gbk::ReadField(c.category); }

std::string CaseText(const Candidate& c) { return std::to_string(c.number) + (c.side == 0 ? "甲命" : "乙命"); }

std::string YearPillarsText(const PairFacts& f) {
    // The verdicts of the comparison's year-pillar line.
    switch (f.yearBranches) {
        // Code 2 reads 天合地合 when yearStems is 0 or more, and 相合 otherwise. -1 and any code not
        // listed read 无害.
        case 2: return f.yearStems >= 0 ? "天合地合" : "相合";
        case 1: return "相冲";
        case 0:
        case 3:
        case 5: return "刑害";
        default: return "无害";
    }
}

std::string DayPillarsText(const PairFacts& f) {
    static const char* const kBranches[6] = {"支自刑", "支冲", "支合", "支害", "支半合", "支刑"};
    std::string text = f.dayStems >= 0 ? "干合" : "";
    // A code of -1, or one past the table, adds nothing, and with no stem match either the text is
    // 无. Stems 0 with branches 1 give 干合支冲.
    if (f.dayBranches >= 0 && f.dayBranches < 6) text += kBranches[f.dayBranches];
    return text.empty() ? "无" : text;
}

// 生助 when at least half of the four pairs are in harmony: 2 gives 2 ≥ 2, so 生助, while 1 gives 1 ≥
// 3, so 克害.
std::string UsefulGodsText(const PairFacts& f) { return f.harmonious >= 4 - f.harmonious ? "生助" : "克害"; }

std::string NineStarsText(const PairFacts& f) { return f.nineStars ? f.nineStars : ""; }

std::string SummaryLine(const RankingResult& r) {
    std::string line = Format("共比较%d人，无法排盘%d人，重复%d人只计一次，跳过已删除案例%d个、损坏记录%d个", r.compared,
                              static_cast<int>(r.unchartable.size()), r.duplicates, r.deleted, r.damaged);
    return r.cancelled ? line + "（已取消，排行不完整）" : line;
}

std::vector<std::string> ColumnCaptions() {
    return {"名次", "婚配指数", "姓名", "性别", "出生时间", "类别", "案例", "生年", "日柱", "喜用神", "九星"};
}

std::vector<std::string> RowCells(const RankingRow& row) {
    const Candidate& c = *row.candidate;
    // An unchartable row still has eleven cells: 无法排盘 stands in the rank column, and the index and
    // the four finding cells are empty.
    if (!c.charted)
        return {"无法排盘", "", NameText(c.birth), SexText(c.birth), BirthText(c.birth), CategoryText(c), CaseText(c),
                "", "", "", ""};
    return {std::to_string(row.rank), std::to_string(ShownIndex(c)), NameText(c.birth), SexText(c.birth), BirthText(c.birth),
            CategoryText(c), CaseText(c), YearPillarsText(c.facts), DayPillarsText(c.facts), UsefulGodsText(c.facts),
            NineStarsText(c.facts)};
}

std::string ListAsCsv(const std::vector<RankingRow>& rows, const RankingResult& result) {
    std::string out(kUtf8Bom);
    out += CsvLine(ColumnCaptions());
    for (const RankingRow& row : rows) out += CsvLine(RowCells(row));
    // The summary is written as one cell after the rows, not split into the columns.
    out += CsvCell(SummaryLine(result)) + "\r\n";
    return out;
}

std::string ListAsText(const std::vector<RankingRow>& rows, const RankingResult& result) {
    // One tab between cells keeps the columns of an empty cell.
    std::string out;
    auto line = [&](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) out += (i ? "\t" : "") + cells[i];
        out += "\r\n";
    };
    line(ColumnCaptions());
    for (const RankingRow& row : rows) line(RowCells(row));
    out += SummaryLine(result) + "\r\n";
    return out;
}

}  // namespace matching

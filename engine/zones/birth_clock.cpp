/*
 * Turns an entered birth time into the moment it denotes and into 北京时间 by having clockzone read it
 * in a zone, and writes the notes a report shows about that reading. CorrectedClock serves places
 * at home and fills the result only for Unique and Repeated readings. AbroadClock can also read
 * the zone's standard time or local mean time, and fills localStandard. Both begin from
 * UncorrectedClock, so any field they leave alone holds the entered time with offset 480. The text
 * functions take a finished BirthClock and read its kind, offsets and shift.
 */
#include "engine/zones/birth_clock.h"

#include <cstdlib>

#include "engine/base/text_format.h"
#include "engine/calendar/calendar_math.h"

using clockzone::ClockKind;

namespace {

bool SameDay(const CalDate& a, const CalDate& b) { return a.year == b.year && a.month == b.month && a.day == b.day; }

// "1小时", "30分钟", "1小时30分钟".
std::string DurationText(int minutes) {
    std::string t;
    // For example, 90 gives "1小时30分钟", 60 gives "1小时" and 0 gives an empty string.
    if (minutes >= 60) t += std::to_string(minutes / 60) + "小时";
    if (minutes % 60 != 0) t += std::to_string(minutes % 60) + "分钟";
    return t;
}

// The time of day, with the date in front when it is not the entered day.
std::string MomentText(const CalDate& d, const CalDate& entered) {
    std::string time = Format("%d时%d分", d.hour, d.minute);
    if (SameDay(d, entered)) return time;
    return Format("%d年%d月%d日", DisplayYear(d.year), d.month, d.day) + time;
}

std::string SkippedMessage(const CalDate& entered, const clockzone::ClockReading& r) {
    // The cause is told apart by the summer part after the skip, which ReadClock stores in
    // summerMinutes for a Skipped reading.
    return Format("%d年%d月%d日%d时%d分这个钟表时间当时并不存在：", DisplayYear(entered.year), entered.month,
                  entered.day, entered.hour, entered.minute) +
           (r.summerMinutes > 0 ? "那时开始实行夏令时，钟表拨快了" : "那时改换时区，钟表拨快了") +
           DurationText(r.shiftMinutes) + "。请核对出生时间。";
}

// The offset of local mean time at a longitude, as the time basis "地方时"
// counts it.
int LocalMeanOffset(float longitude) {
    return clockzone::kBeijingOffsetMinutes - calmath::LocalMeanMinutesBehind(longitude);
}

}  // namespace

bool BirthClock::Changed() const {
    // Only the date, hour and minute are compared.
    return !SameDay(entered, standard) || entered.hour != standard.hour || entered.minute != standard.minute;
}

BirthClock UncorrectedClock(const CalDate& entered) {
    BirthClock c;
    c.entered = c.standard = entered;
    return c;
}

bool CorrectedClock(std::string_view zone, const CalDate& entered, BirthClock& clock, std::string& error) {
    // Resetting first means that a false return, or a LocalMean or Unknown reading, leaves the
    // entered time as standard time, with offset 480 and utcMinutes 0.
    clock = UncorrectedClock(entered);
    clock.zone = zone;
    clock.corrected = true;
    const clockzone::ClockReading r = clockzone::ReadClock(zone, entered);
    clock.kind = r.kind;
    if (r.kind == ClockKind::Skipped) {
        error = SkippedMessage(entered, r);
        return false;
    }
    // LocalMean and Unknown fall through and return true with the entered time kept. Unlike in
    // AbroadClock, an unknown zone is not an error here.
    if (r.kind == ClockKind::Unique || r.kind == ClockKind::Repeated) {
        clock.utcMinutes = r.utcMinutes;
        clock.standard = clockzone::ClockAtOffset(r.utcMinutes, clockzone::kBeijingOffsetMinutes);
        clock.offsetMinutes = r.offsetMinutes;
        clock.summerMinutes = r.summerMinutes;
        clock.shiftMinutes = r.shiftMinutes;
    }
    return true;
}

bool AbroadClock(std::string_view zone, const CalDate& entered, bool clockTime, float longitude, BirthClock& clock,
                 std::string& error) {
    clock = UncorrectedClock(entered);
    clock.zone = zone;
    // This records whether the time was read as clock time or as standard time, and
    // AbroadClockText picks its wording from it.
    clock.corrected = clockTime;
    clock.abroad = true;
    clockzone::ClockReading r =
        clockTime ? clockzone::ReadClock(zone, entered) : clockzone::ReadStandardClock(zone, entered);
    clock.kind = r.kind;
    if (r.kind == ClockKind::Unknown) {
        error = "时间数据库里没有时区" + std::string(zone) + "，无法推算出生时刻。";
        return false;
    }
    if (r.kind == ClockKind::Skipped) {
        error = SkippedMessage(entered, r);
        return false;
    }
    // Before the zone kept a standard time, the offset comes from the birthplace's longitude and
    // there is no summer time. The moment is then the entered clock minutes less that offset.
    if (r.kind == ClockKind::LocalMean) {
        r.offsetMinutes = LocalMeanOffset(longitude);
        r.summerMinutes = 0;
        r.utcMinutes = clockzone::MinutesSinceEpoch(entered) - r.offsetMinutes;
    }
    clock.utcMinutes = r.utcMinutes;
    clock.offsetMinutes = r.offsetMinutes;
    clock.summerMinutes = r.summerMinutes;
    clock.shiftMinutes = r.shiftMinutes;
    clock.standard = clockzone::ClockAtOffset(r.utcMinutes, clockzone::kBeijingOffsetMinutes);
    // The summer part is removed: an offset of -240 with 60 minutes of summer time gives standard
    // time at -300, one hour behind the clock reading.
    clock.localStandard = clockzone::ClockAtOffset(r.utcMinutes, r.offsetMinutes - r.summerMinutes);
    return true;
}

std::string ClockNoteLine(const BirthClock& clock) {
    const bool repeated = clock.kind == ClockKind::Repeated;
    // A repeated time gets a note even when the time itself did not change, because its second
    // occurrence still has to be shown.
    if (!clock.Changed() && !repeated) return {};
    std::string why;
    if (clock.summerMinutes > 0) {
        why = "当时实行夏令时";
    } else {
        // For example, an offset of 540 gives ahead 60, written as 快1小时; an offset of 420 gives
        // 慢1小时.
        const int ahead = clock.offsetMinutes - clockzone::kBeijingOffsetMinutes;
        why = std::string("当时当地钟表比北京时间") + (ahead > 0 ? "快" : "慢") + DurationText(std::abs(ahead));
    }
    std::string t = "（" + why + "，已按北京时间 " + MomentText(clock.standard, clock.entered) + " 排盘";
    if (repeated) {
        // The second occurrence lies shiftMinutes later in universal time, so reading utcMinutes
        // plus the shift at offset 480 gives its 北京时间.
        const CalDate later =
            clockzone::ClockAtOffset(clock.utcMinutes + clock.shiftMinutes, clockzone::kBeijingOffsetMinutes);
        t += "；这个钟表时间当时出现了两次，以上按第一次，若是第二次，北京时间晚" + DurationText(clock.shiftMinutes) +
             "，为 " + MomentText(later, clock.entered);
    }
    return t + "）\r\n";
}

std::string AbroadClockText(const BirthClock& clock, const CalDate& lineDate) {
    const CalDate& e = clock.entered;
    std::string when = Format("%d时%02d分", e.hour, e.minute);
    // The date goes in front only when the entered day differs from the day on the report's date
    // line.
    if (!SameDay(e, lineDate)) when = Format("%d年%d月%d日", DisplayYear(e.year), e.month, e.day) + when;
    std::string t = "（" + clock.zone + (clock.corrected ? "，当地时间 " : "，当地标准时间 ") + when;
    // LocalMean is tested first because its wording stands in place of any mention of summer time.
    if (clock.kind == ClockKind::LocalMean)
        t += "，当时钟表用地方平时";
    else if (clock.summerMinutes > 0)
        t += "，夏令时";
    return t + "）";
}

std::string AbroadNoteLines(const BirthClock& clock, bool beijingTime) {
    std::string t;
    const CalDate& b = clock.standard;
    if (beijingTime)
        t += Format("（即北京时间 %d年%d月%d日%d时%d分）\r\n", DisplayYear(b.year), b.month, b.day, b.hour, b.minute);
    // The repeated-time line is added whether beijingTime is set or not.
    if (clock.kind == ClockKind::Repeated)
        t += "（这个钟表时间当时出现了两次，以上按第一次，若是第二次，则晚" + DurationText(clock.shiftMinutes) + "）\r\n";
    return t;
}

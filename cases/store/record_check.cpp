#include "cases/store/record_check.h"

#include <algorithm>

#include "cases/store/case_record.h"
#include "cases/store/little_endian.h"
#include "engine/calendar/years.h"

namespace {

bool IsFlag(unsigned char b) { return b <= 1; }

// GBK text up to its first NUL: ASCII, or a lead byte 0x81 … 0xFE followed
// by a trail byte 0x40 … 0xFE other than 0x7F.
bool IsGbkField(const unsigned char* p, std::size_t size) {
    for (std::size_t i = 0; i < size && p[i] != 0; ++i) {
        if (p[i] < 0x80) continue;
        if (p[i] == 0x80 || p[i] == 0xFF || i + 1 >= size) return false;
        const unsigned char trail = p[++i];
        if (trail < 0x40 || trail == 0x7F || trail == 0xFF) return false;
    }
    return true;
}

bool Within(int value, int low, int high) { return value >= low && value <= high; }

// A person's date; a date left all zero (a case saved without it) passes.
bool DateSound(const unsigned char* numbers) {
    using namespace caselayout;
    const int year = le::GetI16(numbers + kYear), month = le::GetI16(numbers + kMonth), day = le::GetI16(numbers + kDay);
    const int hour = le::GetI16(numbers + kHour), minute = le::GetI16(numbers + kMinute);
    if (!years::IsSupported(year) || !Within(hour, 0, 23) || !Within(minute, 0, 59)) return false;
    if (month == 0 && day == 0) return true;
    return Within(month, 1, 12) && Within(day, 1, 31);
}

bool FlagsSound(const unsigned char* numbers) {
    using namespace caselayout;
    return IsFlag(numbers[kLunar]) && IsFlag(numbers[kLeap]) && IsFlag(numbers[kMale]);
}

bool TextSound(const unsigned char* bytes, const caselayout::PersonFields& person) {
    return IsGbkField(bytes + person.name, caselayout::kNameSize) &&
           IsGbkField(bytes + person.place, caselayout::kPlaceSize);
}

// A slot that a store marked deleted when its file had lost it: every byte
// after the deleted flag is zero.
bool LostSlot(const unsigned char* bytes) {
    return bytes[caselayout::kDeleted] == 1 &&
           std::all_of(bytes + caselayout::kDeleted + 1, bytes + kCaseRecordSize, [](unsigned char b) { return b == 0; });
}

}  // namespace

std::string RecordDamage(const unsigned char* bytes) {
    using namespace caselayout;
    if (!IsFlag(bytes[kDeleted])) return "删除标志超出范围";
    if (LostSlot(bytes)) return {};
    for (const PersonFields& person : {kPersonA, kPersonB}) {
        if (!FlagsSound(bytes + person.numbers)) return "性别或历法标志超出范围";
        if (!DateSound(bytes + person.numbers)) return "日期超出范围";
    }
    if (!TextSound(bytes, kPersonA) || !TextSound(bytes, kPersonB) || !IsGbkField(bytes + kCategory, 15) ||
        !IsGbkField(bytes + kNote, 1092))
        return "文字不是GBK";
    return {};
}

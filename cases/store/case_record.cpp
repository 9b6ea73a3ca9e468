/*
 * Converts a CaseRecord to and from its 1256-byte form on disk, using the offsets in caselayout
 * and the le helpers for integers and floats. EncodeCase and DecodeCase place the number, deleted
 * flag, category and note. They then run the person helpers once with kPersonA and once with
 * kPersonB, whose name, number block and place share one inner layout. Decoding sets each person's
 * `person` field to 0 or 1, since that field is not stored.
 */
#include "cases/store/case_record.h"

#include <cstring>

#include "cases/store/little_endian.h"
#include "engine/base/gbk_codec.h"

namespace {

using caselayout::PersonFields;

// The name field takes 12 bytes, its NUL included. A name of 12 bytes (a
// birth input holds one; the input boxes take 10) is cut on a character
// boundary so that its NUL fits; a shorter one goes with whatever follows
// its NUL, as read.
void EncodeName(const char (&name)[sizeof BirthData::name], unsigned char* out) {
    char* field = reinterpret_cast<char*>(out);
    // If there is a NUL within the 12 bytes, they are copied as they are, so a name read from disk
    // goes back byte for byte. Without one, the name goes through ReadField and WriteField into
    // the 12-byte field.
    if (std::memchr(name, '\0', caselayout::kNameSize))
        std::memcpy(field, name, caselayout::kNameSize);
    else
        gbk::WriteField(field, caselayout::kNameSize, gbk::ReadField(name));
}

void EncodePerson(const BirthData& p, const PersonFields& at, unsigned char* out) {
    EncodeName(p.name, out + at.name);
    unsigned char* n = out + at.numbers;
    le::PutI16(n + caselayout::kYear, p.year);
    le::PutI16(n + caselayout::kMonth, p.month);
    le::PutI16(n + caselayout::kDay, p.day);
    le::PutI16(n + caselayout::kHour, p.hour);
    le::PutI16(n + caselayout::kMinute, p.minute);
    // The three flags are single bytes. Offset 13 and offsets 18–19 of the number block are never
    // written and stay zero from EncodeCase's zeroed buffer.
    n[caselayout::kLunar] = p.lunar;
    n[caselayout::kLeap] = p.leap;
    n[caselayout::kMale] = p.male;
    le::PutI16(n + caselayout::kProvince, p.province);
    le::PutI16(n + caselayout::kCity, p.city);
    le::PutFloat(n + caselayout::kLongitude, p.longitude);
    le::PutFloat(n + caselayout::kLatitude, p.latitude);
    std::memcpy(out + at.place, p.place, caselayout::kPlaceSize);
}

BirthData DecodePerson(const unsigned char* in, const PersonFields& at, int person) {
    // Because the in-memory name is longer than 12 bytes and p starts zeroed, the copied name
    // always ends in a NUL. The place field has the same size on both sides.
    static_assert(sizeof BirthData::name > caselayout::kNameSize && sizeof BirthData::place == caselayout::kPlaceSize);
    BirthData p{};
    p.person = static_cast<uint8_t>(person);
    std::memcpy(p.name, in + at.name, caselayout::kNameSize);
    const unsigned char* n = in + at.numbers;
    p.year = le::GetI16(n + caselayout::kYear);
    p.month = le::GetI16(n + caselayout::kMonth);
    p.day = le::GetI16(n + caselayout::kDay);
    p.hour = le::GetI16(n + caselayout::kHour);
    p.minute = le::GetI16(n + caselayout::kMinute);
    p.lunar = n[caselayout::kLunar];
    p.leap = n[caselayout::kLeap];
    p.male = n[caselayout::kMale];
    p.province = le::GetI16(n + caselayout::kProvince);
    p.city = le::GetI16(n + caselayout::kCity);
    p.longitude = le::GetFloat(n + caselayout::kLongitude);
    p.latitude = le::GetFloat(n + caselayout::kLatitude);
    std::memcpy(p.place, in + at.place, caselayout::kPlaceSize);
    return p;
}

}  // namespace

CaseBytes EncodeCase(const CaseRecord& record) {
    // Value-initialised to zero, so bytes no field covers are written as zero.
    CaseBytes bytes{};
    unsigned char* out = bytes.data();
    le::PutI32(out + caselayout::kNumber, record.number);
    out[caselayout::kDeleted] = record.deleted;
    // The category and note are copied whole, padding included, so texts read and written back
    // keep every byte.
    std::memcpy(out + caselayout::kCategory, record.category, sizeof record.category);
    std::memcpy(out + caselayout::kNote, record.note, sizeof record.note);
    EncodePerson(record.a, caselayout::kPersonA, out);
    EncodePerson(record.b, caselayout::kPersonB, out);
    return bytes;
}

// bytes must point to at least kCaseRecordSize readable bytes; no length is checked here.
CaseRecord DecodeCase(const unsigned char* bytes) {
    CaseRecord record{};
    record.number = le::GetI32(bytes + caselayout::kNumber);
    record.deleted = bytes[caselayout::kDeleted];
    std::memcpy(record.category, bytes + caselayout::kCategory, sizeof record.category);
    std::memcpy(record.note, bytes + caselayout::kNote, sizeof record.note);
    // The last argument sets the in-memory `person`: 0 for 甲命, 1 for 乙命.
    record.a = DecodePerson(bytes, caselayout::kPersonA, 0);
    record.b = DecodePerson(bytes, caselayout::kPersonB, 1);
    return record;
}

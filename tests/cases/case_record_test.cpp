/*
 * Checks the 1256-byte case record and the 20-byte store header against layouts built by hand.
 * DecodeCase reads a record from raw bytes and EncodeCase writes it back, and the tests require
 * that round trip to give back every byte, stray bytes after a text's NUL and non-GBK bytes
 * included. Text fields hold GBK, are cut to fit with a NUL and are padded, while numbers sit
 * little-endian at fixed offsets. The header tests cover its encoding, the mapping from a slot
 * number to a data file and offset, and Trusted, which mends damaged counts before they are used.
 */
#include "cases/store/case_record.h"

#include <gtest/gtest.h>

#include <cstring>

#include "cases/store/store_layout.h"
#include "engine/base/gbk_codec.h"
#include "hand_built.h"

namespace {

// Between them the two people set every flag both ways, and the second has a BC year, so each flag
// value and a negative year are read at least once.
const handbuilt::Person kWife{"张丽", 1990, 5, 3, 12, 30, 1, 1, 0, 10, 2, 120.5f, 30.25f, "浙江-杭州"};
const handbuilt::Person kHusband{"欧阳明", -99, 12, 31, 23, 59, 0, 0, 1, 34, 0, 116.0f, 39.5f, "未知"};

std::string Bytes(const CaseBytes& b) { return std::string(reinterpret_cast<const char*>(b.data()), b.size()); }
CaseRecord Decoded(const std::string& raw) { return DecodeCase(reinterpret_cast<const unsigned char*>(raw.data())); }

// The note holds a CR LF pair, which has to come back byte for byte.
TEST(CaseRecord, ReadsEveryFieldOfARecordLaidOutByHand) {
    const std::string raw = handbuilt::Record(7, false, "同事", "第一行\r\n第二行", kWife, kHusband);
    CaseRecord r = DecodeCase(reinterpret_cast<const unsigned char*>(raw.data()));

    EXPECT_EQ(r.number, 7);
    EXPECT_EQ(r.deleted, 0);
    EXPECT_EQ(gbk::ReadField(r.category), "同事");
    EXPECT_EQ(gbk::ReadField(r.note), "第一行\r\n第二行");
    struct Check { const BirthData& got; const handbuilt::Person& want; };
    for (const Check& c : {Check{r.a, kWife}, Check{r.b, kHusband}}) {
        SCOPED_TRACE(c.want.name);
        EXPECT_EQ(gbk::ReadField(c.got.name), c.want.name);
        EXPECT_EQ(c.got.year, c.want.year);
        EXPECT_EQ(c.got.month, c.want.month);
        EXPECT_EQ(c.got.day, c.want.day);
        EXPECT_EQ(c.got.hour, c.want.hour);
        EXPECT_EQ(c.got.minute, c.want.minute);
        EXPECT_EQ(c.got.lunar, c.want.lunar);
        EXPECT_EQ(c.got.leap, c.want.leap);
        EXPECT_EQ(c.got.male, c.want.male);
        EXPECT_EQ(c.got.province, c.want.province);
        EXPECT_EQ(c.got.city, c.want.city);
        EXPECT_EQ(c.got.longitude, c.want.longitude);
        EXPECT_EQ(c.got.latitude, c.want.latitude);
        EXPECT_EQ(gbk::ReadField(c.got.place), c.want.place);
    }
    // Written back, the record is the same 1256 bytes.
    EXPECT_EQ(Bytes(EncodeCase(r)), raw);
}

TEST(CaseRecord, KeepsTheBytesOfTextFieldsAsStored) {
    // An earlier program may leave stray bytes after the NUL and bytes that
    // are not valid GBK; reading and writing back must not change them.
    std::string raw = handbuilt::Record(0, true, "类", "x", kWife, kHusband);
    // The name 张丽 takes the four GBK bytes from offset 5, so byte 9 is its NUL and byte 11 lies in
    // the padding after it.
    raw[5 + 4] = '\0';
    raw[5 + 6] = 'Z';           // after the name's NUL
    // The category 类 takes the two bytes at 17 and 18, so this overwrites the byte just after it.
    raw[17 + 2] = '\xFF';       // not GBK
    CaseRecord r = DecodeCase(reinterpret_cast<const unsigned char*>(raw.data()));
    EXPECT_EQ(r.deleted, 1);
    EXPECT_EQ(Bytes(EncodeCase(r)), raw);
}

TEST(CaseRecord, TextFieldsAreCutTerminatedAndPadded) {
    CaseRecord r{};
    std::memset(&r.a.name, 'Q', sizeof r.a.name);
    gbk::WriteField(r.a.name, "司马相如如意");  // 12 bytes: only five characters fit with the NUL
    gbk::WriteField(r.category, "一二三四五六七八");
    CaseBytes b = EncodeCase(r);
    // The Q fill left by the memset is gone: five characters take ten bytes, and the last two
    // bytes are NUL.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[5]), 12), gbk::FromUtf8("司马相如如") + '\0' + '\0');
    // The 15-byte category fits seven characters in 14 bytes plus the NUL, so the eighth is
    // dropped.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[17]), 15),
              gbk::FromUtf8("一二三四五六七") + '\0');
}

TEST(CaseRecord, NumbersAreLittleEndianAtTheirOffsets) {
    CaseRecord r{};
    r.number = 0x01020304;
    r.b.year = -2;
    r.b.longitude = 1.0f;  // 0x3F800000
    CaseBytes b = EncodeCase(r);
    EXPECT_EQ(handbuilt::GetLE(Bytes(b), 0, 4), 0x01020304u);
    // Minus 2 reads back as 0xFFFE, so 乙命's year at offset 1196 is a two's-complement 16-bit
    // value.
    EXPECT_EQ(handbuilt::GetLE(Bytes(b), 1196, 2), 0xFFFEu);
    // The longitude at 1216 holds the bit pattern of an IEEE single-precision float.
    EXPECT_EQ(handbuilt::GetLE(Bytes(b), 1216, 4), 0x3F800000u);
}

TEST(CaseRecord, TheBirthInputIsStoredAndReadBackAsTheSamePerson) {
    BirthData in{};
    in.person = 1;
    gbk::WriteField(in.name, "王五");
    in.year = 1980; in.month = 2; in.day = 29; in.hour = 7; in.minute = 5;
    in.lunar = 1; in.leap = 0; in.male = 1; in.province = 3; in.city = 4;
    in.longitude = 121.5f; in.latitude = 31.0f;
    gbk::WriteField(in.place, "上海-浦东");
    BirthData first = in;
    first.person = 0;
    gbk::WriteField(first.name, "司马相如");  // ten bytes, as many as the input box takes
    // -849 is the earliest stored year, the one years::Stored makes of a typed -850.
    first.year = -849;

    CaseRecord r{};
    r.a = first;
    r.b = in;
    // The two people differ in the person field, in name length and in the sign of the year, so a
    // field written into the wrong person's place would show.
    const CaseRecord back = DecodeCase(EncodeCase(r).data());
    EXPECT_EQ(back.a, first);
    EXPECT_EQ(back.b, in);
}

TEST(CaseRecord, StrayBytesAfterATextAreWrittenBackButAreNoPartOfThePerson) {
    const std::string clean = handbuilt::Record(3, false, "类", "x", kWife, kHusband);
    std::string stray = clean;
    stray[5 + 6] = 'Z';            // after 甲命's name "张丽" and its NUL
    stray[1224 + 8] = '\xB0';      // after 乙命's place "未知" and its NUL
    const CaseRecord read = Decoded(stray);
    // The decoded people compare equal to the clean ones even though the stray bytes are there,
    // and the encoding below still writes those bytes back.
    EXPECT_EQ(read.a, Decoded(clean).a);
    EXPECT_EQ(read.b, Decoded(clean).b);
    EXPECT_EQ(Bytes(EncodeCase(read)), stray);
}

TEST(StoreHeader, LayoutAndAddressing) {
    HeaderBytes fresh = EncodeHeader(FreshHeader(0));
    // A fresh store with no slots has no deleted slots, reuse off and one file.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(fresh.data()), 20), handbuilt::Header(0, 0, 0, 1));

    std::string raw = handbuilt::Header(123456, 31, 1, 3);
    StoreHeader h = DecodeHeader(reinterpret_cast<const unsigned char*>(raw.data()));
    EXPECT_EQ(h.slotCount, 123456);
    EXPECT_EQ(h.deletedCount, 31);
    EXPECT_EQ(h.reuse, 1);
    EXPECT_EQ(h.fileCount, 3);

    struct Case { int32_t slot; int file; off_t offset; };
    // Each file holds 50000 slots and only the first file carries the 20-byte header. So slot 1 is
    // at 20 + 1256 = 1276, slot 50000 starts file 1 at 0, and slot 100001 is the second slot of
    // file 2, at 1256.
    const Case cases[] = {{0, 0, 20}, {1, 0, 1276}, {49999, 0, 20 + 49999LL * 1256},
                          {50000, 1, 0}, {100001, 2, 1256}};
    for (const Case& c : cases) {
        SlotAddress at = AddressOf(c.slot);
        EXPECT_EQ(at.file, c.file) << c.slot;
        EXPECT_EQ(at.offset, c.offset) << c.slot;
    }
}

TEST(StoreHeader, DamagedCountsAreMendedForUse) {
    struct Case {
        StoreHeader raw;
        int32_t onDisk;
        StoreHeader want;
    };
    // The on-disk count takes the place of the slot count only when that count is negative or too
    // large to address; otherwise it is ignored, as 99 and 0 are here. The deleted count is
    // clamped to between 0 and the slot count, reuse is cleared when nothing is deleted, and the
    // file count is raised to what the slots need (60000 slots need two files).
    const Case cases[] = {
        {{0, 10, 3, 1, 1}, 99, {0, 10, 3, 1, 1}},          // sound: kept
        {{0, -5, -3, 1, -1}, 7, {0, 7, 0, 0, 1}},          // negative counts
        {{0, 60000, 70000, 0, 1}, 0, {0, 60000, 60000, 0, 2}},  // too many deleted, too few files
        {{0, 10, 0, 1, 1}, 0, {0, 10, 0, 0, 1}},           // reuse without deleted slots
        {{0, 2000000000, 0, 0, 5}, 3, {0, 3, 0, 0, 5}},    // beyond what 16-bit file counts address
    };
    for (const Case& c : cases) {
        StoreHeader h = Trusted(c.raw, c.onDisk);
        EXPECT_EQ(h.slotCount, c.want.slotCount) << c.raw.slotCount;
        EXPECT_EQ(h.deletedCount, c.want.deletedCount) << c.raw.slotCount;
        EXPECT_EQ(h.reuse, c.want.reuse) << c.raw.slotCount;
        EXPECT_EQ(h.fileCount, c.want.fileCount) << c.raw.slotCount;
    }
}

}  // namespace

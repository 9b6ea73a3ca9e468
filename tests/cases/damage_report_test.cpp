// A damaged store says so: slots its header counts that no file holds, data
// files that are no plain files, and slots whose fields no case can have are
// counted and named, never listed as cases and never written over.
#include <filesystem>
#include <functional>
#include <random>

#include "store_folder.h"

namespace {

namespace fs = std::filesystem;

// The fixed seed gives the same bytes on every run, so the expected report does not change between
// runs.
std::string Noise(std::size_t size) {
    std::mt19937 random(31);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

struct Damaged {
    const char* what;
    // Given the dat folder with its trailing slash, writes the damaged files into it.
    std::function<void(const std::string& dat)> make;
    // How many records the report counts as damaged or unread.
    int records;
    // Only the start of the report's first line is compared.
    std::string firstLine;
    // FoundNames output, "number:name " for each listed case, or empty when none is listed.
    std::string listed;
};

class DamageReportTest : public StoreFolderTest {
protected:
    // Three sound cases 甲0 … 甲2 with one field of case 1 spoiled.
    static std::string ThreeCasesWith(const std::function<void(std::string& record)>& spoil) {
        // The header counts three slots, none deleted, reuse off and one file.
        std::string bytes = handbuilt::Header(3, 0, 0, 1);
        for (int n = 0; n < 3; ++n) {
            CaseRecord r = MakeCase("甲" + std::to_string(n));
            r.number = n;
            std::string record = Raw(r);
            if (n == 1) spoil(record);
            bytes += record;
        }
        return bytes;
    }
};

TEST_F(DamageReportTest, DamageIsCountedNamedAndSkipped) {
    const std::vector<Damaged> stores = {
        {"a header counting slots no file holds (its cases are sound)",
         [](const std::string& dat) {
             std::string bytes = ThreeCasesWith([](std::string&) {});
             // Raises the slot count at offset 4 from 3 to 5, so two counted slots have no bytes
             // behind them.
             handbuilt::PutLE(bytes, 4, 5, 4);
             Write(dat + "bazi0.dat", bytes);
         },
         2, "dat/bazi0.dat 缺少文件头所记的 2 条记录", "0:甲0 1:甲1 2:甲2 "},
        {"a second data file that is a folder",
         [](const std::string& dat) {
             std::string bytes = handbuilt::Header(50002, 0, 0, 2) + std::string(50000 * 1256, '\0');
             // Byte 4 of each record is its deleted flag, so the first file lists nothing, and the
             // two slots the header counts beyond 50000 belong to bazi1.dat, which is a folder.
             for (int n = 0; n < 50000; ++n) bytes[20 + static_cast<std::size_t>(n) * 1256 + 4] = 1;
             Write(dat + "bazi0.dat", bytes);
             fs::create_directories(dat + "bazi1.dat");
         },
         2, "dat/bazi1.dat 不是普通文件（文件夹），其中 2 条记录未读取", ""},
        {"a data file that is a link to /dev/zero",
         [](const std::string& dat) {
             fs::remove(dat + "bazi0.dat");
             // A link to /dev/zero, which never ends, is reported and left unread, so no records
             // are counted.
             fs::create_symlink("/dev/zero", dat + "bazi0.dat");
         },
         0, "dat/bazi0.dat 不是普通文件（符号链接），未读取", ""},
        {"a date outside the calendar",
         [](const std::string& dat) {
             Write(dat + "bazi0.dat", ThreeCasesWith([](std::string& r) { handbuilt::PutLE(r, 32, 3000, 2); }));
         },
         1, "第 1 号记录：日期超出范围", "0:甲0 2:甲2 "},
        {"a sex byte out of range",
         [](const std::string& dat) { Write(dat + "bazi0.dat", ThreeCasesWith([](std::string& r) { r[44] = 7; })); },
         1, "第 1 号记录：性别或历法标志超出范围", "0:甲0 2:甲2 "},
        {"a name that is not GBK",
         [](const std::string& dat) {
             Write(dat + "bazi0.dat", ThreeCasesWith([](std::string& r) { r[5] = static_cast<char>(0x80); }));
         },
         1, "第 1 号记录：文字不是GBK", "0:甲0 2:甲2 "},
        {"records of random bytes",
         [](const std::string& dat) { Write(dat + "bazi0.dat", handbuilt::Header(40, 0, 0, 1) + Noise(40 * 1256)); },
         40, "第 0 号记录：", ""},
    };
    for (const Damaged& s : stores) {
        const std::string program = root_.Path(std::string("damaged")) + "/";
        // Each store is rebuilt from an empty folder, so no file of one store carries over into
        // the next.
        fs::remove_all(program);
        fs::create_directories(program + "dat");
        s.make(program + "dat/");
        // The bytes are kept only for a plain file, because reading through the /dev/zero link
        // would never end.
        const std::string before = fs::is_regular_file(program + "dat/bazi0.dat") && !fs::is_symlink(program + "dat/bazi0.dat")
                                       ? Bytes(program + "dat/bazi0.dat")
                                       : "";
        MDataBase store;
        // Opened read-only, so inspecting and listing the store cannot change it.
        store.Open(program, 0, MDataBase::Access::ReadOnly);
        const StoreDamage damage = store.Inspect();
        EXPECT_EQ(damage.records, s.records) << s.what;
        ASSERT_FALSE(damage.lines.empty()) << s.what;
        EXPECT_TRUE(damage.lines.front().starts_with(s.firstLine)) << s.what << ": " << damage.lines.front();
        EXPECT_EQ(FoundNames(store), s.listed) << s.what;

        // Nothing damaged is written over, by any change.
        MDataBase writer;
        writer.Open(program, 0);
        CaseRecord r = MakeCase("新");
        // Writes once aimed at slot 1 and twice with -1, and then deletes slot 1 and recategorises
        // slots 0 to 2, trying every kind of change on the damaged slot.
        for (int n = 0; n < 3; ++n) writer.WriteCase(n == 1 ? 1 : -1, r);
        writer.DeleteCase(1);
        const char category[15] = "改";
        writer.SetCategory({0, 1, 2}, category);
        // Where slot 1 is damaged, no change reaches it.
        const std::string after = Bytes(program + "dat/bazi0.dat");
        // Slot 1 is compared only where it is the damaged slot: in the stores that list 0 and 2
        // but not 1, and in the random store, where every slot is damaged.
        if (s.listed == "0:甲0 2:甲2 " || s.what == std::string("records of random bytes"))
            EXPECT_TRUE(after.compare(20 + 1256, 1256, before, 20 + 1256, 1256) == 0) << s.what;
    }
}

TEST_F(DamageReportTest, ADeletedSlotThatIsDamagedIsNeverReused) {
    // The header counts 31 slots with 30 deleted and reuse on.
    std::string bytes = handbuilt::Header(31, 30, 1, 1);
    for (int n = 0; n < 31; ++n) {
        CaseRecord r = MakeCase("甲" + std::to_string(n));
        r.number = n;
        r.deleted = n < 30 ? 1 : 0;
        std::string record = Raw(r);
        // Byte 44 is the sex byte, so 9 puts it out of range.
        if (n == 0) record[44] = 9;  // the lowest deleted slot, damaged
        bytes += record;
    }
    Write(DataPath(0), bytes);
    CaseRecord r = MakeCase("新");
    // The lowest deleted slot, 0, is damaged, so the new case goes into the next deleted slot, 1.
    EXPECT_EQ(store_.AddCase(r), 1);
    // Slot 0's bytes are still exactly as they were written.
    EXPECT_EQ(Bytes(DataPath(0)).substr(20, 1256), bytes.substr(20, 1256));
}

}  // namespace

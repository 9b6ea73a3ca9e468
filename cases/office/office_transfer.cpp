#include "cases/office/office_transfer.h"

#include <filesystem>
#include <fstream>

#include <pqxx/prepared_statement>
#include <pqxx/transaction_base>

#include "cases/category_list.h"
#include "cases/office/case_row.h"
#include "cases/store/data_file.h"
#include "cases/store/slot_scan.h"
#include "cases/store/store_layout.h"
#include "engine/base/file_util.h"
#include "engine/base/gbk_codec.h"

namespace fs = std::filesystem;

namespace office {

namespace {

// Thrown out of the scan when the user stops an import; the transaction is
// rolled back on the way out.
struct ImportStopped {};

int32_t SlotCount(const std::string& path) {
    unsigned char bytes[kStoreHeaderSize];
    DataFile file(path, DataFile::Mode::Read);
    if (!file.ReadFullAt(0, bytes, sizeof bytes)) return 0;
    return DecodeHeader(bytes).slotCount;
}

// The reports beside the chosen bazi0.dat: in its folder's bazi_f/ (an
// export folder), or in the program folder's bazi_f/ when it lies in dat/.
std::string ReportFolder(const fs::path& dataFolder) {
    std::error_code ec;
    if (!fs::is_directory(dataFolder / "bazi_f", ec) && dataFolder.filename() == "dat")
        return fileutil::Join(dataFolder.parent_path().string(), "bazi_f/");
    return fileutil::Join(dataFolder.string(), "bazi_f/");
}

// Inserts the imported cases many rows to a statement, which spares most of
// the round trips to the server.
class CaseInserter {
public:
    explicit CaseInserter(pqxx::transaction_base& tx) : tx_(tx) {}

    // The number, the case's own columns, the report.
    void Add(int32_t number, const CaseRecord& record, std::string report) {
        values_.push_back(std::to_string(number));
        for (std::string& v : CaseValues(record)) values_.push_back(std::move(v));
        values_.push_back(std::move(report));
        if (++rows_ == kRowsPerStatement) Flush();
    }

    void Flush() {
        if (rows_ == 0) return;
        std::string sql = "INSERT INTO marivo.cases (number, " + CaseColumns() + ", report) VALUES ";
        for (int k = 0; k < rows_; ++k) sql += (k ? ", (" : "(") + Placeholders(1 + k * kColumns, kColumns) + ")";
        tx_.exec_params(sql, pqxx::prepare::make_dynamic_params(values_));
        values_.clear();
        rows_ = 0;
    }

private:
    static constexpr int kRowsPerStatement = 200;
    const int kColumns = CaseColumnCount() + 2;
    pqxx::transaction_base& tx_;
    std::vector<std::string> values_;
    int rows_ = 0;
};

void ReplaceCategories(pqxx::transaction_base& tx, const std::string& iniPath) {
    if (!fileutil::Exists(iniPath)) return;
    const std::vector<std::string> names = ReadCategoryList(IniFile(iniPath), kMissingCategoryText);
    tx.exec("DELETE FROM marivo.categories");
    for (std::size_t k = 0; k < names.size(); ++k)
        tx.exec_params("INSERT INTO marivo.categories VALUES ($1, $2)", static_cast<int>(k + 1), names[k]);
}

}  // namespace

OfficeTransfer ImportFileLibrary(OfficeLibrary& library, const std::string& path,
                                 const filecopy::StopCheck& stopped, bool allowMissingReports) {
    OfficeTransfer result;
    result.status = MDataBase().CheckImportSource(path);
    if (result.status == TransferStatus::Partial && allowMissingReports) result.status = TransferStatus::Done;
    if (result.status != TransferStatus::Done) return result;
    const fs::path chosen(path);
    const fs::path dataFolder = chosen.has_parent_path() ? chosen.parent_path() : fs::path(".");
    const std::string folder = fileutil::Join(dataFolder.string(), "");
    const std::string reports = ReportFolder(dataFolder);
    const int32_t slots = SlotCount(path);

    OfficeTransfer counted;
    auto fill = [&](pqxx::transaction_base& tx) {
        counted = {};
        // Desks may go on reading; their saves wait until the import is in.
        tx.exec("LOCK TABLE marivo.cases IN EXCLUSIVE MODE");
        tx.exec("DELETE FROM marivo.cases");
        CaseInserter inserter(tx);
        ScanSlots(folder + "bazi", 0, slots, [&](int32_t slot, const unsigned char* bytes) {
            if (stopped && stopped()) throw ImportStopped{};
            const CaseRecord record = DecodeCase(bytes);
            if (record.deleted) return true;
            std::string report;
            if (fileutil::ReadAll(reports + std::to_string(slot) + ".rtf", report)) ++counted.reports;
            inserter.Add(slot, record, gbk::ToUtf8(report));
            ++counted.cases;
            return true;
        });
        inserter.Flush();
        // New cases continue after the slots the file library handed out.
        tx.exec_params("SELECT setval('marivo.case_number', $1, false)", slots);
        ReplaceCategories(tx, folder + "bzinit.ini");
        NotifyEverythingChanged(tx);
        return true;
    };
    try {
        if (!library.Transact(fill)) return {TransferStatus::Failed, 0, 0};
    } catch (const ImportStopped&) {
        return {TransferStatus::Stopped, 0, 0};
    }
    return counted;
}

OfficeTransfer ExportFileLibrary(OfficeLibrary& library, const std::string& folder) {
    // The cases are written into a file library of their own beside the
    // target, numbers kept, and that library is exported by the file
    // library's own export.
    std::string target = folder;
    while (target.size() > 1 && target.back() == '/') target.pop_back();
    const std::string staging = fileutil::UniqueSibling(target, "office-export");
    std::error_code ec;
    struct Cleanup {
        std::string path;
        ~Cleanup() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    } cleanup{staging};
    MDataBase store;
    if (!fs::create_directories(staging, ec) || !store.Open(staging, 0)) return {TransferStatus::Failed, 0, 0};

    OfficeTransfer result;
    std::vector<int> gaps;
    bool ok = true;
    const int streamed = library.StreamCases(SearchCriteria{}, [&](int number, const CaseRecord& record) {
        CaseRecord copy = record;
        // Numbers of deleted cases become deleted slots, so that every case
        // keeps its number.
        while (ok && store.CaseCount() < number) {
            CaseRecord gap{};
            const int n = store.AddCase(gap);
            ok = n >= 0;
            gaps.push_back(n);
        }
        ok = ok && store.AddCase(copy) == number;
        std::string report;
        if (ok && library.ReadReport(number, report) == Outcome::Done && !report.empty()) {
            std::ofstream out(store.ReportFile(number), std::ios::binary);
            out.write(report.data(), static_cast<std::streamsize>(report.size()));
            ok = static_cast<bool>(out);
            ++result.reports;
        }
        ++result.cases;
    });
    if (streamed < 0 || !ok || !store.DeleteCases(gaps)) return {TransferStatus::Failed, 0, 0};
    const TransferResult copied = store.ExportTo(folder);
    result.status = copied.status;
    return result;
}

}  // namespace office

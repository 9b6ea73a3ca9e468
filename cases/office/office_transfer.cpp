#include "cases/office/office_transfer.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include <pqxx/result>
#include <pqxx/stream_to>
#include <pqxx/transaction_base>

#include "cases/category_list.h"
#include "cases/office/case_row.h"
#include "cases/office/file_store_writer.h"
#include "cases/store/data_file.h"
#include "cases/store/slot_scan.h"
#include "cases/store/store_layout.h"
#include "engine/base/file_util.h"
#include "engine/base/gbk_codec.h"

namespace fs = std::filesystem;

namespace office {

namespace {

// Thrown out of the work when the user stops an import or export; the
// transaction is rolled back on the way out.
struct TransferStopped {};

// Writes a file of the staging folder: no flush to the disk, which the
// export's copy of the folder does.
bool StageFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Runs the work of an import or export as one transaction: Failed when the
// server failed, Stopped when the user stopped it.
TransferStatus InOneTransaction(OfficeLibrary& library, const std::function<bool(pqxx::transaction_base&)>& work) {
    try {
        return library.Transact(work) ? TransferStatus::Done : TransferStatus::Failed;
    } catch (const TransferStopped&) {
        return TransferStatus::Stopped;
    }
}

// Slots of an import between two reports of progress, and cases of an
// export read at a time.
constexpr int32_t kProgressStep = 2000;
constexpr int kExportBlock = 2000;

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

// Sends the imported cases to the server as one COPY, the fastest way in.
class CaseCopier {
public:
    explicit CaseCopier(pqxx::transaction_base& tx)
        : copy_(tx, "marivo.cases", std::vector<std::string>{"number, " + CaseColumns() + ", report"}) {}

    // The number, the case's own columns, the report.
    void Add(int32_t number, const CaseRecord& record, std::string report) {
        std::array<std::string, 1 + CaseColumnCount() + 1> row;
        row[0] = std::to_string(number);
        std::vector<std::string> values = CaseValues(record);
        std::move(values.begin(), values.end(), row.begin() + 1);
        row.back() = std::move(report);
        copy_ << row;
    }

    void Finish() { copy_.complete(); }

private:
    pqxx::stream_to copy_;
};

void ReplaceCategories(pqxx::transaction_base& tx, const std::string& iniPath) {
    if (!fileutil::Exists(iniPath)) return;
    const std::vector<std::string> names = ReadCategoryList(IniFile(iniPath), kMissingCategoryText);
    tx.exec("DELETE FROM marivo.categories");
    for (std::size_t k = 0; k < names.size(); ++k)
        tx.exec_params("INSERT INTO marivo.categories VALUES ($1, $2)", static_cast<int>(k + 1), names[k]);
}

}  // namespace

ImportCheck InspectFileLibrary(const std::string& path) {
    ImportCheck check = MDataBase().InspectImportSource(path);
    const fs::path chosen(path);
    const fs::path dataFolder = chosen.has_parent_path() ? chosen.parent_path() : fs::path(".");
    const std::string reports = ReportFolder(dataFolder);
    if (check.status != TransferStatus::Partial || !check.leftOut.empty() ||
        reports == fileutil::Join(dataFolder.string(), "bazi_f/"))
        return check;
    // A program folder: the reports missing beside dat/ may lie in its bazi_f/.
    std::erase_if(check.missing, [&reports](const std::string& name) {
        return fileutil::KindAt(reports + name.substr(std::string("bazi_f/").size())) == fileutil::FileKind::Regular;
    });
    if (check.missing.empty()) check.status = TransferStatus::Done;
    return check;
}

OfficeTransfer ImportFileLibrary(OfficeLibrary& library, const std::string& path, const filecopy::StopCheck& stopped,
                                 bool allowMissingReports, const TransferProgress& progress) {
    OfficeTransfer result;
    result.status = InspectFileLibrary(path).status;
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
        // The name indexes take their new entries in larger batches.
        tx.exec("SET LOCAL gin_pending_list_limit = '64MB'");
        CaseCopier copier(tx);
        ScanSlots(folder + "bazi", 0, slots, [&](int32_t slot, const unsigned char* bytes) {
            if (stopped && stopped()) throw TransferStopped{};
            if (progress && slot % kProgressStep == 0) progress(slot, slots);
            const CaseRecord record = DecodeCase(bytes);
            if (record.deleted) return true;
            std::string report;
            if (fileutil::ReadAll(reports + std::to_string(slot) + ".rtf", report)) ++counted.reports;
            copier.Add(slot, record, gbk::ToUtf8(report));
            ++counted.cases;
            return true;
        });
        copier.Finish();
        // New cases continue after the slots the file library handed out.
        tx.exec_params("SELECT setval('marivo.case_number', $1, false)", slots);
        ReplaceCategories(tx, folder + "bzinit.ini");
        NotifyEverythingChanged(tx);
        return true;
    };
    const TransferStatus status = InOneTransaction(library, fill);
    return status == TransferStatus::Done ? counted : OfficeTransfer{status, 0, 0};
}

OfficeTransfer ExportFileLibrary(OfficeLibrary& library, const std::string& folder, const filecopy::StopCheck& stopped,
                                 const TransferProgress& progress) {
    // The cases and reports are written into a file library of their own
    // beside the target, numbers kept, and that library is exported by the
    // file library's own export; the staging goes again however it ends.
    std::string target = folder;
    while (target.size() > 1 && target.back() == '/') target.pop_back();
    const std::string staging = fileutil::UniqueSibling(target, "office-export");
    struct Cleanup {
        std::string path;
        ~Cleanup() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    } cleanup{staging};
    std::error_code ec;
    if (!fs::create_directories(staging + "/dat", ec) || !fs::create_directories(staging + "/bazi_f", ec))
        return {TransferStatus::Failed, 0, 0};

    OfficeTransfer result;
    bool written = true;
    auto read = [&](pqxx::transaction_base& tx) {
        result = {};
        // One view of the library from the first block to the last.
        tx.exec("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ READ ONLY");
        const int total = tx.exec1("SELECT count(*) FROM marivo.cases")[0].as<int>();
        FileStoreWriter store(staging + "/dat/bazi");
        const std::string sql = "SELECT number, " + RecordColumns() +
                                ", coalesce(report, '') FROM marivo.cases WHERE number > $1 ORDER BY number LIMIT $2";
        for (int after = -1;;) {
            if (stopped && stopped()) throw TransferStopped{};
            if (progress) progress(result.cases, total);
            const pqxx::result block = tx.exec_params(sql, after, kExportBlock);
            for (const auto& row : block) {
                CaseRecord record = CaseFromRow(row, 1);
                record.number = after = row[0].as<int>();
                written = written && store.Add(record);
                ++result.cases;
                const pqxx::field report = row[1 + kRecordColumnCount];
                if (report.size() == 0) continue;
                written = written && StageFile(staging + "/bazi_f/" + std::to_string(after) + ".rtf",
                                               gbk::FromUtf8(report.c_str()));
                ++result.reports;
            }
            if (static_cast<int>(block.size()) < kExportBlock) break;
        }
        written = written && store.Finish();
        return true;
    };
    const TransferStatus status = InOneTransaction(library, read);
    if (status != TransferStatus::Done) return {status, 0, 0};
    MDataBase files;
    if (!written || !files.Open(staging + "/", 0)) return {TransferStatus::Failed, 0, 0};
    result.status = files.ExportTo(folder, stopped).status;
    if (result.status != TransferStatus::Done) result.cases = result.reports = 0;
    return result;
}

}  // namespace office

// STAND-IN until the library branch's LibraryPlace lands; replaced at its merge.
#include "cases/library/library_place.h"

#include "cases/library/file_case_library.h"
#include "cases/office/office_library.h"
#include "engine/base/ini_file.h"

namespace {

class Stand : public CaseLibrary {
public:
    LibraryResult<OpenedCase> Read(int) override { return Refused(LibraryError::Io); }
    LibraryResult<int> Add(CaseRecord&, const std::string&) override { return Refused(LibraryError::Io); }
    LibraryResult<int> Overwrite(int, const CaseRecord&, const std::string&, int) override {
        return Refused(LibraryError::Io);
    }
    LibraryResult<DeletedGroup> Delete(const std::vector<int>&) override { return Refused(LibraryError::Io); }
    LibraryResult<std::vector<RestoredCase>> Restore(const DeletedGroup&) override { return Refused(LibraryError::Io); }
    LibraryResult<void> SetCategory(const std::vector<int>&, const std::string&) override {
        return Refused(LibraryError::Io);
    }
    LibraryResult<std::vector<int>> Find(const SearchCriteria&) override { return Refused(LibraryError::Io); }
    LibraryResult<LibraryBlock> List(int, int, const SearchCriteria&, const LibraryVisitor&) override {
        return Refused(LibraryError::Io);
    }
    LibraryResult<StreamTally> Stream(const SearchCriteria&, const LibraryVisitor&) override {
        return Refused(LibraryError::Io);
    }
    LibraryResult<std::vector<std::string>> Categories() override { return Refused(LibraryError::Io); }
    LibraryResult<void> RewriteCategories(const std::vector<std::string>&) override {
        return Refused(LibraryError::Io);
    }
    int ChangeSocket() override { return -1; }
    std::vector<int> TakeChangedCases() override { return {}; }
};

class StandOffice : public Stand {
public:
    explicit StandOffice(std::string name) : name_(std::move(name)) {}
    std::string Name() const override { return name_; }
    LibraryResult<int> Count() override { return office.CaseCount(); }
    LibraryResult<OpenedCase> Read(int n) override {
        OpenedCase c;
        if (office.ReadCase(n, c.record, c.version) != office::Outcome::Done) return Refused(LibraryError::Missing);
        return c;
    }
    LibraryResult<int> Add(CaseRecord& r, const std::string& report) override {
        const int n = office.AddCase(r, report);
        if (n < 0) return Refused(LibraryError::Lost, office.LastError());
        return n;
    }
    LibraryResult<int> Overwrite(int n, const CaseRecord& r, const std::string& report, int version) override {
        if (office.OverwriteCase(n, r, report, version) != office::Outcome::Done)
            return Refused(LibraryError::ChangedElsewhere);
        return version;
    }
    int ChangeSocket() override { return office.ChangeSocket(); }
    std::vector<int> TakeChangedCases() override { return office.TakeChangedCases(); }
    office::OfficeLibrary office;

private:
    std::string name_;
};

}  // namespace

LibraryPlace ReadLibraryPlace(const IniDocument& settings) {
    LibraryPlace place;
    place.kind = settings.ReadString("library", "kind", "local") == "office" ? LibraryKind::Office : LibraryKind::Local;
    place.host = settings.ReadString("library", "host", "");
    place.port = settings.ReadInteger("library", "port", 5432);
    place.database = settings.ReadString("library", "database", "");
    place.user = settings.ReadString("library", "user", "");
    place.sslmode = settings.ReadString("library", "sslmode", "prefer");
    return place;
}

bool WriteLibraryPlace(IniFile& settings, const LibraryPlace& place) {
    return settings.WriteString("library", "kind", place.kind == LibraryKind::Office ? "office" : "local") &&
           settings.WriteString("library", "host", place.host) && settings.WriteInteger("library", "port", place.port) &&
           settings.WriteString("library", "database", place.database) &&
           settings.WriteString("library", "user", place.user) &&
           settings.WriteString("library", "sslmode", place.sslmode);
}

std::string LibraryPlaceName(const LibraryPlace& place) {
    return place.kind == LibraryKind::Local ? "本机命例库" : "办公室服务器 " + place.host + "/" + place.database;
}

std::string ConnectionString(const LibraryPlace& place, const std::string& password) {
    std::string s = "host='" + place.host + "' port=" + std::to_string(place.port) + " dbname='" + place.database +
                    "' sslmode=" + place.sslmode + " connect_timeout=10";
    if (!place.user.empty()) s += " user='" + place.user + "'";
    if (!password.empty()) s += " password='" + password + "'";
    return s;
}

LibraryResult<std::unique_ptr<CaseLibrary>> OpenLibrary(const LibraryPlace& place, const std::string& programFolder,
                                                        const std::string& password) {
    if (place.kind == LibraryKind::Local) {
        auto file = FileCaseLibrary::Open(programFolder);
        if (!file) return std::unexpected(file.error());
        return std::unique_ptr<CaseLibrary>(std::move(*file));
    }
    auto office = std::make_unique<StandOffice>(LibraryPlaceName(place));
    if (office->office.Open(ConnectionString(place, password))) return office;
    const std::string& e = office->office.LastError();
    if (e.find("no password supplied") != std::string::npos) return Refused(LibraryError::PasswordNeeded);
    if (e.find("password authentication failed") != std::string::npos) return Refused(LibraryError::LoginRefused, e);
    if (e.find("数据库中的命例库格式") != std::string::npos) return Refused(LibraryError::SchemaRefused, e);
    return Refused(LibraryError::Unreachable, e);
}

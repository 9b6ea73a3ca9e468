/*
 * Opens a library place, asking for a password when the server needs one, and keeps each password
 * that worked for the rest of the run, keyed by host, port, database and user. Every attempt runs
 * in a worker under a LongWork window that offers no cancel. The caller gets either the library or
 * the last failure.
 */
#include "app/library_place/library_opening.h"

#include "app/library_place/password_prompt.h"
#include "widgets/long_work.h"
#include "widgets/script/display_script.h"

std::string RunPasswords::Key(const LibraryPlace& place) {
    // A NUL cannot be part of any of the names.
    return place.host + '\0' + std::to_string(place.port) + '\0' + place.database + '\0' + place.user;
}

std::string RunPasswords::For(const LibraryPlace& place) const {
    const auto kept = passwords_.find(Key(place));
    // When no password is kept, the empty string is tried as is.
    return kept == passwords_.end() ? std::string() : kept->second;
}

void RunPasswords::Keep(const LibraryPlace& place, const std::string& password) { passwords_[Key(place)] = password; }

void RunPasswords::Forget(const LibraryPlace& place) { passwords_.erase(Key(place)); }

namespace {

LibraryResult<std::unique_ptr<CaseLibrary>> OpenWaiting(QWidget* parent, const LibraryPlace& place,
                                                        const std::string& programFolder,
                                                        const std::string& password) {
    // If the worker never assigns a result, the caller gets this Io failure.
    LibraryResult<std::unique_ptr<CaseLibrary>> opened = std::unexpected(LibraryFailure{LibraryError::Io, {}});
    LongWork work(parent, QStringLiteral("正在连接命例库……"), LongWork::Cancel::NotOffered);
    work.RunInWorker([&] { opened = OpenLibrary(place, programFolder, password); });
    return opened;
}

}  // namespace

LibraryResult<std::unique_ptr<CaseLibrary>> OpenPlace(QWidget* parent, const LibraryPlace& place,
                                                      const std::string& programFolder, RunPasswords& passwords) {
    const std::string kept = passwords.For(place);
    auto opened = OpenWaiting(parent, place, programFolder, kept);
    if (opened) return opened;
    const LibraryError error = opened.error().error;
    // A password kept from earlier in the run that the server now refuses
    // (changed meanwhile) is asked for anew, as a missing one is.
    const bool ask = error == LibraryError::PasswordNeeded || (error == LibraryError::LoginRefused && !kept.empty());
    if (!ask) return opened;
    // The password is forgotten before the prompt, so a cancelled prompt or a failed retry leaves
    // none kept.
    passwords.Forget(place);
    const auto typed = AskPassword(parent, QString::fromStdString(PlaceName(place)),
                                   QString::fromStdString(place.user));
    // A cancelled prompt returns the first attempt's failure.
    if (!typed) return opened;
    opened = OpenWaiting(parent, place, programFolder, *typed);
    // Only a password that opened the library is kept.
    if (opened) passwords.Keep(place, *typed);
    return opened;
}

QString ConnectedText(CaseLibrary& library) {
    const auto count = library.Count();
    const QString name = Typed(QString::fromStdString(library.Name()));
    // If the count fails, its failure text is shown in place of the connected line.
    if (!count) return QString::fromStdString(FailureText(count.error()));
    return QStringLiteral("已连接：%1，共有 %2 个命例。").arg(name).arg(*count);
}

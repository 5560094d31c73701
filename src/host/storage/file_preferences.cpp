/*
 * Serves every read from a map that is loaded whole on construction. SetString alters only that
 * map and notes the key; Commit then hands the noted texts to the writer as one batch. A text that
 * was set reaches the writer only through Commit, Flush or the destructor.
 */
#include "host/storage/file_preferences.h"

#include <utility>

namespace dogear {
namespace {

std::map<std::string, std::string> ReadAll(const std::filesystem::path& folder) {
    std::map<std::string, std::string> texts;
    std::error_code failure;
    for (std::filesystem::directory_iterator entry(folder, failure); entry != end(entry); entry.increment(failure)) {
        const std::string key = entry->path().filename();
        // Names with a leading dot are no preferences: Files::Replace keeps its drafts there, so
        // an interrupted write of "coins" can leave ".coins.new" behind.
        if (!key.starts_with('.')) texts[key] = Files::Read(entry->path());
    }
    // A folder that does not exist yet counts as empty.
    if (failure && failure != std::errc::no_such_file_or_directory) throw StorageError("read", folder, failure);
    return texts;
}

}  // namespace

FilePreferences::FilePreferences(std::filesystem::path folder)
    : folder(std::move(folder)), texts(ReadAll(this->folder)) {}

FilePreferences::~FilePreferences() {
    Flush();
}

std::string FilePreferences::GetString(const std::string& key) const {
    const auto found = texts.find(key);
    return found != texts.end() ? found->second : "";
}

void FilePreferences::SetString(const std::string& key, std::string text) {
    texts[key] = std::move(text);
    changedKeys.insert(key);
}

void FilePreferences::Commit() {
    writer.LogFailures();
    if (changedKeys.empty()) return;

    FileTexts files;
    // The set is emptied as the loop starts. A key set twice since the last commit is written
    // once, with its latest text.
    for (const auto& key : std::exchange(changedKeys, {})) files[folder / key] = texts[key];
    writer.Replace(std::move(files));
}

void FilePreferences::Flush() {
    Commit();
    writer.Flush();
}

}  // namespace dogear

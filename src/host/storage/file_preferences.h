#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "host/storage/disk_writer.h"
#include "platform/device/preferences.h"

namespace dogear {

/// Keeps each preference as the file FOLDER/KEY, holding its text as it is.
class FilePreferences final : public IPreferences {
public:
    /// Reads them all and writes nothing. Throws `StorageError` if one can't be read: taken for empty, it would be
    /// overwritten by a new game.
    explicit FilePreferences(std::filesystem::path folder);
    /// Flushes.
    ~FilePreferences() override;

    [[nodiscard]] std::string GetString(const std::string& key) const override;
    void SetString(const std::string& key, std::string text) override;
    void Commit() override;
    void Flush() override;
    [[nodiscard]] bool IsFailing() const override { return writer.IsFailing(); }
    /// See `DiskWriter::BusySeconds`.
    [[nodiscard]] double WriterSeconds() const { return writer.BusySeconds(); }

private:
    std::filesystem::path folder;
    std::map<std::string, std::string> texts;
    std::set<std::string> changedKeys;
    DiskWriter writer;
};

}  // namespace dogear

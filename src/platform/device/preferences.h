#pragma once

#include <string>

namespace dogear {

/// The device's store of named texts, which lasts from run to run.
class IPreferences {
public:
    virtual ~IPreferences() = default;

    /// The empty text if there is none.
    [[nodiscard]] virtual std::string GetString(const std::string& key) const = 0;
    /// Reaches the disk only after the next `Commit`.
    virtual void SetString(const std::string& key, std::string text) = 0;

    /// Hands all that was set since the last commit to the writer, without waiting for it. A text that was set
    /// several times is written once, so what one frame changed reaches the disk together or not at all.
    virtual void Commit() = 0;
    /// Commits, and waits until the writer has succeeded or failed.
    virtual void Flush() = 0;
    /// Whether the last write failed, so that what was committed is waiting to be tried again.
    [[nodiscard]] virtual bool IsFailing() const = 0;
};

}  // namespace dogear

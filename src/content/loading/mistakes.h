#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dogear {

enum class Severity {
    Minor,      ///< The game plays on as well as it can; only the check reports it.
    Contained,  ///< It costs a chapter that isn't released, and is logged.
    Fatal,      ///< What was being read can't be used.
};

/// A line of a content file.
struct Place {
    /// From the content folder.
    std::string file;
    int line = 1;
};

/// What is wrong with the content that was read so far. Reading goes on after a mistake, so that all are found.
class Mistakes {
public:
    /// A writer may leave out any key that has a default. The files that show every setting, the bundled one and the
    /// guide's example, are held to giving each key that the game reads.
    enum class LeftOutKeys { AreFine, AreMistakes };

    explicit Mistakes(LeftOutKeys leftOutKeys = LeftOutKeys::AreFine) : leftOutKeys(leftOutKeys) {}

    void Add(Severity severity, Place place, std::string text);
    /// Takes over the other's mistakes, none of them worse than `worst`.
    void Append(const Mistakes& other, Severity worst);

    [[nodiscard]] bool HasFatal() const { return hasFatal; }
    [[nodiscard]] bool LeftOutKeysAreMistakes() const { return leftOutKeys == LeftOutKeys::AreMistakes; }
    /// "FILE:LINE: what is wrong" for those of that severity or worse, by file and line.
    [[nodiscard]] std::vector<std::string> Lines(Severity least) const;

private:
    struct Mistake {
        Severity severity;
        Place place;
        std::string text;
    };

    LeftOutKeys leftOutKeys;
    std::vector<Mistake> mistakes;
    bool hasFatal = false;
};

/// A writer's text in quotes, cut short if it is long.
[[nodiscard]] std::string Quoted(std::string_view text);

}  // namespace dogear

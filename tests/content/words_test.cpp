#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/storage/files.h"

// The game's own words are in content/words.cpp, and only there. These read the sources to hold the rest of the game
// to that table, in both directions.
namespace dogear {
namespace {

const std::filesystem::path Sources = DOGEAR_TESTS_DIR "/../src";

/// A string literal in a source, with the calls around it, innermost first, named as written: "Log::Error",
/// "fmt::format".
struct Literal {
    int line = 0;
    std::string text;
    std::vector<std::string> calls;
};

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':';
}

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c));
}

/// The literals of C++ source, outside comments, character literals and preprocessor lines. Enough of the language
/// for this game's own sources, which clang-format keeps tidy.
class LiteralReader {
public:
    explicit LiteralReader(std::string source) : source(std::move(source)) {}

    std::vector<Literal> Read() && {
        while (at < source.size()) ReadNext();
        return std::move(literals);
    }

private:
    void ReadNext() {
        const char c = source[at];
        const bool wasLineStart = std::exchange(lineStart, c == '\n' || (lineStart && IsSpace(c)));
        if ((wasLineStart && c == '#') || StartsWith("//")) {
            SkipPast("\n", 0);
        } else if (StartsWith("/*")) {
            SkipPast("*/", 2);
        } else if (c == '\'' && !(at > 0 && std::isxdigit(static_cast<unsigned char>(source[at - 1])))) {
            ReadQuoted('\'');
        } else if (c == '"') {
            literals.push_back({line, ReadQuoted('"'), Calls()});
        } else if (StartsWith("R\"")) {
            ReadRaw();
        } else if (c == '(') {
            calls.push_back(CallBefore(at));
            Skip(1);
        } else if (c == ')') {
            if (!calls.empty()) calls.pop_back();
            Skip(1);
        } else if (c == ';' || c == '{' || c == '}') {
            calls.clear();
            Skip(1);
        } else if (IsNameCharacter(c)) {
            ReadName();
        } else {
            Skip(1);
        }
    }

    [[nodiscard]] bool StartsWith(std::string_view text) const { return source.compare(at, text.size(), text) == 0; }

    /// Moves on by so many characters, counting lines.
    void Skip(std::size_t count) {
        const std::size_t end = std::min(at + count, source.size());
        line += static_cast<int>(std::count(source.data() + at, source.data() + end, '\n'));
        at = end;
    }

    /// To the end of `text`, which is looked for from `from` on; a line ending in a backslash goes on.
    void SkipPast(std::string_view text, std::size_t from) {
        std::size_t end = source.find(text, at + from);
        while (text == "\n" && end != std::string::npos && end > 0 && source[end - 1] == '\\') {
            end = source.find(text, end + 1);
        }
        Skip(end == std::string::npos ? source.size() : end + text.size() - at);
    }

    /// Its text, with escapes as written.
    std::string ReadQuoted(char quote) {
        const std::size_t begin = at + 1;
        std::size_t end = begin;
        while (end < source.size() && source[end] != quote) end += source[end] == '\\' ? 2 : 1;
        Skip(end + 1 - at);
        return source.substr(begin, end - begin);
    }

    void ReadRaw() {
        const std::size_t open = source.find('(', at);
        const std::string close = ")" + source.substr(at + 2, open - at - 2) + "\"";
        const std::size_t end = source.find(close, open);
        literals.push_back({line, source.substr(open + 1, end - open - 1), Calls()});
        Skip(end + close.size() - at);
    }

    void ReadName() {
        std::size_t end = at;
        while (end < source.size() && IsNameCharacter(source[end])) ++end;
        // What is thrown is a developer's reading, wherever it ends, until the end of the statement.
        if (source.compare(at, end - at, "throw") == 0) calls.emplace_back("throw");
        Skip(end - at);
    }

    /// The name before the parenthesis at `open`; in a declaration such as `CLI::App commandLine(`, its type.
    [[nodiscard]] std::string CallBefore(std::size_t open) const {
        const auto [name, begin] = NameBefore(open);
        const auto [type, typeBegin] = NameBefore(begin);
        const bool isDeclaration = !name.empty() && !type.empty() && !Keywords.contains(type) &&
                                   std::isupper(static_cast<unsigned char>(type[0]));
        return isDeclaration ? type : name;
    }

    [[nodiscard]] std::pair<std::string, std::size_t> NameBefore(std::size_t end) const {
        while (end > 0 && IsSpace(source[end - 1])) --end;
        // Past the arguments of a template, as in `add_option_function<std::string>(`.
        for (int depth = 0; end > 0 && (depth > 0 || source[end - 1] == '>'); --end) {
            depth += source[end - 1] == '>' ? 1 : source[end - 1] == '<' ? -1 : 0;
        }
        std::size_t begin = end;
        while (begin > 0 && IsNameCharacter(source[begin - 1])) --begin;
        return {source.substr(begin, end - begin), begin};
    }

    [[nodiscard]] std::vector<std::string> Calls() const { return {calls.rbegin(), calls.rend()}; }

    static inline const std::set<std::string, std::less<>> Keywords{"return", "co_return", "co_await", "co_yield",
                                                                    "throw",  "if",        "while",    "for",
                                                                    "switch", "else",      "case",     "sizeof"};

    std::string source;
    std::size_t at = 0;
    int line = 1;
    bool lineStart = true;
    std::vector<std::string> calls;  ///< One for each open parenthesis, empty where it is no call.
    std::vector<Literal> literals;
};

std::vector<Literal> LiteralsOf(std::string source) {
    return LiteralReader(std::move(source)).Read();
}

// Where the game draws the line between its words and the rest of its texts. A text is a player's reading when
// she may see it on a screen, in the desktop's box that says why the game can't start, or as the name of the
// phone's channel of notifications. These are not:
// - what logs, exceptions and failed checks say, which a developer reads;
// - the command line's help, which names the options in the same calls; a phone has no command line;
// - the developer overlay, which only a developer build has;
// - names: of controls, content keys, analytics events and fields, scenes and files, which are one word that is
//   written in lower case first, has a capital inside or a digit or an underscore, or is a path;
// - what has no letter outside its fields, such as "{} {}", which arranges words and is none;
// - `content/` and `userdata/`, which hold what writers write (and the checker's lines for them) and what is
//   saved, and `platform/` and `host/`, which know no words of the game's. A writer's words reach the screen
//   through the content.

/// The calls whose texts a developer reads.
const std::regex DevelopersCalls(
    R"(throw|Log(::\w+|\w*)|(\w+::)*\w*(Error|error|Exception|exception)|static_assert|Require|RunLoggingFailure|)"
    R"(GiveUp|LoadLobbyFromBrokenStory|add_\w+|footer|option_text|CLI::App)");
const std::regex Name(R"([a-z0-9_]\w*|\w*([a-z][A-Z]|[0-9_])\w*|[\w.\-]*/[\w.\-/]*|[\w\-]+\.[a-z]+)");
const std::regex Fields(R"(\{[^}]*\}|\\.)");

/// By the rules above.
bool IsNoPlayersReading(const Literal& literal) {
    for (const std::string& call : literal.calls) {
        if (std::regex_match(call, DevelopersCalls)) return true;
    }
    const std::string letters = std::regex_replace(literal.text, Fields, " ");
    return std::regex_match(literal.text, Name) ||
           std::none_of(letters.begin(), letters.end(), [](char c) { return std::isalpha(c); });
}

const std::set<std::string, std::less<>> NotScanned{"content", "userdata", "platform", "host"};

bool IsScanned(const std::filesystem::path& file) {
    const std::filesystem::path relative = file.lexically_relative(Sources);
    const std::string layer = relative.begin()->string();
    return (file.extension() == ".h" || file.extension() == ".cpp") && !NotScanned.contains(layer) &&
           !relative.filename().string().starts_with("debug_gui");
}

std::vector<std::filesystem::path> SourcesOfTheGame() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Sources)) {
        if (entry.path().extension() == ".h" || entry.path().extension() == ".cpp") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST(Words, TheSourcesTellLiteralsFromTheCallsAroundThem) {
    const std::vector<Literal> literals = LiteralsOf(R"(#include "a/b.h"
// "Not this"
Log::Error(fmt::format("Foo, Bar: '{}'", id)); char quote = '"';
label.SetText(R"x(Two
lines)x"); /* "nor this" */ auto& button = AddMainButton(card, "okButton", "OK");
CLI::App commandLine("Help", "name");
)");
    ASSERT_EQ(literals.size(), 6U);
    EXPECT_EQ(literals[0].text, "Foo, Bar: '{}'");
    EXPECT_EQ(literals[0].calls, (std::vector<std::string>{"fmt::format", "Log::Error"}));
    EXPECT_EQ(literals[1].text, "Two\nlines");
    EXPECT_EQ(literals[1].line, 4);
    EXPECT_EQ(literals[3].text, "OK");
    EXPECT_EQ(literals[3].line, 5);
    EXPECT_EQ(literals[4].calls, (std::vector<std::string>{"CLI::App"}));

    EXPECT_TRUE(IsNoPlayersReading(literals[0]));
    EXPECT_FALSE(IsNoPlayersReading(literals[1]));
    EXPECT_TRUE(IsNoPlayersReading(literals[2]));
    EXPECT_FALSE(IsNoPlayersReading(literals[3]));
    EXPECT_TRUE(IsNoPlayersReading(literals[4]));
    for (const char* name : {"backButton", "LobbyScene", "01_application_load", "icons/back.png", "{}\n{} {}"}) {
        EXPECT_TRUE(IsNoPlayersReading({.text = name})) << name;
    }
    for (const char* words : {"Profile", "NOT ENOUGH KEYS", "Coming\\nSoon", "Restart chapter {}"}) {
        EXPECT_FALSE(IsNoPlayersReading({.text = words})) << words;
    }
}

TEST(Words, AllThatAPlayerReadsIsFromTheTable) {
    std::vector<std::string> found;
    for (const std::filesystem::path& file : SourcesOfTheGame()) {
        if (!IsScanned(file)) continue;
        for (const Literal& literal : LiteralsOf(Files::Read(file))) {
            if (IsNoPlayersReading(literal)) continue;
            found.push_back(file.lexically_relative(Sources).string() + ":" + std::to_string(literal.line) + ": \"" +
                            literal.text + "\"");
        }
    }
    EXPECT_THAT(found, testing::IsEmpty()) << "These belong in content/words.cpp:\n" << testing::PrintToString(found);
}

TEST(Words, EveryWordOfTheTableIsUsed) {
    const std::string table = Files::Read(Sources / "content/words.h");
    const std::regex entry(R"((?:extern const char\* const|std::string) (\w+)[;(])");
    std::set<std::string> unused;
    for (auto match = std::sregex_iterator(table.begin(), table.end(), entry); match != std::sregex_iterator();
         ++match) {
        unused.insert((*match)[1]);
    }
    ASSERT_GT(unused.size(), 50U);
    const std::regex use(R"(\bWords::(\w+))");
    for (const std::filesystem::path& file : SourcesOfTheGame()) {
        const std::string source = Files::Read(file);
        for (auto match = std::sregex_iterator(source.begin(), source.end(), use); match != std::sregex_iterator();
             ++match) {
            unused.erase((*match)[1]);
        }
    }
    EXPECT_THAT(unused, testing::IsEmpty()) << "No screen shows these";
}

}  // namespace
}  // namespace dogear

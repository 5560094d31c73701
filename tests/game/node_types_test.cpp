#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "content/loading/node_reader.h"
#include "host/storage/files.h"
#include "support/game.h"

// A type of node is registered once, in `AllNodeTypes`, of which the node reader's table is made; the build holds the
// code to it, and this the rest of the game.
namespace dogear {
namespace {

/// The types that the monkey's scenes use.
std::set<std::string> TypesOfTheMonkeysNodes() {
    const std::regex type(R"(\btype: (\w+))");
    std::set<std::string> types;
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(DOGEAR_TESTS_DIR "/../tools/monkey/content")) {
        if (file.path().extension() != ".yaml") continue;
        const std::string text = Files::Read(file.path());
        for (auto match = std::sregex_iterator(text.begin(), text.end(), type); match != std::sregex_iterator();
             ++match) {
            types.insert((*match)[1]);
        }
    }
    return types;
}

TEST(NodeTypes, EachIsInTheMonkeysContentAWholeGameTestAndTheWritersGuide) {
    const std::set<std::string> monkeys = TypesOfTheMonkeysNodes();
    const std::string guide = Files::Read(DOGEAR_TESTS_DIR "/../docs/writing-stories.md");

    for (const NodeType& type : NodeTypes()) {
        const std::string name(type.name);
        EXPECT_TRUE(monkeys.contains(name)) << name << " is in no scene of tools/monkey/content";
        ExpectTestsOf(type.name, PlaysNodeTypes::All(), "name the one that plays it by taps in a PlaysNodeTypes");
        EXPECT_NE(guide.find("| `" + name + "` |"), std::string::npos)
            << name << " has no row in docs/writing-stories.md";
    }
}

// A type that derives from another, and declares no `Read` of its own, would be read as the other.
TEST(NodeTypes, EachIsReadByAReaderOfItsOwn) {
    std::map<NodeDraft (*)(YamlMap&, const NodeNames&), std::string_view> readers;
    for (const NodeType& type : NodeTypes()) {
        const auto [reader, added] = readers.emplace(type.read, type.name);
        EXPECT_TRUE(added) << type.name << " is read by the reader of " << reader->second;
    }
}

}  // namespace
}  // namespace dogear

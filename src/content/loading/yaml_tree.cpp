#include "content/loading/yaml_tree.h"

#include <fmt/core.h>
#include <yaml.h>

#include <algorithm>
#include <array>
#include <map>
#include <new>
#include <sstream>

namespace dogear {
namespace {

constexpr size_t MaxDepth = 32;
constexpr size_t MaxAliasedWeight = 500'000;
constexpr size_t BytesPerWeight = 32;

int LineOf(const yaml_mark_t& mark) {
    return static_cast<int>(mark.line) + 1;
}

/// Empty for none.
std::string AnchorName(const yaml_char_t* anchor) {
    return anchor ? reinterpret_cast<const char*>(anchor) : "";
}

/// Gives the library's events for a text, one after the other.
class Parser {
public:
    explicit Parser(std::string source) : text(std::move(source)) {
        if (!yaml_parser_initialize(&parser)) throw std::bad_alloc();
        yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;
    ~Parser() {
        yaml_event_delete(&event);
        yaml_parser_delete(&parser);
    }

    /// Null after the last. It lasts until the next call.
    const yaml_event_t* Next() {
        yaml_event_delete(&event);
        if (!yaml_parser_parse(&parser, &event)) Fail();
        return event.type == YAML_STREAM_END_EVENT ? nullptr : &event;
    }

private:
    [[noreturn]] void Fail() const {
        if (parser.error == YAML_MEMORY_ERROR) throw std::bad_alloc();
        if (parser.error == YAML_READER_ERROR) {
            const auto linesBefore = std::ranges::count(text.substr(0, parser.problem_offset), '\n');
            throw YamlError(static_cast<int>(linesBefore) + 1, parser.problem);
        }
        const int line = LineOf(parser.problem_mark);
        if (!parser.context) throw YamlError(line, parser.problem);
        throw YamlError(
            line, fmt::format("{} ({} from line {})", parser.problem, parser.context, LineOf(parser.context_mark)));
    }

    const std::string text;
    yaml_parser_t parser{};
    yaml_event_t event{};
};

class TreeBuilder {
public:
    void Add(const yaml_event_t& event) {
        line = LineOf(event.start_mark);
        switch (event.type) {
            case YAML_DOCUMENT_START_EVENT: return BeginDocument();
            case YAML_SCALAR_EVENT: return AddScalar(event);
            case YAML_ALIAS_EVENT: return AddAlias(AnchorName(event.data.alias.anchor));
            case YAML_SEQUENCE_START_EVENT: return Open(Kind::List, AnchorName(event.data.sequence_start.anchor));
            case YAML_MAPPING_START_EVENT: return Open(Kind::Map, AnchorName(event.data.mapping_start.anchor));
            case YAML_SEQUENCE_END_EVENT:
            case YAML_MAPPING_END_EVENT: return Close();
            default: return;
        }
    }

    std::deque<YamlNode> nodes;

private:
    using Kind = YamlNode::Kind;

    struct OpenNode {
        YamlNode* node;
        std::string anchor;
    };

    void BeginDocument() const {
        if (!nodes.empty()) throw YamlError(line, "there is more text after the end of the document");
    }

    void AddScalar(const yaml_event_t& event) {
        constexpr std::array<std::string_view, 5> Nulls{"", "~", "null", "Null", "NULL"};
        const auto& scalar = event.data.scalar;
        const std::string_view text(reinterpret_cast<const char*>(scalar.value), scalar.length);
        const bool isNull = scalar.plain_implicit && std::ranges::count(Nulls, text) > 0;

        YamlNode& node = nodes.emplace_back(YamlNode{isNull ? Kind::Null : Kind::Text, line});
        if (!isNull) node.text = text;
        node.weight += text.size() / BytesPerWeight;
        Attach(node, AnchorName(scalar.anchor));
    }

    void AddAlias(const std::string& anchor) {
        const auto found = anchors.find(anchor);
        if (found == anchors.end()) throw YamlError(line, "an alias names nothing that is complete before it");
        aliasedWeight += found->second->weight;
        if (aliasedWeight > MaxAliasedWeight) throw YamlError(line, "the aliases repeat too much");
        Attach(*found->second, {});
    }

    void Open(Kind kind, std::string anchor) {
        if (open.size() == MaxDepth) throw YamlError(line, "lists and maps are nested too deeply");
        anchors.erase(anchor);
        open.push_back({&nodes.emplace_back(YamlNode{kind, line}), std::move(anchor)});
    }

    void Close() {
        const OpenNode closed = std::move(open.back());
        open.pop_back();
        Attach(*closed.node, closed.anchor);
    }

    void Attach(const YamlNode& node, const std::string& anchor) {
        if (!anchor.empty()) anchors[anchor] = &node;
        if (open.empty()) return;
        open.back().node->children.push_back(&node);
        open.back().node->weight += node.weight;
    }

    int line = 1;
    std::vector<OpenNode> open;
    /// Of finished nodes only, which rules out cycles.
    std::map<std::string, const YamlNode*> anchors;
    size_t aliasedWeight = 0;
};

}  // namespace

std::deque<YamlNode> ParseYaml(std::istream& input) {
    std::ostringstream text;
    text << input.rdbuf();
    Parser parser(std::move(text).str());
    TreeBuilder builder;
    while (const yaml_event_t* event = parser.Next()) builder.Add(*event);
    if (builder.nodes.empty()) builder.nodes.emplace_back();
    return std::move(builder.nodes);
}

}  // namespace dogear

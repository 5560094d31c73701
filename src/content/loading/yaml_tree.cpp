#include "content/loading/yaml_tree.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <iterator>
#include <map>

namespace dogear {
namespace {

constexpr size_t MaxDepth = 32;
constexpr size_t MaxAliasedWeight = 500'000;
constexpr size_t BytesPerWeight = 32;

int LineOf(const YAML::Mark& mark) {
    return std::max(mark.line + 1, 1);
}

/// The parser speaks of sequences, maps and flows, and points at the line where it gave up, which is mostly the
/// line that slipped, or the one after it.
std::string LikelyCauseOf(const std::string& parserWords) {
    namespace Says = YAML::ErrorMsg;
    struct Cause {
        const char* parserWords;
        const char* likelyCause;
    };
    static const Cause causes[] = {
        {Says::END_OF_SEQ, "the indentation of this line or the one above"},
        {Says::END_OF_MAP, "the indentation of this line or the one above"},
        {Says::TAB_IN_INDENTATION, "a tab in the indentation of this line, where only spaces may stand"},
        {Says::MAP_VALUE, "the indentation of this line or the one above, or a text with a colon, which needs quotes"},
        {Says::BLOCK_ENTRY, "a '}' or ']' missing above, or the indentation of this line"},
        {Says::END_OF_MAP_FLOW, "a text with a colon or a comma, which needs quotes, or a quote or a '}' missing"},
        {Says::END_OF_SEQ_FLOW, "a text with a comma, which needs quotes, or a quote or a ']' missing"},
        {Says::FLOW_END, "a '}' or ']' too many, or one in place of the other"},
    };
    const Cause* found = std::ranges::find(causes, parserWords, &Cause::parserWords);
    return found == std::end(causes) ? std::string() : found->likelyCause;
}

class TreeBuilder final : public YAML::EventHandler {
public:
    using Kind = YamlNode::Kind;
    using Mark = YAML::Mark;
    using Anchor = YAML::anchor_t;
    using Style = YAML::EmitterStyle::value;

    void OnDocumentStart(const Mark& mark) override {
        if (!nodes.empty()) throw YamlError(LineOf(mark), "there is more text after the end of the document");
    }
    void OnDocumentEnd() override {}

    void OnNull(const Mark& mark, Anchor anchor) override { Attach(Create(Kind::Null, mark), anchor); }

    void OnScalar(const Mark& mark, const std::string& /*tag*/, Anchor anchor, const std::string& value) override {
        YamlNode& node = Create(Kind::Text, mark);
        node.text = value;
        node.weight += value.size() / BytesPerWeight;
        Attach(node, anchor);
    }

    void OnAlias(const Mark& mark, Anchor anchor) override {
        const auto found = anchors.find(anchor);
        if (found == anchors.end()) throw YamlError(LineOf(mark), "an alias stands inside what it names");
        aliasedWeight += found->second->weight;
        if (aliasedWeight > MaxAliasedWeight) throw YamlError(LineOf(mark), "the aliases repeat too much");
        Attach(*found->second, YAML::NullAnchor);
    }

    void OnSequenceStart(const Mark& mark, const std::string& /*tag*/, Anchor anchor, Style /*style*/) override {
        Open(Kind::List, mark, anchor);
    }
    void OnSequenceEnd() override { Close(); }

    void OnMapStart(const Mark& mark, const std::string& /*tag*/, Anchor anchor, Style /*style*/) override {
        Open(Kind::Map, mark, anchor);
    }
    void OnMapEnd() override { Close(); }

    std::deque<YamlNode> nodes;

private:
    struct OpenNode {
        YamlNode* node;
        Anchor anchor;
    };

    YamlNode& Create(Kind kind, const Mark& mark) { return nodes.emplace_back(YamlNode{kind, LineOf(mark)}); }

    void Open(Kind kind, const Mark& mark, Anchor anchor) {
        if (open.size() == MaxDepth) throw YamlError(LineOf(mark), "lists and maps are nested too deeply");
        open.push_back({&Create(kind, mark), anchor});
    }

    void Close() {
        const OpenNode closed = open.back();
        open.pop_back();
        Attach(*closed.node, closed.anchor);
    }

    void Attach(const YamlNode& node, Anchor anchor) {
        if (anchor != YAML::NullAnchor) anchors[anchor] = &node;
        if (open.empty()) return;
        open.back().node->children.push_back(&node);
        open.back().node->weight += node.weight;
    }

    std::vector<OpenNode> open;
    /// Of finished nodes only, which rules out cycles.
    std::map<Anchor, const YamlNode*> anchors;
    size_t aliasedWeight = 0;
};

}  // namespace

std::deque<YamlNode> ParseYaml(std::istream& input) {
    TreeBuilder builder;
    try {
        YAML::Parser parser(input);
        while (parser.HandleNextDocument(builder)) {
        }
    } catch (const YAML::Exception& error) {
        throw YamlError(LineOf(error.mark), error.msg, LikelyCauseOf(error.msg));
    }
    if (builder.nodes.empty()) builder.nodes.emplace_back();
    return std::move(builder.nodes);
}

}  // namespace dogear

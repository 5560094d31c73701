/*
 * Turns YAML text into a flat store of nodes that point at each other. ParseYaml runs the yaml-cpp
 * parser, whose events drive a TreeBuilder: scalars become finished nodes at once, lists and maps
 * stay on a stack until their end event, and each finished node is hung under the one then on top.
 * Nesting and alias expansion are bounded while the tree grows, not afterwards. When the parser
 * gives up, the raw text is searched again for a cause that a writer can act on, and everything
 * leaves as a YamlError.
 */
#include "content/loading/yaml_tree.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>

namespace dogear {
namespace {

constexpr size_t MaxDepth = 32;
// One sum for the whole parse. A text of 100 bytes weighs 1 + 100 / 32 = 4, an anchored list of
// five such texts 21, and each alias to that list adds 21 to the sum.
constexpr size_t MaxAliasedWeight = 500'000;
constexpr size_t BytesPerWeight = 32;

int LineOf(const YAML::Mark& mark) {
    // Marks count lines from 0, and a null mark holds -1, so the result is kept at 1 or more.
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
    // Compares the whole message, so one that matches no entry exactly gives an empty cause.
    const Cause* found = std::ranges::find(causes, parserWords, &Cause::parserWords);
    return found == std::end(causes) ? std::string() : found->likelyCause;
}

/// Whether the text without quotes that begins at `start` ends where a ` #` on its line begins a comment.
bool IsCutByComment(std::string_view source, size_t start, const std::string& value) {
    // A quoted or block text can hold a '#' of its own, so only a plain one goes further.
    if (start >= source.size() || std::string_view("\"'|>").find(source[start]) != std::string_view::npos) {
        return false;
    }
    const std::string_view line = source.substr(start, source.find('\n', start) - start);
    for (size_t hash = line.find('#'); hash != std::string_view::npos; hash = line.find('#', hash + 1)) {
        if (hash == 0 || (line[hash - 1] != ' ' && line[hash - 1] != '\t')) continue;
        // For the value in `name: Room #5` this is "Room", which equals the parsed text, so it was
        // cut. For the key `name` on that line it is "name: Room", which differs, so the key isn't
        // flagged.
        const std::string_view before = line.substr(0, line.find_last_not_of(" \t", hash - 1) + 1);
        return before == value;
    }
    return false;
}

/// Whether a quote there opens a quoted text, rather than standing in one without quotes, as in "Mara's".
bool BeginsAValue(std::string_view line, size_t at) {
    const size_t before = at == 0 ? std::string_view::npos : line.find_last_not_of(" \t", at - 1);
    return before == std::string_view::npos || std::string_view("{[,:-").find(line[before]) != std::string_view::npos;
}

/// Where a ` #` after a value in an open `{` or `[` began a comment, at or above `errorLine`. The comment hides the
/// rest of its line, the `}` or `]` too, and the parser gives up only a line or more below, at what follows.
std::optional<int> LineOfCommentInFlow(std::string_view source, int errorLine) {
    std::vector<std::string_view> lines;
    for (size_t start = 0; start <= source.size() && static_cast<int>(lines.size()) < errorLine;) {
        const size_t end = std::min(source.find('\n', start), source.size());
        lines.push_back(source.substr(start, end - start));
        start = end + 1;
    }
    // Goes upwards from the error, so the nearest suspect line wins. Depth and quotes start afresh
    // on each line, so only a bracket opened on the same line as the comment counts.
    for (int line = static_cast<int>(lines.size()); line >= 1; --line) {
        const std::string_view text = lines[line - 1];
        int depth = 0;
        char quote = 0;
        for (size_t at = 0; at < text.size(); ++at) {
            const char c = text[at];
            if (quote != 0) {
                if (c == quote) quote = 0;
            } else if ((c == '"' || c == '\'') && BeginsAValue(text, at)) {
                quote = c;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                --depth;
            } else if (c == '#' && at > 0 && (text[at - 1] == ' ' || text[at - 1] == '\t')) {
                // A comment after a comma is one that a writer means, in a flow over several lines.
                const size_t last = text.find_last_not_of(" \t", at - 1);
                const bool followsAValue =
                    last != std::string_view::npos && text[last] != ',' && text[last] != '{' && text[last] != '[';
                // In `- {id: a, text: Room #5}` the depth is 1 and the last character before the
                // '#' is 'm', so this line is returned. Otherwise the rest is a plain comment,
                // whose brackets must not be counted.
                if (depth > 0 && followsAValue) return line;
                break;
            }
        }
    }
    return std::nullopt;
}

// Builds the tree from the parser's events. The deque owns the nodes, and adding at its end never
// moves those already there, so the pointers in children, the stack and the anchors stay good. A
// container's weight grows as its children are attached and is complete once it closes.
class TreeBuilder final : public YAML::EventHandler {
public:
    explicit TreeBuilder(std::string_view source) : source(source) {}

    using Kind = YamlNode::Kind;
    using Mark = YAML::Mark;
    using Anchor = YAML::anchor_t;
    using Style = YAML::EmitterStyle::value;

    void OnDocumentStart(const Mark& mark) override {
        // Nodes exist here only if an earlier document made them.
        if (!nodes.empty()) throw YamlError(LineOf(mark), "there is more text after the end of the document");
    }
    void OnDocumentEnd() override {}

    void OnNull(const Mark& mark, Anchor anchor) override { Attach(Create(Kind::Null, mark), anchor); }

    void OnScalar(const Mark& mark, const std::string& /*tag*/, Anchor anchor, const std::string& value) override {
        YamlNode& node = Create(Kind::Text, mark);
        node.text = value;
        node.isCutByComment = mark.pos >= 0 && IsCutByComment(source, static_cast<size_t>(mark.pos), value);
        node.weight += value.size() / BytesPerWeight;
        Attach(node, anchor);
    }

    void OnAlias(const Mark& mark, Anchor anchor) override {
        const auto found = anchors.find(anchor);
        // An anchor is entered only when its node is finished, so an alias within that node finds
        // nothing here. Entering it on opening would let a node become its own descendant.
        if (found == anchors.end()) throw YamlError(LineOf(mark), "an alias stands inside what it names");
        // The target's weight already includes what its own aliases stand for, so aliases of
        // aliases multiply here as they would for a reader who walks them.
        aliasedWeight += found->second->weight;
        if (aliasedWeight > MaxAliasedWeight) throw YamlError(LineOf(mark), "the aliases repeat too much");
        // Hangs the same node under a second parent without copying it. The anchor already has its
        // entry, so none is passed.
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

    // Containers are created at their start event, before their contents, which makes the root the
    // first node.
    YamlNode& Create(Kind kind, const Mark& mark) { return nodes.emplace_back(YamlNode{kind, LineOf(mark)}); }

    void Open(Kind kind, const Mark& mark, Anchor anchor) {
        // Counts open containers: 32 may nest, and the next one to open throws.
        if (open.size() == MaxDepth) throw YamlError(LineOf(mark), "lists and maps are nested too deeply");
        open.push_back({&Create(kind, mark), anchor});
    }

    void Close() {
        // Copied, because popping destroys the stack's entry. The pop comes first so that Attach
        // finds the parent on top rather than the node itself.
        const OpenNode closed = open.back();
        open.pop_back();
        Attach(*closed.node, closed.anchor);
    }

    void Attach(const YamlNode& node, Anchor anchor) {
        if (anchor != YAML::NullAnchor) anchors[anchor] = &node;
        // The root has no parent to hang under.
        if (open.empty()) return;
        open.back().node->children.push_back(&node);
        open.back().node->weight += node.weight;
    }

    // Only a view, so the text has to outlive the builder.
    std::string_view source;
    std::vector<OpenNode> open;
    /// Of finished nodes only, which rules out cycles.
    std::map<Anchor, const YamlNode*> anchors;
    size_t aliasedWeight = 0;
};

}  // namespace

std::deque<YamlNode> ParseYaml(std::string_view text) {
    TreeBuilder builder(text);
    try {
        std::istringstream input{std::string(text)};
        YAML::Parser parser(input);
        // Goes on past the first document on purpose: a second one reaches OnDocumentStart, which
        // refuses it.
        while (parser.HandleNextDocument(builder)) {
        }
    } catch (const YAML::Exception& error) {
        // Tried first, since it also corrects the line, while the general causes keep the
        // parser's. A YamlError thrown by the builder is no YAML::Exception and passes by this
        // handler with its own line and words.
        if (const auto line = LineOfCommentInFlow(text, LineOf(error.mark))) {
            throw YamlError(*line, error.msg,
                            "a ' #', which begins a comment that hides the rest of the line, its '}' or ']' too; "
                            "put a text with a '#' in double quotes");
        }
        throw YamlError(LineOf(error.mark), error.msg, LikelyCauseOf(error.msg));
    }
    if (builder.nodes.empty()) builder.nodes.emplace_back();
    // Moving the deque hands over its elements where they are, so the pointers between nodes stay
    // valid.
    return std::move(builder.nodes);
}

}  // namespace dogear

/*
 * Fills views from node data and works out where a choice leads. A line's text reaches the dialog
 * view through `GetMessage`, which puts in the custom name first. An answer is known by its
 * position: `AnswerPort` turns that into a port name, by which `SetNextNode` and
 * `PossibleNextNodes` look up the branch.
 */
#include "content/graph/view_nodes.h"

#include <fmt/format.h>

namespace dogear {

void ContextNode::SetupView(IContextView& view) const {
    view.Setup(fields.narratorData ? fields.narratorData->Name() : "", fields.message, fields.contextType);
}

std::string DialogNode::GetMessage() const {
    if (!fields.needUseCustomName) return fields.message;

    const std::string name = fields.customNameData ? fields.customNameData->NameMarkup() : "";
    std::string message;
    std::string_view rest = fields.message;
    for (size_t at = rest.find(CustomNamePlaceholder); at != std::string_view::npos;
         at = rest.find(CustomNamePlaceholder)) {
        message.append(rest.substr(0, at)).append(name);
        // Goes on behind the placeholder, so the inserted name isn't searched in turn. For "Hi
        // {CustomName}!" `at` is 3, and 3 + 12 characters go, which leaves "!".
        rest.remove_prefix(at + CustomNamePlaceholder.size());
    }
    return message.append(rest);
}

void DialogNode::SetupView(IDialogView& view, bool needChangeEmotion) const {
    view.Setup(GetCharacterData(), GetMessage(), needChangeEmotion, isDialog);
}

InteractiveNode::InteractiveNode(Fields line, bool isThought, std::vector<InteractiveData> interactiveChoices)
    : PlayerDialogNode(std::move(line), isThought), interactiveChoices(std::move(interactiveChoices)) {
    // Set here, after the base has taken `line`, so it replaces whatever message came with it.
    fields.message = "...";
}

std::string InteractiveNode::AnswerPort(int index) {
    return fmt::format("interactiveChoices {}", index);
}

int InteractiveNode::GetIndexOfInteractiveData(const InteractiveData& interactiveData) const {
    for (int index = 0; index < std::ssize(interactiveChoices); ++index) {
        // Compares addresses, so a copy of an answer isn't found, and two equal answers stay
        // apart.
        if (&interactiveChoices[index] == &interactiveData) return index;
    }
    return -1;
}

void InteractiveNode::SetNextNode(const InteractiveData& interactiveData) {
    output = NodeOn(AnswerPort(GetIndexOfInteractiveData(interactiveData)));
}

std::vector<const BaseNode*> InteractiveNode::PossibleNextNodes() const {
    std::vector<const BaseNode*> branches;
    branches.reserve(interactiveChoices.size());
    for (int index = 0; index < std::ssize(interactiveChoices); ++index) branches.push_back(NodeOn(AnswerPort(index)));
    return branches;
}

void ShowFullScreenImageNode::SetupView(IFullScreenImageView& view) const {
    view.SetSprite(sprite);
    view.SetBgImageColor(bgColor);
}

}  // namespace dogear

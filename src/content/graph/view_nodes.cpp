#include "content/graph/view_nodes.h"

#include "platform/core/log.h"
#include "platform/ui/element.h"

namespace dogear {

void ViewNode::LogViewError(std::string_view tag, const Element& view, std::string_view expectedType) {
    Log::Error("{}, SetupView: View '{}' is not '{}'!", tag, view.Name(), expectedType);
}

void ContextNode::SetupView(Element& view) const {
    auto* contextView = dynamic_cast<IContextView*>(&view);
    if (!contextView) return LogViewError("ContextNode", view, "ContextView");
    contextView->Setup(fields.narratorData ? fields.narratorData->Name() : "", fields.message, fields.contextType);
}

std::string DialogNode::GetMessage() const {
    if (!fields.needUseCustomName) return fields.message;

    const std::string name = fields.customNameData ? fields.customNameData->NameMarkup() : "";
    std::string message;
    std::string_view rest = fields.message;
    for (size_t at = rest.find(CustomNamePlaceholder); at != std::string_view::npos;
         at = rest.find(CustomNamePlaceholder)) {
        message.append(rest.substr(0, at)).append(name);
        rest.remove_prefix(at + CustomNamePlaceholder.size());
    }
    return message.append(rest);
}

void DialogNode::SetupView(Element& view, bool needChangeEmotion) const {
    SetupLine("DialogNode", view, needChangeEmotion, true);
}

void DialogNode::SetupLine(std::string_view tag, Element& view, bool needChangeEmotion, bool isDialog) const {
    auto* dialogView = dynamic_cast<IDialogView*>(&view);
    if (!dialogView) return LogViewError(tag, view, "DialogView");
    dialogView->Setup(GetCharacterData(), GetMessage(), needChangeEmotion, isDialog);
}

void PlayerDialogNode::SetupView(Element& view, bool needChangeEmotion) const {
    SetupLine("PlayerDialogNode", view, needChangeEmotion, !isThought);
}

InteractiveNode::InteractiveNode(Fields line, bool isThought, std::vector<InteractiveData> interactiveChoices)
    : PlayerDialogNode(std::move(line), isThought), interactiveChoices(std::move(interactiveChoices)) {
    fields.message = "...";
}

std::string InteractiveNode::AnswerPort(int index) {
    return fmt::format("interactiveChoices {}", index);
}

int InteractiveNode::GetIndexOfInteractiveData(const InteractiveData& interactiveData) const {
    for (int index = 0; index < std::ssize(interactiveChoices); ++index) {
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

void InteractiveNode::SetupView(Element& view, bool needChangeEmotion) const {
    PlayerDialogNode::SetupView(view, needChangeEmotion);
    auto* playerView = dynamic_cast<IPlayerDialogView*>(&view);
    if (!playerView) return LogViewError("InteractiveNode", view, "InteractiveView");
    playerView->GetInteractiveView().Setup(interactiveChoices);
}

void ShowFullScreenImageNode::SetupView(Element& view) const {
    auto* imageView = dynamic_cast<IFullScreenImageView*>(&view);
    if (!imageView) return LogViewError("ShowFullScreenImageNode", view, "FullScreenImageView");
    imageView->SetSprite(sprite);
    imageView->SetBgImageColor(bgColor);
}

}  // namespace dogear

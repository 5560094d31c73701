/*
 * Turns the YAML fields of the background, camera and presentation nodes into node drafts. The
 * optional keys fall back on the defaults already set in each node's own Fields, so a default is
 * changed there and not here.
 */
#include "content/graph/stage_nodes.h"
#include "content/loading/node_reader.h"

// How the nodes of stage_nodes.h are read.

namespace dogear {

NodeDraft ChangeBackgroundNode::Read(YamlMap& fields, const NodeNames& names) {
    const BackgroundData* background = names.story.backgrounds.Required(fields["backgroundData"]);
    Fields change;
    change.cameraStartPosition = fields["cameraStartPosition"].Fraction(change.cameraStartPosition);
    change.appearingType = fields["appearingType"].Enumerator(change.appearingType);
    change.fadeOutTime = fields["fadeOutTime"].Seconds(change.fadeOutTime);
    change.fadeInTime = fields["fadeInTime"].Seconds(change.fadeInTime);
    // The draft is decided only after the other keys have been asked for, because YamlMap reports
    // a key that nobody asked for as unknown. Without a background the draft stays empty.
    return background ? NodeDraft::Of<ChangeBackgroundNode>(*background, change) : NodeDraft();
}

NodeDraft MoveCameraNode::Read(YamlMap& fields, const NodeNames&) {
    Fields move;
    move.fromCurrentPosition = fields["fromCurrentPosition"].Flag(move.fromCurrentPosition);
    move.startPosition = fields["startPosition"].Fraction(move.startPosition);
    move.endPosition = fields["endPosition"].Fraction(move.endPosition);
    move.time = fields["time"].Seconds(move.time);
    return NodeDraft::Of<MoveCameraNode>(move);
}

NodeDraft PresentationNode::Read(YamlMap& fields, const NodeNames&) {
    Fields card;
    card.fadeInTime = fields["fadeInTime"].Seconds(card.fadeInTime);
    card.hideDelay = fields["hideDelay"].Seconds(card.hideDelay);
    return NodeDraft::Of<PresentationNode>(card);
}

}  // namespace dogear

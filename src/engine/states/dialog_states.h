/*
 * Declares the states for lines of dialog, layered so that each adds to the one below. DialogState
 * owns the order of entry and calls virtual hooks for the view, its setup, the camera and the way
 * it is shown. PlayerDialogState swaps in the player's view and camera type, and InteractiveState
 * attaches answers to that view. The nodes and services are held by reference, so they must
 * outlive the state.
 */
#pragma once

#include "content/graph/view_nodes.h"
#include "engine/states/level_state.h"
#include "game_ui/stage/camera_mover.h"

namespace dogear {

class GameShopService;
class PlayerDataService;

/// A companion's line, which waits for a tap. The bubble stays up while the same character goes on speaking.
class DialogState : public LevelState<DialogNode> {
public:
    DialogState(const StateContext& context, DialogNode& node, GameExitService& exitService)
        : LevelState(context, node, exitService) {}

    Task OnEnter(CancellationToken ct) override;

protected:
    [[nodiscard]] bool IsAnimationCompleted() const override;
    void CompleteAnimation() override;

    // The choice depends on the view now on screen as well as the node, so ask before a new
    // current view is set.
    [[nodiscard]] virtual DialogView& GetDialogView() const;
    // The flag is false when this view is already the current one, even if another character spoke
    // in it.
    virtual void SetupView(DialogView& dialogView, bool needChangeEmotion) {
        node.SetupView(dialogView, needChangeEmotion);
    }
    [[nodiscard]] virtual CameraCharacterType GetCameraCharacterType() const { return CameraCharacterType::Companion; }
    // Used in place of ShowView when both view and character stay the same. Anything that must
    // appear with the line has to be started from both.
    virtual Task ShowBubble(DialogView& dialogView, CancellationToken ct) {
        return dialogView.ShowBubble(std::move(ct));
    }

private:
    /// Null if what is on screen is no bubble.
    [[nodiscard]] DialogView* CurrentDialogView() const;
    [[nodiscard]] bool IsCurrentViewEqualsNew(const BaseGameView& newView) const;
    // Compares addresses: the same character means the same CharacterData object.
    [[nodiscard]] bool IsCurrentViewCharactersDataEqualsNew() const;
    void ShakeCamera() { views.GetCameraMover().CharacterShake(GetCameraCharacterType()); }
    void ChangeToNodeEmotion(DialogView& dialogView);
};

/// A line or a thought of the player character.
class PlayerDialogState : public DialogState {
public:
    using Node = PlayerDialogNode;

    PlayerDialogState(const StateContext& context, PlayerDialogNode& node, PlayerDataService& playerDataService,
                      GameExitService& exitService)
        : DialogState(context, node, exitService), playerDialogNode(node), playerDataService(playerDataService) {}

    Task OnEnter(CancellationToken ct) override;

protected:
    [[nodiscard]] DialogView& GetDialogView() const override { return views.GetPlayerDialogView(); }
    [[nodiscard]] CameraCharacterType GetCameraCharacterType() const override { return CameraCharacterType::Player; }

private:
    void SetupPlayerNode();

    // The node that the base holds as a DialogNode, kept under its own type for SetPlayerData.
    PlayerDialogNode& playerDialogNode;
    PlayerDataService& playerDataService;
};

/// A choice: the player's bubble with the answers under it. It ends on a pick that is free or has been paid for.
class InteractiveState final : public PlayerDialogState {
public:
    using Node = InteractiveNode;

    InteractiveState(const StateContext& context, InteractiveNode& node, PlayerDataService& playerDataService,
                     GameShopService& gameShopService, GameExitService& exitService)
        : PlayerDialogState(context, node, playerDataService, exitService),
          choice(node),
          gameShopService(gameShopService) {}

    Task OnEnter(CancellationToken ct) override;

protected:
    void SetupView(DialogView& dialogView, bool needChangeEmotion) override;
    Task ShowView(BaseGameView& view, CancellationToken ct) override;
    Task ShowBubble(DialogView& dialogView, CancellationToken ct) override;
    void BeforeReadeExitActions() override;

private:
    [[nodiscard]] InteractiveView& Answers() const { return views.GetPlayerDialogView().GetInteractiveView(); }
    void OnButtonClick(const InteractiveData& interactiveData, const CancellationToken& ct);

    InteractiveNode& choice;
    GameShopService& gameShopService;
    // Null until the first pick. It points at the answer passed to the click handler, which must
    // live until the exit has been reported.
    const InteractiveData* selectedInteractiveData = nullptr;
};

}  // namespace dogear

/*
 * Finds the active story on the first frame, then either shows its pictures and starts the loader,
 * or has the loader give up if the catalogue lacks the story.
 */
#include "app/loading/loading_screen.h"

#include <fmt/core.h>

#include <cmath>

#include "app/loading/game_loader.h"
#include "content/gallery_content_data.h"
#include "content/words.h"
#include "userdata/user_data_service.h"

namespace dogear {

LoadingScreen::LoadingScreen(Element& parent, GameLoader& gameLoader, UserDataService& userDataService,
                             const GalleryContentData& galleryContentData)
    : Element(parent),
      ui(Build(*this)),
      gameLoader(gameLoader),
      userDataService(userDataService),
      galleryContentData(galleryContentData) {}

void LoadingScreen::OnFirstFrame() {
    const std::string& storyId = userDataService.ActiveProgress().GetStoryId();
    const StoryDetailsData* story = galleryContentData.GetStoryDetails(storyId);
    if (!story) {
        gameLoader.GiveUp(fmt::format("'{}' is not in the catalogue", storyId));
        return;
    }
    ui.posterImage.SetSprite(story->PosterLarge());
    ui.titleIconImage.SetSprite(story->TitleIcon());
    // Comes last because it also reads the story before it returns. The callback holds this
    // screen, so the screen must last as long as the loading routine.
    gameLoader.StartLoading(storyId, FillTime, HoldTime, [this](float progress) { DisplayProgress(progress); });
}

void LoadingScreen::DisplayProgress(float progress) {
    ui.progressSlider.SetValue(progress);
    // The bar takes the fraction, the label the nearest whole percent: 0.456 moves the bar to
    // 0.456 and reads 46.
    ui.progressLabel.SetText(Words::Loading(std::lround(progress * 100)));
}

}  // namespace dogear

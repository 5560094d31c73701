/*
 * Writes a chapter's number and title on its card; chapter 3 gives the tree's chapter word, a
 * space and 3.
 */
#include "game_ui/popups/presentation_view.h"

#include <fmt/core.h>

namespace dogear {

void PresentationView::Setup(int chapterIndex, const std::string& chapterTitle) {
    ui.chapterLabel.SetText(fmt::format("{} {}", ui.chapterText, chapterIndex));
    ui.chapterNameLabel.SetText(chapterTitle);
}

}  // namespace dogear

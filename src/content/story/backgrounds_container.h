/*
 * Holds a story's pictures in order and finds them by id or by first place. Both lookups return a
 * Sprite by value, so that a default-made one can stand for a missing background.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/find_first.h"
#include "platform/core/sprite.h"

namespace dogear {

class BackgroundData {
public:
    BackgroundData(std::string id, Sprite sprite) : id(std::move(id)), sprite(std::move(sprite)) {}

    [[nodiscard]] const std::string& Id() const { return id; }
    [[nodiscard]] const Sprite& GetSprite() const { return sprite; }

private:
    std::string id;
    Sprite sprite;
};

/// A story's backgrounds; the first is the default.
struct BackgroundsContainer {
    /// No picture if there is no such background.
    [[nodiscard]] Sprite GetBackground(std::string_view id) const {
        const auto* background = FindFirst(backgrounds, id, &BackgroundData::Id);
        return background ? background->GetSprite() : Sprite();
    }
    [[nodiscard]] Sprite GetDefaultBackground() const {
        // The order of the list matters, as its front is the default; front() on an empty vector
        // is undefined, hence the check.
        return backgrounds.empty() ? Sprite() : backgrounds.front().GetSprite();
    }

    std::vector<BackgroundData> backgrounds;
};

}  // namespace dogear

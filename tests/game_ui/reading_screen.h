#pragma once

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "content/story/stories_container.h"
#include "game_ui/game_screen.h"
#include "support/screen.h"
#include "userdata/user_data_service.h"

namespace dogear {

/// The game scene's screen with no story driving it: a test plays the story's part.
struct ReadingScreen : Screen {
    using Screen::Screen;
    ReadingScreen() = default;
    explicit ReadingScreen(const ReadingLook::Values& look) : look(look) {}

    /// Starts a show or a hide; the flag comes on when it resumes its awaiter.
    std::shared_ptr<bool> Start(Task task) {
        auto hasResumed = std::make_shared<bool>(false);
        Root().GetScope().Spawn(Await(std::move(task), hasResumed));
        return hasResumed;
    }
    /// Runs frames until the task is done, and gives the seconds that this took.
    double Finish(Task task) {
        double seconds = 0;
        for (const auto isDone = Start(std::move(task)); !*isDone && seconds < 10; seconds += FrameSeconds) Frame();
        return seconds;
    }

    /// The elements of that type which are neither inactive nor in a transparent group, in drawing order.
    template <class Type>
    std::vector<Type*> Visible(Element* from = nullptr) const {
        std::vector<Type*> found;
        for (const auto& child : (from ? *from : Root()).Children()) {
            if (!child->IsActive() || child->Opacity() == 0) continue;
            if (auto* match = dynamic_cast<Type*>(child.get())) found.push_back(match);
            std::ranges::copy(Visible<Type>(child.get()), std::back_inserter(found));
        }
        return found;
    }
    Label* FindLabel(const std::string& text) const {
        const auto labels = Visible<Label>();
        const auto found = std::ranges::find(labels, text, &Label::ShownText);
        return found == labels.end() ? nullptr : *found;
    }
    bool Shows(const std::string& text) const { return FindLabel(text) != nullptr; }
    /// The paths of the pictures under `from` that are not transparent, lowest first.
    std::vector<std::string> Pictures(Element& from) const {
        std::vector<std::string> paths;
        for (const Image* image : Visible<Image>(&from)) {
            if (image->GetSprite() && image->GetColor().a > 0) paths.push_back(image->GetSprite().path);
        }
        return paths;
    }

    /// Taps the visible control with that name, or else the label with that text.
    void TapOn(const std::string& target) {
        for (Control* control : Visible<Control>()) {
            if (control->Name() == target) return Tap(*control);
        }
        if (!Shows(target)) throw std::runtime_error("Nothing on the screen is called " + target);
        Tap(*FindLabel(target));
    }

    /// Notes each raise of the event in `heard`.
    template <class... Args>
    void Hear(Event<Args...>& event, std::string name) {
        Root().Listen(event, [this, name](Args...) { heard.push_back(name); });
    }

    ReadingLook::Values look;
    UserDataService userDataService{preferences, clock};
    StoriesContainer stories;
    GameScreen screen{Root(), {.userDataService = Loaded(userDataService), .storiesContainer = stories, .look = look}};
    GameUiServiceLocator& views = screen.Views();
    std::vector<std::string> heard;

private:
    static UserDataService& Loaded(UserDataService& service) {
        service.LoadUserData();
        return service;
    }
    static Task Await(Task task, std::shared_ptr<bool> hasResumed) {
        co_await task;
        *hasResumed = true;
    }
};

}  // namespace dogear

/*
 * Types, pastes and taps into a field that the fixture has already focused, and checks its text,
 * its caret and the on-screen keyboard. Input is queued and takes effect in the frame that Type
 * runs, text before keys.
 */
#include "platform/ui/input_field.h"

#include <gmock/gmock.h>

#include "support/screen.h"

namespace dogear {
namespace {

struct Typing : testing::Test {
    Typing() { screen.Tap(field); }

    void Type(std::string text, std::initializer_list<Key> thenKeys = {}) {
        screen.runtime.GetInput().PushText(std::move(text));
        for (const Key key : thenKeys) screen.runtime.GetInput().PushKey(key);
        screen.Frame();
    }

    Screen screen;
    // Declared after the screen, as its initializer adds it to the screen's root; both exist
    // before the constructor taps the field.
    InputField& field = screen.Root().AddAt<InputField>(Placement::At(Anchor::Center, {200, 100}), "field",
                                                        InputFieldStyle{.characterLimit = 12});
};

TEST_F(Typing, KeysEditWholeCharactersAtTheCaret) {
    // Delete and Right do nothing at the end. Left then steps before "!", and Backspace takes the
    // whole "ë", two bytes, which leaves "Zo!".
    Type("Zoë!", {Key::Delete, Key::Right, Key::Left, Key::Backspace});
    // Gives "Zoé!". At the start Backspace and Left do nothing, and Delete takes the "Z", so the
    // caret stands before "oé!" for the next text.
    Type("é", {Key::Home, Key::Backspace, Key::Left, Key::Delete});
    Type("Chl", {Key::End, Key::Backspace});
    EXPECT_EQ(field.Text(), "Chloé");
}

TEST_F(Typing, APasteIsValidatedAndCutToTheLimit) {
    std::vector<std::string> changes;
    field.Listen(field.OnTextChanged, [&](const std::string& text) { changes.push_back(text); });
    // Returning U'\0' refuses the character. SetText does not ask this function, so the "1" below
    // gets in that way but not by typing.
    field.OnValidateInput = [](const std::string&, size_t, char32_t added) { return added == U'1' ? U'\0' : added; };
    field.SetText("1");
    field.SetText("1");
    Type("1");
    screen.keyboard.clipboard = "é1\nabcdefghijklm";
    Type("", {Key::Paste});
    // The second SetText changes nothing and is not reported. Of the paste, the "1" and the line
    // break are dropped, and "1é" leaves room for ten letters of the twelve, "a" to "j".
    EXPECT_THAT(changes, testing::ElementsAre("1", "1éabcdefghij"));
}

TEST_F(Typing, TheCaretStaysInViewAndGoesWhereTheFieldIsTapped) {
    Type("WWWWWWWWWWWW");
    // Reaches the caret by its place in the field's tree, so this line must follow any change in
    // how the field nests its parts.
    const Element& caret = *field.Children()[0]->Children()[0]->Children()[0];
    EXPECT_TRUE(field.CanvasRect().Contains(caret.CanvasRect().Center()));
    Type("", {Key::Home});
    EXPECT_TRUE(field.CanvasRect().Contains(caret.CanvasRect().Center()));

    field.SetText("ab");
    screen.Tap(field.CanvasRect().Min() + Vec2{1, 50});
    Type("c");
    EXPECT_EQ(field.Text(), "cab");
}

TEST_F(Typing, TheKeyboardGoesWithTheFocus) {
    const std::vector<std::function<void()>> waysToLoseIt{
        [&] { Type("", {Key::Enter}); },
        [&] {
            screen.Tap({10, 10});
        },
        [&] { field.SetActive(false); },
        [&] { field.Destroy(); },
    };
    for (const auto& loseIt : waysToLoseIt) {
        // Still empty, so the "x" typed after the focus was lost last time did not reach the
        // field.
        EXPECT_EQ(field.Text(), "");
        field.SetActive(true);
        screen.Tap(field);
        EXPECT_TRUE(screen.keyboard.isOn);
        loseIt();
        Type("x");
        EXPECT_FALSE(screen.keyboard.isOn);
    }
}

TEST_F(Typing, TheCaretLetsTheLoopSleepAfterAWhile) {
    screen.Run(6);
    // The caret must stop asking for frames by now, though the field is still being edited.
    EXPECT_TRUE(screen.IsAtRest());
    EXPECT_TRUE(screen.runtime.GetInput().IsEditingText());
}

}  // namespace
}  // namespace dogear

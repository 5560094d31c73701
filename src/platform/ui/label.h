#pragma once

#include <memory>
#include <string>

#include "platform/text/text_style.h"
#include "platform/ui/element.h"

namespace dogear {

class TextLayout;
struct TextFit;

/// Shaped, kerned and wrapped UTF-8, with the tags of `RichText`. An unknown or broken tag shows as text.
class Label : public Element {
public:
    explicit Label(Element& parent, std::string text = {}, const TextStyle& style = {});
    ~Label() override;

    [[nodiscard]] const std::string& Text() const { return text; }
    /// Also shows all of it.
    void SetText(std::string value);
    /// What a player can read of it now, without markup.
    [[nodiscard]] std::string ShownText() const;

    [[nodiscard]] const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);
    void SetFont(Font font);
    [[nodiscard]] Color GetColor() const { return style.color; }
    void SetColor(Color color);

    /// Shows only this fraction of the characters, each where it stands in the whole text.
    void SetReveal(float fraction);

    /// Of the whole text, without wrapping.
    [[nodiscard]] std::optional<float> ContentWidth() const override;
    [[nodiscard]] std::optional<float> ContentHeight(float width) const override;
    [[nodiscard]] float PreferredHeight(float width) const { return *ContentHeight(width); }
    /// How its text sits in its rectangle as it is now.
    [[nodiscard]] TextFit FitInRect() const;
    /// On one line of plain text: from the start of the text to the gap before the code point at `index`.
    [[nodiscard]] float CaretOffset(size_t index) const;

    void Draw(Painter& painter) override;

private:
    [[nodiscard]] TextLayout& Shaped() const;
    [[nodiscard]] size_t LettersAt(float fraction) const;
    void Reshape();

    std::string text;
    TextStyle style;
    float reveal = 1;
    mutable std::unique_ptr<TextLayout> shaped;  ///< Made when it is first needed.
};

/// Gives the label this text, none of it showing yet, and makes the tween that types it in at a steady pace.
Tween TypeIn(Label& label, std::string text, float duration);

}  // namespace dogear

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/lifetime.h"

namespace dogear {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, OutBack, Default = OutQuad };

/// The eased progress for a progress of 0 to 1.
[[nodiscard]] float Evaluate(Ease ease, float progress);

/// Describes an animation, or a sequence of them, in seconds of game time. Nothing moves until a scope plays it:
///
///     Play(FadeTo(card, 1, 0.3f).Join(ScaleTo(card, {1, 1}, 0.3f)).OnComplete([this] { Unlock(); }));
///
/// Each step reads its starting value when its turn comes. The default tween is an empty sequence.
class [[nodiscard]] Tween {
public:
    /// Takes the eased progress.
    using Setter = std::function<void(float)>;

    Tween() = default;
    /// One step. `begin` runs when its turn comes. The whole tween ends, unfinished, if `target` does.
    Tween(Lifetime target, float duration, std::function<Setter()> begin);

    /// Takes a value from what `get` gives to `end`.
    template <class Value, class Get, class Set>
    static Tween To(Lifetime target, Get get, Set set, Value end, float duration) {
        return Tween(std::move(target), duration, [get, set, end]() -> Setter {
            return [set, end, start = Value(get())](float progress) {
                set(progress == 1 ? end : Value(start + (end - start) * progress));
            };
        });
    }

    /// Applies to every step so far.
    Tween SetEase(Ease ease) &&;
    /// Starts `next` when all steps so far have ended.
    Tween Append(Tween next) &&;
    /// Starts `other` together with what was appended last.
    Tween Join(Tween other) &&;
    Tween AppendCallback(std::function<void()> callback) &&;
    /// Runs when the tween ends or is completed, but not when it is killed. By then it no longer counts as playing.
    Tween OnComplete(std::function<void()> callback) &&;

private:
    friend class PlayingTween;

    struct Step {
        float start = 0;
        float duration = 0;
        Ease ease = Ease::Default;
        std::optional<Lifetime> target;
        std::function<Setter()> begin;
    };

    void Insert(float start, Tween other);

    std::vector<Step> steps;
    float duration = 0;
    float lastStart = 0;
    std::function<void()> onComplete;
};

/// A tween under way. The scheduler advances it; everyone else holds a `TweenHandle`.
class PlayingTween {
public:
    PlayingTween(Tween tween, Lifetime owner, double startTime);

    [[nodiscard]] bool IsPlaying() const;
    void AdvanceTo(double time);
    void Complete();
    void Kill() { isOver = true; }

private:
    struct Progress {
        Tween::Setter set;
        bool hasBegun = false;
        bool hasEnded = false;
    };

    Tween tween;
    std::vector<Progress> progress;  ///< One for each step.
    Lifetime owner;
    double startTime;
    bool isOver = false;
};

/// Refers to a tween without keeping it alive. Once the tween is over, or if there never was one, it does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<PlayingTween> tween) : tween(std::move(tween)) {}

    [[nodiscard]] bool IsPlaying() const;
    /// Stops it where it stands.
    void Kill() const;
    /// Jumps to its end and runs its callbacks now.
    void Complete() const;

private:
    std::weak_ptr<PlayingTween> tween;
};

}  // namespace dogear

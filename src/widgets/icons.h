#pragma once

#include "platform/core/sprite.h"

/// The game's one set of icons. All are square.
namespace dogear::Icons {

// In their own colours.

inline const Sprite Key{"illustrations/key.png"};
inline const Sprite Diamond{"illustrations/diamond.png"};

// White, to be tinted.

inline const Sprite Back{"icons/back.png"};
inline const Sprite Bell{"icons/bell.png"};
inline const Sprite Check{"icons/check.png"};
inline const Sprite ChevronLeft{"icons/chevron-left.png"};
inline const Sprite ChevronRight{"icons/chevron-right.png"};
inline const Sprite Clock{"icons/clock.png"};
inline const Sprite Close{"icons/close.png"};
inline const Sprite Document{"icons/document.png"};
inline const Sprite Eye{"icons/eye.png"};
inline const Sprite Hanger{"icons/hanger.png"};
inline const Sprite Heart{"icons/heart.png"};
inline const Sprite HeartFilled{"icons/heart-filled.png"};
inline const Sprite Info{"icons/info.png"};
inline const Sprite Lock{"icons/lock.png"};
inline const Sprite Mail{"icons/mail.png"};
inline const Sprite Quill{"icons/quill.png"};
inline const Sprite Restart{"icons/restart.png"};
inline const Sprite Settings{"icons/settings.png"};
inline const Sprite Shield{"icons/shield.png"};
inline const Sprite Star{"icons/star.png"};
inline const Sprite StarFilled{"icons/star-filled.png"};
inline const Sprite Warning{"icons/warning.png"};

inline const Sprite TabStories{"icons/tab-stories.png"};
inline const Sprite TabStoriesOn{"icons/tab-stories-on.png"};
inline const Sprite TabBonuses{"icons/tab-bonuses.png"};
inline const Sprite TabBonusesOn{"icons/tab-bonuses-on.png"};
inline const Sprite TabProfile{"icons/tab-profile.png"};
inline const Sprite TabProfileOn{"icons/tab-profile-on.png"};
inline const Sprite Released{"icons/released.png"};
inline const Sprite Weekly{"icons/weekly.png"};

inline const Sprite Face{"icons/face.png"};
inline const Sprite HairStyle{"icons/hair-style.png"};
inline const Sprite HairColor{"icons/hair-color.png"};
inline const Sprite Clothes{"icons/clothes.png"};

// Round badges in their own colours.

inline const Sprite EmotionNeutral{"icons/emotion-neutral.png"};
inline const Sprite EmotionSmile{"icons/emotion-smile.png"};
inline const Sprite EmotionSad{"icons/emotion-sad.png"};
inline const Sprite EmotionAmazed{"icons/emotion-amazed.png"};
inline const Sprite EmotionAngry{"icons/emotion-angry.png"};
inline const Sprite EmotionIncognito{"icons/emotion-incognito.png"};

}  // namespace dogear::Icons

namespace dogear::Illustrations {

// For the head of a popup; 3:2.

inline const Sprite OutOfKeys{"illustrations/out-of-keys.png"};
inline const Sprite Reward{"illustrations/reward.png"};
inline const Sprite Rating{"illustrations/rating.png"};
inline const Sprite ContentWarning{"illustrations/content-warning.png"};
inline const Sprite Notifications{"illustrations/notifications.png"};
inline const Sprite TurnBack{"illustrations/turn-back.png"};
inline const Sprite TornPage{"illustrations/torn-page.png"};

// Square.

inline const Sprite BonusVideo{"illustrations/bonus-video.png"};
inline const Sprite BonusCheckIn{"illustrations/bonus-check-in.png"};
inline const Sprite BonusChapters{"illustrations/bonus-chapters.png"};
inline const Sprite BonusOutfits{"illustrations/bonus-outfits.png"};

/// A soft round light; white, to be tinted.
inline const Sprite Glow{"illustrations/glow.png"};

/// The name under its mark; 3:2.
inline const Sprite Logo{"launch/logo.png"};
/// To cover the screen. The book lies in its lower half, which leaves the upper half to the logo.
inline const Sprite LaunchBackdrop{"launch/backdrop.png"};

}  // namespace dogear::Illustrations

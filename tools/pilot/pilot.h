#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "host/display/offscreen_display.h"
#include "pilot/screen_reader.h"

namespace dogear {

struct PilotOptions {
    Options game;  ///< Without a data folder, the pilot makes a temporary one.
    DateTime now = *DateTime::FromIsoText("2030-01-31T12:00:00Z");
    std::string timeServer;  ///< Takes the place of the one in the settings.
};

/// The whole game without a window, on a virtual clock. It acts only as a player can, through the real input.
///
/// Positions are pixels from the top left. Every action runs the frames that it takes, sixty to the second.
class Pilot {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// Launches the game and runs its first frame. Throws where the game would not start; the events of that launch,
    /// with its message box, are then given to `failedStart` if there is one.
    explicit Pilot(PilotOptions options, std::vector<nlohmann::json>* failedStart = nullptr);
    Pilot(const Pilot&) = delete;
    Pilot& operator=(const Pilot&) = delete;
    ~Pilot();

    void Wait(double seconds);
    /// Likewise, and draws them as the window does.
    void Watch(double seconds);
    /// Runs frames until nothing moves and no timer is about to end, or for half a minute.
    void Settle();

    /// Taps the first reachable control with that name or label; false if there is none.
    [[nodiscard]] bool TryTap(std::string_view target);
    void TouchAt(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to, double seconds);
    /// One step of one finger's touch.
    void Finger(const Touch& touch);
    /// One frame that comes that late, and finds all these taps waiting.
    void Stall(double seconds, const std::vector<Vec2>& taps);
    void TurnWheel(Vec2 pixel, Vec2 notches);
    /// At the end of the focused field; false if no field has the focus.
    bool Type(const std::string& text);
    bool Erase(int count);
    void Press(Key key);

    /// The game is in the background for that long.
    void Away(double seconds);
    /// As when the player sets the device's date: it jumps, forward or back, while no time passes.
    void SetClockBy(double seconds);
    /// Quits, and launches again that much later. Throws where the game would not start, which leaves none running.
    void Restart(double seconds = 0);
    [[nodiscard]] bool IsRunning() const { return application.has_value(); }
    /// As in the system's settings; it lasts across restarts.
    void SetNotificationPermission(bool isGranted);

    /// Draws the screen with all its pictures.
    void Draw();
    /// Writes a PNG; throws if it can't.
    void Shot(const std::filesystem::path& file);
    [[nodiscard]] ScreenReading Read() { return ReadScreen(GetRuntime()); }
    [[nodiscard]] const std::string& SceneName() { return GetRuntime().Scenes().OpenSceneName(); }
    /// The analytics events, log lines, notifications and links since the last call.
    std::vector<nlohmann::json> TakeEvents() { return std::exchange(events, {}); }

    /// Waits until the saved game is on the disk.
    void FlushPreferences() { installation->preferences.Flush(); }
    [[nodiscard]] const std::filesystem::path& DataPath() const { return options.game.dataFolder; }
    [[nodiscard]] Vec2 ScreenSize() const;

    // These three are replaced by a restart.
    [[nodiscard]] Runtime& GetRuntime() { return application->GetRuntime(); }
    [[nodiscard]] StandIns& GetStandIns() { return application->GetStandIns(); }
    [[nodiscard]] ProjectServices& Services() { return application->Services(); }

protected:
    /// Those that have not been taken.
    [[nodiscard]] const std::vector<nlohmann::json>& Events() const { return events; }

private:
    struct NoKeyboard final : IKeyboard {
        void SetTextEntry(bool /*isOn*/) override {}
        [[nodiscard]] std::string ClipboardText() const override { return {}; }
    };

    /// Removes the folder, if it has one, when it dies.
    struct TemporaryFolder {
        ~TemporaryFolder();
        std::filesystem::path path;
    };

    void Launch();
    void Quit();
    void RecordEvents();
    void Frame();

    PilotOptions options;
    TemporaryFolder temporaryFolder;
    std::optional<bool> notificationPermission;
    std::vector<nlohmann::json> events;
    Subscription logSubscription;
    Subscriptions deviceSubscriptions;

    VirtualClock clock;
    OffscreenDisplay display;
    NoKeyboard keyboard;
    std::optional<Installation> installation;
    std::optional<Application> application;
};

}  // namespace dogear

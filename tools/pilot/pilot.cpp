/*
 * Runs the game frame by frame on a virtual clock. Most actions push input into the runtime and
 * then call `Frame`, which moves the clock one step and runs one frame, so game time doesn't
 * depend on the computer's speed. `Launch` builds an installation and then the application on top
 * of it, and `Quit` takes them down in reverse. Log lines and device events gather in `events`
 * until `TakeEvents` empties it.
 */
#include "pilot/pilot.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/uid_helper.h"

namespace dogear {
namespace {

ScreenMetrics MetricsOf(const Options& options) {
    const PixelSize size = options.size.value_or(PixelSize{540, 1080});
    return {size.width, size.height, options.topInset, options.bottomInset};
}

long FramesIn(double seconds) {
    // Rounds to the nearest frame: 0.25 seconds are 15 frames, and 0.008 are none.
    return std::lround(seconds / Pilot::FrameSeconds);
}

const char* NameOf(LogLevel level) {
    return level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
}

}  // namespace

Pilot::TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, hence the overload that reports through an error code. The path
    // is empty when the caller named a data folder, which is then left alone.
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
}

Pilot::Pilot(PilotOptions pilotOptions, std::vector<nlohmann::json>* failedStart)
    : options(std::move(pilotOptions)), clock(options.now), display(MetricsOf(options.game)) {
    if (options.game.dataFolder.empty()) {
        temporaryFolder.path = std::filesystem::temp_directory_path() / ("dogear-pilot-" + UidHelper::Create());
        options.game.dataFolder = temporaryFolder.path;
    }
    // Listens before the launch, so that its log lines are among the events too.
    logSubscription = Log::Listen([this](LogLevel level, const std::string& text) {
        events.push_back({{"kind", "log"}, {"level", NameOf(level)}, {"text", text}});
    });
    try {
        Launch();
    } catch (const std::exception&) {
        // A constructor that throws leaves no object to ask, so the events have to be handed out
        // here.
        if (failedStart) *failedStart = TakeEvents();
        throw;
    }
}

Pilot::~Pilot() {
    Quit();
}

void Pilot::Wait(double seconds) {
    for (long frames = FramesIn(seconds); frames > 0; --frames) Frame();
}

void Pilot::Watch(double seconds) {
    GetRuntime().SetDrawsFrames(true);
    Wait(seconds);
    GetRuntime().SetDrawsFrames(false);
}

void Pilot::Settle() {
    constexpr double Soon = 0.2;
    constexpr double Patience = 30;
    for (long frames = FramesIn(Patience); frames > 0; --frames) {
        // No expected frame counts as quiet, and so does one that is 0.2 seconds or more away.
        // Something that never rests is given up after 30 seconds, which are 1800 frames.
        if (GetRuntime().SecondsUntilNextFrame().value_or(Soon) >= Soon) return;
        Frame();
    }
}

bool Pilot::TryTap(std::string_view target) {
    const ScreenReading screen = Read();
    const ReachableControl* control = screen.Find(target);
    if (control) TouchAt(control->tapPixel);
    return control != nullptr;
}

void Pilot::TouchAt(Vec2 pixel) {
    Drag(pixel, pixel, 0);
}

void Pilot::Drag(Vec2 from, Vec2 to, double seconds) {
    Finger({.phase = TouchPhase::Began, .pixel = from});
    // A touch in place with no duration gets no move and takes two frames; a drag to elsewhere
    // gets at least one move. From x 0 to 90 in 0.05 seconds there are 3 moves, to 30, 60 and 90,
    // and 5 frames in all.
    const long steps = std::max(FramesIn(seconds), from == to ? 0L : 1L);
    for (long step = 1; step <= steps; ++step) {
        const float progress = static_cast<float>(step) / static_cast<float>(steps);
        Finger({.phase = TouchPhase::Moved, .pixel = from + (to - from) * progress});
    }
    Finger({.phase = TouchPhase::Ended, .pixel = to});
}

void Pilot::Finger(const Touch& touch) {
    GetRuntime().GetInput().PushTouch(touch);
    Frame();
}

void Pilot::Stall(double seconds, const std::vector<Vec2>& taps) {
    // The taps are all queued before the single frame runs, so it finds them together, after a gap
    // of `seconds` plus one frame.
    for (const Vec2 pixel : taps) {
        GetRuntime().GetInput().PushTouch({.phase = TouchPhase::Began, .pixel = pixel});
        GetRuntime().GetInput().PushTouch({.phase = TouchPhase::Ended, .pixel = pixel});
    }
    clock.Advance(seconds);
    Frame();
}

void Pilot::TurnWheel(Vec2 pixel, Vec2 notches) {
    GetRuntime().GetInput().PushWheel(pixel, notches);
    Frame();
}

bool Pilot::Type(const std::string& text) {
    Input& input = GetRuntime().GetInput();
    if (!input.IsEditingText()) return false;
    // Moves the caret to the end first, so the text is appended wherever the caret was.
    input.PushKey(Key::End);
    input.PushText(text);
    Frame();
    return true;
}

bool Pilot::Erase(int count) {
    Input& input = GetRuntime().GetInput();
    if (!input.IsEditingText()) return false;
    input.PushKey(Key::End);
    for (int i = 0; i < count; ++i) input.PushKey(Key::Backspace);
    Frame();
    return true;
}

void Pilot::Press(Key key) {
    GetRuntime().GetInput().PushKey(key);
    Frame();
}

void Pilot::Away(double seconds) {
    GetRuntime().SetFocus(false);
    // Time passes here without a frame, so the game meets the whole absence at once when it has
    // the focus again.
    clock.Advance(seconds);
    GetRuntime().SetFocus(true);
    Frame();
}

void Pilot::SetClockBy(double seconds) {
    clock.SetUtcNow(clock.UtcNow().AddTicks(std::llround(seconds * DateTime::TicksPerSecond)));
}

void Pilot::Restart(double seconds) {
    Quit();
    clock.Advance(seconds);
    Launch();
}

void Pilot::SetNotificationPermission(bool isGranted) {
    notificationPermission = isGranted;
    GetStandIns().permission.SetGranted(isGranted);
}

void Pilot::Draw() {
    GetRuntime().GetGraphics().DrawStill(GetRuntime().Canvases());
}

void Pilot::Shot(const std::filesystem::path& file) {
    Draw();
    display.SavePng(file);
}

Vec2 Pilot::ScreenSize() const {
    return {static_cast<float>(display.Metrics().width), static_cast<float>(display.Metrics().height)};
}

void Pilot::Launch() {
    // A message box would stop the pilot until somebody closed it: it is an event instead.
    const Desktop desktop{.showError = [this](const std::string& title, const std::string& message) {
        events.push_back({{"kind", "messageBox"}, {"title", title}, {"text", message}});
    }};
    installation.emplace(
        options.game, [this] { return LoadContent(options.game.contentFolder); }, desktop);
    // The application is built on this installation, so the setting is changed in between, before
    // the game can read it.
    installation->content.settings.timeServer = options.timeServer;
    application.emplace(*installation, clock, display, keyboard, Desktop());
    if (notificationPermission) GetStandIns().permission.SetGranted(*notificationPermission);
    // Subscribes before `Start`, so that what the game reports while starting is recorded.
    RecordEvents();

    GetRuntime().SetDrawsFrames(false);
    application->Start();
    Frame();
}

void Pilot::Quit() {
    // The application was built on the installation, so it has to go first. The subscriptions are
    // dropped too, since the next launch makes its own.
    application.reset();
    installation.reset();
    deviceSubscriptions.Reset();
}

void Pilot::RecordEvents() {
    StandIns& device = GetStandIns();
    deviceSubscriptions += device.analytics.OnReported.Subscribe([this](const auto& name, const auto& data) {
        events.push_back({{"kind", "analytics"}, {"name", name}, {"data", nlohmann::json::parse(data)}});
    });
    deviceSubscriptions += device.notifications.OnScheduled.Subscribe([this](const Notification& notification) {
        events.push_back({{"kind", "notification"},
                          {"id", notification.id},
                          {"title", notification.title},
                          {"at", notification.deliveryTime.ToIsoText()}});
    });
    deviceSubscriptions += device.notifications.OnCancelled.Subscribe([this](std::optional<int> id) {
        // A cancellation without an id is recorded with a null one.
        events.push_back({{"kind", "cancel"}, {"id", id ? nlohmann::json(*id) : nlohmann::json()}});
    });
    deviceSubscriptions += device.links.OnOpened.Subscribe([this](const std::string& url) {
        events.push_back({{"kind", "link"}, {"url", url}});
    });
}

void Pilot::Frame() {
    clock.Advance(FrameSeconds);
    GetRuntime().RunFrame();
}

}  // namespace dogear

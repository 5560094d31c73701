#include "fuzz/targets.h"

#include <cmath>

#include "monkey/auditor.h"
#include "monkey/patient_player.h"
#include "pilot/commands.h"
#include "pilot/pilot.h"
#include "platform/core/log.h"
#include "platform/text/rich_text.h"
#include "platform/text/text_layout.h"
#include "platform/text/utf8.h"
#include "platform/ui/label.h"
#include "support/screen.h"
#include "support/temp_folder.h"

namespace dogear {
namespace {

namespace fs = std::filesystem;

constexpr const char* DenseContent = DOGEAR_BUILD_DIR "/monkey-content";

void Require(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

/// The unexpected errors that are logged while it lives, one to a line.
struct Errors {
    std::string text;
    Subscription subscription = Log::Listen([this](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error && !IsExpectedComplaint(line)) text += line + '\n';
    });
};

PilotOptions On(const fs::path& content, const fs::path& data = {}) {
    return {.game = {.assetsFolder = DOGEAR_BUILD_DIR "/assets",
                     .contentFolder = content,
                     .dataFolder = data,
                     .size = PixelSize{108, 216}}};
}

void ReadOn(Pilot& pilot, int commands) {
    PatientPlayer player(pilot, PatientPlayer::Route::Free);
    for (int i = 0; i < commands; ++i) RunCommand(pilot, player.ReadOn());
}

bool IsRecord(const std::string& bytes) {
    UserData record(0, 0, DateTime());
    if (!ReadUserData(bytes, record)) return false;
    CheckReadsBack(UserDataWriter(record).Write());
    return true;
}

/// A record that can be read is written as one that reads back.
void Record(const std::string& bytes) {
    IsRecord(bytes);
}

/// A game launched on any record that can be read throws nothing, and lets the player reach the lobby.
void Resume(const std::string& bytes) {
    if (!IsRecord(bytes)) return;
    const TempFolder data;
    data.Write(fs::path("prefs") / UserDataService::UserDataKey, bytes);
    Pilot pilot(On(DenseContent, data.Path()));
    const Errors errors;
    ReadOn(pilot, 30);

    PatientPlayer player(pilot, PatientPlayer::Route::Free);
    for (int commands = 0; !IsInLobby(pilot); ++commands) {
        Require(commands < 200, "The lobby can't be reached from " + PlaceOf(pilot));
        RunCommand(pilot, player.Leave());
    }
    for (const char* target : {"bonusToggle", "collectButton", "profileToggle"}) {
        if (pilot.TryTap(target)) pilot.Wait(0.1);
    }
    Require(errors.text.find("Exception") == std::string::npos, errors.text);
}

/// The monkey's content with one file replaced: the one that the bytes look most like, so that any YAML is a seed.
class ChangedContent {
public:
    explicit ChangedContent(const std::string& bytes) : file(FileLike(bytes)) { Folder().Write(file, bytes); }
    ~ChangedContent() { fs::copy(fs::path(DenseContent) / file, Path() / file, fs::copy_options::overwrite_existing); }

    [[nodiscard]] static const fs::path& Path() { return Folder().Path(); }

private:
    static const char* FileLike(const std::string& bytes) {
        const auto holds = [&bytes](const char* key) { return bytes.find(key) != std::string::npos; };
        if (holds("nodes:")) return "stories/maze/one/gate.yaml";
        if (holds("player:")) return "stories/maze/story.yaml";
        return holds("stories:") ? "catalogue.yaml" : "settings.yaml";
    }

    static const TempFolder& Folder() {
        static const TempFolder folder;
        if (fs::is_empty(folder.Path())) fs::copy(DenseContent, folder.Path(), fs::copy_options::recursive);
        return folder;
    }

    const char* file;
};

/// The loader refuses with a `ContentError` or not at all, and has no complaint that the check doesn't have.
void LoadChangedContent(const std::string& bytes) {
    const ChangedContent changed(bytes);
    const bool isClean = CheckContent(ChangedContent::Path()).mistakes.empty();
    const Errors errors;
    try {
        Content content = LoadContent(ChangedContent::Path());
        Require(content.stories.GetStory("maze") || !isClean, "The check passed a story that can't be opened");
    } catch (const ContentError& refusal) {
        Require(!isClean, std::string("The check passed what the game refuses: ") + refusal.what());
    }
    Require(errors.text.empty() || !isClean, "The check passed what the game complains of: " + errors.text);
}

/// Whatever the game starts with plays without throwing, and without any error if the check passed it.
void PlayChangedContent(const std::string& bytes) try {
    const ChangedContent changed(bytes);
    const bool isClean = CheckContent(ChangedContent::Path()).mistakes.empty();
    const Errors errors;
    Pilot pilot(On(ChangedContent::Path()));
    ReadOn(pilot, 40);
    pilot.Draw();
    Require(isClean ? errors.text.empty() : errors.text.find("Exception") == std::string::npos, errors.text);
} catch (const ContentError&) {
    // That is the other target's business.
}

/// Any text is set and drawn in any style, and can be shown letter for letter.
void Text(const std::string& bytes) {
    Require(StyledText::FromMarkup(RichText::Literal(bytes)).letters == Utf8::Decode(bytes), "A literal has changed");

    static Screen screen({108, 216});
    const unsigned choice = bytes.empty() ? 0 : static_cast<unsigned char>(bytes.back());
    const TextStyle style{.font = {.family = choice & 1U ? FontFamily::Serif : FontFamily::Sans},
                          .alignment = choice & 2U ? Anchor::Center : Anchor::TopLeft,
                          .overflow = static_cast<TextOverflow>(choice / 4 % 3)};

    TextLayout layout(bytes, style, screen.runtime.GetGraphics().Fonts());
    for (const Vec2 room : {Vec2{0, 0}, Vec2{50, 40}, Vec2{600, 200}}) {
        Require(std::isfinite(layout.Height(room.x)), "The height is no number");
        for (const PlacedGlyph& glyph : layout.Place(room)) {
            Require(std::isfinite(glyph.pen.x + glyph.pen.y + glyph.size), "A glyph is nowhere");
            Require(glyph.letter < layout.Letters().size(), "A glyph stands for no letter");
        }
    }

    auto& label = screen.Root().Add<Label>(bytes, style);
    screen.Frame();
    screen.runtime.GetGraphics().DrawStill(screen.runtime.Canvases());
    label.Destroy();
}

constexpr FuzzTarget Targets[] = {
    {"record", "record", Record},
    {"resume", "record", Resume},
    {"content", "content", LoadChangedContent},
    {"play", "content", PlayChangedContent},
    {"text", "text", Text},
};

}  // namespace

std::span<const FuzzTarget> FuzzTargets() {
    return Targets;
}

}  // namespace dogear

/*
 * Turns the record into indented JSON in one pass, appending to a single string. `VisitFields` of
 * each record calls the stream with a key and a value, and the overloads of `Write` choose the
 * form, going down into nested records and lists. The text of each story is kept with its revision
 * between calls of `UserDataWriter::Write`, and copied while the revision stays the same.
 */
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <iterator>

#include "platform/text/utf8.h"
#include "userdata/user_data.h"
#include "userdata/user_data_json.h"

namespace dogear {
namespace {

constexpr size_t IndentWidth = 2;

/// Appends JSON straight to a text: building a document first would cost more than all the rest of a tap.
class JsonStream {
public:
    JsonStream(std::string& out, std::vector<UserDataWriter::StoryText>& stories) : out(out), stories(stories) {}

    template <class Value>
    void operator()(std::string_view key, const Value& value) {
        BeginEntry();
        out += '"';
        out += key;
        out += "\": ";
        Write(value);
    }

    /// What a save from before the key was added did not know is still not known, and is left out.
    template <class Value>
    requires(!std::same_as<Value, SavedDate>) void operator()(std::string_view key, const std::optional<Value>& value) {
        if (value) (*this)(key, *value);
    }
    // Unwraps the field first, so that the overload for optionals can leave out an empty value
    // together with its key.
    template <class Value>
    void operator()(std::string_view key, const SavedField<std::optional<Value>>& field) {
        (*this)(key, *field);
    }

    template <class Record>
    void Write(const Record& record) {
        Open('{');
        Record::VisitFields(record, *this);
        Close('}');
    }

private:
    void Write(bool value) { out += value ? "true" : "false"; }
    void Write(int value) { WriteNumber(value); }
    // JSON has no infinity or NaN, and such a word would make the whole text unreadable.
    void Write(float value) { WriteNumber(std::isfinite(value) ? value : 0); }
    // Dates are written as strings of digits, as the reader expects; an empty string stands for no
    // date.
    void Write(const SavedDate& date) { Write(std::to_string(date.Binary())); }
    void Write(const std::optional<SavedDate>& date) { date ? Write(*date) : Write(std::string()); }
    template <class Value>
    void Write(const SavedField<Value>& field) {
        Write(*field);
    }

    void Write(const std::string& text) {
        const auto isPlain = [](unsigned char c) { return c >= ' ' && c < 0x80 && c != '"' && c != '\\'; };
        out += '"';
        if (std::ranges::all_of(text, isPlain)) {
            out += text;
        } else {
            for (const char c : Utf8::Encode(Utf8::Decode(text))) WriteEscaped(c);
        }
        out += '"';
    }

    template <class Item>
    void Write(const std::vector<Item>& items) {
        Open('[');
        for (const Item& item : items) {
            BeginEntry();
            Write(item);
        }
        Close(']');
    }

    void Write(const std::deque<StoryProgressData>& progresses) {
        // Kept texts are matched to stories by position, which holds because records are only ever
        // appended. Slots added here have no revision, so their stories are written afresh.
        stories.resize(progresses.size());
        Open('[');
        for (auto kept = stories.begin(); const auto& progress : progresses) {
            // Advances even for a story that is then skipped, or the later ones would get their
            // neighbours' texts.
            auto& text = *kept++;
            if (progress.IsAsNew()) continue;
            BeginEntry();
            WriteStory(progress, text);
        }
        Close(']');
    }

    void WriteStory(const StoryProgressData& progress, UserDataWriter::StoryText& kept) {
        // The kept text includes the indentation of the depth it was written at, so it may be
        // reused only at that depth.
        if (kept.revision == progress.Revision()) {
            out += kept.json;
            return;
        }
        // Starts after the comma and line break from `BeginEntry`. These stay out of the kept
        // text, since whether a comma is needed depends on the stories before it.
        const size_t start = out.size();
        Write(progress);
        kept.json.assign(out, start);
        kept.revision = progress.Revision();
    }

    void WriteEscaped(char c) {
        if (static_cast<unsigned char>(c) < ' ') {
            out += fmt::format("\\u{:04x}", static_cast<int>(c));
            return;
        }
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }

    void WriteNumber(auto value) {
        char digits[32];
        // `to_chars` gives the shortest digits that read back as the same value, whatever the
        // locale.
        out.append(digits, std::to_chars(digits, std::end(digits), value).ptr);
    }

    void Open(char bracket) {
        out += bracket;
        ++depth;
        hasEntries = false;
    }

    void BeginEntry() {
        if (hasEntries) out += ',';
        hasEntries = true;
        NewLine();
    }

    void Close(char bracket) {
        // Reduced before the line break, so that the bracket lines up with the line that opened
        // it. An empty list gets no break and stays `[]`.
        --depth;
        if (hasEntries) NewLine();
        out += bracket;
        // What was just closed is itself an entry of the object or array around it, so the next
        // entry there needs a comma.
        hasEntries = true;
    }

    void NewLine() {
        out += '\n';
        out.append(depth * IndentWidth, ' ');
    }

    std::string& out;
    std::vector<UserDataWriter::StoryText>& stories;
    size_t depth = 0;
    /// Of the innermost open object or array.
    bool hasEntries = false;
};

}  // namespace

std::string WriteStoryProgress(const StoryProgressData& progress) {
    std::string text;
    std::vector<UserDataWriter::StoryText> stories;
    JsonStream(text, stories).Write(progress);
    return text;
}

std::string UserDataWriter::Write() {
    constexpr size_t RoomToGrow = 256;
    std::string text;
    // Reserves the last text's size and a little more, so that a save slightly longer than the one
    // before needs no reallocation.
    text.reserve(lastSize + RoomToGrow);
    JsonStream(text, stories).Write(userData);
    lastSize = text.size();
    return text;
}

}  // namespace dogear

/*
 * Checks how saved data survives second games, odd files, full disks and sudden death, on real
 * files in a temporary folder. Preferences hold texts in memory and pass them to a writer, which
 * replaces whole files by way of a draft or appends to journals. Flush waits for an attempt to
 * write, so the tests call it before they look at the disk. What could not be written is kept and
 * tried again.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <csignal>
#include <thread>

#include "host/file_descriptor.h"
#include "host/storage/data_folder.h"
#include "host/storage/file_preferences.h"
#include "support/captured_log.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace dogear {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// The order of a folder's entries is unspecified, so several names have to be compared without
// regard to order. Hidden files are listed too, which is how a forgotten draft would be noticed.
std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

TEST(DataFolder, IsRefusedToASecondGameUntilTheFirstEnds) {
    const TempFolder temp;
    // The folder object is a temporary, gone at the end of the statement, so a successful call
    // doesn't keep the folder taken.
    const auto open = [&] { DataFolder(temp.Path() / "new/folder"); };
    {
        const DataFolder first(temp.Path() / "new/folder");
        EXPECT_THAT(open, ThrowsMessage<StorageError>(HasSubstr("Another game is already running")));
    }
    EXPECT_NO_THROW(open());

    temp.Write("file", "");
    EXPECT_THAT([&] { DataFolder(temp.Path() / "file"); }, ThrowsMessage<StorageError>(HasSubstr("Cannot open")));
}

TEST(FilePreferences, KeepsTheLastTextOfEachKeyForTheNextRun) {
    const TempFolder temp;
    // The length is given because the text holds a zero byte, where a plain literal would end.
    const std::string anyBytes("a\0\xFF\n", 4);
    {
        FilePreferences preferences(temp.Path() / "prefs");
        EXPECT_EQ(preferences.GetString("Count"), "");
        for (int i = 0; i <= 200; ++i) {
            preferences.SetString("Count", std::to_string(i));
            preferences.Commit();
        }
        preferences.Flush();
        EXPECT_EQ(temp.Read("prefs/Count"), "200");
        // Neither committed nor flushed: the destructor has to write it.
        preferences.SetString("Uncommitted", anyBytes);
    }
    EXPECT_EQ(FilePreferences(temp.Path() / "prefs").GetString("Uncommitted"), anyBytes);
    EXPECT_THAT(NamesIn(temp.Path() / "prefs"), UnorderedElementsAre("Count", "Uncommitted"));
}

TEST(FilePreferences, AFileThatCannotBeReadStopsTheStart) {
    const TempFolder temp;
    // A folder stands where the file of a key would be, and must not be mistaken for a missing
    // key.
    fs::create_directories(temp.Path() / "Save");
    EXPECT_THAT([&] { FilePreferences(temp.Path()); },
                ThrowsMessage<StorageError>(HasSubstr("Cannot read '" + (temp.Path() / "Save").string())));

    temp.Write("file", "");
    EXPECT_THROW(FilePreferences(temp.Path() / "file"), StorageError);
}

TEST(Files, TakeOnlyRegularFilesAndNeverWaitForOne) {
    const TempFolder temp;
    const fs::path file = temp.Path() / "prefs/Save";
    // Clears the place first; a link is removed itself, not what it points to. A pipe could block
    // its reader, and /dev/zero never ends.
    const auto plant = [&](const std::string& kind) {
        fs::remove_all(file);
        fs::create_directories(file.parent_path());
        if (kind == "pipe") mkfifo(file.c_str(), 0600);
        if (kind == "device") fs::create_symlink("/dev/zero", file);
        if (kind == "folder") fs::create_directories(file);
    };
    for (const std::string kind : {"pipe", "device", "folder"}) {
        plant(kind);
        EXPECT_THAT([&] { (void)Files::Read(file); },
                    ThrowsMessage<StorageError>(StartsWith("Cannot read '" + file.string() + "': ")))
            << kind;
        EXPECT_THAT([&] { FilePreferences(file.parent_path()); },
                    ThrowsMessage<StorageError>(HasSubstr("Cannot read '" + file.string() + "': ")))
            << kind;
        EXPECT_THAT([&] { Files::Append(file, "line\n", 1000); },
                    ThrowsMessage<StorageError>(StartsWith("Cannot write '" + file.string() + "': ")))
            << kind;
    }

    plant("pipe");
    // With a reader present, opening the pipe for writing would succeed, so the refusal has to
    // come from the check of the file's kind. O_NONBLOCK lets this end open before there is a
    // writer.
    const FileDescriptor reader(open(file.c_str(), O_RDONLY | O_NONBLOCK));
    EXPECT_THAT([&] { Files::Append(file, "line\n", 1000); },
                ThrowsMessage<StorageError>(HasSubstr("It is not a regular file.")));
}

TEST(Files, ADraftIsMadeAnewAndNeverFollowsALink) {
    const TempFolder temp;
    temp.Write("outside", "not the game's");
    // A draft has a fixed name beside its file, so one left by an earlier run is in the way of the
    // next.
    temp.Write("data/.Save.new", "left over");
    Files::Replace({{temp.Path() / "data/Save", "first"}});
    EXPECT_EQ(temp.Read("data/Save"), "first");

    // Writing through this link would change the file outside, so the link has to go before the
    // draft is made.
    fs::create_symlink(temp.Path() / "outside", temp.Path() / "data/.Save.new");
    Files::Replace({{temp.Path() / "data/Save", "second"}});
    EXPECT_EQ(temp.Read("data/Save"), "second");
    EXPECT_EQ(temp.Read("outside"), "not the game's");
    EXPECT_THAT(NamesIn(temp.Path() / "data"), ElementsAre("Save"));
}

TEST(FilePreferences, AFullDiskLeavesTheWholeOldFrameIsLoggedOnceAndIsMadeUpFor) {
    const TempFolder temp;
    temp.Write("Long", "old");
    temp.Write("A", "old");
    const CapturedLog log;
    std::optional<FullDisk> fullDisk(8);

    FilePreferences preferences(temp.Path());
    preferences.SetString("A", "new");
    preferences.SetString("Long", "more than there is room for");
    // Both texts belong to one frame, so while the long one can't be written the short one stays
    // old as well. Three failures in a row log one error.
    for (int i = 0; i < 3; ++i) preferences.Flush();
    fullDisk.reset();

    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Cannot write")));
    EXPECT_THAT(NamesIn(temp.Path()), UnorderedElementsAre("A", "Long"));
    EXPECT_EQ(temp.Read("A") + temp.Read("Long"), "oldold");
    EXPECT_EQ(preferences.GetString("A"), "new");

    // Nothing was set again: the failed texts were kept, and go out now that there is room.
    preferences.Flush();
    EXPECT_EQ(temp.Read("A") + temp.Read("Long"), "newmore than there is room for");
}

TEST(FilePreferencesDeathTest, BeingKilledLeavesAWholeTextAndNoPileOfFiles) {
    const TempFolder temp;
    const auto saveAndDie = [&temp](int commits) {
        FilePreferences preferences(temp.Path());
        for (int i = 0; i < commits; ++i) {
            // Every text is one letter repeated, so a mixture of two saves or a shortened one
            // shows in the count.
            preferences.SetString("Save", std::string(200'000, static_cast<char>('a' + i % 26)));
            // The first save is flushed, so a whole text is on disk before the kill. Later ones
            // are only committed and may be caught halfway.
            i == 0 ? preferences.Flush() : preferences.Commit();
        }
        // Ends the child process at once, with no destructor run to finish the writing.
        raise(SIGKILL);
    };
    for (const int commits : {2, 10, 40, 160}) {
        EXPECT_EXIT(saveAndDie(commits), KilledBySignal(SIGKILL), "");
        const std::string text = FilePreferences(temp.Path()).GetString("Save");
        EXPECT_EQ(std::ranges::count(text, text[0]), 200'000);
        // The saved file, and at most one draft that was cut off.
        EXPECT_LE(NamesIn(temp.Path()).size(), 2);
    }
}

TEST(DiskWriter, TriesAgainUnaskedAndWithTheNewestText) {
    const TempFolder temp;
    temp.Write("folder", "a file in the way");
    DiskWriter writer(std::chrono::milliseconds(1));
    // Both attempts fail, as a file has the folder's name. The second text takes the place of the
    // first, which must never turn up.
    for (const char* text : {"first", "second"}) {
        writer.Replace({{temp.Path() / "folder/file", text}});
        writer.Flush();
    }

    // From here on the writer isn't called, so only its own retry can bring the text to disk. The
    // minute just bounds the wait if it never does.
    fs::remove(temp.Path() / "folder");
    const auto givenUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (temp.Read("folder/file").empty() && std::chrono::steady_clock::now() < givenUp) std::this_thread::yield();
    EXPECT_EQ(temp.Read("folder/file"), "second");
}

TEST(DiskWriter, AJournalNeverKeepsHalfALineNorGrowsWithoutBound) {
    const TempFolder temp;
    const fs::path journal = temp.Path() / "journal";
    DiskWriter writer;
    {
        const FullDisk fullDisk(8);
        for (const char* line : {"first\n", "second\n"}) {
            writer.Append(journal, line);
            writer.Flush();
        }
    }
    // With room again, each line must be there whole and once, with no trace of the failed
    // attempts.
    writer.Flush();
    EXPECT_EQ(temp.Read("journal"), "first\nsecond\n");

    // Ten thirds are more than three times the bound. A journal that would grow past it becomes
    // "journal.old", in place of any older one, so two files remain.
    for (int i = 0; i < 10; ++i) {
        writer.Append(journal, std::string(DiskWriter::MaxJournalBytes / 3, 'x'));
        writer.Flush();
        EXPECT_LE(fs::file_size(journal), DiskWriter::MaxJournalBytes);
    }
    EXPECT_THAT(NamesIn(temp.Path()), UnorderedElementsAre("journal", "journal.old"));
}

TEST(DiskWriter, AJournalKeepsItsBoundThroughALongFailureAndStillTakesOneLongerText) {
    const TempFolder temp;
    const fs::path journal = temp.Path() / "journal";
    DiskWriter writer;
    const auto line = [](int number) {
        // Exactly a third of the bound, rounded down, with the line break. Its letter tells the
        // lines apart.
        return std::string(DiskWriter::MaxJournalBytes / 3 - 1, static_cast<char>('a' + number)) + "\n";
    };
    {
        const FullDisk fullDisk(8);
        // While the disk is full the lines wait in memory. Ten would exceed the bound, so older
        // ones are given up and the newest is kept.
        for (int number = 0; number < 10; ++number) {
            writer.Append(journal, line(number));
            writer.Flush();
        }
        EXPECT_TRUE(writer.IsFailing());
    }
    writer.Flush();
    const std::string written = temp.Read("journal");
    EXPECT_LE(written.size(), DiskWriter::MaxJournalBytes);
    EXPECT_TRUE(written.ends_with(line(9)));

    // One byte above the bound by itself: it is still written whole, in a fresh journal, and the
    // earlier one is set aside.
    const std::string longer(DiskWriter::MaxJournalBytes + 1, 'z');
    writer.Append(journal, longer);
    writer.Flush();
    EXPECT_EQ(temp.Read("journal"), longer);
    EXPECT_EQ(temp.Read("journal.old"), written);
}

}  // namespace
}  // namespace dogear

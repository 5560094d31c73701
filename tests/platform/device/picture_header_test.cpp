/*
 * Feeds MeasurePicture small handmade files and compares the size and the problem that it finds.
 * The PictureFiles helpers build valid PNG, JPEG and WebP bytes, which the table then cuts,
 * extends or alters. A second test covers paths that are not regular files.
 */
#include "platform/device/picture_header.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "support/picture_files.h"
#include "support/temp_folder.h"

namespace dogear {
namespace {

using namespace PictureFiles;

TEST(PictureHeader, GivesTheSizeOfEachFormatAndRefusesWhatCanNotBeDecoded) {
    struct Case {
        std::string bytes;
        // Expected even for a refused picture, as long as its header could be read.
        PixelSize size;
        std::string problem;
    };
    const std::string png = Png(640, 480);
    const std::string jpeg = Jpeg(640, 480);
    const std::string webp = WebpLossless(3, 2);
    // Several rows sit on a limit. 46341 squared no longer fits a signed 32-bit int, and a width
    // of 0xFFFFFFFF must come out as 2147483647, not as -1. A PNG chunk that claims 100,000 bytes
    // is cut short, but one that claims 0x80000000 exceeds what PNG allows, so the file is no
    // picture. Bytes after a JPEG's end do no harm, while losing its last two, the end marker,
    // does.
    const Case cases[] = {
        {png, {640, 480}, ""},
        {Png(4096, 4096), {4096, 4096}, ""},
        {Png(4097, 2), {4097, 2}, "is 4097 by 2 pixels, larger than 4096 on a side"},
        {Png(2, 40000), {2, 40000}, "is 2 by 40000 pixels, larger than 4096 on a side"},
        {Png(46341, 46341), {46341, 46341}, "is 46341 by 46341 pixels, larger than 4096 on a side"},
        {Png(0xFFFFFFFF, 1), {0x7FFFFFFF, 1}, "is 2147483647 by 1 pixels, larger than 4096 on a side"},
        {Png(0, 5), {0, 5}, "is empty"},
        {png.substr(0, png.size() - 1), {640, 480}, "is cut short"},
        {PngStart(640, 480) + PngChunk("IDAT", "pixels"), {640, 480}, "is cut short"},
        {PngStart(640, 480) + BigEndian(100'000) + "IDAT", {640, 480}, "is cut short"},
        {PngStart(640, 480) + BigEndian(0x80000000) + "IDAT", {640, 480}, "is not a PNG, JPEG or WebP picture"},
        {png.substr(0, 20), {}, "is cut short"},
        {png.substr(0, 3), {}, "is cut short"},
        {"\x89PNG\r\n\x1A\n" + PngChunk("IDAT", "no header first"), {}, "is not a PNG, JPEG or WebP picture"},
        {jpeg, {640, 480}, ""},
        {Jpeg(800, 600, '\xC2'), {800, 600}, ""},
        {Jpeg(5000, 10), {5000, 10}, "is 5000 by 10 pixels, larger than 4096 on a side"},
        {jpeg + std::string(100, '\0'), {640, 480}, ""},
        {jpeg.substr(0, jpeg.size() - 2), {640, 480}, "is cut short"},
        {jpeg.substr(0, 30), {640, 480}, "is cut short"},
        {jpeg.substr(0, 21), {}, "is cut short"},
        {"\xFF\xD8\xFF\xDA" + jpeg.substr(4), {}, "is not a PNG, JPEG or WebP picture"},
        {webp, {3, 2}, ""},
        {WebpLossy(300, 200), {300, 200}, ""},
        {WebpExtended(4096, 1), {4096, 1}, ""},
        {WebpExtended(1, 16384), {1, 16384}, "is 1 by 16384 pixels, larger than 4096 on a side"},
        {webp.substr(0, webp.size() - 1), {3, 2}, "is cut short"},
        {webp.substr(0, 14), {}, "is cut short"},
        {"RIFF" + LittleEndian(4) + "WAVE", {}, "is not a PNG, JPEG or WebP picture"},
        {"GIF89a" + std::string(20, '\x01'), {}, "is not a PNG, JPEG or WebP picture"},
        {"BM" + std::string(60, '\0'), {}, "is not a PNG, JPEG or WebP picture"},
        {"<svg/>", {}, "is not a PNG, JPEG or WebP picture"},
        {"", {}, "is empty"},
    };
    const TempFolder folder;
    for (const Case& test : cases) {
        // Escapes the binary bytes, which would not be readable as a label.
        SCOPED_TRACE(testing::PrintToString(test.bytes.substr(0, 40)));
        // The name has no extension, so the format can only come from the bytes.
        folder.Write("picture", test.bytes);
        const PictureHeader header = MeasurePicture(folder.Path() / "picture");
        EXPECT_EQ(header.problem, test.problem);
        EXPECT_EQ(header.size, test.size);
    }
}

TEST(PictureHeader, OnlyARegularFileIsOpenedAndNothingBlocks) {
    const TempFolder folder;
    // Opening a pipe to read normally waits for a writer, and there is none here, so a blocking
    // open would hang the test. Without the pipe the case would only repeat the one for a missing
    // file, hence the assertion.
    ASSERT_EQ(mkfifo((folder.Path() / "pipe").c_str(), 0600), 0);
    for (const char* name : {"pipe", ".", "gone"}) {
        EXPECT_EQ(MeasurePicture(folder.Path() / name).problem, "can't be read") << name;
    }
}

}  // namespace
}  // namespace dogear

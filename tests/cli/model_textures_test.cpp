// The model mode's pictures end to end: the files written into the
// --textures folder and the file that includes them, and each failure,
// which leaves the folder as it was and nothing on standard output.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "cli/cli_case.h"
#include "support/encode.h"
#include "texture/texture.h"

namespace tessel::test {
namespace {

using namespace encode;
namespace fs = std::filesystem;

// One list that loads an RGBA16 texture of 4 x 2 by block and a palette
// of sixteen colours, with the texture's and the palette's bytes.
std::string textured_image()
{
    // At 2 bytes a texel, 4 x 2 texels take 16 bytes, from 0x100 up to 0x110. Both addresses are
    // in segment 6, so the image has to be given under that number.
    texture_load t;
    t.timg = 0x06000100;
    t.width = 4;
    t.height = 2;
    command_list list = block_load_run(t);
    // Sixteen colours of 2 bytes take 0x20 bytes, from 0x120 to the end of the image at 0x140.
    append(list, tlut_pal16_run(0, 0x06000120));
    list.push_back(end_display_list());
    std::vector<unsigned char> b = to_bytes(list);
    std::string image(0x140, '\0');
    image.replace(0, b.size(), std::string(b.begin(), b.end()));
    // Gives neighbouring bytes different values, which the tests can work out: at 0x100 the sum is
    // 1281, or 0x501, whose low byte is 0x01, and then come 0x06, 0x0B and so on up to 0x4C for
    // the texture's sixteenth byte. The list must end below 0x100, or this loop would overwrite
    // its commands.
    for (int i = 0x100; i < 0x140; ++i)
        image[static_cast<size_t>(i)] = static_cast<char>(i * 5 + 1);
    return image;
}

// A file that cannot be opened gives an empty string and no error, so a test that expects text
// fails at its comparison.
std::string read_text(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Lists the direct entries of a folder, subfolders included, without their contents. A directory
// is read in no fixed order; the set sorts the names so that two listings can be compared. A
// folder that does not exist throws.
std::set<std::string> names_in(const fs::path &folder)
{
    std::set<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

class model_textures : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // A skip here leaves SetUp at once and the test's body does not run. TearDown still does,
        // with root empty and so nothing to remove.
        if (!texture_png_supported())
            GTEST_SKIP() << "built without PNG support";
        // The process id and the test's name keep tests that run at the same time in separate
        // processes out of each other's folders.
        root = fs::temp_directory_path() / ("tessel_textures_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so a folder left by an interrupted run is cleared
        // first.
        fs::remove_all(root);
        fs::create_directories(root);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the program reads it.
        std::ofstream(root / "seg.bin", std::ios::binary) << textured_image();
    }
    // Also runs after a failed ASSERT, which leaves the test's body early.
    void TearDown() override { fs::remove_all(root); }

    // The folder is a string and not a path, so that it reaches the program exactly as a test
    // spells it, trailing slashes or quotes included.
    process_result run(const std::string &folder, const std::vector<std::string> &more = {})
    {
        process_setup setup;
        setup.args = {"--segment", "6=" + (root / "seg.bin").string(), "--follow", "0x06000000", "--textures", folder};
        setup.args.insert(setup.args.end(), more.begin(), more.end());
        return run_process(TESSEL_BIN, setup);
    }

    fs::path root;
};

TEST_F(model_textures, FolderIsMadeAndTheFileIncludesTheBytesBesideEachPicture)
{
    // Neither of the two levels exists yet, so the program has to make both.
    fs::path folder = root / "made" / "textures";
    // The extra slashes must not reach the output: the #include lines checked below have a single
    // one between the folder and the file name.
    process_result r = run(folder.string() + "//");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    std::string dir = folder.string();
    EXPECT_NE(r.out.find("// RGBA16 4 x 2\nu8 seg6_texture_06000100[] = {\n#include \"" + dir +
                         "/seg6_texture_06000100.rgba16.inc.c\"\n};\n"),
              std::string::npos)
        << r.out;
    // A palette is written as a picture one row high, a texel for each colour: 16 x 1.
    EXPECT_NE(r.out.find("// RGBA16 16 x 1\nu8 seg6_palette_06000120[] = {\n#include \"" + dir +
                         "/seg6_palette_06000120.rgba16.inc.c\"\n};\n"),
              std::string::npos)
        << r.out;
    // Compares the full set, so a stray extra file in the folder fails the test as much as one
    // that is missing.
    EXPECT_EQ(names_in(folder),
              (std::set<std::string>{"seg6_palette_06000120.rgba16.inc.c", "seg6_palette_06000120.rgba16.png",
                                     "seg6_texture_06000100.rgba16.inc.c", "seg6_texture_06000100.rgba16.png"}));
    // The lines of the byte arrays, sixteen bytes a line.
    EXPECT_EQ(read_text(folder / "seg6_texture_06000100.rgba16.inc.c"),
              "    0x01, 0x06, 0x0B, 0x10, 0x15, 0x1A, 0x1F, 0x24, 0x29, 0x2E, 0x33, 0x38, 0x3D, 0x42, 0x47, 0x4C,\n");
}

TEST_F(model_textures, WithoutTexturesTheFileKeepsItsByteArrays)
{
    // Set up by hand because run() adds --textures to every call.
    process_setup setup;
    setup.args = {"--segment", "6=" + (root / "seg.bin").string(), "--follow", "0x06000000"};
    process_result r = run_process(TESSEL_BIN, setup);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("// RGBA16 4 x 2\nu8 seg6_texture_06000100[] = {\n    0x01, 0x06,"), std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("#include"), std::string::npos);
}

TEST_F(model_textures, FilesOfTheSameNamesAreReplacedAndOthersKept)
{
    fs::path folder = root / "t";
    fs::create_directories(folder);
    std::ofstream(folder / "seg6_texture_06000100.rgba16.inc.c") << "old";
    std::ofstream(folder / "mine.txt") << "mine";
    process_result r = run(folder.string());
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(read_text(folder / "mine.txt"), "mine");
    // The four files made and mine.txt: the old .inc.c is replaced under its own name and adds
    // nothing to the count.
    EXPECT_EQ(names_in(folder).size(), 5u);
    EXPECT_NE(read_text(folder / "seg6_texture_06000100.rgba16.inc.c"), "old");
}

// Each failure names the file, writes nothing to standard output, removes
// what the run wrote and the folders it made, and keeps what was there.
TEST_F(model_textures, FailureLeavesTheFolderAsItWas)
{
    struct failure {
        const char *name;
        std::string folder;            // as given
        std::vector<std::string> more; // further options
        std::string err;               // after the program's name
    };
    fs::path file = root / "plain";
    std::ofstream(file) << "x";
    fs::path kept = root / "kept";
    // A folder under the very name of the palette's picture makes that one file impossible to
    // write, while the --textures folder itself is usable.
    fs::create_directories(kept / "seg6_palette_06000120.rgba16.png");
    // Has the name of a picture the run would otherwise replace, so its old text shows whether the
    // failed run put it back or left it alone.
    std::ofstream(kept / "seg6_texture_06000100.rgba16.png") << "old";
    // The last two rows are about names: a prefix starts the file names, so "../up" would lead out
    // of the folder, and a quote in the folder would end the #include string early.
    const failure failures[] = {
        {"a file in the folder's path", (file / "sub").string(), {}, "Not a directory: " + file.string()},
        {"a folder where a file goes",
         kept.string(),
         {},
         "Is a directory: " + (kept / "seg6_palette_06000120.rgba16.png").string()},
        {"a prefix that is no name's", (root / "made").string(), {"--prefix", "../up"}, "bad name for --prefix: ../up"},
        {"a folder no #include can name", "a\"b", {}, "bad folder given for --textures: a\"b"},
    };
    for (const failure &f : failures) {
        SCOPED_TRACE(f.name);
        // Taken anew for each row. A folder such as "made" left behind would show in the listing
        // of root, and a new picture in that of kept.
        std::set<std::string> before = names_in(root), before_kept = names_in(kept);
        process_result r = run(f.folder, f.more);
        EXPECT_EQ(r.status, 255);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, message(f.err));
        EXPECT_EQ(names_in(root), before);
        EXPECT_EQ(names_in(kept), before_kept);
        // The listings hold names alone, so a replaced file would pass them; its text has to be
        // checked too.
        EXPECT_EQ(read_text(kept / "seg6_texture_06000100.rgba16.png"), "old");
    }
}

// A file that cannot be written on standard output takes the pictures
// with it: none is left, nor the folders made for them.
TEST_F(model_textures, FailedFileLeavesNoPicture)
{
    process_setup setup;
    setup.args = {"--segment",  "6=" + (root / "seg.bin").string(), "--follow", "0x06000000",
                  "--textures", (root / "made" / "t").string()};
    // Every write to this Linux device fails with "No space left on device", which makes the
    // output fail although the pictures can be written.
    setup.stdout_path = "/dev/full";
    process_result r = run_process(TESSEL_BIN, setup);
    EXPECT_EQ(r.status, 255);
    EXPECT_EQ(r.err, message("No space left on device: stdout"));
    // Checking the upper folder covers both levels, as "t" and its pictures lie inside it.
    EXPECT_FALSE(fs::exists(root / "made"));
}

// The README's picture is the sample model's texture as the program
// writes it, read back to the texture's bytes.
TEST_F(model_textures, ReadmePictureIsTheSampleModelsTexture)
{
    std::string examples = TESSEL_EXAMPLES;
    process_setup setup;
    setup.args = {"--segment",  "5=" + examples + "/model.seg5.bin", "--follow", "0x05000000",
                  "--symbols",  examples + "/model.symbols",         "--prefix", "model",
                  "--textures", (root / "textures").string()};
    process_result r = run_process(TESSEL_BIN, setup);
    ASSERT_EQ(r.status, 0) << r.err;
    // The kept picture lies in the same folder as the manual page, so its path is derived from
    // that macro.
    std::string kept = fs::path(TESSEL_MAN_PAGE).parent_path() / "model_texture.rgba16.png";
    std::string made = root / "textures" / "model_texture.rgba16.png";
    png_texture a, b;
    texture_error error;
    // Both pictures are decoded to RGBA16 texels before comparing, since the same texels can be
    // compressed to different PNG bytes. ASSERT stops the test before the results of a failed read
    // are used.
    ASSERT_EQ(read_png(kept.c_str(), TEXTURE_RGBA16, nullptr, &a, &error), 0) << error.message;
    ASSERT_EQ(read_png(made.c_str(), TEXTURE_RGBA16, nullptr, &b, &error), 0) << error.message;
    // These strings copy the texels, sizes included, so a difference in length also counts as a
    // difference.
    std::string kept_bytes(reinterpret_cast<char *>(a.bytes), a.size),
        made_bytes(reinterpret_cast<char *>(b.bytes), b.size);
    EXPECT_EQ(a.width, 32u);
    EXPECT_EQ(a.height, 32u);
    // EXPECT_TRUE keeps a mismatch from printing both strings, 2048 bytes each for 32 x 32 texels
    // of 2 bytes.
    EXPECT_TRUE(kept_bytes == made_bytes) << "docs/model_texture.rgba16.png is not the picture the program writes";
    free_png_texture(&a);
    free_png_texture(&b);
}

// Uses a suite without the fixture, so it also runs in builds where the fixture skips its tests.
TEST(model_textures_options, TexturesNeedsFollow)
{
    process_setup setup;
    setup.args = {"--textures", "t", "-d", "00"};
    process_result r = run_process(TESSEL_BIN, setup);
    EXPECT_EQ(r.status, 255);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, message("--textures needs --follow"));
}

TEST(model_textures_options, ABuildWithoutPngRefusesTextures)
{
    // The reverse of the fixture's check: this test runs just where those are skipped.
    if (texture_png_supported())
        GTEST_SKIP() << "built with PNG support";
    process_setup setup;
    // The segment file does not exist, yet the message expected is the one about PNG support: the
    // refusal has to come before the file is opened.
    setup.args = {"--segment", "6=/nonexistent", "--follow", "0x06000000", "--textures", "t"};
    process_result r = run_process(TESSEL_BIN, setup);
    EXPECT_EQ(r.status, 255);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, message("--textures: this build of tessel has no PNG support"));
}

} // namespace
} // namespace tessel::test

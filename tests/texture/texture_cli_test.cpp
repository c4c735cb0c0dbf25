// tessel.texture from its command line: both directions end to end, and
// every refusal, each with its one line and status 255.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/process.h"
#include "texture/png_probe.h"
#include "texture/scratch.h"
#include "texture/texture.h"

namespace tessel {
namespace {

using bytes = std::vector<unsigned char>;

// Runs the tool once and hands back its status, stdout and stderr for the tests to compare.
// Options, numbers and absolute paths such as /dev/full pass through unchanged, while "@r16.bin"
// becomes the folder's path, a slash and "r16.bin". A lone "@" stays as it is, since no name
// follows it.
test::process_result run(const test::scratch_dir &dir, std::vector<std::string> args)
{
    // "@name" is the file name in the scratch folder.
    test::process_setup setup;
    for (std::string &a : args)
        setup.args.push_back(a.size() > 1 && a[0] == '@' ? dir / a.substr(1) : a);
    return test::run_process(TESSEL_TEXTURE_BIN, setup);
}

std::string as_string(const bytes &b) { return std::string(b.begin(), b.end()); }

// The C lines of a byte array, as the model's files write them.
std::string byte_lines(const bytes &b)
{
    std::string out;
    // An entry such as " 0xAB," is six characters and a NUL, so eight bytes hold any of them.
    char text[8];
    for (size_t i = 0; i < b.size(); ++i) {
        // These three spaces and the one that opens each entry make an indent of four.
        out += i % 16 == 0 ? "   " : "";
        std::snprintf(text, sizeof text, " 0x%02X,", b[i]);
        out += text;
        // The break follows the 16th entry of a line or the last entry of all, so 64 bytes end in
        // one newline, not two, and an empty array gives no text.
        if (i % 16 == 15 || i + 1 == b.size())
            out += "\n";
    }
    return out;
}

// Repeatable filler: the same n and seed give the same bytes, and some expected messages below
// spell out values made here. With seed 4 the first four are 52, 219, 386 - 256 = 130 and 553 -
// 512 = 41, the red, green, blue and alpha of color.png's first pixel. After a change to the
// formula or a seed, those messages have to be worked out again.
bytes some_bytes(size_t n, unsigned seed)
{
    bytes b(n);
    for (size_t i = 0; i < n; ++i)
        b[i] = static_cast<unsigned char>((i * 167 + seed * 13) ^ (i >> 3));
    return b;
}

// googletest builds a new fixture for each test, so each one starts with its own folder holding
// just what SetUp writes, and cannot lean on files another test made. The arrays stay in memory as
// the expected results.
struct TextureCli : ::testing::Test {
    test::scratch_dir dir;
    // Two bytes a pixel make 64 bytes. The refusals count on that size: it is right for 8 x 8 i8,
    // too small for 8 x 8 rgba16 and too large for 8 x 4 i4.
    bytes rgba16 = some_bytes(2 * 8 * 4, 1); // 8 x 4
    bytes palette = some_bytes(2 * 16, 2);   // 16 rgba16 colours
    // Two texels share a byte, so 64 texels take 32 bytes. The first two bytes are 0x27 and 0xCE,
    // so row 0 starts with the indices 2, 7, 12, 14; the 12 at texel 2 is the first that a palette
    // of 8 colours does not reach.
    bytes ci4 = some_bytes(8 * 8 / 2, 3);    // 8 x 8

    void SetUp() override
    {
        test::write_file(dir / "r16.bin", as_string(rgba16));
        test::write_file(dir / "pal.bin", as_string(palette));
        test::write_file(dir / "ci4.bin", as_string(ci4));
        test::write_file(dir / "text.txt", "no picture\n");
        texture_error error{};
        bytes colors = some_bytes(4 * 4 * 2, 4);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its pictures.
        ASSERT_EQ(write_png((dir / "color.png").c_str(), TEXTURE_RGBA32, 4, 2, colors.data(), nullptr, &error), 0);
        // 17 x 16 is 272 pixels of two bytes, 16 more than the 256 colours a palette may have. The
        // first 16 bytes serve again for eight.png.
        bytes many(2 * 17 * 16, 0);
        ASSERT_EQ(write_png((dir / "many.png").c_str(), TEXTURE_IA16, 17, 16, many.data(), nullptr, &error), 0);
        // Eight grey colours; every ci texture above has higher indices too.
        ASSERT_EQ(write_png((dir / "eight.png").c_str(), TEXTURE_IA16, 8, 1, many.data(), nullptr, &error), 0);
    }
};

// Both encoding runs read the picture that the first run wrote, and their output is compared with
// the array it was made from, so a bit lost in either direction shows.
TEST_F(TextureCli, BytesToPictureAndBack)
{
    auto r = run(dir, {"-d", "rgba16", "-w", "8", "-h", "4", "@r16.bin", "@r16.png"});
    EXPECT_EQ(r.status, 0) << r.err;
    // Joining the two streams checks in one go that a successful run prints nothing.
    EXPECT_EQ(r.out + r.err, "");
    test::png_probe probe = test::probe_png(dir / "r16.png");
    EXPECT_EQ(probe.width, 8u);
    EXPECT_EQ(probe.height, 4u);
    EXPECT_EQ(probe.color_type, PNG_COLOR_TYPE_RGBA);

    r = run(dir, {"-e", "rgba16", "@r16.png", "@r16.inc.c"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out + r.err, "");
    EXPECT_EQ(test::read_file(dir / "r16.inc.c"), byte_lines(rgba16));

    // -b, and the size given as a check in any base.
    r = run(dir, {"-b", "-e", "rgba16", "-w", "0x8", "-h", "04", "@r16.png", "@r16.out"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(test::read_file(dir / "r16.out"), as_string(rgba16));
}

// The steps build on each other: pal.png must exist before -p can name it, and ci4.png before it
// can be encoded again, so a failure in either run ends the test.
TEST_F(TextureCli, CiTexturesWithTheirPalette)
{
    // The palette as its own picture, 16 x 1, and the texture in its colours.
    ASSERT_EQ(run(dir, {"-d", "rgba16", "-w", "16", "-h", "1", "@pal.bin", "@pal.png"}).status, 0);
    auto r = run(dir, {"-d", "ci4", "-w", "8", "-h", "8", "-p", "@pal.png", "@ci4.bin", "@ci4.png"});
    ASSERT_EQ(r.status, 0) << r.err;
    test::png_probe probe = test::probe_png(dir / "ci4.png");
    EXPECT_EQ(probe.color_type, PNG_COLOR_TYPE_PALETTE);
    // Fatal, because entry 5 is read below and has to exist.
    ASSERT_EQ(probe.palette.size(), 16u);
    texture_palette entries{palette.data(), 16, false};
    unsigned char c[4];
    // The expected colour is taken from the raw palette bytes rather than from pal.png, so a
    // colour changed on its way through that picture is noticed.
    palette_color(entries, 5, c);
    EXPECT_EQ(probe.palette[5].red, c[0]);
    EXPECT_EQ(probe.palette[5].green, c[1]);

    // The indexed picture keeps its indices, with or without the palette.
    for (std::vector<std::string> with : {std::vector<std::string>{}, {"-p", "@pal.png"}}) {
        std::vector<std::string> args = {"-b", "-e", "ci4"};
        // Adds nothing in the first round and "-p @pal.png" in the second, ahead of the two file
        // names.
        args.insert(args.end(), with.begin(), with.end());
        args.insert(args.end(), {"@ci4.png", "@ci4.out"});
        r = run(dir, args);
        // From the second round on, ci4.out already holds the right bytes, so a failed run is told
        // by its status.
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(test::read_file(dir / "ci4.out"), as_string(ci4));
    }

    // The same texture as an RGBA picture is matched against the palette.
    test::png_picture rgba{8, 8, PNG_COLOR_TYPE_RGBA, 8, {}};
    for (size_t i = 0; i < 64; ++i) {
        // The even texel is the high half of its byte: 0x27 gives index 2 for texel 0 and 7 for
        // texel 1.
        palette_color(entries, i % 2 == 0 ? ci4[i / 2] >> 4 : ci4[i / 2] & 15u, c);
        rgba.samples.insert(rgba.samples.end(), c, c + 4);
    }
    ASSERT_TRUE(test::write_test_png(dir / "ci4_rgba.png", rgba));
    r = run(dir, {"-b", "-e", "ci4", "-p", "@pal.png", "@ci4_rgba.png", "@ci4.out"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The same indices can come back only if no colour is in the palette twice. These 16 differ
    // already in their first bytes: 26, 104, 182 and so on.
    EXPECT_EQ(test::read_file(dir / "ci4.out"), as_string(ci4));
}

// One command line and the complete message it must give; the name appears only in the trace of a
// failure.
struct refusal {
    const char *name;
    std::vector<std::string> args;
    std::string err; // after "tessel.texture: ", with "@" for the scratch folder's path and a slash
};

// The files @a and @b are never created, so a row that names them also shows that the arguments
// are refused before the input is opened; otherwise the message would be about a missing file.
TEST_F(TextureCli, EveryRefusalIsOneLineAndStatus255)
{
    // Numbers in the rows follow from the files of SetUp or sit at a limit. 8 x 8 rgba16 needs 128
    // bytes and 8 x 4 i4 needs 16, while r16.bin has 64. The height 4294967297 is 2^32 + 1, which
    // would pass as 1 if cut to 32 bits. The folder "no" is not created, so writing into it fails.
    const refusal cases[] = {
        {"an option without its argument", {"-e"}, "-e needs an argument"},
        {"an unknown option", {"-q", "@a", "@b"}, "unknown option: -q"},
        {"--help after the first argument", {"-e", "i8", "--help"}, "--help goes alone, as the first argument"},
        {"--version with more", {"--version", "x"}, "--version goes alone, as the first argument"},
        {"neither direction", {"@a", "@b"}, "give either -e <format> or -d <format>"},
        {"both directions", {"-e", "i8", "-d", "i8", "@a", "@b"}, "give either -e <format> or -d <format>"},
        {"-e with one file", {"-e", "i8", "@a"}, "give the picture and the output file"},
        {"-d with one file", {"-d", "i8", "-w", "1", "-h", "1", "@a"}, "give the input file and the picture"},
        {"standard input",
         {"-e", "i8", "-", "@b"},
         "'-': the pictures and bytes are files, not standard input or output"},
        {"three files", {"-e", "i8", "@a", "@b", "@c"}, "one input and one output, not more files: @c"},
        {"an unknown format",
         {"-e", "rgb16", "@a", "@b"},
         "unknown format: rgb16 (rgba16, rgba32, ia4, ia8, ia16, i4, i8, ci4, ci8)"},
        {"-d without a size",
         {"-d", "i8", "-w", "4", "@a", "@b"},
         "-d needs the texture's size: -w <width> -h <height>"},
        {"-w without -h", {"-e", "i8", "-w", "4", "@a", "@b"}, "-w and -h go together"},
        {"-b with -d", {"-b", "-d", "i8", "-w", "1", "-h", "1", "@a", "@b"}, "-b goes with -e"},
        {"a width of 0", {"-d", "i8", "-w", "0", "-h", "1", "@a", "@b"}, "bad width given for -w: 0 (1 to 65536)"},
        {"a width too large",
         {"-d", "i8", "-w", "65537", "-h", "1", "@a", "@b"},
         "bad width given for -w: 65537 (1 to 65536)"},
        {"a height that wraps in 32 bits",
         {"-d", "i8", "-w", "1", "-h", "4294967297", "@a", "@b"},
         "bad height given for -h: 4294967297 (1 to 65536)"},
        {"a height that is no number",
         {"-d", "i8", "-w", "1", "-h", "4x", "@a", "@b"},
         "bad height given for -h: 4x (1 to 65536)"},
        // Refused before a byte of its input is read: /dev/zero never ends.
        {"more pixels than a picture holds",
         {"-d", "rgba32", "-w", "65536", "-h", "65536", "/dev/zero", "@b"},
         "@b: a picture of 65536 x 65536 pixels: each side must be 1 to 65536, and the pixels at most 16777216"},
        {"-p for a format without a palette",
         {"-e", "rgba16", "-p", "@pal.png", "@a", "@b"},
         "-p goes with ci4 and ci8, not rgba16"},
        {"too few bytes",
         {"-d", "rgba16", "-w", "8", "-h", "8", "@r16.bin", "@o.png"},
         "@r16.bin: 64 bytes, not the 128 of a 8 x 8 rgba16 texture"},
        {"too many bytes",
         {"-d", "i4", "-w", "8", "-h", "4", "@r16.bin", "@o.png"},
         "@r16.bin: 64 bytes, not the 16 of a 8 x 4 i4 texture"},
        {"a missing input",
         {"-d", "i8", "-w", "1", "-h", "1", "@none.bin", "@o.png"},
         "@none.bin: cannot read: No such file or directory"},
        {"a missing picture",
         {"-e", "i8", "@none.png", "@o.inc.c"},
         "@none.png: cannot read: No such file or directory"},
        {"a picture that is no PNG", {"-e", "i8", "@text.txt", "@o.inc.c"}, "@text.txt: not a PNG file"},
        {"a picture of other dimensions",
         {"-e", "rgba32", "-w", "2", "-h", "4", "@color.png", "@o.inc.c"},
         "@color.png: the picture is 4 x 2, not 2 x 4"},
        {"a colour for an i format",
         {"-e", "i8", "@color.png", "@o.inc.c"},
         "@color.png: the pixel at 0, 0 (red 52, green 219, blue 130, alpha 41) is not grey, which i8 needs"},
        {"a colour of no palette entry",
         {"-e", "ci8", "-p", "@eight.png", "@color.png", "@o.inc.c"},
         "@color.png: the pixel at 0, 0 (red 52, green 219, blue 130, alpha 41) is not in the palette, which ci8 "
         "needs"},
        {"a palette that is no PNG",
         {"-e", "ci8", "-p", "@text.txt", "@color.png", "@o.inc.c"},
         "@text.txt: not a PNG file"},
        {"a palette of too many colours",
         {"-d", "ci8", "-w", "1", "-h", "1", "-p", "@many.png", "@r16.bin", "@o.png"},
         "@many.png: a palette of 272 colours (17 x 16): it must have 1 to 256"},
        {"an index beyond the palette",
         {"-d", "ci4", "-w", "8", "-h", "8", "-p", "@eight.png", "@ci4.bin", "@o.png"},
         "@o.png: the texel at 2, 0 is index 12, beyond the palette's 8 colours"},
        {"a picture that cannot be written",
         {"-d", "i8", "-w", "8", "-h", "8", "@r16.bin", "@no/o.png"},
         "@no/o.png: cannot write: No such file or directory"},
        {"bytes that cannot be written",
         {"-e", "rgba32", "@color.png", "@no/o.inc.c"},
         "@no/o.inc.c: cannot write: No such file or directory"},
        {"a full device",
         {"-e", "rgba32", "-b", "@color.png", "/dev/full"},
         "/dev/full: cannot write: No space left on device"},
    };
    for (const refusal &c : cases) {
        SCOPED_TRACE(c.name);
        auto r = run(dir, c.args);
        std::string err = c.err;
        // Unlike run, this replaces an "@" anywhere in the text. The search resumes after the
        // inserted path, so the path itself is not searched.
        for (size_t at = err.find('@'); at != std::string::npos; at = err.find('@', at + dir.path.size()))
            err.replace(at, 1, dir.path + "/");
        // Comparing all of stderr also rules out a second line or a usage text after the message.
        EXPECT_EQ(r.err, "tessel.texture: " + err + "\n");
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.status, 255);
        // A refused run must leave no output behind, even where the fault is found late, as with
        // an index beyond the palette. Checking after each row ties a leftover file to the row
        // that made it.
        EXPECT_FALSE(std::filesystem::exists(dir / "o.png"));
        EXPECT_FALSE(std::filesystem::exists(dir / "o.inc.c"));
    }
}

// Usage that was not asked for goes to stderr with status 255; help and version that were asked
// for go to stdout with status 0.
TEST_F(TextureCli, UsageHelpAndVersion)
{
    auto r = run(dir, {});
    EXPECT_EQ(r.status, 255);
    EXPECT_EQ(r.out, "");
    // With a start of 0, rfind can match only at the beginning, so this tests for a prefix.
    EXPECT_EQ(r.err.rfind("tessel-", 0), 0u);
    EXPECT_NE(r.err.find("\nusage:\n  tessel.texture -e <format>"), std::string::npos) << r.err;

    r = run(dir, {"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    // Only headings and two options are looked for, so other wording in the help can change
    // freely.
    for (const char *part : {"\nusage:\n", "\noptions:\n", "\nformats and their pictures:\n", "\nexit status:\n",
                             "  -p <palette>", "  --version"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part;

    r = run(dir, {"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, std::string("tessel.texture ") + TESSEL_VERSION + "\n");
}

TEST_F(TextureCli, TheManualPageNamesEveryOptionAndFormat)
{
    // A page that cannot be opened reads as empty, and then each name below is reported as not
    // found.
    std::string page = test::read_file(TESSEL_TEXTURE_MAN_PAGE);
    // In the page's source a hyphen is written with a backslash before it, so "\\-e" here searches
    // for the three characters \-e.
    for (const char *name : {"\\-e", "\\-d", "\\-w", "\\-h", "\\-p", "\\-b", "\\-\\-help", "\\-\\-version", "rgba16",
                             "rgba32", "ia4", "ia8", "ia16", "i4", "i8", "ci4", "ci8"})
        EXPECT_NE(page.find(name), std::string::npos) << name;
}

} // namespace
} // namespace tessel

// The usage text, the help and the version of tessel.texture.
#include "main/texture_usage.h"

#include "main/version.h"

namespace tessel {

namespace {

// Writes what the program says about itself to a stream that the caller picks. The usage text and
// the help share their beginning, the heading and then the synopsis, and differ in what follows: a
// line for each option, or the full description. None of the functions reports a failed write, so
// a caller that cares must flush the stream and test it, as run_texture_program does for the help
// and the version.
void print_heading(std::FILE *file)
{
    std::fprintf(file,
                 "tessel-%s: texture converter\n"
                 "build date: %s, %s\n",
                 SHORT_VERSION, BUILD_TIME, BUILD_DATE);
}

void print_synopsis(std::FILE *file)
{
    // Each of the three command lines takes the program's name once, so a further line needs a
    // further argument. The first has the size in brackets and the second does not, matching
    // check_combination, which demands -w and -h only with -d.
    std::fprintf(file,
                 "usage:\n"
                 "  %s -e <format> [-p <palette>] [-w <width> -h <height>] [-b] <picture> <output>\n"
                 "  %s -d <format> -w <width> -h <height> [-p <palette>] <input> <picture>\n"
                 "  %s { --help | --version }\n",
                 TEXTURE_PROGRAM, TEXTURE_PROGRAM, TEXTURE_PROGRAM);
}

} // namespace

void print_texture_usage(std::FILE *file)
{
    print_heading(file);
    print_synopsis(file);
    // Written with fputs, so the text takes no conversions and a percent sign would print as it
    // stands.
    std::fputs("options:\n"
               "  -e <format>   write the bytes of the PNG <picture> as a texture of <format>\n"
               "  -d <format>   write the PNG <picture> of the texture of <format> in <input>\n"
               "  -w <width>    the texture's width in texels\n"
               "  -h <height>   the texture's height in texels\n"
               "  -p <palette>  the palette of a ci4 or ci8 texture, a PNG picture\n"
               "  -b            write the bytes as a binary file, not as C\n",
               file);
}

void print_texture_help(std::FILE *file)
{
    print_heading(file);
    print_synopsis(file);
    // The text repeats facts held elsewhere and must change with them: the program's name, the
    // limit of 65536 that read_side enforces, and the list of formats. The formulas spread a
    // channel over the whole range of a byte: a 5-bit 31 becomes 248 | 7 = 255 and 16 becomes 128
    // | 4 = 132; a 3-bit 5 becomes 160 | 20 | 2 = 182; a 4-bit 15 becomes 15 * 17 = 255. The
    // leading newline leaves a blank line after the synopsis.
    std::fputs("\n"
               "tessel.texture turns a PNG picture into the bytes of a texture (-e), and the\n"
               "bytes of a texture into its PNG picture (-d). Every picture it writes turns\n"
               "back into exactly its bytes, and a picture holding a colour that the format\n"
               "cannot hold is refused, the first such pixel named.\n"
               "\n"
               "options:\n"
               "  -e <format>   read <picture> as a texture of <format> and write its bytes\n"
               "                to <output>, sixteen a line as a C initializer's lines, for\n"
               "                u8 NAME[] = { #include \"NAME.rgba16.inc.c\" };\n"
               "  -d <format>   read the bytes of a texture of <format> from <input> and\n"
               "                write its picture to <picture>\n"
               "  -w <width>    the texture's width in texels, 1 to 65536; with -e the\n"
               "                picture must be that wide\n"
               "  -h <height>   the texture's height in texels, as -w\n"
               "  -p <palette>  for ci4 and ci8: the palette, the picture that -d rgba16 (or\n"
               "                ia16, a grey picture) -w N -h 1 writes of its N colours;\n"
               "                with -d the picture's colours, with -e the colours that a\n"
               "                picture which is not indexed is matched against\n"
               "  -b            with -e: <output> holds the bytes themselves\n"
               "  --help        print this help (only as the first argument)\n"
               "  --version     print the version (only as the first argument)\n"
               "Numbers may be decimal, octal (010), hexadecimal (0x1F) or binary (0b101).\n"
               "\n"
               "formats and their pictures:\n"
               "  rgba16, rgba32  red, green, blue and alpha; 5-bit channels as\n"
               "                  (x << 3) | (x >> 2), the 1-bit alpha as 0 or 255\n"
               "  ia4, ia8, ia16  grey and alpha; ia4's 3-bit grey as\n"
               "                  (x << 5) | (x << 2) | (x >> 1), its alpha as 0 or 255,\n"
               "                  ia8's 4-bit values as x * 17\n"
               "  i4, i8          grey; i4's 4-bit values as x * 17\n"
               "  ci4, ci8        an indexed picture whose colours are the palette's, or\n"
               "                  without -p a grey ramp (i * 17 for ci4, i for ci8); its\n"
               "                  indices are kept both ways\n"
               "\n"
               "exit status:\n"
               "  0    the output is written\n"
               "  255  a usage or input error, a picture the format cannot hold, out of\n"
               "       memory, or the output could not be written\n",
               file);
}

void print_texture_version(std::FILE *file) { std::fprintf(file, "%s %s\n", TEXTURE_PROGRAM, VERSION); }

} // namespace tessel

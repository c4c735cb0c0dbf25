// Fuzz target for the texture pictures: arbitrary bytes as a texture, whose
// pixels must convert back to them, and as a PNG file, which, when it
// reads as a texture, must write as a picture that reads back as the same
// bytes. The sanitizers catch what libpng's callers get wrong.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "texture/texture.h"

// The input:
//   byte 0 bits 0-3   the format, modulo 9
//   byte 0 bit 4      a palette for ci formats
//   then the bytes: a texture's, and a PNG file's

namespace {

using namespace tessel;

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz_texture: %s\n", what);
        std::abort();
    }
}

// A scratch file that lives as long as the process.
struct scratch_path {
    char path[32] = "/tmp/fuzz-texture-XXXXXX";
    scratch_path()
    {
        int fd = mkstemp(path);
        check(fd >= 0, "no scratch file");
        close(fd);
    }
    ~scratch_path() { unlink(path); }
};

// 256 distinct rgba16 colours.
std::vector<unsigned char> distinct_palette()
{
    std::vector<unsigned char> p;
    for (unsigned i = 0; i < 256; ++i) {
        unsigned v = i * 251;
        p.push_back(static_cast<unsigned char>(v >> 8));
        p.push_back(static_cast<unsigned char>(v));
    }
    return p;
}

void check_pixels(texture_format format, const uint8_t *bytes, size_t size)
{
    uint64_t count = uint64_t{size} * 8 / texture_texel_bits(format);
    std::vector<unsigned char> pixels(count * static_cast<uint64_t>(texture_channels(format)) + 1);
    std::vector<unsigned char> back(size + 1);
    texture_to_pixels(format, bytes, count, pixels.data());
    check(texture_from_pixels(format, pixels.data(), count, back.data()) == count, "a texel's pixel refused");
    check(std::memcmp(back.data(), bytes, texture_byte_size(format, static_cast<uint32_t>(count), 1)) == 0,
          "pixels that give other bytes");
}

void check_picture(texture_format format, const texture_palette *palette, const uint8_t *bytes, size_t size)
{
    static scratch_path in, out;
    std::FILE *file = std::fopen(in.path, "wb");
    check(file != nullptr && std::fwrite(bytes, 1, size, file) == size && std::fclose(file) == 0,
          "cannot write the scratch file");
    png_texture texture;
    texture_error error;
    if (read_png(in.path, format, palette, &texture, &error) != 0) {
        check(texture.bytes == nullptr && error.message[0] != '\0', "a refusal without its message");
        return;
    }
    check(texture.size == texture_byte_size(format, texture.width, texture.height), "a texture of the wrong size");
    int written = write_png(out.path, format, texture.width, texture.height, texture.bytes, palette, &error);
    check(written == 0, error.message);
    png_texture again;
    check(read_png(out.path, format, palette, &again, &error) == 0, error.message);
    check(again.width == texture.width && again.height == texture.height && again.size == texture.size &&
              std::memcmp(again.bytes, texture.bytes, texture.size) == 0,
          "a picture that reads back as other bytes");
    free_png_texture(&again);
    free_png_texture(&texture);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    static const std::vector<unsigned char> entries = distinct_palette();
    auto format = static_cast<texture_format>((data[0] & 15) % TEXTURE_FORMAT_COUNT);
    texture_palette palette{entries.data(), format == TEXTURE_CI4 ? 16u : 256u, false};
    bool with_palette = texture_is_indexed(format) && (data[0] & 16) != 0;
    check_pixels(format, data + 1, size - 1);
    check_picture(format, with_palette ? &palette : nullptr, data + 1, size - 1);
    return 0;
}

// Writing a texture as a PNG file with libpng.
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "texture/png_shared.h"

namespace tessel {

namespace {

// The colours of an indexed picture: the palette's, or the grey ramp.
struct picture_palette {
    // Colours and alpha lie in two arrays because libpng takes them apart: png_set_PLTE the first,
    // png_set_tRNS the second.
    png_color colors[256];
    png_byte alpha[256];
    int count;
    int alpha_count; // the entries up to the last that is not opaque
};

void fill_palette(texture_format format, const texture_palette *palette, picture_palette *out)
{
    // A 4-bit picture holds 16 colours at most, all that its indices reach.
    int most = format == TEXTURE_CI4 ? 16 : 256;
    // A ci8 palette of 16 colours gives 16, a ci4 one of 256 gives 16, and no palette gives the
    // whole ramp of 16 or 256.
    out->count =
        palette != nullptr && palette->count < static_cast<uint32_t>(most) ? static_cast<int>(palette->count) : most;
    out->alpha_count = 0;
    for (int i = 0; i < out->count; ++i) {
        unsigned char rgba[4];
        if (palette != nullptr) {
            palette_color(*palette, static_cast<uint32_t>(i), rgba);
        } else {
            // Times 17 spreads 0 to 15 over the full range: 15 * 17 = 255.
            rgba[0] = rgba[1] = rgba[2] = static_cast<unsigned char>(format == TEXTURE_CI4 ? i * 17 : i);
            rgba[3] = 255;
        }
        out->colors[i] = {rgba[0], rgba[1], rgba[2]};
        out->alpha[i] = rgba[3];
        // The last such entry wins: alphas 255, 0, 255, 255 give 2. A PNG takes entries beyond its
        // tRNS chunk as opaque, so the tail need not be written.
        if (rgba[3] != 255)
            out->alpha_count = i + 1;
    }
}

struct picture_out {
    texture_format format;
    uint32_t width;
    uint32_t height;
    const unsigned char *pixels; // texture_channels bytes a pixel
    // Null for the formats that are not indexed; write_picture then writes no palette.
    const picture_palette *palette;
};

// A single channel is either an index or a grey, which only the format can tell.
int color_type(texture_format format)
{
    switch (texture_channels(format)) {
    case 4:
        return PNG_COLOR_TYPE_RGBA;
    case 2:
        return PNG_COLOR_TYPE_GRAY_ALPHA;
    default:
        return texture_is_indexed(format) ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_GRAY;
    }
}

void write_bytes(png_structp png, png_bytep data, size_t length)
{
    if (std::fwrite(data, 1, length, static_cast<std::FILE *>(png_get_io_ptr(png))) != length)
        png_fail(png, "cannot write: %s", std::strerror(errno));
}

// Nothing is forced out here: bytes may wait in the stream's buffer until write_file closes it.
void flush_bytes(png_structp) {}

// The picture into file; 0, or -1 with the message.
int write_picture(std::FILE *file, const picture_out &picture, png_failure *failure)
{
    // The failure goes in as libpng's error pointer, from which png_failed and png_fail take it
    // back.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, failure, png_failed, png_warned);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        std::snprintf(failure->error->message, sizeof failure->error->message, "out of memory");
        return -1;
    }
    // Errors in the calls below land here a second time, with a nonzero value and the message
    // written. png and info must not be assigned after this point, or their values would be
    // indeterminate after the jump.
    if (setjmp(failure->jump) != 0) {
        png_destroy_write_struct(&png, &info);
        return -1;
    }
    png_set_write_fn(png, file, write_bytes, flush_bytes);
    int depth = picture.format == TEXTURE_CI4 ? 4 : 8;
    png_set_IHDR(png, info, picture.width, picture.height, depth, color_type(picture.format), PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (picture.palette != nullptr) {
        png_set_PLTE(png, info, picture.palette->colors, picture.palette->count);
        if (picture.palette->alpha_count != 0)
            png_set_tRNS(png, info, picture.palette->alpha, picture.palette->alpha_count, nullptr);
    }
    png_write_info(png, info);
    // The pixels hold one index a byte; libpng packs two into each byte, so a row of 5 texels
    // shrinks from 5 bytes to 3.
    if (depth < 8)
        png_set_packing(png);
    size_t row_bytes = size_t{picture.width} * static_cast<size_t>(texture_channels(picture.format));
    for (uint32_t y = 0; y < picture.height; ++y)
        png_write_row(png, picture.pixels + y * row_bytes);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return 0;
}

// An index of the pixels beyond the palette's colours: the first, named.
int check_indices(const char *path, const picture_out &picture, texture_error *error)
{
    uint64_t count = uint64_t{picture.width} * picture.height;
    for (uint64_t i = 0; i < count; ++i) {
        // In a picture 4 wide, a bad index at i = 9 is reported at 1, 2.
        if (picture.pixels[i] >= picture.palette->count) {
            std::snprintf(error->message, sizeof error->message,
                          "%s: the texel at %llu, %llu is index %u, beyond the palette's %d colours", path,
                          static_cast<unsigned long long>(i % picture.width),
                          static_cast<unsigned long long>(i / picture.width), picture.pixels[i],
                          picture.palette->count);
            return -1;
        }
    }
    return 0;
}

int check_write_arguments(const char *path, uint32_t width, uint32_t height, const texture_palette *palette,
                          texture_error *error)
{
    // This bounds everything after it: write_png allocates at most 16777216 * 4 bytes, and
    // check_indices never divides by a width of 0.
    if (!picture_fits(width, height)) {
        std::snprintf(error->message, sizeof error->message,
                      "%s: a picture of %u x %u pixels: each side must be 1 to %u, and the pixels at most %llu", path,
                      width, height, MAX_PICTURE_SIDE, static_cast<unsigned long long>(MAX_PICTURE_PIXELS));
        return -1;
    }
    if (palette != nullptr && (palette->count == 0 || palette->count > 256)) {
        std::snprintf(error->message, sizeof error->message, "%s: a palette of %u colours: it must have 1 to 256", path,
                      palette->count);
        return -1;
    }
    return 0;
}

int write_file(const char *path, const picture_out &picture, texture_error *error)
{
    // Opening empties an existing file, so write_png makes its checks first: a refused picture
    // leaves the old file as it was.
    std::FILE *file = std::fopen(path, "wb");
    if (file == nullptr) {
        std::snprintf(error->message, sizeof error->message, "%s: cannot write: %s", path, std::strerror(errno));
        return -1;
    }
    // A file cut short is removed; a device or a pipe is no file to remove.
    struct stat info;
    // Asked while the file is still open, since its descriptor is gone after fclose. If fstat
    // fails, nothing is removed.
    bool regular = fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode);
    png_failure failure{path, error, "cannot write the PNG file", false, {}};
    int status = write_picture(file, picture, &failure);
    // The file is closed whatever the status. Buffered bytes may fail to be written only now, as
    // on a full disk; an earlier message is kept.
    if (std::fclose(file) != 0 && status == 0) {
        std::snprintf(error->message, sizeof error->message, "%s: cannot write: %s", path, std::strerror(errno));
        status = -1;
    }
    if (status != 0 && regular)
        std::remove(path);
    return status;
}

} // namespace

bool texture_png_supported() { return true; }

int write_png(const char *path, texture_format format, uint32_t width, uint32_t height, const unsigned char *bytes,
              const texture_palette *palette, texture_error *error)
{
    if (check_write_arguments(path, width, height, palette, error) != 0)
        return -1;
    uint64_t count = uint64_t{width} * height;
    auto *pixels = static_cast<unsigned char *>(std::malloc(count * static_cast<uint64_t>(texture_channels(format))));
    auto *colors =
        texture_is_indexed(format) ? static_cast<picture_palette *>(std::malloc(sizeof(picture_palette))) : nullptr;
    // Stays -1 when memory runs out or an index is refused; only write_file can change it.
    int status = -1;
    // A null colors is a failure only for an indexed format; for the others it means that there is
    // no palette.
    if (pixels == nullptr || (texture_is_indexed(format) && colors == nullptr)) {
        std::snprintf(error->message, sizeof error->message, "out of memory");
    } else {
        // The conversion comes before check_indices, which reads one index a byte rather than
        // packed texels.
        texture_to_pixels(format, bytes, count, pixels);
        if (colors != nullptr)
            fill_palette(format, palette, colors);
        // The picture only borrows both buffers, so they are freed after write_file has returned.
        picture_out picture{format, width, height, pixels, colors};
        if (colors == nullptr || check_indices(path, picture, error) == 0)
            status = write_file(path, picture, error);
    }
    std::free(colors);
    std::free(pixels);
    return status;
}

} // namespace tessel

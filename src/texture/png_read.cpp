// Reading a texture from a PNG file with libpng: the picture in 8-bit
// RGBA (or its indices), then each pixel as a texel of the format.
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "texture/png_shared.h"

namespace tessel {

namespace {

// A picture as read: its indices (one byte a pixel) when it is indexed
// and they are kept, else its pixels as RGBA, 8 bytes a pixel with 16-bit
// samples (big-endian), 4 with 8-bit ones.
struct picture_in {
    uint32_t width;
    uint32_t height;
    bool indexed;
    // Taken from the file's colour type, not its pixels: an RGB or indexed file that holds nothing
    // but greys is not grey here.
    bool grey; // a grey picture, with or without alpha
    // Cleared by narrow; the functions after it count on 4 bytes a pixel.
    bool wide; // 16-bit samples
    unsigned char *pixels;
    // Points into pixels, so freeing it frees only the table of pointers.
    png_bytep *rows;
};

// Works on a half-filled picture too, since free accepts null, and nulling both pointers allows a
// repeated call.
void release(picture_in *picture)
{
    std::free(picture->pixels);
    std::free(picture->rows);
    picture->pixels = nullptr;
    picture->rows = nullptr;
}

// The transformations that give the pixels as picture_in holds them.
void set_transformations(png_structp png, png_infop info, bool keep_indices, picture_in *picture)
{
    // The type and depth must be read before png_read_update_info, after which info describes the
    // transformed picture instead of the file.
    int type = png_get_color_type(png, info);
    picture->indexed = keep_indices && type == PNG_COLOR_TYPE_PALETTE;
    picture->grey = (type & PNG_COLOR_MASK_COLOR) == 0;
    picture->wide = png_get_bit_depth(png, info) == 16;
    if (picture->indexed) {
        // Indices of 1, 2 or 4 bits are spread out to one byte each.
        png_set_packing(png);
    } else {
        // A tRNS chunk counts as alpha because png_set_expand turns it into a full channel; an
        // opaque one is added only where neither exists.
        bool alpha = (type & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
        png_set_expand(png);
        if (picture->grey)
            png_set_gray_to_rgb(png);
        if (!alpha)
            png_set_add_alpha(png, 0xFFFF, PNG_FILLER_AFTER);
    }
    // Has to be requested before the update below, so that png_read_image can put the passes of an
    // interlaced file together into whole rows.
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
}

// libpng takes a plain return to mean that all length bytes arrived, so a short read has to leave
// through png_fail.
void read_bytes(png_structp png, png_bytep data, size_t length)
{
    auto *file = static_cast<std::FILE *>(png_get_io_ptr(png));
    if (std::fread(data, 1, length, file) == length)
        return;
    // fread returns a short count for both an error and the end of the file; ferror tells them
    // apart.
    if (std::ferror(file) != 0)
        png_fail(png, "cannot read: %s", std::strerror(errno));
    png_fail(png, "the file ends inside the picture");
}

// Reads the picture after its signature; 0, or -1 with the message. What
// it allocates stays in picture, for the caller to release.
int read_picture(std::FILE *file, bool keep_indices, picture_in *picture, png_failure *failure)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, failure, png_failed, png_warned);
    // With png null, info is null as well, so the one test below covers both failures.
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::snprintf(failure->error->message, sizeof failure->error->message, "out of memory");
        return -1;
    }
    // An error inside libpng comes back here by a long jump. Neither png nor info is changed after
    // this point, so their values still hold for the clean-up; what picture owns by then is left
    // to open_picture.
    if (setjmp(failure->jump) != 0) {
        png_destroy_read_struct(&png, &info, nullptr);
        return -1;
    }
    png_set_read_fn(png, file, read_bytes);
    // open_picture has already read the 8 signature bytes, and file stands just behind them.
    png_set_sig_bytes(png, 8);
    // Set before png_read_info, so that a header with a larger side is refused before its size is
    // used for an allocation.
    png_set_user_limits(png, MAX_PICTURE_SIDE, MAX_PICTURE_SIDE);
    png_read_info(png, info);
    picture->width = png_get_image_width(png, info);
    picture->height = png_get_image_height(png, info);
    set_transformations(png, info, keep_indices, picture);
    // This is the length after the transformations: a row of 10 pixels takes 10 bytes as indices,
    // 40 as 8-bit RGBA and 80 as 16-bit RGBA.
    size_t row_bytes = png_get_rowbytes(png, info);
    picture->pixels = static_cast<unsigned char *>(std::malloc(row_bytes * picture->height));
    picture->rows = static_cast<png_bytep *>(std::malloc(sizeof(png_bytep) * picture->height));
    // Both pointers are stored in picture before the test, so if just one allocation succeeded it
    // is still released.
    if (picture->pixels == nullptr || picture->rows == nullptr)
        png_fail(png, "out of memory");
    // The rows follow each other without gaps, which lets later code reach pixel i by its index
    // alone, without a row length.
    for (uint32_t y = 0; y < picture->height; ++y)
        picture->rows[y] = picture->pixels + y * row_bytes;
    png_read_image(png, picture->rows);
    // Reads on to the end chunk, so a file cut off after its image data fails too.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return 0;
}

void describe(const unsigned char *rgba, char *text, size_t size)
{
    if (rgba[0] == rgba[1] && rgba[1] == rgba[2])
        std::snprintf(text, size, "grey %u, alpha %u", rgba[0], rgba[3]);
    else
        std::snprintf(text, size, "red %u, green %u, blue %u, alpha %u", rgba[0], rgba[1], rgba[2], rgba[3]);
}

// 16-bit samples as 8-bit ones, each of which must be a byte twice
// (0x1212): a sample of more bits is refused, not rounded.
int narrow(const char *path, picture_in *picture, texture_error *error)
{
    uint64_t count = uint64_t{picture->width} * picture->height;
    // The samples are packed in place from the front. Sample i is read at byte 2 * i and written
    // at byte i, so a write never reaches a sample that has yet to be read.
    for (uint64_t i = 0; i < 4 * count; ++i) {
        const unsigned char *sample = picture->pixels + 2 * i;
        if (sample[0] != sample[1]) {
            uint64_t p = i / 4;
            const unsigned char *s = picture->pixels + 8 * p;
            std::snprintf(error->message, sizeof error->message,
                          "%s: the pixel at %llu, %llu (red %u, green %u, blue %u, alpha %u of 16 bits) has more "
                          "bits than a texel holds",
                          path, static_cast<unsigned long long>(p % picture->width),
                          static_cast<unsigned long long>(p / picture->width), s[0] << 8 | s[1], s[2] << 8 | s[3],
                          s[4] << 8 | s[5], s[6] << 8 | s[7]);
            return -1;
        }
        picture->pixels[i] = sample[0];
    }
    picture->wide = false;
    return 0;
}

// On success the picture has 8-bit samples or indices and the caller must release it; on failure
// nothing is left to release.
int open_picture(const char *path, bool keep_indices, picture_in *picture, texture_error *error)
{
    *picture = {};
    std::FILE *file = std::fopen(path, "rb");
    if (file == nullptr) {
        std::snprintf(error->message, sizeof error->message, "%s: cannot read: %s", path, std::strerror(errno));
        return -1;
    }
    png_byte signature[8];
    // Starts as failed, so the signature branch has only its message to write.
    int status = -1;
    if (std::fread(signature, 1, 8, file) != 8 || png_sig_cmp(signature, 0, 8) != 0) {
        std::snprintf(error->message, sizeof error->message, "%s: not a PNG file", path);
    } else {
        png_failure failure{path, error, "bad PNG file", false, {}};
        status = read_picture(file, keep_indices, picture, &failure);
    }
    std::fclose(file);
    // An indexed picture never gets here, as PNG indices have at most 8 bits.
    if (status == 0 && picture->wide)
        status = narrow(path, picture, error);
    if (status != 0)
        release(picture);
    return status;
}

// The index of the palette's (or the grey ramp's) first colour rgba, or -1.
int find_color(texture_format format, const texture_palette *palette, const unsigned char *rgba)
{
    // Without a palette an index stands for a grey level, and the pixel must be opaque. For ci8
    // the level is the index; for ci4 it is 17 times the index, so 170 gives 10 and 171 gives -1.
    if (palette == nullptr) {
        bool grey = rgba[0] == rgba[1] && rgba[1] == rgba[2] && rgba[3] == 255;
        if (format == TEXTURE_CI8)
            return grey ? rgba[0] : -1;
        return grey && rgba[0] % 17 == 0 ? rgba[0] / 17 : -1;
    }
    // A ci4 index reaches 16 colours, so a match further on in a longer palette would be of no
    // use.
    uint32_t count = format == TEXTURE_CI4 && palette->count > 16 ? 16 : palette->count;
    for (uint32_t i = 0; i < count; ++i) {
        unsigned char color[4];
        palette_color(*palette, i, color);
        // Where the palette repeats a colour, the lowest index wins, which need not be the one the
        // picture was once made from.
        if (std::memcmp(color, rgba, 4) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

// One RGBA pixel as the format's pixel, or null with why it is none.
const char *format_pixel(texture_format format, const texture_palette *palette, const unsigned char *rgba,
                         unsigned char *pixel)
{
    int channels = texture_channels(format);
    bool grey = rgba[0] == rgba[1] && rgba[1] == rgba[2];
    // Tested ahead of the channel count, because indexed formats have one channel too and would
    // otherwise be taken for intensities.
    if (texture_is_indexed(format)) {
        int index = find_color(format, palette, rgba);
        if (index < 0)
            return palette != nullptr ? "is not in the palette" : "is not in the grey ramp";
        pixel[0] = static_cast<unsigned char>(index);
    } else if (channels == 4) {
        // Whether each value fits the texel's bits is not decided here: a red of 130 passes, and
        // rgba16_texel refuses it later.
        std::memcpy(pixel, rgba, 4);
    } else if (!grey) {
        return "is not grey";
    } else if (channels == 2) {
        pixel[0] = rgba[0];
        pixel[1] = rgba[3];
    } else if (rgba[3] != 255) {
        // A format with one intensity channel has nowhere to keep alpha, so anything but 255 would
        // be lost.
        return "is not opaque";
    } else {
        pixel[0] = rgba[0];
    }
    return nullptr;
}

// Names the first pixel that the format cannot hold: why, or with why
// null that its value is no texel of the format.
void name_pixel(const char *path, const picture_in &picture, uint64_t i, const char *why, texture_format format,
                texture_error *error)
{
    char value[64];
    if (picture.indexed)
        std::snprintf(value, sizeof value, "index %u", picture.pixels[i]);
    else
        describe(picture.pixels + 4 * i, value, sizeof value);
    char reason[96];
    if (why != nullptr)
        std::snprintf(reason, sizeof reason, "%s, which %s needs", why, texture_format_name(format));
    else
        std::snprintf(reason, sizeof reason, "is no %s texel", texture_format_name(format));
    // The index is turned into column and row: in a picture 10 wide, pixel 23 is at 3, 2.
    std::snprintf(error->message, sizeof error->message, "%s: the pixel at %llu, %llu (%s) %s", path,
                  static_cast<unsigned long long>(i % picture.width),
                  static_cast<unsigned long long>(i / picture.width), value, reason);
}

// The picture's pixels as the format's, into pixels; 0, or -1 with the
// first pixel that is none named.
int format_pixels(const char *path, const picture_in &picture, texture_format format, const texture_palette *palette,
                  unsigned char *pixels, texture_error *error)
{
    uint64_t count = uint64_t{picture.width} * picture.height;
    // The file's own indices are kept and the palette is not consulted. An index above 15 for ci4
    // passes here and is refused by ci4_texel.
    if (picture.indexed) {
        std::memcpy(pixels, picture.pixels, count);
        return 0;
    }
    int channels = texture_channels(format);
    for (uint64_t i = 0; i < count; ++i) {
        const char *why = format_pixel(format, palette, picture.pixels + 4 * i, pixels + i * channels);
        if (why != nullptr) {
            name_pixel(path, picture, i, why, format, error);
            return -1;
        }
    }
    return 0;
}

int texture_of_picture(const char *path, const picture_in &picture, texture_format format,
                       const texture_palette *palette, png_texture *out, texture_error *error)
{
    uint64_t count = uint64_t{picture.width} * picture.height;
    // An intermediate buffer with one byte a channel, between the RGBA picture and the packed
    // texels.
    auto *pixels = static_cast<unsigned char *>(std::malloc(count * static_cast<uint64_t>(texture_channels(format))));
    out->width = picture.width;
    out->height = picture.height;
    out->size = texture_byte_size(format, picture.width, picture.height);
    out->bytes = static_cast<unsigned char *>(std::malloc(out->size));
    int status = -1;
    if (pixels == nullptr || out->bytes == nullptr) {
        std::snprintf(error->message, sizeof error->message, "out of memory");
    } else if (format_pixels(path, picture, format, palette, pixels, error) == 0) {
        // A result below count is the index of the first pixel without an exact texel, which
        // name_pixel then reports without a reason of its own.
        uint64_t held = texture_from_pixels(format, pixels, count, out->bytes);
        if (held == count)
            status = 0;
        else
            name_pixel(path, picture, held, nullptr, format, error);
    }
    std::free(pixels);
    // Also resets the width, height and size set above, so a failed read leaves out empty.
    if (status != 0)
        free_png_texture(out);
    return status;
}

} // namespace

// Indices are kept only for an indexed format. An indexed file read as rgba16 is expanded to its
// colours, while a true-colour file read as ci8 has each pixel looked up in palette. On success
// the caller owns out->bytes.
int read_png(const char *path, texture_format format, const texture_palette *palette, png_texture *out,
             texture_error *error)
{
    *out = {};
    picture_in picture;
    if (open_picture(path, texture_is_indexed(format), &picture, error) != 0)
        return -1;
    int status = texture_of_picture(path, picture, format, palette, out, error);
    release(&picture);
    return status;
}

// Each pixel is one palette entry, in row order. The file's colour type picks the entry format:
// ia16 for a grey file, rgba16 for any other.
int read_png_palette(const char *path, png_texture *out, bool *ia16, texture_error *error)
{
    *out = {};
    *ia16 = false;
    picture_in picture;
    // Indices are not kept, since the entries are made from the colours themselves.
    if (open_picture(path, false, &picture, error) != 0)
        return -1;
    uint64_t count = uint64_t{picture.width} * picture.height;
    int status = -1;
    // Only the product counts, not the shape: 16 x 16 is accepted, 17 x 16 is 272 and refused.
    if (count > 256) {
        std::snprintf(error->message, sizeof error->message,
                      "%s: a palette of %llu colours (%u x %u): it must have 1 to 256", path,
                      static_cast<unsigned long long>(count), picture.width, picture.height);
    } else {
        *ia16 = picture.grey;
        // Neither format is indexed, so the null palette is never looked at.
        status = texture_of_picture(path, picture, picture.grey ? TEXTURE_IA16 : TEXTURE_RGBA16, nullptr, out, error);
    }
    release(&picture);
    return status;
}

} // namespace tessel

// PNG files for the tests, read and written with libpng directly: what a
// picture holds as the file says it (colour type, depth, palette and
// samples, unchanged), and pictures of any kind, to give the reader.
#pragma once

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

namespace tessel::test {

struct png_probe {
    // Set as the last step of probe_png, so it stays false when the file cannot be opened or
    // libpng raises an error.
    bool ok = false;
    uint32_t width = 0;
    uint32_t height = 0;
    int color_type = -1;
    int bit_depth = 0;
    std::vector<png_color> palette;
    // May be shorter than palette: PNG treats the entries beyond its end as opaque.
    std::vector<unsigned char> palette_alpha; // tRNS of an indexed picture
    // The samples, one byte each (packed depths unpacked, 16-bit samples
    // two bytes, most significant first), row after row.
    std::vector<unsigned char> samples;
};

// The bytes of a file, which libpng reads from memory.
struct png_source {
    std::string bytes;
    // Offset of the next byte to hand out; it never passes bytes.size().
    size_t at = 0;
};

// The read callback must deliver exactly length bytes or not return. At a short file png_error
// jumps back to the setjmp of probe_png instead.
inline void read_source(png_structp png, png_bytep data, size_t length)
{
    auto *source = static_cast<png_source *>(png_get_io_ptr(png));
    if (source->bytes.size() - source->at < length)
        png_error(png, "the file ends inside the picture");
    source->bytes.copy(reinterpret_cast<char *>(data), length, source->at);
    source->at += length;
}

// Loads the whole file first and closes it before libpng starts, so a jump out of libpng leaves no
// open file behind.
inline png_probe probe_png(const std::string &path)
{
    png_probe probe;
    png_source source;
    {
        std::FILE *file = std::fopen(path.c_str(), "rb");
        if (file == nullptr)
            return probe;
        char chunk[4096];
        for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) != 0;)
            source.bytes.append(chunk, n);
        std::fclose(file);
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // An error in the libpng calls below comes back here with a nonzero value. A fresh png_probe
    // is returned so that no half-filled header or palette is taken for a result.
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_read_struct(&png, &info, nullptr);
        return png_probe{};
    }
    png_set_read_fn(png, &source, read_source);
    png_read_info(png, info);
    probe.width = png_get_image_width(png, info);
    probe.height = png_get_image_height(png, info);
    probe.color_type = png_get_color_type(png, info);
    // Read before the packing transform is set, so this is the depth in the file even when the
    // samples are then widened to bytes.
    probe.bit_depth = png_get_bit_depth(png, info);
    png_colorp colors = nullptr;
    int count = 0;
    // The palette belongs to libpng's info structure, so it is copied here, before that structure
    // is destroyed.
    if (png_get_PLTE(png, info, &colors, &count) != 0)
        probe.palette.assign(colors, colors + count);
    png_bytep alpha = nullptr;
    int alpha_count = 0;
    // For grey and RGB pictures tRNS names one transparent colour and has no alpha list, so only
    // an indexed picture fills palette_alpha.
    if (png_get_tRNS(png, info, &alpha, &alpha_count, nullptr) != 0 && probe.color_type == PNG_COLOR_TYPE_PALETTE)
        probe.palette_alpha.assign(alpha, alpha + alpha_count);
    // Gives each 1, 2 or 4-bit sample a byte of its own without scaling it: a 4-bit index 15 stays
    // 15.
    if (probe.bit_depth < 8)
        png_set_packing(png);
    // Must come after the transform and before the row size is asked for: five 4-bit indices take
    // 3 bytes packed but 5 unpacked.
    png_read_update_info(png, info);
    size_t row_bytes = png_get_rowbytes(png, info);
    // Sized once, before the row pointers into it are taken; a later resize would leave them
    // dangling.
    probe.samples.resize(row_bytes * probe.height);
    std::vector<png_bytep> rows;
    for (uint32_t y = 0; y < probe.height; ++y)
        rows.push_back(probe.samples.data() + y * row_bytes);
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    probe.ok = true;
    return probe;
}

// A picture of any kind to write: samples as probe_png gives them.
struct png_picture {
    uint32_t width;
    uint32_t height;
    int color_type;
    int bit_depth;
    // Holds height rows of equal length, because write_test_png divides its size by height to find
    // the row length.
    std::vector<unsigned char> samples;
    std::vector<png_color> palette = {};
    std::vector<unsigned char> palette_alpha = {};
    bool interlaced = false;
    // Not owned: what it points to must live until the picture has been written.
    const png_color_16 *transparent = nullptr; // tRNS of a grey or RGB picture
};

// Appends to the string given to png_set_write_fn, so the encoded picture grows in memory.
inline void write_sink(png_structp png, png_bytep data, size_t length)
{
    static_cast<std::string *>(png_get_io_ptr(png))->append(reinterpret_cast<const char *>(data), length);
}

// There is nothing to flush in memory, but passing a function keeps libpng from using its own,
// which expects a FILE.
inline void flush_sink(png_structp) {}

// Encodes into memory and opens the file only afterwards, so a picture that libpng rejects creates
// no file.
inline bool write_test_png(const std::string &path, const png_picture &p)
{
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, write_sink, flush_sink);
    png_set_IHDR(png, info, p.width, p.height, p.bit_depth, p.color_type,
                 p.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!p.palette.empty())
        png_set_PLTE(png, info, p.palette.data(), static_cast<int>(p.palette.size()));
    if (!p.palette_alpha.empty())
        png_set_tRNS(png, info, p.palette_alpha.data(), static_cast<int>(p.palette_alpha.size()), nullptr);
    // The grey and RGB form of tRNS passes one colour and no alpha list, the reverse of the
    // indexed form above.
    if (p.transparent != nullptr)
        png_set_tRNS(png, info, nullptr, 0, p.transparent);
    png_write_info(png, info);
    // The samples come one per byte and libpng packs them to the depth of the header, which
    // png_write_info has to have written by then.
    if (p.bit_depth < 8)
        png_set_packing(png);
    size_t row_bytes = p.samples.size() / p.height;
    std::vector<png_bytep> rows;
    for (uint32_t y = 0; y < p.height; ++y)
        rows.push_back(const_cast<png_bytep>(p.samples.data() + y * row_bytes));
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // Closing flushes the last buffered bytes, so its failure counts as a failed write. It stands
    // first so that the file is closed even after a short write.
    return std::fclose(file) == 0 && written;
}

} // namespace tessel::test

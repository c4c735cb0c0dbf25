// PNG files in a build without a PNG library: every reading and writing
// fails with a message that says so.
#include <cstdio>

#include "texture/texture.h"

namespace tessel {

namespace {

int unsupported(const char *path, texture_error *error)
{
    std::snprintf(error->message, sizeof error->message, "%s: this build of tessel has no PNG support", path);
    return -1;
}

} // namespace

bool texture_png_supported() { return false; }

int write_png(const char *path, texture_format, uint32_t, uint32_t, const unsigned char *, const texture_palette *,
              texture_error *error)
{
    return unsupported(path, error);
}

int read_png(const char *path, texture_format, const texture_palette *, png_texture *out, texture_error *error)
{
    *out = {};
    return unsupported(path, error);
}

int read_png_palette(const char *path, png_texture *out, bool *ia16, texture_error *error)
{
    *out = {};
    *ia16 = false;
    return unsupported(path, error);
}

} // namespace tessel

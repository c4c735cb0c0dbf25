// What the PNG reader and writer share: libpng's errors, which end the
// reading or writing with a jump back to where it began, turned into the
// line of a texture_error.
#pragma once

#include <png.h>

#include <csetjmp>
#include <cstdio>

#include "texture/texture.h"

namespace tessel {

// The longest side of a picture either way.
inline constexpr uint32_t MAX_PICTURE_SIDE = 65536;

struct png_failure {
    const char *path;
    texture_error *error;
    std::jmp_buf jump;
};

// libpng's error handler: the message after the file's name, and the jump.
[[noreturn]] inline void png_failed(png_structp png, png_const_charp message)
{
    auto *failure = static_cast<png_failure *>(png_get_error_ptr(png));
    std::snprintf(failure->error->message, sizeof failure->error->message, "%s: %s", failure->path, message);
    std::longjmp(failure->jump, 1);
}

// Warnings change nothing that is read or written.
inline void png_warned(png_structp, png_const_charp) {}

} // namespace tessel

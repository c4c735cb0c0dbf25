// What the PNG reader and writer share: libpng's errors, which end the
// reading or writing with a jump back to where it began, turned into the
// line of a texture_error.
#pragma once

#include <png.h>

#include <csetjmp>
#include <cstdarg>
#include <cstdio>

#include "texture/texture.h"

namespace tessel {

struct png_failure {
    const char *path;
    texture_error *error;
    const char *kind; // what libpng's own messages are about, such as "bad PNG file"
    bool said;        // the message is written already
    std::jmp_buf jump;
};

// libpng's error handler: the message after the file's name, and the jump.
[[noreturn]] inline void png_failed(png_structp png, png_const_charp message)
{
    auto *failure = static_cast<png_failure *>(png_get_error_ptr(png));
    if (!failure->said)
        std::snprintf(failure->error->message, sizeof failure->error->message, "%s: %s: %s", failure->path,
                      failure->kind, message);
    std::longjmp(failure->jump, 1);
}

// Ends the reading or writing with a message of its own.
[[gnu::format(printf, 2, 3)]] [[noreturn]] inline void png_fail(png_structp png, const char *format, ...)
{
    auto *failure = static_cast<png_failure *>(png_get_error_ptr(png));
    // A path as long as the message leaves no room for the rest: the text
    // is cut where the message ends.
    size_t room = sizeof failure->error->message;
    int n = std::snprintf(failure->error->message, room, "%s: ", failure->path);
    size_t used = n < 0 ? 0 : static_cast<size_t>(n) < room ? static_cast<size_t>(n) : room - 1;
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(failure->error->message + used, room - used, format, args);
    va_end(args);
    failure->said = true;
    png_error(png, "");
}

// Warnings change nothing that is read or written.
inline void png_warned(png_structp, png_const_charp) {}

} // namespace tessel

// tessel.texture: a texture's bytes as a PNG picture (-d), and a PNG
// picture as a texture's bytes (-e), in a C include file of byte lines or
// (-b) a binary file.
#pragma once

#include <cstdint>

#include "texture/texture.h"

namespace tessel {

// The program's run on its command line; its exit status: 0 done, 255 a
// usage or input error, written as one line "tessel.texture: ...".
int run_texture_program(int argc, char **argv);

// What the command line asks for, read and checked.
struct texture_job {
    bool encode; // -e: from a picture to bytes; else -d
    texture_format format;
    bool sized; // -w and -h given
    uint32_t width;
    uint32_t height;
    const char *palette; // -p, or null
    bool binary;         // -b
    const char *in;
    const char *out;
};

// Does the job; its exit status, after the diagnostic for 255.
int run_texture_job(const texture_job &job);

// "tessel.texture: " and the text, a line of its own on standard error;
// returns 255.
[[gnu::format(printf, 1, 2)]] int texture_failure(const char *format, ...);

} // namespace tessel

// The pictures of a model's textures and palettes (--textures): which
// objects have one and why the others have none, and the files of each,
// a PNG picture and the .inc.c of its bytes, written beside each other in
// one folder. The files are written to temporary names first and take
// their own names only once every file and the C file are written whole.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/vector.h"
#include "main/model_file.h"
#include "texture/texture.h"

namespace tessel {

enum picture_fault : uint8_t {
    PICTURE_OK,
    PICTURE_NO_DIMENSIONS, // the walk does not know the texture's width and height
    PICTURE_NO_FORMAT,     // no picture format holds its texels
    PICTURE_PART,          // its bytes end inside a row, or are not the texels the loads read
    PICTURE_ODD_COLORS,    // a palette of an odd count of bytes
    PICTURE_TOO_LARGE,     // wider or higher than a picture can be
    PICTURE_LOOSE_BITS,    // the half byte after the last 4-bit texel is not 0, which no picture keeps
};

// The picture of an object, or why it has none: its format and
// dimensions. A texture pictures as whole rows of the width its loads
// read; a palette of N colours as an rgba16 picture of N x 1, or ia16 when
// the walk saw the TLUT mode IA16 at a load of it or of a texture that
// uses it.
struct picture_plan {
    picture_fault fault;
    texture_format format;
    uint32_t width;
    uint32_t height;
};

// The plan of a texture or palette object.
picture_plan plan_picture(const model_file &file, const model_object &o);

// The comment that says why an object has no picture, "// no picture: ...",
// with its line feed, in text of size characters; its length.
int no_picture_text(const model_object &o, const picture_plan &plan, char *text, size_t size);

// The files of one --textures folder while they are written.
struct picture_files {
    vector staged;  // staged_file: each file under its temporary name
    vector folders; // char *: the folders made, outermost first
    char *staging;  // the private folder of the temporary files, once made
};

void picture_files_init(picture_files *files);

// Writes the picture and the .inc.c of every object with a picture, each
// under a temporary name in the folder, which is made when missing. 0, or
// -1 after the diagnostic, with nothing left behind.
int stage_pictures(const char *program, const model_file &file, picture_files *files);

// Gives each file written its own name, in place of any file of that
// name. 0, or -1 after the diagnostic, with the files not yet renamed
// removed.
int commit_pictures(const char *program, picture_files *files);

// Removes the files written and the folders made, and frees the list.
void discard_pictures(picture_files *files);

// Frees the list after commit_pictures.
void picture_files_free(picture_files *files);

} // namespace tessel

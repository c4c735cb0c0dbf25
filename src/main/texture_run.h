// tessel.texture: a texture's bytes as a PNG picture (-d), and a PNG
// picture as a texture's bytes (-e), in a C include file of byte lines or
// (-b) a binary file.
#pragma once

namespace tessel {

// The program's run on its command line; its exit status: 0 done, 255 a
// usage or input error, written as one line "tessel.texture: ...".
int run_texture_program(int argc, char **argv);

} // namespace tessel

// The entry point of tessel.texture, which turns textures into pictures
// and pictures into textures.
#include "main/texture_run.h"

int main(int argc, char **argv) { return tessel::run_texture_program(argc, argv); }

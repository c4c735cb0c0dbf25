// The entry point of a program, whose microcode the build names with
// TESSEL_PROGRAM_MICROCODE (microcode_f3d for tessel.f3d, and so on).
#include "main/run.h"

int main(int argc, char **argv) { return tessel::run_program(tessel::TESSEL_PROGRAM_MICROCODE, argc, argv); }

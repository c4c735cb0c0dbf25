// The entry point of tessel.f3d.
#include "main/run.h"

int main(int argc, char **argv) { return tessel::run_program(tessel::microcode_f3d, argc, argv); }

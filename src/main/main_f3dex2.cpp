// The entry point of tessel.f3dex2.
#include "main/run.h"

int main(int argc, char **argv) { return tessel::run_program(tessel::microcode_f3dex2, argc, argv); }

// The floor of the benchmark: reads a display list and prints every
// command as a raw (Gfx){0x%08X, 0x%08X}, line with printf -- the least any
// listing costs.
#include <cstdint>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file>\n", argv[0]);
        return 2;
    }
    std::FILE *file = std::fopen(argv[1], "rb");
    if (file == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    unsigned char c[8];
    std::puts("{");
    while (std::fread(c, 1, 8, file) == 8) {
        uint32_t w0 = (uint32_t{c[0]} << 24) | (uint32_t{c[1]} << 16) | (uint32_t{c[2]} << 8) | c[3];
        uint32_t w1 = (uint32_t{c[4]} << 24) | (uint32_t{c[5]} << 16) | (uint32_t{c[6]} << 8) | c[7];
        std::printf("    (Gfx){0x%08X, 0x%08X},\n", w0, w1);
    }
    std::puts("}");
    std::fclose(file);
    return 0;
}

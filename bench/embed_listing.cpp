// The cost of a whole listing through the C++ embedding interface: the
// file's commands disassembled into records and rendered as one text, the
// least time of a number of runs, in seconds, on standard output.
#include <tessel/tessel.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [RUNS]\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    double best = 1e9;
    std::size_t length = 0;
    for (int i = 0; i < runs; ++i) {
        auto start = std::chrono::steady_clock::now();
        tessel::record_list records;
        tessel::listing_result result;
        std::string text;
        if (tessel::disassemble(bytes.data(), bytes.size(), {}, &records, &result) != tessel::error::none ||
            tessel::render_listing(records, nullptr, nullptr, &text) != tessel::error::none)
            return 1;
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = took.count() < best ? took.count() : best;
        length = text.size();
    }
    std::printf("%.6f %zu\n", best, length);
    return 0;
}

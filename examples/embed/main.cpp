// Prints the display list in a file, one static macro per line, through
// the embedding interface of tessel.
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include <tessel/tessel.h>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: list_display_list <file>\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::cerr << argv[1] << ": cannot be opened\n";
        return 2;
    }
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};

    tessel::record_list records;
    int status = tessel::disassemble_buffer(bytes.data(), bytes.size(), {}, &records);
    for (std::size_t i = 0; i < records.size(); ++i)
        std::cout << tessel::render_static(records[i]) << '\n';
    return status == 0 ? 0 : 1;
}

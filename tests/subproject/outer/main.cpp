// The outer project's program: two commands disassembled through the
// library it builds as a subproject.
#include <cstdio>

#include <tessel/tessel.h>

int main()
{
    const unsigned char list[] = {0x06, 0, 0, 0, 0x01, 0, 0, 0, 0xB8, 0, 0, 0, 0, 0, 0, 0};
    tessel::record_list records;
    int status = tessel::disassemble_buffer(list, sizeof list, {}, &records);
    for (std::size_t i = 0; i < records.size(); ++i)
        std::printf("%s\n", tessel::render_static(records[i]).c_str());
    return status == 0 && records.size() == 2 ? 0 : 1;
}

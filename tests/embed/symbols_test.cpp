// Names for addresses through the embedding interface: from entries and
// from a file, in the records' text, and the failures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "tessel/tessel.h"

namespace {

// gsSPVertex at 0x06000010 and gsSPDisplayList to 0x06000200.
const unsigned char commands[] = {0x04, 0x00, 0x10, 0x3F, 0x06, 0x00, 0x00, 0x10,
                                  0x06, 0x00, 0x00, 0x00, 0x06, 0x00, 0x02, 0x00};

// Joins both texts of each record, static first, one per line. A null pointer means no names. The
// status check is an EXPECT because the fatal ASSERT macros need a function returning void.
std::string listed(const tessel::symbol_names *names)
{
    tessel::disassembly_options options;
    options.symbols = names;
    tessel::record_list list;
    EXPECT_EQ(tessel::disassemble_buffer(commands, sizeof commands, options, &list), 0);
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i)
        text += tessel::render_static(list[i]) + "\n" + tessel::render_dynamic(list[i], "g") + "\n";
    return text;
}

TEST(embed_symbols, EntriesNameAddresses)
{
    tessel::symbol_names names;
    // The vertex address 0x06000010 lies 0x10 into the 0x40 bytes of the first entry, so it prints
    // as an offset. The second entry gives no size and is matched at its exact address.
    const tessel::symbol_names::entry entries[] = {{"vertices", 0x06000000, 0x40}, {"child_dl", 0x06000200}};
    ASSERT_EQ(names.set(entries, 2), 0);
    EXPECT_EQ(names.size(), 2u);
    EXPECT_EQ(listed(&names), "gsSPVertex(((char *)vertices + 0x10), 4, 0)\ngSPVertex(g, ((char *)vertices + 0x10), "
                              "4, 0)\ngsSPDisplayList(child_dl)\ngSPDisplayList(g, child_dl)\n");
    tessel::symbol_names empty;
    EXPECT_EQ(listed(&empty), listed(nullptr));
}

TEST(embed_symbols, FilesAndTheirErrors)
{
    char path[] = "/tmp/tessel-symbols-XXXXXX";
    // mkstemp writes the chosen name over the X characters, so path has to be a writable array,
    // and the later calls use that name.
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    const std::string good = "child_dl = 0x06000200; // size:8\n";
    ASSERT_EQ(write(fd, good.data(), good.size()), static_cast<ssize_t>(good.size()));
    close(fd);
    tessel::symbol_names names;
    EXPECT_EQ(names.load_file(path), 0);
    EXPECT_NE(listed(&names).find("gsSPDisplayList(child_dl)"), std::string::npos);

    std::FILE *file = std::fopen(path, "w");
    std::fputs("a = 1;\nnot a symbol\n", file);
    std::fclose(file);
    EXPECT_EQ(names.load_file(path), 2);
    EXPECT_EQ(names.size(), 0u);
    std::remove(path);
    // With the file removed, loading fails with -1, as it does for a null path.
    EXPECT_EQ(names.load_file(path), -1);
    EXPECT_EQ(names.load_file(nullptr), -1);
}

} // namespace

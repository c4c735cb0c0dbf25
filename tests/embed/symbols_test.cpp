// Names for addresses through the embedding interface: from entries and
// from a file, in the records' text, with types; names that cannot go
// into C; and records that keep their names whatever happens to the
// object that gave them, on other threads too.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "tessel/tessel.h"

namespace {

// gsSPVertex at 0x06000010 and gsSPDisplayList to 0x06000200.
const unsigned char commands[] = {0x04, 0x00, 0x10, 0x3F, 0x06, 0x00, 0x00, 0x10,
                                  0x06, 0x00, 0x00, 0x00, 0x06, 0x00, 0x02, 0x00};

// Runs the shared command bytes through the disassembler with the given names, where null means no
// names, and joins the static and the dynamic text of each record, one per line, so the two
// commands give four lines. The return value is checked with EXPECT because ASSERT can only be
// used in a function returning void.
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
    // The size 0x40 makes vertices cover 0x06000000 to 0x0600003F, so the vertex address
    // 0x06000010 falls 0x10 bytes inside it. child_dl has no size and is found because the display
    // list address equals its own.
    const tessel::symbol_names::entry entries[] = {{"vertices", 0x06000000, 0x40}, {"child_dl", 0x06000200}};
    ASSERT_EQ(names.set(entries, 2), 0);
    EXPECT_EQ(names.size(), 2u);
    // Without a type the offset is in bytes, hence the cast to char *; an exact match prints the
    // bare name.
    EXPECT_EQ(listed(&names), "gsSPVertex(((char *)vertices + 0x10), 4, 0)\ngSPVertex(g, ((char *)vertices + 0x10), "
                              "4, 0)\ngsSPDisplayList(child_dl)\ngSPDisplayList(g, child_dl)\n");
    // An object that holds no names must give the same text as no object at all.
    tessel::symbol_names empty;
    EXPECT_EQ(listed(&empty), listed(nullptr));
}

TEST(embed_symbols, FilesAndTheirErrors)
{
    // mkstemp writes the unique name over the six X characters, so this has to be a writable array
    // and not a pointer to a literal.
    char path[] = "/tmp/tessel-symbols-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    const std::string good = "child_dl = 0x06000200; // size:8\n";
    ASSERT_EQ(write(fd, good.data(), good.size()), static_cast<ssize_t>(good.size()));
    close(fd);
    tessel::symbol_names names;
    EXPECT_EQ(names.load_file(path), 0);
    EXPECT_NE(listed(&names).find("gsSPDisplayList(child_dl)"), std::string::npos);

    // Opening with "w" drops the earlier contents. The first line is well formed and the second is
    // not, so load_file returns 2, the number of the bad line.
    std::FILE *file = std::fopen(path, "w");
    std::fputs("a = 1;\nnot a symbol\n", file);
    std::fclose(file);
    EXPECT_EQ(names.load_file(path), 2);
    // A failed load keeps neither the good line before the error nor child_dl from the earlier
    // successful load.
    EXPECT_EQ(names.size(), 0u);
    std::remove(path);
    // With the file gone the result is -1, which cannot be confused with a line number; a null
    // path gives the same.
    EXPECT_EQ(names.load_file(path), -1);
    EXPECT_EQ(names.load_file(nullptr), -1);
}

// gsSPMatrix, gsSPLight and gsSPVertex at three symbols.
const unsigned char typed_commands[] = {0x01, 0x00, 0x00, 0x40, 0x07, 0x00, 0x00, 0x00,  // matrix
                                        0x03, 0x86, 0x00, 0x10, 0x07, 0x00, 0x01, 0x08,  // light 1
                                        0x04, 0x00, 0x10, 0x3F, 0x07, 0x00, 0x02, 0x20}; // vertices

std::string typed_listing(const tessel::record_list &list)
{
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i)
        text += tessel::render_static(list[i]) + "\n";
    return text;
}

TEST(embed_symbols, EntriesHaveTypes)
{
    tessel::symbol_names names;
    // Each type selects its own reference. The matrix is at the start of mtx and prints &mtx; the
    // light at 0x07000108 is 8 bytes into lights and prints lights.l[0]; the vertices at
    // 0x07000220 are 0x20 bytes into vtx, which at 16 bytes a vertex is element 2.
    const tessel::symbol_names::entry entries[] = {
        {"mtx", 0x07000000, 0x40, "Mtx"}, {"lights", 0x07000100, 0x18, "Lights1"}, {"vtx", 0x07000200, 0x100, "Vtx"}};
    ASSERT_EQ(names.set(entries, 3), 0);
    tessel::disassembly_options options;
    options.symbols = &names;
    tessel::record_list list;
    ASSERT_EQ(tessel::disassemble_buffer(typed_commands, sizeof typed_commands, options, &list), 0);
    EXPECT_EQ(typed_listing(list), "gsSPMatrix(&mtx, G_MTX_NOPUSH | G_MTX_MUL | G_MTX_MODELVIEW)\n"
                                   "gsSPLight(&lights.l[0], 1)\ngsSPVertex(&vtx[2], 4, 0)\n");
}

TEST(embed_symbols, NamesThatAreNoIdentifiersAreRefused)
{
    // The last case passes an explicit length of 3, since a string built from the literal alone
    // would end at the zero and leave "a", a valid identifier.
    const struct {
        tessel::symbol_names::entry bad;
        const char *why;
    } cases[] = {
        {{"1 bad name", 0x100}, "not an identifier"},
        {{"a); evil(", 0x100}, "text that would go into the listing"},
        {{"", 0x100}, "empty"},
        {{"struct", 0x100}, "a keyword"},
        {{std::string("a\0b", 3), 0x100}, "a zero inside"},
    };
    for (const auto &c : cases) {
        tessel::symbol_names names;
        // The bad entry comes third, after two valid ones, so set must return 3, its position
        // counted from one, and must not keep the two before it.
        const tessel::symbol_names::entry entries[] = {{"fine", 0x200}, {"also_fine", 0x300, 8, "u8"}, c.bad};
        EXPECT_EQ(names.set(entries, 3), 3) << c.why;
        EXPECT_EQ(names.size(), 0u) << c.why;
    }
}

// A set() or load_file() after disassembling changes the names of what is
// disassembled next, and of nothing made before.
TEST(embed_symbols, RecordsKeepTheirNames)
{
    tessel::symbol_names names;
    const tessel::symbol_names::entry first[] = {{"first_vertices", 0x06000000, 0x40}};
    ASSERT_EQ(names.set(first, 1), 0);
    tessel::disassembly_options options;
    options.symbols = &names;
    tessel::record_list before;
    ASSERT_EQ(tessel::disassemble_buffer(commands, sizeof commands, options, &before), 0);
    const std::string text = tessel::render_static(before[0]);
    EXPECT_EQ(text, "gsSPVertex(((char *)first_vertices + 0x10), 4, 0)");

    // This entry starts exactly at the vertex address, so new records print the plain name, while
    // the old record still needs first_vertices, which the table no longer has.
    const tessel::symbol_names::entry second[] = {{"other", 0x06000010}};
    ASSERT_EQ(names.set(second, 1), 0);
    EXPECT_EQ(tessel::render_static(before[0]), text);
    tessel::record_list after;
    ASSERT_EQ(tessel::disassemble_buffer(commands, sizeof commands, options, &after), 0);
    EXPECT_EQ(tessel::render_static(after[0]), "gsSPVertex(other, 4, 0)");

    EXPECT_EQ(names.load_file("/nonexistent/symbols.txt"), -1);
    // The names pass through two moves into an object that dies at the end of the inner block.
    // Both lists must render as before, so a record cannot depend on the object that
    // options.symbols pointed to.
    tessel::symbol_names moved = std::move(names);
    {
        tessel::symbol_names gone = std::move(moved);
    }
    EXPECT_EQ(tessel::render_static(before[0]), text);
    EXPECT_EQ(tessel::render_static(after[0]), "gsSPVertex(other, 4, 0)");
    tessel::record_list kept = std::move(after);
    EXPECT_EQ(tessel::render_static(kept[0]), "gsSPVertex(other, 4, 0)");
}

// Records render on other threads while the names that made them are
// replaced again and again, and disassembled with, on this one.
TEST(embed_symbols, RenderingWhileTheNamesChange)
{
    tessel::symbol_names names;
    const tessel::symbol_names::entry first[] = {{"vertices", 0x06000000, 0x40}, {"child_dl", 0x06000200}};
    ASSERT_EQ(names.set(first, 2), 0);
    tessel::disassembly_options options;
    options.symbols = &names;
    tessel::record_list list;
    ASSERT_EQ(tessel::disassemble_buffer(commands, sizeof commands, options, &list), 0);
    // Taken before the threads start and before the names change, this is the text that each
    // rendering of list has to match.
    const std::string expected = listed(&names);

    std::atomic<bool> done{false};
    std::atomic<int> wrong{0};
    std::vector<std::thread> renderers;
    for (int k = 0; k < 2; ++k)
        renderers.emplace_back([&] {
            while (!done.load()) {
                std::string text;
                for (std::size_t i = 0; i < list.size(); ++i)
                    text += tessel::render_static(list[i]) + "\n" + tessel::render_dynamic(list[i], "g") + "\n";
                // Mismatches are only counted here; the main thread checks the total after the
                // joins.
                if (text != expected)
                    ++wrong;
            }
        });
    for (int round = 0; round < 200; ++round) {
        // Each round replaces both original names with one new one, so a renderer that looked at
        // the current table would produce a different text.
        const tessel::symbol_names::entry next[] = {{"round_" + std::to_string(round), 0x06000010, 0x10, "Vtx"}};
        ASSERT_EQ(names.set(next, 1), 0);
        tessel::record_list other;
        ASSERT_EQ(tessel::disassemble_buffer(commands, sizeof commands, options, &other), 0);
        ASSERT_EQ(tessel::render_static(other[0]), "gsSPVertex(round_" + std::to_string(round) + ", 4, 0)");
    }
    // The renderers loop until they see this flag, so it must be set before the joins or they
    // would wait forever.
    done = true;
    for (std::thread &t : renderers)
        t.join();
    EXPECT_EQ(wrong.load(), 0);
}

} // namespace

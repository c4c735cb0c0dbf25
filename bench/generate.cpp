// Generates benchmark inputs: a large display list with a weighted mix of
// commands like a game's lists (no end-of-list command, so every command
// is decoded), for F3DEX, Fast3D or F3DEX2, or a ROM image with an F3DEX
// display list at an offset that ends early. Deterministic for a given
// seed.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "encode.h"
#include "encode_f3d.h"
#include "encode_f3dex2.h"

namespace {

using namespace tessel::encode;

// A SplitMix64 generator: the state advances by a fixed odd constant and the output is a mix of
// it, so any seed works, 0 included. Each draw moves the state, so adding, dropping or reordering
// draws changes everything generated after it.
struct rng {
    uint64_t state;
    uint32_t next()
    {
        state += 0x9E3779B97F4A7C15ull;
        uint64_t z = state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        // Only the upper half of the mixed 64 bits is returned.
        return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
    }
    // A value from 0 to n - 1 by remainder. n must not be 0.
    uint32_t below(uint32_t n) { return next() % n; }
};

// Combine commands of common presets, othermode words of common modes.
constexpr command combines[] = {
    {0xFCFFFFFF, 0xFFFE793C}, // G_CC_SHADE, G_CC_SHADE
    {0xFC127FFF, 0xFFFFF838}, // G_CC_MODULATEI, G_CC_PASS2
    {0xFC121824, 0xFF33FFFF}, // a modulated texture in both cycles
    {0xFCFFFE23, 0xF2BE7930}, // a combine with no preset
};
// Used with set_othermode_l(3, 29, ...), so the low three bits of each word, which lie outside the
// changed range, are 0.
constexpr uint32_t render_modes[] = {0x00552078, 0x00553078, 0x005049D8, 0x0F0A4000, 0xC8112078};
// Shared by the F3DEX and Fast3D mixes; F3DEX2 places its mode bits differently and has its own
// table in add_one_f3dex2.
constexpr uint32_t geometry_modes[] = {0x00022205, 0x00000001, 0x00020000, 0x00003000, 0x00010000};

// One of 65,536 addresses from 0x06000000 to 0x0607FFF8 in steps of 8. write_symbols names exactly
// this range, so change the two together.
uint32_t address(rng &r) { return 0x06000000 | (r.below(0x10000) * 8); }

void add_texture_load(command_list &list, rng &r)
{
    texture_load t;
    t.timg = address(r);
    // Four of the eight kinds vary one thing each: another tmem, another render tile, dxt 0, or a
    // tile load. Kinds 4 to 7 stay plain block loads.
    uint32_t kind = r.below(8);
    static constexpr uint32_t sizes[] = {8, 16, 32, 64};
    t.width = sizes[r.below(4)];
    // Only the first three sizes are drawn for the height, so the largest texture is 64x32.
    t.height = sizes[r.below(3)];
    t.siz = r.below(3);
    // Pairs 4-bit texels with the color-indexed format and the larger sizes with RGBA.
    t.fmt = t.siz == 0 ? 2 : 0;
    t.tile.cms = r.below(4);
    t.tile.cmt = r.below(4);
    t.tile.masks = 5;
    t.tile.maskt = 5;
    if (kind == 0)
        t.tmem = 256;
    if (kind == 1)
        t.rtile = 1;
    if (kind == 2)
        t.swapped = true;
    if (kind == 3) {
        // The tile is the upper left quarter of the size drawn, taken from an image twice as wide.
        // A width of 32 gives lrs = 15 and an image width of 64, so the bounds have to be computed
        // before the width is doubled.
        t.lrs = t.width / 2 - 1;
        t.lrt = t.height / 2 - 1;
        t.width *= 2;
        append(list, tile_load_run(t));
        return;
    }
    append(list, block_load_run(t));
}

// The geometry of a list, the picks below 560 of a thousand: vertex loads,
// single triangles and pairs of them.
using geometry_fn = void (*)(command_list &list, rng &r, uint32_t pick);

// F3DEX: 32 vertex slots, pairs of triangles in one command.
void add_geometry(command_list &list, rng &r, uint32_t pick)
{
    if (pick < 120)
        list.push_back(vertex(address(r), 1 + r.below(32), r.below(8) * 4));
    else if (pick < 300)
        list.push_back(triangle(r.below(32), r.below(32), r.below(32)));
    else
        list.push_back(triangles(r.below(32), r.below(32), r.below(32), r.below(32), r.below(32), r.below(32)));
}

// Fast3D: 16 vertex slots, pairs of triangles as two commands, now and
// then a line, a cull or a vertex modification.
void add_geometry_f3d(command_list &list, rng &r, uint32_t pick)
{
    if (pick < 120) {
        uint32_t count = 1 + r.below(16);
        // The first slot is drawn from what the count leaves free, so first + count never exceeds
        // 16: sixteen vertices force slot 0, one vertex may go to any slot. As count is at most
        // 16, below never receives 0.
        list.push_back(f3d::vertex(address(r), count, r.below(17 - count)));
    } else if (pick < 300) {
        list.push_back(f3d::triangle(r.below(16), r.below(16), r.below(16), r.below(3)));
    } else if (pick < 530) {
        // A pair is appended as a run, where F3DEX pushes a single command, so a pick here adds
        // more than one entry to the list.
        append(list,
               f3d::triangles(r.below(16), r.below(16), r.below(16), 0, r.below(16), r.below(16), r.below(16), 0));
    } else if (pick < 540) {
        // About half the lines keep width 0; the others draw from 0 to 255, which can be 0 as
        // well.
        uint32_t width = r.below(2) ? r.below(256) : 0;
        list.push_back(f3d::line(r.below(16), r.below(16), width));
    } else if (pick < 550) {
        list.push_back(f3d::cull_display_list(0, r.below(16)));
    } else {
        // The offset is one of 0x10, 0x14, 0x18 and 0x1C, and the new value is any 32-bit word.
        list.push_back(f3d::modify_vertex(r.below(16), 0x10 + 4 * r.below(4), r.next()));
    }
}

// One draw from 0 to 999 picks the kind, and the bounds are cumulative: a branch's share is its
// bound less the one before, so 600 to 609 is one percent for palettes. The shares count picks,
// not commands, since texture loads and other runs append several at once. Geometry receives the
// pick itself and splits the range below 560 further.
void add_one(command_list &list, rng &r, geometry_fn add_geometry_of)
{
    uint32_t pick = r.below(1000);
    if (pick < 560) {
        add_geometry_of(list, r, pick);
    } else if (pick < 600) {
        add_texture_load(list, r);
    } else if (pick < 610) {
        append(list, tlut_pal16_run(r.below(16), address(r)));
    } else if (pick < 640) {
        list.push_back(combines[r.below(4)]);
    } else if (pick < 660) {
        list.push_back(set_othermode_l(3, 29, render_modes[r.below(5)]));
    } else if (pick < 690) {
        // Ready-made othermode words in the layout of set_othermode_h and set_othermode_l:
        // 0xBA001402 changes 2 bits from bit 0x14 = 20, and 0x00100000 sets the lower of them.
        static constexpr command setters[] = {
            {0xBA001402, 0x00000000}, {0xBA001402, 0x00100000}, {0xBA000C02, 0x00002000}, {0xBA000E02, 0x00000000},
            {0xBA001001, 0x00000000}, {0xBA001301, 0x00080000}, {0xB9000002, 0x00000000}, {0xB9000201, 0x00000000},
        };
        list.push_back(setters[r.below(8)]);
    } else if (pick < 730) {
        uint32_t mode = geometry_modes[r.below(5)];
        list.push_back(r.below(2) ? set_geometry_mode(mode) : clear_geometry_mode(mode));
    } else if (pick < 770) {
        static constexpr uint32_t opcodes[] = {0xFB, 0xF9, 0xF8, 0xF7};
        // One in five is a primitive color, which needs an extra operand; the rest share the plain
        // opcode and color form.
        if (r.below(5) == 0)
            list.push_back(prim_color(0, r.below(256), r.next()));
        else
            list.push_back(color(opcodes[r.below(4)], r.next()));
    } else if (pick < 840) {
        static constexpr command syncs[] = {pipe_sync(), load_sync(), tile_sync(), full_sync()};
        list.push_back(syncs[r.below(4)]);
    } else if (pick < 850) {
        // Whole pixels times 4 for the 10.2 corners, whole texels times 32 for the 10.5 s and t,
        // and 1024 for a slope of 1.0 in 5.10.
        append(list, texture_rectangle(r.below(320) * 4, r.below(240) * 4, r.below(320) * 4, r.below(240) * 4, 0,
                                       r.below(64) * 32, r.below(64) * 32, 1024, 1024));
    } else if (pick < 860) {
        append(list, set_lights(0x06000000 | (r.below(0x1000) * 8), 1 + r.below(3)));
    } else if (pick < 880) {
        list.push_back(texture(0xFFFF, 0xFFFF, 0, 0, 1));
    } else if (pick < 910) {
        list.push_back(matrix(address(r), r.below(8)));
    } else if (pick < 930) {
        list.push_back(pop_matrix(0));
    } else if (pick < 960) {
        list.push_back(display_list(address(r)));
    } else if (pick < 980) {
        // Segment bases are whole megabytes, from 0 to 0x03F00000.
        list.push_back(segment(r.below(16), 0x00100000 * r.below(64)));
    } else {
        // Plain pixels, unlike the texture rectangle above: fill_rectangle does the scaling
        // itself.
        list.push_back(fill_rectangle(r.below(320), r.below(240), r.below(320), r.below(240)));
    }
}

// One command or run of the mix, in the encodings of a microcode.
using add_fn = void (*)(command_list &list, rng &r);

void add_one_f3dex(command_list &list, rng &r) { add_one(list, r, add_geometry); }
void add_one_f3d(command_list &list, rng &r) { add_one(list, r, add_geometry_f3d); }

// The mix of the F3DEX2 microcode: the same shares of the same kinds of
// command, in its encodings.
void add_one_f3dex2(command_list &list, rng &r)
{
    namespace f2 = tessel::encode::f3dex2;
    uint32_t pick = r.below(1000);
    if (pick < 120) {
        list.push_back(f2::vertex(address(r), 1 + r.below(32), r.below(8) * 4));
    } else if (pick < 300) {
        list.push_back(f2::triangle(r.below(32), r.below(32), r.below(32)));
    } else if (pick < 560) {
        list.push_back(f2::triangles(r.below(32), r.below(32), r.below(32), r.below(32), r.below(32), r.below(32)));
    } else if (pick < 600) {
        add_texture_load(list, r);
    } else if (pick < 610) {
        append(list, tlut_pal16_run(r.below(16), address(r)));
    } else if (pick < 640) {
        list.push_back(combines[r.below(4)]);
    } else if (pick < 660) {
        list.push_back(f2::set_othermode_l(3, 29, render_modes[r.below(5)]));
    } else if (pick < 690) {
        // F3DEX2 stores 32 - shift - length and length - 1 instead of shift and length. For
        // 0xE3001201 the length is 1 + 1 = 2 and the shift 32 - 18 - 2 = 12, so 0x00002000 sets
        // bit 13, the upper of the two.
        static constexpr command setters[] = {
            {0xE3001402, 0x00000C00}, {0xE3000A01, 0x00100000}, {0xE3001201, 0x00002000}, {0xE3001001, 0x00000000},
            {0xE3000F00, 0x00000000}, {0xE3000C00, 0x00080000}, {0xE2001E01, 0x00000000}, {0xE2001D00, 0x00000000},
        };
        list.push_back(setters[r.below(8)]);
    } else if (pick < 730) {
        static constexpr uint32_t modes[] = {0x00200405, 0x00000001, 0x00020000, 0x00000600, 0x00010000};
        uint32_t mode = modes[r.below(5)];
        // One command takes two masks here; the draw decides which of them carries the mode while
        // the other stays 0.
        list.push_back(r.below(2) ? f2::geometry_mode(0, mode) : f2::geometry_mode(mode, 0));
    } else if (pick < 770) {
        static constexpr uint32_t opcodes[] = {0xFB, 0xF9, 0xF8, 0xF7};
        if (r.below(5) == 0)
            list.push_back(prim_color(0, r.below(256), r.next()));
        else
            list.push_back(color(opcodes[r.below(4)], r.next()));
    } else if (pick < 840) {
        static constexpr command syncs[] = {pipe_sync(), load_sync(), tile_sync(), full_sync()};
        list.push_back(syncs[r.below(4)]);
    } else if (pick < 850) {
        append(list, f2::texture_rectangle(r.below(320) * 4, r.below(240) * 4, r.below(320) * 4, r.below(240) * 4, 0,
                                           r.below(64) * 32, r.below(64) * 32, 1024, 1024));
    } else if (pick < 860) {
        append(list, f2::set_lights(0x06000000 | (r.below(0x1000) * 8), 1 + r.below(3)));
    } else if (pick < 880) {
        list.push_back(f2::texture(0xFFFF, 0xFFFF, 0, 0, 1));
    } else if (pick < 910) {
        list.push_back(f2::matrix(address(r), r.below(8)));
    } else if (pick < 930) {
        list.push_back(f2::pop_matrix(1));
    } else if (pick < 960) {
        list.push_back(f2::display_list(address(r)));
    } else if (pick < 980) {
        list.push_back(f2::segment(r.below(16), 0x00100000 * r.below(64)));
    } else {
        list.push_back(fill_rectangle(r.below(320), r.below(240), r.below(320), r.below(240)));
    }
}

command_list mixed_list(size_t count, uint64_t seed, add_fn add = add_one_f3dex)
{
    rng r{seed};
    command_list list;
    // The spare room is for a last run that goes past count, so that it need not reallocate the
    // whole list.
    list.reserve(count + 8);
    while (list.size() < count)
        add(list, r);
    // The loop leaves at least count commands, so this only ever shortens the list.
    list.resize(count); // a run cut at the very end simply does not fold
    return list;
}

bool write_file(const char *path, const std::vector<unsigned char> &bytes)
{
    std::FILE *f = std::fopen(path, "wb");
    if (f == nullptr)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first so that the file is closed even after a short write. Its result matters
    // too, as buffered bytes may fail only when they are flushed.
    return std::fclose(f) == 0 && ok;
}

// A symbol file of count symbols: first a name for every address the
// mixed lists use (0x06000000 on in steps of 8), then sized symbols
// elsewhere, with comments as a project keeps them.
bool write_symbols(const char *path, size_t count)
{
    std::FILE *f = std::fopen(path, "w");
    if (f == nullptr)
        return false;
    std::fprintf(f, "// generated symbols\n");
    for (size_t k = 0; k < count; ++k) {
        // The first 65,536 symbols match what address can return. The next ones start at
        // 0x08000000 + 16 * 0x10000 = 0x08100000, away from those addresses. A count of 100,000
        // thus gives 34,464 of the second kind.
        if (k < 0x10000)
            std::fprintf(f, "data_%05zX = 0x%08zX;\n", k, 0x06000000 + 8 * k);
        else
            std::fprintf(f, "other_%06zX = 0x%08zX; // type:data size:0x10\n", k, 0x08000000 + 16 * k);
    }
    return std::fclose(f) == 0;
}

} // namespace

// A model of about `commands` commands: in segment 6 an entry list that
// calls lists of 32 commands each (a matrix, a vertex load, triangles, now
// and then a texture load), and the data they point at, random bytes:
// vertex arrays of 32 vertices, 256 textures of 32 x 32 16-bit texels and
// 256 matrices. In the first layout the lists pick one of 4096 vertex
// arrays at random, so that the file is mostly list text, and the data are
// segment 5. In the second each list draws vertices of its own, as a
// model's meshes do: they fill segment 5, and the textures and matrices
// follow the lists in segment 6. With flat_path, also the same lists as one
// list for the plain listing: their commands in address order, each end
// command but the last left out.
bool write_model(size_t commands, uint64_t seed, bool own_vertices, const char *lists_path, const char *data_path,
                 const char *flat_path)
{
    constexpr uint32_t LISTS = 0x06000000, DATA = 0x05000000;
    size_t count = commands / 32 + 1;
    uint32_t lists_end = LISTS + static_cast<uint32_t>(8 * (count + 1 + 32 * count));
    uint32_t vertices = DATA, textures = DATA + 0x200000, matrices = DATA + 0x400000;
    if (own_vertices) {
        textures = (lists_end + 0xFFF) & ~0xFFFu;
        matrices = textures + 256 * 2048;
    }
    rng r{seed};
    uint32_t first = LISTS + static_cast<uint32_t>(8 * (count + 1));
    command_list entry, bodies;
    for (size_t i = 0; i < count; ++i) {
        uint32_t at = first + static_cast<uint32_t>(8 * bodies.size());
        entry.push_back(display_list(at));
        bodies.push_back(matrix(matrices + 64 * static_cast<uint32_t>(r.next() % 256), 0));
        uint32_t array = static_cast<uint32_t>(own_vertices ? i : r.next() % 4096);
        bodies.push_back(vertex(vertices + 512 * array, 32, 0));
        size_t triangles = 29;
        if (i % 8 == 0) {
            texture_load t;
            t.timg = textures + 2048 * static_cast<uint32_t>(r.next() % 256);
            for (command c : block_load_run(t))
                bodies.push_back(c);
            triangles -= 7;
        }
        for (size_t k = 0; k < triangles; ++k)
            bodies.push_back(triangle(r.next() % 32, r.next() % 32, r.next() % 32));
        bodies.push_back(end_display_list());
    }
    entry.push_back(end_display_list());
    for (command c : bodies)
        entry.push_back(c);
    std::vector<unsigned char> lists = to_bytes(entry);
    std::vector<unsigned char> data(own_vertices ? 512 * count : matrices - DATA + 256 * 64);
    if (own_vertices)
        lists.resize(matrices + 256 * 64 - LISTS);
    for (auto &byte : data)
        byte = static_cast<unsigned char>(r.next());
    for (size_t at = entry.size() * 8; at < lists.size(); ++at)
        lists[at] = static_cast<unsigned char>(r.next());
    command_list flat;
    for (command c : entry)
        if (c.w0 != end_display_list().w0)
            flat.push_back(c);
    flat.push_back(end_display_list());
    return data.size() <= 0x1000000 && write_file(lists_path, lists) && write_file(data_path, data) &&
           (flat_path == nullptr || write_file(flat_path, to_bytes(flat)));
}

int main(int argc, char **argv)
{
    bool own = argc >= 2 && std::strcmp(argv[1], "model-own-vertices") == 0;
    if (argc >= 6 && (own || std::strcmp(argv[1], "model") == 0))
        return write_model(std::strtoul(argv[2], nullptr, 0), std::strtoull(argv[3], nullptr, 0), own, argv[4], argv[5],
                           argc >= 7 ? argv[6] : nullptr)
                   ? 0
                   : 1;
    if (argc >= 4 && std::strcmp(argv[1], "symbols") == 0)
        return write_symbols(argv[3], std::strtoul(argv[2], nullptr, 0)) ? 0 : 1;
    if (argc >= 5 && std::strcmp(argv[1], "list") == 0) {
        command_list list = mixed_list(std::strtoul(argv[2], nullptr, 0), std::strtoull(argv[3], nullptr, 0));
        return write_file(argv[4], to_bytes(list)) ? 0 : 1;
    }
    if (argc >= 5 && std::strcmp(argv[1], "list-f3d") == 0) {
        command_list list =
            mixed_list(std::strtoul(argv[2], nullptr, 0), std::strtoull(argv[3], nullptr, 0), add_one_f3d);
        return write_file(argv[4], to_bytes(list)) ? 0 : 1;
    }
    if (argc >= 5 && std::strcmp(argv[1], "list-f3dex2") == 0) {
        command_list list =
            mixed_list(std::strtoul(argv[2], nullptr, 0), std::strtoull(argv[3], nullptr, 0), add_one_f3dex2);
        return write_file(argv[4], to_bytes(list)) ? 0 : 1;
    }
    if (argc >= 7 && std::strcmp(argv[1], "rom") == 0) {
        size_t size = std::strtoul(argv[2], nullptr, 0);
        rng r{std::strtoull(argv[3], nullptr, 0)};
        size_t offset = std::strtoul(argv[5], nullptr, 0);
        command_list list = mixed_list(std::strtoul(argv[6], nullptr, 0), r.next());
        list.push_back(end_display_list());
        std::vector<unsigned char> rom(size);
        for (auto &byte : rom)
            byte = static_cast<unsigned char>(r.next());
        std::vector<unsigned char> bytes = to_bytes(list);
        if (offset + bytes.size() > size)
            return 1;
        std::memcpy(rom.data() + offset, bytes.data(), bytes.size());
        return write_file(argv[4], rom) ? 0 : 1;
    }
    std::fprintf(stderr,
                 "usage: %s list <commands> <seed> <out>\n"
                 "       %s list-f3d <commands> <seed> <out>\n"
                 "       %s list-f3dex2 <commands> <seed> <out>\n"
                 "       %s rom <bytes> <seed> <out> <offset> <commands>\n"
                 "       %s symbols <count> <out>\n"
                 "       %s model <commands> <seed> <out: segment 6> <out: segment 5> [<out: the lists as one>]\n"
                 "       %s model-own-vertices <commands> <seed> <out: segment 6> <out: segment 5> [<out: the lists "
                 "as one>]\n",
                 argv[0], argv[0], argv[0], argv[0], argv[0], argv[0], argv[0]);
    return 2;
}

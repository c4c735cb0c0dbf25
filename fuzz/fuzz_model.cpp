// Fuzz target for the model mode: random segments, entries and options
// through the walk, the objects and the file, checked for the invariants of
// the objects; the sanitizers and the fuzzer's limits catch crashes, hangs
// and unbounded growth.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <dirent.h>
#include <unistd.h>

#include "core/disasm_options.h"
#include "core/microcode.h"
#include "main/model_file.h"
#include "main/model_pictures.h"
#include "main/output.h"
#include "model/objects.h"
#include "model/walk.h"

// The input:
//   byte 0 bit 0      ignore_errors (-i)
//   byte 0 bit 1      --whole
//   byte 0 bit 2      -p and -r
//   byte 0 bits 3-4   the microcode: 0 F3DEX, 1 F3D, 2 F3DEX2, 3 the old Fast3D
//   byte 0 bit 5      --textures into a scratch folder, emptied after each run
//   byte 1 bits 0-1   the entries less one, each four bytes after it
//   then segments, each a byte giving its number (bits 0-3), two bytes its
//   length, then its bytes, to the end of the input

namespace {

using namespace tessel;

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz_model: %s\n", what);
        std::abort();
    }
}

uint32_t read32(const uint8_t *p) { return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3]; }

void check_objects(const memory &mem, const model_objects &objects)
{
    const model_object *o = objects_begin(objects);
    for (uint64_t i = 0; i < objects.objects.size; ++i) {
        const segment_bytes &s = mem.segments[segment_of(o[i].address)];
        check(s.given && o[i].size != 0, "an object of no bytes or outside the memory");
        check(uint64_t{offset_of(o[i].address)} + o[i].size <= s.size, "an object past the end of its segment");
        check(i == 0 || uint64_t{o[i - 1].address} + o[i - 1].size <= o[i].address, "objects overlap or are unsorted");
    }
}

// The scratch folder of --textures, made once and removed at the end.
char scratch[] = "/tmp/fuzz_model_textures_XXXXXX";

void remove_scratch() { rmdir(scratch); }

const char *scratch_folder()
{
    static const char *made = mkdtemp(scratch) != nullptr && std::atexit(remove_scratch) == 0 ? scratch : nullptr;
    return made;
}

// Writes the pictures as --textures does, checks that each run leaves
// only whole files under their own names, and empties the folder.
void write_pictures(const model_file &file)
{
    picture_files files;
    picture_files_init(&files);
    if (stage_pictures("fuzz", file, &files) == 0) {
        check(commit_pictures("fuzz", &files) == 0, "the pictures could not take their names");
        picture_files_free(&files);
    }
    DIR *dir = opendir(file.textures);
    check(dir != nullptr, "the scratch folder is gone");
    std::string path;
    for (dirent *entry; (entry = readdir(dir)) != nullptr;) {
        std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        check(name[0] != '.', "a temporary file was left behind");
        path = std::string(file.textures) + "/" + name;
        unlink(path.c_str());
    }
    closedir(dir);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 6)
        return 0;
    const microcode *ucodes[] = {&microcode_f3dex, &microcode_f3d, &microcode_f3dex2, &microcode_f3d_old};
    disasm_options opts{ucodes[(data[0] >> 3) & 3], (data[0] & 1) != 0};
    uint32_t count = (data[1] & 3) + 1;
    if (size < 2 + 4 * count)
        return 0;
    uint32_t entries[4];
    for (uint32_t i = 0; i < count; ++i)
        entries[i] = read32(data + 2 + 4 * i);
    memory mem;
    for (size_t at = 2 + 4 * count; at + 3 <= size;) {
        int n = data[at] & 0x0F;
        size_t length = size_t{data[at + 1]} << 8 | data[at + 2];
        at += 3;
        length = length < size - at ? length : size - at;
        mem.segments[n] = {data + at, length, true};
        at += length;
    }
    walk_result walk;
    walk_result_init(&walk);
    walk_status status = walk_model(mem, entries, count, walk_settings{opts, 100000}, &walk);
    check(walk.commands <= 100001, "the walk went past its bound");
    if (status == WALK_DONE) {
        model_objects objects;
        model_objects_init(&objects);
        check(make_objects(walk, naming{nullptr, "fuzz"}, {nullptr, nullptr}, &objects) == 0, "out of memory");
        check_objects(mem, objects);
        listing_style style{opts, nullptr, (data[0] & 4) != 0, (data[0] & 4) != 0, 0};
        model_file file{"fuzz", &mem, &walk, &objects, entries, count, style, "fuzz", (data[0] & 2) != 0};
        if ((data[0] & 0x20) != 0 && texture_png_supported() && scratch_folder() != nullptr)
            file.textures = scratch_folder();
        symbol_table references;
        symbol_table_init(&references);
        check(build_references(file, nullptr, &references) == 0, "out of memory");
        std::FILE *sink = std::fopen("/dev/null", "w");
        output out;
        if (sink != nullptr && output_open(&out, sink, 1 << 22, 1 << 17)) {
            int written = write_model_file(file, references, &out);
            check(written == 0 || written == 1, "the file's status");
            output_close(&out);
        }
        if (sink != nullptr)
            std::fclose(sink);
        if (file.textures != nullptr)
            write_pictures(file);
        symbol_table_free(&references);
        model_objects_free(&objects);
    }
    walk_result_free(&walk);
    return 0;
}

// Fuzz target for the path from bytes to text: both passes over arbitrary
// commands, then every record, and every special form decoded directly,
// rendered in the static and the dynamic form, with their invariants checked.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/disasm_options.h"
#include "core/macro_ids.h"
#include "core/microcode.h"
#include "core/passes.h"
#include "core/vector.h"
#include "main/listing.h"
#include "main/output.h"
#include "support/reference.h"
#include "tessel/tessel.h"

// The input: one byte of options, one byte giving the microcode and the
// length of the -g text, the -g text, then the commands.
//   byte 0 bit 0      ignore_errors (-i)
//   byte 0 bit 1      plain fixed-point numbers (-x)
//   byte 0 bit 2      decimal colors (-dc)
//   byte 0 bit 3      memory runs out after (bits 4 to 7) growths of a vector
//   byte 0 bit 4      without bit 3, the long mode: two bytes after the -g
//                     text give the block size in commands less one, the
//                     commands are repeated past 16,384 and listed a block at
//                     a time (with -p when bit 5 is set, with -r when bit 6
//                     is, dynamic when there is a -g text)
//   byte 1 bits 0-5   the length of the -g text
//   byte 1 bits 6-7   the microcode: 0 F3DEX, 1 F3D, 2 F3DEX2, 3 the old Fast3D

namespace {

using namespace tessel;

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz_disassemble: %s\n", what);
        std::abort();
    }
}

int growths_left;

void *failing_realloc(void *block, size_t bytes)
{
    if (growths_left <= 0)
        return nullptr;
    --growths_left;
    return std::realloc(block, bytes);
}

uint32_t read_be32(const unsigned char *p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

bool printable(const char *text, size_t length)
{
    for (size_t i = 0; i < length; ++i)
        if (text[i] < 0x20 || text[i] > 0x7E)
            return false;
    return true;
}

// The dynamic text that the static text of a record stands for.
std::string expected_dynamic(const disasm_options &opts, const macro_rec &rec, const std::string &text,
                             const std::string &first_arg)
{
    if (rec.id == ID_GFX)
        return "*(" + first_arg + ") = " + text;
    size_t open = text.find('(');
    std::string name = text.substr(0, open);
    std::string args = text.substr(open + 1, text.size() - open - 2);
    std::string dynamic_name = name[0] == '_' ? "_g" + name.substr(3) : "g" + name.substr(2);
    return dynamic_name + "(" + first_arg + (row_of(*opts.ucode, rec.id).n_args > 0 ? ", " + args : "") + ")";
}

void check_record(const disasm_options &opts, const macro_rec &rec, const std::string &first_arg)
{
    check(has_row(*opts.ucode, rec.id), "record of a macro the microcode's table lacks");
    check(rec.n_gfx >= 1, "record stands for no command");

    // Exactly the bound, so that the sanitizer sees any write past it.
    size_t room = MAX_MACRO_TEXT + first_arg.size();
    char *buf = static_cast<char *>(std::malloc(room));
    check(buf != nullptr, "out of memory for the text");

    char *end = render_macro(opts, rec, buf);
    size_t length = static_cast<size_t>(end - buf);
    check(length < MAX_MACRO_TEXT, "static text too long");
    check(std::strlen(buf) == length, "static text holds a zero");
    check(printable(buf, length), "static text holds an unprintable character");
    std::string text(buf, length);
    check(text.back() == (rec.id == ID_GFX ? '}' : ')'), "static text not closed");

    end = render_macro_dynamic(opts, rec, first_arg.c_str(), buf);
    length = static_cast<size_t>(end - buf);
    check(length < room, "dynamic text too long");
    check(std::strlen(buf) == length, "dynamic text holds a zero");
    check(std::string(buf, length) == expected_dynamic(opts, rec, text, first_arg), "dynamic text differs from static");
    std::free(buf);
}

// The record list and status of the plain passes over the whole list,
// which disassemble has to match.
void check_against_reference(const disasm_options &opts, const vector &records, const unsigned char *commands,
                             int32_t count, int32_t status)
{
    test::reference_result reference = test::reference_passes(opts, commands, static_cast<uint64_t>(count));
    check(status == reference.status, "status differs from the plain passes");
    check(records.size == reference.records.size(), "record count differs from the plain passes");
    for (size_t i = 0; i < reference.records.size(); ++i) {
        const auto &rec = *static_cast<const macro_rec *>(vector_at(&records, i));
        check(std::memcmp(&rec, &reference.records[i], sizeof rec) == 0, "record differs from the plain passes");
    }
}

// Long mode: the commands repeated past 16,384, listed as the program
// lists its input, a block of `block` commands at a time while it arrives
// and then all of it, must give the listing of the plain passes.
void check_long_listing(const unsigned char *commands, size_t count, size_t block, const listing_style &style)
{
    std::vector<unsigned char> bytes;
    size_t length = count == 0 ? 0 : 16385 + 8 * count;
    for (size_t k = 0; k < length; ++k)
        bytes.insert(bytes.end(), commands + 8 * (k % count), commands + 8 * (k % count) + 8);

    char *text = nullptr;
    size_t text_size = 0;
    std::FILE *file = open_memstream(&text, &text_size);
    check(file != nullptr, "no memory stream");
    output out;
    check(output_open(&out, file, 1 << 22, 1 << 20), "out of memory for the output");
    listing l;
    listing_begin(&l, &out, style);
    vector arrived{1, 0, bytes.size(), bytes.data()};
    for (size_t k = block; k <= length && listing_wants_commands(l); k += block) {
        arrived.size = 8 * k;
        listing_advance(&l, arrived, false);
    }
    arrived.size = bytes.size();
    listing_advance(&l, arrived, true);
    int32_t status = listing_end(&l);
    check(output_close(&out) == 0, "the listing could not be written");
    std::fclose(file);

    int32_t reference_status = -2;
    std::string reference = test::reference_listing(bytes.data(), length, style, &reference_status, 64);
    check(status == reference_status, "long listing: status differs from the plain passes");
    check(std::string(text, text_size) == reference, "long listing differs from the plain passes");
    std::free(text);
}

// The same commands through the embedding interface: the records as data
// cover the commands the passes' records cover, in order, with their words,
// and each record's text is its macro with the texts of its arguments.
void check_records_as_data(const disasm_options &opts, const vector &records, const unsigned char *commands,
                           int32_t count, int32_t status)
{
    tessel::disassembly_options options;
    options.ignore_errors = opts.ignore_errors;
    options.use_q_macros = opts.use_q_macros;
    options.decimal_colors = opts.decimal_colors;
    options.microcode = opts.ucode == &microcode_f3d       ? tessel::microcode_kind::f3d
                        : opts.ucode == &microcode_f3dex2  ? tessel::microcode_kind::f3dex2
                        : opts.ucode == &microcode_f3d_old ? tessel::microcode_kind::f3d_old
                                                           : tessel::microcode_kind::f3dex;
    tessel::record_list list;
    tessel::listing_result result;
    check(tessel::disassemble(commands, 8 * static_cast<size_t>(count), options, &list, &result) == tessel::error::none,
          "the interface failed");
    check(result.status == status && list.size() == records.size, "the interface's records differ");
    uint64_t command = 0;
    tessel::record_info info;
    for (size_t i = 0; i < list.size(); ++i) {
        check(tessel::describe(list, i, &info) == tessel::error::none, "a record cannot be described");
        const auto &rec = *static_cast<const macro_rec *>(vector_at(&records, i));
        check(info.offset == 8 * command && info.macro_id == rec.id, "a record's offset or macro differs");
        check(info.words.size() == 2 * static_cast<size_t>(rec.n_gfx), "a record's words are not its commands'");
        for (size_t k = 0; k < info.words.size(); ++k)
            check(info.words[k] == read_be32(commands + 8 * command + 4 * k), "a record's words differ");
        bool raw = rec.id == ID_GFX;
        std::string text = raw ? "(Gfx){" : info.macro + "(";
        for (size_t k = 0; k < info.args.size(); ++k)
            text += (k != 0 ? ", " : "") + info.args[k].text;
        check(text + (raw ? "}" : ")") == info.text, "a record's text is not its arguments'");
        command += static_cast<uint64_t>(rec.n_gfx);
    }
    check(result.stopped == (status == 1 && command < static_cast<uint64_t>(count)), "where the list stopped");
    check(!result.stopped || result.stopped_offset == 8 * command, "the offset where the list stopped");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    uint8_t options = data[0];
    size_t first_arg_length = data[1] & 0x3F;
    const microcode *const microcodes[] = {&microcode_f3dex, &microcode_f3d, &microcode_f3dex2, &microcode_f3d_old};
    if (size < 2 + first_arg_length)
        return 0;
    std::string first_arg;
    for (size_t i = 0; i < first_arg_length; ++i)
        first_arg += static_cast<char>(' ' + data[2 + i] % 95);
    const unsigned char *commands = data + 2 + first_arg_length;
    int32_t count = static_cast<int32_t>((size - 2 - first_arg_length) / 8);

    const disasm_options opts{microcodes[data[1] >> 6], (options & 1) != 0, (options & 2) == 0, (options & 4) != 0};
    bool failing = (options & 8) != 0;
    if (!failing && (options & 16) != 0) {
        if (size < 4 + first_arg_length)
            return 0;
        size_t block = 1 + (size_t{commands[0]} << 8 | commands[1]);
        listing_style style{opts, first_arg_length > 0 ? first_arg.c_str() : nullptr, (options & 32) != 0,
                            (options & 64) != 0, 0};
        check_long_listing(commands + 2, (size - 4 - first_arg_length) / 8, block, style);
        return 0;
    }
    vector_realloc_fn realloc_before = vector_realloc;
    if (failing) {
        growths_left = options >> 4;
        vector_realloc = failing_realloc;
    }

    vector records;
    int32_t status = disassemble(opts, &records, commands, count);
    vector_realloc = realloc_before;

    check(status == 0 || status == 1 || status == -1, "status out of range");
    check(status != -1 || failing, "out of memory without a failing allocation");
    check(status != 1 || !opts.ignore_errors, "status 1 with ignore_errors");
    check(records.size <= static_cast<uint64_t>(count), "more records than commands");

    if (status != -1) {
        check_against_reference(opts, records, commands, count, status);
        check_records_as_data(opts, records, commands, count, status);
    }

    int64_t covered = 0;
    for (uint64_t i = 0; i < records.size; ++i) {
        const auto &rec = *static_cast<const macro_rec *>(vector_at(&records, i));
        check_record(opts, rec, first_arg);
        covered += rec.n_gfx;
    }
    check(covered <= count, "records stand for more commands than were given");

    // The special forms, which the passes reach only where a decoder
    // chooses them: each one decodes every command of its opcode directly.
    for (int32_t k = 0; k < count; ++k) {
        const unsigned char *command = commands + 8 * k;
        uint32_t w0 = read_be32(command);
        uint32_t w1 = read_be32(command + 4);
        for (int32_t r = 0; r < opts.ucode->row_count; ++r) {
            const macro_def &row = opts.ucode->rows[r];
            if (row.kind != KIND_VARIANT || row.opcode != w0 >> 24)
                continue;
            macro_rec rec;
            std::memset(&rec, 0, sizeof rec);
            row.handler.decode(&rec, w0, w1);
            check_record(opts, rec, first_arg);
        }
    }

    vector_free(&records);
    return 0;
}

// The embedding interface of tessel: disassemble a buffer of display-list
// commands for one of the microcodes into records and print each record as
// a static or dynamic GBI macro, exactly as the programs print it for that
// microcode (tessel.f3d, tessel.f3dex or tessel.f3dex2, or any of them
// with --microcode). Link with tessel::core.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tessel/microcodes.h"

namespace tessel {

// The version of the library, as the programs' --version prints it after
// their name: "1.4.0".
const char *version();

// What went wrong in a call of the interface.
enum class error {
    none,
    out_of_memory,
    null_argument, // a pointer the call needs is null
    bad_microcode, // a microcode_kind outside the list
    bad_index,     // an index past the end, or of an object that is no list
    bad_segment,   // model: a segment number outside 0 to 15, or one given twice
    entry_outside, // model: an entry outside every segment given
    bound,         // model: the walk went past its bound of commands or of nested lists
    internal,      // the passes stopped before the end of the list: a fault of the library
    bad_name,      // a listing's name that is no C identifier, or a name with the dynamic form
};

// One line that names the fault, in the programs' wording where they have
// one ("out of memory"), without a newline; "no error" for error::none, ""
// outside the enumeration.
const char *error_text(error e);

// What an address that a record holds points at: a display list, vertices,
// a texture image, a palette, lights (a lights structure or one light), a
// matrix, a viewport, a look-at, a microcode's text or data, or anything
// else (a colour or depth image, the memory of gsMoveMem, ...). The macro
// decides it; in a model's lists, the object the address falls in.
enum class reference_kind { list, vertices, texture, palette, lights, matrix, viewport, lookat, microcode, other };

// "list", "vertices", "texture", "palette", "lights", "matrix",
// "viewport", "lookat", "microcode" or "other"; "" outside the enumeration.
const char *reference_kind_name(reference_kind kind);

// The microcodes, one for each line of <tessel/microcodes.h>, in its order,
// with the names that --microcode takes: f3d (Fast3D, tessel.f3d: neither
// F3DEX_GBI nor F3DEX_GBI_2), f3dex (F3DEX, tessel.f3dex: F3DEX_GBI),
// f3dex2 (F3DEX2, tessel.f3dex2: F3DEX_GBI_2) and f3d_old (the old Fast3D:
// F3D_OLD).
enum class microcode_kind {
#define TESSEL_MICROCODE_KIND(name, ...) name,
    TESSEL_MICROCODES(TESSEL_MICROCODE_KIND)
#undef TESSEL_MICROCODE_KIND
};

struct shared_symbols;

// Names for addresses of data, as --symbols gives them: a record prints a
// reference to the symbol at an address of data it holds, or into the
// smallest symbol of known size that holds the address, as the symbol's
// type and the argument read it (NAME, &NAME, &NAME[i], &NAME.l[i],
// ((char *)NAME + 0xOFF), ...). Movable, not copyable.
//
// The names never change under a record: a record keeps the names it was
// disassembled with for as long as its list holds it, and load_file() and
// set() give this object new names without touching those. So records
// already made render the same text after either, and may be rendered on
// other threads while they run. The object itself, like any other, must
// not be changed while another thread uses it.
class symbol_names {
  public:
    // One symbol: a C identifier, its address, its size in bytes (0 when
    // unknown) and its C type name (Lights1, Mtx, Vtx, Gfx, u8, ...; empty
    // when unknown), as the type:T attribute of a symbol file gives it.
    struct entry {
        std::string name;
        std::uint32_t address;
        std::uint32_t size = 0;
        std::string type = {};
    };

    symbol_names();
    ~symbol_names();
    symbol_names(symbol_names &&other) noexcept;
    symbol_names &operator=(symbol_names &&other) noexcept;
    symbol_names(const symbol_names &) = delete;
    symbol_names &operator=(const symbol_names &) = delete;

    // Replaces the names with those of a symbol file (lines NAME = VALUE;,
    // // and /* */ comments, size:N and type:T attributes in a line's //
    // comment). Returns 0; the number of the first bad line; or -1 when the
    // file cannot be read or memory ran out. The names are empty after a
    // failure.
    long load_file(const char *path);

    // Replaces the names with count entries; the first of several at one
    // address wins. Returns 0; the number (from 1) of the first entry whose
    // name is not a C identifier (a keyword is none); or -1 when memory ran
    // out. The names are empty after a failure. A type that references do
    // not know makes the symbol an array of elements of unknown size.
    long set(const entry *entries, std::size_t count);

    std::size_t size() const;

  private:
    friend class model;
    friend struct list_access;
    shared_symbols *table_ = nullptr; // null: no names
};

// The three output options of the programs, the microcode and the names
// for addresses.
struct disassembly_options {
    bool ignore_errors = false;  // -i: keep going past unrecognised or malformed commands
    bool use_q_macros = true;    // cleared by -x: fixed point as qu016(...), qs105(...), ...
    bool decimal_colors = false; // -dc: color components in decimal
    microcode_kind microcode = microcode_kind::f3dex;
    const symbol_names *symbols = nullptr; // --symbols, none when null
};

// One macro invocation: a GBI macro with its arguments, standing for one
// or more consecutive commands of the input. Only the library sees its
// contents; a record is reached through a record_list and lives as long as
// the list holds it. It remembers the options and the microcode it was
// disassembled with, so that it prints the same whatever is disassembled
// later.
struct record;

// The records of one disassembled buffer, in command order. It owns them:
// they are released by release(), by the next disassemble_buffer or
// disassemble into the same list, or when the list is destroyed. It keeps
// the words of the commands they cover. Movable, not copyable.
class record_list {
  public:
    record_list() = default;
    ~record_list();
    record_list(record_list &&other) noexcept;
    record_list &operator=(record_list &&other) noexcept;
    record_list(const record_list &) = delete;
    record_list &operator=(const record_list &) = delete;

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

    // The record at index, which must be below size().
    const record &operator[](std::size_t index) const;

    // Releases every record; the list is empty afterwards.
    void release();

  private:
    friend struct list_access;
    record *items_ = nullptr;
    std::size_t count_ = 0;
    shared_symbols *symbols_ = nullptr; // the names the records were disassembled with
    std::uint32_t *words_ = nullptr;    // w0, w1 of each command the records cover, in order
};

// Disassembles the size / 8 whole commands of bytes (two big-endian 32-bit
// words each; trailing bytes are ignored) into out, replacing what it held. Decoding ends after
// gsSPEndDisplayList or gsSPBranchList, and before the first unrecognised
// or malformed command unless options.ignore_errors is set. Returns
//   0  when the list covers every command up to the end of the buffer or
//      of the display list, or options.ignore_errors is set;
//   1  when decoding stopped at an unrecognised or malformed command;
//  -1  when memory ran out, when out is null or bytes is null with a size
//      above 7, or when options.microcode is none of microcode_kind (out
//      is then empty); disassemble() tells which.
// The library keeps no state of its own: calls on different lists, and
// renderings of any records, may run in parallel on several threads.
int disassemble_buffer(const unsigned char *bytes, std::size_t size, const disassembly_options &options,
                       record_list *out);

// What disassemble() tells of the whole list.
struct listing_result {
    int status = 0;                          // 0 or 1, as disassemble_buffer returns them
    bool stopped = false;                    // the list ended before a command it cannot read (status 1)
    std::uint64_t stopped_offset = 0;        // that command's offset from the start of bytes, in bytes
    std::uint32_t stopped_words[2] = {0, 0}; // and its two words
};

// As disassemble_buffer, with the fault named: error::none (result then
// holds the status and where the list stopped), null_argument (out or
// result null, or bytes null with a size above 7), bad_microcode or
// out_of_memory (out is then empty). Every whole command of the buffer is
// read, however many there are.
error disassemble(const unsigned char *bytes, std::size_t size, const disassembly_options &options, record_list *out,
                  listing_result *result);

// One argument of a record: its value, its text as the record prints it,
// and whether it is marked "/* INVALID */" as breaking its command's
// encoding.
struct argument_info {
    std::uint32_t value;
    std::string text;
    bool marked;
};

// An address that a record holds, and what it points at.
struct reference_info {
    std::uint32_t address;
    reference_kind kind;
};

// A record as data.
struct record_info {
    std::uint64_t offset = 0;         // of its first command from the start of the list, in bytes
    std::vector<std::uint32_t> words; // w0, w1 of every command it covers, in order
    std::uint32_t macro_id = 0;       // the macro's identity, the same in every microcode
    std::string macro;                // "gsSPVertex", ...; "Gfx" for a command shown raw
    std::vector<argument_info> args;  // as many as the text prints
    std::vector<reference_info> references;
    std::string text; // render_static(): the listing's line without its indent and ","
};

// Fills out with the record at index of list; error::none, bad_index for an
// index past the end, or null_argument for a null out. Computed on request
// only: a listing that never asks pays nothing. The texts come from the
// same formatters as render_static's, which the record's text is.
error describe(const record_list &list, std::size_t index, record_info *out);

// How many consecutive commands of the input the record stands for: 1, or
// more for a macro that expands to several commands.
std::int32_t n_gfx(const record &rec);

// The static text of the record, as in an initialiser:
// "gsSPVertex(0x06000000, 4, 0)", or "(Gfx){0x12345678, 0x9ABCDEF0}" for a
// command shown raw.
std::string render_static(const record &rec);

// The dynamic text with first_arg (null reads as "") as its first argument:
// "gSPVertex(glistp++, 0x06000000, 4, 0)", or
// "*(glistp++) = (Gfx){0x12345678, 0x9ABCDEF0}" for a command shown raw.
std::string render_dynamic(const record &rec, const char *first_arg);

// The whole listing of the records, as the program of their microcode
// prints it with the options they were disassembled with: "{", a line
// "    TEXT," for each record and "}" (each line ending in a newline); with
// a name (--name) "Gfx NAME[] = {" ... "};"; with dynamic (the -g text) a
// statement "gSP...(DYNAMIC, ...);" for each record and nothing around
// them. error::none; bad_name for a name that is no C identifier or is
// given with dynamic, as the programs refuse them; null_argument for a
// null text; out_of_memory. The programs' -p and -r comments are not
// part of it.
error render_listing(const record_list &list, const char *name, const char *dynamic, std::string *text);

} // namespace tessel

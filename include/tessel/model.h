// The model mode of the embedding interface: memory (segments of bytes)
// and entry lists in; every object that the lists reachable from the
// entries use out (kind, address, size, name, and for lists their
// records), and the whole C file that defines them in one call, as the
// programs write it with --segment and --follow. Nothing global: two
// models may be built in two threads at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tessel/tessel.h"

namespace tessel {

// One segment of memory: its number (0 to 15) and its bytes, which the
// caller keeps for as long as the model is used.
struct model_segment {
    int number;
    const unsigned char *bytes;
    std::size_t size;
};

// The options of the programs that a model takes: the listing's options
// (microcode, -i, -x, -dc and the names of --symbols, which name the
// objects at their addresses), -p, -r, --whole and --prefix, and the bound
// on the commands walked.
struct model_options {
    disassembly_options listing;
    bool offsets = false;
    bool raw_words = false;
    bool whole = false;
    const char *prefix = nullptr;
    std::uint64_t max_commands = std::uint64_t{1} << 28;
};

// One object: its kind ("dl", "vertex", "mtx", "viewport", "lights",
// "light", "lookat", "texture" or "palette"), its address as segment << 24
// | offset, its size in bytes and its name.
struct model_object_info {
    const char *kind;
    std::uint32_t address;
    std::uint32_t size;
    std::string name;
};

enum class model_status {
    done,
    bad_segment,   // a segment number outside 0 to 15, or one given twice
    entry_outside, // an entry outside every segment given
    bound,         // the walk went past its bound
    out_of_memory,
    null_argument, // segments or entries null with a count above 0
    bad_microcode, // options.listing.microcode outside the list
};

// The error of a model_status: error::none for done, the error of the same
// name otherwise.
error error_of(model_status status);

class model {
  public:
    model();
    ~model();
    model(const model &) = delete;
    model &operator=(const model &) = delete;

    // Walks the lists from the entries in order and finds their objects,
    // replacing what the model held; the model is empty after a failure.
    model_status build(const model_segment *segments, std::size_t count, const std::uint32_t *entries,
                       std::size_t entry_count, const model_options &options);

    // The objects in address order.
    const std::vector<model_object_info> &objects() const { return objects_; }

    // The records of the list at index of objects(), each address argument
    // a reference to its object when rendered; as disassemble_buffer.
    // -1 for an index that is no list.
    int list_records(std::size_t index, record_list *out) const;

    // As list_records, through disassemble(): the offsets are from the
    // list's address, and describe() gives each reference the kind of the
    // object it falls in (a texture image that a palette load reads is a
    // palette). A list that stops before a command it cannot read says
    // where, as a buffer does; one that runs off its segment has status 0,
    // as a buffer that ends. error::bad_index for an index that is no list
    // (any index of a model that holds nothing), null_argument for a null
    // out or result.
    error records(std::size_t index, record_list *out, listing_result *result) const;

    // The whole file; 0, 1 when a list runs off its segment or stops before
    // a command it cannot read, or -1 when memory ran out.
    int render(std::string *file) const;

    // What a built model holds; only the library sees it.
    struct state;

  private:
    state *state_ = nullptr;
    std::vector<model_object_info> objects_;
};

} // namespace tessel

// The whole listing of a record list, through the listing's own opening,
// lines and closing, into a string.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "core/symbol_types.h"
#include "main/embed_shared.h"
#include "main/listing.h"
#include "main/output.h"

namespace tessel {

namespace {

// The records' lines after the opening that listing_begin wrote; the
// listing's passes are not used, as the records are there already.
void list_records(listing *l, output *out, const record_list &list)
{
    out->holding = false;
    const record *items = list_access::items(list);
    for (std::size_t i = 0; i < list.size(); ++i) {
        char *p = output_reserve(out, l->room);
        output_commit(out, render_record(l->style, l->first_arg, items[i].command, items[i].rec, nullptr, p));
    }
}

} // namespace

error render_listing(const record_list &list, const char *name, const char *dynamic, std::string *text)
{
    if (text == nullptr)
        return error::null_argument;
    if (name != nullptr && (dynamic != nullptr || !is_identifier(name, std::strlen(name))))
        return error::bad_name;
    // The options of the records, which all share them; any will do for an
    // empty list, which has no arguments to print.
    disasm_options opts{descriptor_of(microcode_kind::f3dex)};
    if (!list.empty())
        opts = list_access::items(list)[0].options;
    listing_style style{opts, dynamic, false, false, 0, name};
    char *buffer = nullptr;
    std::size_t length = 0;
    std::FILE *stream = open_memstream(&buffer, &length);
    if (stream == nullptr)
        return error::out_of_memory;
    size_t room = max_record_length(style) + (name != nullptr ? std::strlen(name) + 16 : 0);
    output out;
    auto *l = new (std::nothrow) listing;
    bool written = l != nullptr && output_open(&out, stream, room > (1 << 20) ? room : (1 << 20), 1 << 16);
    if (written) {
        listing_begin(l, &out, style);
        list_records(l, &out, list);
        listing_end(l);
        written = output_close(&out) == 0;
    }
    delete l;
    written = std::fclose(stream) == 0 && written;
    if (written)
        text->assign(buffer, length);
    std::free(buffer);
    return written ? error::none : error::out_of_memory;
}

} // namespace tessel

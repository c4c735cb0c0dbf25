// The whole listing of a record list, made by the lines and the frame of
// the programs' own listing.
#include <cstdlib>
#include <cstring>

#include "core/symbol_types.h"
#include "main/embed_shared.h"
#include "main/listing.h"
#include "tessel/tessel.h"

namespace tessel {

namespace {

// A text that grows as lines are added; null data once memory ran out.
struct growing_text {
    char *data = nullptr;
    std::size_t used = 0;
    std::size_t capacity = 0;
};

// Room for n more bytes; null when memory ran out.
char *make_room(growing_text *t, std::size_t n)
{
    if (t->capacity - t->used < n) {
        std::size_t capacity = t->capacity < 4096 ? 4096 : t->capacity;
        while (capacity - t->used < n)
            capacity *= 2;
        char *data = static_cast<char *>(std::realloc(t->data, capacity));
        if (data == nullptr)
            return nullptr;
        t->data = data;
        t->capacity = capacity;
    }
    return t->data + t->used;
}

bool add_lines(const record_list &records, const listing_style &style, growing_text *t)
{
    std::size_t first_arg = style.dynamic != nullptr ? std::strlen(style.dynamic) : 0;
    std::size_t room = max_line_length(style);
    std::uint64_t command = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        char *p = make_room(t, room);
        if (p == nullptr)
            return false;
        const macro_rec &rec = list_access::items(records)[i].rec;
        t->used = static_cast<std::size_t>(render_record(style, first_arg, command, rec, nullptr, p) - t->data);
        command += static_cast<std::uint64_t>(static_cast<std::int64_t>(rec.n_gfx));
    }
    return true;
}

} // namespace

int render_listing(const record_list &records, const listing_layout &layout, std::string *text)
{
    if (text == nullptr)
        return -1;
    text->clear();
    if (layout.name != nullptr && (layout.dynamic != nullptr || !is_identifier(layout.name, std::strlen(layout.name))))
        return -2;
    disasm_options opts = records.empty() ? disasm_options{} : list_access::items(records)[0].options;
    listing_style style{opts, layout.dynamic, false, false, 0, layout.name};
    growing_text t;
    char *p = make_room(&t, max_frame_length(style));
    bool done = p != nullptr;
    if (done)
        t.used = static_cast<std::size_t>(render_opening(style, p) - t.data);
    done = done && add_lines(records, style, &t);
    p = done ? make_room(&t, max_frame_length(style)) : nullptr;
    if (p != nullptr)
        text->assign(t.data, static_cast<std::size_t>(render_closing(style, p) - t.data));
    std::free(t.data);
    return p != nullptr ? 0 : -1;
}

} // namespace tessel

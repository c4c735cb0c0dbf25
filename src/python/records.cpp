// tessel.Records and tessel.Record: each record's offset, words, macro,
// arguments, references and text.
#include "python/records.h"

#include <utility>

namespace tessel::python {

namespace {

// One record as data, made from a listing's record when it is read.
struct record_value {
    std::uint64_t offset;
    py::tuple words; // (w0, w1) of each command it covers
    std::uint32_t macro_id;
    std::string macro;
    py::tuple args;       // of argument_info
    py::tuple references; // of reference_value
    std::string text;
};

// Holds the kind as a bare pointer, so the text that reference_kind_name returns must outlive each
// Reference made from it.
struct reference_value {
    std::uint32_t address;
    const char *kind;
};

// Has the library describe one record and copies the result into Python objects, so the value
// stays valid without the listing. It needs the interpreter lock, and nothing is cached: reading
// the same index twice gives two separate Record objects.
record_value record_at(const listing_data &listing, std::size_t index)
{
    record_info info;
    error e = describe(listing.records, index, &info);
    if (e != error::none)
        raise(e);
    // The words come as one flat run, two to a command, so a record covering two commands has four
    // words and gets two pairs.
    py::tuple words(info.words.size() / 2);
    // Steps by whole pairs: i = 2 reads words 2 and 3 into slot 1. The test on i + 1 keeps the
    // second read within the vector.
    for (std::size_t i = 0; i + 1 < info.words.size(); i += 2)
        words[i / 2] = py::make_tuple(info.words[i], info.words[i + 1]);
    py::tuple args(info.args.size());
    // Moving is fine because info is local and its arguments are not read again.
    for (std::size_t i = 0; i < info.args.size(); ++i)
        args[i] = py::cast(std::move(info.args[i]));
    py::tuple references(info.references.size());
    for (std::size_t i = 0; i < info.references.size(); ++i)
        references[i] =
            py::cast(reference_value{info.references[i].address, reference_kind_name(info.references[i].kind)});
    // Fills record_value by position, so this order must follow its members.
    return {info.offset,     std::move(words),      info.macro_id,       std::move(info.macro),
            std::move(args), std::move(references), std::move(info.text)};
}

// Applies Python's rule for negative indices and raises IndexError outside the range. With 5
// records, -1 becomes 4 and -5 becomes 0, while -6 becomes -1 and is refused, as is 5.
std::size_t index_in(const records_view &view, std::ptrdiff_t index)
{
    // Made signed so that the sum and the comparisons below work for negative indices.
    auto size = static_cast<std::ptrdiff_t>(view.listing->records.size());
    if (index < 0)
        index += size;
    if (index < 0 || index >= size)
        throw py::index_error("record index out of range");
    return static_cast<std::size_t>(index);
}

// Shares the listing rather than pointing at the view, so iteration can go on after the Records
// object is gone.
struct records_iterator {
    std::shared_ptr<const listing_data> listing;
    std::size_t next;
};

// Makes the chosen records at once, as a list, unlike the view itself, which makes each one when
// it is read.
py::list records_in(const records_view &view, const py::slice &slice)
{
    std::size_t start, stop, step, count;
    // Clips the bounds to the number of records as Python does for a list. It returns false with a
    // Python error already set, as for a step of 0.
    if (!slice.compute(view.listing->records.size(), &start, &stop, &step, &count))
        throw py::error_already_set();
    py::list items(count);
    // A negative step is held as a wrapped unsigned value, and unsigned addition wraps back: for
    // [::-1] over 3 records start goes 2, 1, 0. The loop counts by i because start may wrap once
    // more after the last record, where it is not read.
    for (std::size_t i = 0; i < count; ++i, start += step)
        items[i] = py::cast(record_at(*view.listing, start));
    return items;
}

// Pads to eight digits, so 0x100 gives 0x00000100: ten characters and a terminator, which fit the
// buffer.
std::string hex(std::uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

void add_parts(py::module_ &m)
{
    py::class_<argument_info>(m, "Argument", "One argument of a record.")
        .def_readonly("value", &argument_info::value, "Its value, as the command's fields give it.")
        .def_readonly("text", &argument_info::text, "Its text, as the record prints it.")
        .def_readonly("marked", &argument_info::marked,
                      "Whether it is marked /* INVALID */ as breaking its command's encoding.")
        .def("__repr__", [](const argument_info &a) { return "<tessel.Argument " + a.text + ">"; });

    py::class_<reference_value>(m, "Reference", "An address that a record holds, and what it points at.")
        .def_readonly("address", &reference_value::address, "The address, as the command holds it.")
        .def_readonly("kind", &reference_value::kind,
                      "list, vertices, texture, palette, lights, matrix, viewport, lookat, microcode or other.")
        .def("__repr__", [](const reference_value &r) {
            return "<tessel.Reference " + std::string(r.kind) + " " + hex(r.address) + ">";
        });
}

} // namespace

void add_records(py::module_ &m)
{
    // Argument and Reference must be known to pybind11 before a record is read, since record_at
    // casts to both.
    add_parts(m);
    py::class_<record_value>(m, "Record", "One macro invocation, standing for one or more consecutive commands.")
        .def_readonly("offset", &record_value::offset, "The offset of its first command in the list, in bytes.")
        .def_readonly("words", &record_value::words, "The two words (w0, w1) of every command it covers.")
        .def_readonly("macro_id", &record_value::macro_id,
                      "The macro's identity, the same in every microcode and release.")
        .def_readonly("macro", &record_value::macro, "The macro's name: gsSPVertex, ...; Gfx for a command shown raw.")
        .def_readonly("args", &record_value::args, "Its arguments, a tuple of tessel.Argument.")
        .def_readonly("references", &record_value::references, "The addresses it holds, a tuple of tessel.Reference.")
        .def_readonly("text", &record_value::text, "Its static text, the listing's line without indent and comma.")
        .def("__repr__", [](const record_value &r) { return "<tessel.Record " + r.text + ">"; });

    // The two forms of indexing are overloads tried in order: a slice does not convert to an
    // integer, so it falls through to records_in.
    py::class_<records_view>(m, "Records", "The records of a listing, in command order.")
        .def("__len__", [](const records_view &v) { return v.listing->records.size(); })
        .def("__getitem__",
             [](const records_view &v, std::ptrdiff_t i) { return record_at(*v.listing, index_in(v, i)); })
        .def("__getitem__", &records_in)
        .def("__iter__", [](const records_view &v) {
            // Each call starts a fresh iterator at record 0, so several loops over one Records do
            // not disturb each other.
            return records_iterator{v.listing, 0};
        });

    py::class_<records_iterator>(m, "_RecordIterator")
        .def("__iter__", [](records_iterator &it) -> records_iterator & { return it; })
        .def("__next__", [](records_iterator &it) {
            // The position does not move once the end is reached, so further calls keep raising
            // StopIteration.
            if (it.next >= it.listing->records.size())
                throw py::stop_iteration();
            // The position advances before record_at runs, so if describing a record raises, the
            // next call goes on with the record after it.
            return record_at(*it.listing, it.next++);
        });
}

} // namespace tessel::python

// tessel.Records and tessel.Record: each record's offset, words, macro,
// arguments, references and text.
#include "python/records.h"

namespace tessel::python {

namespace {

// One record as data; made from a listing's record when it is read.
struct record_value {
    std::size_t index;
    py::str text;
};

record_value record_at(const listing_data &listing, std::size_t index)
{
    return {index, py::str(render_static(listing.records[index]))};
}

std::size_t index_in(const records_view &view, std::ptrdiff_t index)
{
    auto size = static_cast<std::ptrdiff_t>(view.listing->records.size());
    if (index < 0)
        index += size;
    if (index < 0 || index >= size)
        throw py::index_error("record index out of range");
    return static_cast<std::size_t>(index);
}

struct records_iterator {
    std::shared_ptr<const listing_data> listing;
    std::size_t next;
};

py::list records_in(const records_view &view, const py::slice &slice)
{
    std::size_t start, stop, step, count;
    if (!slice.compute(view.listing->records.size(), &start, &stop, &step, &count))
        throw py::error_already_set();
    py::list items(count);
    for (std::size_t i = 0; i < count; ++i, start += step)
        items[i] = py::cast(record_at(*view.listing, start));
    return items;
}

} // namespace

void add_records(py::module_ &m)
{
    py::class_<record_value>(m, "Record", "One macro invocation, standing for one or more consecutive commands.")
        .def_readonly("text", &record_value::text, "The macro's text, as the listing's line holds it.")
        .def("__repr__", [](const record_value &r) { return "<tessel.Record " + std::string(r.text) + ">"; });

    py::class_<records_view>(m, "Records", "The records of a listing, in command order.")
        .def("__len__", [](const records_view &v) { return v.listing->records.size(); })
        .def("__getitem__",
             [](const records_view &v, std::ptrdiff_t i) { return record_at(*v.listing, index_in(v, i)); })
        .def("__getitem__", &records_in)
        .def("__iter__", [](const records_view &v) {
            return records_iterator{v.listing, 0};
        });

    py::class_<records_iterator>(m, "_RecordIterator")
        .def("__iter__", [](records_iterator &it) -> records_iterator & { return it; })
        .def("__next__", [](records_iterator &it) {
            if (it.next >= it.listing->records.size())
                throw py::stop_iteration();
            return record_at(*it.listing, it.next++);
        });
}

} // namespace tessel::python

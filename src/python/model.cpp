// tessel.model and tessel.Model: the objects that the lists reachable from
// entry lists use, with the records of each list, and the C file that
// defines them all.
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "python/binding.h"
#include "python/records.h"
#include "tessel/model.h"

namespace tessel::python {

namespace {

// A built model with the bytes of its segments, held for as long as it
// lives, and its file.
struct model_data {
    // Declared before built, and so destroyed after it: members go in reverse order, which keeps
    // the buffers held until the model that was built from them is gone.
    std::vector<held_bytes> bytes;
    model built;
    // Rendered once by build_model, so that reading the text later is only a copy.
    std::string file;
    // What render returned. A negative value makes build_model raise, so a Model that Python sees
    // does not carry one.
    int status = 0;
    // Kept because the listing made for each display list's records carries the name too.
    std::string microcode;
};

// One object of a model, which keeps the model alive for its records.
struct object_view {
    // Shared ownership: an Object taken from a Model stays usable after Python drops the Model.
    std::shared_ptr<const model_data> model;
    // A position in built.objects(), which stays right because the model is not built again once
    // build_model has returned it.
    std::size_t index;

    const model_object_info &info() const { return model->built.objects()[index]; }
};

// The first entry that lies outside every segment given.
std::uint32_t entry_outside(const std::vector<model_segment> &segments, const std::vector<std::uint32_t> &entries)
{
    // Repeats the test of an entry against the segments only to name the culprit in the message.
    // The low four bits of the top byte select the segment and the lower 24 bits are the offset:
    // 0x06000100 is offset 0x100 of segment 6, inside it only if its size is at least 0x101.
    for (std::uint32_t entry : entries) {
        bool inside = false;
        for (const model_segment &s : segments)
            inside = inside || (s.number == static_cast<int>((entry >> 24) & 0x0F) && (entry & 0x00FFFFFF) < s.size);
        if (!inside)
            return entry;
    }
    // Reached when each entry passes the test above; the message then names the first entry, or 0
    // if there are none.
    return entries.empty() ? 0 : entries.front();
}

// Returns only for done; any other status leaves by an exception, so the caller may go on as if
// the build succeeded. It creates Python exceptions and must run with the interpreter lock held.
void raise_for(model_status status, const std::vector<model_segment> &segments,
               const std::vector<std::uint32_t> &entries, const model_options &options)
{
    // Large enough for the longest message: the bound text has 68 fixed characters and at most 20
    // digits for a 64-bit number, 89 bytes with the terminator.
    char text[96];
    switch (status) {
    case model_status::done:
        return;
    case model_status::entry_outside:
        std::snprintf(text, sizeof text, "entry 0x%08X lies outside every segment given",
                      entry_outside(segments, entries));
        raise(fault::model, text);
    case model_status::bound:
        std::snprintf(text, sizeof text, "the walk went past its bound of %llu commands or a nesting of 1024 lists",
                      static_cast<unsigned long long>(options.max_commands));
        raise(fault::model, text);
    default:
        // The remaining statuses go through the general error mapping, which picks the exception
        // class from the error code.
        raise(error_of(status));
    }
}

// Checks each key, takes hold of each value's buffer in data, and returns descriptors that point
// into those buffers. The descriptors own nothing, so data must outlive their use. If a later item
// fails, the buffers already held are released when data is destroyed.
std::vector<model_segment> segments_of(const py::dict &segments, model_data *data)
{
    std::vector<model_segment> list;
    for (auto item : segments) {
        if (!py::isinstance<py::int_>(item.first))
            throw py::type_error("a segment number must be an int");
        // Any int is a key: one beyond a C int is out of range, not a fault of
        // the conversion.
        int overflow = 0;
        // For an int too large for long long this sets overflow and raises nothing, so a key such
        // as 2**70 gets the same ModelError as 16 or -1. A bool is an int in Python, so True
        // passes as segment 1.
        long long number = PyLong_AsLongLongAndOverflow(item.first.ptr(), &overflow);
        if (overflow != 0 || number < 0 || number > 15)
            raise(fault::model, "bad segment given for --segment: " + py::str(item.first).cast<std::string>());
        // Raises if the value has no buffer protocol. The address stored on the next line is that
        // of the Python object's memory and not of the vector element, so it would survive a move
        // of the element.
        data->bytes.emplace_back(item.second);
        list.push_back({static_cast<int>(number), data->bytes.back().data(), data->bytes.back().size()});
    }
    return list;
}

// Bundles the Python arguments for build_model. It is filled by position from a braced list, so
// the order of the members matters: two swapped bools would still compile.
struct model_arguments {
    std::string microcode;
    bool ignore_errors, q_macros, decimal_colors;
    py::object symbols;
    bool offsets, raw_words, whole;
    std::optional<std::string> prefix;
    std::uint64_t max_commands;
};

// Translates the arguments, pins the segments, then walks and renders in one stretch without the
// interpreter lock. Failures are only recorded there and raised afterwards, and a failed build
// discards the data with its buffers.
std::shared_ptr<model_data> build_model(const py::object &segments, const std::vector<std::uint32_t> &entries,
                                        const model_arguments &a)
{
    model_options options;
    options.listing.microcode = microcode_named(a.microcode);
    options.listing.ignore_errors = a.ignore_errors;
    options.listing.use_q_macros = a.q_macros;
    options.listing.decimal_colors = a.decimal_colors;
    options.listing.symbols = symbols_of(a.symbols);
    options.offsets = a.offsets;
    options.raw_words = a.raw_words;
    options.whole = a.whole;
    // Points into the caller's string, which lives until this function returns; null means that no
    // prefix was given.
    options.prefix = a.prefix ? a.prefix->c_str() : nullptr;
    options.max_commands = a.max_commands;
    auto data = std::make_shared<model_data>();
    data->microcode = a.microcode;
    // Room for all the segments up front, so that adding one does not move the views already held.
    // An argument without a length raises here.
    data->bytes.reserve(py::len(segments));
    // Any mapping that dict() accepts will do; a real dict is used as it is.
    std::vector<model_segment> list = segments_of(py::dict(segments), data.get());
    model_status status;
    {
        // No Python object may be touched in this block. The build reads the segments through
        // plain pointers, which the views in data keep valid.
        py::gil_scoped_release unlocked;
        status = data->built.build(list.data(), list.size(), entries.data(), entries.size(), options);
        // The file is rendered only from a completed build; after a failure status stays 0 and
        // raise_for reports the cause.
        if (status == model_status::done)
            data->status = data->built.render(&data->file);
    }
    // Comes before the check of data->status, which means something only once the build is known
    // to have succeeded.
    raise_for(status, list, entries, options);
    if (data->status < 0)
        raise(fault::out_of_memory, "out of memory");
    return data;
}

// Decodes the display list anew at each read of the property, so a caller that needs the records
// repeatedly should keep the returned Records.
py::object object_records(const object_view &o)
{
    // The string_view makes this a comparison of text rather than of pointers.
    if (std::string_view(o.info().kind) != "dl")
        return py::none();
    auto listing = std::make_shared<listing_data>();
    listing->microcode = o.model->microcode;
    error e;
    {
        py::gil_scoped_release unlocked;
        e = o.model->built.records(o.index, &listing->records, &listing->result);
    }
    if (e != error::none)
        raise(e);
    // The view shares the new listing, which therefore lives as long as the Records does,
    // independently of the Object.
    return py::cast(records_view{listing});
}

} // namespace

// Objects expose their records through the Records class, which add_listing registers; without
// that registration the cast in object_records would fail when the property is read.
void add_model(py::module_ &m)
{
    py::class_<object_view>(m, "Object", "One object of a model: a display list, vertices, lights, a matrix, ...")
        .def_property_readonly(
            "kind", [](const object_view &o) { return o.info().kind; },
            "dl, vertex, mtx, viewport, lights, light, lookat, texture or palette.")
        .def_property_readonly(
            "address", [](const object_view &o) { return o.info().address; }, "Its address: segment << 24 | offset.")
        .def_property_readonly(
            "size", [](const object_view &o) { return o.info().size; }, "Its size in bytes.")
        .def_property_readonly(
            "name", [](const object_view &o) { return o.info().name; }, "The name it is defined under in the file.")
        .def_property_readonly("records", &object_records,
                               "For a display list, its records (tessel.Records), each address argument a\n"
                               "reference to its object; None for any other object.")
        .def("__repr__", [](const object_view &o) {
            return "<tessel.Object " + std::string(o.info().kind) + " " + o.info().name + ">";
        });

    py::class_<model_data, std::shared_ptr<model_data>>(m, "Model", "A model: its objects and its C file.")
        .def_property_readonly(
            "objects",
            [](const std::shared_ptr<model_data> &d) {
                // Builds a new list at each read, so changing it in Python leaves the model alone.
                // Each element holds its own share of the model.
                py::list objects;
                for (std::size_t i = 0; i < d->built.objects().size(); ++i)
                    objects.append(py::cast(object_view{d, i}));
                return objects;
            },
            "The objects in address order, a list of tessel.Object.")
        .def_readonly("status", &model_data::status,
                      "0, or 1 when a list runs off its segment or stops before a command it cannot read.")
        .def(
            "text", [](const model_data &d) { return py::str(d.file); },
            "The whole C file, exactly as the programs write it with --segment and --follow.")
        .def("__repr__", [](const model_data &d) {
            return "<tessel.Model of " + std::to_string(d.built.objects().size()) + " objects>";
        });

    // pybind11 converts the entries before the body runs, so a number that does not fit 32
    // unsigned bits raises TypeError and not ModelError.
    m.def(
        "model",
        [](const py::object &segments, const std::vector<std::uint32_t> &entries, const std::string &microcode,
           bool ignore_errors, bool q_macros, bool decimal_colors, const py::object &symbols, bool offsets,
           bool raw_words, bool whole, const std::optional<std::string> &prefix, std::uint64_t max_commands) {
            // The braces fill model_arguments in the order of its members, which differs from
            // nothing but position: keep both lists and the py::arg names below in step.
            return build_model(segments, entries,
                               {microcode, ignore_errors, q_macros, decimal_colors, symbols, offsets, raw_words, whole,
                                prefix, max_commands});
        },
        py::arg("segments"), py::arg("entries"), py::arg("microcode") = "f3dex", py::kw_only(),
        py::arg("ignore_errors") = false, py::arg("q_macros") = true, py::arg("decimal_colors") = false,
        py::arg("symbols") = py::none(), py::arg("offsets") = false, py::arg("raw_words") = false,
        py::arg("whole") = false, py::arg("prefix") = py::none(),
        py::arg("max_commands") = model_options{}.max_commands,
        "Walks every list reachable from the entry lists (addresses, segment << 24 | offset) through\n"
        "segments (a mapping of segment numbers 0 to 15 to buffers of their bytes) and gives the\n"
        "tessel.Model of all they use. The options are those of the programs: ignore_errors (-i),\n"
        "q_macros (-x when False), decimal_colors (-dc), symbols (--symbols), offsets (-p),\n"
        "raw_words (-r), whole (--whole), prefix (--prefix) and the bound on the commands walked.");
}

} // namespace tessel::python

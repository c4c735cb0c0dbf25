// tessel.disassemble and tessel.Listing: a buffer of commands into records
// as data, and the listing's text as the programs print it.
#include <memory>
#include <optional>
#include <utility>

#include "python/binding.h"
#include "python/records.h"

namespace tessel::python {

namespace {

// Turns a buffer of commands into a shared set of records with a result, and renders those records
// as text on request. The options are translated and the buffer pinned while the interpreter lock
// is held; the lock is then dropped for the decoding itself and taken again before an error
// becomes a Python exception. The records, the stopping point and the microcode name live in one
// shared object, which the Python class wraps and its record views share. Rendering reads the
// stored records and not the input, so the caller's buffer is needed only during the first call.
std::shared_ptr<listing_data> disassemble_data(const py::object &data, const std::string &microcode, bool ignore_errors,
                                               bool q_macros, bool decimal_colors, const py::object &symbols)
{
    disassembly_options options;
    options.microcode = microcode_named(microcode);
    options.ignore_errors = ignore_errors;
    options.use_q_macros = q_macros;
    options.decimal_colors = decimal_colors;
    // This is a plain pointer or null, not a reference of its own: the caller's argument keeps the
    // Python object alive until the call returns.
    options.symbols = symbols_of(symbols);
    auto listing = std::make_shared<listing_data>();
    listing->microcode = microcode;
    // Raises if data has no buffer protocol. It is declared outside the block below so that the
    // buffer is both taken and released with the interpreter lock held, which the Python buffer
    // calls need.
    held_bytes bytes(data);
    error e;
    {
        // Other Python threads run while the commands are decoded, so nothing in this block may
        // touch a Python object. The lock comes back at the closing brace, before raise creates an
        // exception; that is why e is declared outside.
        py::gil_scoped_release unlocked;
        e = disassemble(bytes.data(), bytes.size(), options, &listing->records, &listing->result);
    }
    if (e != error::none)
        raise(e);
    return listing;
}

// Renders the records anew at each call and keeps no copy of the text. The two optional arguments
// reach the renderer as C strings, so both are checked for zero characters first.
py::str listing_text(const listing_data &listing, const std::optional<std::string> &name,
                     const std::optional<std::string> &dynamic)
{
    // A zero character would end the text early, as no argument of the
    // programs can hold one.
    if (name && name->find('\0') != std::string::npos)
        raise(fault::usage, "bad name for --name: " + py::repr(py::str(*name)).cast<std::string>());
    if (dynamic && dynamic->find('\0') != std::string::npos)
        raise(fault::usage, "the dynamic text holds a zero character");
    // Null stands for an argument that was None, which differs from an empty string. The pointers
    // lead into name and dynamic, which outlive the rendering.
    const char *name_text = name ? name->c_str() : nullptr;
    const char *dynamic_text = dynamic ? dynamic->c_str() : nullptr;
    std::string text;
    error e;
    {
        py::gil_scoped_release unlocked;
        e = render_listing(listing.records, name_text, dynamic_text, &text);
    }
    // The same error code serves two messages, so this case has to be tested before the plain one:
    // with dynamic given, the complaint is about combining the two arguments.
    if (e == error::bad_name && dynamic)
        raise(fault::usage, "--name needs the static listing");
    // Reads *name, and so relies on the renderer reporting a bad name only when one was passed.
    if (e == error::bad_name)
        raise(fault::usage, "bad name for --name: " + *name);
    if (e != error::none)
        raise(e);
    return py::str(text);
}

} // namespace

void add_listing(py::module_ &m)
{
    // Registers the record types before the class whose property returns them, so that pybind11
    // can put their Python names in the generated signatures.
    add_records(m);
    // The shared_ptr holder lets the records property share ownership: a Records taken from a
    // Listing stays valid after the Listing itself is dropped.
    py::class_<listing_data, std::shared_ptr<listing_data>>(
        m, "Listing", "The records of one disassembled buffer, its status, and its text.")
        .def_property_readonly(
            "records", [](const std::shared_ptr<listing_data> &l) { return records_view{l}; },
            "The records in command order, a sequence of tessel.Record made as they are read.")
        .def_property_readonly(
            "status", [](const listing_data &l) { return l.result.status; },
            "0 when the listing is complete (the end of the buffer or of the display list, or\n"
            "ignore_errors), 1 when it stopped at a command it cannot read: the status the\n"
            "programs exit with.")
        .def_property_readonly(
            "stopped_at",
            [](const listing_data &l) { return l.result.stopped ? py::cast(l.result.stopped_offset) : py::none(); },
            "The offset in bytes of the command that stopped the listing (status 1), None when\n"
            "nothing stopped it.")
        .def_property_readonly(
            "stopped_words",
            [](const listing_data &l) {
                // Both arms are wrapped in py::object because a conditional expression needs one
                // common type, and a tuple and None have different ones.
                return l.result.stopped
                           ? py::object(py::make_tuple(l.result.stopped_words[0], l.result.stopped_words[1]))
                           : py::object(py::none());
            },
            "The two words (w0, w1) of the command that stopped the listing, None when nothing\n"
            "stopped it.")
        .def_readonly("microcode", &listing_data::microcode, "The microcode the commands were read for.")
        .def("text", &listing_text, py::arg("name") = py::none(), py::arg("dynamic") = py::none(),
             "The listing exactly as the program of its microcode prints it: between { and }, as the\n"
             "array Gfx NAME[] = { ... }; with a name (--name), or as statements with dynamic as\n"
             "their first argument (-g).")
        .def("__len__", [](const listing_data &l) { return l.records.size(); })
        .def("__repr__", [](const listing_data &l) {
            return "<tessel.Listing of " + std::to_string(l.records.size()) + " records, status " +
                   std::to_string(l.result.status) + ">";
        });

    // The names bind to the parameters of disassemble_data by position, so both must keep the same
    // order. Only data and microcode can be passed without a name; what follows kw_only cannot.
    m.def("disassemble", &disassemble_data, py::arg("data"), py::arg("microcode") = "f3dex", py::kw_only(),
          py::arg("ignore_errors") = false, py::arg("q_macros") = true, py::arg("decimal_colors") = false,
          py::arg("symbols") = py::none(),
          "Disassembles the whole commands of data (bytes, bytearray, memoryview or any other buffer;\n"
          "two big-endian 32-bit words a command, trailing bytes ignored) for microcode (f3d, f3dex,\n"
          "f3dex2 or f3d_old) into a tessel.Listing. The options are those of the programs:\n"
          "ignore_errors is -i, q_macros=False is -x, decimal_colors is -dc, symbols (a\n"
          "tessel.Symbols) is --symbols.");
}

} // namespace tessel::python

// tessel.Symbols and tessel.Symbol: names for addresses of data, from a
// symbol file or from a mapping of names to addresses, sizes and types.
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "python/binding.h"

namespace tessel::python {

namespace {

// What a name stands for: its address, its size in bytes (0 when unknown)
// and its C type (empty when unknown).
struct symbol_value {
    std::uint32_t address;
    std::uint32_t size = 0;
    std::string type;
};

// Turns a Python int into a 32-bit word for both addresses and sizes; what and name serve only the
// message. 0 and 0xFFFFFFFF pass, while -1 and 0x100000000 raise a usage fault.
std::uint32_t word_of(const py::handle &value, const char *what, const std::string &name)
{
    // The borrow makes no type check, so the caller must already know that value is an int:
    // entry_of tests it, and the Symbol constructor takes py::int_.
    py::int_ number = py::reinterpret_borrow<py::int_>(value);
    // Both bounds are compared as Python ints, which have no width limit, so an oversized value is
    // refused before the cast narrows it.
    if (number < py::int_(0) || number > py::int_(0xFFFFFFFFu))
        raise(fault::usage, std::string("bad ") + what + " for " + name + ": " + std::string(py::str(value)));
    return number.cast<std::uint32_t>();
}

symbol_names::entry entry_of(const py::handle &key, const py::handle &value)
{
    if (!py::isinstance<py::str>(key))
        throw py::type_error("a symbol's name must be a str, not " +
                             std::string(py::str(key.get_type().attr("__name__"))));
    std::string name = key.cast<std::string>();
    // A tessel.Symbol had its address and size range-checked when it was built, so its fields are
    // taken as they are.
    if (py::isinstance<symbol_value>(value)) {
        const auto &v = value.cast<const symbol_value &>();
        return {name, v.address, v.size, v.type};
    }
    // Python's bool is a subclass of int: without the second test, True would become address 1.
    if (!py::isinstance<py::int_>(value) || py::isinstance<py::bool_>(value))
        throw py::type_error("the value of symbol " + name + " must be an int or a tessel.Symbol");
    return {name, word_of(value, "address", name), 0, {}};
}

symbol_names from_mapping(const py::object &given)
{
    // A dict is used as it is and another object goes through Python's dict(), so an iterable of
    // pairs works too. Iteration follows insertion order, and with it the order of entries.
    py::dict mapping(given);
    std::vector<symbol_names::entry> entries;
    entries.reserve(mapping.size());
    for (auto item : mapping)
        entries.push_back(entry_of(item.first, item.second));
    symbol_names names;
    long status;
    {
        // The lock can be released because the entries are plain C++ values by now; the block ends
        // before the status is examined, so errors are raised with the lock held again.
        py::gil_scoped_release unlocked;
        status = names.set(entries.data(), entries.size());
    }
    // A positive status is the one-based position of the refused entry: 1 means entries[0].
    if (status > 0)
        raise(fault::symbols, "bad symbol name: " + entries[static_cast<std::size_t>(status) - 1].name);
    if (status < 0)
        raise(fault::out_of_memory, "out of memory");
    return names;
}

symbol_names from_file(const py::object &path)
{
    // The decoded path is for messages, the encoded one for opening the file.
    std::string text = py::str(py::module_::import("os").attr("fsdecode")(path));
    std::string bytes = py::bytes(py::module_::import("os").attr("fsencode")(path));
    symbol_names names;
    long status;
    int error;
    {
        py::gil_scoped_release unlocked;
        // Cleared so that a value left by an earlier call can't pass for the cause of this
        // failure.
        errno = 0;
        status = names.load_file(bytes.c_str());
        // Copied inside the block, since taking the lock back may change errno.
        error = errno;
    }
    // Here a positive status is the line number, giving messages such as "names.txt:12: bad symbol
    // line".
    if (status > 0)
        raise(fault::symbols, text + ":" + std::to_string(status) + ": bad symbol line");
    // A failure that left errno at 0 or ENOMEM falls through to the out-of-memory fault below.
    if (status < 0 && error != 0 && error != ENOMEM)
        raise(fault::input, std::string(std::strerror(error)) + ": " + text);
    if (status < 0)
        raise(fault::out_of_memory, "out of memory");
    return names;
}

} // namespace

const symbol_names *symbols_of(const py::handle &symbols)
{
    if (symbols.is_none())
        return nullptr;
    if (!py::isinstance<symbol_names>(symbols))
        throw py::type_error("symbols must be a tessel.Symbols or None");
    // The pointer leads into the Python object, so the caller must keep that object alive while
    // using it.
    return &symbols.cast<const symbol_names &>();
}

void add_symbols(py::module_ &m)
{
    py::class_<symbol_value>(m, "Symbol", "What a name stands for: an address, a size and a C type.")
        .def(py::init([](const py::int_ &address, const py::int_ &size, std::string type) {
                 // The constructor doesn't know the symbol's name, so a refused size reads "bad
                 // size for a symbol: -1".
                 return symbol_value{word_of(address, "address", "a symbol"), word_of(size, "size", "a symbol"),
                                     std::move(type)};
             }),
             py::arg("address"), py::arg("size") = 0, py::arg("type") = "",
             "A symbol at address, of size bytes (0: unknown) and of the C type type (Lights1, Mtx, Vtx,\n"
             "Gfx, u8, ...; empty: unknown).")
        .def_readonly("address", &symbol_value::address, "The address, as the lists hold it.")
        .def_readonly("size", &symbol_value::size, "The size in bytes, 0 when unknown.")
        .def_readonly("type", &symbol_value::type, "The C type name, empty when unknown.")
        .def("__repr__", [](const symbol_value &v) {
            return "tessel.Symbol(" + std::string(py::str(py::module_::import("builtins").attr("hex")(v.address))) +
                   ", size=" + std::to_string(v.size) + ", type=" + std::string(py::repr(py::str(v.type))) + ")";
        });

    // The default mapping is one dict shared by all calls, which is harmless because from_mapping
    // only reads it.
    py::class_<symbol_names>(m, "Symbols",
                             "Names for addresses of data: a listing prints each address of data as a reference\n"
                             "to the symbol at it, or into the smallest sized symbol that holds it.")
        .def(py::init(&from_mapping), py::arg("mapping") = py::dict(),
             "Names from a mapping of C identifiers to addresses (int) or to tessel.Symbol values; the\n"
             "first of several names at one address wins.")
        .def_static("from_file", &from_file, py::arg("path"),
                    "Names from a symbol file: NAME = VALUE; lines with // and /* */ comments, and size:N\n"
                    "and type:T attributes in a line's // comment.")
        .def("__len__", &symbol_names::size, "The number of names.")
        .def("__repr__", [](const symbol_names &names) {
            return "<tessel.Symbols of " + std::to_string(names.size()) + " names>";
        });
}

} // namespace tessel::python

// What the parts of the Python module share: the exception family and the
// microcode and symbols arguments.
#pragma once

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cstddef>
#include <string>

#include "tessel/tessel.h"

namespace tessel::python {

namespace py = pybind11;

// The exceptions of the module, each a subclass of tessel.Error.
enum class fault {
    usage,         // UsageError, a ValueError: an argument the programs refuse
    input,         // InputError, an OSError: a file that cannot be read
    symbols,       // SymbolError, a ValueError: a bad symbol line or name
    model,         // ModelError: a model that cannot be built
    out_of_memory, // OutOfMemoryError, a MemoryError
};

// Raises the exception of kind with message, the text the programs print
// after their name.
[[noreturn]] void raise(fault kind, const std::string &message);

// Raises the exception of an error of the interface with its text.
[[noreturn]] void raise(error e);

// The microcode that --microcode names; raises UsageError for another name.
microcode_kind microcode_named(const std::string &name);

// The names of a tessel.Symbols, null for None; raises TypeError for any
// other object.
const symbol_names *symbols_of(const py::handle &symbols);

// The bytes of a Python object that has the buffer protocol, held (and so
// kept from resizing) for as long as this lives.
class held_bytes {
  public:
    explicit held_bytes(const py::handle &data)
    {
        if (PyObject_GetBuffer(data.ptr(), &view_, PyBUF_SIMPLE) != 0)
            throw py::error_already_set();
    }
    ~held_bytes()
    {
        if (view_.obj != nullptr)
            PyBuffer_Release(&view_);
    }
    held_bytes(const held_bytes &) = delete;
    held_bytes &operator=(const held_bytes &) = delete;

    held_bytes(held_bytes &&other) noexcept : view_(other.view_) { other.view_.obj = nullptr; }

    const unsigned char *data() const { return static_cast<const unsigned char *>(view_.buf); }
    std::size_t size() const { return static_cast<std::size_t>(view_.len); }

  private:
    Py_buffer view_{};
};

void add_errors(py::module_ &m);
void add_symbols(py::module_ &m);
void add_listing(py::module_ &m);
void add_model(py::module_ &m);

} // namespace tessel::python

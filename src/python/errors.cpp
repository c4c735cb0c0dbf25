// The exception family of the module: tessel.Error and one subclass for
// each kind of fault, each also a subclass of the built-in exception that
// Python code would catch for it.
#include <Python.h>

#include <array>

#include "python/binding.h"

namespace tessel::python {

namespace {

struct error_row {
    fault kind;
    const char *name;
    PyObject *builtin; // the second base, null for Error alone
    const char *doc;
};

// One row per exception, in the order of fault; Error itself comes first.
const std::array<error_row, 5> &error_rows()
{
    static const std::array<error_row, 5> rows{{
        {fault::usage, "UsageError", PyExc_ValueError,
         "An argument that the programs refuse: an unknown microcode, a bad name for an array, a name\n"
         "given with the dynamic form."},
        {fault::input, "InputError", PyExc_OSError, "A file that cannot be read."},
        {fault::symbols, "SymbolError", PyExc_ValueError,
         "A bad line of a symbol file, or a symbol name that is no C identifier."},
        {fault::model, "ModelError", nullptr,
         "A model that cannot be built: a bad segment number, an entry outside every segment given, a\n"
         "walk past its bound."},
        {fault::out_of_memory, "OutOfMemoryError", PyExc_MemoryError, "Memory ran out."},
    }};
    return rows;
}

// The classes, made once when the module is imported and kept for as long
// as the interpreter runs.
PyObject *error_class = nullptr;
std::array<PyObject *, 5> fault_classes{};

} // namespace

void raise(fault kind, const std::string &message)
{
    PyErr_SetString(fault_classes[static_cast<std::size_t>(kind)], message.c_str());
    throw py::error_already_set();
}

void raise(error e)
{
    switch (e) {
    case error::out_of_memory:
        raise(fault::out_of_memory, error_text(e));
    case error::bad_microcode:
    case error::bad_name:
        raise(fault::usage, error_text(e));
    case error::bad_segment:
    case error::entry_outside:
    case error::bound:
        raise(fault::model, error_text(e));
    default:
        PyErr_SetString(error_class, error_text(e));
        throw py::error_already_set();
    }
}

void add_errors(py::module_ &m)
{
    error_class =
        PyErr_NewExceptionWithDoc("tessel.Error", "The base of every error that tessel raises.", nullptr, nullptr);
    if (error_class == nullptr)
        throw py::error_already_set();
    m.attr("Error") = py::handle(error_class);
    for (const error_row &row : error_rows()) {
        py::tuple bases = row.builtin != nullptr ? py::make_tuple(py::handle(error_class), py::handle(row.builtin))
                                                 : py::make_tuple(py::handle(error_class));
        std::string qualified = std::string("tessel.") + row.name;
        PyObject *cls = PyErr_NewExceptionWithDoc(qualified.c_str(), row.doc, bases.ptr(), nullptr);
        if (cls == nullptr)
            throw py::error_already_set();
        fault_classes[static_cast<std::size_t>(row.kind)] = cls;
        m.attr(row.name) = py::handle(cls);
    }
}

} // namespace tessel::python

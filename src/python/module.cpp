// The Python module tessel (its compiled part, tessel._tessel): listings
// and models as data and as text, over the embedding interface.
#include "python/binding.h"

#include "tessel/tessel.h"

PYBIND11_MODULE(_tessel, m)
{
    using namespace tessel::python;
    m.doc() = "Disassembles Nintendo 64 display lists into the GBI macros that rebuild them.";
    m.attr("__version__") = tessel::version();
    add_errors(m);
    add_symbols(m);
    add_listing(m);
    add_model(m);
}

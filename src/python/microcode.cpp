// The microcode argument of the module's calls: a name that --microcode
// takes.
#include <array>

#include "python/binding.h"

namespace tessel::python {

namespace {

struct microcode_name {
    const char *name;
    microcode_kind kind;
};

// The names that --microcode takes, from the list of microcodes.
constexpr std::array microcode_names{
#define TESSEL_MICROCODE_NAME(name, ...) microcode_name{#name, microcode_kind::name},
    TESSEL_MICROCODES(TESSEL_MICROCODE_NAME)
#undef TESSEL_MICROCODE_NAME
};

} // namespace

microcode_kind microcode_named(const std::string &name)
{
    for (const microcode_name &row : microcode_names)
        if (name == row.name)
            return row.kind;
    raise(fault::usage, "unknown microcode: " + name);
}

} // namespace tessel::python

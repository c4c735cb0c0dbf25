// The records of a listing as Python objects: a sequence that makes each
// tessel.Record when it is read, so that a long listing costs nothing for
// records never looked at.
#pragma once

#include <memory>
#include <string>

#include "python/binding.h"

namespace tessel::python {

// A disassembled buffer, or the records of one list of a model, with its
// status and where it stopped.
struct listing_data {
    record_list records;
    listing_result result;
    std::string microcode;
};

// tessel.Records: a view of the records of a listing, which it keeps alive.
struct records_view {
    std::shared_ptr<const listing_data> listing;
};

void add_records(py::module_ &m);

} // namespace tessel::python

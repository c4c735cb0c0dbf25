// Placeholder definitions, replaced as the formatters are written.
#include "format/format.h"

namespace tessel {

int32_t fmt_geometry_mode(char *buf, uint32_t value) { return fmt_int(buf, value); }

} // namespace tessel

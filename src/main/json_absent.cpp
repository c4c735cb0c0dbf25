// --json in a build without the JSON library: the option is refused while
// the options are checked, so the writers are never reached; they fail as
// a document that cannot be made.
#include "main/json_document.h"

namespace tessel {

bool json_supported() { return false; }

int write_listing_json(const char *program, const options &, const disasm_options &, const vector &, std::FILE *)
{
    std::fprintf(stderr, "%s: --json: this build of tessel has no JSON support\n", program);
    return -1;
}

int write_model_json(const char *program, const options &, const model_file &, const symbol_table &, std::FILE *)
{
    std::fprintf(stderr, "%s: --json: this build of tessel has no JSON support\n", program);
    return -1;
}

} // namespace tessel

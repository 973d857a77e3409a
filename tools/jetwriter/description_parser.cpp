// placeholder
#include "jetwriter/jet_writer.h"
namespace jetwriter {
// Refuses any text by throwing WriteError, so no Description is returned.
Description parse_description(std::string_view) { throw WriteError("not yet"); }
}

// placeholder
#include "jetwriter/jet_writer.h"
namespace jetwriter {
// Supplies a default Description and a file name built around `call`.
Description make_logbook(const LogbookOptions&) { return {}; }
std::string logbook_file_name(std::string_view call) { return "Rovudi Zoridi - " + std::string(call) + ".mdb"; }
}

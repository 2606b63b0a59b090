// A module that stands in for the library in the tests of the resource module: its own table has a text of its
// own, so that a test sees whether a text came from here or from the resource library beside it.
#include "platform/system/Sys_StringTableImage.h"

namespace {

constexpr Sys_StringResource kTexts[] = {{1, "Own"}, {1091, "  Own"}};
SYS_EMBED_STRING_TABLE(kTable, kTexts);

} // namespace

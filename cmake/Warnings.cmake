add_library(halvern_warnings INTERFACE)
target_compile_options(halvern_warnings INTERFACE
  -Wall -Wextra -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor
  -Woverloaded-virtual -Wold-style-cast)
# The fuzz tree builds with clang, whose warnings differ from GCC's: there they are shown, not fatal.
option(HALVERN_WARNINGS_AS_ERRORS "Treat warnings as errors" ON)
if(HALVERN_WARNINGS_AS_ERRORS)
  target_compile_options(halvern_warnings INTERFACE -Werror)
endif()

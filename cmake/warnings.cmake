# Every target of ours compiles with these; third-party headers come in as system includes.
add_library(atrium_warnings INTERFACE)
target_compile_options(atrium_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Werror
  -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
  -Wconversion -Wsign-conversion -Wimplicit-fallthrough -Wnull-dereference)
if(ATRIUM_SANITIZE)
  # gcc's null-dereference analysis misreads the sanitizers' instrumented code inside the standard
  # containers; the plain builds keep the warning.
  target_compile_options(atrium_warnings INTERFACE -Wno-null-dereference)
endif()

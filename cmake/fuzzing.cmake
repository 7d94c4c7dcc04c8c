# ATRIUM_FUZZ builds the libFuzzer targets of fuzz/. They need clang (clang++-19): every target is then
# compiled with coverage for the fuzzer and with AddressSanitizer, and only the fuzz targets link the
# fuzzer's driver.
option(ATRIUM_FUZZ "Build the libFuzzer targets (clang only)" OFF)
if(ATRIUM_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ATRIUM_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++-19")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer)
  # clang reports the deprecated temporary buffer inside libstdc++ 12's own std::stable_sort.
  add_compile_options(-Wno-deprecated-declarations)
  add_link_options(-fsanitize=address)
endif()

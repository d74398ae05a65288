set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
# Lets dlopen find a library by its bare name, as the phone's linker namespace does.
set(CMAKE_BUILD_RPATH ${CMAKE_LIBRARY_OUTPUT_DIRECTORY})

add_compile_options(
    -g -Wall -Wextra -Wformat=2 -Werror
    -Wno-missing-field-initializers
    # Without this, ARM fuses multiplies and adds on its own and results differ between machines.
    -ffp-contract=off
    -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=
    $<$<CXX_COMPILER_ID:Clang>:-Wthread-safety>)

# A sanitizer's runtime comes with the program, so its symbols stay open in a library.
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    set(KIV_NO_UNDEFINED LINKER:--no-undefined)
endif()

add_library(kiv_headers INTERFACE)
target_include_directories(kiv_headers INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/include)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-Wall -Wextra -Wshadow=local -Wnon-virtual-dtor -Werror)
# Designated initializers leave fields at their defaults on purpose.
add_compile_options(-Wno-missing-field-initializers)
# GCC 12 reports these inside the standard library's own string and optional code.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
# The same samples on every processor: no fused multiply-add behind our back.
add_compile_options(-ffp-contract=off -fno-semantic-interposition)

if(LUMAQUINTREL_SANITIZERS)
    add_compile_options(-fsanitize=${LUMAQUINTREL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${LUMAQUINTREL_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

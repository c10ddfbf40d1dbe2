# One static library per folder. A library's headers are reachable as
# "<name>/<file>.h" only by targets that link it: each library gets an include
# root of its own that holds nothing but a link named <name> to its folder.
# Called from the library's own folder.
function(tarsel_layer target name)
  cmake_parse_arguments(L "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${target} STATIC ${L_SOURCES})
  set(root "${CMAKE_BINARY_DIR}/include_roots/${name}")
  if(NOT EXISTS "${root}/${name}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${name}" SYMBOLIC COPY_ON_ERROR)
  endif()
  target_include_directories(${target} PUBLIC "${root}")
  target_link_libraries(${target} PUBLIC ${L_LINKS})
  target_compile_options(${target} PRIVATE ${TARSEL_WARNINGS})
endfunction()

# The solver, the rater and their cross-check do most of the tests' computing:
# they keep -O2 where the sanitizer build compiles everything else at -O1.
function(tarsel_hot_code target)
  if(TARSEL_SANITIZE)
    target_compile_options(${target} PRIVATE -O2)
  endif()
endfunction()

# Warnings for every target Pounce builds itself, set per target (imported packages keep theirs).
# Walks the directory tree after it has been read, so a new library or test gets them unasked.
set(POUNCE_WARNINGS -Wall -Wextra -Wshadow)
if(POUNCE_WERROR)
  list(APPEND POUNCE_WARNINGS -Werror)
endif()
# GCC 12 reports -Wrestrict on std::string concatenation at -O2 and above where no overlap can
# occur (GCC bug 105329, mended in GCC 13); it stops a Release build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND POUNCE_WARNINGS -Wno-restrict)
endif()
# Clang (the web page's compiler) warns of | and & between bools, which the engine's branchless
# tests join on purpose; GCC has no such warning.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  list(APPEND POUNCE_WARNINGS -Wno-bitwise-instead-of-logical)
endif()

function(pounce_set_warnings dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      target_compile_options(${target} PRIVATE ${POUNCE_WARNINGS})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    pounce_set_warnings(${subdir})
  endforeach()
endfunction()

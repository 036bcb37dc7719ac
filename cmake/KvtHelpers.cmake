# The settings every target of ours is built with, in one place: the warnings,
# Qt's stricter definitions and the sanitizers. Each target links kvt_config
# privately (kvt_add_library and kvt_add_qtest do it), so the settings reach
# our own sources only, never Qt's headers or a library we merely use; the
# check at the end of the top-level CMakeLists.txt names any target that does not.
add_library(kvt_config INTERFACE)
target_compile_options(kvt_config INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter
  -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual
  $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)
# No silent conversion between bytes and text: the data files are GBK, and
# bytes taken for UTF-8 text would pass unnoticed (a string literal still
# makes a QString). Nor an URL made from any string, nor a narrowing argument
# in a signal connection.
target_compile_definitions(kvt_config INTERFACE
  QT_RESTRICTED_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY QT_NO_URL_CAST_FROM_STRING
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_NO_FOREACH)
if(KVT_WERROR)
  target_compile_options(kvt_config INTERFACE -Werror)
endif()
if(KVT_SANITIZE)
  target_compile_options(kvt_config INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(kvt_config INTERFACE -fsanitize=address,undefined)
endif()

# Names every library and program of the tree below dir that does not link
# kvt_config, and stops the configuration there.
function(kvt_check_config dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      get_target_property(libs ${t} LINK_LIBRARIES)
      if(NOT "kvt_config" IN_LIST libs)
        message(FATAL_ERROR "${t} (${dir}) does not link kvt_config, the project's build settings")
      endif()
    endif()
  endforeach()
  get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(child ${children})
    kvt_check_config(${child})
  endforeach()
endfunction()

# Whether any of the targets after `out` is `lib` or links it through the
# links the libraries pass on (those of kvt_add_library's LIBS).
function(kvt_links_to out lib)
  set(queue ${ARGN})
  set(seen "")
  while(queue)
    list(POP_FRONT queue t)
    if(t STREQUAL lib)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(NOT TARGET ${t} OR t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(deps ${t} INTERFACE_LINK_LIBRARIES)
    if(deps)
      list(APPEND queue ${deps})
    endif()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# A Qt Test program registered with CTest. Every test runs on the offscreen
# platform with a temporary HOME so nothing touches the developer's desktop,
# with LeakSanitizer on (tests/lsan.supp holds what Qt itself leaks), and, when
# it links the form kit, with the kit's timers held (tests/support/HeldTimers.cpp):
# they tick only when the test ticks them.
function(kvt_add_qtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  # Tests find their helpers and fixtures in the source tree (the libraries
  # of the lower layers do not offer it).
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE kvt_config Qt6::Test ${T_LIBS})
  kvt_links_to(forms kvt_forms ${T_LIBS})
  if(forms)
    target_link_libraries(${name} PRIVATE kvt_heldtimers)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;HOME=${CMAKE_BINARY_DIR}/testhome;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/testhome/run;LANG=C.UTF-8"
    TIMEOUT 300)
endfunction()

# Adds every sub-folder that has a CMakeLists.txt and was not added yet, so
# areas can be added without touching their parent.
function(kvt_add_child_dirs dir)
  file(GLOB children LIST_DIRECTORIES true ${dir}/*)
  list(SORT children)
  get_property(added DIRECTORY PROPERTY SUBDIRECTORIES)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt AND NOT child IN_LIST added)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# The libraries that link Qt Core alone (platform/, common/, database/ and
# app/core/) find their headers through an include root of their own, which
# holds those folders only: an include of the form kit, of a window or of
# anything else outside them fails to compile there, in them and in every
# header they include. A header of Qt's GUI or widget modules fails too: every
# one of them defines a name that cmake/QtCoreOnly.h, force-included into
# those libraries, poisons. (Qt Core's include root also reaches
# <QtGui/...>, so leaving Qt's GUI libraries unlinked does not stop that.)
set(KVT_CORE_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/core-include)
set(KVT_CORE_FOLDERS platform common database app/core)
foreach(folder ${KVT_CORE_FOLDERS})
  if(NOT IS_SYMLINK ${KVT_CORE_INCLUDE_ROOT}/${folder})
    get_filename_component(parent ${KVT_CORE_INCLUDE_ROOT}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${KVT_CORE_INCLUDE_ROOT}/${folder} SYMBOLIC)
  endif()
endforeach()

# Gives target the include root above instead of the source tree, and the
# poisoned names. Its programs and tests reach the source tree on their own.
function(kvt_core_only target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${KVT_CORE_INCLUDE_ROOT})
    return()
  endif()
  target_include_directories(${target} PUBLIC ${KVT_CORE_INCLUDE_ROOT})
  target_compile_options(${target} PRIVATE -include ${PROJECT_SOURCE_DIR}/cmake/QtCoreOnly.h)
endfunction()

# A static library of every .cpp under dir (minus EXCLUDE); an interface
# library while the folder holds headers only, so areas can grow file by file.
# CORE_ONLY: a library that links Qt Core alone (kvt_core_only above); its
# headers are also compiled together once in a source of their own, so that
# a header no source of the library includes is held to the same rule.
function(kvt_add_library name dir)
  cmake_parse_arguments(L "CORE_ONLY" "" "EXCLUDE;LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${dir}/*.h)
  foreach(ex ${L_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "${ex}")
    list(FILTER hdrs EXCLUDE REGEX "${ex}")
  endforeach()
  if(L_CORE_ONLY AND srcs)
    set(all ${CMAKE_CURRENT_BINARY_DIR}/${name}_headers.cpp)
    set(text "// Generated: every header of ${name}, held to the rule of its include root.\n")
    foreach(h ${hdrs})
      file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${h})
      string(APPEND text "#include \"${rel}\"\n")
    endforeach()
    file(CONFIGURE OUTPUT ${all} CONTENT "${text}")
    list(APPEND srcs ${all})
  endif()
  if(srcs)
    add_library(${name} STATIC ${srcs} ${hdrs})
    if(NOT L_CORE_ONLY)
      target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    endif()
    target_link_libraries(${name} PUBLIC ${L_LIBS} PRIVATE kvt_config)
  else()
    add_library(${name} INTERFACE)
    if(NOT L_CORE_ONLY)
      target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    endif()
    target_link_libraries(${name} INTERFACE ${L_LIBS})
  endif()
  if(L_CORE_ONLY)
    kvt_core_only(${name})
  endif()
endfunction()

# The name the tests of the calling folder start with: its path below tests/,
# which mirrors the source folder it tests, with _ for / (tests/app/core:
# app_core), so that names stay unique and tell where a test lives.
function(kvt_test_prefix out)
  file(RELATIVE_PATH area ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" area "${area}")
  set(${out} ${area} PARENT_SCOPE)
endfunction()

# One test program per tst_*.cpp of the calling folder, each linking LIBS,
# named <prefix>_<file> (kvt_test_prefix).
function(kvt_add_qtests_here)
  cmake_parse_arguments(G "" "" "LIBS" ${ARGN})
  kvt_test_prefix(area)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(src ${tests})
    get_filename_component(name ${src} NAME_WE)
    kvt_add_qtest(${area}_${name} SOURCES ${src} LIBS ${G_LIBS})
  endforeach()
endfunction()

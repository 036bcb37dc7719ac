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

# The environment every test runs in, on the Qt platform given (offscreen,
# or xcb on a private X server), as a list for the tests' ENVIRONMENT: a
# temporary HOME and runtime folder, so that nothing touches the developer's
# desktop, UTF-8 texts, and the sanitizers' options, LeakSanitizer on
# (tests/lsan.supp holds what Qt itself leaks).
function(kvt_test_environment out platform)
  set(${out}
    "QT_QPA_PLATFORM=${platform}"
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    "HOME=${CMAKE_BINARY_DIR}/testhome"
    "XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/testhome/run"
    "LANG=C.UTF-8"
    PARENT_SCOPE)
endfunction()

# The web engine's tests: the engine may still write into a profile folder
# after a test has removed its program folder, so their temporary folders go
# into the build tree, in a folder of the area's own that a fixture empties
# before each run, and nothing piles up in the system's temporary folder.
# Sets `out` to that folder.
function(kvt_web_tests_folder area name out)
  set(folder ${CMAKE_BINARY_DIR}/testtmp/${name})
  add_test(NAME ${area}_temporary_folder
    COMMAND sh -c "rm -rf \"$1\" && mkdir -p \"$1\"" sh ${folder})
  set_tests_properties(${area}_temporary_folder PROPERTIES FIXTURES_SETUP ${area}_tmp)
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

# A web engine's test of the area whose folder kvt_web_tests_folder made. The
# engine runs without its sandbox, which needs a user other than root. The
# time limit is only a guard against a hang: every wait is for a signal or a
# request, and the engine's processes take their time on a small loaded
# machine.
function(kvt_web_test test area folder)
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
    "QTWEBENGINE_DISABLE_SANDBOX=1" "TMPDIR=${folder}")
  set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED ${area}_tmp)
  set_property(TEST ${test} PROPERTY TIMEOUT 1200)
endfunction()

# A Qt Test program registered with CTest. Every test runs on the offscreen
# platform in the tests' environment (kvt_test_environment), and, when it
# links the form kit, with the kit's timers held (tests/support/HeldTimers.cpp):
# they tick only when the test ticks them.
function(kvt_add_qtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  qt_add_executable(${name} ${T_SOURCES})
  # Tests find their helpers and fixtures in the source tree (the libraries
  # of the lower layers do not offer it).
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE kvt_config Qt6::Test ${T_LIBS})
  kvt_links_to(forms kvt_forms ${T_LIBS})
  if(forms)
    target_link_libraries(${name} PRIVATE kvt_heldtimers)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  kvt_test_environment(environment offscreen)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 300)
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

# Each library offers its headers through an include root of its own, which
# holds links to the headers its CMakeLists.txt lists and nothing else, kept
# at their place in the tree ("forms/Label.h"). A library compiles against
# its own root and the roots of the libraries it links, so an include of a
# library it does not link fails to compile, in it and in every header it
# includes. Programs, tests and tools reach the source tree as a whole.
function(kvt_offer_headers target)
  get_target_property(type ${target} TYPE)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  foreach(file ${ARGN})
    if(NOT file MATCHES "\\.h$")
      continue()
    endif()
    get_filename_component(path ${file} ABSOLUTE)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${path})
    get_filename_component(parent ${root}/${rel} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${path} ${root}/${rel} SYMBOLIC)
  endforeach()
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
  # Where the layering probes (tests/layers) find what the library offers.
  set_property(TARGET ${target} PROPERTY KVT_HEADER_ROOT ${root})
endfunction()

# The libraries that link Qt Core alone (profile/, platform/, common/,
# database/ and app/core/) also refuse every header of Qt's GUI and widget
# modules: each of them defines a name that cmake/QtCoreOnly.h, force-included
# into those libraries, poisons. (Qt Core's include root also reaches
# <QtGui/...>, so leaving Qt's GUI libraries unlinked does not stop that.)
# Their headers are compiled together once in a source of their own, so that
# a header no source of the library includes is held to the same rule.
function(kvt_core_only target)
  target_compile_options(${target} PRIVATE -include ${PROJECT_SOURCE_DIR}/cmake/QtCoreOnly.h)
  set(text "// Generated: every header of ${target}, held to the rule of its include root.\n")
  foreach(file ${ARGN})
    if(file MATCHES "\\.h$")
      get_filename_component(path ${file} ABSOLUTE)
      file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${path})
      string(APPEND text "#include \"${rel}\"\n")
    endif()
  endforeach()
  set(all ${CMAKE_CURRENT_BINARY_DIR}/${target}_headers.cpp)
  file(CONFIGURE OUTPUT ${all} CONTENT "${text}")
  target_sources(${target} PRIVATE ${all})
endfunction()

# kvt_add_library(<name> <STATIC|OBJECT|SHARED> SOURCES <file>... [LIBS <lib>...] [CORE_ONLY])
#
# A library of the listed sources and headers (paths relative to the calling
# folder), which offers those headers (kvt_offer_headers) and passes LIBS on
# to what links it. CORE_ONLY: a library that links Qt Core alone (kvt_core_only).
function(kvt_add_library name kind)
  cmake_parse_arguments(L "CORE_ONLY" "" "SOURCES;LIBS" ${ARGN})
  qt_add_library(${name} ${kind} ${L_SOURCES})
  kvt_offer_headers(${name} ${L_SOURCES})
  target_link_libraries(${name} PUBLIC ${L_LIBS} PRIVATE kvt_config)
  if(L_CORE_ONLY)
    kvt_core_only(${name} ${L_SOURCES})
  endif()
endfunction()

# The layers every program links (profile/, platform/, common/ and forms/)
# are one shared library, kvt_kit (kit/CMakeLists.txt). kvt_add_kit_layer
# makes a layer of it: its sources compile into <name>_objects, which only the
# kit links, and <name> is what the others link: the layer's headers, what
# the layer passes on, and the kit. In the fuzz build (KVT_FUZZ_ONLY) every
# layer is a static library of its own instead.
set(KVT_KIT_LAYERS "" CACHE INTERNAL "The layers of the shared library kvt_kit")
function(kvt_add_kit_layer name)
  cmake_parse_arguments(L "CORE_ONLY" "" "SOURCES;LIBS" ${ARGN})
  set(core "")
  if(L_CORE_ONLY)
    set(core CORE_ONLY)
  endif()
  if(KVT_FUZZ_ONLY)
    kvt_add_library(${name} STATIC SOURCES ${L_SOURCES} LIBS ${L_LIBS} kvt_kit_export ${core})
    set(KVT_LAYER_TARGET ${name} PARENT_SCOPE)
    return()
  endif()
  # The layers below, as their objects' usage only: the kit holds their objects.
  set(libs "")
  foreach(lib ${L_LIBS})
    if(lib IN_LIST KVT_KIT_LAYERS)
      list(APPEND libs ${lib}_objects)
    else()
      list(APPEND libs ${lib})
    endif()
  endforeach()
  kvt_add_library(${name}_objects OBJECT SOURCES ${L_SOURCES} LIBS ${libs} kvt_kit_export ${core})
  # The layer's sources are the kit's own: they export what they mark.
  target_compile_definitions(${name}_objects PRIVATE KVT_KIT_BUILDING)
  set_target_properties(${name}_objects PROPERTIES POSITION_INDEPENDENT_CODE ON)
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${name}_objects kvt_kit)
  get_target_property(root ${name}_objects KVT_HEADER_ROOT)
  set_property(TARGET ${name} PROPERTY KVT_HEADER_ROOT ${root})
  set(KVT_KIT_LAYERS ${KVT_KIT_LAYERS} ${name} CACHE INTERNAL "The layers of the shared library kvt_kit")
  set(KVT_LAYER_TARGET ${name}_objects PARENT_SCOPE)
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

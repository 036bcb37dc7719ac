# Warnings and sanitizers apply to every target of the project, not to Qt's headers.
function(kvt_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter
    $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)
  if(KVT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(KVT_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# Sources of a folder: every .cpp below it except those named in EXCLUDE.
function(kvt_glob_sources out dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# A Qt Test program registered with CTest. Every test runs on the offscreen
# platform with a temporary HOME so nothing touches the developer's desktop,
# and with the form kit's timers held (tests/support/HeldTimers.cpp): they
# tick only when the test ticks them. A CORE_ONLY test links no form kit, so
# there are no timers to hold and nothing of Qt beyond Core and Test.
function(kvt_add_qtest name)
  cmake_parse_arguments(T "CORE_ONLY" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  if(NOT T_CORE_ONLY)
    target_link_libraries(${name} PRIVATE kvt_heldtimers)
  endif()
  kvt_target_defaults(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;HOME=${CMAKE_BINARY_DIR}/testhome;XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/testhome/run;LANG=C.UTF-8"
    TIMEOUT 300)
endfunction()

# Adds every sub-folder that has a CMakeLists.txt, so areas can be added without
# touching their parent.
function(kvt_add_child_dirs dir)
  file(GLOB children LIST_DIRECTORIES true ${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# A static library of every .cpp under dir (minus EXCLUDE); an interface
# library while the folder holds headers only, so areas can grow file by file.
function(kvt_add_library name dir)
  cmake_parse_arguments(L "" "" "EXCLUDE;LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${dir}/*.h)
  foreach(ex ${L_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "${ex}")
    list(FILTER hdrs EXCLUDE REGEX "${ex}")
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs} ${hdrs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${L_LIBS})
    kvt_target_defaults(${name})
    if(KVT_SANITIZE)
      target_link_options(${name} INTERFACE -fsanitize=address,undefined)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${L_LIBS})
  endif()
endfunction()

# One test program per tst_*.cpp of the calling folder, each linking LIBS
# (CORE_ONLY as for kvt_add_qtest).
function(kvt_add_qtests_here)
  cmake_parse_arguments(G "CORE_ONLY" "" "LIBS" ${ARGN})
  set(core_only)
  if(G_CORE_ONLY)
    set(core_only CORE_ONLY)
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(src ${tests})
    get_filename_component(name ${src} NAME_WE)
    get_filename_component(area ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    kvt_add_qtest(${area}_${name} ${core_only} SOURCES ${src} LIBS ${G_LIBS})
  endforeach()
endfunction()

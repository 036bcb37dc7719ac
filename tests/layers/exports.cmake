# What the programs and the kit export, read from the built files:
#   cmake -DNM=<nm> -DKIT=<libkvt_kit.so> -DPROGRAMS=<program;...>
#         -DENGINE_PROCESS=<KVTwebProcess> -P exports.cmake
# - a program exports no symbol of ours (it links the kit and exports
#   nothing itself); what the toolchain, the C++ library and Qt's inline
#   code leave in its dynamic table is not ours;
# - the program of the web engine's processes exports localtime and
#   localtime_r, which the engine's library calls in place of the C
#   library's (a sandboxed process cannot read the time zone), and nothing
#   else of ours;
# - the kit exports what it marks (IniFile::read) and hides what it does not (the
#   profile layer's parsing steps, which it must hold, or hiding them proves
#   nothing);
# - every symbol the kit uses is found in the libraries it names, as
#   --no-undefined demanded when it was linked.
# The names file defines in its dynamic table (TABLE -D), or in its whole
# symbol table, the hidden ones too (TABLE empty).
function(defined_symbols out file table)
  execute_process(COMMAND ${NM} ${table} --defined-only -C --format=posix ${file}
    OUTPUT_VARIABLE text RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${file}")
  endif()
  string(REPLACE "\n" ";" lines "${text}")
  set(names "")
  foreach(line ${lines})
    # "name type value size": the name is all before the type letter.
    if(line MATCHES "^(.*) [A-Za-z] [0-9a-f]*( [0-9a-f]*)?$")
      list(APPEND names "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

function(dynamic_symbols out file)
  defined_symbols(names ${file} -D)
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

set(not_ours "^(_edata|_end|__bss_start|_IO_stdin_used|__data_start|data_start|_init|_fini|__dso_handle)$"
  "^(typeinfo|typeinfo name|vtable|VTT|guard variable) for (Q|std::|__gnu)"
  "^(typeinfo|typeinfo name) for (void|bool|char|int|long|unsigned|short|float|double)[ (*)]*$"
  "^(Q[A-Za-z0-9_]*|std|__gnu_cxx|__cxxabiv1)::" "^(operator|q[A-Z_])" "^__(asan|ubsan|lsan|sanitizer)_")
set(failures "")
foreach(program ${PROGRAMS})
  dynamic_symbols(names ${program})
  foreach(name ${names})
    set(foreign FALSE)
    foreach(pattern ${not_ours})
      if(name MATCHES "${pattern}")
        set(foreign TRUE)
      endif()
    endforeach()
    if(NOT foreign)
      string(APPEND failures "  ${program} exports ${name}\n")
    endif()
  endforeach()
endforeach()

dynamic_symbols(names ${ENGINE_PROCESS})
set(proxies "")
foreach(name ${names})
  if(name MATCHES "^(localtime|localtime_r)$")
    list(APPEND proxies ${name})
    continue()
  endif()
  set(foreign FALSE)
  foreach(pattern ${not_ours})
    if(name MATCHES "${pattern}")
      set(foreign TRUE)
    endif()
  endforeach()
  if(NOT foreign)
    string(APPEND failures "  ${ENGINE_PROCESS} exports ${name}\n")
  endif()
endforeach()
list(SORT proxies)
if(NOT proxies STREQUAL "localtime;localtime_r")
  string(APPEND failures "  ${ENGINE_PROCESS} exports [${proxies}] of localtime and localtime_r\n")
endif()

dynamic_symbols(kit ${KIT})
set(readIni FALSE)
foreach(name ${kit})
  if(name MATCHES "^IniFile::read\\(")
    set(readIni TRUE)
  endif()
  if(name MATCHES "^ProfileSyntax::")
    string(APPEND failures "  the kit exports ${name}, which it does not mark\n")
  endif()
endforeach()
if(NOT readIni)
  string(APPEND failures "  the kit does not export IniFile::read\n")
endif()
# The parsing steps it hides are there: a step that two of the profile
# layer's sources share, so it is no inline copy that might be gone.
defined_symbols(held ${KIT} "")
list(FILTER held INCLUDE REGEX "^ProfileSyntax::headerName\\(")
if(NOT held)
  string(APPEND failures "  the kit holds no ProfileSyntax::headerName, whose hiding is checked\n")
endif()

# The dynamic loader resolves every symbol of the kit against its own
# dependencies: ldd -r names each one it cannot find, once it has read them.
execute_process(COMMAND ldd -r ${KIT} OUTPUT_VARIABLE ldd ERROR_VARIABLE ldd_errors RESULT_VARIABLE ldd_rc)
if(NOT ldd_rc EQUAL 0 OR NOT ldd MATCHES "libQt6Core\\.so")
  string(APPEND failures "  ldd -r could not read the kit's dependencies:\n${ldd}${ldd_errors}\n")
elseif("${ldd}${ldd_errors}" MATCHES "undefined symbol: ([^ \t\n]*)")
  string(APPEND failures "  the kit leaves ${CMAKE_MATCH_1} undefined\n")
endif()

if(failures)
  message(FATAL_ERROR "Exports:\n${failures}")
endif()
message(STATUS "The programs export nothing of ours; the kit exports what it marks and resolves all it uses")

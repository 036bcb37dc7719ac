# Which built files hold the code of a library, read from their full symbol
# tables (hidden and local symbols too, not only what they export):
#   cmake -DNM=<nm> -DSYMBOLS=<regex> -DHOLDERS=<file;...> -DOTHERS=<file;...> -P holders.cmake
# Each file of HOLDERS defines a symbol whose demangled name matches SYMBOLS
# (so that a rename cannot make the check pass by matching nothing); no file
# of OTHERS defines one. Brackets in the names read as parentheses.
function(defined_symbols out file)
  execute_process(COMMAND ${NM} -C --defined-only --format=posix ${file}
    OUTPUT_VARIABLE text RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${file}")
  endif()
  # An unbalanced bracket in a name ("operator[]", an array type) would
  # hold the list's items together.
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(names "")
  foreach(line ${lines})
    # "name type value size": the name is all before the type letter.
    if(line MATCHES "^(.*) [A-Za-z] [0-9a-f]*( [0-9a-f]*)?$")
      set(name "${CMAKE_MATCH_1}")
      if(name MATCHES "${SYMBOLS}")
        list(APPEND names "${name}")
      endif()
    endif()
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

set(failures "")
foreach(file ${HOLDERS})
  defined_symbols(names ${file})
  if(NOT names)
    string(APPEND failures "  ${file} holds nothing that matches ${SYMBOLS}\n")
  endif()
endforeach()
foreach(file ${OTHERS})
  defined_symbols(names ${file})
  foreach(name ${names})
    string(APPEND failures "  ${file} holds ${name}\n")
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "Holders of ${SYMBOLS}:\n${failures}")
endif()
message(STATUS "${SYMBOLS}: held by ${HOLDERS}, by none of ${OTHERS}")

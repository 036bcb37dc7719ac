# Compiles one include with the command that the build uses for SOURCE (from
# COMMANDS, the build's compile_commands.json), as PROBE, and checks what the
# compiler makes of it:
#   EXPECT=allowed   it compiles;
#   EXPECT=missing   the header itself is not found there;
#   EXPECT=poisoned  the header is found, and it uses a name that
#                    cmake/QtCoreOnly.h poisons;
#   EXPECT=refused   it fails with a message that matches REFUSAL.
#   cmake -DCOMMANDS=... -DSOURCE=... -DINCLUDE="<QWidget>" -DEXPECT=missing -DPROBE=...
#         -DWITNESS=... -DROOTS=... -P include-probe.cmake
# A refusal proves nothing when the header has gone: then every include of
# it fails, and would fail for the wrong reason. So for missing and poisoned
# the header must be where the library that offers it offers it (ROOTS, its
# include folders; a header of ours also in the source tree, TREE, with the
# library's copy a link to it), and WITNESS, a source that may include it,
# must compile it.
# Optional: DEFINE, a macro (NAME or NAME=VALUE) defined for the probe alone.
cmake_minimum_required(VERSION 3.25)

# The compile command of source without its output, its dependency file and
# its source, and the folder it runs in.
function(compile_command source out_args out_directory)
  string(FIND "${all}" "\"file\": \"${source}\"" at)
  if(at LESS 0)
    message(FATAL_ERROR "${source} is not compiled by this build")
  endif()
  # The entry around it: the last "{" before and the first "}" after.
  string(SUBSTRING "${all}" 0 ${at} before)
  string(FIND "${before}" "{" start REVERSE)
  string(SUBSTRING "${all}" ${at} -1 after)
  string(FIND "${after}" "}" length)
  math(EXPR length "${at} - ${start} + ${length} + 1")
  string(SUBSTRING "${all}" ${start} ${length} entry)
  string(JSON command GET "${entry}" command)
  string(JSON directory GET "${entry}" directory)

  separate_arguments(words UNIX_COMMAND "${command}")
  set(args "")
  set(skip FALSE)
  foreach(word ${words})
    if(skip)
      set(skip FALSE)
    elseif(word MATCHES "^-(o|c|MT|MF)$")
      set(skip TRUE)
    elseif(NOT word STREQUAL "-MD")
      list(APPEND args "${word}")
    endif()
  endforeach()
  if(DEFINE)
    list(APPEND args "-D${DEFINE}")
  endif()
  set(${out_args} "${args}" PARENT_SCOPE)
  set(${out_directory} "${directory}" PARENT_SCOPE)
endfunction()

# Compiles the probe's include with source's command: the compiler's result
# and what it said.
function(compile_include source probe out_result out_text)
  compile_command(${source} args directory)
  file(WRITE ${probe} "#include ${INCLUDE}\n")
  execute_process(COMMAND ${args} -fsyntax-only ${probe}
    WORKING_DIRECTORY ${directory} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${out_result} "${result}" PARENT_SCOPE)
  set(${out_text} "${out}" PARENT_SCOPE)
endfunction()

file(READ ${COMMANDS} all)

# The header as the include names it: "forms/Label.h" or <QWidget>.
string(REGEX REPLACE "^[\"<](.*)[\">]$" "\\1" header "${INCLUDE}")
string(REGEX REPLACE "([][+.*?()^$|\\\\])" "\\\\\\1" header_pattern "${header}")

if(EXPECT MATCHES "^(missing|poisoned)$")
  if(NOT ROOTS OR NOT WITNESS)
    message(FATAL_ERROR "A ${EXPECT} probe needs the folders that offer ${header} (ROOTS) and a source that may include it (WITNESS)")
  endif()
  set(offered "")
  foreach(root ${ROOTS})
    if(EXISTS ${root}/${header} AND NOT IS_DIRECTORY ${root}/${header})
      set(offered ${root}/${header})
      break()
    endif()
  endforeach()
  if(NOT offered)
    message(FATAL_ERROR "${header} is not in the include folders of the library that offers it: ${ROOTS}")
  endif()
  if(TREE)
    if(NOT EXISTS ${TREE}/${header})
      message(FATAL_ERROR "${header} is not in the source tree ${TREE}")
    endif()
    file(REAL_PATH ${offered} offered_file)
    file(REAL_PATH ${TREE}/${header} tree_file)
    if(NOT offered_file STREQUAL tree_file)
      message(FATAL_ERROR "${offered} is not ${TREE}/${header} but ${offered_file}")
    endif()
  endif()
  compile_include(${WITNESS} ${PROBE}.witness.cpp result out)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${WITNESS}, which may include it, refuses #include ${INCLUDE} too:\n${out}")
  endif()
endif()

compile_include(${SOURCE} ${PROBE} result out)
set(not_found "(${header_pattern}: No such file or directory|'${header_pattern}' file not found)")
if(EXPECT STREQUAL "allowed")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${SOURCE}'s compile command refuses #include ${INCLUDE}:\n${out}")
  endif()
  message(STATUS "compiles: #include ${INCLUDE}")
  return()
endif()
if(result EQUAL 0)
  message(FATAL_ERROR "${SOURCE}'s compile command takes #include ${INCLUDE}")
endif()
if(EXPECT STREQUAL "missing")
  if(NOT out MATCHES "${not_found}")
    message(FATAL_ERROR "#include ${INCLUDE} failed for another reason than the header not being found:\n${out}")
  endif()
elseif(EXPECT STREQUAL "poisoned")
  if(NOT out MATCHES "poisoned" OR out MATCHES "No such file or directory|file not found")
    message(FATAL_ERROR "#include ${INCLUDE} failed for another reason than a poisoned name:\n${out}")
  endif()
elseif(EXPECT STREQUAL "refused" AND REFUSAL)
  if(NOT out MATCHES "${REFUSAL}")
    message(FATAL_ERROR "#include ${INCLUDE} failed for another reason:\n${out}")
  endif()
else()
  message(FATAL_ERROR "EXPECT=${EXPECT}: allowed, missing, poisoned, or refused with the REFUSAL it must match")
endif()
message(STATUS "refused as it must be (${EXPECT}): #include ${INCLUDE}")

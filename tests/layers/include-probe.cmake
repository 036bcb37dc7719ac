# Compiles one include with the command that the build uses for SOURCE (from
# COMMANDS, the build's compile_commands.json), as PROBE, and checks that the
# compiler refuses it (EXPECT=refused: the header is not found, or it uses a
# poisoned name) or takes it (EXPECT=allowed).
#   cmake -DCOMMANDS=... -DSOURCE=... -DINCLUDE="<QWidget>" -DEXPECT=refused -DPROBE=... -P include-probe.cmake
# Optional: DEFINE, a macro (NAME or NAME=VALUE) defined for the probe alone;
# REFUSAL, the pattern of the compiler's message that a refusal must match
# instead of the missing or poisoned header.

file(READ ${COMMANDS} all)
string(FIND "${all}" "\"file\": \"${SOURCE}\"" at)
if(at LESS 0)
  message(FATAL_ERROR "${SOURCE} is not compiled by this build")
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

# The command without its output, its dependency file and its source.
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

file(WRITE ${PROBE} "#include ${INCLUDE}\n")
execute_process(COMMAND ${args} -fsyntax-only ${PROBE}
  WORKING_DIRECTORY ${directory} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)

set(refusal "No such file or directory|file not found|poisoned")
if(REFUSAL)
  set(refusal "${REFUSAL}")
endif()
if(EXPECT STREQUAL "refused")
  if(result EQUAL 0)
    message(FATAL_ERROR "${SOURCE}'s compile command takes #include ${INCLUDE}")
  endif()
  if(NOT out MATCHES "${refusal}")
    message(FATAL_ERROR "#include ${INCLUDE} failed for another reason:\n${out}")
  endif()
  message(STATUS "refused as it must be: #include ${INCLUDE}")
else()
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${SOURCE}'s compile command refuses #include ${INCLUDE}:\n${out}")
  endif()
  message(STATUS "compiles: #include ${INCLUDE}")
endif()

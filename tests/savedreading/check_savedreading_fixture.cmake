# Runs hexaloom_savedreading and compares its file with a committed fixture.
# -DTOOL=... -DEXPECTED=... -DOUT=... -DARGS=arg|arg|...
string(REPLACE "|" ";" tool_args "${ARGS}")
get_filename_component(out_dir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${out_dir}")
file(REMOVE "${OUT}")
execute_process(COMMAND "${TOOL}" "${OUT}" ${tool_args} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "hexaloom_savedreading failed (${rc})")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${EXPECTED}" "${OUT}" RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${OUT} differs from ${EXPECTED}")
endif()

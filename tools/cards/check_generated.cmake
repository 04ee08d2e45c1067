# cmake -DPYTHON=.. -DSCRIPT=.. -DMADE=.. -DCOMMITTED=.. -P check_generated.cmake
execute_process(COMMAND ${PYTHON} ${SCRIPT} ${MADE} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} failed (${rc})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${MADE} ${COMMITTED} RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "${COMMITTED} is not what ${SCRIPT} writes: run the script and commit its output")
endif()

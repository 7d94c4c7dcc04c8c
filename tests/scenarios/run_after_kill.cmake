# Runs a script that ends by killing the phone, then the script named on its "# then:" line on the same
# phone, as a user would start the simulator again on the same --data folder.
#   cmake -DSIMULATOR=... -DPHONE=folder -DFIRST=script -DSECOND=script "-DOPTIONS=..." -P run_after_kill.cmake
file(REMOVE_RECURSE ${PHONE})
file(MAKE_DIRECTORY ${PHONE})
foreach(script IN ITEMS ${FIRST} ${SECOND})
  execute_process(COMMAND ${SIMULATOR} --headless ${OPTIONS} --data ${PHONE} --script ${script}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${script} ended with ${status}")
  endif()
endforeach()

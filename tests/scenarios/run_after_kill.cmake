# Runs a script that ends by killing the phone, then the script named on its "# then:" line on the same
# phone, as a user would start the simulator again on the same --data folder. In between, every program
# the killed phone started (the media player) must have ended within a few seconds.
#   cmake -DSIMULATOR=... -DPHONE=folder -DFIRST=script -DSECOND=script "-DOPTIONS=..." -P run_after_kill.cmake
set(survivor_checks 50)
set(survivor_pause 0.1)

# Sets `survivor` to the process ids of the programs whose command line names a file of the phone (not
# this script, whose command line names the folder alone).
function(find_survivor)
  execute_process(COMMAND pgrep -f -- ${PHONE}/ OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(survivor "${found}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${PHONE})
file(MAKE_DIRECTORY ${PHONE})
foreach(script IN ITEMS ${FIRST} ${SECOND})
  execute_process(COMMAND ${SIMULATOR} --headless ${OPTIONS} --data ${PHONE} --script ${script}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${script} ended with ${status}")
  endif()
  foreach(check RANGE ${survivor_checks})
    find_survivor()
    if(NOT survivor)
      break()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep ${survivor_pause})
  endforeach()
  if(survivor)
    message(FATAL_ERROR "${script}: process ${survivor} outlived the phone")
  endif()
endforeach()

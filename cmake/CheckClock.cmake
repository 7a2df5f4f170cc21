# Fails when a file of src/ reads the system's date or time of day anywhere but in the program's clock
# (model/orologio.cpp), which the tests fix: a result, a file or a picture that took "now" from the
# system would change with the day the program runs. Elapsed time is measured with monotonic timers
# (QElapsedTimer, std::chrono::steady_clock), which this check leaves alone. Run by ctest (test
# "clock"): cmake -DSRC=<src> -P this file.
set(clock_file "model/orologio.cpp")
# What reads the wall clock: Qt's "current" calls, the C and C++ library clocks (libstdc++'s
# high_resolution_clock is the system clock), and the compiler's build date.
set(readings
  "QDateTime::currentDateTime"
  "QDateTime::currentM?S[ec]*SinceEpoch"
  "QDate::currentDate"
  "QTime::currentTime"
  "system_clock"
  "high_resolution_clock"
  "utc_clock"
  "std::time[ \t]*\\("
  "(^|[^A-Za-z0-9_:.>])time[ \t]*\\([ \t]*(nullptr|NULL|0)?[ \t]*\\)"
  "gettimeofday"
  "CLOCK_REALTIME"
  "localtime"
  "gmtime"
  "__DATE__"
  "__TIME__")
string(JOIN "|" pattern ${readings})

file(GLOB_RECURSE files RELATIVE "${SRC}" "${SRC}/*.cpp" "${SRC}/*.h")
list(SORT files)
set(faults 0)
foreach(f IN LISTS files)
  if(f STREQUAL clock_file)
    continue()
  endif()
  file(STRINGS "${SRC}/${f}" lines REGEX "${pattern}")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    message("${f}: reads the system clock: ${line}")
    math(EXPR faults "${faults} + 1")
  endforeach()
endforeach()
list(LENGTH files count)
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} readings of the system clock outside model/orologio.cpp (${count} files checked)")
endif()
message("no reading of the system clock outside model/orologio.cpp (${count} files checked)")

# The committed font files are checked against their generator where Debian's
# Python with fontTools is at hand; building the program never needs Python.
set(VEXA_FONTGEN_PYTHON /usr/bin/python3 CACHE FILEPATH "Python interpreter with fontTools for the font generator")
set(VEXA_FONTGEN_CHECK ${CMAKE_CURRENT_LIST_DIR}/check_fonts.py)

foreach(check reproduce contents)
  add_test(NAME FontGenerator.${check} COMMAND ${VEXA_FONTGEN_PYTHON} ${VEXA_FONTGEN_CHECK} ${check})
  # 77: the interpreter has no fontTools.
  set_tests_properties(FontGenerator.${check} PROPERTIES SKIP_RETURN_CODE 77)
  if(NOT EXISTS ${VEXA_FONTGEN_PYTHON})
    set_tests_properties(FontGenerator.${check} PROPERTIES DISABLED TRUE)
  endif()
endforeach()

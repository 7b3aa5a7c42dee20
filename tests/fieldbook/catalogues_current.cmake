# SPDX-License-Identifier: MIT
# Runs lupdate over the field book's sources into copies of its catalogues and fails when a
# copy differs from the catalogue in the tree: a text missing from a catalogue, or one that
# would be dropped because its source is not read; and when a catalogue in TRANSLATED (the
# Japanese one) leaves a text untranslated.
#   cmake -DLUPDATE=... -DSOURCES=a.cpp;b.cpp -DINCLUDE=dir -DTS_FILES=x.ts;y.ts
#         -DTRANSLATED=x.ts -DOPTIONS=... -DWORK=dir -P catalogues_current.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(copies)
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name "${ts}" NAME)
  file(COPY_FILE "${ts}" "${WORK}/${name}")
  list(APPEND copies "${WORK}/${name}")
endforeach()
execute_process(COMMAND "${LUPDATE}" ${OPTIONS} -I "${INCLUDE}" ${SOURCES} -ts ${copies}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${output}")
endif()
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name "${ts}" NAME)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${ts}" "${WORK}/${name}"
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${name} is not what lupdate makes of the sources; run "
                        "'cmake --build <build> --target update_translations' and fill in the "
                        "new texts. lupdate said:\n${output}")
  endif()
endforeach()
foreach(ts IN LISTS TRANSLATED)
  file(STRINGS "${ts}" untranslated REGEX "type=\"unfinished\"")
  list(LENGTH untranslated count)
  if(count GREATER 0)
    get_filename_component(name "${ts}" NAME)
    message(FATAL_ERROR "${name} leaves ${count} text(s) untranslated")
  endif()
endforeach()

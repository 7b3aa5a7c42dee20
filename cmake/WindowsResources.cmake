# SPDX-License-Identifier: MIT
# azimira_windows_resources(TARGET DESCRIPTION ICONS SVG... [MANIFEST FILE])
# Gives a Windows program its icons and its version information (cmake/windows_resources.rc.in):
# each SVG is drawn at the sizes Windows shows (16 to 256 pixels, with transparency; the
# largest kept as PNG, as Windows wants it) into one .ico, the first being the program's icon
# and the others there for the shell to name by index (PROGRAM.exe,1 for the second). The
# version is the project's; MANIFEST, when given, is built in as the program's manifest.
function(azimira_windows_resources target description)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "MANIFEST" "ICONS")
  find_program(AZIMIRA_RSVG_CONVERT rsvg-convert REQUIRED)
  find_program(AZIMIRA_ICOTOOL icotool REQUIRED)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}-resources)
  set(AZIMIRA_RESOURCE_ICONS)
  set(icons)
  set(number 1)
  foreach(svg IN LISTS arg_ICONS)
    get_filename_component(name ${svg} NAME_WE)
    set(ico ${dir}/${name}.ico)
    set(commands)
    set(pngs)
    foreach(size 16 20 24 32 40 48 64 256)
      list(APPEND commands COMMAND ${AZIMIRA_RSVG_CONVERT} --width=${size} --height=${size}
           --output=${dir}/${name}-${size}.png ${svg})
      if(size EQUAL 256)
        list(APPEND pngs --raw=${dir}/${name}-${size}.png)
      else()
        list(APPEND pngs ${dir}/${name}-${size}.png)
      endif()
    endforeach()
    add_custom_command(
      OUTPUT ${ico}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      ${commands}
      COMMAND ${AZIMIRA_ICOTOOL} --create --output=${ico} ${pngs}
      DEPENDS ${svg}
      COMMENT "Drawing the Windows icon ${name}.ico"
      VERBATIM)
    string(APPEND AZIMIRA_RESOURCE_ICONS "${number} ICON \"${ico}\"\n")
    list(APPEND icons ${ico})
    math(EXPR number "${number} + 1")
  endforeach()
  set(AZIMIRA_RESOURCE_MANIFEST)
  if(arg_MANIFEST)
    configure_file(${arg_MANIFEST} ${dir}/${target}.manifest @ONLY)
    set(AZIMIRA_RESOURCE_MANIFEST "1 24 \"${dir}/${target}.manifest\"")
  endif()
  set(AZIMIRA_RESOURCE_TARGET ${target})
  set(AZIMIRA_RESOURCE_DESCRIPTION ${description})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows_resources.rc.in ${dir}/${target}.rc @ONLY)
  set_source_files_properties(${dir}/${target}.rc PROPERTIES OBJECT_DEPENDS "${icons}")
  target_sources(${target} PRIVATE ${dir}/${target}.rc)
endfunction()

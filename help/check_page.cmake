# SPDX-License-Identifier: MIT
# Checks one copy of the help page:
#   cmake -DPAGE=<path of help.htm> [-DVERSION=<version>] -P check_page.cmake
# The page exists, declares UTF-8, names the program's version (when given) with no build
# placeholder left, every in-page link names an id of the page, every local file that the
# page or one of its style sheets refers to exists, and nothing refers to the network (the
# page must work offline).
cmake_policy(VERSION 3.25)
if(NOT DEFINED PAGE)
  message(FATAL_ERROR "PAGE not given")
endif()
if(NOT EXISTS "${PAGE}")
  message(FATAL_ERROR "help page missing: ${PAGE}")
endif()
get_filename_component(page_dir "${PAGE}" DIRECTORY)
file(READ "${PAGE}" html)

string(FIND "${html}" "<meta charset=\"utf-8\">" charset_at)
if(charset_at EQUAL -1)
  message(FATAL_ERROR "${PAGE}: no <meta charset=\"utf-8\">")
endif()

set(failures "")

if(html MATCHES "@[A-Z_]+@")
  list(APPEND failures "a build placeholder is left: ${CMAKE_MATCH_0}")
endif()
if(DEFINED VERSION)
  string(FIND "${html}" "バージョン ${VERSION}）" version_at)
  if(version_at EQUAL -1)
    list(APPEND failures "the page does not name version ${VERSION}")
  endif()
endif()

# Anchors: every href="#x" needs an id="x".
string(REGEX MATCHALL "href=\"#[^\"]*\"" anchors "${html}")
foreach(anchor IN LISTS anchors)
  string(REGEX REPLACE "href=\"#([^\"]*)\"" "\\1" name "${anchor}")
  string(FIND "${html}" "id=\"${name}\"" at)
  if(at EQUAL -1)
    list(APPEND failures "link to #${name} has no target")
  endif()
endforeach()

# Checks one reference found in a file of the page; local files are queued for their own
# references when they are style sheets.
function(check_reference from ref)
  if(ref MATCHES "^#" OR ref STREQUAL "")
    return()
  endif()
  if(ref MATCHES "^[A-Za-z][A-Za-z0-9+.-]*:" OR ref MATCHES "^//")
    set(failures "${failures};${from}: refers outside the page's folder: ${ref}" PARENT_SCOPE)
    return()
  endif()
  string(REGEX REPLACE "[?#].*$" "" path "${ref}")
  if(NOT EXISTS "${page_dir}/${path}")
    set(failures "${failures};${from}: missing file ${path}" PARENT_SCOPE)
  elseif(path MATCHES "\\.css$")
    set(sheets "${sheets};${path}" PARENT_SCOPE)
  endif()
endfunction()

set(sheets "")
string(REGEX MATCHALL "(href|src)=\"[^\"]*\"" refs "${html}")
foreach(ref IN LISTS refs)
  string(REGEX REPLACE "^(href|src)=\"([^\"]*)\"$" "\\2" target "${ref}")
  check_reference(help.htm "${target}")
endforeach()

list(REMOVE_DUPLICATES sheets)
foreach(sheet IN LISTS sheets)
  if(sheet STREQUAL "")
    continue()
  endif()
  file(READ "${page_dir}/${sheet}" css)
  string(REGEX MATCHALL "url\\([^)]*\\)" urls "${css}")
  foreach(url IN LISTS urls)
    string(REGEX REPLACE "^url\\([ \"']*([^\"')]*)[ \"']*\\)$" "\\1" target "${url}")
    check_reference(${sheet} "${target}")
  endforeach()
  string(REGEX MATCHALL "@import[^;]*;" imports "${css}")
  foreach(import IN LISTS imports)
    list(APPEND failures "${sheet}: @import is not allowed: ${import}")
  endforeach()
endforeach()

list(REMOVE_ITEM failures "")
if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "${PAGE}:\n  ${text}")
endif()
message(STATUS "help page complete: ${PAGE}")

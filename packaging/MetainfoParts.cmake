# Pieces of the AppStream metainfo taken from the files that already hold them, so the metainfo never
# disagrees with the code, the release notes or the README.

# "usb:v1209p5A44d*": the keyboard's USB ids as declared in src/model/keyboard/usb_ids.h.
function(ruzedor_usb_modalias out header)
  file(READ ${header} text)
  string(REGEX MATCH "keyboardVendorId = 0x([0-9A-Fa-f]+)" _ "${text}")
  string(TOUPPER "${CMAKE_MATCH_1}" vendor)
  string(REGEX MATCH "keyboardProductId = 0x([0-9A-Fa-f]+)" _ "${text}")
  string(TOUPPER "${CMAKE_MATCH_1}" product)
  if(NOT vendor OR NOT product)
    message(FATAL_ERROR "No USB vendor and product id found in ${header}")
  endif()
  set(${out} "usb:v${vendor}p${product}d*" PARENT_SCOPE)
endfunction()

# One <release> per '<h2 data-date="YYYY-MM-DD">VERSION</h2>' of the release notes, newest first,
# with the list under it as the description. The newest must be the project's version.
function(ruzedor_metainfo_releases out notes)
  file(READ ${notes} text)
  # Semicolons would split the CMake list of sections; they come back in each release.
  string(REPLACE ";" "@semicolon@" text "${text}")
  string(REGEX MATCHALL "<h2 data-date=\"[0-9-]+\">[^<]+</h2>[ \t\r\n]*<ul>.*</ul>" sections "${text}")
  string(REPLACE "<h2 " ";<h2 " sections "${sections}")
  set(releases "")
  set(newest "")
  foreach(section IN LISTS sections)
    if(NOT section MATCHES "^<h2 data-date=\"([0-9-]+)\">([^<]+)</h2>[ \t\r\n]*<ul>(.*)</ul>")
      continue()
    endif()
    set(date ${CMAKE_MATCH_1})
    set(version ${CMAKE_MATCH_2})
    string(REGEX REPLACE "</ul>.*" "" items "${CMAKE_MATCH_3}")
    string(REGEX REPLACE "[ \t\r\n]+" " " items "${items}")
    string(REPLACE "</li> <li>" "</li><li>" items "${items}")
    string(REPLACE "<li>" "\n          <li>" items "${items}")
    string(STRIP "${items}" items)
    if(NOT newest)
      set(newest ${version})
    endif()
    string(APPEND releases "    <release version=\"${version}\" date=\"${date}\">\n"
      "      <description>\n        <ul>\n          ${items}\n        </ul>\n      </description>\n"
      "    </release>\n")
  endforeach()
  if(NOT newest STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${notes} must start with the notes of version ${PROJECT_VERSION} "
      "(<h2 data-date=\"YYYY-MM-DD\">${PROJECT_VERSION}</h2>), found \"${newest}\"")
  endif()
  string(STRIP "${releases}" releases)
  string(REPLACE "@semicolon@" ";" releases "${releases}")
  set(${out} "    ${releases}" PARENT_SCOPE)
endfunction()

# One <screenshot> per picture the README shows ("![Caption](docs/screenshots/x.png)"), addressed by
# its path in the repository under `base_url`; the first is the default.
function(ruzedor_metainfo_screenshots out base_url readme)
  file(STRINGS ${readme} pictures REGEX "^!\\[[^]]+\\]\\(docs/screenshots/[^)]+\\.png\\)$")
  set(screenshots "")
  set(type " type=\"default\"")
  foreach(picture IN LISTS pictures)
    string(REGEX MATCH "^!\\[([^]]+)\\]\\(([^)]+)\\)$" _ "${picture}")
    string(APPEND screenshots "    <screenshot${type}>\n      <caption>${CMAKE_MATCH_1}</caption>\n"
      "      <image>${base_url}/${CMAKE_MATCH_2}</image>\n    </screenshot>\n")
    set(type "")
  endforeach()
  if(NOT screenshots)
    message(FATAL_ERROR "No screenshots found in ${readme}")
  endif()
  string(STRIP "${screenshots}" screenshots)
  set(${out} "    ${screenshots}" PARENT_SCOPE)
endfunction()

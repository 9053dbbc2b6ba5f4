# Helpers shared by every target, so that each library, program, plug-in and test is declared the
# same way: one call names it, its sources and what it links; the helper does the rest.

set(YV_TREE "${CMAKE_BINARY_DIR}/tree" CACHE INTERNAL "runnable installation tree")

set(YV_WARNINGS -Wall -Wextra)

# Qt headers almost every file includes; precompiled once per target.
set(YV_PCH_HEADERS
  <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant> <QtCore/QVariantMap>
  <QtCore/QList> <QtCore/QMap> <QtCore/QHash> <QtCore/QDebug> <QtCore/QDateTime>)
set(YV_PCH_WIDGETS_HEADERS ${YV_PCH_HEADERS}
  <QtWidgets/QWidget> <QtGui/QAction> <QtWidgets/QLabel> <QtWidgets/QLayout>
  <QtWidgets/QPushButton> <QtWidgets/QLineEdit>)

function(yv_prepare_tree)
  foreach(d bin lib plugins config config/menu/chn config/menu/eng res res/images res/skin
            data data/tmp data/cache data/translation/chn data/translation/eng data/ads documentation)
    file(MAKE_DIRECTORY "${YV_TREE}/${d}")
  endforeach()
  install(DIRECTORY "${YV_TREE}/" DESTINATION . USE_SOURCE_PERMISSIONS
          PATTERN "bin/*" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()

option(YV_SHARED_PCH "Build the precompiled Qt headers once and let every target reuse them" ON)
option(YV_UNITY_BUILD "Compile libraries, plug-ins and generated record tables as unity builds" ON)
# Sixteen sources a unit take a seventh less compiling than eight (the Qt templates a unit uses are
# instantiated and optimised once per unit) and still leave units enough for every core.
set(YV_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per unity translation unit")

# Test code (every target below tests/, which sets YV_TEST_CODE) is compiled without optimisation
# and without debug information: it halves the build of the tests, and the code they exercise is
# the optimised libraries'. YV_TEST_DEBUG_INFO brings the debug information back for a debugger.
option(YV_TEST_DEBUG_INFO "Compile test code with debug information" OFF)
set(YV_TEST_OPTIMIZATION -O0)
if(NOT YV_TEST_DEBUG_INFO)
  list(APPEND YV_TEST_OPTIMIZATION -g0)
endif()
# Test code also has what <QtTest> brings in precompiled. <QtTest> reads the QT_*_LIB macros of the
# code including it (QTEST_MAIN makes a QApplication, a QGuiApplication or a QCoreApplication, and
# the comparisons of Qt Gui's and Qt Network's types come in with those modules), so test code sees
# it whole only in the precompiled headers made for its very modules (_yv_test_pch): Qt Gui and Qt
# Network, or those and Qt Widgets. The rest has the whole of Qt Core and those of Qt Test's
# headers that read no such macro.
set(YV_PCH_TEST_HEADERS <QtCore/QtCore> <QtTest/qtestcase.h> <QtTest/qtestdata.h> <QtTest/qsignalspy.h>
  <QtTest/qtesteventloop.h> <QtTest/qbenchmark.h> <QtTest/qtestassert.h>)
set(YV_PCH_TEST_GUI_HEADERS <QtCore/QtCore> <QtGui/QtGui> <QtNetwork/QtNetwork> <QtTest/QtTest>)
set(YV_PCH_TEST_WIDGETS_HEADERS ${YV_PCH_TEST_GUI_HEADERS} <QtWidgets/QtWidgets>)

# The targets that build the shared precompiled headers: one for Qt Core/Gui/Network code, one for
# widget code, and for test code (a precompiled header serves only code compiled with its
# optimisation level) one each for Qt Core, for Qt Gui with Qt Network, and for those with Qt
# Widgets. They are made on first use, so that Qt has been found by then.
function(_yv_pch_donor donor)
  if(TARGET ${donor})
    return()
  endif()
  set(_src "${CMAKE_BINARY_DIR}/${donor}.cpp")
  if(NOT EXISTS "${_src}")
    file(WRITE "${_src}" "// Builds the shared precompiled headers; holds no code.\n")
  endif()
  add_library(${donor} OBJECT "${_src}")
  set_target_properties(${donor} PROPERTIES AUTOMOC OFF)
  target_compile_options(${donor} PRIVATE ${YV_WARNINGS})
  target_compile_definitions(${donor} PRIVATE QT_USE_QSTRINGBUILDER)
  set(_extra)
  if(donor MATCHES "_test$")
    target_compile_options(${donor} PRIVATE ${YV_TEST_OPTIMIZATION})
    target_link_libraries(${donor} PRIVATE Qt6::Test)
    set(_extra ${YV_PCH_TEST_HEADERS})
  endif()
  if(donor STREQUAL "yv_pch_widgets_test")
    target_link_libraries(${donor} PRIVATE Qt6::Widgets Qt6::Network)
    target_precompile_headers(${donor} PRIVATE ${YV_PCH_WIDGETS_HEADERS} ${YV_PCH_TEST_WIDGETS_HEADERS})
  elseif(donor STREQUAL "yv_pch_gui_test")
    target_link_libraries(${donor} PRIVATE Qt6::Gui Qt6::Network)
    # Made without Qt Widgets on purpose: Clang refuses it to code compiled for Qt Widgets.
    target_compile_options(${donor} PRIVATE -UQT_WIDGETS_LIB)
    target_precompile_headers(${donor} PRIVATE ${YV_PCH_HEADERS} ${YV_PCH_TEST_GUI_HEADERS})
  elseif(donor MATCHES "^yv_pch_widgets")
    target_link_libraries(${donor} PRIVATE Qt6::Widgets)
    target_precompile_headers(${donor} PRIVATE ${YV_PCH_WIDGETS_HEADERS} ${_extra})
  else()
    # Only what every target has: GCC refuses a precompiled header made with a macro (such as
    # QT_GUI_LIB) that the compiling target does not define.
    target_link_libraries(${donor} PRIVATE Qt6::Core)
    target_precompile_headers(${donor} PRIVATE ${YV_PCH_HEADERS} ${_extra})
  endif()
  _yv_pch_checksum(${donor})
endfunction()

# Clang's precompiled header holds the paths of the clone that made it, so the compiler cache would
# hash every object compiled with it differently in each clone. Beside it lies a checksum of what it
# is made of, free of paths (its headers, Qt's and the compiler's versions); with CCACHE_PCH_EXTSUM
# (tools/check.sh) ccache hashes that instead, and a second clone is served from the first's cache.
function(_yv_pch_checksum donor)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  get_target_property(_headers ${donor} PRECOMPILE_HEADERS)
  get_target_property(_options ${donor} COMPILE_OPTIONS)
  get_target_property(_defines ${donor} COMPILE_DEFINITIONS)
  get_target_property(_libs ${donor} LINK_LIBRARIES)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" _type)
  get_target_property(_qtinc Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  set(_qt_global "")
  foreach(d ${_qtinc})
    if(EXISTS "${d}/QtCore/qglobal.h")
      file(SHA256 "${d}/QtCore/qglobal.h" _qt_global)
      break()
    endif()
  endforeach()
  string(SHA256 _sum "${donor};${_headers};${_options};${_defines};${_libs};${CMAKE_BUILD_TYPE};${Qt6_VERSION};${_qt_global};${CMAKE_CXX_COMPILER_VERSION};${CMAKE_CXX_FLAGS};${CMAKE_CXX_FLAGS_${_type}}")
  file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${donor}.dir/cmake_pch.hxx.pch.sum" "${_sum}\n")
endfunction()

# Warnings and definitions of every target of ours, and the precompiled Qt headers. With
# YV_SHARED_PCH (the default) every target reuses the two shared ones, which costs nothing per
# target; without it, targets with many sources build their own and small ones (NO_PCH) go without.
function(_yv_common target)
  cmake_parse_arguments(A "NO_PCH" "" "" ${ARGN})
  target_compile_options(${target} PRIVATE ${YV_WARNINGS})
  target_compile_definitions(${target} PRIVATE QT_USE_QSTRINGBUILDER)
  get_target_property(_libs ${target} LINK_LIBRARIES)
  set(_kind core)
  if(_libs MATCHES "Widgets|YVQtGui|YVQtCore|YorvanUpdateCore|yvtestenv")
    set(_kind widgets)
  endif()
  if(YV_TEST_CODE)
    set(_kind ${_kind}_test)
    # The test headers are precompiled with QT_TESTLIB_LIB, which GCC wants of each user too
    # (test plug-ins included).
    target_link_libraries(${target} PRIVATE Qt6::Test)
    if(YV_SHARED_PCH AND NOT YV_SANITIZE)
      # Chosen once every target is declared, by the Qt modules the code is compiled for (a deferred
      # call reads its arguments when it runs, so the name goes in as text).
      cmake_language(EVAL CODE
        "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL _yv_test_pch [[${target}]])")
      return()
    endif()
  endif()
  if(YV_SHARED_PCH AND NOT YV_SANITIZE)
    _yv_pch_donor(yv_pch_${_kind})
    target_precompile_headers(${target} REUSE_FROM yv_pch_${_kind})
    return()
  endif()
  if(A_NO_PCH)
    return()
  endif()
  if(_kind MATCHES "^widgets")
    target_precompile_headers(${target} PRIVATE ${YV_PCH_WIDGETS_HEADERS})
  else()
    target_precompile_headers(${target} PRIVATE ${YV_PCH_HEADERS})
  endif()
endfunction()

# The QT_*_LIB macros a target is compiled with: those of the Qt modules it links and of the modules
# the libraries it links pass on to their users.
function(_yv_qt_macros target out)
  set(_todo ${target})
  set(_seen)
  set(_macros)
  list(LENGTH _todo _left)
  while(_left GREATER 0)
    list(POP_FRONT _todo _t)
    if(NOT _t IN_LIST _seen AND TARGET ${_t})
      list(APPEND _seen ${_t})
      get_target_property(_defs ${_t} INTERFACE_COMPILE_DEFINITIONS)
      foreach(_d IN LISTS _defs)
        if(_d MATCHES "^QT_[A-Z]+_LIB$")
          list(APPEND _macros ${_d})
        endif()
      endforeach()
      set(_links)
      if(_t STREQUAL target)
        get_target_property(_links ${_t} LINK_LIBRARIES)
      endif()
      get_target_property(_interface ${_t} INTERFACE_LINK_LIBRARIES)
      foreach(_l IN LISTS _links _interface)
        # A private link ($<LINK_ONLY:...>) passes on no macros.
        if(_l AND NOT _l MATCHES "^(\\$<|::@)")
          list(APPEND _todo ${_l})
        endif()
      endforeach()
    endif()
    list(LENGTH _todo _left)
  endwhile()
  list(REMOVE_DUPLICATES _macros)
  set(${out} ${_macros} PARENT_SCOPE)
endfunction()

# Test code reuses the precompiled headers made for exactly its Qt Gui, Qt Network and Qt Widgets
# (<QtTest> whole), or, compiled for another mix of them, the ones made for Qt Core alone.
function(_yv_test_pch target)
  _yv_qt_macros(${target} _macros)
  set(_kind core)
  if("QT_GUI_LIB" IN_LIST _macros AND "QT_NETWORK_LIB" IN_LIST _macros)
    if("QT_WIDGETS_LIB" IN_LIST _macros)
      set(_kind widgets)
    else()
      set(_kind gui)
    endif()
  endif()
  _yv_pch_donor(yv_pch_${_kind}_test)
  target_precompile_headers(${target} REUSE_FROM yv_pch_${_kind}_test)
endfunction()

# Compiles the target's sources a batch at a time (fewer, larger translation units) when
# YV_UNITY_BUILD is on. A source that cannot share a unit with others (clashing file-local names)
# opts out with the source property SKIP_UNITY_BUILD_INCLUSION.
function(yv_unity_build target)
  if(YV_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${YV_UNITY_BATCH_SIZE})
  endif()
endfunction()

# yv_library(NAME SOURCES ... LIBS ... [EXPORT_DEFINE X])
# A shared library in <tree>/lib. EXPORT_DEFINE is the macro that switches the library's export
# header from import to export while the library itself is compiled.
function(yv_library name)
  cmake_parse_arguments(A "" "EXPORT_DEFINE" "SOURCES;LIBS;PUBLIC_LIBS;INCLUDES" ${ARGN})
  add_library(${name} SHARED ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} PUBLIC ${A_PUBLIC_LIBS})
  target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}" ${A_INCLUDES})
  if(A_EXPORT_DEFINE)
    target_compile_definitions(${name} PRIVATE ${A_EXPORT_DEFINE})
  endif()
  set_target_properties(${name} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY "${YV_TREE}/lib"
    BUILD_RPATH "$ORIGIN"
    INSTALL_RPATH "$ORIGIN")
  _yv_common(${name})
  yv_unity_build(${name})
  install(TARGETS ${name} LIBRARY DESTINATION lib)
endfunction()

# yv_program(NAME SOURCES ... LIBS ...): a program in <tree>/bin that finds its libraries in ../lib.
function(yv_program name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${YV_TREE}/bin"
    BUILD_RPATH "$ORIGIN/../lib"
    INSTALL_RPATH "$ORIGIN/../lib")
  _yv_common(${name} NO_PCH)
  install(TARGETS ${name} RUNTIME DESTINATION bin)
endfunction()

# yv_plugin(NAME [SOURCES ...] LIBS ...): a module plug-in in <tree>/plugins. Without SOURCES it
# builds every .cpp and .h of its folder and of the folders below. Its translation sets,
# translations/<set>_chn.ts and <set>_eng.ts, are compiled into the tree's data/translation/, and
# the target <NAME>_lupdate refreshes them from the plug-in's sources.
function(yv_plugin name)
  cmake_parse_arguments(A "" "OUTPUT_DIR" "SOURCES;LIBS" ${ARGN})
  if(NOT A_SOURCES)
    file(GLOB_RECURSE A_SOURCES CONFIGURE_DEPENDS
      "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  endif()
  add_library(${name} MODULE ${A_SOURCES})
  file(GLOB _ts CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/translations/*_chn.ts"
    "${CMAKE_CURRENT_SOURCE_DIR}/translations/*_eng.ts")
  set(_qm_entries)
  foreach(ts ${_ts})
    get_filename_component(_set "${ts}" NAME_WE)
    string(REGEX REPLACE "^.*_(chn|eng)$" "\\1" _lang "${_set}")
    list(APPEND _qm_entries "${ts}=${_lang}/${_set}.qm")
  endforeach()
  if(_qm_entries)
    yv_translations(TARGET ${name} ENTRIES ${_qm_entries})
    if(TARGET Qt6::lupdate)
      add_custom_target(${name}_lupdate
        COMMAND Qt6::lupdate -silent -locations none -extensions cpp,h "${CMAKE_CURRENT_SOURCE_DIR}" -ts ${_ts}
        VERBATIM)
    endif()
  endif()
  target_link_libraries(${name} PRIVATE ${A_LIBS})
  target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  if(NOT A_OUTPUT_DIR)
    set(A_OUTPUT_DIR "${YV_TREE}/plugins")
    install(TARGETS ${name} LIBRARY DESTINATION plugins)
    # The module plug-ins of the installation, for the tests that hold all of them.
    set_property(GLOBAL APPEND PROPERTY YV_MODULE_PLUGINS ${name})
  endif()
  set_target_properties(${name} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY "${A_OUTPUT_DIR}"
    BUILD_RPATH "$ORIGIN/../lib"
    INSTALL_RPATH "$ORIGIN/../lib")
  _yv_common(${name})
  yv_unity_build(${name})
endfunction()

# A target whose listed headers declare no QObject or gadget gets an empty moc unit (its sources'
# moc code is included by the sources themselves). Compiling it with the precompiled headers costs
# the loading of them for nothing, so it goes without.
function(_yv_empty_moc_unit target)
  foreach(src ${ARGN})
    if(src MATCHES "\\.h$")
      get_filename_component(_abs "${src}" ABSOLUTE)
      if(EXISTS "${_abs}")
        file(STRINGS "${_abs}" _decl REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
        if(_decl)
          return()
        endif()
      endif()
    endif()
  endforeach()
  set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp"
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# What every test program runs with: headless, finding the installation tree through YV_INSTALL_ROOT
# and the test sources through YV_TEST_SOURCE_DIR. CTest sets it; a program started by hand sets
# what is not set already (yvtestdefaults).
set(YV_TEST_ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen"
  "QTWEBENGINE_DISABLE_SANDBOX=1"
  "QTWEBENGINE_CHROMIUM_FLAGS=--no-sandbox --disable-gpu"
  # Web views drawn without OpenGL: on a machine without a graphics card OpenGL is drawn by the
  # processor on threads of its own, which cost a window test with a web view half its time.
  "QT_QUICK_BACKEND=software"
  "YV_INSTALL_ROOT=${YV_TREE}"
  "YV_TEST_SOURCE_DIR=${CMAKE_SOURCE_DIR}/tests"
  "YV_TEST_BUILD_DIR=${CMAKE_BINARY_DIR}"
  "QT_LOGGING_RULES=qt.qpa.*=false"
  # A stand-in a test starts stops at once, naming the statement, when its event thread asks the
  # store: that thread only reads requests and writes answers.
  "YV_STANDIN_ASSERT_THREADS=1")

# yv_test_paths(TARGET NAME="path" ...): the files and folders a test names (plug-ins it loads, module
# tables of its sources), each defined as a string relative to the build folder and read through
# yvTestPath() (YVTestPath.h). The clone's own paths stay out of the test's compile command, so a
# second clone's build is served its test objects by the compiler cache.
function(yv_test_paths target)
  set(_defs)
  foreach(_pair ${ARGN})
    if(NOT _pair MATCHES "^([A-Za-z_0-9]+)=\"?([^\"]+)\"?$")
      message(FATAL_ERROR "yv_test_paths(${target}): ${_pair} is not NAME=\"path\"")
    endif()
    list(APPEND _defs "${CMAKE_MATCH_1}=\"$<PATH:RELATIVE_PATH,${CMAKE_MATCH_2},${CMAKE_BINARY_DIR}>\"")
  endforeach()
  target_compile_definitions(${target} PRIVATE ${_defs})
endfunction()

# yv_test(NAME SOURCES ... LIBS ... [WEBENGINE] [FUNCTIONS ...]): a Qt Test program registered with
# CTest; WEBENGINE gives it the label "webengine". FUNCTIONS names every test function of a program
# that would take over a minute whole: CTest then runs it once per function, as NAME.FUNCTION, so
# that two cores run the functions side by side (each with its own initTestCase()); FUNCTION/N runs
# a function whose rows stand alone in N shares, NAME.FUNCTION.1 to .N (see YVTestShare.h).
# NAME.functions checks that the list names every function the program has.
# Tests run with YV_TEST_ENVIRONMENT, under CTest or started by hand.
# A source that a shared test fixture (yv_test_fixture) already compiles is not compiled again:
# the test links the fixture's library instead.
function(yv_test name)
  cmake_parse_arguments(A "WEBENGINE" "TIMEOUT" "SOURCES;LIBS;FUNCTIONS" ${ARGN})
  set(_sources)
  foreach(src ${A_SOURCES})
    get_filename_component(_abs "${src}" ABSOLUTE)
    get_property(_fixture GLOBAL PROPERTY "YV_FIXTURE_OF_${_abs}")
    if(_fixture)
      list(APPEND A_LIBS ${_fixture})
    else()
      list(APPEND _sources "${src}")
    endif()
  endforeach()
  add_executable(${name} ${_sources})
  target_link_libraries(${name} PRIVATE Qt6::Test ${A_LIBS} yvtestdefaults)
  _yv_empty_moc_unit(${name} ${_sources})
  target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests/common")
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/testbin"
    BUILD_RPATH "${YV_TREE}/lib")
  _yv_common(${name} NO_PCH)
  set(_tests)
  if(A_FUNCTIONS)
    set(_listed)
    foreach(_function ${A_FUNCTIONS})
      if(_function MATCHES "^(.+)/([0-9]+)$")
        set(_function ${CMAKE_MATCH_1})
        foreach(_share RANGE 1 ${CMAKE_MATCH_2})
          add_test(NAME ${name}.${_function}.${_share} COMMAND ${name} ${_function})
          set_tests_properties(${name}.${_function}.${_share} PROPERTIES
            ENVIRONMENT "${YV_TEST_ENVIRONMENT};YV_TEST_SHARE=${_share}/${CMAKE_MATCH_2}")
          list(APPEND _tests ${name}.${_function}.${_share})
        endforeach()
      else()
        add_test(NAME ${name}.${_function} COMMAND ${name} ${_function})
        set_tests_properties(${name}.${_function} PROPERTIES ENVIRONMENT "${YV_TEST_ENVIRONMENT}")
        list(APPEND _tests ${name}.${_function})
      endif()
      list(APPEND _listed ${_function})
    endforeach()
    # A function added later but not listed would never run.
    string(REPLACE ";" "," _listed "${_listed}")
    add_test(NAME ${name}.functions
             COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> -DFUNCTIONS=${_listed}
                     -P ${CMAKE_SOURCE_DIR}/cmake/YvTestFunctions.cmake)
    set_tests_properties(${name}.functions PROPERTIES ENVIRONMENT "${YV_TEST_ENVIRONMENT}")
    list(APPEND _tests ${name}.functions)
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${YV_TEST_ENVIRONMENT}")
    set(_tests ${name})
  endif()
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  set_tests_properties(${_tests} PROPERTIES TIMEOUT ${A_TIMEOUT})
  # Tests that start the web engine can be picked out (ctest -L webengine) or left out (-LE).
  if(A_WEBENGINE)
    set_tests_properties(${_tests} PROPERTIES LABELS "webengine")
  endif()
endfunction()

# yv_test_fixture(NAME SOURCES ... LIBS ...): helper sources that several test programs share,
# compiled once into a static library. Tests that list one of these sources in yv_test link the
# library instead of compiling the source again.
function(yv_test_fixture name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_link_libraries(${name} PUBLIC Qt6::Test ${A_LIBS})
  target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/tests/common")
  _yv_common(${name} NO_PCH)
  foreach(src ${A_SOURCES})
    get_filename_component(_abs "${src}" ABSOLUTE)
    set_property(GLOBAL PROPERTY "YV_FIXTURE_OF_${_abs}" ${name})
  endforeach()
endfunction()

# yv_tree_files(TARGET t BASE dir FILES f...): copies installation data into the tree, each file
# at its path relative to BASE (res/images/x.png, documentation/index.html ...), before t builds.
function(yv_tree_files)
  cmake_parse_arguments(A "" "TARGET;BASE" "FILES" ${ARGN})
  set(_outputs)
  foreach(f ${A_FILES})
    file(RELATIVE_PATH _rel "${A_BASE}" "${f}")
    add_custom_command(OUTPUT "${YV_TREE}/${_rel}"
      COMMAND ${CMAKE_COMMAND} -E copy_if_different "${f}" "${YV_TREE}/${_rel}"
      DEPENDS "${f}" VERBATIM)
    list(APPEND _outputs "${YV_TREE}/${_rel}")
  endforeach()
  if(_outputs)
    add_custom_target(${A_TARGET}_tree_files DEPENDS ${_outputs})
    add_dependencies(${A_TARGET} ${A_TARGET}_tree_files)
  endif()
endfunction()

# yv_translations(TARGET t ENTRIES "<file.ts>=<chn|eng>/<name>.qm" ...): compiles translation
# sources into the tree's data/translation/<language>/, before t builds.
function(yv_translations)
  cmake_parse_arguments(A "" "TARGET" "ENTRIES" ${ARGN})
  if(NOT TARGET Qt6::lrelease)
    return()
  endif()
  set(_outputs)
  foreach(entry ${A_ENTRIES})
    string(REPLACE "=" ";" _pair "${entry}")
    list(GET _pair 0 _ts)
    list(GET _pair 1 _qm)
    set(_qm "${YV_TREE}/data/translation/${_qm}")
    add_custom_command(OUTPUT "${_qm}"
      COMMAND Qt6::lrelease -silent "${_ts}" -qm "${_qm}"
      DEPENDS "${_ts}" VERBATIM)
    list(APPEND _outputs "${_qm}")
  endforeach()
  if(_outputs)
    add_custom_target(${A_TARGET}_translations DEPENDS ${_outputs})
    add_dependencies(${A_TARGET} ${A_TARGET}_translations)
  endif()
endfunction()

# A module's names table and its generated forwards and test rows (yv_names, yv_names_rows).
include(YvNames)

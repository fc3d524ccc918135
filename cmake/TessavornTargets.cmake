# One place that says how a library, a window library and a test are built.

# tv_library(name SOURCES ... LIBS ...): the logic of one source folder; Qt Core and Gui only.
function(tv_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui ${ARG_LIBS})
    tv_use_pch(${name} core)
endfunction()

# tv_ui_library(name SOURCES ... LIBS ...): the windows of one source folder.
function(tv_ui_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARG_LIBS})
    tv_use_pch(${name} widgets)
endfunction()

# tv_test(name SOURCES ... LIBS ... [WIDGETS]): one test executable under CTest, offscreen,
# with its own settings, locale and time zone.
function(tv_test name)
    cmake_parse_arguments(ARG "WIDGETS" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE tv_test_support ${ARG_LIBS} GTest::gtest)
    if(ARG_WIDGETS)
        target_link_libraries(${name} PRIVATE tv_test_main_widgets)
        target_precompile_headers(${name} REUSE_FROM tv_pch_test_widgets)
        set(label widgets)
    else()
        target_link_libraries(${name} PRIVATE tv_test_main)
        target_precompile_headers(${name} REUSE_FROM tv_pch_test)
        set(label logic)
    endif()
    # The sanitizers run the tests about three times slower.
    if(TV_SANITIZE)
        set(timeout 900)
    else()
        set(timeout 300)
    endif()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        LABELS ${label}
        TIMEOUT ${timeout}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=UTC;LANG=en_US.UTF-8;LC_ALL=en_US.UTF-8")
endfunction()

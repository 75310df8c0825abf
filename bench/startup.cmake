# The floor of the start-up benchmark (bench/startup.sh).
add_executable(kavela_empty_window ${CMAKE_SOURCE_DIR}/bench/empty_window.cpp)
set_target_properties(kavela_empty_window PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
target_link_libraries(kavela_empty_window PRIVATE PkgConfig::SDL2)

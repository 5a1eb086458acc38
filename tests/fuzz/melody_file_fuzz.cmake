# The melody player's file reading and block filling on any bytes.
# Seeds and regression cases: corpus/melody_file/.
add_executable(fuzz_melody_file fuzz_melody_file.cpp)
target_link_libraries(fuzz_melody_file PRIVATE melody_player)
target_compile_options(fuzz_melody_file PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_options(fuzz_melody_file PRIVATE -fsanitize=fuzzer,address,undefined)
target_compile_options(melody_player PRIVATE -fsanitize=fuzzer-no-link,address,undefined)
target_link_options(melody_player INTERFACE -fsanitize=address,undefined)

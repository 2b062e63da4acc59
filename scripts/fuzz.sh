#!/usr/bin/env bash
# Fuzzes the frame and update-list readers for some seconds (180). It needs Debian's clang-16 and libclang-rt-16-dev.
# What it finds is written to tests/fuzz/cases/, which the tests replay.
set -euo pipefail
cd "$(dirname "$0")/.."

mkdir -p build/fuzz/corpus
clang++-16 -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I. -Isrc \
    -DSPDLOG_FMT_EXTERNAL -DSPDLOG_COMPILED_LIB -Wl,--gc-sections -ffunction-sections -o build/fuzz/readers \
    tests/fuzz/main.cpp src/app/publicdata/{FrameReader,update/UpdateList}.cpp \
    src/platform/{core/{Json,Log,Faults},storage/{Files,SearchPath}}.cpp -lspdlog -lfmt -ldw
build/fuzz/readers -max_total_time="${1:-180}" -close_fd_mask=2 -artifact_prefix=tests/fuzz/cases/ \
    build/fuzz/corpus tests/fuzz/cases
